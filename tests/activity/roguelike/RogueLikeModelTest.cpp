// The rogue-like model on a fixed server clock: configuration, level numbers,
// the run and its revive, energy refills, the stage track and the coupon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RogueLikeFixture.h"
#include "app/SceneFsm.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "support/game/QueuedAnalytics.h"

namespace rogueliketest {
namespace rogue_like_model_test {

using Config::RogueLike::Rewards;
using State = RogueLikeActivityModel::StageRewardState;

using RogueLikeConfigTest = RogueLikeFixture;

// The fixture has already loaded the sample configuration; each later InitConfig call feeds the
// singleton a new text, and the getters on the model are read again without a new event instance.
TEST_F(RogueLikeConfigTest, ReadsTheEntryAndRefusesWhatWouldBreakIt) {
  auto& cfg = RogueLikeConfigManager::Instance();
  EXPECT_EQ(cfg.MapId(), 1);
  EXPECT_EQ(cfg.RogueLikeMapId(), 60);
  EXPECT_EQ(cfg.GetMaxStageLevel(), 3);
  EXPECT_EQ(M().GetUiPath(), "RogueLike");
  EXPECT_EQ(M().GetAtlasName(), "RogueLikeAtlas/RogueLikeAtlas");
  EXPECT_EQ(M().GetLoadingResPath(), "UI/RogueLike/RogueLikeLoading");
  ASSERT_TRUE(cfg.RewardsList);
  EXPECT_EQ(cfg.RewardsList->at(1)->GetPreRewardsConfg()->Id(), 1);
  // The third row is the last one, so its link to the next row is null and a caller has to check
  // it.
  EXPECT_EQ(cfg.RewardsList->at(2)->GetNextRewardsConfg(), nullptr);

  // A later stage row of the same id wins the lookup; the list keeps both.
  Json dup = SampleConfig();
  dup["stages"].push_back(Json{{"Id", 2}, {"Experience", 999}});
  // Names that would leave the event's folders are refused.
  dup["activitytype"][0]["UiPath"] = "../Common";
  // One slash is enough for a refusal, and the getter then returns an empty string, not a fallback
  // name.
  dup["activitytype"][0]["AtlasName"] = "a/b";
  cfg.InitConfig(dup.dump());
  EXPECT_EQ(cfg.RewardsList->size(), 4u);
  EXPECT_EQ(cfg.RewardsDictByLevelId.at(2)->Experience(), 999);
  EXPECT_EQ(M().GetUiPath(), "");
  EXPECT_EQ(M().GetAtlasName(), "");

  // A broken text keeps the tables.
  cfg.InitConfig("");
  // The count of 4 below comes from the table with the repeated row, so neither the empty nor the
  // cut-off text cleared or replaced what was loaded before.
  cfg.InitConfig("[1, 2");
  EXPECT_EQ(cfg.RewardsList->size(), 4u);
}

TEST_F(RogueLikeConfigTest, LevelNumbersCountTheTiersAndTheEventMap) {
  EXPECT_EQ(M().GetActivityLevelCount(), 3);
  EXPECT_EQ(M().GetLevelIdByActivityLevelId(7), 60071);
  struct Case {
    int level;
    bool endless;
    int real;
  };
  // With three finite levels, endless play begins at level 4 and its real number restarts at 1:
  // level 34 gives 34 - 3 = 31. A finite level is its own real number.
  for (const Case& c : {Case{1, false, 1}, Case{3, false, 3}, Case{4, true, 1}, Case{34, true, 31}}) {
    EXPECT_EQ(M().IsEndless(c.level), c.endless) << c.level;
    EXPECT_EQ(M().GetRealLevelId(c.level), c.real) << c.level;
  }
}

using RogueLikeRunTest = RogueLikeFixture;

TEST_F(RogueLikeRunTest, ANewInstanceStartsAFreshRecordAndLeavesTheOldOne) {
  EXPECT_EQ(Energy().Energy(), 5);
  EXPECT_EQ(Energy().LastAutoAddEnergyTime(), static_cast<int64_t>(kNow));
  EXPECT_EQ(M().GetCurrentActivityLevelId(), 1);
  // Without a new instance this would make level 5 the current one, so the 1 read after the switch
  // proves that a fresh record is in use.
  Record().LastFinishedLevel = 4;
  // Moving the clock tells the new record's refill start apart from the one stamped at kNow.
  now += 10 * kMinute;
  List(SampleConfig(), "rogue-2");
  EXPECT_EQ(M().GetCurrentActivityLevelId(), 1);
  EXPECT_EQ(Energy().LastAutoAddEnergyTime(), static_cast<int64_t>(now));
  auto& cook = Cook().ActivityDataNew.Get();
  // The old record is looked up in storage by its activity id, since the model now works on the
  // one for "rogue-2".
  auto old = CorvaneKit::Storage::FindActivityRecord<CorvaneKit::Storage::StorageCookRogueLikeActivity>(cook, "rogue-1");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->LastFinishedLevel(), 4);
}

// Sets fields of both kinds, those of the run and those of the whole event, so that a reset that
// clears too much or too little shows up.
TEST_F(RogueLikeRunTest, GivingUpResetsTheRunButKeepsProgressEnergyAndCoupon) {
  auto& r = Record();
  r.LastFinishedLevel = 5;
  r.MaxFinishedLevel = 5;
  r.Buffs.Set(1, 1);
  r.BuffLeftTimes.Set(1, 2);
  r.RandomBuffs.Add(3);
  r.SelectedBuffId = 3;
  r.HistoryBuffs.Add(1);
  r.StageRewardLevel = 2;
  r.StageRewardExp = 40;
  r.LevelEnterTimes.Set(6, 1);
  r.GoldenCouponState = true;
  Energy().Energy = 3;
  // A level entered but not finished is what makes a revive possible; the next pop-up is then the
  // revive window and not the start window.
  M().RecordInLevel();
  EXPECT_TRUE(M().IsCanRevive());
  M().TryPopPlay();
  EXPECT_EQ(windows, std::vector<std::string>{"revive"});

  M().GiveUpRevive();
  // The record is fetched again after the reset, so the checks read what the model holds now and
  // do not rely on the earlier reference.
  auto& after = Record();
  EXPECT_EQ(after.LastFinishedLevel(), 0);
  EXPECT_FALSE(after.InLevel());
  EXPECT_EQ(after.Buffs.Count(), 0);
  EXPECT_EQ(after.BuffLeftTimes.Count(), 0);
  EXPECT_EQ(after.RandomBuffs.Count(), 0);
  EXPECT_EQ(after.SelectedBuffId(), 0);
  EXPECT_EQ(after.MaxFinishedLevel(), 5);
  EXPECT_EQ(after.HistoryBuffs.Count(), 1);
  EXPECT_EQ(after.StageRewardLevel(), 2);
  EXPECT_EQ(after.StageRewardExp(), 40);
  EXPECT_EQ(after.LevelEnterTimes.Count(), 1);
  EXPECT_TRUE(after.GoldenCouponState());
  EXPECT_EQ(after.EnergyData.Get().Energy(), 3);
}

TEST_F(RogueLikeRunTest, AReviveCostsTheCurrentPriceTimesTheLevelOrOpensTheStore) {
  Record().LastFinishedLevel = 5;
  // Building the level does three things at once: it marks the run as in a level, takes one energy
  // (5 to 4) and counts an entry for level 6.
  M().OnLevelBuilt(6);
  EXPECT_TRUE(Record().InLevel());
  EXPECT_EQ(Energy().Energy(), 4);
  EXPECT_EQ(M().GetLevelEnterTimes(6), 1);
  // Both prices grow with the level: at level 6 a configured 10 becomes 60 and a configured 20
  // becomes 120.
  EXPECT_EQ(M().GetReviveCurPrice(), 60);
  EXPECT_EQ(M().GetReviveOriginPrice(), 120);

  // One diamond short of the price of 60. The refusal opens the store and leaves the run in its
  // level, so the revive can be tried again.
  SetDiamonds(59);
  EXPECT_FALSE(M().Revive());
  EXPECT_EQ(windows, std::vector<std::string>{"store"});
  EXPECT_TRUE(Record().InLevel());

  SetDiamonds(100);
  EXPECT_TRUE(M().Revive());
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 40);
  EXPECT_FALSE(Record().InLevel());
  // A paid revive clears the in-level mark but not the progress: level 5 stays the last finished
  // one and level 6 is played again.
  EXPECT_EQ(M().GetCurrentActivityLevelId(), 6);
}

