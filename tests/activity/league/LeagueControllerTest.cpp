// Joining, the running time, the score, ranks, champion rewards, opponents
// and the lobby's notice choice of the league.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "LeagueFixture.h"
#include "activity/league/LeaderBoardActivityBI.h"
#include "activity/league/LeaderBoardModel.h"
#include "config/CommonUtilsTime.h"
#include "config/OpponentNames.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"

namespace leaguetest {
namespace {

// The event_action that OpsEvents() counts in these tests. One such event is expected once
// CheckOver() has answered that the league is over, however often it is asked.
constexpr int kPopEventEnd = 19;

// Both ends of the band belong to it: 1011 and 1100 join, 1010 and 1101 do not.
TEST_F(LeagueTest, JoinsOnceAtTheFirstCheckInTheBand) {
  struct Case {
    int maxLevel;
    bool joins;
  } cases[] = {{1010, false}, {1011, true}, {1031, true}, {1100, true}, {1101, false}};
  for (const Case& c : cases) {
    // Each case gets a fresh fixture, because a league once joined no longer looks at the band.
    // With the join of an earlier case still in the save, 1101 would answer true.
    SetUp();
    Cook()->MaxLevel = c.maxLevel;
    EXPECT_EQ(League().CanJoinGame(), c.joins) << c.maxLevel;
    if (!c.joins) {
      EXPECT_TRUE(Record().InvolvedInActivityID().empty()) << c.maxLevel;
      continue;
    }
    EXPECT_EQ(Record().InvolvedInActivityID(), "leaderBoard");
    // A new join is stamped 3. Records stamped 1 or 2 run without tasks, as
    // OlderRecordsGainScoreWithoutTasks shows.
    EXPECT_EQ(Record().Version(), 3);
    EXPECT_EQ(Record().CurrentPhaseID(), 1);
    EXPECT_GE(Record().InvolvedTime(), kNow);  // the server clock runs on with the device's
    EXPECT_LT(Record().InvolvedTime(), kNow + kHour);
    // One name for each of the three opponents that the tables give phase 1.
    EXPECT_EQ(Record().OtherPlayersName.Count(), 3);
    TearDown();
  }
}

TEST_F(LeagueTest, BandOnlyDecidesJoiningAndAClosedLeagueNeverReopens) {
  ASSERT_TRUE(League().CanJoinGame());
  Cook()->MaxLevel = 2000;  // left the band while running
  EXPECT_TRUE(League().CanJoinGame());
  Cook()->MaxLevel = 1031;
  // The live time is five days, so the extra hour puts the clock past its end. The score is still
  // 0, which is why no champion reward holds the league open.
  SetServerTime(kNow + 5 * kDay + kHour);  // run out, no reward due
  EXPECT_FALSE(League().CanJoinGame());
  EXPECT_EQ(Record().InvolvedInActivityID(), "leaderBoardFinished");
  League().InitTask();  // a new process
  // The level is back in the band, yet the finished mark in the record keeps the league from being
  // joined again. Were the record merely emptied, this check would join anew.
  EXPECT_FALSE(League().CanJoinGame());
  EXPECT_EQ(League().CheckOver(), 1);
  EXPECT_EQ(OpsEvents(kPopEventEnd), 1);  // reported once
}

// The clock is set an hour before the join stamp. A running time taken as a plain unsigned
// difference would wrap round to a huge number and end the league at once.
TEST_F(LeagueTest, ServerClockBehindTheJoinStampStillRuns) {
  ASSERT_TRUE(League().CanJoinGame());
  SetServerTime(kNow - kHour);
  EXPECT_TRUE(League().CanShowLeaderBoardTag());
  EXPECT_EQ(League().CheckOver(), 0);
  League().InitTask();
  EXPECT_TRUE(League().CanJoinGame());
  EXPECT_EQ(Record().InvolvedInActivityID(), "leaderBoard");
}

// Level 1 is below the band, so no join takes place. CheckOver() answers 1 here as well and must
// not write the finished mark into the empty record.
TEST_F(LeagueTest, CheckOverOfASaveThatNeverJoinedAnswersOverAndReportsTheEnd) {
  Cook()->MaxLevel = 1;
  EXPECT_EQ(League().CheckOver(), 1);
  EXPECT_EQ(OpsEvents(kPopEventEnd), 1);
  EXPECT_TRUE(Record().InvolvedInActivityID().empty()) << "the record stays unjoined";
}

TEST_F(LeagueTest, RunOutWithAChampionRewardDueStaysUntilCheckOver) {
  ASSERT_TRUE(League().CanJoinGame());
  // One point above the best opponent of phase 1, who has 50, so the reward of that phase is due.
  Record().Score = 51;
  SetServerTime(kNow + 6 * kDay);
  EXPECT_TRUE(League().CanJoinGame());  // reward waits
  // The answers seen in these tests are 0 while the league runs, 1 when it is over and 2 when it
  // ends with a champion reward still due. The call that answers 2 also closes the record, so the
  // next one answers 1.
  EXPECT_EQ(League().CheckOver(), 2);
  EXPECT_EQ(Record().InvolvedInActivityID(), "leaderBoardFinished");
  EXPECT_EQ(League().CheckOver(), 1);
  EXPECT_EQ(OpsEvents(kPopEventEnd), 1);
}

TEST_F(LeagueTest, WonLevelsAddServedCustomersAndLostOnesNothing) {
  ASSERT_TRUE(League().CanJoinGame());
  PlayLevel(true, 12);
  PlayLevel(false, 7);
  PlayLevel(true, 3);
  // 12 and 3 from the two won levels; the 7 served in the lost one are left out.
  EXPECT_EQ(Record().Score(), 15);
  int shown = 0;
  EXPECT_TRUE(League().CheckNewScore(shown));
  EXPECT_EQ(shown, 15);
  // The first call took note of the 15 it handed out, so with an unchanged score there is nothing
  // new to show.
  EXPECT_FALSE(League().CheckNewScore(shown));
  // A second set-up in the process does not count a level twice.
  League().InitTask();
  ASSERT_TRUE(League().CanJoinGame());
  PlayLevel(true, 5);
  // 15 + 5. If the repeated InitTask() had left two listeners counting, this would be 25.
  EXPECT_EQ(Record().Score(), 20);
}

TEST_F(LeagueTest, OlderRecordsGainScoreWithoutTasks) {
  for (int version : {1, 2}) {
    SetUp();
    // The record is filled in by hand, so CanJoinGame() finds a league already under way and goes
    // on with it. UseTask() staying false shows that the old version still counts afterwards.
    Record().InvolvedInActivityID = "leaderBoard";
    Record().InvolvedTime = kNow;
    Record().CurrentPhaseID = 1;
    Record().Version = version;
    ASSERT_TRUE(League().CanJoinGame());
    EXPECT_EQ(League().IsNewPlayer(), version == 2);
    EXPECT_FALSE(League().UseTask());
    EXPECT_TRUE(League().GetCurrentTask().empty());
    PlayLevel(true, 4);
    EXPECT_EQ(Record().Score(), 4);
    TearDown();
  }
}

// An opponent with an equal score stands ahead of the player. With 30 points in phase 1 both 50
// and 30 are ahead, so the rank is 3 and the next target is 31, one more than the nearest of them.
// An unknown phase gives rank 0 and hands the score back.
TEST_F(LeagueTest, RanksAndNextTargetsAgainstFixedOpponents) {
  struct Case {
    int phase, score, rank, next;
  } cases[] = {
      {1, 30, 3, 31}, {1, 5, 4, 11},    {1, 51, 1, 60},  // above all: the next phase's Schedule
      {1, 50, 2, 51}, {3, 201, 1, 201},                  // top phase: the best opponent + 1
      {9, 10, 0, 10},                                    // not configured
  };
  for (const Case& c : cases) {
    EXPECT_EQ(League().calculateRankInLeague(c.phase, c.score), c.rank) << c.phase << "/" << c.score;
    EXPECT_EQ(League().GetNextRankScoreByScoreInLeague(c.phase, c.score), c.next) << c.phase << "/" << c.score;
  }
  EXPECT_EQ(League().CalcualMaxPhaseID(0), 1);
  // Reaching a Schedule exactly is enough: 60 already counts as phase 2. Past the last Schedule of
  // 120 the answer stays at the top phase.
  EXPECT_EQ(League().CalcualMaxPhaseID(60), 2);
  EXPECT_EQ(League().CalcualMaxPhaseID(500), 3);
  Json file = Tables();
  // The lowest phase now has id 4 and needs 5 points, so a score of 0 reaches none of the rows and
  // the answer is 1 although no row has that id any more.
  file["listconfig"][0]["Id"] = 4;
  file["listconfig"][0]["Schedule"] = 5;
  LeaderBoardConfigManager::Instance()->InitFromJson(file);
  EXPECT_EQ(League().CalcualMaxPhaseID(0), 1);  // below the first phase: the start value
}

TEST_F(LeagueTest, ChampionRewardsGoInLadderOrderAndTheTopOneCloses) {
  ASSERT_TRUE(League().CanJoinGame());
  Record().Score = 50;  // a tie is not above
  // -1 stands for no reward due.
  EXPECT_EQ(League().GetAnyReward(), -1);
  // 150 beats the best of phase 1 (50) and of phase 2 (100), so two rewards are due together. The
  // lower phase is offered first, and the second comes up once the first is marked as taken.
  Record().Score = 150;
  EXPECT_EQ(League().GetAnyReward(), 1);
  League().SetGotPhaseReward(1);
  EXPECT_EQ(League().GetAnyReward(), 2);
  League().SetGotPhaseReward(2);
  EXPECT_EQ(League().GetAnyReward(), -1);  // 150 is not above 200
  EXPECT_FALSE(League().IsInLastPhaseNo1());
  Record().Score = 201;
  EXPECT_TRUE(League().IsInLastPhaseNo1());
  EXPECT_EQ(League().GetAnyReward(), 3);
  League().SetGotPhaseReward(3);
  EXPECT_EQ(Record().InvolvedInActivityID(), "leaderBoardFinished");
  EXPECT_FALSE(League().CanJoinGame());  // live time was left
}

TEST_F(LeagueTest, OpponentNamesAreNeverGivenTwiceInASave) {
  ASSERT_TRUE(League().CanJoinGame());
  // Copies the three names drawn at the join, as CreatePhasePlayers() below replaces the list in
  // the record.
  std::set<std::string> seen(Record().OtherPlayersName.begin(), Record().OtherPlayersName.end());
  // The steps of a move to the next phase: close the old one, set the new one, then draw its
  // opponents.
  League().SetFinishedPhase(1);
  League().SetMinePhaseID(2);
  League().CreatePhasePlayers(2);
  ASSERT_EQ(Record().OtherPlayersName.Count(), 2);
  for (const std::string& name : Record().OtherPlayersName) EXPECT_FALSE(seen.count(name)) << name;
  const auto players = League().CurrentPhasePlayers();
  // Two opponents and the player, who comes last with a score of 0 against 100 and 80.
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[0].Score, 100);
  EXPECT_EQ(players[0].Name, Record().OtherPlayersName[0]);  // the i-th name goes with the i-th row
  EXPECT_TRUE(players[2].IsMySelf);
}

TEST_F(LeagueTest, NamesThatRunOutAndShortNameListsAreGuarded) {
  ASSERT_TRUE(League().CanJoinGame());
  // Marks every name of the table as used, so no unused one is left to draw. The draw must still
  // end and fill the three places with different names.
  for (const std::string& entry : Corvane::OpponentNames::Players())
    Record().UsedPlayerNames.Add(Corvane::OpponentNames::DisplayName(entry));
  League().CreatePhasePlayers(1);
  ASSERT_EQ(Record().OtherPlayersName.Count(), 3);
  std::set<std::string> drawn(Record().OtherPlayersName.begin(), Record().OtherPlayersName.end());
  EXPECT_EQ(drawn.size(), 3u);
  // Leaves one name for three opponent rows. The list must stop at the shorter side instead of
  // reading names that are not there.
  Record().OtherPlayersName.Clear();
  Record().OtherPlayersName.Add("Solo Name");
  const auto players = League().CurrentPhasePlayers();
  ASSERT_EQ(players.size(), 2u);  // the one paired opponent and the player
  EXPECT_EQ(players[0].Name, "Solo Name");
  EXPECT_EQ(players[0].Score, 50);
}

// A name of 17 characters keeps its first 15 and gets a dot, so what is shown is 16 long at most.
// The last case mixes one-byte and four-byte characters: 1 + 16 make 17, of which 1 + 14 stay.
TEST_F(LeagueTest, FacebookNamesAreShortenedPast16Characters) {
  auto repeat = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  const struct {
    std::string name, shown;
  } cases[] = {
      {"abcdefghijklmnop", "abcdefghijklmnop"},
      {"abcdefghijklmnopq", "abcdefghijklmno."},
      {"", ""},
      // Characters, not bytes: 16 two-byte letters stay whole, 17 lose two.
      {repeat("\u00e9", 16), repeat("\u00e9", 16)},
      {repeat("\u00e9", 17), repeat("\u00e9", 15) + "."},
      {"a" + repeat("\U0001F600", 16), "a" + repeat("\U0001F600", 14) + "."},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadBoardGameController::ShortenName(c.name), c.shown) << c.name;
}

TEST_F(LeagueTest, LobbyNoticeBranches) {
  std::vector<std::string> opened;
  // The controller opens windows through this shared set of callbacks. Replacing them records
  // which windows are asked for, and in what order, without any interface being built.
  auto& w = LeadBoardGameController::GetWindows();
  w.openNotice = [&] { opened.push_back("notice"); };
  w.openMain = [&] { opened.push_back("main"); };
  // Calls close at once, so what the controller does after the window is closed happens inside
  // TryOpenNotice() and lands in the same list.
  w.openPromotion = [&](std::function<void()> close) { opened.push_back("promotion"), close(); };
  w.openChampion = [&](std::function<void()> close) { opened.push_back("champion"), close(); };
  EXPECT_TRUE(League().TryOpenNotice());
  EXPECT_EQ(opened, (std::vector<std::string>{"notice"}));
  opened.clear();
  EXPECT_FALSE(League().TryOpenNotice());  // seen once, nothing new
  Record().Score = 45;                     // below the top opponent, phase 2 not reached
  EXPECT_FALSE(League().TryOpenNotice());
  Record().Score = 60;  // champion of phase 1 and phase 2 reached
  EXPECT_TRUE(League().TryOpenNotice());
  EXPECT_EQ(opened, (std::vector<std::string>{"promotion", "main"}));
  opened.clear();
  // Moves the record to the top phase, where 201 beats the best opponent's 200. With no phase
  // above it, the champion window comes in place of the promotion one.
  Record().CurrentPhaseID = 3;
  Record().Score = 201;
  EXPECT_TRUE(League().TryOpenNotice());
  EXPECT_EQ(opened, (std::vector<std::string>{"champion", "main"}));
  opened.clear();
  Record().CurrentPhaseID = 1;
  // 55 is above the best opponent's 50 but below the 60 that opens phase 2.
  Record().Score = 55;  // reward due, next phase not reached
  EXPECT_TRUE(League().TryOpenNotice());
  EXPECT_EQ(opened, (std::vector<std::string>{"main"}));
}

TEST_F(LeagueTest, TheModelReadsTheSaveAndTheRewardLinesOfPhasesAndBoxes) {
  using Corvane::LeaderBoardModel;
  using Corvane::LeaderboardRewardVO;
  // Turns reward lines into pairs of id and amount, and checks on the way that each line has the
  // general reward type.
  auto lines = [](const std::vector<LeaderboardRewardVO>& v) {
    std::vector<std::pair<int, int>> out;
    for (const auto& line : v) {
      EXPECT_EQ(line.m_RewardType, static_cast<int>(Corvane::LeadBoardRewardType::General));
      out.emplace_back(line.m_RewardId, line.m_RewardAmount);
    }
    return out;
  };
  // Compares pointers: the model has to work on the save's own record, so that a change through
  // one is seen through the other.
  EXPECT_EQ(LeaderBoardModel::Storage(), &Record());
  EXPECT_EQ(LeaderBoardModel::StorageCook(), Cook());
  auto* common = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
  ASSERT_NE(common, nullptr);
  common->FacebookName = "Ada";
  common->PlayerId = 4242;
  EXPECT_EQ(LeaderBoardModel::GetFaceBookName(), "Ada");
  EXPECT_EQ(LeaderBoardModel::GetPlayerID(), 4242u);
  EXPECT_EQ(League().GetUserID(), CorvaneKit::Utils::PlayerIdToString(4242));

  using Lines = std::vector<std::pair<int, int>>;
  // The id list and the count list of a row are paired by position: 302 with 2, and 1 with 50.
  EXPECT_EQ(lines(LeaderBoardModel::GetRankingTipsRewardList(1)), (Lines{{302, 2}, {1, 50}}));
  EXPECT_TRUE(LeaderBoardModel::GetRankingTipsRewardList(9).empty()) << "a phase that is not configured";
  // Boxes are addressed by a position from 0, unlike phases, which go by id. Position 2 is the box
  // with id 3, and positions -1 and 3 lie outside and give an empty list.
  EXPECT_EQ(lines(LeaderBoardModel::GetProccessRewardTipsRewardList(2)), (Lines{{302, 3}}));
  EXPECT_TRUE(LeaderBoardModel::GetProccessRewardTipsRewardList(-1).empty());
  EXPECT_TRUE(LeaderBoardModel::GetProccessRewardTipsRewardList(3).empty()) << "past the last of three boxes";

  EXPECT_EQ(Corvane::LeaderBoardActivityBI::ActivityModel(), LeaderBoardModel::Instance());
  EXPECT_EQ(Corvane::LeaderBoardActivityBI::ConfigManager(), LeaderBoardConfigManager::Instance());
}

TEST_F(LeagueTest, InSameDayComparesTheCalendarDaysOfTwoServerTimesInMilliseconds) {
  // Two times 23 hours apart, and the same two a second apart, as the day test sees them in seconds.
  const std::pair<uint64_t, uint64_t> cases[] = {{kNow, kNow + 23 * kHour}, {kNow, kNow + 1000}, {kNow, kNow}};
  // Whether 23 hours later is still the same day depends on where kNow falls in its day, so the
  // expected answer is taken from IsSameDay(), which works in seconds.
  for (const auto& [a, b] : cases)
    EXPECT_EQ(LeadBoardGameController::InSameDay(a, b),
              CommonUtils::IsSameDay(static_cast<int64_t>(a / 1000), static_cast<int64_t>(b / 1000)))
        << a << " " << b;
  EXPECT_TRUE(LeadBoardGameController::InSameDay(kNow, kNow + 1000));
  // Times two whole days apart fall on different days wherever the day begins.
  EXPECT_FALSE(LeadBoardGameController::InSameDay(kNow, kNow + 2 * kDay));
}

}  // namespace
}  // namespace leaguetest
