// The two phase models of the Christmas event: the tables each phase keeps,
// snowflakes and bells earned in levels, the diamond price of a shortage,
// card and decoration purchases, decoration preconditions, stages and the
// bell levels.
#include <gtest/gtest.h>

#include <memory>

#include "XmasFixture.h"
#include "engine/BuildPaths.h"
#include "engine/Resources.h"
#include "activity/xmas/XmasConfig.h"
#include <filesystem>
#include <fstream>
#include "activity/level/ActivityLevelConfig.h"
#include "activity/xmas/XmasActivityBI.h"
#include "app/EventDispatcher.h"
#include "app/RedPointCenter.h"
#include "assets/VersionManager.h"
#include "config/ReplaceLocalConfigManager.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Application.h"
#include "gallery/GalleryGuider.h"
#include "guide/world/WorldGuideManager.h"
#include "level/core/EventLevelEntry.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/customers/AvatarConfig.h"
#include "support/engine/WorldTest.h"

namespace xmastest {
namespace {

// The tests share a listed event that is moved through its phases by setting the clock. From the
// checks below, day 11 is the snow phase, day 14 the bell phase, day 21 the reward period, and by
// day 23 the event is over. A change to the sample configuration or to those dates shifts the
// numbers asserted here.
class XmasModelTest : public XmasFixture {
 protected:
  // Builds a level attempt without boosts and with an empty result attached. The result is given a
  // raw pointer to its collection, which stays valid when the unique_ptr is returned because the
  // collection itself does not move.
  std::unique_ptr<LevelCollection> Level(int levelId, int activityLevelId, CorvaneKit::Storage::EActivityType type) {
    auto lc = std::make_unique<LevelCollection>(levelId, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{},
                                                activityLevelId, type, false);
    lc->LevelResult = std::make_unique<LevelResult>(lc.get());
    return lc;
  }
  // Sets the balance to exactly n rather than adding n, so a test can place it just below or well
  // above a price.
  static void Diamonds(int n) {
    DiamondModel::Instance()->SetDiamondNumber(n, GetWay::Free,
                                              RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  }
};

TEST_F(XmasModelTest, EachPhaseKeepsOnlyTheRowsOfItsOwnConfigurationRow) {
  // The references are kept across a later relisting, so the test also relies on the new tables
  // being loaded into the same configuration objects.
  auto& snow = Snow().Config();
  auto& bell = Bell().Config();
  EXPECT_EQ(snow.GetActivityConfig()->Id(), 1);
  EXPECT_EQ(bell.GetActivityConfig()->Id(), 2);
  EXPECT_EQ(snow.Cards().size(), 3u);
  EXPECT_EQ(bell.Cards().size(), 5u);
  EXPECT_EQ(snow.Stages().size(), 2u);
  EXPECT_EQ(bell.Stages().size(), 2u);
  // The identifier 20001 alone does not settle the row, because the sample holds one under another
  // configuration too. A price of 10 proves that the filter ran before the lookup.
  EXPECT_EQ(snow.GetCardConfig(20001)->RedeemPrice(), 10) << "not the row of configuration 9";
  EXPECT_EQ(bell.XmasDecorationConfigs().size(), 6u) << "decorations are never filtered";
  EXPECT_EQ(Snow().AvatarNames, (std::vector<std::string>{"elfOPS_EVENT_TYPE_XMAS_SNOW"}));
  EXPECT_EQ(Bell().AvatarNames, (std::vector<std::string>{"santaOPS_EVENT_TYPE_XMAS_BELL"}));
  EXPECT_EQ(Snow().GetResFolder(), "Xmas/UI");
  EXPECT_EQ(snow.GetMultiSnowStartDays(), 2u);
  EXPECT_EQ(snow.GetMultiSnow(), 2);

  // The snow row by the level's LevelId, the bell row by its ActivityLevelId.
  auto ordinary = Level(1001, 0, ActivityTypes::NONE);
  // LevelId 99001 and ActivityLevelId 1 are far apart, so a lookup by the wrong one of the two
  // could not find the expected row by chance.
  auto bellLevel = Level(99001, 1, ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL);
  ASSERT_NE(snow.GetActivityLevelProbabilityConfig(*ordinary), nullptr);
  EXPECT_EQ(snow.GetActivityLevelProbabilityConfig(*ordinary)->Id(), 1);
  // The temporary level lives until the end of this statement, long enough for the lookup. Level 5
  // has no probability row, and that gives null rather than a default row.
  EXPECT_EQ(snow.GetActivityLevelProbabilityConfig(*Level(5, 0, ActivityTypes::NONE)), nullptr);
  ASSERT_NE(bell.GetActivityLevelProbabilityConfig(*bellLevel), nullptr);
  EXPECT_EQ(bell.GetActivityLevelProbabilityConfig(*bellLevel)->Id(), 2);

  // Without multiplier rows the defaults apply: a start offset of 65535 days, the largest 16-bit
  // unsigned value, and a multiplier of 1, which leaves a level's count unchanged.
  Json noMultiplier = SampleConfig();
  noMultiplier.erase("multiplierconfig");
  List(noMultiplier, "xmas-2");
  EXPECT_EQ(snow.GetMultiSnowStartDays(), 65535u);
  EXPECT_EQ(snow.GetMultiSnow(), 1);
}

TEST_F(XmasModelTest, AnEntryWhoseConfigurationDoesNotReadIsAppliedWhenTheServerSendsItAgain) {
  auto& snow = Snow().Config();
  ASSERT_EQ(snow.GetActivityConfig()->FreeSnow(), 5);
  // A value of the wrong type: the entry fails, its phase tables stay, and it
  // is not recorded as applied.
  Json bad = SampleConfig();
  // NeedCard is text here where the model reads a number. The fault sits in the stage table, yet
  // the activity row must stay as well, so a failed entry may not leave some tables new and others
  // old.
  bad["stage"][0]["NeedCard"] = "two";
  List(bad, "xmas-2");
  EXPECT_EQ(snow.GetActivityConfig()->FreeSnow(), 5);
  EXPECT_EQ(snow.Stages().size(), 2u);

  // The same entry again, now readable: applied, not skipped as unchanged.
  Json fixed = SampleConfig();
  // The value has to differ from the earlier 5. With 5 again, the check could not tell an applied
  // entry from one that was skipped.
  fixed["activityconfig"][0]["FreeSnow"] = 7;
  // The identifier is the one that just failed. Had the failure been recorded as applied, this
  // call would count as unchanged and FreeSnow would stay 5.
  List(fixed, "xmas-2");
  EXPECT_EQ(snow.GetActivityConfig()->FreeSnow(), 7);
}

// Saving a result multiplies the level's snowflakes by the configured factor once the offset of
// two days has passed: 7 stay 7 on day 11 and become 14 just after day 12. The third case has the
// late date but a factor of 1, so 7 stay 7.
TEST_F(XmasModelTest, AWonLevelKeepsItsSnowflakesDoubledOnlyInTheMultiplierPeriod) {
  struct Case {
    const char* name;
    uint64_t at;
    int multiplier;
    int added;
  };
  const Case cases[] = {
      {"before the multiplier period", 11 * kDay, 2, 7},
      {"after OpenTime days", 12 * kDay + 1, 2, 14},
      {"multiplier 1", 12 * kDay + 1, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json config = SampleConfig();
    config["multiplierconfig"][0]["Multiplier"] = c.multiplier;
    // The clock goes back to day 11 before the listing, so each case loads its configuration at
    // the same point of the event and only then moves to its own time.
    At(11 * kDay);
    // The case name is part of the identifier, which makes every pass a new entry. A repeated
    // identifier could be skipped as unchanged and leave the previous multiplier in force.
    List(config, std::string("xmas-") + c.name);
    At(c.at);
    auto lc = Level(1001, 0, ActivityTypes::NONE);
    lc->AddCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW, 7);
    // Snow accumulates over the cases, so the gain is measured against the balance just before
    // saving and not against a fixed total.
    const int before = Snow().SnowNumber();
    Snow().SaveResult(*lc);
    EXPECT_EQ(Snow().SnowNumber() - before, c.added);
    const auto change = Items(BiEventRM9::ITEM_EVENT_SNOW_FLAKE).back();
    // The reported amount is the gain after multiplication, 14 in the doubled case, and not the 7
    // counted during the level.
    EXPECT_EQ(change.amount(), c.added);
    EXPECT_EQ(change.reason(), BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL);
    EXPECT_EQ(change.data1(), "1001");
  }
}

TEST_F(XmasModelTest, ALevelWonInTheRewardPeriodKeepsItsSnowWithoutMultiplierAndDropsTheEventCustomers) {
  auto lc = Level(1001, 0, ActivityTypes::NONE);
  // Preparing the level registers the event's customer names under the snow model's type name. The
  // registration is global to AvatarConfig, so it has to be withdrawn when the level ends.
  Snow().Prepare2PlayLevel(*lc, true);
  EXPECT_TRUE(AvatarConfig::IsCollectionAvatarName(XmasSnowActivityModel::kTypeName, "elfOPS_EVENT_TYPE_XMAS_SNOW"));
  // The phase changes between preparing and saving, as it does when a player starts a level
  // shortly before the deadline. Day 21 is also past the multiplier's start date, so the date
  // alone would allow doubling.
  At(21 * kDay);
  lc->AddCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW, 7);
  Snow().SaveResult(*lc);
  // The balance starts at 5 and gains the plain 7. With the multiplier it would be 5 + 14 = 19.
  EXPECT_EQ(Snow().SnowNumber(), 12);
  EXPECT_FALSE(AvatarConfig::IsCollectionAvatarName(XmasSnowActivityModel::kTypeName, "elfOPS_EVENT_TYPE_XMAS_SNOW"));
}

TEST_F(XmasModelTest, AShortageIsPaidInDiamondsRoundedUpAndTakesAllTheSnow) {
  // The card costs 10, so 7 snowflakes leave 3 missing. At 1.5 diamonds each that is 4.5, rounded
  // up to 5.
  Record().Snow = 7;
  EXPECT_EQ(Snow().GetDiamond(3), 5) << "ceil(1.5 x 3)";
  EXPECT_EQ(Snow().GetDiamond(0), 0);
  // One diamond below the price of 5. The refusal must come before either balance is touched,
  // which the next check confirms for the snow.
  Diamonds(4);
  EXPECT_FALSE(Snow().BuyCardWithDiamonds(20001)) << "short of diamonds: nothing spent";
  EXPECT_EQ(Snow().SnowNumber(), 7);
  Diamonds(100);
  // The plain purchase never fills a gap with diamonds, even with 100 of them at hand.
  EXPECT_FALSE(Snow().BuyCard(20001)) << "7 of 10";
  ASSERT_TRUE(Snow().BuyCardWithDiamonds(20001));
  // 100 less the 5 for the shortage. The snow goes down by the 7 that were there, not by the
  // card's full price of 10.
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 95);
  EXPECT_EQ(Snow().SnowNumber(), 0);
  EXPECT_TRUE(Albums().IsMyCard(20001));
  EXPECT_EQ(Snow().MyCardsCount(), 1);
  // Ownership is what refuses this one: with no snow left the shortage would be 10, or 15
  // diamonds, and 95 are available.
  EXPECT_FALSE(Snow().BuyCardWithDiamonds(20001)) << "owned";
  EXPECT_FALSE(Snow().BuyCardWithDiamonds(20003)) << "not for sale";
  const auto spent = Items(BiEventRM9::ITEM_EVENT_SNOW_FLAKE).back();
  EXPECT_EQ(spent.amount(), -7);
  EXPECT_EQ(spent.reason(), BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD);
  // A purchase puts the card's identifier in data2, whereas a won level puts its level identifier
  // in data1.
  EXPECT_EQ(spent.data2(), "20001");
}

TEST_F(XmasModelTest, ABellShortageSellsNothingAtAPriceOfZero) {
  Diamonds(100);
  // A price of 0 means that the decoration is not sold this way, not that it is free. Diamonds are
  // plentiful here, so their lack cannot be the cause.
  EXPECT_FALSE(Bell().BuyDecorationWithDiamonds(2)) << "price 0";
  EXPECT_FALSE(Bell().IsDecorationUnlocked(2));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 100);
  // 3 bells of 10: 7 missing at 2 diamonds each.
  const size_t before = testsupport::QueuedRm9Events().size();
  ASSERT_TRUE(Bell().BuyDecorationWithDiamonds(3));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 86);
  EXPECT_EQ(Bell().GetBellNum(), 0);
  EXPECT_TRUE(Bell().IsDecorationUnlocked(3));
  // The bells are spent before the decoration unlocks: their item change
  // is recorded ahead of the decoration's own.
  const auto sent = testsupport::QueuedRm9Events();
  // Both positions start at -1 for "not seen" and then keep the first match, so a later event of
  // the same kind cannot change the order found.
  int bells = -1, decoration = -1;
  for (size_t i = before; i < sent.size(); ++i) {
    if (!sent[i].has_item_change()) continue;
    const int at = static_cast<int>(i);
    if (sent[i].item_change().item() == BiEventRM9::ITEM_EVENT_RING_BELL) {
      if (bells < 0) bells = at;
    } else if (sent[i].item_change().item() != BiEventRM9::ITEM_DIAMOND && decoration < 0) {
      decoration = at;
    }
  }
  // These assertions come before the comparison because a missing bell event would leave -1, which
  // is less than any real position and would pass.
  ASSERT_GE(bells, 0);
  ASSERT_GE(decoration, 0);
  EXPECT_LT(bells, decoration);
}

