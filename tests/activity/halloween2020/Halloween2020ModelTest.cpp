// The Halloween 2020 model: the record, the coin track, lucky periods, the
// designed and replay levels, track rewards and chests, the golden ticket and
// level bundles (also when they arrive at an awkward time), stages, notices.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Halloween2020Fixture.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020ActivityConfigManager.h"
#include "activity/easter2020/EventMapLevelConfig.h"
#include "activity/halloween2020/Halloween2020ConfigManager.h"
#include "activity/halloween2020/Halloween2020LevelEvent.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/level/ActivityLevelConfig.h"
#include "app/ObjectPoolManager.h"
#include "config/ConfigRecord.h"
#include "config/ConfigText.h"
#include "engine/Resources.h"
#include "engine/GameObject.h"
#include "level/customers/AvatarConfig.h"
#include "config/WorldConfig.h"
#include "engine/ui/Graphic.h"
#include "world/UiLoadingController.h"
#include "config/MapConfig.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "level/core/EventLevelEntry.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "storage/StorageCook.h"
#include "world/ClientMgr.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace halloween2020test {
namespace {

// Tests drive the model through the fixture: `now` moves the event clock, Step makes the model
// take it in, and List delivers an event entry with a given configuration and id. Writes through
// Record() go straight to the stored data and skip the model's own bookkeeping, so a test that
// sets Level or Coins by hand changes nothing in totalCoins().
class Halloween2020ModelTest : public Halloween2020Fixture {
 protected:
  // The level is released before the fixture's own teardown, so it never outlives what the fixture
  // takes down. Keep this order when adding members.
  void TearDown() override {
    level.reset();
    Halloween2020Fixture::TearDown();
  }
  // A won event level that collected `coins`.
  LevelCollection& Level(int activityLevelId, int coins) {
    // The reference handed out lives until the next Level() call or TearDown, since assigning the
    // new collection destroys the old one. 97011 is the map level for every call; only
    // activityLevelId says which step of the event is being won.
    level = std::make_unique<LevelCollection>(97011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{},
                                              activityLevelId, M().ActivityType, false);
    // The result is built from the raw pointer of the collection that then owns it, so the
    // collection must exist first.
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    // The coins are booked under the event's activity type, which is where SaveResult finds them.
    // SaveResult is what turns them into track coins, doubled in a lucky period.
    level->AddCurrentActivityCount(M().ActivityType, coins);
    return *level;
  }
  // The cached text is "old level,old progress": a climb that began at level 1 with 50 of 100
  // coins gives "1,0.5".
  static std::string LevelUpCache() {
    return engine::Preferences::GetString(Halloween2020ActivityModel::CACHE_ANIMATION_LEVELUP);
  }
  std::unique_ptr<LevelCollection> level;
};

// A record belongs to one activity id, so listing a new id starts again at level 1. Notice times
// and guide steps are not kept per id, which is why making the new record has to clear them.
TEST_F(Halloween2020ModelTest, ANewRecordStartsAtLevelOneWithTheFreeTokensAndClearsNoticesAndGuides) {
  EXPECT_EQ(M().currentLevel(), 1);
  EXPECT_EQ(M().Bell(), 7);
  EXPECT_TRUE(Cook().ActivityDataNew.Get().ActivityHalloween2020.ContainsKey("Activity_hw-1"));
  // Each notice kind has its own key, the shared prefix followed by the kind's number. Filling all
  // four shows that the reset goes through every kind and not just the one opened last.
  for (int kind = 0; kind < 4; ++kind)
    engine::Preferences::SetInt(Halloween2020ActivityModel::CACHE_NOTICE_WINDOW_OPEN_TIME + std::to_string(kind), 5);
  // 60001 and 60006 have to go with the old record, while 60007 is the control that shows the
  // clearing is selective.
  for (int step : {60001, 60006, 60007}) Cook().GuiderStepArray.Add(step);
  // Level 4 on the old record makes the later check for level 1 meaningful: a reused record would
  // still report 4.
  Record().Level = 4;

  // List brings in the new id, and GetStorage then returns the record for it, with the clearing
  // already done.
  List(SampleConfig(), "hw-2");
  M().GetStorage();
  EXPECT_EQ(M().currentLevel(), 1);
  for (int kind = 0; kind < 4; ++kind)
    EXPECT_FALSE(engine::Preferences::HasKey(Halloween2020ActivityModel::CACHE_NOTICE_WINDOW_OPEN_TIME +
                                             std::to_string(kind)));
  EXPECT_FALSE(Cook().GuiderStepArray.Contains(60001));
  EXPECT_FALSE(Cook().GuiderStepArray.Contains(60006));
  EXPECT_TRUE(Cook().GuiderStepArray.Contains(60007)) << "not this event's guide";
}

TEST_F(Halloween2020ModelTest, CoinsClimbTheTrackAndTheEarliestPendingLevelUpIsKept) {
  // 100 coins leave levels 1 and 2, 300 from level 3; top level 5.
  Record().Coins = 50;
  // With the second argument true the climb is only calculated: the return value is the number of
  // levels that would be gained, and level and coins stay as they are, so the next call starts
  // from the same 50 coins.
  EXPECT_EQ(M().AddCoin(400, true), 2) << "simulated";
  EXPECT_EQ(M().currentLevel(), 1);
  // 50 + 400 = 450; level 1 takes 100 and level 2 takes 100, which leaves 250 at level 3. That is
  // short of the 300 needed there, so the climb stops after two levels.
  EXPECT_EQ(M().AddCoin(400), 2);
  EXPECT_EQ(M().currentLevel(), 3);
  EXPECT_EQ(M().currentCoins(), 250);
  // The total counts 400 and not 450, because the first 50 coins were written into the record
  // without AddCoin.
  EXPECT_EQ(M().totalCoins(), 400);
  EXPECT_EQ(LevelUpCache(), "1,0.5");
  int oldLevel = 0;
  float oldProgress = 0;
  EXPECT_TRUE(M().GetLevelupCache(oldLevel, oldProgress));
  EXPECT_EQ(oldLevel, 1);
  EXPECT_FLOAT_EQ(oldProgress, 0.5f);

  // 250 + 50 = 300 is exactly the price of level 3, so reaching the price is enough to climb.
  EXPECT_EQ(M().AddCoin(50), 1) << "300 leaves level 3";
  EXPECT_EQ(LevelUpCache(), "1,0.5") << "the older animation still waits";

  Record().Level = 3;
  Record().Coins = 50;
  // A loss walks the track backwards and returns a negative level count. 50 - 150 = -100, so the
  // model drops to level 2 and adds that level's 100 coins, ending at exactly 0.
  EXPECT_EQ(M().AddCoin(-150), -1);
  EXPECT_EQ(M().currentLevel(), 2);
  EXPECT_EQ(M().currentCoins(), 0);

  Record().Level = 1;
  Record().Coins = 10;
  // There is no level below 1 to borrow from, so 10 - 500 is cut to 0 and no level change is
  // reported.
  EXPECT_EQ(M().AddCoin(-500), 0);
  EXPECT_EQ(M().currentCoins(), 0) << "coins never go below 0 at level 1";
}

TEST_F(Halloween2020ModelTest, AtTheTopLevelCoinsGrowWithoutLimitAndLevelsStay) {
  Record().Level = 5;
  Record().Coins = 20;
  // The total is read before the gain and compared as a difference, as the level and coins above
  // were set by hand.
  const int total = M().totalCoins();
  // 320 coins are more than the 300 of the last row, yet no level-up is reported: at the top the
  // coins simply pile up.
  EXPECT_EQ(M().AddCoin(300), 0);
  EXPECT_EQ(M().currentLevel(), 5);
  EXPECT_EQ(M().currentCoins(), 320);
  EXPECT_EQ(M().totalCoins(), total + 300);
  EXPECT_EQ(M().GetLevelUpCoins(9), 300) << "past the top the last row holds";
  EXPECT_EQ(M().CalculateLevelUpCount(1000), 5);
}

TEST_F(Halloween2020ModelTest, CoinsAreTakenWhileRunningAndInTheRewardPeriodOnlyWhenForced) {
  // Ten milliseconds after the end the event is in state 2, the reward period, where the track
  // still exists but ordinary gains are refused.
  now = kEnd + 10;
  Step();
  ASSERT_EQ(M().state(), 2);
  EXPECT_EQ(M().AddCoin(150), 0);
  EXPECT_EQ(M().currentLevel(), 1);
  // The third argument lets the gain through outside the running state. 150 coins climb one level
  // and leave 50, and the 20 of the win below make 70.
  EXPECT_EQ(M().AddCoin(150, false, true), 1);
  EXPECT_EQ(M().currentLevel(), 2);
  M().SaveResult(Level(1, 20));
  EXPECT_EQ(M().currentCoins(), 70) << "a win in the reward period still counts";
  EXPECT_EQ(M().GetCurrentLevelId(), 2);
}

// A level's analytics: whether the ticket is owned and the lucky days' rate
// only while they run (no level count).
TEST_F(Halloween2020ModelTest, LevelAnalyticsCarryTheTicketAndTheLuckyRateWhileItRuns) {
  // The level passed in is null throughout, so the ticket and the rate must come from the model
  // and not from the level.
  Halloween2020LevelEvent event;
  ActivityLevelAnalytics a = event.LevelAnalytics(nullptr);
  EXPECT_EQ(a.goldenTicket, false);
  // Outside a lucky period the rate is absent rather than 1 or 0, so the field's presence itself
  // tells whether the period was running.
  EXPECT_FALSE(a.luckyDaysRate);
  Record().GoldenTicketState = 2;
  // 4000 seconds after the start lies inside the lucky window, which spans seconds 3600 to 10800.
  now = kStart + 4000 * 1000;
  Step();
  ASSERT_TRUE(M().luckyDaysActived());
  a = event.LevelAnalytics(nullptr);
  EXPECT_EQ(a.goldenTicket, true);
  EXPECT_EQ(a.luckyDaysRate, M().luckyDaysRewardRate());
  EXPECT_FALSE(a.levelCount);
}

TEST_F(Halloween2020ModelTest, ALuckyPeriodRunsStrictlyInsideItsWindowAndDoublesTheWonCoins) {
  struct Case {
    uint64_t second;
    // Both ends are excluded: 3600 and 10800 are not lucky, while one second inside either end is.
    // A change to an inclusive comparison shows up in the first or the last case.
    bool lucky;
  } cases[] = {{3600, false}, {3601, true}, {10799, true}, {10800, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    now = kStart + c.second * 1000;
    Step();
    EXPECT_EQ(M().luckyDaysActived(), c.lucky);
  }
  now = kStart + 4000 * 1000;
  Step();
  ASSERT_TRUE(M().luckyDaysActived());
  // The window is 7200 seconds long and 400 of them have passed, so 6800 seconds remain, given in
  // milliseconds.
  EXPECT_EQ(M().luckyDaysLastTime(), (7200u - 400u) * 1000u);
  // 20 coins won in the lucky period count as 40. The second win comes at second 20000, after the
  // period, and adds its plain 20, for a total of 60.
  M().SaveResult(Level(1, 20));
  EXPECT_EQ(M().totalCoins(), 40);
  now = kStart + 20000 * 1000;
  Step();
  M().SaveResult(Level(2, 20));
  EXPECT_EQ(M().totalCoins(), 60);
}

// GetCurrentLevelConfig looks up the level after the last finished one. Levels 1 to 5 have rows of
// their own; from level 6 on the model alternates between the configured difficulties.
TEST_F(Halloween2020ModelTest, DesignedLevelsThenReplaysCycleThroughTheDifficulties) {
  EXPECT_EQ(M().GetCurrentLevelConfig()->LevelId(), 97011);
  struct Case {
    // With 5 levels finished, level 6 is the first replay and starts the cycle at 97021; 6 gives
    // 97041, 7 wraps round to 97021 and 8 gives 97041 again.
    int finished, mapLevel;
  } cases[] = {{1, 97021}, {4, 97051}, {5, 97021}, {6, 97041}, {7, 97021}, {8, 97041}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finished);
    Record().FinishedLevelId = c.finished;
    auto row = M().GetCurrentLevelConfig();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LevelId(), c.mapLevel);
    auto lv = M().GetLevel();
    // The map level may repeat, but the activity level id keeps rising, so two replays of the same
    // map stay distinguishable.
    EXPECT_EQ(lv->ActivityLevelId(), c.finished + 1);
  }
  EXPECT_TRUE(M().IsLevelInConfig(5));
  EXPECT_FALSE(M().IsLevelInConfig(6));
  // Behind the table: the first difficulty.
  ASSERT_TRUE(M().GenerateLevelConfig(2));
  EXPECT_EQ(M().GenerateLevelConfig(2)->LevelId(), 97021);
  // The retry keeps the row it was given.
  auto row = M().GenerateLevelConfig(7);
  // GetLevelSame takes the row from the caller instead of choosing again, so a retry plays the
  // same map level whatever the record says by then.
  auto same = Halloween2020ActivityModel::GetLevelSame(7, row);
  EXPECT_EQ(same->ActivityLevelId(), 7);
  EXPECT_EQ(same->Halloween2020LevelConfig, row);
  ASSERT_TRUE(M().GetMapConfig()) << "map 97 of world 99 ships with the game";
  EXPECT_TRUE(M().GetCopyConfig(97051));
}

