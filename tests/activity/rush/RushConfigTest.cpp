// The rush tables: exact lower-case section keys, a missing section read as
// an empty list, a text that does not read leaving every list as it was; the
// four managers as world singletons, and each set's records a type of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "activity/rush/RushConfig.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "support/engine/WorldTest.h"

namespace Corvane {
namespace {

using RushConfig::ColorRushConfigManager;
using RushConfig::DessertRushConfigManager;
using RushConfig::HamburgerRushConfigManager;
using RushConfig::LevelRushConfigManager;

// Records of two sets never mix: the same fields, different types.
namespace C = Config::ColorRush;
namespace D = Config::DessertRush;
namespace H = Config::HamburgerRush;
namespace L = Config::LevelRush;
// These checks run at compile time, so making two sets share one struct, for instance through an
// alias, stops the build. The value checks further down could not notice that, because the field
// names would still match.
static_assert(!std::is_same_v<C::CardInfo, L::CardInfo>);
static_assert(!std::is_same_v<C::CardInfo, D::CardInfo> && !std::is_same_v<D::CardInfo, H::CardInfo>);
static_assert(!std::is_same_v<C::NormalCard, L::NormalCard> && !std::is_same_v<C::ExtraCard, L::ExtraCard>);
static_assert(!std::is_same_v<C::Round, D::Round> && !std::is_same_v<D::Round, H::Round>);
static_assert(!std::is_same_v<C::ActivityConfig, H::ActivityConfig>);
// Being a different type is not enough on its own: a converting constructor, or one set's record
// deriving from another's, would still let a color card pass where a level card is wanted. This
// check rules out both routes in that direction.
static_assert(!std::is_convertible_v<const C::CardInfo&, const L::CardInfo&>);
// The element type is taken from the list member itself, so a manager whose list is declared with
// the shared base or with another set's record fails here, even though reading its fields would
// compile.
static_assert(std::is_same_v<decltype(ColorRushConfigManager::CardInfoList)::value_type, C::CardInfo>);
static_assert(std::is_same_v<decltype(DessertRushConfigManager::RoundList)::value_type, D::Round>);
static_assert(std::is_same_v<decltype(HamburgerRushConfigManager::ExtraCardList)::value_type, H::ExtraCard>);
static_assert(std::is_same_v<decltype(LevelRushConfigManager::CardInfoList)::value_type, L::CardInfo>);
// ...and code that serves every set reads them as the shared fields.
static_assert(std::is_base_of_v<RushConfig::CardInfo, C::CardInfo> &&
              std::is_base_of_v<RushConfig::CardInfo, L::CardInfo>);
// Manager takes the deriving class as its argument, so the four managers have four unrelated
// bases. A declaration copied from another manager that still names the old class fails here.
static_assert(std::is_base_of_v<Manager<ColorRushConfigManager>, ColorRushConfigManager>);
static_assert(std::is_base_of_v<Manager<DessertRushConfigManager>, DessertRushConfigManager>);
static_assert(std::is_base_of_v<Manager<HamburgerRushConfigManager>, HamburgerRushConfigManager>);
static_assert(std::is_base_of_v<Manager<LevelRushConfigManager>, LevelRushConfigManager>);

// Every section holds exactly one record, and later tests count on it: a size of 1 and an activity
// Id of 1 are how they recognise that these lists are still in place. The "Unknown" key matches no
// field, and the parse must still succeed with it.
constexpr const char* kFull = R"({
  "activityconfig": [{"Id": 1, "OpenType": [1], "OpenTypeParam": [1011], "Round": 2, "NormalCardId": 3, "ExtraCardId": 4}],
  "round": [{"Id": 1, "Stage": [3, 6, 10], "RewardId": [[2], [2, 1], [1]], "RewardNum": [[100], [150, 2], [5]],
             "Image": ["a", "b", "c"], "Unknown": 7}],
  "normalcard": [{"Id": 3, "RewardType5": [2], "RewardCount5": [500], "BonusType": 1, "BonusCount": 5}],
  "extracard": [{"Id": 4, "Price": 0.99, "CurPrice": "$0.99", "ShopId": 160, "BonusType": [1, 2], "BonusCount": [5, 9],
                 "BonusWeight": [1, 0]}],
  "cardinfo": [{"Id": 1, "Type": 1, "Icon": "i1", "IconGrey": "g1"}]
})";