// Preconditions are a comma-separated list, and the decoration is ready when every numeric part is
// unlocked. From "3,,x" only 3 remains, so unlocking 3 is enough, while "3,5" with 3 alone is not
// ready. An empty list is ready at once, but an unknown decoration is never ready.
TEST_F(XmasModelTest, APreconditionPartThatIsNoNumberIsIgnored) {
  struct Case {
    int id;
    std::vector<int> unlocked;
    bool ready;
  };
  const Case cases[] = {
      {7, {}, false}, {7, {3}, false}, {7, {3, 5}, true},  // "3,5"
      {8, {}, false}, {8, {3}, true},                     // "3,,x"
      {1, {}, true},                                      // none
      {42, {}, false},                                    // no such decoration
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "decoration " << c.id << " with " << c.unlocked.size() << " unlocked");
    // The record outlives a pass of the loop, so earlier unlocks are cleared. Otherwise the 3 and
    // 5 of one case would satisfy the next.
    for (const auto& [id, entry] : Record().Decorations) entry->UnLocked = false;
    // Unlocking directly costs no bells, which keeps the balance out of the result.
    for (int id : c.unlocked) Bell().UnlockDecoration(id);
    EXPECT_EQ(Bell().IsDecorationPreconditionsFinished(c.id), c.ready);
  }
}