// Two ways to have no replay: a difficulty that no level offers, and an empty cycle with no
// difficulty at all. In the first, GetLevel still returns a level with the right id and an empty
// configuration, so callers must test the configuration before using it.
TEST_F(Halloween2020ModelTest, AReplayWithoutACandidateHasNoConfigurationAndNothingBreaks) {
  Json cfg = SampleConfig();
  cfg["randomconfig"] = Json::parse(R"([{"Id": 1, "Difficulty": 9}])");
  List(cfg, "hw-no-candidate");
  // Five finished levels take the model past the designed table; with fewer, the designed row
  // would be found and the replay choice never reached.
  Record().FinishedLevelId = 5;
  EXPECT_FALSE(M().GetCurrentLevelConfig());
  auto lv = M().GetLevel();
  EXPECT_EQ(lv->ActivityLevelId(), 6);
  EXPECT_FALSE(lv->Halloween2020LevelConfig);
  cfg["randomconfig"] = Json::array();
  List(cfg, "hw-no-cycle");
  // The new id came with a new record, so the progress has to be set again before the second case.
  Record().FinishedLevelId = 5;
  EXPECT_FALSE(M().GetCurrentLevelConfig());
  LevelCollection lc(97011, {}, {}, 1, M().ActivityType, false);
  M().Prepare2PlayLevel(lc, true);  // not this event's way in: logged only
  EXPECT_TRUE(M().IsGalleryUnlocked());
}

