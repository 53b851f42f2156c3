// The event tabs' commands: the three rushes' streak and round setters and
// their clear (one table per command, every rush), and the rogue-like tab's
// guide clears and strict level inputs.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../activity/list/ActivityListFixture.h"
#include "activity/rush/ColorRushActivityModel.h"
#include "activity/rush/DessertRushActivityModel.h"
#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/rush/RushInstall.h"
#include "DebugCommandRunner.h"
#include "debug/DebugModel.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageRushRecords.h"
#include "world/ClientMgr.h"

namespace debugeventtabstest {
namespace {

using debugtest::RunCommand;
using namespace Corvane;

// Three rounds of three stages.
std::string RushConfig() {
  // The text is one JSON config that all three rushes share. The loop writes the rounds with Ids 1
  // to 3, with a comma before each but the first, and their number has to agree with the Round
  // value in activityconfig.
  std::string rows;
  for (int r = 1; r <= 3; ++r)
    rows += (r > 1 ? "," : "") + std::string(R"({"Id": )") + std::to_string(r) +
            R"(, "Stage": [2, 5, 9], "RewardId": [[2], [2], [2]], "RewardNum": [[1], [1], [1]]})";
  return R"({"activityconfig": [{"Id": 1, "Round": 3, "NormalCardId": 1, "ExtraCardId": 1}], "round": [)" + rows + R"(],
    "normalcard": [{"Id": 1, "RewardType1": [2], "RewardCount1": [10], "BonusType": 1, "BonusCount": 5}],
    "extracard": [{"Id": 1, "ShopId": 160, "BonusType": [1,1,1,1], "BonusCount": [1,1,1,1], "BonusWeight": [1,1,1,1]}],
    "cardinfo": [{"Id": 1, "Type": 1}, {"Id": 2, "Type": 1}, {"Id": 3, "Type": 1}, {"Id": 4, "Type": 1},
                 {"Id": 5, "Type": 1}, {"Id": 6, "Type": 2}]})";
}

// The general template has no body, so adding a model to the type list without its own
// specialization fails to compile. A specialization gives the activity type sent in the server
// reply and the command list of that rush's tab.
template <class M>
struct Rush;
template <>
struct Rush<ColorRushActivityModel> {
  static constexpr const char* type = "40";
  static std::vector<DebugCfg> Tab() { return DebugModel::Instance()->GetColorRushCfg(); }
};
template <>
struct Rush<DessertRushActivityModel> {
  static constexpr const char* type = "38";
  static std::vector<DebugCfg> Tab() { return DebugModel::Instance()->GetDessertRushCfg(); }
};
template <>
struct Rush<HamburgerRushActivityModel> {
  static constexpr const char* type = "39";
  static std::vector<DebugCfg> Tab() { return DebugModel::Instance()->GetHamburgerRushCfg(); }
};

// Each test below runs once for each rush, with the model as its type parameter. The event runs
// from 1000 to 2000 on the fixture's clock, and its reward period ends at 3000.
template <class M>
class DebugRushTabTest : public activitytest::ActivityListFixture {
 protected:
  // The rush events are installed before the activity list is parsed, and the tab is fetched last,
  // once the event exists.
  void SetUp() override {
    ActivityListFixture::SetUp();
    InstallRushEvents();
    ClientMgr::Instance()->SetMaxLevel(1012);
    List(1000, 2000);
    tab = Rush<M>::Tab();
  }
  // Undone in reverse order: the rushes go while the base fixture is still standing.
  void TearDown() override {
    UninstallRushEvents();
    ActivityListFixture::TearDown();
  }
  void List(uint64_t start, uint64_t end) {
    Model().ParseActivityServerData(
        activitytest::Reply({{.id = "rush-1", .type = Rush<M>::type, .start = start, .end = end,
                              .rewardEnd = end + 1000, .config = RushConfig()}}));
  }
  // The record is fetched anew at each use, so the tests read what the model holds at that moment.
  static typename M::Record& Rec() { return M::Instance()->GetStorageActivityData(); }
  std::vector<DebugCfg> tab;
};

using RushModels = ::testing::Types<ColorRushActivityModel, DessertRushActivityModel, HamburgerRushActivityModel>;
TYPED_TEST_SUITE(DebugRushTabTest, RushModels);

TYPED_TEST(DebugRushTabTest, TheTabHoldsItsFourCommandsInOrder) {
  std::vector<std::string> titles;
  // The base class depends on the type parameter, so inherited members are reached through this;
  // without it the name would not be found.
  for (const auto& c : this->tab) titles.push_back(c.TitleStr);
  EXPECT_EQ(titles, (std::vector<std::string>{"修改连赢(次数)", "修改连赢(轮数)", "清理存档", "弹出失败"}));
}

TYPED_TEST(DebugRushTabTest, StreakTakesAWholeNumberFromZeroUp) {
  // The streak is set to 4 before each input, and 4 is not among the accepted values, so a result
  // of 4 means the input was refused. Blanks and a plus sign are accepted; negative, fractional
  // and too large numbers are not.
  const struct {
    const char* input;
    int streak;
  } cases[] = {{"", 4}, {"abc", 4}, {"2.5", 4}, {"-1", 4}, {"0", 0}, {" 7 ", 7}, {"+12", 12},
               {"2147483647", 2147483647}, {"2147483648", 4}};
  // Were the event closed, nothing would change and the refused inputs would pass for the wrong
  // reason.
  ASSERT_TRUE(TypeParam::Instance()->IsActivityOpened());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    this->Rec().PassLevelNum.Set(4);
    RunCommand(this->tab, "修改连赢(次数)", c.input);
    EXPECT_EQ(this->Rec().PassLevelNum.Get(), c.streak);
  }
}

