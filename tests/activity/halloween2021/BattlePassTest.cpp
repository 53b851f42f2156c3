// The battle pass: levels by experience, claims, the golden pass, the spin,
// the guide's start, and a saved record on a changed reward line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Halloween2021Fixture.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "support/game/QueuedAnalytics.h"
#include "activity/halloween2021/Halloween2021HubPopups.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/battlepass/CommonBattlePassActivityConfigManager.h"
#include "config/GameTables.h"
#include "config/ReplaceLocalConfigManager.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"
#include "ui/views/CommonGetRewardItemView.h"
#include "economy/CommonUtilsUpgrade.h"
#include "engine/Random.h"

namespace halloween2021test {
namespace {

using Cell = CommonBattlePassActivityModel;

// Drives the battle pass on the Halloween 2021 fixture's configuration and checks what reaches its
// record, the shop callbacks, the reward window and the analytics queue. Added experience raises
// the level, a reached level turns a reward cell from LOCK to CANGET, and a claim turns it to
// GETFINISH. The fixture's three reward rows cost 10, 20 and 30 experience; reaching the last one
// already completes the track, and the level then reads 3. Several tests replace state held by
// singletons or static setters, so the order of setup and reset matters.
class BattlePassTest : public Halloween2021Fixture {
 protected:
  void TearDown() override {
    // The product source is set through a static call and would outlive the test that replaced it,
    // so it is emptied before the fixture's own teardown.
    CommonUtils::SetStoreProductSource({});
    Halloween2021Fixture::TearDown();
  }
  // The guide has run: claims and the red dot count.
  static void FinishGuide() {
    Pass().InitGuideData();
    // InitGuideData leaves the record at Step1, so the finished step is written after it.
    PassRecord().GuideStep = CommonBattlePassActivityModel::Step5;
  }
};

// Level and Exp are stored apart: Exp holds only what the passed rows have not used up. 9 + 1 pays
// row 0 exactly and leaves 0.
TEST_F(BattlePassTest, ExperienceCarriesOverAndTheLastRowIsNeverSpent) {
  Pass().AddExp(9);
  EXPECT_EQ(PassRecord().Level(), 0);
  Pass().AddExp(1);
  EXPECT_EQ(PassRecord().Level(), 1);
  EXPECT_EQ(PassRecord().Exp(), 0);
  EXPECT_EQ(CellState(1, false), Cell::CANGET);
  // The golden cell opens with the level alone; whether the golden pass is owned does not show in
  // the cell's state.
  EXPECT_EQ(CellState(1, true), Cell::CANGET);
  EXPECT_EQ(Pass().LevelUpList(), (std::vector<int>{1}));
  // Row 1 takes 20 of the 25 and 5 stay. That reaches the last row, so the level goes from 1
  // straight to 3, while the level-up list gains only 2 and keeps the earlier 1.
  Pass().AddExp(25);
  EXPECT_EQ(PassRecord().Level(), 3);
  EXPECT_EQ(PassRecord().Exp(), 5);
  EXPECT_EQ(Pass().LevelUpList(), (std::vector<int>{1, 2}));
  // Completed: experience only accumulates for spins.
  Pass().AddExp(30);
  EXPECT_EQ(PassRecord().Level(), 3);
  // 5 + 30 = 35 is more than the last row's 30, yet nothing is deducted.
  EXPECT_EQ(PassRecord().Exp(), 35);
  EXPECT_EQ(Pass().GetToNextLevelExp(), 30);
}

// The first cell is claimable from the start, but IsHasReward also looks at the guide step and at
// golden ownership. The test lifts these conditions one at a time, so each change of the answer
// has a single cause.
TEST_F(BattlePassTest, RedDotWaitsForTheGuideAndGoldenNeedsThePass) {
  Pass().InitGuideData();
  EXPECT_EQ(CellState(0, false), Cell::CANGET);
  EXPECT_EQ(PassRecord().GuideStep(), CommonBattlePassActivityModel::Step1);
  EXPECT_FALSE(Pass().IsHasReward());
  PassRecord().GuideStep = CommonBattlePassActivityModel::Step5;
  EXPECT_TRUE(Pass().IsHasReward());
  // Takes the one free reward open at level 0, so that only the golden reward of the same cell is
  // left to raise the dot.
  Pass().GetFreeRewardForCell(*PassRecord().RewardLineCell[0], {});
  EXPECT_FALSE(Pass().IsHasReward()) << "golden rewards wait for the golden pass";
  Pass().OnBuyGoldenSucc(*GameConfigManager::Instance()->GetShopConfig(9101));
  EXPECT_TRUE(Pass().IsHasGoldenRoll());
  EXPECT_TRUE(Pass().IsHasReward());
}

// The foreign item 9102 goes first, while the record is still unbought; after 9101 the flag would
// be true whatever 9102 did.
TEST_F(BattlePassTest, OnlyThisPassesGoldenItemIsDelivered) {
  Pass().OnBuyGoldenSucc(*GameConfigManager::Instance()->GetShopConfig(9102));
  EXPECT_FALSE(PassRecord().IsBuyGoldenRoll());
  Pass().OnBuyGoldenSucc(*GameConfigManager::Instance()->GetShopConfig(9101));
  EXPECT_TRUE(PassRecord().IsBuyGoldenRoll());
}

TEST_F(BattlePassTest, AGoldPurchaseOfThePassesGoldenItemReportsOneSuccess) {
  using Bi = CorvaneKit::Network::API::Protocol::BiEventRM9;
  // Collects the purchase successes queued from the given index on. The queue is not cleared
  // between the two purchases, so the caller notes its size first and passes that in.
  auto successes = [](std::size_t from) {
    std::vector<Bi::MonetizationIAPEvent> out;
    const auto queued = testsupport::QueuedRm9Events();
    for (std::size_t i = from; i < queued.size(); ++i)
      if (queued[i].has_monetization_i_a_p_event() &&
          queued[i].monetization_i_a_p_event().monetization_event_type() == Bi::MONETIZATION_EVENT_IAP_PURCHASE_SUCCESS)
        out.push_back(queued[i].monetization_i_a_p_event());
    return out;
  };
  // The purchase analytics name reward 101 (a diamond reward row).
  Config::Rows<Config::RewardsConfig> rewards;
  // Assigning RewardsConfigs replaces the whole table, so the rows already there are copied over
  // before row 101 is added.
  if (const auto& shipped = GameConfigManager::Instance()->RewardsConfigs)
    for (const auto& row : *shipped) rewards.push_back(row);
  auto row101 = std::make_shared<Config::RewardsConfig>();
  row101->Id = 101;
  row101->Type = 1;
  rewards.push_back(row101);
  GameConfigManager::Instance()->RewardsConfigs = rewards;

  const int gold = static_cast<int>(StoreUIModel::ProductType::Gold);
  auto golden = GameConfigManager::Instance()->GetShopConfig(9101);
  auto other = GameConfigManager::Instance()->GetShopConfig(9102);
  // Both configurations are dereferenced below, so a missing one has to stop the test here.
  ASSERT_TRUE(golden && other);

  std::size_t before = testsupport::QueuedRm9Events().size();
  BIIAPExtra extra;
  extra.transactionId = "gold-7";
  // Goes through the store's reward callback instead of calling OnBuyGoldenSucc directly, so the
  // product type, the item and the transaction id take the route of a Gold purchase. The record
  // and the single queued event are both results of this one call.
  StoreUIModel::Instance()->InvokeIPARewardCallback(true, gold, *golden, extra);
  EXPECT_TRUE(PassRecord().IsBuyGoldenRoll());
  auto reported = successes(before);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].product_id(), StoreUIModel::GetProductId(*golden));
  EXPECT_EQ(reported[0].transction_id(), "gold-7");
  EXPECT_EQ(reported[0].reward_amount(), 0);
  EXPECT_EQ(reported[0].data3(), "101");

