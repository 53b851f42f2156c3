// The buy-energy window and its energy bundle: the bundle's table, its daily
// limit and delivery, the window's countdown, refill, video, friends and close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/CommonUtilsTime.h"
#include "config/ConfigText.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/energy/BuyEnergyBundleConfig.h"
#include "economy/store/energy/BuyEnergyBundleModel.h"
#include "economy/store/energy/BuyEnergyController.h"
#include "economy/store/window/StoreUiFixture.h"
#include "engine/Resources.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/CommonGetRewardController.h"
#include "ui/views/BuyEnergyView.h"
#include "world/ClientMgr.h"

namespace storeuitest {
namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

// Adds to the store window fixture direct access to the saved purchase data and the energy
// balance, plus two lookups by hierarchy path, whose strings must match the window's object tree.
class BuyEnergyTest : public StoreUiFixture {
 protected:
  // Returns the live save by reference, so a test can rewrite the bundle's count and time, and the
  // bundle model sees the new values at its next check.
  static StorageCook& Cook() { return StorageManager::Instance()->GetStorage<StorageCook>(); }
  static EnergyModel* Energy() { return EnergyModel::Instance(); }
  // Sets an absolute balance, not an increment. Tests call it before opening the window, so the
  // later numbers count from a known start, such as 1 energy becoming 2 after one video.
  static void SetEnergy(int n) {
    Energy()->SetEnergy(n, GetWay::Free, RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  }
  // Runs one frame after opening, so callers see the window after its first update. The result can
  // be null, and callers assert on it before use.
  BuyEnergyController* Open() {
    BuyEnergyController* window = BuyEnergyController::Open();
    Step();
    return window;
  }
  // Gives null when the path or the Image component is missing. The tests read the fill amount
  // from it: 1.0 for full energy, less below that.
  static engine::Image* Fill(BuyEnergyController* w) {
    engine::Transform* t = w->transform()->Find("BuyEnergy/UI/coin/Image/Image2");
    return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
  }
  // Returns the object and not its text, because the tests ask whether the countdown is active,
  // not what it says.
  static engine::GameObject* Countdown(BuyEnergyController* w) {
    engine::Transform* t = w->transform()->Find("BuyEnergy/UI/coin/Text2");
    return t ? t->gameObject() : nullptr;
  }
};

TEST_F(BuyEnergyTest, TheShippedBundleIsOfferedUntilItsDailyLimitAndAgainOnALaterDay) {
  auto config = BuyEnergyBundleModel::Instance()->GetConfig();
  ASSERT_NE(config, nullptr);
  // Positions count from 0, so reading position 5 needs at least six entries. Position 0 is the
  // unlimited energy, and position 5 is the 10 energy.
  ASSERT_GE(config->RewardItemList().size(), 6u) << "the window shows positions 1 to 5";
  auto row = Shop(config->ShopItemId());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ProductType(), static_cast<int>(StoreUIModel::ProductType::BuyEnergy));
  EXPECT_EQ(BuyEnergyBundleModel::Instance()->GetPrice(), "$0.99");

  // The offer is checked before each purchase and once more after the last. With a limit of 3 it
  // must be open at counts 0, 1 and 2, and shut at 3.
  for (int bought = 0; bought < config->MaxBuyCount(); ++bought) {
    SCOPED_TRACE(bought);
    EXPECT_TRUE(BuyEnergyBundleModel::Instance()->GetOpenState());
    // Delivers straight through the bundle model, with no payment involved, and gives each round
    // its own transaction id: t0, t1 and so on.
    BuyEnergyBundleModel::Instance()->PopRewardUIWindow(*row, "t" + std::to_string(bought));
  }
  EXPECT_EQ(Cook().BuyEnergyBundleBuyCount(), config->MaxBuyCount());
  EXPECT_FALSE(BuyEnergyBundleModel::Instance()->GetOpenState()) << "the limit holds for the rest of the day";

