// The opening conditions the event models test with their configuration's lists.
#include <gtest/gtest.h>

#include "ActivityListFixture.h"
#include "config/CommonUtilsTime.h"
#include "world/ClientMgr.h"

namespace activitytest {
namespace {

class ActivityOpenTypeTest : public ActivityListFixture {
 protected:
  bool Check(std::vector<int32_t> kinds, std::vector<int32_t> params) {
    return Model().CheckOpenType(kinds, params, "test", true);
  }
};

TEST_F(ActivityOpenTypeTest, EachKindHoldsOnItsOwnCondition) {
  Cook().MaxLevel = 1010;
  ClientMgr::Instance()->CurrLevelId = 1012;
  Common().RevenueUSDCents = 0;
  const uint64_t nowMs = static_cast<uint64_t>(CommonUtils::GetTimeStamp());
  Common().InstalledAt = nowMs - 3'600'000;  // an hour ago

  struct Case {
    int kind, param;
    bool holds;
  } cases[] = {
      {1, 1010, true},  {1, 1011, false},                   // PassLevel: max level >= p
      {2, 2, true},     {2, 1, false},    {2, 3, true},     // PlayerType: 2 never paid, 1 paid, else always
      {3, 3000, true},  {3, 7200, false},                   // install age >= p seconds
      {4, 7200, true},  {4, 3000, false},                   // install age <= p seconds
      {5, 1013, true},  {5, 1012, false},                   // current level < p
      {6, 0, true},                                         // no starter pack service: no clash
      {7, 0, true},                                         // no league service: no clash
      {8, 0, true},     {-1, 0, true},                      // unknown kinds hold
  };
  for (const Case& c : cases) EXPECT_EQ(Check({c.kind}, {c.param}), c.holds) << c.kind << " " << c.param;

  Common().RevenueUSDCents = 499;
  EXPECT_TRUE(Check({2}, {1}));
  EXPECT_FALSE(Check({2}, {2}));
}

TEST_F(ActivityOpenTypeTest, EveryConditionMustHoldAndBadListsFail) {
  Cook().MaxLevel = 1010;
  EXPECT_TRUE(Check({}, {}));
  EXPECT_TRUE(Check({1, 2}, {1005, 3}));
  EXPECT_FALSE(Check({1, 2, 8}, {1005, 1, 0})) << "one failure fails the whole";
  EXPECT_FALSE(Check({1, 2}, {1005})) << "a kind without its parameter";
  EXPECT_FALSE(Model().CheckOpenType({1}, {2000}, "quiet", false));
}

TEST_F(ActivityOpenTypeTest, AnInstallTimeInTheFutureCountsAsAFreshInstall) {
  Common().InstalledAt = static_cast<uint64_t>(CommonUtils::GetTimeStamp()) + 3'600'000;
  EXPECT_FALSE(Check({3}, {60})) << "not a wrapped, huge age";
  EXPECT_TRUE(Check({4}, {60}));
}

TEST_F(ActivityOpenTypeTest, TheTextFormReadsCommaListsAndSkipsEmptyTexts) {
  Cook().MaxLevel = 1010;
  EXPECT_TRUE(Model().CheckOpenType("", "", "x"));
  EXPECT_TRUE(Model().CheckOpenType("1", "", "x")) << "an empty parameter text tests nothing";
  EXPECT_TRUE(Model().CheckOpenType("1,2", "1010,3", "x"));
  EXPECT_FALSE(Model().CheckOpenType("1,2", "1011,3", "x"));
}

}  // namespace
}  // namespace activitytest