TEST_F(XmasModelTest, DecorationsUnlockOnceForBellsAndCountTowardsTheBellStages) {
  // The listeners write into these vectors by reference, so they must be removed before the test's
  // locals go out of scope.
  std::vector<int> unlocked;
  std::vector<std::pair<int, int>> bells;
  auto t1 = EventDispatcher::Instance()->AddEventListener("XMAS_DECORATION_UNLOCK_STATE_CHANGED", [&](BaseEvent& e) {
    // The cast is unchecked. It relies on the event name being dispatched with this event type and
    // no other.
    unlocked.push_back(static_cast<XmasDecorationUnlockStateChangedEvent&>(e).DecorationId);
  });
  auto t2 = EventDispatcher::Instance()->AddEventListener("XMAS_BELL_NUM_CHANGED", [&](BaseEvent& e) {
    auto& b = static_cast<XmasBellNumChangedEvent&>(e);
    bells.emplace_back(b.CurrentNum, b.ChangedNum);
  });
  // Writing the record directly bypasses ChangeBell, so the starting 20 adds no entry to the
  // captured bell changes.
  Record().Bell = 20;
  EXPECT_FALSE(Bell().CanStageBeClaimed(11));
  EXPECT_FALSE(Bell().BuyDecoration(7)) << "preconditions unmet";
  ASSERT_TRUE(Bell().BuyDecoration(1));
  EXPECT_FALSE(Bell().BuyDecoration(1)) << "already unlocked";
  // Neither a decoration that is already unlocked nor an unknown one may raise the event, which is
  // why the captured list ends up holding just one 1.
  Bell().UnlockDecoration(1);  // logged, no event
  Bell().UnlockDecoration(404);
  EXPECT_EQ(Bell().GetBellNum(), 15);
  // In the bell phase the card count is the number of unlocked decorations, and the stages compare
  // against it. One decoration reaches stage 11 but not stage 12.
  EXPECT_EQ(Bell().MyCardsCount(), 1);
  EXPECT_TRUE(Bell().CanStageBeClaimed(11));
  EXPECT_FALSE(Bell().CanStageBeClaimed(12));
  // A change of zero is still announced, as the pair {15, 0}, so listeners must expect a
  // notification without a new balance.
  Bell().ChangeBell(0, XmasBellActivityBI::PassLevelItemChangeReason(1));
  // Stepped while the listeners are still attached, so that anything delivered during the step is
  // captured too.
  Step();
  EventDispatcher::Instance()->RemoveEventListener("XMAS_DECORATION_UNLOCK_STATE_CHANGED", t1);
  EventDispatcher::Instance()->RemoveEventListener("XMAS_BELL_NUM_CHANGED", t2);
  EXPECT_EQ(unlocked, (std::vector<int>{1}));
  // Pairs of new balance and difference: buying decoration 1 takes 20 to 15, and the zero change
  // repeats 15.
  EXPECT_EQ(bells, (std::vector<std::pair<int, int>>{{15, -5}, {15, 0}}));
  const auto card = Items(BiEventRM9::ITEM_CARD).back();
  EXPECT_EQ(card.reason(), BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD);
  EXPECT_EQ(card.card_id(), 1u);
}

