// The Christmas 2020 model: its entry and configuration, levels and their
// coins, the reward track and its claims, the golden ticket and level bundles
// (also when they arrive at an awkward time), stages, the daily win streak
// and its event day, lucky days, notices and the lobby's return routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Christmas2020Fixture.h"
#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020LevelEvent.h"
#include "activity/level/ActivityLevelConfig.h"
#include "analytics/GameBIManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/ObjectPoolManager.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "storage/StorageCook.h"

namespace christmas2020test {
namespace {

// Times in this file are in milliseconds, so kDay is 86,400,000. Lengths written in seconds, such
// as 3601, are multiplied by 1000 before they are added to kStart.
constexpr uint64_t kHour = 3'600'000;
constexpr uint64_t kDay = 24 * kHour;

// The tests drive one model, M(), and read its saved state through Record(). At() moves the clock
// to a given time, List() delivers an event entry, Step() comes before sent events are checked,
// and `windows` logs each opened window as a short text such as "streak 4>5". Many tests write
// Record() directly to start from a given level or balance, so they rely on the model reading the
// record afresh rather than keeping a copy.
class Christmas2020ModelTest : public Christmas2020Fixture {
 protected:
  // The level goes before the fixture's own teardown. As a member it would otherwise live until
  // the test object is destroyed, which is after the fixture has taken its state down.
  void TearDown() override {
    level.reset();
    Christmas2020Fixture::TearDown();
  }
  // A won event level that collected `items`.
  LevelCollection& Level(int activityLevelId, int items, int type = 35) {
    // Each call replaces the level the previous call made, so a reference returned earlier is dead
    // after the next call. Type 35 is this event's own; a test passes another type to stand for a
    // different event's level.
    level = std::make_unique<LevelCollection>(96011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{},
                                              activityLevelId, static_cast<EActivityType>(type), false);
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    // The items are counted under the same type as the level, so a level of type 34 carries its
    // items under 34 and none under 35.
    level->AddCurrentActivityCount(static_cast<EActivityType>(type), items);
    return *level;
  }
  // Returns the raw stored text, "level,progress", so that tests can check the exact format as
  // well as the parsed values.
  static std::string LevelUpCache() {
    return engine::Preferences::GetString(Christmas2020ActivityModel::CACHE_ANIMATION_LEVELUP);
  }
  // Opens the win streak: event level 2 is current (above the opening level 96011).
  static void OpenStreak() { Record().FinishedLevelId = 1; }
  // The same instance with another configuration (a re-sent entry with unchanged times is skipped).
  static void Reconfigure(const Json& config) {
    // The tests read tables from two places, Sheets() and config(), so both are given the same
    // text. Updating just one would leave the model working with two different configurations.
    M().Sheets().InitConfigs(config.dump());
    M().InitializeConfig(config.dump());
  }
  std::unique_ptr<LevelCollection> level;
};

// ---- entry and configuration ----------------------------------------------------------------

TEST_F(Christmas2020ModelTest, AnEndedEntryOfAnotherIdIsIgnoredAndTheCurrentOneIsTaken) {
  // State values used throughout: 0 before the start, 1 while the event runs, 2 in the reward
  // period after kEnd. After kRewardEnd the state is neither 1 nor 2.
  ASSERT_EQ(M().state(), 1);
  EXPECT_EQ(Record().Bell(), 9) << "a new record holds the event row's free tokens";
  EXPECT_EQ(Record().Level(), 1);
  List(SampleConfig(), "xm-2", /*manualEnd=*/true);
  EXPECT_EQ(M().ActivityId, "xm-1");
  // The reward end of this entry lies before the current time, so it is refused although it was
  // not ended by hand.
  List(SampleConfig(), "xm-3", false, kStart - 1);
  EXPECT_EQ(M().ActivityId, "xm-1") << "past its reward end";
  // The manual end that was ignored for "xm-2" is taken here because the id matches the instance
  // in use.
  List(SampleConfig(), "xm-1", true);
  EXPECT_TRUE(M().ManualEnd) << "the current instance ended by hand";
}

// Notice days and guide steps are stored outside the event's record, so a new id alone would not
// reset them. Without the clearing, the next instance would treat its notices as opened and its
// guides as done.
TEST_F(Christmas2020ModelTest, ANewInstanceClearsItsNoticeDaysAndGuidesAndTheOldRecordStays) {
  engine::Preferences::SetInt("Christmas2020LastNoticeWindowOpenTime0", 5);
  Cook().GuiderStepArray.Add(70003);
  Record().Level = 4;
  List(SampleConfig(), "xm-9");
  EXPECT_EQ(Record().Level(), 1);
  EXPECT_EQ(engine::Preferences::GetInt("Christmas2020LastNoticeWindowOpenTime0", 0), 0);
  EXPECT_FALSE(Cook().GuiderStepArray.Contains(70003));
  // Records are kept per instance id: the one for "xm-1", still at level 4, stays beside the new
  // one for "xm-9".
  EXPECT_EQ(Cook().ActivityDataNew.Get().ActivityChristmas2020.Count(), 2);
}

TEST_F(Christmas2020ModelTest, ConstantsTablesAndCardsReadAsConfigured) {
  const std::string fallback = "fb";
  // Id 7 is not configured: without a fallback the result is a placeholder that names the id, and
  // with one the caller's text is used instead.
  struct Case {
    int id;
    const std::string* fallback;
    std::string text;
  } cases[] = {{1, nullptr, "MAX"}, {7, nullptr, "UNKNOW_CONST_7"}, {7, &fallback, "fb"}, {8, nullptr, ""}};
  for (const Case& c : cases) EXPECT_EQ(M().GetConst(c.id, c.fallback), c.text) << c.id;
  EXPECT_FLOAT_EQ(M().GetConstFloat(200), 0.5f);
  // The order matters to the price lookup, which takes the last row at or below a level.
  EXPECT_EQ(M().config().levelUpCoins.front()->level(), 1) << "sorted by level";
  EXPECT_EQ(RewardRow(2)->freeReward(), 40001) << "the free card rewards take the listed cards in order";
  EXPECT_EQ(M().Sheets().GetMultiSnowStartSecond(), 65535u);
  EXPECT_EQ(M().Sheets().GetMultiSnow(), 1);
  EXPECT_EQ(M().maxLevel(), 10);
}

TEST_F(Christmas2020ModelTest, AnUnreadableOrPartialConfigurationNeverLeavesHalfReplacedTables) {
  // `cfg` refers to the model's live configuration, so each Initialize below acts on the tables
  // the model itself uses.
  auto& cfg = M().config();
  const size_t rewards = cfg.rewards.size();
  EXPECT_FALSE(cfg.Initialize("   "));
  EXPECT_FALSE(cfg.Initialize("{\"rewards\": [{\"level\": 1}], "));
  EXPECT_EQ(cfg.rewards.size(), rewards) << "nothing of a broken text is taken";
  // A readable text that lacks a section differs from a broken one. The tables are replaced, so
  // activities and rewards end up empty, but the `activity` pointer keeps its old row and code
  // that reads it still has a valid event.
  Json noActivity = SampleConfig();
  noActivity.erase("activityconfig");
  noActivity["rewards"] = Json::array();
  ASSERT_TRUE(cfg.Initialize(noActivity.dump()));
  EXPECT_TRUE(cfg.activities.empty());
  ASSERT_NE(cfg.activity, nullptr) << "the previous event row stays";
  EXPECT_EQ(cfg.activity->maxLevel(), 10);
  EXPECT_TRUE(cfg.rewards.empty());
}

// ---- levels ---------------------------------------------------------------------------------

TEST_F(Christmas2020ModelTest, DesignedLevelsThenReplaySlotsByTheirDifficulty) {
  // A fresh record has finished level 0, and the current level is one above the finished one.
  EXPECT_EQ(M().GetCurrentLevelId(), 1);
  EXPECT_EQ(Christmas2020ActivityModel::MapLevelId(1), 96011);
  EXPECT_EQ(M().GetCurrentLevelConfig()->LevelId(), 96011);
  EXPECT_TRUE(M().IsLevelInConfig(3));
  EXPECT_FALSE(M().IsLevelInConfig(4));
  // The reverse lookup goes from a map level to its event level, and 0 stands for a map level that
  // is not in the list.
  EXPECT_EQ(M().GetActivityLevelID(96021), 2);
  EXPECT_EQ(M().GetActivityLevelID(96999), 0);
  // Three designed levels, slots of difficulty 1, 1, 2: level 4 uses slot 1.
  struct Case {
    // Slots repeat every three levels. Levels 4, 5 and 6 take slots 1, 2 and 3, with difficulties
    // 1, 1 and 2; level 7 is back at slot 1 and level 9 at slot 3. The slot gives only a
    // difficulty, and the map comes from the designed levels: 96021 is also event level 2. Asked
    // for directly, level 1 is answered from the slots too, not with its designed map 96011.
    int level;
    int mapLevel;
  } cases[] = {{4, 96021}, {5, 96021}, {6, 96031}, {7, 96021}, {9, 96031}, {1, 96021}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The call is repeated because the answer must be the same on every draw.
    for (int draw = 0; draw < 5; ++draw) {
      auto row = M().GenerateLevelConfig(c.level);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->LevelId(), c.mapLevel);
    }
  }
  // Finished level 5 makes level 6 current, which falls on slot 3 and so on map 96031. The level
  // keeps event number 6 although its map is a replayed one.
  Record().FinishedLevelId = 5;
  auto level = M().GetLevel();
  EXPECT_EQ(level->ActivityLevelId(), 6);
  EXPECT_EQ(level->LevelId(), 96031);
  Json noSlots = SampleConfig();
  noSlots["randomconfig"] = Json::array();
  Reconfigure(noSlots);
  EXPECT_EQ(M().GenerateLevelConfig(4), nullptr) << "no replay level without slots";
}

// A level's analytics: whether the ticket is owned, the event's level count,
// and the lucky days' rate only while they run.
TEST_F(Christmas2020ModelTest, LevelAnalyticsCarryTheTicketTheLevelCountAndTheLuckyRateWhileItRuns) {
  Christmas2020LevelEvent event;
  const int levels = static_cast<int>(M().Sheets().LevelConfigList.size());
  // No level is passed, so the ticket, the level count and the lucky rate must come from the model
  // alone.
  ActivityLevelAnalytics a = event.LevelAnalytics(nullptr);
  EXPECT_EQ(a.goldenTicket, false);
  EXPECT_EQ(a.levelCount, levels);
  EXPECT_FALSE(a.luckyDaysRate);
  // Any state above 0 means the ticket is owned; the number is the track level at purchase plus
  // one.
  Record().GoldenTicketState = 2;
  // Lucky days begin after second 3600, so 3601 is the first whole second inside them.
  At(kStart + 3601 * 1000);
  ASSERT_TRUE(M().luckyDaysActived());
  a = event.LevelAnalytics(nullptr);
  EXPECT_EQ(a.goldenTicket, true);
  EXPECT_EQ(a.levelCount, levels);
  EXPECT_EQ(a.luckyDaysRate, M().luckyDaysRewardRate());
}

TEST_F(Christmas2020ModelTest, AWinBooksItsItemsTimesTheLuckyRateAndAdvancesTheLevel) {
  At(kStart + 3601 * 1000);
  ASSERT_TRUE(M().luckyDaysActived());
  M().SaveResult(Level(1, 15));
  EXPECT_EQ(M().totalCoins(), 30) << "15 items in lucky days give 30 coins";
  EXPECT_EQ(M().GetCurrentLevelId(), 2);
  // The level is of type 34, so neither its 15 items nor the win reach this event's record.
  M().SaveResult(Level(2, 15, 34));
  EXPECT_EQ(M().totalCoins(), 30) << "another event's level";
  EXPECT_EQ(M().GetCurrentLevelId(), 2);
  // A rate of 0 or 1 must leave the items as they are. Multiplying by 0 directly would wipe out
  // the player's win.
  for (int rate : {0, 1}) {
    Json cfg = SampleConfig();
    cfg["activityconfig"][0]["luckyDaysRewardsRate"] = rate;
    Reconfigure(cfg);
    // Second 3700 is well inside the lucky window, so the rate under test really applies.
    At(kStart + 3700 * 1000);
    const int before = M().totalCoins();
    M().SaveResult(Level(2, 15));
    EXPECT_EQ(M().totalCoins() - before, 15) << "rate " << rate;
  }
  At(kEnd + 10);
  ASSERT_EQ(M().state(), 2);
  const int before = M().totalCoins();
  // The loop won level 2 twice, yet the event moved on just once, to level 3, because a repeated
  // win of the same level does not advance it again. This win of level 3 then makes 4 current. The
  // lucky days are over, so 10 items give 10 coins.
  M().SaveResult(Level(3, 10));
  EXPECT_EQ(M().totalCoins() - before, 10) << "a win in the reward period still counts";
  EXPECT_EQ(M().GetCurrentLevelId(), 4);
}

// Both ends of the window are outside it. At second 3601 the time left is 10800 - 3601 = 7199
// seconds, or 7,199,000 ms; outside the window it is 0, not a negative number.
TEST_F(Christmas2020ModelTest, LuckyDaysRunStrictlyInsideTheirWindow) {
  struct Case {
    uint64_t second;
    bool lucky;
    uint64_t leftMs;
  } cases[] = {{3600, false, 0}, {3601, true, 7'199'000}, {10799, true, 1000}, {10800, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    At(kStart + c.second * 1000);
    EXPECT_EQ(M().luckyDaysActived(), c.lucky);
    EXPECT_EQ(M().luckyDaysLastTime(), c.leftMs);
  }
  Json none = SampleConfig();
  none["activityconfig"][0]["luckyDaysTime"] = Json::array();
  Reconfigure(none);
  At(kStart + 3700 * 1000);
  EXPECT_FALSE(M().luckyDaysActived()) << "without lengths lucky days never start";
}

// ---- reward track ---------------------------------------------------------------------------

TEST_F(Christmas2020ModelTest, TheTrackPriceIsTheLastRowAtOrBelowTheLevel) {
  // The expected values fit one price of 100 from level 1 and one of 300 from level 5. Level 4
  // still pays the first price, level 14 keeps the last one, and level 0 has no row at or below it
  // and gives 0.
  struct Case {
    int level;
    int coins;
  } cases[] = {{1, 100}, {4, 100}, {5, 300}, {9, 300}, {10, 300}, {14, 300}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(M().GetLevelUpCoins(c.level), c.coins) << c.level;
}

TEST_F(Christmas2020ModelTest, CoinsClimbGiveBackAndAccumulateAtTheTop) {
  // A simulated add returns the number of levels the coins would bring but leaves the record
  // alone, so the real add below starts from the same state and returns the same 2.
  EXPECT_EQ(M().AddCoin(250, true), 2) << "simulated";
  EXPECT_EQ(M().currentLevel(), 1);
  // Levels 1 and 2 cost 100 each: 250 - 100 - 100 leaves 50 coins at level 3.
  EXPECT_EQ(M().AddCoin(250), 2);
  EXPECT_EQ(M().currentLevel(), 3) << "250 coins at level 1 give level 3";
  EXPECT_EQ(M().currentCoins(), 50);
  EXPECT_EQ(LevelUpCache(), "1,0");
  // 50 + 250 pays for levels 3 and 4. The stored text still names level 1, so the pending
  // animation can run from where the player last saw the track.
  EXPECT_EQ(M().AddCoin(250), 2);
  EXPECT_EQ(LevelUpCache(), "1,0") << "the earliest level-up still waits";

  // The earlier entry has to go first, since a waiting level-up is never overwritten and the next
  // one would not be written.
  engine::Preferences::DeleteKey(Christmas2020ActivityModel::CACHE_ANIMATION_LEVELUP);
  Record().Level = 2;
  Record().Coins = 50;
  // 50 + 60 = 110 pays the 100 of level 2. The stored progress is the one before the add, 50 of
  // 100, which is 0.5.
  EXPECT_EQ(M().AddCoin(60), 1);
  EXPECT_EQ(LevelUpCache(), "2,0.5") << "the progress is written with a decimal point";
  int oldLevel = 0;
  float oldProgress = 0;
  EXPECT_TRUE(M().GetLevelupCache(oldLevel, oldProgress));
  EXPECT_FLOAT_EQ(oldProgress, 0.5f);
  // A comma separates the two parts, so a number written with a decimal comma turns the text into
  // three parts and the reader refuses it.
  engine::Preferences::SetString(Christmas2020ActivityModel::CACHE_ANIMATION_LEVELUP, "2,0,5");
  EXPECT_FALSE(M().GetLevelupCache(oldLevel, oldProgress)) << "three parts";

  Record().Level = 3;
  Record().Coins = 50;
  Record().TotalCoins = 40;
  // A negative add walks back down the track: 50 - 150 = -100, and stepping back to level 2
  // returns that level's price of 100, which leaves 0. The return value is the change in level,
  // -1. The total is handled apart: 40 - 150 is held at 0.
  EXPECT_EQ(M().AddCoin(-150), -1);
  EXPECT_EQ(M().currentLevel(), 2);
  EXPECT_EQ(M().currentCoins(), 0);
  EXPECT_EQ(M().totalCoins(), 0) << "the total never goes below 0";

  Record().Level = 10;
  Record().Coins = 20;
  EXPECT_EQ(M().AddCoin(500, true), 0);
  EXPECT_EQ(M().AddCoin(500), 0);
  EXPECT_EQ(M().currentLevel(), 10);
  EXPECT_EQ(M().currentCoins(), 520) << "coins keep counting at the top";
  EXPECT_EQ(M().CalculateLevelUpCount(1000), 10);
}

TEST_F(Christmas2020ModelTest, InTheRewardPeriodOnlyAForcedAddCounts) {
  At(kEnd + 10);
  ASSERT_EQ(M().state(), 2);
  EXPECT_EQ(M().AddCoin(100), 0);
  // The third argument forces the add past the end of play, but not past the end of the reward
  // period.
  EXPECT_EQ(M().AddCoin(100, false, true), 1);
  At(kRewardEnd + 10);
  EXPECT_EQ(M().AddCoin(100, false, true), 0) << "over";
}

// States: 0 is the golden side without a ticket, 1 not reached or off the track, 2 ready to claim,
// 3 claimed. The ticket is tested before the level, so golden level 99 gives 0 while free level 11
// gives 1.
TEST_F(Christmas2020ModelTest, RewardStatesTestTheGoldenSideWithoutATicketFirst) {
  Record().Level = 3;
  Record().ClaimedRewards.Add(2);
  struct Case {
    int level;
    bool gold;
    int state;
  } cases[] = {{1, false, 2}, {2, false, 3}, {4, false, 1}, {-1, false, 1}, {11, false, 1}, {1, true, 0}, {99, true, 0}};
  for (const Case& c : cases) EXPECT_EQ(M().GetRewardState(c.level, c.gold), c.state) << c.level << c.gold;
  EXPECT_TRUE(M().hasUnclaimedFreeReward());
  EXPECT_FALSE(M().hasUnclaimedGoldenReward());
}

TEST_F(Christmas2020ModelTest, ClaimsGrantByRewardTypeAndTheFirstGoldenRewardComesDirectly) {
  int claimEvents = 0;
  auto token = EventDispatcher::Instance()->AddEventListener(Christmas2020ActivityModel::EVENT_CLAIMED_REWARDS,
                                                             [&](BaseEvent&) { ++claimEvents; });
  Record().Level = 3;
  Record().GoldenTicketState = 1;
  EXPECT_TRUE(M().ClaimRewards(RewardRow(1), false));
  EXPECT_EQ(windows.back(), "reward 0 1 free");
  EXPECT_EQ(shownRewards, (std::map<int, int>{{2, 50}}));
  EXPECT_FALSE(M().ClaimRewards(RewardRow(1), false)) << "once";
  // The free and the golden reward of one level are claimed separately, so the free claim above
  // does not block this one.
  EXPECT_TRUE(M().ClaimRewards(RewardRow(1), true));
  EXPECT_EQ(windows.back(), "reward 2 1 gold");
  // Three calls have been made by now, but only the first free claim sends an event: the repeated
  // claim is refused and the first golden one is silent. Three more claims follow, which brings
  // the count to 4.
  Step();
  EXPECT_EQ(claimEvents, 1) << "the first golden reward sends no claim event";
  EXPECT_TRUE(M().ClaimRewards(RewardRow(2), false));
  EXPECT_EQ(windows.back(), "puzzle 40001");
  windows.clear();
  EXPECT_TRUE(M().ClaimRewards(RewardRow(3), false));
  EXPECT_TRUE(windows.empty()) << "type 2 grants and opens nothing";
  EXPECT_TRUE(M().ClaimRewards(RewardRow(3), true)) << "a chest that does not exist still records the claim";
  EXPECT_EQ(M().GetRewardState(3, true), 3);
  Step();
  EXPECT_EQ(claimEvents, 4);
  EventDispatcher::Instance()->RemoveEventListener(Christmas2020ActivityModel::EVENT_CLAIMED_REWARDS, token);
}

TEST_F(Christmas2020ModelTest, ChestsAddTheirFixedCountsAndDrawSkippingZeroWeights) {
  auto chest = M().config().Chest(1);
  std::set<int> drawn;
  for (int i = 0; i < 300; ++i) {
    // The map is new in each round because the chest adds its counts to what the map already
    // holds.
    std::map<int, int> out;
    M().SelectChestRewards(chest.get(), &out);
    EXPECT_EQ(out.count(1), 0u) << "a zero weight never wins";
    // 2 + 1 fixed, then 1 to 3 of the random chest with count [3].
    ASSERT_GE(out[2], 4);
    ASSERT_LE(out[2], 6);
    drawn.insert(out[2]);
  }
  // With 300 draws, missing one of the three sums by chance is practically impossible, so this
  // checks that both ends of the range can be drawn.
  EXPECT_EQ(drawn, (std::set<int>{4, 5, 6}));
  // The chest's order (not the ids'); a later entry replaces the pair in its first place.
  using Ranges = std::vector<std::pair<int, std::pair<int, int>>>;
  // Item 2 is in the chest twice, with 2 and then 1, and the tip keeps only the later 1, while the
  // real draw adds both to 3. The random group 7 is listed under its negated id, -7, with its
  // configured count of 3 rather than the 1 to 3 that will be drawn.
  EXPECT_EQ(M().GetRewardsPair(1), (Ranges{{2, {1, 1}}, {-7, {3, 3}}}))
      << "the tip shows the random count as given";
  EXPECT_TRUE(M().IsRandomChest(-1));
  EXPECT_TRUE(M().GetRewardsPair(42).empty());

  Json zero = SampleConfig();
  zero["chestrandom"][0]["weights"] = Json::array({0, 0});
  Reconfigure(zero);
  std::map<int, int> out;
  // Item 1 has weight 0 in the sample and is never drawn there. With no positive weight left, the
  // draw falls back to the first candidate instead of giving nothing.
  M().SelectRandomReward(7, &out);
  EXPECT_EQ(out.count(1), 1u) << "all weights 0: the first candidate";
}

TEST_F(Christmas2020ModelTest, ARandomGroupDrawsItsAmountBeforeItsItem) {
  // Group 7 draws 1 to 3 of item 2; the amount is the generator's first draw.
  for (int seed = 1; seed <= 30; ++seed) {
    engine::Random::InitState(seed);
    // The upper end of the integer range is exclusive, so this gives 1 to 3. Seeding again before
    // the model's call lets the model meet the same first value; if it picked the item first, the
    // amount would come from a later value and fail for some seeds.
    const int expected = engine::Random::Range(1, 4);
    engine::Random::InitState(seed);
    std::map<int, int> out;
    M().SelectRandomReward(7, &out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[2], expected) << "seed " << seed;
  }
  engine::Random::ResetForTests();
}

// ---- golden ticket and level bundles --------------------------------------------------------

TEST_F(Christmas2020ModelTest, ATicketAtLevelFourStoresFiveAndOpensTheGoldenSide) {
  Record().Level = 4;
  std::vector<std::any> sent;
  auto token = EventDispatcher::Instance()->AddEventListener(Christmas2020ActivityModel::EVENT_BUY_GOLDEN_TICKET,
                                                             [&](BaseEvent& e) { sent = e.datas; });
  engine::Preferences::SetInt(Christmas2020ActivityModel::CACHE_ANIMATION_UNLOCK, 1);
  M().OnBuyGoldenTicket(Shop(610), "other");
  EXPECT_EQ(Record().GoldenTicketState(), 0) << "another event's golden item";
  M().OnBuyGoldenTicket(Shop(911), "t-1");
  EXPECT_EQ(Record().GoldenTicketState(), 5);
  for (int level = 1; level <= 4; ++level) EXPECT_EQ(M().GetRewardState(level, true), 2);
  EXPECT_EQ(M().GetRewardState(5, true), 1);
  EXPECT_TRUE(M().NeedPlayUnlockAnimation());
  EXPECT_EQ(windows.back(), "golden props");
  Step();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(std::any_cast<bool>(sent[0])) << "the notice opened";
  EventDispatcher::Instance()->RemoveEventListener(Christmas2020ActivityModel::EVENT_BUY_GOLDEN_TICKET, token);
}

// A ticket the platform store already reports as owned is restored without a
// payment, on a buy tap and on a failed purchase alike.
TEST_F(Christmas2020ModelTest, AnOwnedTicketIsRestoredWithoutAPayment) {
  Record().Level = 2;
  ASSERT_EQ(Record().GoldenTicketState(), 0);
  // The store source answers for product 911 alone, and no purchase is delivered in this test, so
  // a changed ticket state can only come from the ownership check.
  CommonUtils::SetStoreProductSource({.localizedPrice = {}, .hasOwnedProduct = [](const auto& item) {
                                        return item.Id() == 911;
                                      }});
  M().BuyGoldenTicket();
  EXPECT_EQ(Record().GoldenTicketState(), 3) << "restored at track level 2 + 1";
  // Back to no ticket, so that the failed purchase has to restore it itself instead of finding the
  // result of the tap.
  Record().GoldenTicketState = 0;
  M().OnBuyGoldenTicketFailed(Shop(911), "t-failed");
  EXPECT_EQ(Record().GoldenTicketState(), 3) << "a failed purchase of an owned ticket restores it";
  // The source is set through a static function and would otherwise still report the ticket as
  // owned in later tests.
  CommonUtils::SetStoreProductSource({});
}

// A purchase can arrive while the event is not running, so it is either written to the record at
// once, as the ticket is, or kept in the preferences until the event can take it, as the bundle
// is.
TEST_F(Christmas2020ModelTest, PurchasesThatArriveWhenTheEventCannotTakeThemAreKeptAndGrantedOnce) {
  // Before the start (state 0): the ticket reaches the record, the bundle waits.
  At(kStart - 5000);
  ASSERT_EQ(M().state(), 0);
  M().OnBuyGoldenTicket(Shop(911), "early");
  EXPECT_GT(Record().GoldenTicketState(), 0) << "a paid ticket is never lost";
  // False means not granted yet, not refused: the bundle is kept and paid out when the event
  // starts.
  EXPECT_FALSE(M().OnBuyLevelBundle(Shop(912), "early"));
  EXPECT_EQ(M().totalCoins(), 0);
  At(kStart + 10);
  ASSERT_EQ(M().state(), 1);
  EXPECT_EQ(M().currentLevel(), 3) << "the kept bundle's 250 coins";
  EXPECT_EQ(M().currentCoins(), 50);
  // The clock leaves the running state and comes back, and the entry is delivered again. Each of
  // these could trigger the kept purchase a second time, so the total has to stay at 250.
  At(kEnd + 10);
  At(kStart + 20);
  List();
  EXPECT_EQ(M().totalCoins(), 250) << "granted once";
  EXPECT_FALSE(M().OnBuyLevelBundle(Shop(610), "x")) << "not this event's bundle";
  EXPECT_EQ(engine::Preferences::GetString("Christmas2020PendingPurchases"), "");

  // Before any entry the deliveries wait for the entry to say whose they are.
  Json none = SampleConfig();
  none["activityconfig"] = Json::array();
  // The event row is removed by hand because a configuration without one keeps the previous row,
  // and the model would still know its event.
  M().config().activity = nullptr;
  M().config().activities.clear();
  M().OnBuyGoldenTicket(Shop(911), "early");
  EXPECT_EQ(engine::Preferences::GetString("Christmas2020PendingPurchases"), "9:911");
  List(SampleConfig(), "xm-5");
  // The kept ticket goes to the new instance once its entry arrives: that record starts at level
  // 1, so the stored value is 1 + 1 = 2.
  EXPECT_EQ(Record().GoldenTicketState(), 2);
}

TEST_F(Christmas2020ModelTest, ABundleAddsItsCoinsAndReportsTheLevelBeforeIt) {
  std::vector<std::vector<std::any>> sent;
  auto token = EventDispatcher::Instance()->AddEventListener(Christmas2020ActivityModel::EVENT_BUY_LEVEL_BUNDLE,
                                                             [&](BaseEvent& e) { sent.push_back(e.datas); });
  EXPECT_TRUE(M().OnBuyLevelBundle(Shop(912), "b-1"));
  EXPECT_EQ(M().currentLevel(), 3);
  Step();
  ASSERT_EQ(sent.size(), 1u);
  // By the time the event is read the model is already at level 3, so the starting level has to be
  // taken before the coins are added.
  EXPECT_EQ(std::any_cast<int>(sent[0][0]), 1);
  EXPECT_EQ(std::any_cast<int>(sent[0][1]), 1);
  EventDispatcher::Instance()->RemoveEventListener(Christmas2020ActivityModel::EVENT_BUY_LEVEL_BUNDLE, token);
}

TEST_F(Christmas2020ModelTest, TicketExtrasBundleOpeningAndDiamondPrice) {
  struct Case {
    int index;
    int reward;
  } cases[] = {{0, 2}, {1, 30}, {2, 0}, {3, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(M().GetGoldenTicketReward(c.index), c.reward) << c.index;
  // Both start at -1 so that an output the call leaves unset shows up as a failure.
  int base = -1;
  int added = -1;
  M().GetGoldenTicketRewardCount(1, base, added);
  EXPECT_EQ(base, 3);
  EXPECT_EQ(added, 30);
  EXPECT_FALSE(M().tokenStoreOpened()) << "before the bundle opening time";
  // The bundle opens 600,000 ms, ten minutes, after the event starts. Time alone is not enough, as
  // the top level closes it again.
  At(kStart + 600'000);
  EXPECT_TRUE(M().tokenStoreOpened());
  Record().Level = 10;
  EXPECT_FALSE(M().tokenStoreOpened()) << "at the top level";
  EXPECT_EQ(M().GetDiamond(7), 11);
  EXPECT_EQ(M().GetDiamond(0), 0);
}

// ---- album ----------------------------------------------------------------------------------

TEST_F(Christmas2020ModelTest, StagesPayOnceWithEnoughCardsAndTheLastOneCompletesTheAlbum) {
  EXPECT_FALSE(M().CanStageBeClaimed(1)) << "no card yet";
  GalleryActivityModelManager::Instance()->SaveCard(40001, true);
  EXPECT_TRUE(M().ClaimStage(1));
  EXPECT_FALSE(M().CanStageBeClaimed(1)) << "claimed";
  EXPECT_FALSE(M().AllStagesClaimed());
  GalleryActivityModelManager::Instance()->SaveCard(40002, true);
  EXPECT_TRUE(M().ClaimStage(2));
  EXPECT_TRUE(M().AllStagesClaimed());
  // Claiming stage 2 paid out card 40003, which the test never saved itself.
  EXPECT_TRUE(GalleryActivityModelManager::Instance()->IsMyCard(40003)) << "the stage's card";
  // The event reports its new cards: the stage that names a reward card, or -1.
  const auto cards = Items(6);
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0].data1(), "-1");
  // The three reports are the two saved cards and then the paid one. Only the last is named as a
  // stage's reward, so it carries stage 2 and the first carries -1.
  EXPECT_EQ(cards[2].data1(), "2");
  EXPECT_FALSE(M().CanStageBeClaimed(77));

  std::vector<std::any> closed;
  auto token = EventDispatcher::Instance()->AddEventListener(Christmas2020ActivityModel::EVENT_CLOSE_REWARD_UI,
                                                             [&](BaseEvent& e) { closed = e.datas; });
  // The claim fails for an unknown card, yet the close event is still sent with the caller's 4, so
  // whoever waits for the reward window to close is told either way.
  EXPECT_FALSE(M().ClaimCardReward(55555, 4, true));
  Step();
  ASSERT_EQ(closed.size(), 3u);
  EXPECT_EQ(std::any_cast<int>(closed[1]), 4);
  EventDispatcher::Instance()->RemoveEventListener(Christmas2020ActivityModel::EVENT_CLOSE_REWARD_UI, token);

  Record().Bell = 12;
  M().ChangeBell(-5, RMBI::ItemChangeReasonArgs(static_cast<BiEventRM9::ItemChangeReason>(24)));
  EXPECT_EQ(Record().Bell(), 7);
  // The report carries the balance before the change, 12, while the record already holds 7.
  EXPECT_EQ(Items(BiEventRM9::ITEM_EVENT_TOKEN).back().current(), 12u);
}

// ---- daily win streak -----------------------------------------------------------------------

TEST_F(Christmas2020ModelTest, FiveWinsDrawTheirRewardsThenTheDayIsClaimedAndLaterWinsDrawNothing) {
  // The record has finished no event level yet, so the current one is the opening level itself and
  // the win is not counted.
  M().AddConstantWins();
  EXPECT_EQ(M().GetConstantWins(), 0) << "closed on the first event level";
  OpenStreak();
  for (int win = 1; win <= 5; ++win) M().AddConstantWins();
  EXPECT_EQ(M().GetConstantWins(), 5);
  EXPECT_EQ(Record().ConstantWinsRewardsList.Count(), 5);
  EXPECT_EQ(Record().ConstantWinsRewardsList[0]->ItemID(), 2) << "all weights 0: the first candidate";
  EXPECT_EQ(M().lastConstantWinsRewardID, 1);
  EXPECT_EQ(M().lastConstantWinsRewardCount, 5);
  EXPECT_EQ(M().GetFullConstantWinsDays(), 1);
  EXPECT_TRUE(M().IsCanClaimWinsRewardsToday());
  // The five draws are summed by item. The last win drew 5 of item 1, so the 100 of item 2 comes
  // from the four wins before it.
  EXPECT_EQ(M().GetAllConstantWinsRewards(), (std::map<int, int>{{1, 5}, {2, 100}}));

  // The stored count goes on to 6, but GetConstantWins() stops at 5, the number of wins in a full
  // day.
  M().AddConstantWins();
  EXPECT_EQ(GameBIManager::Instance()->LevelInfo.win_streak_level(), 99u) << "the level record";
  EXPECT_EQ(M().GetConstantWins(), 5);
  EXPECT_EQ(Record().ConstantWinsRewardsList.Count(), 5) << "a sixth win draws nothing";

  // Without this the window is held back, because right after the opening level the model does not
  // show the streak.
  Record().FinishedLevelId = 2;  // the wins left the first level after the opening behind
  EXPECT_TRUE(M().TryOpenWinStreakWindow());
  EXPECT_EQ(windows.back(), "streak 4>5");
  // The rewards are added before the day is marked as claimed, since the marking empties the list
  // they are read from.
  M().AddAllConstantWinsRewards();
  M().SetClaimedTodayConstantWins(true);
  EXPECT_EQ(Record().ConstantWinsRewardsList.Count(), 0);
  EXPECT_FALSE(M().IsCanClaimWinsRewardsToday());
  M().ClearConstantWins(true);
  EXPECT_EQ(Record().ConstantWins(), 6) << "a loss after the claim does not break the count";
  EXPECT_FALSE(M().TryOpenWinStreakWindow());
}

TEST_F(Christmas2020ModelTest, ALossKeepsTheDrawnRewardsAndALevelLeftUnfinishedBreaksTheStreak) {
  OpenStreak();
  for (int win = 1; win <= 3; ++win) M().AddConstantWins();
  // A loss sets the wins to 0 but keeps the three drawn rewards, so the player does not lose what
  // was already shown.
  M().ClearConstantWins(true);
  EXPECT_EQ(M().GetConstantWins(), 0);
  EXPECT_EQ(Record().ConstantWinsRewardsList.Count(), 3);
  EXPECT_TRUE(M().needOpenWinStreakUIDown);
  Record().FinishedLevelId = 2;  // the wins left the first level after the opening behind
  EXPECT_TRUE(M().TryOpenWinStreakWindow());
  EXPECT_EQ(windows.back(), "streak 3>0");
  // The count goes from 0 to 1 and position 1 already has its reward, so that one is reported
  // again and the list stays at 3. A new draw would come only with the fourth win in a row.
  M().AddConstantWins();
  EXPECT_EQ(M().lastConstantWinsRewardCount, 10) << "the first position's reward again";
  EXPECT_EQ(Record().ConstantWinsRewardsList.Count(), 3);

  // The game closed during a level: the next check breaks the streak.
  M().SetBeginLevel(true);
  M().CheckConstantWinsNum();
  EXPECT_EQ(M().GetConstantWins(), 0);
  EXPECT_TRUE(M().needOpenWinStreakUIDown);
  M().SetNormalExitLevel(true);
  EXPECT_TRUE(M().autoShowPlay);
  M().CheckConstantWinsNum();
  EXPECT_FALSE(Record().IsBeginLevel());
}

TEST_F(Christmas2020ModelTest, BackFromAnEventLevelJustPastTheOpeningTheMainWindowOpensInsteadOfTheStreak) {
  OpenStreak();  // the current level is the first after the opening level
  ASSERT_TRUE(M().IsJustFinishedConstantWins());
  // A broken streak is pending here, from 2 wins to 0, so the test shows that the position just
  // past the opening level is enough to hold its window back.
  M().needOpenWinStreakUIDown = true;
  M().oldConstantWinsNumBeforeClean = 2;
  EXPECT_FALSE(M().TryOpenWinStreakWindow()) << "not back from an event level: nothing, and no streak window";
  EXPECT_TRUE(windows.empty());
  M().NeedOpenEasterMainUI();
  EXPECT_TRUE(M().TryOpenWinStreakWindow());
  EXPECT_EQ(windows, (std::vector<std::string>{"main"}));
  EXPECT_FALSE(M().mNeedOpenEaster) << "the request is taken";
}

// An event day runs from 10:00 to 10:00. In the third case 09:00 still belongs to the day before
// the start and 08:00 the next morning to the first event day, so they differ although only 23
// hours lie between them. A stamp of 0 matches no day.
TEST_F(Christmas2020ModelTest, TheEventDayTurnsAtTheStartsLocalTimeOfDay) {
  // The event started at 10:00 local time (UTC here).
  const uint64_t day2 = kStart + kDay;
  struct Case {
    const char* name;
    uint64_t old;
    uint64_t now;
    bool same;
  } cases[] = {
      {"09:59 then 10:00 the next day", kStart - 60'000, day2, false},
      {"10:00 then 09:59 the next day", kStart, day2 - 60'000, true},
      {"09:00 then 08:00 the next day", kStart - kHour, day2 - 2 * kHour, false},
      {"10:00 then 23:00", kStart, kStart + 13 * kHour, true},
      {"a stamp of 0", 0, kStart, false},
  };
  for (const Case& c : cases) {
    now = c.now;
    EXPECT_EQ(M().IsSameDay(static_cast<int64_t>(c.old)), c.same) << c.name;
  }
  // Seconds until the next turn: one hour before it gives 3600 and one second after it gives
  // 86,399. Exactly on the turn the result is 0, not a full day.
  struct Refresh {
    uint64_t now;
    int64_t seconds;
  } refresh[] = {{day2, 0}, {day2 - kHour, 3600}, {day2 + 1000, 86'399}};
  for (const Refresh& r : refresh) {
    now = r.now;
    EXPECT_EQ(M().GetRefreshTime(), r.seconds);
  }
  Christmas2020Util::SetUtcOffset([] { return int64_t{3600}; });
  // One hour of offset shifts the start's local time and the current local time alike, so the
  // remaining time does not change.
  now = day2 - kHour;
  EXPECT_EQ(M().GetRefreshTime(), 3600) << "the boundary moves with the zone's offset";

  Christmas2020Util::SetUtcOffset([] { return int64_t{0}; });
  OpenStreak();
  now = kStart + kHour;
  for (int win = 1; win <= 3; ++win) M().AddConstantWins();
  // One second past the turn is enough. Unlike a loss, a new day also drops the rewards drawn so
  // far.
  now = day2 + 1000;
  M().CheckConstantWinsNum();
  EXPECT_EQ(M().GetConstantWins(), 0) << "a new day";
  EXPECT_EQ(Record().ConstantWinsRewardsList.Count(), 0);
}

TEST_F(Christmas2020ModelTest, ACycleOfFullDaysPaysItsRewardAndTheNextCycleBegins) {
  OpenStreak();
  // No check runs between the days, so AddConstantWins() has to notice the new day itself.
  // Otherwise the second day's wins would count as 6 to 10 and never make a full day.
  const auto winDay = [&](uint64_t at) {
    now = at;
    for (int win = 1; win <= 5; ++win) M().AddConstantWins();
  };
  winDay(kStart + kHour);
  EXPECT_EQ(M().GetFullConstantWinsDays(), 1);
  EXPECT_EQ(M().GetCurrFullConstantMaxDays(), 2);
  winDay(kStart + kDay + kHour);
  EXPECT_EQ(Record().FullConstantWinsRound(), 1) << "two full days finish cycle 1";
  EXPECT_EQ(M().GetFullConstantWinsDays(), 0);
  EXPECT_EQ(M().GetCurrFullConstantMaxDays(), 3);
  // The total is summed over cycles: 2 days for the first and 3 for the second make 5, and zero
  // cycles give 0.
  EXPECT_EQ(M().GetTotalWinStreakDays(2), 5);
  EXPECT_EQ(M().GetTotalWinStreakDays(0), 0);
  EXPECT_FALSE(M().IsCompletedAllConstantWinsAndFullConstantWinsDay());
}

// ---- notices, level-up and the lobby's return -----------------------------------------------

TEST_F(Christmas2020ModelTest, NoticesOpenOncePerDeviceDayAndTheLuckyOneFollowsTheStartOne) {
  EXPECT_TRUE(M().TryOpenNoticeWindow());
  EXPECT_FALSE(M().TryOpenNoticeWindow()) << "today's start notice opened";
  At(kStart + 3700 * 1000);
  EXPECT_TRUE(M().TryOpenNoticeWindow());
  EXPECT_EQ(windows, (std::vector<std::string>{"notice 0", "notice 2"}));
  // Notices go by the device's clock, which is separate from the event time set with At(). On the
  // new device day the start notice comes first again, although lucky days are still running.
  deviceMs += 86'400'000;
  EXPECT_TRUE(M().TryOpenNoticeWindow());
  EXPECT_EQ(windows.back(), "notice 0");
  At(kEnd + 10);
  EXPECT_TRUE(M().TryOpenNoticeWindow());
  EXPECT_EQ(windows.back(), "notice 3");
  EXPECT_FALSE(M().TryOpenNoticeWindow(1));
  // One report for each of the four notices that opened; the refused calls add none.
  EXPECT_EQ(Ops(15).size(), 4u);
}

TEST_F(Christmas2020ModelTest, TheLobbyReturnShowsNoticeStreakLevelUpThenTheMainWindow) {
  // Uses up today's notice, which would otherwise take the first lobby check below.
  ASSERT_TRUE(M().TryOpenNoticeWindow()) << "today's notice goes first";
  Record().FinishedLevelId = 2;  // past the first level after the streak opened
  M().AddConstantWins();
  // Three things now wait at once: the streak, the level-up from 150 coins at level 1, and the
  // main window request. Each lobby check opens at most one window and returns true if it did.
  M().needOpenWinStreakUIUp = true;
  M().AddCoin(150);
  M().NeedOpenEasterMainUI();
  windows.clear();
  EXPECT_TRUE(LobbyFeatureChecks::Run("CheckChristmas2020"));
  EXPECT_TRUE(LobbyFeatureChecks::Run("CheckChristmas2020"));
  // The main window plays the level-up and clears its record.
  engine::Preferences::DeleteKey(Christmas2020ActivityModel::CACHE_ANIMATION_LEVELUP);
  EXPECT_FALSE(LobbyFeatureChecks::Run("CheckChristmas2020")) << "the level-up consumed the main window request";
  EXPECT_EQ(windows, (std::vector<std::string>{"streak 0>1", "main auto"}));
  At(kRewardEnd + 10);
  EXPECT_FALSE(M().TryPlayLevelUp()) << "over";
}

TEST_F(Christmas2020ModelTest, AnalyticsCarryThePassPointsAndTheNextLevel) {
  Record().TotalCoins = 100;
  Record().FinishedLevelId = 4;
  M().AddCoin(20);
  const auto points = Items(17);
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(points.back().amount(), 20);
  // As with the tokens, the report holds the total before the add, 100, next to the added 20.
  EXPECT_EQ(points.back().current(), 100u);
  Christmas2020ActivityBI::ClickBuyGoldenTicket();
  ASSERT_FALSE(Ops(33).empty());
  // The round is the level about to be played: finished level 4 plus one.
  EXPECT_EQ(Ops(33).back().round(), 5u);
  Christmas2020ActivityBI::PromotionEvent(4, false, false);
  EXPECT_EQ(Ops(15).back().data1(), "");
  Christmas2020ActivityBI::ViewRewardWinStreak(0);
  EXPECT_EQ(Ops(50).back().data3(), "winstreak");
}

// ---- preloaded track cells ------------------------------------------------------------------

TEST_F(Christmas2020ModelTest, TheServersEntryMakesTheMainWindowsFirstCellsAhead) {
  ASSERT_EQ(M().state(), 1);
  EXPECT_TRUE(ObjectPoolManager::ExistResInPool("Christmas2020MainUICell")) << "the album cell pool";
  int handed = 0;
  // GetPreloadCell() hands a cell over and returns null when none is left. The caller owns what it
  // takes, so the loop destroys each cell. PreloadResources() is not called here, so the cells
  // must come from the entry.
  for (engine::GameObject* cell = M().GetPreloadCell(); cell; cell = M().GetPreloadCell(), ++handed) {
    EXPECT_FALSE(cell->ActiveSelf());
    engine::Destroy(cell);
  }
  EXPECT_EQ(handed, Christmas2020ActivityModel::MAIN_UI_CELL_POOL_COUNT) << "made when the event's entry arrived";
}

// While the event runs, the main window's middle cells are made ahead of time,
// inactive, each handed out once; a new preload replaces the old list. Outside
// the running and reward states the preload only empties the list.
TEST_F(Christmas2020ModelTest, PreloadedTrackCellsAreMadeInactiveHandedOutOnceAndOnlyWhileTheEventRuns) {
  ASSERT_EQ(M().state(), 1);
  M().PreloadResources();
  std::vector<engine::GameObject*> cells;
  for (engine::GameObject* cell = M().GetPreloadCell(); cell; cell = M().GetPreloadCell()) cells.push_back(cell);
  // The entry had already made a set of cells, so an exact count shows that the preload replaced
  // them instead of adding to them.
  ASSERT_EQ(cells.size(), static_cast<std::size_t>(Christmas2020ActivityModel::MAIN_UI_CELL_POOL_COUNT));
  for (engine::GameObject* cell : cells) EXPECT_FALSE(cell->ActiveSelf());
  for (engine::GameObject* cell : cells) engine::Destroy(cell);
  Step();

  M().PreloadResources();
  engine::GameObject* first = M().GetPreloadCell();
  engine::GameObject* second = M().GetPreloadCell();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  engine::Destroy(second);
  engine::Destroy(first);
  Step();

  // A second preload replaces the cells the first one left.
  M().PreloadResources();
  M().PreloadResources();
  Step();
  int handed = 0;
  for (engine::GameObject* cell = M().GetPreloadCell(); cell; cell = M().GetPreloadCell(), ++handed)
    engine::Destroy(cell);
  EXPECT_EQ(handed, Christmas2020ActivityModel::MAIN_UI_CELL_POOL_COUNT);
  // Fills the list once more, so that the preload after the reward period has cells to remove.
  M().PreloadResources();

  // After the reward period the list is only emptied.
  At(kRewardEnd + 1);
  ASSERT_NE(M().state(), 1);
  ASSERT_NE(M().state(), 2);
  M().PreloadResources();
  Step();
  EXPECT_EQ(M().GetPreloadCell(), nullptr);
}

}  // namespace
}  // namespace christmas2020test
