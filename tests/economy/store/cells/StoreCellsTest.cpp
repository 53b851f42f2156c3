// The store's cells: the diamond-pack cell's tags, promotions, countdown,
// price and taps; the gift-bag cell's amounts and reused reward cells; the
// boost cell's three states, its taps and its guide.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/store/cells/StoreBoostItemNewController.h"
#include "economy/store/cells/StoreCellText.h"
#include "economy/store/cells/StoreGiftbagItemNewController.h"
#include "economy/store/cells/StorePurchaseItemNewController.h"
#include "economy/store/window/StoreUiFixture.h"
#include "engine/ui/Selectable.h"
#include "ui/Notice3Controller.h"
#include "ui/TipBoxController.h"
#include "ui/views/StoreBoostItemNewView.h"
#include "ui/views/StoreGiftbagItemNewView.h"
#include "ui/views/StoreGiftbagRewardView.h"
#include "ui/views/StorePurchaseItemNewView.h"
#include "world/ClientMgr.h"

namespace storeuitest {
namespace {

// Creates single cells under a holder, or opens the whole store, and compares what the cell's view
// shows and what a press does with the state the test has set. Promotions come from the fixture's
// offers object, boost unlocks from unlockedUpTo, and balances from the shared models. A cell
// reads this state in Init and Refresh, so a test sets it before creating the cell or calls
// Refresh after changing it. Presses go straight to the bound buttons, followed by Step where the
// result needs frames to appear.
class StoreCellsTest : public StoreUiFixture {
 protected:
  void SetUp() override {
    StoreUiFixture::SetUp();
    holder = engine::GameObject::Create("CellHolder", UIRoot::Instance()->mRoot.Get(), true);
  }
  // Returns null when the layout cannot be created, so callers assert the result first. The
  // promotions in offers must be set before the call, since Init already draws them.
  StorePurchaseItemNewController* Pack(int shopId) {
    auto* cell = StorePurchaseItemNewController::Create(holder->transform());
    if (cell) cell->Init(Shop(shopId));
    return cell;
  }
  StoreGiftbagItemNewController* Gift(int shopId) {
    auto* cell = StoreGiftbagItemNewController::Create(holder->transform());
    if (cell) cell->Init(Shop(shopId));
    return cell;
  }
  // Collects the texts in cell order and passes over hidden cells, because a reused gift bag keeps
  // cells it no longer needs.
  static std::vector<std::string> ShownRewardTexts(StoreGiftbagItemNewController* cell) {
    std::vector<std::string> texts;
    for (const auto& reward : cell->RewardCells())
      if (reward && reward->gameObject()->ActiveSelf()) texts.push_back(TextOf(reward->View().__Text));
    return texts;
  }
  engine::GameObject* holder = nullptr;
};

TEST_F(StoreCellsTest, NumbersAreWrittenWithThousandsSeparators) {
  EXPECT_EQ(StoreCellText::N0(0), "0");
  EXPECT_EQ(StoreCellText::N0(999), "999");
  EXPECT_EQ(StoreCellText::N0(1200), "1,200");
  EXPECT_EQ(StoreCellText::N0(1234567), "1,234,567");
  EXPECT_EQ(StoreCellText::N0(-2400), "-2,400");
  // The smallest 64-bit value has no positive counterpart, so a formatter that simply negates its
  // input would overflow here.
  EXPECT_EQ(StoreCellText::N0(INT64_MIN), "-9,223,372,036,854,775,808");
  EXPECT_EQ(StoreCellText::Decimal(4.99f), "4.99");
  EXPECT_EQ(StoreCellText::Decimal(5.0f), "5");
}

// The tag flag is the visibility of the whole badge group; most and best are the two labels inside
// it, which keep their own active flags.
struct TagCase {
  int shopId;  // Best_Deal 0, 2.0, 1.0, 0.5 in the shipped table
  bool saleLive;
  bool tag, most, best;
};

// A badge of 2.0 gives the most label and 1.0 the best label, while 0.5 has the whole part 0 and
// shows no tag, just like 0. The last case repeats pack 2 during a sale: the group is hidden
// although its most label stays active.
TEST_F(StoreCellsTest, APackShowsItsTagByTheWholePartOfItsBadgeAndNoneWhileAnyPackSaleRuns) {
  const TagCase cases[] = {
      {1, false, false, false, false}, {2, false, true, true, false}, {3, false, true, false, true},
      {4, false, false, false, false}, {2, true, false, true, false},
  };
  for (const TagCase& c : cases) {
    // The trace number joins both inputs: 21 means pack 2 with a sale running, 20 the same pack
    // without one.
    SCOPED_TRACE(c.shopId * 10 + c.saleLive);
    offers.gemSaleLive = c.saleLive;
    auto* cell = Pack(c.shopId);
    ASSERT_NE(cell, nullptr);
    StorePurchaseItemNewView& v = cell->View();
    EXPECT_TRUE(v.MissingPaths().empty());
    EXPECT_EQ(Shown(v.__mostAndBest), c.tag);
    // When neither label is expected the group is hidden, and the state of the labels inside it is
    // left open.
    if (c.most || c.best) {
      EXPECT_EQ(v.__mostAndBestMose->ActiveSelf(), c.most);
      EXPECT_EQ(v.__mostAndBestBest->ActiveSelf(), c.best);
    }
    EXPECT_EQ(TextOf(v.__nowPriceText), "$" + StoreCellText::Decimal(Shop(c.shopId)->Price()))
        << "no platform catalogue: the configured dollar price";
    EXPECT_FALSE(Shown(v.__noads));
  }
}

TEST_F(StoreCellsTest, BonusMultiplesShowTheRegularAndTheMultipliedAmount) {
  offers.handsel = {3};
  // The entry carries 1 and the cell shows X2, so 1200 diamonds become 2,400.
  offers.sales[3] = StoreSaleEntry{3, 1, 0, 0, 0, 0};
  auto* cell = Pack(3);  // 1200 diamonds
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(TextOf(cell->View().__originalGemNumber), "1,200");
  EXPECT_EQ(TextOf(cell->View().__nowGemNumber), "2,400");
  EXPECT_EQ(TextOf(cell->View().__handselMultiplesNum), "X2");
  EXPECT_TRUE(Shown(cell->View().__handselMultiplesRoot));

  // The sale entry stays in place; taking the pack out of handsel is enough to bring back the
  // single amount.
  offers.handsel.clear();
  cell->Refresh();
  EXPECT_EQ(TextOf(cell->View().__nowGemNumber), "1,200");
  EXPECT_FALSE(Shown(cell->View().__originalGemNumber));
  EXPECT_FALSE(Shown(cell->View().__handselMultiplesRoot));
}

// The entry's second number is the purchase that gets the discount. With 2 there is just one
// purchase to make first, so no bar is shown. With 3 there are 3 - 1 = 2 to make, and one already
// made gives 1/2.
TEST_F(StoreCellsTest, SecondDiscountShowsItsProgressOnlyFromThreePurchases) {
  offers.secondOpen = {2};
  offers.sales[2] = StoreSaleEntry{2, 2, 50, 0, 0, 0};
  auto* cell = Pack(2);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(Shown(cell->View().__secondDiscountRoot));
  EXPECT_FALSE(Shown(cell->View().__ProgressBar));
  EXPECT_EQ(TextOf(cell->View().__secondDiscountNum), "50");

  offers.sales[2] = StoreSaleEntry{2, 3, 50, 0, 0, 1};
  cell->Refresh();
  EXPECT_TRUE(Shown(cell->View().__ProgressBar));
  EXPECT_EQ(TextOf(cell->View().__ProgressText), "1/2");
  EXPECT_EQ(TextOf(cell->View().__secondDiscountBuyText),
            LocalizationManager::Instance().Format("&key.UI_store_bogo_buy_n_text", std::string("2")));
}

// The price shown comes from the discounted row named in the entry, pack 1 at 0.99, while the
// pack's own 4.99 moves to the original price text.
TEST_F(StoreCellsTest, DuringTheDiscountedPurchaseThePackSellsTheDiscountedRowAtItsPrice) {
  offers.secondOpen = {2};
  offers.secondDiscount = {2};
  offers.sales[2] = StoreSaleEntry{2, 2, 50, 1, 0, 1};  // the discounted row: pack 1 (0.99)
  auto* cell = Pack(2);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(TextOf(cell->View().__nowPriceText), "$0.99");
  EXPECT_TRUE(Shown(cell->View().__originalPriceNumber));
  EXPECT_EQ(TextOf(cell->View().__originalPriceNumber), "$4.99");
}

// Both entries have a target of 3 and a count of 4. The free promotion shows the count as it is,
// 4/3, while the spin promotion caps it at the target, 3/3.
TEST_F(StoreCellsTest, BuyGetFreeCountsAsSavedWhileBuyGetSpinStopsAtItsTarget) {
  offers.freeOpen = {1};
  offers.freeFree = {1};
  offers.sales[1] = StoreSaleEntry{1, 3, 2, 0, 0, 4};
  auto* free = Pack(1);
  ASSERT_NE(free, nullptr);
  EXPECT_TRUE(Shown(free->View().__buyGetFreeRoot));
  EXPECT_TRUE(Shown(free->View().__buyGetFreeButton));
  EXPECT_FALSE(Shown(free->View().__button)) << "the free claim takes the price button's place";
  EXPECT_EQ(TextOf(free->View().__buyGetFreeProgressText), "4/3");

  // The spin promotion is set on pack 2, so the free promotion still open on pack 1 cannot affect
  // this cell.
  offers.spinOpen = {2};
  offers.spinSpin = {2};
  offers.sales[2] = StoreSaleEntry{2, 3, 2, 0, 0, 4};
  auto* spin = Pack(2);
  ASSERT_NE(spin, nullptr);
  EXPECT_TRUE(Shown(spin->View().__buyGetSpinButton));
  EXPECT_FALSE(Shown(spin->View().__button));
  EXPECT_EQ(TextOf(spin->View().__buyGetSpinProgressText), "3/3");

  // At the fifth purchase both promotions close: the price button is back.
  offers.freeOpen.clear();
  offers.freeFree.clear();
  // The same cell is refreshed instead of a new one being made, which proves that the price button
  // hidden earlier is shown again.
  free->Refresh();
  EXPECT_FALSE(Shown(free->View().__buyGetFreeRoot));
  EXPECT_TRUE(Shown(free->View().__button));
}

TEST_F(StoreCellsTest, TheFreeClaimDeliversThePackAsAStoreSaleGrant) {
  offers.freeOpen = {1};
  offers.freeFree = {1};
  offers.sales[1] = StoreSaleEntry{1, 3, 2, 0, 0, 3};
  // Starting from zero lets both totals below be compared directly with the pack's amount.
  SetDiamonds(0);
  auto* cell = Pack(1);
  ASSERT_NE(cell, nullptr);
  cell->View().__buyGetFreeButton->Press();
  Step(2);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), Shop(1)->Amount());
  EXPECT_EQ(DiamondModel::Instance()->PaidDiamondNumber(), Shop(1)->Amount()) << "a store-sale grant counts as paid";
}