TEST_F(XmasModelTest, StagesPayOnceAndTheLastSetsThePhaseFinalFlag) {
  Diamonds(0);
  EXPECT_FALSE(Snow().ClaimStage(1)) << "no card yet";
  EXPECT_FALSE(Snow().ClaimStage(99)) << "a stage of neither phase";
  // Cards are put into the album directly, without a purchase, because stages look at what is
  // owned and not at how it was obtained.
  Albums().SaveCard(20001, false);
  ASSERT_TRUE(Snow().ClaimStage(1));
  EXPECT_FALSE(Snow().ClaimStage(1));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 5);
  Albums().SaveCard(20002, false);
  ASSERT_TRUE(Snow().ClaimStage(2));
  // The second stage adds 7 to the 5 from the first. A reward identifier that is not known must
  // not stop the remaining rewards from being paid.
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 12) << "the unknown reward id is skipped";
  EXPECT_TRUE(Albums().IsMyCard(20003)) << "the stage's album card";
  EXPECT_TRUE(Record().ClaimedFinalReward());
  // Each phase has its own final flag, so finishing the snow stages must leave the bell's unset.
  EXPECT_FALSE(Record().ClaimedBellFinalReward());

  At(14 * kDay);
  ASSERT_EQ(Now(), State::Bell);
  Record().Bell = 100;
  // The purchase results are not checked here. The claims that follow are asserted and fail if a
  // decoration is missing.
  Bell().BuyDecoration(1);
  ASSERT_TRUE(Bell().ClaimStage(11));
  Bell().BuyDecoration(3);
  ASSERT_TRUE(Bell().ClaimStage(12));
  EXPECT_TRUE(Bell().AllStagesClaimed());
  EXPECT_TRUE(Albums().IsMyCard(30001));
  EXPECT_EQ(Now(), State::Bell) << "the bell phase stays open after its last stage";
  windows.clear();
  // Both stages are already claimed at this point, so the outcome depends on the stage passed in
  // and not on AllStagesClaimed: 11 touches no window, 12 closes them.
  Bell().AfterClaimStage(11);
  EXPECT_TRUE(windows.empty());
  Bell().AfterClaimStage(12);
  EXPECT_EQ(windows, (std::vector<std::string>{"close all"}));
  // Asking uses the answer up: the first call returns true and later ones false. A caller must
  // therefore ask only when it is ready to play the animation.
  EXPECT_TRUE(Bell().ShouldPlayFinalBuildingAniamtion());
  EXPECT_FALSE(Bell().ShouldPlayFinalBuildingAniamtion());
}

