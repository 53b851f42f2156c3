// The newbie league tab: the whole-record reset on server time, the joining
// time moved by days, the reward-claim clears and the strict setters.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../activity/league/LeagueFixture.h"
#include "DebugCommandRunner.h"
#include "debug/DebugModel.h"

namespace debugleaguetabtest {
namespace {

using debugtest::RunCommand;
using Corvane::DebugCfg;
using Corvane::DebugInputError;
using Corvane::DebugModel;
using Corvane::LeadBoardGameController;

class DebugLeagueTabTest : public leaguetest::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    // Built after the base SetUp, once the league world exists, and kept for the whole test so
    // that several commands can run from the same list.
    tab = DebugModel::Instance()->GetDebugModelLeaderBoardCfg();
  }
  std::vector<DebugCfg> tab;
};

TEST_F(DebugLeagueTabTest, ClearEverythingStartsTheLeagueOverAtTheServerTime) {
  auto& r = Record();
  // The record is filled with values that differ from those a new league starts with, so that a
  // field the reset passed over would show up below.
  r.InvolvedInActivityID.Set("leaderBoardFinished");
  r.CurrentPhaseID.Set(4);
  r.GetRewardsPhase.Add(2);
  r.Score.Set(300);
  r.LastScore.Set(200);
  r.FinishedPhaseIDs.Add(1);
  r.InvolvedTime.Set(5);
  r.LastShowNoticeTime.Set(6);
  r.IsAutoShowHelp.Set(true);
  r.Version.Set(1);
  r.TaskStageRewardReceivedIDs.Add(1);
  r.TaskStageRewardScore.Set(40);
  r.TaskFinishedIDs.Add(11);
  r.TaskProccess.Set(11, 3);

  // The server time is read on both sides of the command. The joining time must fall between the
  // two readings, which avoids comparing with a clock that moves on.
  const uint64_t before = LeadBoardGameController::ServerNow();
  RunCommand(tab, "清空一切");
  const uint64_t after = LeadBoardGameController::ServerNow();
  EXPECT_EQ(r.InvolvedInActivityID(), "leaderBoard");
  // Starting over means phase 1 and version 3, not zero in every field.
  EXPECT_EQ(r.CurrentPhaseID.Get(), 1);
  EXPECT_EQ(r.GetRewardsPhase.Count(), 0);
  EXPECT_EQ(r.Score.Get(), 0);
  EXPECT_EQ(r.LastScore.Get(), 0);
  EXPECT_EQ(r.FinishedPhaseIDs.Count(), 0);
  // The server clock runs with the device clock: the time read during the command.
  EXPECT_GE(r.InvolvedTime.Get(), before);
  EXPECT_LE(r.InvolvedTime.Get(), after);
  EXPECT_EQ(r.LastShowNoticeTime.Get(), 0u);
  EXPECT_FALSE(r.IsAutoShowHelp.Get());
  EXPECT_EQ(r.Version.Get(), 3);
  EXPECT_EQ(r.TaskStageRewardReceivedIDs.Count(), 0);
  EXPECT_EQ(r.TaskStageRewardScore.Get(), 0);
  EXPECT_EQ(r.TaskFinishedIDs.Count(), 0);
  EXPECT_FALSE(League().IsFinished());
  EXPECT_TRUE(League().IsRunning());
}

TEST_F(DebugLeagueTabTest, JoiningTimeMovesByWholeDays) {
  constexpr uint64_t kDay = 86'400'000;
  // The starting point is one day before the fixture's present, so moving by 30 days gives a
  // joining time 31 days back.
  const uint64_t joined = leaguetest::kNow - kDay;
  const struct {
    const char* input;
    uint64_t involved;
  } cases[] = {
      {"", joined - kDay},
      {"30", joined - 30 * kDay},
      {" -2 ", joined + 2 * kDay},
      // More days than since 1970: the start of the clock, not a wrapped time.
      {"2000000", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    // Put back for each row, because the command moves the stored time and the shifts would
    // otherwise add up.
    Record().InvolvedTime.Set(joined);
    RunCommand(tab, "Tavik提前加入时间x天", c.input);
    EXPECT_EQ(Record().InvolvedTime.Get(), c.involved);
  }
  Record().InvolvedTime.Set(joined);
  EXPECT_THROW(RunCommand(tab, "Tavik提前加入时间x天", "two"), DebugInputError);
  // A text that is no number throws before the time is written.
  EXPECT_EQ(Record().InvolvedTime.Get(), joined);
}

TEST_F(DebugLeagueTabTest, RewardClaimsClearByPhaseOrAll) {
  const struct {
    const char* input;
    std::vector<int> left;
  } cases[] = {{"2", {1, 3}}, {"9", {1, 2, 3}}, {"", {}}, {"x", {}}};
  // Phase 2 is removed alone from 1, 2, 3, and phase 9 is not in the list and removes nothing. The
  // unreadable "x" is no error here: it clears the whole list.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    Record().GetRewardsPhase.Clear();
    Record().GetRewardsPhase.AddRange(std::vector<int>{1, 2, 3});
    RunCommand(tab, "Tavik清空领奖记录", c.input);
    EXPECT_EQ(Record().GetRewardsPhase.Items(), c.left);
  }
}

TEST_F(DebugLeagueTabTest, SettersReadTheirNumberStrictly) {
  const struct {
    const char* title;
    std::function<int()> read;
  } setters[] = {
      {"设置当前阶段", [] { return Record().CurrentPhaseID.Get(); }},
      {"设置以服务人数\n会修改成就服务人数", [] { return Record().Score.Get(); }},
      {"设置上次开榜分数", [] { return Record().LastScore.Get(); }},
      {"Tavik设置版本号", [] { return Record().Version.Get(); }},
  };
  for (const auto& s : setters) {
    SCOPED_TRACE(s.title);
    // Negative numbers are stored as they are, without a lower limit. The -7 also serves as the
    // mark that the refused texts below must not change.
    RunCommand(tab, s.title, "-7");
    EXPECT_EQ(s.read(), -7);
    // "3.0" is refused although its value is whole. 4294967296 is 2 to the power 32, which would
    // become 0 if it were cut to 32 bits, so it must be refused and not stored.
    for (const char* bad : {"", "x", "3.0", "4294967296"}) EXPECT_THROW(RunCommand(tab, s.title, bad), DebugInputError);
    EXPECT_EQ(s.read(), -7);
  }
  const uint64_t before = LeadBoardGameController::ServerNow();
  RunCommand(tab, "清空公告弹板记录");
  const uint64_t after = LeadBoardGameController::ServerNow();
  // The notice time is set to 86,400,100 ms before the server time, one day and 100 ms back. The
  // readings before and after the command bound it.
  EXPECT_GE(Record().LastShowNoticeTime.Get(), before - 86'400'100);
  EXPECT_LE(Record().LastShowNoticeTime.Get(), after - 86'400'100);
}

}  // namespace
}  // namespace debugleaguetabtest