// The two refusals have different causes and are told apart by their notice text: no network at
// all, then a network but no platform catalogue.
TEST_F(StoreCellsTest, APriceTapWithoutNetworkShowsTheOfflineNoticeAndBuysNothing) {
  auto* cell = Pack(2);
  ASSERT_NE(cell, nullptr);
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  cell->View().__button->Press();
  Step();
  ASSERT_TRUE(NoticeText().has_value());
  EXPECT_EQ(*NoticeText(), LocalizationManager::Instance().GetLocalizedString("&key.UI_store_common_offlineerr_text"));

  // Online but without the platform's catalogue the store model refuses.
  UIManager::Instance()->CloseAllWindows(true);
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  cell->View().__button->Press();
  Step();
  ASSERT_TRUE(NoticeText().has_value());
  EXPECT_EQ(*NoticeText(), LocalizationManager::Instance().GetLocalizedString("&key.UI_cannot_connect_to_google_play"));
}

// A tip needs both an open promotion and a description. The first press lacks the description, the
// second lacks the open promotion, and only the third has both.
TEST_F(StoreCellsTest, TheInfoTapShowsTheOpenPromotionsDescriptionInTheTextTipAtTheButtonsIcon) {
  offers.sales[3] = StoreSaleEntry{3, 1, 0, 0, 0, 0};
  offers.handsel = {3};
  offers.saleOpen = {3};
  auto* cell = Pack(3);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(Shown(cell->View().InfoButton)) << "shown while the pack's promotion is open";
  cell->View().InfoButton->Press();
  Step();
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<TipBoxController>(TipBoxController::kPath), nullptr)
      << "an empty description shows nothing";

  offers.descriptions[3] = "Double diamonds on your first purchase";
  offers.saleOpen.clear();
  // The cell has not been refreshed since the promotion closed, so its button can still be pressed
  // and the check has to happen at the tap.
  cell->View().InfoButton->Press();
  Step();
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<TipBoxController>(TipBoxController::kPath), nullptr)
      << "a promotion that closed meanwhile shows nothing";

  offers.saleOpen = {3};
  cell->View().InfoButton->Press();
  Step();
  auto* tip = UIManager::Instance()->GetUIWindow<TipBoxController>(TipBoxController::kPath);
  ASSERT_NE(tip, nullptr) << "the text tip \"Common/TipBox\"";
  EXPECT_EQ(TextOf(tip->MsgText), "Double diamonds on your first purchase");
  const engine::Vector3 at = cell->View().InfoButtonIcon->Position();
  const engine::Vector3 bubble = tip->Back->Position();
  EXPECT_NEAR(bubble.x, at.x, 0.01f);
  EXPECT_NEAR(bubble.y, at.y, 0.01f) << "at the info button's icon, no offset";
}