// The album guide of the bell event applies once its final stage is claimed,
// while the event runs or pays out.
TEST_F(XmasModelTest, TheBellAlbumGuideAppliesOnceTheFinalBellStageIsClaimed) {
  GalleryGuider& guider = *GalleryGuider::Instance();
  WorldGuideManager::Instance()->CurrentStep = 0;
  CompleteSnow();
  EXPECT_FALSE(guider.CheckXmasActivityGuider()) << "the snow phase's stages are not the bell's";
  At(14 * kDay);
  Record().Bell = 100;
  Bell().BuyDecoration(1);
  ASSERT_TRUE(Bell().ClaimStage(11));
  EXPECT_FALSE(guider.CheckXmasActivityGuider()) << "a bell stage is left";
  Bell().BuyDecoration(3);
  ASSERT_TRUE(Bell().ClaimStage(12));
  EXPECT_TRUE(guider.CheckXmasActivityGuider());
  At(21 * kDay);
  EXPECT_TRUE(guider.CheckXmasActivityGuider()) << "the reward time";
  At(23 * kDay);
  EXPECT_FALSE(guider.CheckXmasActivityGuider()) << "the event is over";
}

TEST_F(XmasModelTest, BellLevelsArePlayedInOrderAndOnlyAWinKeepsItsBells) {
  const auto& levels = Bell().Levels().ActivityLevelConfigs();
  ASSERT_GE(levels.size(), 2u) << "the bell levels of map 99";
  CompleteSnow();
  At(14 * kDay);
  ASSERT_EQ(Now(), State::Bell);
  ASSERT_NE(Bell().GetLevel(), nullptr);
  const int first = Bell().GetLevel()->ActivityLevelId();
  EXPECT_EQ(first, levels[0]->ActivityLevelId());
  // Entering returns the count after the increase, so the first entry gives 1.
  EXPECT_EQ(Bell().IncreaseLevelEnterCount(first), 1);
  EXPECT_EQ(Bell().IncreaseLevelEnterCount(first), 2);
  // EnterTime is not a plain read. It adds an entry itself, and after the two above it returns 3,
  // so calling it merely to look would shift the count.
  EXPECT_EQ(EventLevelEntry::EnterTime(static_cast<int>(ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL), first), 3)
      << "the level record's ask counts the entry";

  // A won attempt keeps its bells and moves on.
  auto lc = Level(levels[0]->LevelId(), first, ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL);
  lc->AddCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL, 8);
  Bell().SaveResult(*lc);
  // The 3 bells held at the start plus the 8 from the level, with no multiplier in this phase.
  EXPECT_EQ(Bell().GetBellNum(), 11);
  // Bell changes are reported under the ActivityLevelId, whereas the snow phase reports the
  // LevelId.
  EXPECT_EQ(Items(BiEventRM9::ITEM_EVENT_RING_BELL).back().data1(), std::to_string(first));
  EXPECT_EQ(Bell().GetLevel()->ActivityLevelId(), levels[1]->ActivityLevelId());
  EXPECT_FALSE(Bell().AllLevelsCompleted());
  // Marking every row as won leaves no level to offer. Null from GetLevel is then the normal end
  // of the sequence, and callers have to handle it.
  for (const auto& row : levels) Record().LevelResult.Set(std::to_string(row->ActivityLevelId()), true);
  EXPECT_EQ(Bell().GetLevel(), nullptr);
  EXPECT_TRUE(Bell().AllLevelsCompleted());
}