TEST_F(Halloween2020ModelTest, EnteredLevelsAreCountedPerLevel) {
  // The second argument is added to the count for that level: two calls with 1 give 2, and a level
  // never entered reads as 0.
  M().AddEnterLevelTimes(3, 1);
  M().AddEnterLevelTimes(3, 1);
  EXPECT_EQ(M().GetEnterLevelTimes(3), 2);
  EXPECT_EQ(M().GetEnterLevelTimes(4), 0);
  // The level's seams count and read the same entries.
  EventLevelEntry::Entered(34, 3);
  EXPECT_EQ(EventLevelEntry::EnterTime(34, 3), 3);
  EXPECT_EQ(EventLevelEntry::EnterTime(34, 4), 0);
}

// The states seen here are 0 for a golden reward without the ticket, 1 for a level not yet
// reached, 2 for claimable and 3 for claimed.
TEST_F(Halloween2020ModelTest, RewardStatesFollowTheLevelTheTicketAndTheClaims) {
  Record().Level = 3;
  struct Case {
    int level;
    bool gold;
    // Level 3 itself counts as reached at level 3. The golden reward of level 1 is reached too but
    // stays at 0, since the missing ticket decides first. A level past the top, 6, reads as not
    // reached.
    int state;
  } before[] = {{1, false, 2}, {3, false, 2}, {4, false, 1}, {6, false, 1}, {1, true, 0}};
  for (const Case& c : before) EXPECT_EQ(M().GetRewardState(c.level, c.gold), c.state) << c.level << c.gold;
  EXPECT_TRUE(M().hasUnclaimedFreeReward());
  EXPECT_FALSE(M().hasUnclaimedGoldenReward());
  // Buying the ticket opens the golden rewards of levels already passed. Bought while the event
  // runs, the ticket state becomes 4; a ticket granted late or held back until the entry arrives
  // ends at 2 instead.
  M().OnBuyGoldenTicket(Shop(901), "t-1");
  EXPECT_EQ(Record().GoldenTicketState(), 4);
  EXPECT_EQ(M().GetRewardState(1, true), 2) << "levels reached before the ticket";
  EXPECT_EQ(M().GetRewardState(6, true), 1);
  EXPECT_TRUE(M().hasUnclaimedGoldenReward());

  // ClaimRewards checks the state itself: it returns true once, then false for the same row, and
  // false for level 4, which is beyond the current level 3.
  ASSERT_TRUE(M().ClaimRewards(RewardRow(1), false));
  EXPECT_EQ(M().GetRewardState(1, false), 3);
  EXPECT_FALSE(M().ClaimRewards(RewardRow(1), false)) << "claimed once";
  EXPECT_FALSE(M().ClaimRewards(RewardRow(4), false));
  EXPECT_EQ(windows.back(), "reward 0 1 free");
  auto reasons = Items(BiEventRM9::ITEM_COIN);
  ASSERT_FALSE(reasons.empty());
  EXPECT_EQ(reasons.back().amount(), 50);
}

// A claim can succeed without paying anything. It is still recorded and announced, as otherwise
// the reward would stay claimable and its badge would never clear.
TEST_F(Halloween2020ModelTest, AnEmptyOrCardlessRewardPaysNothingAndIsStillMarkedClaimed) {
  std::vector<std::string> sent;
  auto* bus = EventDispatcher::Instance();
  auto claimed = bus->AddEventListener(Halloween2020ActivityModel::EVENT_CLAIMED_REWARDS,
                                       [&](BaseEvent&) { sent.push_back("claimed"); });
  auto closed = bus->AddEventListener(Halloween2020ActivityModel::EVENT_CLOSE_REWARD_UI, [&](BaseEvent& e) {
    // The close event carries two ints and the gold flag in this order; any_cast throws if a
    // sender changes one of the types.
    sent.push_back("close " + std::to_string(std::any_cast<int>(e.datas.at(0))) + " " +
                   std::to_string(std::any_cast<int>(e.datas.at(1))) + (std::any_cast<bool>(e.datas.at(2)) ? " gold" : " free"));
  });
  // Level 2 and the ticket together make both rewards of row 2 claimable.
  Record().Level = 2;
  M().OnBuyGoldenTicket(Shop(901), "t-1");
  // The count is taken after the purchase, so the difference below belongs to the claim alone.
  const size_t claimsBefore = Ops(BiEventRM9::OPS_EVENT_ACTION_GOLDEN_TICKET_CLAIM_REWARDS).size();
  // Level 2's golden reward is item 0 with a count of 0: nothing to pay.
  const size_t windowsBefore = windows.size();
  EXPECT_TRUE(M().ClaimRewards(RewardRow(2), true));
  Step();
  EXPECT_EQ(M().GetRewardState(2, true), 3);
  EXPECT_EQ(windows.size(), windowsBefore) << "no reward window for nothing";
  EXPECT_EQ(sent, (std::vector<std::string>{"claimed"}));
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_GOLDEN_TICKET_CLAIM_REWARDS).size(), claimsBefore + 1);
  EXPECT_FALSE(M().ClaimRewards(RewardRow(2), true)) << "claimed once";

  // Level 2's free reward is an album card: two cards, then none left.
  ASSERT_TRUE(M().ClaimRewards(RewardRow(2), false));
  EXPECT_EQ(windows.back().rfind("puzzle 3000", 0), 0u) << windows.back();
  // Clearing the claim list makes the same row claimable again while the card it gave stays owned,
  // so the next claim must hand out the other card.
  Record().ClaimedRewards.Clear();
  ASSERT_TRUE(M().ClaimRewards(RewardRow(2), false));
  Record().ClaimedRewards.Clear();
  // Step runs before the clear so that the events of the two paid claims are out of the way and
  // only the third claim's events are compared.
  Step();
  sent.clear();
  // With both cards owned there is nothing to show, so the model sends the close event itself,
  // ahead of the claimed one. A listener waiting for a reward window to close still gets its
  // signal.
  EXPECT_TRUE(M().ClaimRewards(RewardRow(2), false)) << "every card is owned";
  Step();
  EXPECT_EQ(sent, (std::vector<std::string>{"close 0 2 free", "claimed"}));
  EXPECT_EQ(M().GetRewardState(2, false), 3);
  Record().ClaimedRewards.Add(1);
  EXPECT_FALSE(M().hasUnclaimedFreeReward()) << "with level 1 claimed too, the badge clears";
  // The bus is a singleton and both listeners write to the local `sent`, so they have to be
  // removed before it goes out of scope.
  bus->RemoveEventListener(Halloween2020ActivityModel::EVENT_CLAIMED_REWARDS, claimed);
  bus->RemoveEventListener(Halloween2020ActivityModel::EVENT_CLOSE_REWARD_UI, closed);
}