class RushConfigTest : public testsupport::WorldTest {};

TEST_F(RushConfigTest, ASeasonalTextFillsEveryListByFieldName) {
  auto& tables = *HamburgerRushConfigManager::Instance();
  ASSERT_TRUE(tables.InitConfig(kFull));
  // This is a fatal check because the next two lines dereference the pointer.
  ASSERT_NE(tables.FirstActivityConfig(), nullptr);
  EXPECT_EQ(tables.FirstActivityConfig()->Round, 2);
  EXPECT_EQ(tables.FirstActivityConfig()->OpenTypeParam, std::vector<int>{1011});
  ASSERT_EQ(tables.RoundList.size(), 1u);
  EXPECT_EQ(tables.RoundList[0].Stage, (std::vector<int>{3, 6, 10}));
  // The lists inside "RewardNum" may differ in length. Index 1 is the second stage and keeps both
  // of its numbers, while its neighbours hold one each.
  EXPECT_EQ(tables.RoundList[0].RewardNum[1], (std::vector<int>{150, 2}));
  ASSERT_EQ(tables.NormalCardList.size(), 1u);
  // The numbered keys count from 1 and the array from 0, so key n lands at index n - 1:
  // "RewardType5" fills index 4, and "RewardCount5" fills the same index of RewardCount, which
  // keeps type and count paired.
  EXPECT_EQ(tables.NormalCardList[0].RewardType[4], std::vector<int>{2});  // "RewardType5"
  EXPECT_EQ(tables.NormalCardList[0].RewardCount[4], std::vector<int>{500});
  EXPECT_TRUE(tables.NormalCardList[0].RewardType[0].empty());  // no key: the default
  ASSERT_EQ(tables.ExtraCardList.size(), 1u);
  EXPECT_EQ(tables.ExtraCardList[0].ShopId, 160);
  EXPECT_EQ(tables.ExtraCardList[0].CurPrice, "$0.99");
  // Unlike the lists above, this one has no size check first. at() throws when the list is empty,
  // which fails the test instead of reading out of bounds.
  EXPECT_EQ(tables.CardInfoList.at(0).IconGrey, "g1");
}

TEST_F(RushConfigTest, ASecondParseReplacesEveryListAndAMissingOrMiscasedSectionReadsEmpty) {
  auto& tables = *HamburgerRushConfigManager::Instance();
  ASSERT_TRUE(tables.InitConfig(kFull));
  // The word "Round" appears twice with different roles: inside the activity record it is a field
  // and is spelled correctly, while at the top level it is a section key in the wrong case. A key
  // that matches no section does not fail the parse.
  ASSERT_TRUE(tables.InitConfig(R"({"activityconfig": [{"Id": 9, "Round": 1}], "Round": [{"Id": 1}]})"));
  // Reading 9 shows that the list was replaced. Had the new record been appended, the first one
  // would still have Id 1.
  EXPECT_EQ(tables.FirstActivityConfig()->Id, 9);
  EXPECT_TRUE(tables.RoundList.empty());  // "Round" is not "round"
  EXPECT_TRUE(tables.NormalCardList.empty());
  EXPECT_TRUE(tables.ExtraCardList.empty());
  EXPECT_TRUE(tables.CardInfoList.empty());
}