  // Another Gold item is not the pass's: no success from the pass.
  before = testsupport::QueuedRm9Events().size();
  StoreUIModel::Instance()->InvokeIPARewardCallback(true, gold, *other, extra);
  // The same transaction id is used again, so the shop item is the only thing that differs from
  // the purchase that was reported.
  EXPECT_TRUE(successes(before).empty());
}

TEST_F(BattlePassTest, AnOwnedReportWithoutAReceiptGrantsNoGoldenPass) {
  // This source claims that every product is owned. Neither the golden check nor the saved flag
  // may follow from that claim alone.
  CommonUtils::SetStoreProductSource({.localizedPrice = {}, .hasOwnedProduct = [](const auto&) { return true; }});
  EXPECT_FALSE(Pass().IsHasGoldenRoll());
  EXPECT_FALSE(PassRecord().IsBuyGoldenRoll());
}

TEST_F(BattlePassTest, ClaimingAllMergesAmountsInFirstSeenOrderAndGrantsOneCardPerDecorationReward) {
  FinishGuide();
  Pass().OnBuyGoldenSucc(*GameConfigManager::Instance()->GetShopConfig(9101));
  Pass().AddExp(30);  // levels 1 and 2 reached
  // Drops whatever was shown during setup, so the single entry expected below comes from
  // GetAllRewards.
  shownRewards.clear();
  Pass().GetAllRewards();
  ASSERT_EQ(shownRewards.size(), 1u);
  // Coins: 5 (free 0) + 7 (golden 1) + 5 (free 2) + 50 (golden 2); gems 1; card 501 twice.
  EXPECT_EQ(shownRewards[0], (std::vector<std::pair<int, int>>{{2, 67}, {1, 1}, {501, 2}}));
  EXPECT_EQ(Value(Record().GotBuildingCardDict, 501), 1) << "one card, whatever the count";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(CellState(i, false), Cell::GETFINISH) << i;
    EXPECT_EQ(CellState(i, true), Cell::GETFINISH) << i;
  }
  shownRewards.clear();
  // With each cell at GETFINISH, a second claim must not even open an empty window.
  Pass().GetAllRewards();
  EXPECT_TRUE(shownRewards.empty());
}