TEST_F(StoreCellsTest, TheCountdownShowsTheTimeLeftAndHidesItselfAtTheEnd) {
  auto* cell = Pack(1);
  ASSERT_NE(cell, nullptr);
  StorePurchaseItemActivityTime* countdown = cell->Countdown();
  ASSERT_NE(countdown, nullptr);
  EXPECT_FALSE(countdown->gameObject()->ActiveSelf()) << "no promotion, no new-player offer";
  // The time is in milliseconds: 90,000 are 90 seconds, written 00:01:30. Setting it also shows
  // the countdown that was hidden until now.
  countdown->SetTime(90'000);
  EXPECT_TRUE(countdown->gameObject()->ActiveSelf());
  EXPECT_EQ(TextOf(cell->View().__TimerText), "00:01:30");
  // 60 * 45 frames of 1/60 second are 45 seconds, which leaves 45 of the 90.
  Step(60 * 45, 1.0 / 60);
  EXPECT_EQ(TextOf(cell->View().__TimerText), "00:00:45");
  // One second more than is left, so the end is surely passed in spite of rounding in the frame
  // times; the time left must then stop at 0 and not go negative.
  Step(60 * 46, 1.0 / 60);
  EXPECT_FALSE(countdown->gameObject()->ActiveSelf());
  EXPECT_EQ(countdown->TimeLeft(), 0);
}

// Pack 1 has not been bought under the offer, so it loses its price group and gets the countdown;
// pack 2 has been bought and looks as usual.
TEST_F(StoreCellsTest, TheNewPlayerOfferMarksPacksNotYetBoughtUnderIt) {
  offers.newChef = true;
  offers.newChefLeft = 3'600'000;
  offers.newChefBought = {2};
  auto* fresh = Pack(1);
  auto* bought = Pack(2);
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(bought, nullptr);
  EXPECT_FALSE(Shown(fresh->View().__PriceGroup));
  EXPECT_TRUE(Shown(bought->View().__PriceGroup));
  EXPECT_TRUE(fresh->Countdown()->gameObject()->ActiveSelf());
  EXPECT_FALSE(bought->Countdown()->gameObject()->ActiveSelf());
  // The cells may report more than once, so only the last two marks are compared. The size is
  // asserted first because size() - 2 would wrap around on a shorter list.
  ASSERT_GE(offers.newChefMarks.size(), 2u);
  EXPECT_EQ(offers.newChefMarks[offers.newChefMarks.size() - 2], (std::pair<int, bool>{1, true}));
  EXPECT_EQ(offers.newChefMarks.back(), (std::pair<int, bool>{2, false}));
}

TEST_F(StoreCellsTest, AGiftBagShowsItsDiamondsAndOneCellPerFurtherItem) {
  auto* cell = Gift(6);  // 600 diamonds, 3000 coins, 5400 s of unlimited energy, 3 super-cook boosts
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->View().MissingPaths().empty());
  EXPECT_EQ(TextOf(cell->View().DiamondText), "600");
  EXPECT_EQ(TextOf(cell->View().__ButtonText), "$7.99");
  EXPECT_EQ(TextOf(cell->View().__TitleText), LocalizationManager::Instance().GetLocalizedString("&key.BUNDLE_big_name"));
  EXPECT_TRUE(Shown(cell->View().__MostBest)) << "Best_Deal 2";
  EXPECT_TRUE(cell->View().__TEXT_most->ActiveSelf());
  EXPECT_FALSE(Shown(cell->View().__TimeGroup));
  EXPECT_FALSE(Shown(cell->View().__Discount));
  // The expected text uses the same formatter as the rewards configuration; the later comparison
  // with x5400 makes sure that it does not just return the raw seconds.
  const std::string minutes = "x" + Config::RewardsConfig::ParseRewardNumTextByRewardId(4, 5400);
  EXPECT_EQ(ShownRewardTexts(cell), (std::vector<std::string>{"x3000", minutes, "x3"}));
  EXPECT_NE(minutes, "x5400") << "a time reward shows in minutes";

  // Reused from the pool for a bundle with fewer items: the extra cells hide.
  const auto* firstReward = cell->RewardCells()[0].Get();
  // The diamonds have their own text, so this bundle needs two reward cells for its coins and
  // boosts, and the third one left from the larger bundle is hidden.
  cell->Init(Shop(5));  // 200 diamonds, 1000 coins, 3 candy boosts
  EXPECT_EQ(TextOf(cell->View().DiamondText), "200");
  EXPECT_EQ(ShownRewardTexts(cell), (std::vector<std::string>{"x1000", "x3"}));
  EXPECT_EQ(cell->RewardCells().size(), 3u) << "cells are kept, never shrunk";
  EXPECT_EQ(cell->RewardCells()[0].Get(), firstReward);
}