TEST_F(Halloween2020ModelTest, AChestDrawNeverPicksAZeroWeightAndItsShownRangesMatchItsTable) {
  // Chest 1: item 1 x2 and group 7 (items 2 and 1 with weights 0 and 5, count [3]).
  // The count [3] draws 1 to 3 while the tip shows 3 to 3.
  std::set<int> counts;
  // Each of the three amounts should turn up about 67 times in 200 draws, so a missing one means a
  // wrong range and not bad luck.
  for (int i = 0; i < 200; ++i) {
    std::map<int, int> drawn;
    M().SelectRandomReward(7, &drawn);
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_TRUE(drawn.count(1)) << "a zero weight never wins";
    counts.insert(drawn[1]);
  }
  EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
  struct Range {
    std::vector<int> count;
    // Pairs are inclusive. No value means exactly 1, a single n means 1 to n, two values are put
    // in ascending order, and anything below 1 is raised to 1: {4, 0} becomes 1 to 4, {-3, -3}
    // becomes 1 to 1.
    std::pair<int, int> drawn;
  } ranges[] = {{{}, {1, 1}}, {{3}, {1, 3}}, {{0}, {1, 1}}, {{2, 5}, {2, 5}}, {{5, 2}, {2, 5}}, {{4, 0}, {1, 4}},
                {{-3, -3}, {1, 1}}};
  for (const Range& r : ranges)
    EXPECT_EQ(Halloween2020ActivityModel::DrawCountRange(r.count), r.drawn) << ::testing::PrintToString(r.count);
  // In the result a plain item is keyed by its id and a random group by its negated id, so group 7
  // appears under -7. Code reading the map has to check the sign before looking up an item.
  auto shown = M().GetRewardsPair(1);
  EXPECT_EQ(shown[1], (std::pair{2, 2}));
  EXPECT_EQ(shown[-7], (std::pair{3, 3}));
  EXPECT_TRUE(M().IsRandomChest(-1));
  std::map<int, int> none;
  // An unknown group leaves the output map untouched instead of adding an empty entry.
  M().SelectRandomReward(99, &none);
  EXPECT_TRUE(none.empty());

  Record().Level = 1;
  // The chest sits on the golden side of level 1, so the claim needs the ticket first.
  M().OnBuyGoldenTicket(Shop(901), "t-1");
  ASSERT_TRUE(M().ClaimRewards(RewardRow(1), true));
  EXPECT_EQ(windows.back(), "reward 1 1 gold");
}

// The order of the two draws is part of the behaviour: with the same seed, swapping them or adding
// another draw in between would change the amounts players get.
TEST_F(Halloween2020ModelTest, ARandomGroupDrawsItsItemBeforeItsAmount) {
  // Group 7 (weights 0 and 5) gives 1 to 3 of item 1; the weight draw comes first.
  for (int seed = 1; seed <= 30; ++seed) {
    engine::Random::InitState(seed);
    // The expected amount comes from repeating both draws by hand. Integer ranges exclude their
    // upper end, so Range(0, 5) covers the weight sum of 5 and Range(1, 4) yields 1 to 3.
    engine::Random::Range(0, 5);
    const int expected = engine::Random::Range(1, 4);
    // Seeding again rewinds the generator, so the model starts from the same point as the two
    // draws above.
    engine::Random::InitState(seed);
    std::map<int, int> out;
    M().SelectRandomReward(7, &out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[1], expected) << "seed " << seed;
  }
  // The generator is shared by the whole process; without the reset, later tests would go on from
  // seed 30.
  engine::Random::ResetForTests();
}

TEST_F(Halloween2020ModelTest, OnlyThisEventsTicketIsGrantedEvenWhenItArrivesLate) {
  // Every purchase may reach this handler, so the model has to compare the shop item with its own
  // ticket before granting.
  M().OnBuyGoldenTicket(Shop(610), "other");
  EXPECT_EQ(Record().GoldenTicketState(), 0) << "another event's golden item";
  // 100,000,000 ms after the end the reward period is over too, and the event is in state 3.
  now = kEnd + 100'000'000 + 10;  // over
  Step();
  ASSERT_EQ(M().state(), 3);
  M().OnBuyGoldenTicket(Shop(901), "late");
  EXPECT_EQ(Record().GoldenTicketState(), 2) << "a paid ticket is never lost";
  // The late grant stays silent: the ticket is recorded, but no window opens for an event that has
  // ended.
  EXPECT_TRUE(std::find(windows.begin(), windows.end(), "golden props") == windows.end());
}

// A purchase that arrives while no configuration is known cannot be matched to an item, so it is
// kept aside and tried again when an entry is listed.
TEST_F(Halloween2020ModelTest, PurchasesDeliveredBeforeTheEntryAreGrantedOnceItArrives) {
  Json none = SampleConfig();
  none["activityconfig"] = Json::array();
  List(none, "hw-unknown");
  M().OnBuyGoldenTicket(Shop(901), "early");
  // False means not granted now, not refused: the same bundle is paid out further down, when the
  // entry arrives.
  EXPECT_FALSE(M().OnBuyLevelBundle(Shop(902), "early"));
  EXPECT_EQ(Record().GoldenTicketState(), 0);
  List(SampleConfig(), "hw-7");
  EXPECT_EQ(Record().GoldenTicketState(), 2);
  EXPECT_EQ(M().totalCoins(), 300);
  // The same entry arriving again must find nothing left to grant; otherwise the total would
  // become 600.
  List(SampleConfig(), "hw-7");
  EXPECT_EQ(M().totalCoins(), 300) << "granted once";
}