TEST_F(BattlePassTest, ASingleCardClaimGrantsOneCardWhateverItsCount) {
  FinishGuide();
  Pass().AddExp(10);
  bool closed = false;
  // The callback has to have run by the time the call returns, since the flag is read on the next
  // line.
  Pass().GetFreeRewardForCell(*PassRecord().RewardLineCell[1], [&closed] { closed = true; });
  EXPECT_TRUE(closed);
  EXPECT_EQ(Value(Record().GotBuildingCardDict, 501), 1);
  EXPECT_EQ(CellState(1, false), Cell::GETFINISH);
  // Claiming the free side leaves the golden side of the same row untouched.
  EXPECT_EQ(CellState(1, true), Cell::CANGET);
}

TEST_F(BattlePassTest, SpinCostComesFirstAndColumnsFollowTheSpinCount) {
  // 10 + 20 pays the first two rows exactly, so the track is complete with 0 experience. A spin is
  // then refused: it returns index 0 and does not raise the spin count.
  Pass().AddExp(30);  // completed, nothing left
  ASSERT_EQ(PassRecord().Level(), 3);
  EXPECT_FALSE(Pass().IsCanPlaySpin());
  EXPECT_EQ(Pass().GetSpinRewardIndex(), 0);
  EXPECT_EQ(PassRecord().SpinPlayNumber(), 0);
  // A fixed seed makes the draws repeatable.
  engine::Random::InitState(7);
  std::vector<int> prizes;
  for (int spin = 1; spin <= 13; ++spin) {
    // Each turn starts at 0, gains 100 and must end at 0 again, so no spin is paid from an earlier
    // turn's leftover.
    Pass().AddExp(100);
    ASSERT_TRUE(Pass().IsCanPlaySpin());
    prizes.push_back(Pass().GetSpinRewardIndex());
    EXPECT_EQ(PassRecord().Exp(), 0) << "the cost is taken by the spin";
  }
  // Four spins give prize 1, the next seven give 2 and the last two give 3. The prize changes as
  // the spin count grows, in step with the weight columns checked below.
  EXPECT_EQ(prizes, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3}));
  struct Case {
    int played;
    int column;
  };
  for (const Case& c : {Case{3, 1}, Case{10, 2}, Case{999, 3}, Case{1000, 3}, Case{1001, 3}})
    EXPECT_EQ(Pass().SpinWeightColumn(c.played), c.column) << c.played;
}