TEST_F(StoreCellsTest, ABuyTapBuysWithTheOpenStoresAnalytics) {
  StoreUINewController* store = OpenStore(StoreUIModel::StoreType::Giftbag,
                                          CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_BUY_ENERGY);
  ASSERT_NE(store, nullptr);
  ASSERT_FALSE(store->BreviaryGiftbagList().empty());
  // Wipes the shared record, so the placement found after the press must have been written again
  // by the tap from the store that is open.
  StoreUIModel::Instance()->IAPBIPara() = BIIAPExtra{};  // another seller's record since
  store->BreviaryGiftbagList()[0]->View().__Button->Press();
  EXPECT_EQ(StoreUIModel::Instance()->IAPBIPara().placement,
            CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_BUY_ENERGY);
}

// One cell goes through two states: locked while boost 2's level is not reached, then for sale
// once the level is and Refresh has run. The owned count is hidden as long as the boost is locked.
TEST_F(StoreCellsTest, ABoostCellShowsLockFreeOrPriceByItsState) {
  auto* cell = StoreBoostItemNewController::Create(holder->transform());
  ASSERT_NE(cell, nullptr);
  cell->Init(2);  // unlocks at 1021
  EXPECT_TRUE(cell->View().MissingPaths().empty());
  EXPECT_TRUE(Shown(cell->View().ButtonUnlock));
  EXPECT_FALSE(Shown(cell->View().ButtonFree));
  EXPECT_FALSE(Shown(cell->View().BuyButton));
  EXPECT_FALSE(Shown(cell->View().__YouHave_Number));
  // The lock tap works whatever the touch state: the unlock-level notice.
  cell->View().ButtonUnlock->Press();
  Step();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Notice3Controller::kPath));

  unlockedUpTo = 1021;
  cell->Refresh();
  EXPECT_FALSE(Shown(cell->View().ButtonUnlock));
  EXPECT_TRUE(Shown(cell->View().BuyButton));
  EXPECT_EQ(TextOf(cell->View().__BurronTextPrice), "30");
  EXPECT_TRUE(Shown(cell->View().__YouHave_Number));
}