TEST_F(RogueLikeRunTest, OnlyAPlayerWhoEnteredALevelHasTheRewardPeriod) {
  List(SampleConfig(), "rogue-1");
  // Puts the clock past the end of the event; the frame step lets the model take in the new time.
  now = 2 * kNow + 1;
  Step();
  EXPECT_FALSE(M().IsActivityOpened());
  EXPECT_FALSE(M().IsActivityInReward());
  // A single recorded entry turns the ended event into its reward period, with no further step.
  M().AddLevelEnterTimes(1);
  EXPECT_TRUE(M().IsActivityInReward());
}

using RogueLikeEnergyTest = RogueLikeFixture;

TEST_F(RogueLikeEnergyTest, RefillsWhatIsDueOnServerTimeKeepingTheRunPartOfAnInterval) {
  struct Case {
    int64_t minutes;
    int energy;
    int64_t clockMovedBy;  // from the start of the refill clock; -1: set to now
  };
  // One point is due every 30 minutes, up to the cap of 5. From 2 points, 65 minutes add two and
  // move the clock by 60, so the 5 spare minutes count towards the next point; 29 minutes add
  // nothing and leave the clock alone.
  for (const Case& c : {Case{95, 5, -1}, Case{65, 4, 60}, Case{29, 2, 0}}) {
    // Time is not set back between cases, so each one measures from the moment it begins.
    const int64_t start = static_cast<int64_t>(now);
    Energy().Energy = 2;
    Energy().LastAutoAddEnergyTime = start;
    now += static_cast<uint64_t>(c.minutes * kMinute);
    Step();
    EXPECT_EQ(Energy().Energy(), c.energy) << c.minutes;
    // After 95 minutes three points fill the energy, and the clock is set to now: the 5 spare
    // minutes are dropped because nothing is left to refill.
    const int64_t expected = c.clockMovedBy < 0 ? static_cast<int64_t>(now) : start + c.clockMovedBy * kMinute;
    EXPECT_EQ(Energy().LastAutoAddEnergyTime(), expected) << c.minutes;
  }
}