  // The last purchase was two days ago: the first check of today starts over.
  Cook().BuyEnergyBundleBuyTime = Cook().BuyEnergyBundleBuyTime() - 2 * 86'400'000LL;
  // The save keeps the time in milliseconds, so the line above moved it back by 172,800,000. This
  // call must come before the count is read, because the check itself resets the count to 0.
  EXPECT_TRUE(BuyEnergyBundleModel::Instance()->GetOpenState());
  EXPECT_EQ(Cook().BuyEnergyBundleBuyCount(), 0);
}

TEST_F(BuyEnergyTest, ADeliveredBundleGrantsEveryRewardAsPaidAndClosesTheWindow) {
  auto config = BuyEnergyBundleModel::Instance()->GetConfig();
  ASSERT_NE(config, nullptr);
  // Starting from zero makes the final balance equal to the bundle's own grant of 10.
  SetEnergy(0);
  ASSERT_NE(Open(), nullptr);
  BuyEnergyBundleModel::Instance()->PopRewardUIWindow(*Shop(config->ShopItemId()), "tx-1");
  Step(2);
  // Shipped: 1800 s of unlimited energy, 2 each of boosts 1..3, 3 of boost 6, 10 energy.
  EXPECT_EQ(Energy()->EnergyNumber(), 10);
  // The remaining time shrinks as the clock runs, so an exact 1800 s would depend on the moment of
  // reading. Being above zero is enough to show that the reward arrived.
  EXPECT_GT(Energy()->EnergyUnlimitedLeftTime(), 0);
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(1), 2);
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(6), 3);
  EXPECT_EQ(Cook().BuyEnergyBundleBuyCount(), 1);
  EXPECT_EQ(BuyEnergyController::GetUIWindow(), nullptr) << "the buy-energy window closes";
  EXPECT_NE(UIManager::Instance()->GetUIWindow<CommonGetRewardController>(), nullptr) << "the reward pop-up shows";
}

TEST_F(BuyEnergyTest, TheStoreModelRoutesABoughtEnergyBundleToItsDelivery) {
  auto config = BuyEnergyBundleModel::Instance()->GetConfig();
  ASSERT_NE(config, nullptr);
  SetEnergy(0);
  // Enters through the store model with just the shop row and a transaction id. The 10 energy and
  // the count of 1 show that the call reached the bundle's delivery, here with no buy-energy
  // window opened.
  StoreUIModel::Instance()->GetIPAReward(*Shop(config->ShopItemId()), "tx-route");
  Step(2);
  EXPECT_EQ(Energy()->EnergyNumber(), 10);
  EXPECT_EQ(Cook().BuyEnergyBundleBuyCount(), 1);
}

TEST_F(BuyEnergyTest, TheWindowShowsTheBundleWhileItIsOffered) {
  SetEnergy(2);
  BuyEnergyController* window = Open();
  ASSERT_NE(window, nullptr);
  BuyEnergyView& v = window->View();
  EXPECT_TRUE(v.MissingPaths().empty());
  ASSERT_NE(window->Bundle(), nullptr);
  EXPECT_TRUE(Shown(v.__SpecialOfferGroup));
  EXPECT_EQ(TextOf(v.__PresentPriceText), "$0.99");
  EXPECT_EQ(TextOf(v.__QuantityText1), "-60%");
  EXPECT_EQ(TextOf(v.__QuantityText), "10") << "the special cell: the amount at position 5";
  // Cell 1 shows the reward at position 1, which is 2 of boost 1. The path is relative to the
  // offer group, not to the window's root.
  engine::Transform* cell1 = v.__SpecialOfferGroup->Find("CommoditesGroup/PropsGroup/PropCell1/QuantityText");
  ASSERT_NE(cell1, nullptr);
  ASSERT_NE(cell1->gameObject()->GetComponent<LocalizeText>(), nullptr) << "the amount is a localized text";
  EXPECT_EQ(cell1->gameObject()->GetComponent<LocalizeText>()->GetText(), "2");
  EXPECT_EQ(TextOf(engine::Ref<engine::Transform>(window->transform()->Find("BuyEnergy/UI/btn3Button/btn3Button/Text2"))),
            "12")
      << "the refill's diamond price";

  // Bought up for today: the next opening has no bundle.
  UIManager::Instance()->CloseAllWindows(true);
  Step();
  // The count and the time work together: 3 purchases block the offer only while the last one
  // dates from today. With an older time the check would reset the count and offer the bundle
  // again.
  Cook().BuyEnergyBundleBuyCount = 3;
  Cook().BuyEnergyBundleBuyTime = CommonUtils::GetTimeStamp();
  window = Open();
  ASSERT_NE(window, nullptr);
  // A null bundle is how the window records that nothing is on offer, and the hidden group is the
  // visible side of the same state.
  EXPECT_EQ(window->Bundle(), nullptr);
  EXPECT_FALSE(Shown(window->View().__SpecialOfferGroup));
}