// Saved progress is fitted to the new rows on reload: cells are added or dropped to match the row
// count, and leftover experience is applied again once the old last row is no longer the last.
TEST_F(BattlePassTest, SavedCellsFollowAChangedRewardLine) {
  FinishGuide();
  Pass().AddExp(100);  // completed: level 3, 70 left (the last row's 30 is not spent)
  Json longer = PassConfig();
  // The added rows cost 99 each, more than the 40 that remain, so the level stops at the first of
  // them.
  longer["rewardline"].push_back({{"Level", 3}, {"Coins", 99}, {"FreeReward", 2}, {"FreeRewardCount", 1}});
  longer["rewardline"].push_back({{"Level", 4}, {"Coins", 99}, {"FreeReward", 2}, {"FreeRewardCount", 1}});
  Reload(EventConfig(), longer);
  ASSERT_EQ(PassRecord().RewardLineCell.Count(), 5);
  // The leftover goes on: 70 pass the old last level (30) and leave 40.
  EXPECT_EQ(PassRecord().Level(), 3);
  EXPECT_EQ(PassRecord().Exp(), 40);
  // Level 3 now means that row 3 is reached, not that the track is complete, so cell 3 opens and
  // cell 4 stays locked.
  EXPECT_EQ(CellState(3, false), Cell::CANGET);
  EXPECT_EQ(CellState(4, false), Cell::LOCK);

  Json shorter = PassConfig();
  // Removes the third row by its index, leaving a saved level of 3 above the new row count; the
  // level has to come down to 2 or less.
  shorter["rewardline"].erase(2);
  Reload(EventConfig(), shorter);
  EXPECT_EQ(PassRecord().RewardLineCell.Count(), 2);
  EXPECT_LE(PassRecord().Level(), 2);
  Pass().GetAllRewards();  // never reads past either list
}

// The sub type decides only whether a golden item is sold. For "Other" the id is "bp-otherOther":
// the entry is still read, becomes the current pass and is stored under "Activity_bp-otherOther",
// but it has no shop configuration and so no golden pass.
TEST_F(BattlePassTest, EveryPassEntryIsTakenAndOnlyTheHalloweenSubTypeSellsTheGoldenPass) {
  for (const std::string sub : {"Other", ""}) {
    SCOPED_TRACE(sub);
    Model().ParseActivityServerData(activitytest::Reply(
        {{.id = "bp-other" + sub, .type = "OPS_EVENT_TYPE_COMMON_BATTLEPASS", .start = kStart, .end = kEnd,
          .rewardEnd = kEnd + 1000, .subType = sub, .config = PassConfig().dump()}}));
    EXPECT_EQ(Pass().ActivityId, "bp-other" + sub);
    EXPECT_EQ(Pass().SubActivityType, sub);
    EXPECT_EQ(Pass().subActivityType(), sub);
    EXPECT_TRUE(Pass().IsActivityAvailable()) << "its configuration was read";
    EXPECT_FALSE(Pass().GetShopConfig());
    EXPECT_FALSE(Pass().IsHasGoldenRoll());
    EXPECT_TRUE(Cook().ActivityDataNew->ActivityCommonBattlePass.ContainsKey("Activity_bp-other" + sub));
  }
  List();  // the Halloween 2021 pass again
  EXPECT_EQ(Pass().ActivityId, "bp21");
  EXPECT_TRUE(Pass().GetShopConfig());
}