TEST_F(RushConfigTest, ATextThatDoesNotReadChangesNoList) {
  // Three cases put a readable activity record with Id 2 ahead of a broken "round", so a parser
  // that stores sections as it goes would be caught with Id 2. 4294967296 is 2^32, which would
  // become 0 if cut to 32 bits, and 1.5 would become 1 if truncated.
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"empty", ""},
      {"not JSON", "{\"round\": ["},
      {"not an object", "[1, 2]"},
      {"a section that is no array", R"({"activityconfig": [{"Id": 2}], "round": {"Id": 1}})"},
      {"a record that is no object", R"({"activityconfig": [{"Id": 2}], "round": [3]})"},
      {"a list written as text", R"({"activityconfig": [{"Id": 2}], "round": [{"Id": 1, "Stage": "3,6,10"}]})"},
      {"an int outside 32 bits", R"({"activityconfig": [{"Id": 4294967296}]})"},
      {"a float where an int goes", R"({"activityconfig": [{"Id": 1.5}]})"},
  };
  auto& tables = *HamburgerRushConfigManager::Instance();
  for (const Case& c : cases) {
    // Loading the full text again for each case gives every case the same starting lists, so one
    // that wrongly changes them cannot disturb the next.
    ASSERT_TRUE(tables.InitConfig(kFull));
    EXPECT_FALSE(tables.InitConfig(c.text)) << c.name;
    // Sections before the failing one are not replaced either.
    ASSERT_NE(tables.FirstActivityConfig(), nullptr) << c.name;
    EXPECT_EQ(tables.FirstActivityConfig()->Id, 1) << c.name;
    // The Id check alone is not enough: 1.5 truncated to 1 would equal the Id already there. That
    // text has no "round" section, so storing it would empty this list and the size would show it.
    EXPECT_EQ(tables.RoundList.size(), 1u) << c.name;
    EXPECT_EQ(tables.CardInfoList.size(), 1u) << c.name;
  }
}

TEST_F(RushConfigTest, TheLevelRushTextFillsItsSevenListsAndATimeLimitFormsMillisecondsIn64Bits) {
  auto& tables = *LevelRushConfigManager::Instance();
  ASSERT_TRUE(tables.InitFromText(R"({
    "usergroup": [{"Id": 1, "MinBank": -1, "MaxBank": 500, "MinLevel": -1, "MaxLevel": -1}],
    "mainconfig": [{"Id": 1, "UserGroupId": 1, "StarTarget": 5, "TimeLimit": 2147484}],
    "boostvalue": [{"BoostId": 2, "Value": 30}],
    "passlevelreward": [{"Id": 1, "RewardId": [2], "RewardCount": [200]}]
  })"));
  EXPECT_EQ(tables.UserGroupList.at(0).MaxBank, 500);
  EXPECT_EQ(tables.BoostValueList.at(0).Value, 30);
  EXPECT_EQ(tables.PassLevelRewardList.at(0).RewardCount, std::vector<int>{200});
  EXPECT_TRUE(tables.CardInfoList.empty());  // missing: empty
  // 2147484 * 1000 is 2,147,484,000, which is 353 above the largest 32-bit int, 2,147,483,647. The
  // value must therefore be widened before the multiplication, as widening the product afterwards
  // is too late. One second less would still fit.
  EXPECT_EQ(tables.MainConfigList.at(0).TimeLimitMs(), 2'147'484'000);

  EXPECT_FALSE(tables.InitFromText("not json"));
  EXPECT_EQ(tables.MainConfigList.size(), 1u);
}

TEST_F(RushConfigTest, TheShippedLevelRushResourceReads) {
  auto& tables = *LevelRushConfigManager::Instance();
  // Called without a text, InitConfig loads the shipped resource, so this test depends on the real
  // data and checks only lower bounds.
  ASSERT_TRUE(tables.InitConfig());
  EXPECT_FALSE(tables.MainConfigList.empty());
  EXPECT_FALSE(tables.ExtraCardList.empty());
  int symbols = 0, fillers = 0;
  // The conditional picks which counter to add to, and the comparison on the right adds 1 or 0.
  // Type 1 counts as a symbol and type 2 as a filler; a type 3 would select fillers but add 0.
  for (const auto& info : tables.CardInfoList) (info.Type == 1 ? symbols : fillers) += info.Type == 1 || info.Type == 2;
  EXPECT_GE(symbols, 5);
  EXPECT_GE(fillers, 1);
}

// Parses `text` through a fresh Instance() lookup of M.
template <class M>
bool Parse(const char* text) {
  // The branch not taken is discarded for each M, so a manager needs only the parse method its own
  // branch calls. A plain if would require both calls to compile for every manager.
  if constexpr (std::is_same_v<M, LevelRushConfigManager>)
    return M::Instance()->InitFromText(text);
  else
    return M::Instance()->InitConfig(text);
}

// M is one instance on a world object, found again on every access, that
// keeps its lists after a parse; an empty text logs `errorLine` and leaves the
// lists as they were.
template <class M>
void ExpectAWorldInstanceHoldingItsLists(const char* errorLine, testsupport::CapturingLogHandler& log) {
  SCOPED_TRACE(errorLine);
  // A fatal check here returns from this helper only, so the calling test carries on with the next
  // manager.
  ASSERT_TRUE(Parse<M>(kFull));
  M* held = M::Instance();
  ASSERT_NE(held->gameObject(), nullptr);
  EXPECT_EQ(M::Instance(), held);
  EXPECT_EQ(held->CardInfoList.size(), 1u);
  // Clearing the entries first means that the error line found below can only come from the empty
  // text, not from an earlier parse.
  log.entries.clear();
  EXPECT_FALSE(Parse<M>(""));
  EXPECT_TRUE(log.Contains(errorLine));
  EXPECT_EQ(M::Instance()->CardInfoList.size(), 1u);
}

TEST_F(RushConfigTest, EachManagerIsOneWorldInstanceThatKeepsItsListsAndLogsAnEmptyText) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  ExpectAWorldInstanceHoldingItsLists<ColorRushConfigManager>("ColorRushConfigManager load config error!", *log);
  ExpectAWorldInstanceHoldingItsLists<DessertRushConfigManager>("DessertRushConfigManager load config error!", *log);
  ExpectAWorldInstanceHoldingItsLists<HamburgerRushConfigManager>("HamburgerRushConfigManager load config error!",
                                                                  *log);
  ExpectAWorldInstanceHoldingItsLists<LevelRushConfigManager>("Load Configs/LevelRushConfig/levelrush error!", *log);
  // Nothing between installing the handler and this line can return early from the test body,
  // since the helper's fatal checks leave only the helper. A fatal check added directly in between
  // could skip this reset and leave the capturing handler installed.
  engine::Debug::SetHandler(nullptr);

  // Each set holds lists of its own: replacing one set's leaves the others.
  EXPECT_EQ(ColorRushConfigManager::Instance()->RoundList.at(0).Stage, (std::vector<int>{3, 6, 10}));
  // A section that is present but holds an empty array is valid, so the parse succeeds and the
  // list becomes empty.
  ASSERT_TRUE(DessertRushConfigManager::Instance()->InitConfig(R"({"cardinfo": []})"));
  EXPECT_TRUE(DessertRushConfigManager::Instance()->CardInfoList.empty());
  EXPECT_EQ(ColorRushConfigManager::Instance()->CardInfoList.size(), 1u);
  EXPECT_EQ(HamburgerRushConfigManager::Instance()->CardInfoList.size(), 1u);

  // A new world starts without the tables (each test parses its own).
  engine::World::Reset();
  // Instance() is called again here because a pointer obtained before the reset would refer to the
  // old world's manager.
  EXPECT_TRUE(ColorRushConfigManager::Instance()->CardInfoList.empty());
  EXPECT_TRUE(LevelRushConfigManager::Instance()->MainConfigList.empty());
}