TEST_F(BuyEnergyTest, TheBundlesBuyButtonBuysWithItsPlacementOrShowsTheOfflineNotice) {
  SetEnergy(2);
  BuyEnergyController* window = Open();
  ASSERT_NE(window, nullptr);
  // This level comes back as text in the purchase's data1 field at the end of the test.
  ClientMgr::Instance()->SetMaxLevel(1015);
  // The offline press has to come first. Once an online press has stored the placement, the check
  // that an offline press leaves it unset could no longer hold.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  window->View().PriceButton->Press();
  Step();
  ASSERT_TRUE(NoticeText().has_value());
  // Looks the expected text up by its key, so the check does not depend on the wording of the
  // loaded language.
  EXPECT_EQ(*NoticeText(), LocalizationManager::Instance().GetLocalizedString("&key.UI_store_common_offlineerr_text"));
  EXPECT_NE(StoreUIModel::Instance()->IAPBIPara().placement,
            CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_INFINITY_ENERGY_BUNDLE);

  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // No frame runs between this press and the checks, so the placement and data1 must be filled in
  // during the press itself.
  window->View().PriceButton->Press();
  EXPECT_EQ(StoreUIModel::Instance()->IAPBIPara().placement,
            CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_INFINITY_ENERGY_BUNDLE);
  EXPECT_EQ(StoreUIModel::Instance()->IAPBIPara().data1, "1015");
}

TEST_F(BuyEnergyTest, WithFullEnergyTheCountdownHidesTheBarIsFullAndRefillDoesNothing) {
  SetEnergy(Energy()->MaxEnergy());
  // 100 diamonds cover the price of 12 several times over, so an unchanged balance means the
  // refill was refused for full energy and not for lack of funds.
  SetDiamonds(100);
  BuyEnergyController* window = Open();
  ASSERT_NE(window, nullptr);
  Step();
  EXPECT_FALSE(Countdown(window)->ActiveSelf());
  EXPECT_FLOAT_EQ(Fill(window)->FillAmount(), 1.0f);
  window->View().btn3Button->Press();
  Step(30);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 100);
  EXPECT_NE(BuyEnergyController::GetUIWindow(), nullptr);
}

TEST_F(BuyEnergyTest, RefillSpendsDiamondsAndClosesOrOpensTheStoreWhenShort) {
  SetEnergy(1);
  SetDiamonds(11);  // the refill costs 12
  BuyEnergyController* window = Open();
  ASSERT_NE(window, nullptr);
  Step();
  EXPECT_TRUE(Countdown(window)->ActiveSelf());
  EXPECT_LT(Fill(window)->FillAmount(), 1.0f);
  window->View().btn3Button->Press();
  Step();
  StoreUINewController* store = StoreUINewController::GetUIWindow();
  ASSERT_NE(store, nullptr) << "too few diamonds: the store's diamond tab";
  EXPECT_EQ(store->storeType(), StoreUIModel::StoreType::Purchase);
  EXPECT_EQ(store->IAPBIPara().placement, CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_BUY_ENERGY);
  EXPECT_EQ(Energy()->EnergyNumber(), 1);
  EXPECT_EQ(BuyEnergyController::GetUIWindow(), nullptr) << "a normal window takes the place of the one below";

  // The store has taken the energy window's place, so it is closed before the second half begins.
  // The old window pointer is not used again and is replaced by the next opening.
  UIManager::Instance()->CloseWindow(StoreUINewController::kWindowName, true);
  // Exactly the price, which tests the boundary: 12 diamonds are enough and leave 0, while 11
  // above were not.
  SetDiamonds(12);
  window = Open();
  ASSERT_NE(window, nullptr);
  window->View().btn3Button->Press();
  // The close is animated, so the window goes away some frames after the press. Checking too early
  // could still find it.
  Step(60);
  EXPECT_EQ(Energy()->EnergyNumber(), Energy()->MaxEnergy());
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 0);
  EXPECT_EQ(BuyEnergyController::GetUIWindow(), nullptr) << "closed after its close tween";
}