TEST_F(StoreCellsTest, BuyingABoostOneDiamondShortOpensTheDiamondTabAndGrantsNothing) {
  unlockedUpTo = 1021;
  auto* cell = StoreBoostItemNewController::Create(holder->transform());
  ASSERT_NE(cell, nullptr);
  cell->Init(2);
  // A cell that cannot be touched ignores the buy tap, so this is settled before the balance is
  // tested.
  ASSERT_TRUE(cell->CanTouch());
  SetDiamonds(29);  // CostDiamond 30
  cell->View().BuyButton->Press();
  Step();
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(2), 0);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 29);
  StoreUINewController* store = StoreUINewController::GetUIWindow();
  ASSERT_NE(store, nullptr) << "the store opens on its diamond tab";
  EXPECT_EQ(store->storeType(), StoreUIModel::StoreType::Purchase);

  // Exactly the price is enough: 30 - 30 leaves 0 diamonds and grants 3 boosts, where 29 granted
  // none.
  SetDiamonds(30);
  cell->View().BuyButton->Press();
  Step();
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(2), 3) << "BuyCount boosts for CostDiamond diamonds";
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 0);
}

// Pairs the player's highest level with the level whose window must open after the claim: 1500
// leads to 1121, while 37 leads to 37 itself.
struct GuideCase {
  int maxLevel;
  int openedLevel;
};