// The shared card code reads any set's list through one view, and sees the
// list a later parse puts in its place.
TEST_F(RushConfigTest, ACardInfoViewReadsAnySetsListAndFollowsALaterParse) {
  RushConfig::RecordsView<RushConfig::CardInfo> none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(RushConfig::FindById(none, 1), nullptr);

  auto* color = ColorRushConfigManager::Instance();
  ASSERT_TRUE(color->InitConfig(kFull));
  // The view is built from the list's address and not from a copy. That is why it sees later
  // parses, and why it must not be used once the manager is gone.
  RushConfig::RecordsView<RushConfig::CardInfo> view = &color->CardInfoList;
  ASSERT_EQ(view.size(), 1u);
  EXPECT_EQ(RushConfig::FindById(view, 1)->IconGrey, "g1");
  ASSERT_TRUE(color->InitConfig(R"({"cardinfo": [{"Id": 7, "Type": 2}, {"Id": 8, "Type": 1, "Icon": "s8"}]})"));
  int n = 0;
  for (const RushConfig::CardInfo& info : view) n += info.Id;
  // 7 + 8 is 15. If the old record with Id 1 were still in the list, the sum would be 16.
  EXPECT_EQ(n, 15);
  EXPECT_EQ(RushConfig::FindById(view, 8)->Icon, "s8");
  EXPECT_EQ(RushConfig::FindById(view, 1), nullptr);
}

}  // namespace
}  // namespace Corvane