TEST_F(Halloween2020ModelTest, ABundleAddsItsCoinsAndReportsTheLevelBeforeIt) {
  std::vector<std::vector<std::any>> sent;
  auto token = EventDispatcher::Instance()->AddEventListener(Halloween2020ActivityModel::EVENT_BUY_LEVEL_BUNDLE,
                                                             [&](BaseEvent& e) { sent.push_back(e.datas); });
  // The bundle brings 300 coins: levels 1 and 2 take 100 each, which leaves 100 at level 3.
  EXPECT_TRUE(M().OnBuyLevelBundle(Shop(902), "b-1"));
  EXPECT_FALSE(M().OnBuyLevelBundle(Shop(610), "b-2")) << "not this event's bundle";
  Step();
  EXPECT_EQ(M().currentLevel(), 3);
  EXPECT_EQ(M().currentCoins(), 100);
  ASSERT_EQ(sent.size(), 1u);
  // The second value of the event is the level from before the coins, which a listener can no
  // longer read from the model, already at level 3 by then.
  EXPECT_EQ(std::any_cast<int>(sent[0][1]), 1);
  EventDispatcher::Instance()->RemoveEventListener(Halloween2020ActivityModel::EVENT_BUY_LEVEL_BUNDLE, token);
}

TEST_F(Halloween2020ModelTest, StagesPayOnceWithEnoughCards) {
  // Without a card the stage refuses; a single card is enough for this stage. Once claimed it
  // refuses again although the card is still owned.
  EXPECT_FALSE(M().ClaimStage(1));
  GalleryActivityModelManager::Instance()->SaveCard(30001, false);
  EXPECT_TRUE(M().CanStageBeClaimed(1));
  EXPECT_TRUE(M().ClaimStage(1));
  EXPECT_TRUE(M().IsStageClaimed(1));
  EXPECT_TRUE(M().AllStagesClaimed());
  EXPECT_FALSE(M().ClaimStage(1));
}

// The track hubs skip a stage reward of count 0, as a negative one.
TEST_F(Halloween2020ModelTest, AStageRewardOfCountZeroOrLessPaysNothing) {
  for (int count : {0, -5}) {
    Json cfg = SampleConfig();
    cfg["stage"][0]["RewardCount"] = Json::array({count});
    // Each round lists its own id and so gets a new record; under a shared id the first round's
    // claim would block the second.
    List(cfg, "hw-count" + std::to_string(count));
    GalleryActivityModelManager::Instance()->SaveCard(30001, false);
    const size_t before = Items(BiEventRM9::ITEM_COIN).size();
    // The claim succeeds and is recorded even though no coins are booked, so such a stage cannot
    // hold back AllStagesClaimed.
    ASSERT_TRUE(M().ClaimStage(1)) << count;
    EXPECT_EQ(Items(BiEventRM9::ITEM_COIN).size(), before) << count;
    EXPECT_TRUE(M().AllStagesClaimed()) << count;
  }
}

// Two clocks matter here: `now` decides which notice fits the state of the event, while deviceMs
// decides whether that notice was already shown today.
TEST_F(Halloween2020ModelTest, NoticesOpenOncePerDeviceDayAndTheLuckyOneFollowsTheStartOne) {
  EXPECT_TRUE(M().TryOpenNoticeWindow());
  EXPECT_FALSE(M().TryOpenNoticeWindow());
  now = kStart + 4000 * 1000;
  Step();
  EXPECT_TRUE(M().TryOpenNoticeWindow());
  EXPECT_FALSE(M().TryOpenNoticeWindow());
  // On a new device day the start notice comes first again, although the lucky period is still
  // running. That is why the third window is "notice 0" and not "notice 2".
  deviceMs += 24LL * 3600 * 1000;
  EXPECT_TRUE(M().TryOpenNoticeWindow());
  // The ending notice opens on the same device day as the start notice before it, since each kind
  // keeps its own time.
  now = kEnd + 10;
  Step();
  EXPECT_TRUE(M().TryOpenNoticeWindow());
  EXPECT_EQ(windows, (std::vector<std::string>{"notice 0", "notice 2", "notice 0", "notice 3"}));
  auto promos = Ops(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION);
  ASSERT_EQ(promos.size(), 4u);
  EXPECT_EQ(promos[1].data1(), "double");
}

TEST_F(Halloween2020ModelTest, BackFromAnEventLevelTheLobbyReopensTheStartWindowOnce) {
  struct Case {
    int lastLevel;
    // 97031 is one of the event's levels and 1011 is not. Only the first may bring the start
    // window back.
    bool reopened;
  } cases[] = {{97031, true}, {1011, false}};
  // This uses up today's start notice. Left open, the notice step below would show it in place of
  // the start window, in both cases.
  ASSERT_TRUE(M().TryOpenNoticeWindow()) << "today's start notice goes first";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastLevel);
    windows.clear();
    ClientMgr::Instance()->LastEnterLevelId = c.lastLevel;
    M().IsGameToMap = true;
    M().IsGameToMap_worldCheck = true;
    // The lobby's order: the level-up step, then the notice step.
    EXPECT_FALSE(LobbyFeatureChecks::Run("CheckHalloween2020"));
    EXPECT_FALSE(M().IsGameToMap_worldCheck);
    EXPECT_TRUE(M().IsGameToMap) << "kept for the start window step";
    EXPECT_EQ(LobbyFeatureChecks::Run("CheckHalloween2020Notice"), c.reopened);
    EXPECT_EQ(windows, c.reopened ? std::vector<std::string>{"start auto"} : std::vector<std::string>{});
    EXPECT_FALSE(LobbyFeatureChecks::Run("CheckHalloween2020Notice")) << "once";
    EXPECT_FALSE(LobbyFeatureChecks::Run("CheckHalloween2020"));
    // The flag is used up even when no window opened, so a later visit to the lobby cannot act on
    // an old return.
    EXPECT_FALSE(M().IsGameToMap);
  }
}

TEST_F(Halloween2020ModelTest, AnalyticsCarryThePassAndTheEventsTokenSubType) {
  // The last argument is the event level the coins came from. 0 books them as points gained
  // outside a level, any level such as 3 as a level win.
  M().AddCoin(20, false, false, 0);
  auto points = Items(BiEventRM9::ITEM_HALLOWEEN_PASS_POINT);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].reason(), BiEventRM9::ITEM_CHANGE_REASON_HALLOWEEN_PASS_GET_POINT);
  EXPECT_EQ(points[0].data4(), "");
  M().AddCoin(20, false, false, 3);
  points = Items(BiEventRM9::ITEM_HALLOWEEN_PASS_POINT);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].reason(), BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL);
  // The entry holds the balance before the gain: 20 from the first call, not the 40 after the
  // second.
  EXPECT_EQ(points[1].current(), 20u);
  // The two calls land in different events: the first is a button click marked "ending", the
  // second an opened promotion with no mark, so exactly one click is expected.
  Halloween2020ActivityBI::PromotionEvent(4, false, false);
  Halloween2020ActivityBI::PromotionEvent(1, true, true);
  auto clicks = Ops(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION_BUTTON);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].data1(), "ending");
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION).back().data1(), "");
  M().ChangeBell(3, Halloween2020ActivityBI::ClaimRewards(1, false));
  auto tokens = Items(BiEventRM9::ITEM_EVENT_TOKEN);
  ASSERT_FALSE(tokens.empty());
  EXPECT_EQ(tokens.back().item_sub_type(), "Easter") << "the family's shared token sub-type";
}

}  // namespace
}  // namespace halloween2020test