// Follows the free boost from a press that is ignored, through the guide step that enables touch,
// to the claim made by the guide's own callback. That one callback must grant the boosts, close
// the store and send a single event for the level window.
TEST_F(StoreCellsTest, TheFreeBoostWaitsForItsGuideWhoseTapClaimsClosesTheStoreAndOpensTheLevelWindow) {
  const GuideCase cases[] = {{1500, 1121}, {37, 37}};
  for (const GuideCase& c : cases) {
    SCOPED_TRACE(c.maxLevel);
    // Each case expects to start with no boost of this kind and a free claim still open, so the
    // set-up is repeated for every turn of the loop.
    SetUp();
    unlockedUpTo = 1013;
    ClientMgr::Instance()->SetMaxLevel(c.maxLevel);
    std::vector<int> openedLevels;
    EventDispatcher::Instance()->AddEventListener("OPEN_LEVEL_UI", [&openedLevels](BaseEvent& e) {
      openedLevels.push_back(static_cast<OpenLevelUIEvent&>(e).cellConfigId);
    });
    StoreUINewController* store = OpenStore(StoreUIModel::StoreType::Boost);
    ASSERT_NE(store, nullptr);
    ASSERT_FALSE(store->BoostList().empty());
    StoreBoostItemNewController* cell = store->BoostList()[0].Get();
    ASSERT_EQ(cell->BoostId(), 1);
    EXPECT_TRUE(Shown(cell->View().ButtonFree));
    EXPECT_FALSE(cell->CanTouch());
    cell->View().ButtonFree->Press();
    EXPECT_EQ(StoreUIModel::Instance()->BoostCount(1), 0) << "taps wait for the guide step";

    // Gives the store enough frames to reach the guide step, after which the cell accepts touches.
    Step(40);
    EXPECT_TRUE(cell->CanTouch());
    // Points into the fixture's list of recorded guides. The loop does not stop at a match, so the
    // latest record of this step is the one checked.
    const WorldGuideData* shown = nullptr;
    for (const auto& d : guides.worldGuides)
      if (d.step == 2 && d.subStep == 3) shown = &d;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->tutorialId, 201);
    // The ring sits on the price button's rectangle, through the shown free button over it.
    ASSERT_TRUE(cell->View().BuyButton && cell->View().ButtonFree);
    EXPECT_EQ(shown->target, cell->View().ButtonFree->gameObject());
    EXPECT_TRUE(shown->target->ActiveInHierarchy());
    const auto* price = cell->View().BuyButton->gameObject()->rectTransform();
    const auto* free = cell->View().ButtonFree->gameObject()->rectTransform();
    // The two buttons must have the same position and size, or a ring around the free button would
    // not fit the price button beneath it.
    EXPECT_TRUE(price->anchoredPosition == engine::Vector2(free->anchoredPosition));
    EXPECT_TRUE(price->sizeDelta == engine::Vector2(free->sizeDelta));
    EXPECT_TRUE(shown->hasCircle);
    ASSERT_TRUE(shown->callbackInside);
    // Calls what a tap inside the ring would call, without sending input through the event system.
    shown->callbackInside();
    Step(2);
    EXPECT_EQ(StoreUIModel::Instance()->BoostCount(1), 3) << "the free claim: BuyCount boosts";
    EXPECT_EQ(StoreUINewController::GetUIWindow(), nullptr) << "the store closes";
    // Comparing the whole list also proves that the event was sent exactly once.
    EXPECT_EQ(openedLevels, (std::vector<int>{c.openedLevel}));
  }
}

// The free claim can be used once: after it the model no longer reports the boost as free, and a
// refresh puts the price button in place of the free one.
TEST_F(StoreCellsTest, AfterTheFreeClaimTheBoostCellShowsItsPrice) {
  unlockedUpTo = 1013;
  EnterScene(SceneType::UpgradeShop);  // no guide outside the world scene: touch at once
  auto* cell = StoreBoostItemNewController::Create(holder->transform());
  ASSERT_NE(cell, nullptr);
  cell->Init(1);
  ASSERT_TRUE(cell->CanTouch());
  ASSERT_TRUE(Shown(cell->View().ButtonFree));
  cell->View().ButtonFree->Press();
  Step(2);
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(1), 3);
  EXPECT_FALSE(StoreUIModel::Instance()->IsBoostFreeBuy(1));
  cell->Refresh();
  EXPECT_FALSE(Shown(cell->View().ButtonFree));
  EXPECT_TRUE(Shown(cell->View().BuyButton));
  EXPECT_EQ(TextOf(cell->View().__Number), "3");
}

}  // namespace
}  // namespace storeuitest