TEST_F(XmasModelTest, TheSnowBadgeLightsOnlyForACardTheBalanceBuys) {
  auto& dots = *RedPointCenter::Instance();
  dots.Init();
  Record().Snow = 5;
  Snow().UpdateRemind();
  EXPECT_EQ(dots.Get(XmasSnowActivityModel::kBadge), 0);
  // This brings the balance to exactly 10, the price of card 20001, so the test also covers the
  // boundary where the balance just suffices.
  Snow().ChangeSnow(5, XmasSnowActivityBI::PassLevelItemChangeReason(1001));
  EXPECT_EQ(dots.Get(XmasSnowActivityModel::kBadge), 0) << "earning does not refresh it";
  Snow().UpdateRemind();
  EXPECT_EQ(dots.Get(XmasSnowActivityModel::kBadge), 1);
  ASSERT_TRUE(Snow().BuyCard(20001));
  // No UpdateRemind call is needed here: the purchase refreshes the badge itself, and with 0 snow
  // left it goes out.
  EXPECT_EQ(dots.Get(XmasSnowActivityModel::kBadge), 0) << "spending refreshes it";
}

TEST_F(XmasModelTest, TheMapDownloadEndsProtectModeOnlyWhileTheEventShows) {
  const auto reachability = engine::Application::InternetReachability();
  // The network state is global to the process. It is set to unreachable so the result does not
  // depend on a real connection, and put back at the end.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  auto* versions = CorvaneKit::Asset::VersionManager::Instance();
  // Switched on beforehand, because the flag is what shows whether the helper acted.
  versions->ProtectMode = true;
  At(30 * kDay);
  ASSERT_EQ(Now(), State::None);
  XmasActivityModelHelper::DownloadRestaurantResource();
  EXPECT_TRUE(versions->ProtectMode) << "nothing in state None";
  At(11 * kDay);
  XmasActivityModelHelper::DownloadRestaurantResource();
  EXPECT_FALSE(versions->ProtectMode);
  engine::Application::SetInternetReachability(reachability);
}

}  // namespace
}  // namespace xmastest