namespace halloween2020test {
namespace {

TEST_F(Halloween2020ModelTest, EveryCardGainOfTheAlbumIsReportedWithItsReason) {
  // A track level's card (a reward): reason 33, no stage names the card.
  Record().Level = 3;
  // Which of the two cards is drawn is left to chance, so the test reads the card from the event
  // instead of expecting a fixed one.
  ASSERT_TRUE(M().ClaimRewards(RewardRow(2), false));
  auto cards = Items(BiEventRM9::ITEM_CARD);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].reason(), BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
  EXPECT_EQ(cards[0].amount(), 1);
  // For a reward the first field is the stage, -1 when none names the card. For a redeemed card
  // the same field holds the album type, 1030.
  EXPECT_EQ(cards[0].data1(), "-1");
  EXPECT_EQ(cards[0].data2(), "1030");
  EXPECT_EQ(cards[0].data3(), "1030");
  const std::string first = cards[0].data4();
  EXPECT_TRUE(first == "30001" || first == "30002") << first;

  // A redeemed card (the puzzle buy and the lack-of-resources window save it so): reason 24.
  const int other = first == "30001" ? 30002 : 30001;
  ASSERT_TRUE(GalleryActivityModelManager::Instance()->SaveCard(other, false));
  cards = Items(BiEventRM9::ITEM_CARD);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[1].reason(), BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD);
  EXPECT_EQ(cards[1].data1(), "1030");
  EXPECT_EQ(cards[1].data2(), "1030");
  EXPECT_EQ(cards[1].data4(), std::to_string(other));
  EXPECT_FALSE(Halloween2020ActivityBI::SaveCard("OPS_EVENT_TYPE_EASTER", 20001, false)) << "not this event's card";
}

// Collects log messages so a test can look for one. Install it with SetHandler and put the
// previous handler back afterwards, since the handler is global; exceptions are dropped.
class RecordingLog final : public engine::LogHandler {
 public:
  // The message is only a view, so its text is copied into a string of its own.
  void LogFormat(engine::LogType, std::string_view message) override { lines.emplace_back(message); }
  void LogException(const std::exception&, std::string_view) override {}
  std::vector<std::string> lines;
};

TEST_F(Halloween2020ModelTest, TheSheetsAreFoundByKindAndAMissingEventRowIsLogged) {
  auto& sheets = Halloween2020ConfigManager::instance();
  // Find picks the list by the record type and returns the stored record itself, the same pointer
  // that Chest(1) gives. An empty test, no match and a type without a list all give null, so
  // callers need only one check.
  auto chest = sheets.Find<Halloween2020ChestsConfig>([](const Halloween2020ChestsConfig& row) { return row.id() == 1; });
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest, sheets.Chest(1));
  EXPECT_EQ(sheets.Find<Halloween2020ChestsConfig>({}), nullptr) << "no test, no record";
  EXPECT_EQ(sheets.Find<Halloween2020ChestsConfig>([](const auto& row) { return row.id() == 4040; }), nullptr);
  EXPECT_EQ(sheets.Find<Halloween2020ConfigManager>([](const auto&) { return true; }), nullptr)
      << "a kind with no list";
  EXPECT_EQ(sheets.m_configs.size(), 7u);

  Json none = SampleConfig();
  none["activityconfig"] = Json::array();
  List(none, "hw-empty");
  auto log = std::make_shared<RecordingLog>();
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  const auto row = Halloween2020ActivityConfigManager::instance().GetActivityConfig();
  // The old handler is put back before the checks, because a failing ASSERT leaves the test at
  // once.
  engine::Debug::SetHandler(previous);
  EXPECT_EQ(row, nullptr);
  ASSERT_FALSE(log->lines.empty());
  EXPECT_NE(log->lines.back().find("Activity list is empty."), std::string::npos) << log->lines.back();
}

}  // namespace
}  // namespace halloween2020test

