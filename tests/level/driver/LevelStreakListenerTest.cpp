// The streak events and the rushes hear the level flow: set-up, entry, win,
// retry and leaving the level, in the order they joined.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LevelDriverTest.h"
#include "analytics/GameBIManager.h"
#include "engine/Log.h"
#include "level/LevelStreakListener.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelEventSeams.h"
#include "level/core/LevelResult.h"
#include "world/ClientMgr.h"

namespace leveldrivertest {
namespace {

// Writes each call as "name: what" into a vector that several listeners can share, which makes the
// order between listeners visible.
struct RecordingStreak final : ILevelStreakListener {
  RecordingStreak(std::string name, std::vector<std::string>* heard) : name(std::move(name)), heard(heard) {}
  void CheckBoostBuff(const EnterGameParm& p) override { Hear("buffs " + std::to_string(p.LevelID)); }
  // The retry flag changes the text: level 1011 gives "bank 1011" at entry and "bank again 1011"
  // on a retry.
  void SaveCurrentWinCount(int levelId, bool retry) override {
    Hear((retry ? "bank again " : "bank ") + std::to_string(levelId));
  }
  void RecoveryWinCount(int levelId) override { Hear("won " + std::to_string(levelId)); }
  void ResetSaveWinCount() override { Hear("forget"); }
  void Hear(const std::string& what) { heard->push_back(name + ": " + what); }
  std::string name;
  std::vector<std::string>* heard;
};

class LevelStreakListenerTest : public LevelDriverTest {
 protected:
  // The listener list is static and outlives a test, so it is emptied here to let each test start
  // with only the listeners it adds.
  void SetUp() override {
    LevelDriverTest::SetUp();
    LevelStreakListeners::Clear();
  }
  // The listeners are locals of the test bodies and are already destroyed at this point, while the
  // base TearDown may still leave a level and so call them. The log handler is put back because
  // one test replaces it.
  void TearDown() override {
    LevelStreakListeners::Clear();  // the tests' listeners go before the level is left
    LevelDriverTest::TearDown();
    engine::Debug::SetHandler(engine::Debug::DefaultHandler());
  }
  // Reaching the needed score exactly already counts as a win.
  void Win() {
    Level()->LevelResult->CurrentScore = Level()->LevelResult->NeedScore;
    Bus()->Dispatch(GameEventConst::C_GameEnd);
  }
  std::vector<std::string> heard;
};

TEST_F(LevelStreakListenerTest, EveryListenerHearsTheLevelInTheOrderItJoined) {
  RecordingStreak streak("streak", &heard), rush("rush", &heard);
  LevelStreakListeners::Add(&streak);
  LevelStreakListeners::Add(&rush);
  LevelStreakListeners::Add(&streak);  // once only

  EnterLevel(1011);
  // The driver makes one round per call, not per listener: both hear about the buffs before either
  // banks the level.
  EXPECT_EQ(heard, (std::vector<std::string>{"streak: buffs 1011", "rush: buffs 1011", "streak: bank 1011",
                                             "rush: bank 1011"}));
  heard.clear();
  Win();
  EXPECT_EQ(heard, (std::vector<std::string>{"streak: won 1011", "rush: won 1011"}));
  heard.clear();
  // The two empty lists are the boosts sent along with the retry. The level is banked again, but
  // the buffs are not checked a second time.
  Bus()->Dispatch(GameEventConst::C_GameReset, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{});
  EXPECT_EQ(heard, (std::vector<std::string>{"streak: bank again 1011", "rush: bank again 1011"}));
  heard.clear();

  // The listener removed before the exit hears nothing of it, so only the other one is told to
  // forget.
  LevelStreakListeners::Remove(&streak);
  state->Exit();
  EXPECT_EQ(heard, (std::vector<std::string>{"rush: forget"}));
}

// The event answers true to the end of the level, and the win then never reaches RecoveryWinCount.
TEST_F(LevelStreakListenerTest, AWinAnEventWindowTakesOverKeepsNoStreak) {
  struct TakesTheEnd final : ILevelEvents {
    bool OnGameEnd(LevelCollection*) override { return true; }
  } takesTheEnd;
  LevelEvents::Add(&takesTheEnd);
  RecordingStreak streak("streak", &heard);
  LevelStreakListeners::Add(&streak);
  EnterLevel(1011);
  // Drops the buffs and bank entries of the entry, so an empty list afterwards speaks of the win
  // alone.
  heard.clear();
  Win();
  // The event is a local of this test, and TearDown still leaves the level later, so it is taken
  // off the list while it exists.
  LevelEvents::Remove(&takesTheEnd);
  EXPECT_TRUE(heard.empty());
}

// The level start plays a main level as the collection rank's level (13)
// while that event collects: such a level keeps the plain level's rules (the
// streaks bank it at entry and on a retry, it is the last level played); an
// event's own level does not.
TEST_F(LevelStreakListenerTest, AMainLevelPlayedForTheCollectionRankKeepsThePlainLevelsRules) {
  struct Case {
    const char* name;
    EActivityType type;
    // Whether the entry is expected to bank the level and to record it as the last one played.
    bool plain;
  } cases[] = {
      {"plain", EActivityType{}, true},
      {"collection rank", EActivityType::OPS_EVENT_TYPE_COLLECTION_RANK, true},
      {"mystery box level", EActivityType::OPS_EVENT_TYPE_MYSTERY_BOX, false},
  };
  RecordingStreak streak("streak", &heard);
  LevelStreakListeners::Add(&streak);
  // Looks for a single entry instead of comparing the whole list, because the list also holds
  // calls that these cases are not about.
  auto heardIt = [&](const std::string& what) { return std::find(heard.begin(), heard.end(), what) != heard.end(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this reset the 1011 written by one case would still be there for the next, and the
    // mystery box case expects 0.
    ClientMgr::Instance()->SetLastFightLevelId(0);
    heard.clear();
    EnterLevel(1011, c.type);
    EXPECT_EQ(heardIt("streak: bank 1011"), c.plain);
    EXPECT_EQ(ClientMgr::Instance()->LastFightLevelId(), c.plain ? 1011 : 0);
    heard.clear();
    Bus()->Dispatch(GameEventConst::C_GameReset, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{});
    EXPECT_EQ(heardIt("streak: bank again 1011"), c.plain);
    state->Exit();
  }
}

// Streak events that are open or not and give a set of boosts, by event type.
struct StreakBoosts final : ILevelStreakListener {
  // An event is open when it has a key, even with an empty list: {26, {}} is open but gives no
  // boost.
  bool IsStreakEventOpen(int eventType) override { return open.count(eventType) > 0; }
  bool StreakEventGivesBoost(int eventType, int boostType) override {
    auto it = open.find(eventType);
    return it != open.end() && std::find(it->second.begin(), it->second.end(), boostType) != it->second.end();
  }
  std::map<int, std::vector<int>> open;  // open event -> the boosts it gives
};

// The record has room for one boost, so the cases settle which one wins. With event 12 giving 9, 1
// and 3 it is 9, though 9 stands first here: the order of the driver's own list counts. Event 26
// is looked at after 12, so its 3 replaces the 2, while an empty 26 leaves the 2 alone.
TEST_F(LevelStreakListenerTest, TheLevelRecordNamesTheStreakBoostWhenTheLevelPauses) {
  struct Case {
    const char* name;
    std::map<int, std::vector<int>> open;
    unsigned expected;
  } cases[] = {
      {"no event open", {}, 0},
      {"the win streak gives no boost of the list", {{12, {4, 5}}}, 0},
      {"the last of the list's order is kept", {{12, {9, 1, 3}}}, 9},
      {"the mystery box overwrites the win streak", {{12, {2}}, {26, {3}}}, 3},
      {"a mystery box without its boost leaves the streak's", {{12, {2}}, {26, {}}}, 2},
  };
  // A reference, so each check reads the record as it is at that moment and not a copy from before
  // the first case.
  const auto& record = GameBIManager::Instance()->LevelInfo;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StreakBoosts streaks;
    streaks.open = c.open;
    LevelStreakListeners::Add(&streaks);
    EnterLevel(1011);
    // From the third case on this also shows that nothing recorded in earlier cases is carried
    // into a new entry.
    EXPECT_EQ(record.win_streak_boost(), 0u) << "the entry writes none";
    Bus()->Dispatch(GameEventConst::C_GamePause);
    EXPECT_EQ(record.win_streak_boost(), c.expected);
    state->Exit();
    // The listener lives for one round of the loop, so it is removed before the round ends, and
    // only after the exit that may still call it.
    LevelStreakListeners::Remove(&streaks);
  }
}

// SetUp left the listener list empty. The level is entered twice and so banked twice, yet the
// count of that warning has to stay at 1.
TEST_F(LevelStreakListenerTest, WithoutListenersEachCallWarnsOnce) {
  auto logs = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(logs);
  EnterLevel(1011);
  Win();
  state->Exit();
  EnterLevel(1011);
  state->Exit();
  int warnings = 0;
  // The comparison gives 0 or 1, so the sum is the number of entries that contain the text.
  for (auto& [type, message] : logs->entries)
    warnings += message.find("Rush SaveCurrentWinCount is not connected") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(logs->Contains("WinStreak/MysteryBox/Rush RecoveryWinCount is not connected"));
  EXPECT_TRUE(logs->Contains("WinStreak/MysteryBox/Rush ResetSaveWinCount is not connected"));
}

}  // namespace
}  // namespace leveldrivertest