#ifndef NDEBUG
// 35 experience completes the track with 5 left over, so level, experience, guide step and cells
// all have something to lose in the reset.
TEST_F(BattlePassTest, DebugResetStartsTheTrackAgain) {
  FinishGuide();
  Pass().AddExp(35);
  Pass().DeBugReSetRewardProgress();
  EXPECT_EQ(PassRecord().Level(), 0);
  EXPECT_EQ(PassRecord().Exp(), 0);
  EXPECT_EQ(PassRecord().GuideStep(), CommonBattlePassActivityModel::Step1);
  EXPECT_EQ(CellState(0, false), Cell::CANGET);
  EXPECT_EQ(CellState(1, false), Cell::LOCK);
}
#endif

}  // namespace
}  // namespace halloween2021test

namespace halloween2021test {
namespace {

// Reward 777 is in neither the reward table nor the picture table.
TEST_F(BattlePassTest, ARewardInNoTableGrantsNothing) {
  Json pass = PassConfig();
  pass["rewardline"][1]["FreeReward"] = 777;
  pass["rewardline"][1]["FreeRewardCount"] = 3;
  // The changed configuration has to be listed before the guide and the experience, as the record
  // is built on its rows.
  List(EventConfig(), pass);
  FinishGuide();
  Pass().AddExp(10);
  // The count is taken beforehand and compared afterwards, so the check is about the claim and not
  // about an assumed starting value.
  const int cards = Value(Record().GotBuildingCardDict, 777);
  Pass().GetFreeRewardForCell(*PassRecord().RewardLineCell[1], {});
  EXPECT_EQ(Value(Record().GotBuildingCardDict, 777), cards);
  EXPECT_FALSE(GalleryActivityModelManager::Instance()->IsMyCard(777));
  // The cell is still used up: a claim that grants nothing cannot be repeated.
  EXPECT_EQ(CellState(1, false), Cell::GETFINISH);
}

// At Step4 IsAutoPopUI itself opens the main window, passing false for isAuto. At Step5 it returns
// false and opens nothing, which is why the list holds exactly one entry.
TEST_F(BattlePassTest, TheGuidesAutomaticOpeningIsNotMarkedAsAutomatic) {
  std::vector<bool> opened;
  CommonBattlePassWindows::Instance().openMain = [&opened](bool isAuto) { opened.push_back(isAuto); };
  PassRecord().GuideStep = CommonBattlePassActivityModel::Step4;
  EXPECT_TRUE(Pass().IsAutoPopUI());
  PassRecord().GuideStep = CommonBattlePassActivityModel::Step5;
  EXPECT_FALSE(Pass().IsAutoPopUI());
  EXPECT_EQ(opened, std::vector<bool>{false});
}

// The claimed rewards' window: rows in first-seen order, the amounts of
// pictured event items not drawn.
TEST_F(BattlePassTest, TheRewardWindowListsTheRewardsInFirstSeenOrderWithoutTheirAmounts) {
  UninstallHalloween2021HubPopups();
  // The popups are installed afresh before the first claim, which is then expected to open a real
  // CommonGetRewardController window.
  InstallHalloween2021HubPopups();
  FinishGuide();
  Pass().AddExp(10);
  Pass().GetFreeRewardForCell(*PassRecord().RewardLineCell[1], {});
  auto* window = UIManager::Instance()->GetUIWindow<CommonGetRewardController>();
  ASSERT_NE(window, nullptr);
  engine::Transform* parent = window->ContentLessThan4.Get();
  ASSERT_NE(parent, nullptr);
  ASSERT_GE(parent->ChildCount(), 1);
  CommonGetRewardItemView card;
  card.FindChildren(parent->GetChild(0), false);
  ASSERT_TRUE(card.Text);
  // The free reward of row 1 is card 501 with a count of 2; its text exists but is inactive.
  EXPECT_FALSE(card.Text->gameObject()->ActiveSelf());
  window->OnCloseClick();
  // The first window is closed and stepped past before the next claim, and the window is looked up
  // again below instead of reusing the old pointer.
  Step(30);

  Pass().OnBuyGoldenSucc(*GameConfigManager::Instance()->GetShopConfig(9101));
  // Free 1 was claimed above, so no card appears this time; the coins still add up to 5 + 7 + 5 +
  // 50 = 67.
  Pass().AddExp(20);  // the last level: free 0 (coins), golden 0 (gems), golden 1, free 2 and golden 2 (coins)
  Pass().GetAllRewards();
  window = UIManager::Instance()->GetUIWindow<CommonGetRewardController>();
  ASSERT_NE(window, nullptr);
  parent = window->ContentLessThan4.Get();
  std::vector<std::string> shown;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    CommonGetRewardItemView row;
    row.FindChildren(parent->GetChild(i), false);
    if (row.Text) shown.push_back(row.Text->text());
  }
  // The expected texts come from the game's own formatter, so the test fixes order and amounts but
  // not the wording.
  EXPECT_EQ(shown, (std::vector<std::string>{Config::RewardsConfig::ParseRewardNumTextByRewardId(2, 67),
                                             Config::RewardsConfig::ParseRewardNumTextByRewardId(1, 1)}))
      << "coins first: seen first, though their id is the higher one";
}

}  // namespace
}  // namespace halloween2021test