TEST_F(RogueLikeEnergyTest, TheClockStartsWhenFullEnergyDropsAndAWinGivesThePointBack) {
  // Lets time pass at full energy, so a clock started by the drop to 4 differs from the one set
  // when the event began.
  now += 7 * kMinute;
  M().OnLevelBuilt(1);
  EXPECT_EQ(Energy().Energy(), 4);
  EXPECT_EQ(Energy().LastAutoAddEnergyTime(), static_cast<int64_t>(now));
  const int64_t started = Energy().LastAutoAddEnergyTime();
  now += kMinute;
  EXPECT_TRUE(M().AddEnergy(1, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_ROGUELIKE_PLAY_LEVEL),
                            GetWay::Free));
  EXPECT_EQ(Energy().Energy(), 5);
  // Giving the point back makes the energy full again but does not touch the refill clock.
  EXPECT_EQ(Energy().LastAutoAddEnergyTime(), started);
  // Refused: more than there is, and amounts below 1.
  Energy().Energy = 1;
  const auto reason = RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_ROGUELIKE_PLAY_LEVEL);
  EXPECT_FALSE(M().CostEnergy(2, reason));
  EXPECT_FALSE(M().CostEnergy(0, reason));
  EXPECT_FALSE(M().AddEnergy(0, reason, GetWay::Free));
  EXPECT_EQ(Energy().Energy(), 1);
  // Above the cap: no refill runs.
  Energy().Energy = 9;
  // Twenty intervals go by, yet the surplus is neither added to nor cut back to the cap.
  now += 600 * kMinute;
  Step();
  EXPECT_EQ(Energy().Energy(), 9);
}

using RogueLikeStageTest = RogueLikeFixture;

TEST_F(RogueLikeStageTest, ExperienceClimbsTheTrackAndPassesSeveralStagesAtOnce) {
  // The argument is a level number, not an amount. Level 1 gives 60 experience; reaching stage 1
  // uses up 40 of it and the remaining 20 carries over.
  M().AddExp(1);
  EXPECT_EQ(Record().StageRewardLevel(), 1);
  EXPECT_EQ(Record().StageRewardExp(), 20);
  EXPECT_EQ(M().GetExpForLevel(1), 60);
  M().AddExp(1);
  EXPECT_EQ(Record().StageRewardLevel(), 1);
  // 20 + 60 = 80 is not enough for the second stage, so it is kept until the next win.
  EXPECT_EQ(Record().StageRewardExp(), 80);
  M().AddExp(2);
  EXPECT_EQ(Record().StageRewardLevel(), 2);
  EXPECT_EQ(Record().StageRewardExp(), 50);
  // A level without a row of its own gives the last row's experience.
  Record().StageRewardExp = 500;
  M().AddExp(9);
  EXPECT_EQ(Record().StageRewardLevel(), 3);
  // Stage 3 is the end of the track, so the rest stays as stored experience, which the loop boxes
  // draw on.
  EXPECT_EQ(Record().StageRewardExp(), 420);  // 500 + 120 - 200
}