TEST_F(BuyEnergyTest, AWatchedVideoGivesExactlyOneEnergyAndAnUnfinishedOneNothing) {
  // Must be set before the window opens, because the window chooses between the video and the send
  // button from what the ad logic offers.
  ads.available.insert(RewardedVideoPositionEnum::E_AskForEnergy);
  ads.placeIds[RewardedVideoPositionEnum::E_AskForEnergy] = "place-7";
  SetEnergy(1);
  BuyEnergyController* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->VideoAllowed());
  EXPECT_TRUE(Shown(window->View().VideoButton));
  EXPECT_FALSE(Shown(window->View().Btn1Button)) << "the video takes the send button's place";
  // An assertion and not an expectation, because the next lines read element 0.
  ASSERT_EQ(ads.boundPlacements.size(), 1u) << "the video button carries the placement's monitor";
  EXPECT_EQ(ads.boundPlacements[0].first, window->View().VideoButton->gameObject());
  EXPECT_EQ(ads.boundPlacements[0].second, RewardedVideoPositionEnum::E_AskForEnergy);

  window->View().VideoButton->Press();
  ads.Finish(false);
  Step();
  EXPECT_EQ(Energy()->EnergyNumber(), 1);

  window->View().VideoButton->Press();
  ads.Finish(true);
  Step();
  EXPECT_EQ(Energy()->EnergyNumber(), 2);
  EXPECT_TRUE(Shown(window->View().VideoButton)) << "the ad logic still offers one";

  // The ad logic's last video of the day: afterwards the button stays hidden.
  window->View().VideoButton->Press();
  // Cleared after the press but before the video finishes. The video can still start and pay out,
  // taking energy from 2 to 3, while the button update that follows finds no further video.
  ads.available.clear();
  ads.Finish(true);
  Step();
  EXPECT_EQ(Energy()->EnergyNumber(), 3);
  EXPECT_FALSE(Shown(window->View().VideoButton));
  EXPECT_TRUE(Shown(window->View().Btn1Button));
}

TEST_F(BuyEnergyTest, WithoutFacebookTheFriendButtonsOpenTheLoginWindowWithTheirEntrance) {
  SetEnergy(1);
  BuyEnergyController* window = Open();
  ASSERT_NE(window, nullptr);
  window->View().Btn2Button->Press();
  // The login request is recorded during the press, so no frame is needed before this check.
  ASSERT_EQ(offers.facebookLogins.size(), 1u);
  EXPECT_EQ(offers.facebookLogins[0].second, "lobby");
}

TEST_F(BuyEnergyTest, ClosingWithNoEnergyAsksTheCrossPromotion) {
  for (int energy : {0, 1}) {
    SCOPED_TRACE(energy);
    // Starts each round from a fresh setup. The second round expects 0 promotions after the first
    // expected 1, so the counter must not carry over.
    SetUp();
    SetEnergy(energy);
    BuyEnergyController* window = Open();
    ASSERT_NE(window, nullptr);
    window->View().closeButton->Press();
    Step(60);
    EXPECT_EQ(BuyEnergyController::GetUIWindow(), nullptr);
    // Just the round with 0 energy may ask for the promotion; a single remaining energy is already
    // enough to suppress it.
    EXPECT_EQ(offers.promotions, energy == 0 ? 1 : 0);
  }
}

}  // namespace
}  // namespace storeuitest