namespace halloween2021test {
namespace {

// A second text replaces every table and map; a missing section reads empty;
// the texts the pass adds reach the localization store.
TEST_F(BattlePassTest, ASecondTextReplacesEveryTableAndItsTextsReachTheLocalization) {
  auto& tables = CommonBattlePassActivityConfigManager::Instance();
  ASSERT_EQ(tables.GetSpinDic().size(), 3u);
  // Two activity rows are given, and the first one, Id 7, is the one in use. The spin table is
  // keyed by Id, so its single row is found at 2. The picture, weight and guide sections are left
  // out and must read empty.
  Json second{{"activityconfig", {{{"Id", 7}, {"ParmInt", 40}}, {{"Id", 8}, {"ParmInt", 50}}}},
              {"rewardline", {{{"Level", 0}, {"Coins", 5}}}},
              {"spin", {{{"Id", 2}, {"Type", 2}, {"Value", 99}}}},
              {"i18n", {{{"Key", "&key.UI_pass_test_only"}, {"En", "Pass"}}}}};
  tables.InitConfigs(second.dump());
  ASSERT_NE(tables.GetActivityConfig(), nullptr);
  EXPECT_EQ(tables.GetActivityConfig()->Id(), 7);
  EXPECT_EQ(tables.GetRewardLine().size(), 1u);
  ASSERT_EQ(tables.GetSpinDic().size(), 1u);
  EXPECT_EQ(tables.GetSpinDic().at(2)->Value(), 99);
  EXPECT_TRUE(tables.GetRewardImage().empty());
  EXPECT_TRUE(tables.GetSpinWeightList().empty());
  EXPECT_TRUE(tables.GetGuidConfigList().empty());
  bool found = false;
  // Searches each language's texts, so the test does not depend on the key under which the English
  // column is stored.
  for (const auto& [language, texts] : ReplaceLocalConfigManager::Instance().GetLocaleConfigs())
    if (auto it = texts.find("&key.UI_pass_test_only"); it != texts.end() && it->second == "Pass") found = true;
  EXPECT_TRUE(found);

  tables.InitConfigs(Json{{"rewardline", Json::array()}}.dump());
  // Without an activity section the earlier row 7 is dropped, not kept.
  EXPECT_EQ(tables.GetActivityConfig(), nullptr);
  // Not a JSON object: the tables stay.
  tables.InitConfigs(PassConfig().dump());
  tables.InitConfigs("[1, 2]");
  // The three spins are those of PassConfig, loaded just before; the array is valid JSON but
  // changes nothing.
  EXPECT_EQ(tables.GetSpinDic().size(), 3u);
}

}  // namespace
}  // namespace halloween2021test