namespace xmastest {
namespace {

// The bell levels' milestone, timeline and upgrade rows: the row at position
// id - 1 first, then a scan; an id no milestone has is none, while a timeline
// or upgrade id no row has falls back to position id - 1; a level id never
// names a milestone. The file's "i18n" texts reach the localization store and
// its timelines the log.
TEST_F(XmasModelTest, TheBellLevelFileGivesRowsByPositionThenScanAndItsTexts) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  const auto downloaded = engine::Application::PersistentDataPath() / "downloaded";
  const auto file = downloaded / (std::string(XmasBellLevelConfigManager::kLevelsPath) + ".json");
  std::filesystem::create_directories(file.parent_path());
  // The rows are deliberately out of order, so position and identifier disagree for 1 and 2 and
  // the scan has to correct them. The timeline and upgrade tables use the same order, which lets
  // one expected value serve both.
  std::ofstream(file) << R"({"activityconfig": [], "level": [],
    "timeline": [{"LevelId": 2, "Infos": []}, {"LevelId": 1, "Infos": []}, {"LevelId": 5, "Infos": []}],
    "activityupgrade": [{"activityLevelId": 2, "7": 20}, {"activityLevelId": 1, "7": 10},
                        {"activityLevelId": 5, "7": 50}],
    "milestones": [{"Id": 2, "MilestoneReward": "b", "RewardBox": 20},
                   {"Id": 1, "MilestoneReward": "a", "RewardBox": 10},
                   {"Id": 3, "MilestoneReward": "c", "RewardBox": 30}],
    "i18n": [{"Key": "&key.UI_xmas_bell_test_only", "En": "Bells"}]})";
  engine::Resources::SetDownloadedRoot(downloaded);
  auto& levels = XmasBellLevelConfigManager::instance();
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // The previous handler is kept and restored right after loading, so that only messages from
  // InitConfigs are captured and later logging goes where it did before.
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  levels.InitConfigs();
  engine::Debug::SetHandler(previous);
  EXPECT_TRUE(log->Contains("timeline [{")) << "the timelines are logged";
  // id -> the level id of the row found (0: none): 1 and 2 by the scan, 3 by
  // its position, 5 by the scan past the table's end, 4 nowhere.
  for (auto [id, found] : {std::pair{1, 1}, {2, 2}, {3, 5}, {5, 5}, {4, 0}, {0, 0}}) {
    SCOPED_TRACE(id);
    auto timeline = levels.GetTimeLineConfigByActivityLevelId(id);
    EXPECT_EQ(timeline ? timeline->LevelId() : 0, found);
    auto upgrades = levels.GetUpgradeConfigByActivityLevelId(id);
    // The upgrade value is ten times its row's level, so 50 for identifier 3 shows that the same
    // fallback row was chosen. No row gives 0.
    EXPECT_EQ(upgrades ? upgrades->at("7") : 0, found * 10);
  }
  for (auto [id, box] : {std::pair{1, 10}, {2, 20}, {3, 30}}) {
    auto row = levels.GetMilestoneConfigByMilestoneId(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->RewardBox(), box) << id;
  }
  EXPECT_EQ(levels.GetMilestoneConfigByMilestoneId(9), nullptr);
  EXPECT_EQ(levels.GetMilestoneConfigByMilestoneId(0), nullptr);
  // A milestone with Id 1 does exist, so null here shows that the level lookup does not fall
  // through to the milestone identifiers.
  EXPECT_EQ(levels.GetMilestoneConfigByLevelId(1), nullptr);
  bool text = false;  // the file's own texts reach the localization store
  // Any language will do, since the check is that the text arrived and not how the store names its
  // languages.
  for (const auto& [language, texts] : ReplaceLocalConfigManager::Instance().GetLocaleConfigs())
    if (auto it = texts.find("&key.UI_xmas_bell_test_only"); it != texts.end() && it->second == "Bells") text = true;
  EXPECT_TRUE(text);
  // The manager is a shared instance, so its tables would otherwise carry over into later tests.
  // The file and the download root must be gone before InitConfigs runs again, or it would load
  // the same rows once more.
  std::filesystem::remove(file);
  engine::Resources::SetDownloadedRoot({});
  levels.InitConfigs();
}