namespace halloween2020test {
namespace {

TEST_F(Halloween2020ModelTest, EveryMapOfTheEventWorldHasItsConfigurationSet) {
  auto& maps = Halloween2020LevelConfigManager::Instance();
  ASSERT_TRUE(maps.IsLoaded()) << "loaded with the event's first entry";
  std::set<int> ids;
  // The lookup by id must agree with the dictionary for each map, including the ones that play no
  // part in the event.
  for (const auto& [id, set] : maps.MapConfigDict()) {
    EXPECT_NE(set, nullptr) << id;
    ids.insert(id);
    EXPECT_EQ(maps.MapConfigSetOf(id), set) << id;
  }
  EXPECT_EQ(ids, (std::set<int>{96, 97, 98, 99})) << "the maps of the shipped world 99";
  EXPECT_EQ(maps.MapConfigSetOf(97), M().GetMapConfig()) << "the event's own map keeps the set read with its levels";
  EXPECT_EQ(maps.MapConfigSetOf(1), nullptr) << "a map of another world";
  ASSERT_EQ(maps.WorldConfigDict().size(), 1u);
  const auto world = maps.WorldConfigOf(99);
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->MapConfigMap.size(), 4u);
  EXPECT_EQ(maps.WorldMapConfigOf(99, 98), world->MapConfigMap.at(98)) << "every map's row, not only the event's";
  EXPECT_EQ(Halloween2020LevelConfigManager::AvatarName, std::string("ghost"));
  // The map and the game scene share their UI and atlas bundles and differ only in the music: the
  // map has its own track, the level plays the Easter one.
  EXPECT_EQ(maps.AllResInMap(),
            (std::vector<std::string>{"ui/map97.ab", "audios/bgm/bgm_map97.ab", "spriteatlas/map97gameatlas.ab"}));
  EXPECT_EQ(maps.AllResInGameScene(),
            (std::vector<std::string>{"ui/map97.ab", "audios/bgm/bgm_easter.ab", "spriteatlas/map97gameatlas.ab"}));
}

// A world file that does not list the event's world or map: this event's
// lookups answer only from the file's tables (and its own map's set), where
// the shared default falls back to the rows read with the map. A map file
// missing at the first read leaves the world file's set of the map.
TEST_F(Halloween2020ModelTest, AWorldFileWithoutTheEventsWorldOrMapAnswersOnlyWhatItLists) {
  const std::optional<std::string> shipped = engine::Resources::LoadText("Configs/World99Config/world");
  ASSERT_TRUE(shipped);
  const Json world = Json::parse(*shipped);
  // Returns a copy of the rows without those whose key equals id; a row lacking the key reads as 0
  // and is kept.
  auto without = [](Json rows, const char* key, int id) {
    Json kept = Json::array();
    for (const auto& row : rows)
      if (row.value(key, 0) != id) kept.push_back(row);
    return kept;
  };
  Json noWorld = world;
  // Renumbering the world instead of deleting it keeps a first world row in the file, which the
  // shared default is expected to fall back to.
  noWorld["worlds"][0]["WorldId"] = 98;
  Json noMap = world;
  noMap["world99"] = without(world["world99"], "MapId", 97);
  const struct {
    const char* name;
    Json file;
    bool mapFile;
  } cases[] = {
      {"world 99 not listed", noWorld, true},
      {"map 97 not listed", noMap, true},
      {"no map file", world, false},
  };
  // The cleanup below resets the source to none, which is only right if none was set before.
  ASSERT_FALSE(Config::HasConfigTextSource());
  // Resets the source even when an ASSERT leaves the loop early; the source refers to locals of
  // the loop body and must not be called after they are gone.
  struct Restore {
    ~Restore() { Config::SetConfigTextSource(nullptr); }
  } restore;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string worldText = c.file.dump();
    const bool mapFile = c.mapFile;
    // Only the world file and, in the last case, the map file are replaced. Every other path still
    // reads the shipped text, so the rest of the configuration stays real.
    Config::SetConfigTextSource([&](std::string_view path) -> std::optional<std::string> {
      if (path == "Configs/World99Config/world") return worldText;
      if (!mapFile && path == "Configs/Map97ActivityConfig/mapconfigs") return std::nullopt;
      return engine::Resources::LoadText(path);
    });
    // Both configurations read the same files and differ only in the last argument, so any
    // difference in their answers comes from the way unlisted rows are handled.
    EventMapLevelConfig own("Test", 99, 97, "bgm.ab", Halloween2020LevelConfigManager::kUnlisted);
    EventMapLevelConfig shared("Test", 99, 97, "bgm.ab");
    ASSERT_TRUE(own.EnsureWorldMaps());
    ASSERT_TRUE(shared.EnsureWorldMaps());
    // Everything needed has been read by now, so the source can go before the lookups are
    // compared.
    Config::SetConfigTextSource(nullptr);

    // This event: the world file's tables, else its own map's set.
    const auto& worlds = own.WorldConfigs();
    // The expected answers are worked out from the tables that were read, so one set of checks
    // serves all three cases: in the first the world is null, in the second only its map row, in
    // the third neither.
    const auto listedWorld = worlds.count(99) ? worlds.at(99) : nullptr;
    EXPECT_EQ(own.WorldConfigOf(99), listedWorld);
    const auto listedMap =
        listedWorld && listedWorld->MapConfigMap.count(97) ? listedWorld->MapConfigMap.at(97) : nullptr;
    EXPECT_EQ(own.WorldMapConfigOf(99, 97), listedMap);
    const auto& sets = own.WorldMapSets();
    // A set from the world file wins over the one read with the map, the reverse of the shared
    // default checked next.
    EXPECT_EQ(own.MapConfigSetOf(97), sets.count(97) ? sets.at(97) : own.MapConfigs());
    // The shared default: the map's own set first.
    EXPECT_EQ(shared.MapConfigSetOf(97), shared.MapConfigs());
    if (!mapFile) {
      EXPECT_NE(own.MapConfigSetOf(97), nullptr) << "the world file's set of the map";
      EXPECT_EQ(shared.MapConfigSetOf(97), nullptr) << "the map's own set, never read";
      continue;
    }
    // Reached only when the world or the map is not listed: this event then answers null, where
    // the shared default still hands out a row.
    EXPECT_EQ(own.WorldMapConfigOf(99, 97), nullptr);
    EXPECT_NE(shared.WorldConfigOf(99), nullptr) << "the shared default: the file's first world row";
    EXPECT_NE(shared.WorldMapConfigOf(99, 97), nullptr) << "the shared default: world 99's first map row";
  }
}

// The event's sheets name a map as text ("97"); older rows carry a number.
TEST_F(Halloween2020ModelTest, LevelAndGhostRowsReadTheirMapAsTextOrNumber) {
  // Take empties the list of reported issues, so leftovers from earlier loading cannot be mistaken
  // for this configuration's.
  Config::ConfigIssues::Take();
  Json config = SampleConfig();
  config["levelconfig"][0]["MapId"] = "97";
  config["levelconfig"][1]["MapId"] = 97;
  config["spriteconfig"][0]["MapId"] = "97";
  List(config, "hw-map");
  EXPECT_TRUE(Config::ConfigIssues::Take().empty());
  const auto& levels = M().Sheets().LevelConfigList;
  ASSERT_GE(levels.size(), 2u);
  EXPECT_EQ(levels[0]->MapId().text, "97");
  // The number 97 ends up as the text "97", so code comparing map ids needs to handle only one
  // form.
  EXPECT_EQ(levels[1]->MapId().text, "97");
  EXPECT_EQ(levels[0]->RewardPoint(), 20) << "the other fields still read";
  const auto& ghosts = M().Sheets().SpriteConfigList;
  ASSERT_EQ(ghosts.size(), 1u);
  EXPECT_EQ(ghosts[0]->MapId().text, "97");
  EXPECT_EQ(ghosts[0]->Chance(), 100);
  config["spriteconfig"][0]["MapId"] = Json::array();
  List(config, "hw-map2");
  EXPECT_FALSE(Config::ConfigIssues::Take().empty()) << "a map id that is neither is reported";
}

}  // namespace
}  // namespace halloween2020test