TEST_F(RogueLikeStageTest, GoldenRewardsNeedTheCouponAndEachRewardIsClaimedOnce) {
  Record().StageRewardLevel = 2;
  const Rewards& stage1 = *RogueLikeConfigManager::Instance().RewardsList->at(0);
  const Rewards& stage3 = *RogueLikeConfigManager::Instance().RewardsList->at(2);
  // Stage 1 is already reached, so only the missing coupon holds its gold back; stage 3 is held
  // back by the track level of 2.
  EXPECT_EQ(M().GetGoldStgteRewarState(stage1), State::GoldLock);
  EXPECT_EQ(M().GetFreeStageRewardState(stage3), State::LevelLock);
  EXPECT_FALSE(M().GetGoldStageReward(stage1));
  EXPECT_TRUE(M().GetFreeStageReward(stage1));
  EXPECT_FALSE(M().GetFreeStageReward(stage1));
  EXPECT_EQ(M().GetFreeStageRewardState(stage1), State::Claimed);
  // Three claims were tried and one window opened: a refused claim shows nothing. The text reads
  // as reward id, then amount.
  EXPECT_EQ(windows, std::vector<std::string>{"reward 1x10"});
}

TEST_F(RogueLikeStageTest, AStageRowsRepeatedRewardIdKeepsItsLastAmount) {
  Record().StageRewardLevel = 1;
  // The cast allows the loaded row itself to be changed, so the claim works on the repeated id.
  Rewards& stage1 = const_cast<Rewards&>(*RogueLikeConfigManager::Instance().RewardsList->at(0));
  stage1.FreeReward = std::vector<int>{1, 1};
  stage1.FreeRewardCount = std::vector<int>{10, 4};
  EXPECT_TRUE(M().GetFreeStageReward(stage1));
  // The amounts 10 and 4 are not added up to 14; the later one replaces the earlier.
  EXPECT_EQ(windows, std::vector<std::string>{"reward 1x4"});
}

TEST_F(RogueLikeStageTest, TheCouponFillsEnergyToTheNewCapAndCountsStageOnesGoldAsClaimed) {
  Energy().Energy = 3;
  M().SetGoldenCouponState(true);
  // The coupon raises the cap from 5 to 8 and fills up to it, whatever was left before.
  EXPECT_EQ(Energy().Energy(), 8);
  // Marked even though the track has not reached stage 1 here, so that gold cannot be claimed a
  // second time from the track.
  EXPECT_TRUE(Record().StageRewardGoldGet.Contains(1));
  EXPECT_TRUE(M().IsLastBuffUnclock());
  EXPECT_EQ(M().MaxEnergy(), 8);
}

TEST_F(RogueLikeStageTest, ACouponDeliveredAfterTheEventEndsIsNotAppliedAndThePlayerIsToldToContactSupport) {
  std::vector<std::string> told;
  RogueLikeWindows::Instance().openConfirm = [&](const std::string& text) { told.push_back(text); };
  now = 2 * kNow + 1;
  Step();
  ASSERT_FALSE(M().IsActivityOpened());
  Config::ShopConfig shop;
  shop.Id = 106;
  // The queue may already hold events, so only those added after this point are looked at.
  const size_t before = testsupport::QueuedRm9Events().size();
  M().TryPopBuyGoldenCouponRewardUi(shop, "t-1");
  EXPECT_FALSE(Record().GoldenCouponState());
  EXPECT_TRUE(windows.empty()) << "no coupon window";
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], LocalizationManager::Instance().GetLocalizedString("&key.UI_notice_order_resend_contactus"));
  const auto queued = testsupport::QueuedRm9Events();
  for (size_t i = before; i < queued.size(); ++i)
    EXPECT_FALSE(queued[i].has_monetization_i_a_p_event()) << "no delivery is reported";
}