TYPED_TEST(DebugRushTabTest, RoundMakesRoundNCurrentWithinTheConfiguredRounds) {
  const struct {
    const char* input;
    // Making round N current saves N - 1 rounds as finished: 3 gives 2 and 1 gives 0. With three
    // rounds configured, 4 is refused, as is 0. The starting 1 would match only an input of 2,
    // which is not in the table.
    int finished;  // the saved FinishedRound afterwards (starts at 1)
  } cases[] = {{"", 1}, {"x", 1}, {"0", 1}, {"1", 0}, {"3", 2}, {"4", 1}, {"-2", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    this->Rec().FinishedRound.Set(1);
    RunCommand(this->tab, "修改连赢(轮数)", c.input);
    EXPECT_EQ(this->Rec().FinishedRound.Get(), c.finished);
  }
}

TYPED_TEST(DebugRushTabTest, NothingChangesWhileTheEventIsNotRunning) {
  this->Rec().PassLevelNum.Set(4);
  this->Rec().FinishedRound.Set(1);
  this->Rec().ClaimedState.Set(2);
  // 2500 lies after the end at 2000 and before the reward end at 3000, so the event still exists
  // but is no longer open.
  this->now = 2500;  // the reward period
  this->Step();
  ASSERT_FALSE(TypeParam::Instance()->IsActivityOpened());
  // The inputs 9 and 3 are in the range these commands accept while the event is open, so only its
  // state can hold them back.
  RunCommand(this->tab, "修改连赢(次数)", "9");
  RunCommand(this->tab, "修改连赢(轮数)", "3");
  RunCommand(this->tab, "清理存档");
  EXPECT_EQ(this->Rec().PassLevelNum.Get(), 4);
  EXPECT_EQ(this->Rec().FinishedRound.Get(), 1);
  EXPECT_EQ(this->Rec().ClaimedState.Get(), 2);
}

TYPED_TEST(DebugRushTabTest, ClearStartsTheRoundsAndStreakOver) {
  // All four fields start away from their cleared values, so one that the command forgets would
  // show.
  this->Rec().PassLevelNum.Set(4);
  this->Rec().FinishedRound.Set(2);
  this->Rec().ClaimedState.Set(1);
  this->Rec().ClaimedCard.Set(true);
  RunCommand(this->tab, "清理存档");
  EXPECT_EQ(this->Rec().PassLevelNum.Get(), 0);
  EXPECT_EQ(this->Rec().FinishedRound.Get(), 0);
  EXPECT_EQ(this->Rec().ClaimedState.Get(), 0);
  EXPECT_FALSE(this->Rec().ClaimedCard.Get());
}

class DebugRogueLikeTabTest : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    tab = DebugModel::Instance()->GetRogueLikeCfg();
  }
  std::vector<DebugCfg> tab;
};

TEST_F(DebugRogueLikeTabTest, GuideClearsRemoveTheirStepsOnceForEachMatch) {
  // The values sit on the edges of the range: clearing all removes 710000 to 719999 and must leave
  // 709999 and 720000. 710013 appears twice to show that every copy goes.
  const std::vector<int> steps = {709999, 710000, 710001, 710005, 710006, 710011, 710012, 710013,
                                  719999, 720000, 710013, 5};
  const struct {
    const char* title;
    std::vector<int> left;
  } cases[] = {
      {"活动引导清理\n全部", {709999, 720000, 5}},
      {"活动引导清理\n玩法引导", {709999, 710000, 710006, 710011, 710012, 710013, 719999, 720000, 710013, 5}},
      {"活动引导清理\n返回起点引导",
       {709999, 710000, 710001, 710005, 710006, 710012, 710013, 719999, 720000, 710013, 5}},
      {"活动引导清理\n领取阶段奖励引导",
       {709999, 710000, 710001, 710005, 710006, 710011, 710013, 719999, 720000, 710013, 5}},
      // Listed twice, removed twice.
      {"活动引导清理\n无尽模式引导", {709999, 710000, 710001, 710005, 710006, 710011, 710012, 719999, 720000, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Each command changes the saved list, so it is filled again for every case.
    Cook().GuiderStepArray.Clear();
    Cook().GuiderStepArray.AddRange(steps);
    RunCommand(tab, c.title);
    // The exact list is compared, so the steps that stay must also keep their order.
    EXPECT_EQ(Cook().GuiderStepArray.Items(), c.left);
  }
}

// Unlike the rush commands, which leave the save alone on bad input, these two let the error out
// to the caller. The last input consists of digits only but does not fit in 32 bits.
TEST_F(DebugRogueLikeTabTest, LevelProgressInputsAreReadStrictly) {
  for (const char* title : {"修改关卡进度", "修改最大关卡进度"})
    for (const char* bad : {"", "seven", "7x", "99999999999"}) {
      SCOPED_TRACE(std::string(title) + " " + bad);
      // RunCommand passes on what the command throws. A title not found would throw nothing, so a
      // renamed command fails here too.
      EXPECT_THROW(RunCommand(tab, title, bad), DebugInputError);
    }
}

}  // namespace
}  // namespace debugeventtabstest