namespace halloween2020test {
namespace {

// With the event's resources on the device, the entry makes the album card
// pool; once the event runs, the main window's middle cells wait ready-made.
TEST_F(Halloween2020ModelTest, TheEntryMakesTheCardPoolAndTheMainWindowsFirstCellsAhead) {
  ASSERT_EQ(M().state(), 1);
  EXPECT_TRUE(ObjectPoolManager::ExistResInPool("Halloween2020MainUICell"));
  std::vector<engine::GameObject*> cells;
  // GetPreloadCell takes a cell out of the store and returns null when it is empty, which ends the
  // loop. The caller owns what it gets and has to destroy it.
  for (engine::GameObject* cell = M().GetPreloadCell(); cell; cell = M().GetPreloadCell()) cells.push_back(cell);
  ASSERT_EQ(cells.size(), static_cast<size_t>(Halloween2020ActivityModel::MAIN_UI_CELL_POOL_COUNT));
  EXPECT_EQ(std::set<engine::GameObject*>(cells.begin(), cells.end()).size(), cells.size()) << "each handed out once";
  for (engine::GameObject* cell : cells) {
    // Cells wait inactive, so whoever takes one has to switch it on.
    EXPECT_FALSE(cell->ActiveSelf());
    engine::Destroy(cell);
  }
  Step();

  // A destroyed ready-made cell is skipped; after the reward period none is made.
  M().PreloadResources();
  // One cell is taken and destroyed, and Step does not make a replacement, so one fewer than the
  // full number is handed out below.
  engine::Destroy(M().GetPreloadCell());
  Step();
  int handed = 0;
  for (engine::GameObject* cell = M().GetPreloadCell(); cell; cell = M().GetPreloadCell(), ++handed)
    engine::Destroy(cell);
  EXPECT_EQ(handed, Halloween2020ActivityModel::MAIN_UI_CELL_POOL_COUNT - 1);
  now = kEnd + 100'000'000 + 10;
  Step();
  ASSERT_EQ(M().state(), 3);
  // The store is empty at this point, so a null cell afterwards shows that the call made nothing
  // in state 3.
  M().PreloadResources();
  EXPECT_EQ(M().GetPreloadCell(), nullptr);
}

// No entry is logged and taken as an empty one, which as an ended entry of
// another instance leaves the running event as it was.
TEST_F(Halloween2020ModelTest, AMissingEntryIsLoggedAndChangesNothing) {
  auto log = std::make_shared<RecordingLog>();
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  M().InitFromServerData(nullptr);
  engine::Debug::SetHandler(previous);
  ASSERT_FALSE(log->lines.empty());
  // The first captured line is checked, so the message has to come before anything else the call
  // may log.
  EXPECT_NE(log->lines.front().find("Failed to initialize from server data, data is empty."), std::string::npos);
  Step();
  EXPECT_EQ(M().ActivityId, "hw-1");
  EXPECT_EQ(M().state(), 1);
}

TEST_F(Halloween2020ModelTest, TheEntrySetsUpTheGhostCustomersOfTheEvent) {
  EXPECT_TRUE(AvatarConfig::IsCollectionAvatarName(Halloween2020ActivityModel::kTypeName, "ghost"));
}

TEST_F(Halloween2020ModelTest, EnteringTheEventSceneUsesItsLoadingScreenAndSavesItsFirstGuide) {
  // The flag is static and may be left over from another test; clearing it first proves that
  // EnterActivityScene sets it.
  Halloween2020ActivityModelHelper::_openLevelStartWindow = false;
  Halloween2020ActivityModelHelper::EnterActivityScene(true);
  EXPECT_TRUE(Halloween2020ActivityModelHelper::_openLevelStartWindow);
  EXPECT_EQ(UiLoadingController::CurrLoadingPrefab, "UI/Halloween2020/HalloweenLoading");
  EXPECT_FALSE(ClientMgr::Instance()->EnterWorldParm->RecommendLevel) << "no recommended level";
  EXPECT_TRUE(Cook().GuiderStepArray.Contains(60001));
  // The flag and the loading screen are both static, so they are set back for the tests that
  // follow.
  Halloween2020ActivityModelHelper::_openLevelStartWindow = false;
  UiLoadingController::SetLoadingPrefab("", true);
}

// The event's album reports its funnel under the event's key, "own" once every card is owned.
TEST_F(Halloween2020ModelTest, TheAlbumsFunnelEventsCarryTheEventsKeyAndWhetherEveryCardIsOwned) {
  auto album = GalleryActivityModelManager::Instance()->FindModel(Halloween2020ActivityModel::kTypeName);
  ASSERT_NE(album, nullptr);
  // Filters the queued events by type number and reads the queue anew on every call, so a call
  // made after a report includes it.
  auto game = [](int type) {
    std::vector<BiEventRM9::GameEvent> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_game_event() && static_cast<int>(m.game_event().game_event_type()) == type) out.push_back(m.game_event());
    return out;
  };
  AlbumBI::OpenGallery(album.get());
  ASSERT_EQ(game(208).size(), 1u);
  EXPECT_EQ(game(208)[0].data1(), "OPS_EVENT_TYPE_HALLOWEEN2020");
  AlbumBI::ShareGallery(album.get());
  ASSERT_EQ(game(188).size(), 1u);
  // No card is owned yet, so the album reports "miss"; after both cards are saved the next report
  // says "own".
  EXPECT_EQ(game(188)[0].data2(), "miss");
  for (int card : {30001, 30002}) GalleryActivityModelManager::Instance()->SaveCard(card, false);
  AlbumBI::ViewCards(album.get());
  ASSERT_EQ(game(209).size(), 1u);
  EXPECT_EQ(game(209)[0].data1(), "OPS_EVENT_TYPE_HALLOWEEN2020");
  EXPECT_EQ(game(209)[0].data2(), "own");
  EXPECT_EQ(Halloween2020ActivityBI::_galleryPuzzleType(), 1030);
}

}  // namespace
}  // namespace halloween2020test

namespace halloween2020test {
namespace {

TEST_F(Halloween2020ModelTest, OfflineTheTicketAndABundleShowTheOfflineNoticeAndStartNoPurchase) {
  // Reachability is global to the process, so it is set back to a working network at the end of
  // the test.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt == 0 ? "golden ticket" : "level bundle");
    if (attempt == 0) M().BuyGoldenTicket();
    else M().BuyLevelBundle(M().config().tokenBundle.front().get());
    Step();
    auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>();
    ASSERT_NE(notice, nullptr) << "the player sees why nothing happens";
    EXPECT_EQ(notice->Data.DescString,
              LocalizationManager::Instance().GetLocalizedString("&key.UI_store_common_offlineerr_text"));
    EXPECT_FALSE(notice->Data.HasCloseButton);
    // The notice is closed before the next round; otherwise the bundle's check could find the
    // ticket's window and pass without a new one.
    notice->CloseWindowWithinUIMgr(true, false);
    Step();
  }
  EXPECT_FALSE(M().goldenTicketState());
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// The product is rounded in float before it is rounded up. 0.1f is slightly above 0.1, so in
// double 0.1f x 10 is just over 1 and would cost 2 diamonds; in float it is exactly 1.
TEST_F(Halloween2020ModelTest, TheDiamondPriceOfMissingTokensRoundsUpInSinglePrecision) {
  struct Case {
    float rate;
    int tokens, diamonds;
  } cases[] = {{2.5f, 3, 8}, {0.1f, 10, 1}, {1.2f, 5, 6}, {1.1f, 10, 11}, {0.3f, 1, 1}, {2.5f, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate) + " x " + std::to_string(c.tokens));
    Json config = SampleConfig();
    config["activityconfig"][0]["ExchangeRate"] = c.rate;
    List(config, "hw-rate-" + std::to_string(c.rate));
    EXPECT_EQ(M().GetDiamond(c.tokens), c.diamonds);
  }
}

}  // namespace
}  // namespace halloween2020test