TEST_F(RogueLikeStageTest, ThePuzzlePurchaseOpensOnlyForAnEventWithAnAlbum) {
  RogueLikeWindows::Instance().openGalleryBuy = [this] { windows.push_back("puzzle buy"); };
  M().OpenGalleryBuyWindow();
  EXPECT_TRUE(windows.empty()) << "the sample event has no album";
  Json cfg = SampleConfig();
  cfg["activitytype"][0]["ActivityGalleryType"] = "OPS_EVENT_TYPE_EASTER2022";
  // Reloading the configuration is enough for the album to count; the event instance stays the
  // same.
  RogueLikeConfigManager::Instance().InitConfig(cfg.dump());
  M().OpenGalleryBuyWindow();
  EXPECT_EQ(windows, std::vector<std::string>{"puzzle buy"});
}

TEST_F(RogueLikeStageTest, ACouponPurchaseReportsOneSuccessAgainstRewardRow101) {
  // The purchase report names reward row 101 (a diamond row) by its position.
  auto& rewards = GameConfigManager::Instance()->RewardsConfigs;
  // The table may not be loaded in a test run, so an empty one is created before the row is added.
  if (!rewards) rewards.emplace();
  auto diamonds = std::make_shared<Config::RewardsConfig>();
  diamonds->Id = 101;
  diamonds->Type = 1;
  rewards->push_back(diamonds);
  Config::ShopConfig shop;
  shop.Id = 106;
  const size_t before = testsupport::QueuedRm9Events().size();
  M().TryPopBuyGoldenCouponRewardUi(shop, "coupon-9");
  EXPECT_TRUE(Record().GoldenCouponState());
  EXPECT_EQ(windows, std::vector<std::string>{"coupon"});
  std::vector<BiEventRM9::MonetizationIAPEvent> successes;
  const auto queued = testsupport::QueuedRm9Events();
  // Other events queued by the purchase are passed over; only successful purchase reports are
  // collected, and there must be exactly one.
  for (size_t i = before; i < queued.size(); ++i)
    if (queued[i].has_monetization_i_a_p_event() &&
        queued[i].monetization_i_a_p_event().monetization_event_type() ==
            BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_SUCCESS)
      successes.push_back(queued[i].monetization_i_a_p_event());
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_EQ(successes[0].transction_id(), "coupon-9");
  EXPECT_EQ(successes[0].reward_amount(), 0);
  EXPECT_EQ(successes[0].data3(), "101");
}

TEST_F(RogueLikeStageTest, LoopBoxesOpenOneAfterTheOtherWhileTheExperienceLasts) {
  M().SetGoldenCouponState(true);
  // Drops whatever the coupon step recorded, so the list holds the box rewards alone.
  windows.clear();
  Record().StageRewardLevel = 3;
  Record().StageRewardExp = 250;
  // A box costs 100 and is paid for when it opens. Closing its reward window opens the next: 250,
  // 150, 50, and then 50 is too little for a third.
  EXPECT_TRUE(M().CheckAndClaimStageRewardBox());
  EXPECT_EQ(Record().StageRewardExp(), 150);
  CloseReward();
  EXPECT_EQ(Record().StageRewardExp(), 50);
  CloseReward();
  EXPECT_EQ(windows, (std::vector<std::string>{"reward 1x2", "reward 1x2"}));
  EXPECT_FALSE(M().CheckAndClaimStageRewardBox());
}

TEST_F(RogueLikeStageTest, ALoopTableWithoutSizeOrWeightNeverLoops) {
  // A box size of zero, a total weight of zero, and a negative weight that brings the total to
  // zero.
  for (const char* broken : {R"({"LoopEx": 0})", R"({"LoopRewardWeight": [0]})", R"({"LoopRewardWeight": [-1, 1]})"}) {
    Json cfg = SampleConfig();
    // The update replaces just the named key, so the rest of the loop settings stay valid.
    cfg["activityconfig"][0].update(Json::parse(broken));
    RogueLikeConfigManager::Instance().InitConfig(cfg.dump());
    M().SetGoldenCouponState(true);
    Record().StageRewardLevel = 3;
    // The same state opens two boxes with the sample table, so a refusal here comes from the
    // broken value, and no experience may be taken for it.
    Record().StageRewardExp = 250;
    windows.clear();
    EXPECT_FALSE(M().CheckAndClaimStageRewardBox()) << broken;
    EXPECT_FALSE(M().CheckAndClaimAllRewardBox()) << broken;
    EXPECT_EQ(Record().StageRewardExp(), 250) << broken;
  }
}

}  // namespace rogue_like_model_test
}  // namespace rogueliketest