// The album funnel events name the event's type; "own"/"miss" describe the
// reporting phase's own album, and no album leaves them empty. The bell
// phase's help and share go out as the snow phase's do, under its own type.
TEST_F(XmasModelTest, TheAnalyticsNameTheEventAndEachPhaseReportsItsOwnAlbum) {
  auto last = [](BiEventRM9::GameEventType type) {
    std::pair<std::string, std::string> out{"<none>", "<none>"};
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_game_event() && m.game_event().game_event_type() == type)
        out = {m.game_event().data1(), m.game_event().data2()};
    return out;
  };
  using Texts = std::pair<std::string, std::string>;
  XmasBellActivityBI::OpenGallery();
  EXPECT_EQ(last(BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY), (Texts{"OPS_EVENT_TYPE_XMAS", ""}));
  // These three cards make up the snow phase's album and none of them belongs to the bell's, so
  // the same collection reads "own" for one phase and "miss" for the other.
  for (int card : {20001, 20002, 20003}) Albums().SaveCard(card, false);
  XmasSnowActivityBI::ViewCards();
  EXPECT_EQ(last(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD), (Texts{"OPS_EVENT_TYPE_XMAS", "own"}));
  XmasBellActivityBI::ViewCards();
  EXPECT_EQ(last(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD), (Texts{"OPS_EVENT_TYPE_XMAS", "miss"}));
  auto album = Snow().GalleryActivityConfig;
  // The album is taken away just for this report and put back afterwards, because the model
  // outlives the call.
  Snow().GalleryActivityConfig = nullptr;
  XmasSnowActivityBI::ShareGallery();
  EXPECT_EQ(last(BiEventRM9::GAME_EVENT_SHARE_CARD), (Texts{"OPS_EVENT_TYPE_XMAS", ""}));
  Snow().GalleryActivityConfig = album;

  XmasBellActivityBI::ShowHelp();
  XmasBellActivityBI::Share();
  const auto help = Ops(XmasBellActivityBI::kEventType, BiEventRM9::OPS_EVENT_ACTION_POP_HELP);
  const auto share = Ops(XmasBellActivityBI::kEventType, BiEventRM9::OPS_EVENT_ACTION_REWARD_SHARE);
  // The sizes are asserted before indexing, and exactly one event of each kind also rules out a
  // double report.
  ASSERT_EQ(help.size(), 1u);
  ASSERT_EQ(share.size(), 1u);
  EXPECT_FALSE(help[0].is_auto());
  EXPECT_EQ(share[0].data1(), "0") << "no decoration unlocked";
  EXPECT_EQ(share[0].event_id(), Bell().ActivityId);
}

}  // namespace
}  // namespace xmastest
