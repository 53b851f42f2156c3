// The remove-ads offer: the ad-free state and its migration, price groups,
// automatic pops, the offer window, delivery and restore.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../model/StoreFixture.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/currency/CoinModel.h"
#include "economy/store/removeads/RemoveAdsModel.h"
#include "economy/store/removeads/RemoveAdsWindows.h"
#include "ui/CommonGetRewardController.h"
#include "world/ClientMgr.h"

namespace storetest {
namespace {

using Corvane::RemoveAdsGetNoAdsRewardController;
using Corvane::RemoveAdsModel;
using Corvane::RemoveAdsNoticeController;

// Starts each test as a player who has reached the unlock level, with no lobby guide running, so
// the offer may appear unless the test itself puts something in its way.
class RemoveAdsTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // The counter is static and would otherwise carry over from one test to the next.
    RemoveAdsNoticeController::openCount = 0;
    // The model asks through this function, so a test can start or end a guide by setting
    // guideRunning. It captures this and therefore must not outlive the fixture.
    RemoveAdsModel::SetLobbyGuideRunning([this] { return guideRunning; });
    // The sample tuning: unlock at 1022, 2 pops after interstitials a day, every 3 interstitials.
    CommonUtils::LevelPassed(1022);
  }
  void TearDown() override {
    // Both hooks are static and may refer to the fixture or to a test's local variables, so they
    // are cleared before anything is torn down.
    RemoveAdsModel::SetLobbyGuideRunning(nullptr);
    RemoveAdsModel::SetLobbyButtonRemover(nullptr);
    StoreFixture::TearDown();
  }
  static RemoveAdsModel& Model() { return RemoveAdsModel::Instance(); }
  // Does not move the clock. A last opening at time 0 lies on an earlier day than today, which
  // lifts the daily limit.
  static void NewDay() { Cook().LastOpenRemoveAdsWindowTime = 0; }
  // Closing takes several steps, so it settles before checking. A failed ASSERT ends only this
  // helper; the calling test goes on.
  void CloseOffer() {
    RemoveAdsNoticeController::Close();
    Settle(30);
    ASSERT_FALSE(IsOpen(RemoveAdsNoticeController::kPath));
  }
  bool guideRunning = false;
};

TEST_F(RemoveAdsTest, OldSavesOfPayersBecomeAdFreeOnceAndNewSavesNever) {
  struct Case {
    int marker;
    uint64_t cents;
    bool adFree;
  };
  // The cases sit on the border: 199 cents is enough and 198 is not. With the marker already at 1,
  // even 5000 cents changes nothing.
  for (const Case& c : {Case{0, 199, true}, Case{0, 198, false}, Case{1, 5000, false}}) {
    // Asking for the state writes these fields, so each case has to put them back first.
    Cook().AdRemoveInterstitialState = 0;
    Cook().AdRemoveInterstitialVersioon = c.marker;
    Cook().RemoveAdShopItemIDs.Clear();
    Common().RevenueUSDCents = c.cents;
    // This question also carries out the migration: the checks after it read what it wrote to the
    // save.
    EXPECT_EQ(Model().GetNoADSState(), c.adFree) << c.marker << " " << c.cents;
    EXPECT_EQ(Store().GetNoADSState(), c.adFree);
    // The marker is set even when the save did not qualify, so a player who pays later is not made
    // ad-free by a second look.
    EXPECT_EQ(Cook().AdRemoveInterstitialVersioon(), 1);
    // A migrated payer is recorded as owning the plain item, 184, just as if it had been bought.
    EXPECT_EQ(Cook().RemoveAdShopItemIDs.Contains(184), c.adFree);
  }
}

TEST_F(RemoveAdsTest, PriceGroups) {
  // A player who paid before gets group 1 at the first ask, for good.
  Common().RevenueUSDCents = 99;
  Common().LastRevenueTime = 1;
  EXPECT_EQ(Model().GetIAPGourp(), 1);
  // With no revenue left, a fresh calculation would not give 1; the answer has to come from the
  // saved group.
  Common().RevenueUSDCents = 0;
  EXPECT_EQ(Model().GetIAPGourp(), 1);

  // A player who pays later: group 0 on the day of the payment, 1 on a later day.
  Cook().RemoveAdUserGroup = 0;
  // The flag tells a first ask from a later one. It is reset along with the group, since the two
  // together make a player who has not seen the offer.
  Cook().HaveSeenRemoveAds = false;
  EXPECT_EQ(Model().GetIAPGourp(), 0);
  EXPECT_TRUE(Cook().HaveSeenRemoveAds());
  Common().RevenueUSDCents = 199;
  Common().LastRevenueTime = static_cast<uint64_t>(CommonUtils::GetTimeStamp());
  EXPECT_EQ(Model().GetIAPGourp(), 0);
  // The time stamps are in milliseconds: 3 x 24 x 3600 x 1000 puts the payment three days back.
  // The revenue is unchanged, so the day alone moves the player to group 1.
  Common().LastRevenueTime = static_cast<uint64_t>(CommonUtils::GetTimeStamp()) - 3ull * 24 * 3600 * 1000;
  EXPECT_EQ(Model().GetIAPGourp(), 1);
}

TEST_F(RemoveAdsTest, TheLobbyQueuePopsTheOfferOnceADay) {
  EXPECT_TRUE(Corvane::LobbyFeatureChecks::Run("TryPopBuyRemoveAdsUI"));
  EXPECT_TRUE(IsOpen(RemoveAdsNoticeController::kPath));
  CloseOffer();
  // Argument 0 asks for the lobby pop, the same kind the queue ran above, and that one has used up
  // today's chance.
  EXPECT_FALSE(Model().TryPopBuyRemoveAdsUi(0));
  NewDay();
  EXPECT_TRUE(Model().TryPopBuyRemoveAdsUi(0));
  CloseOffer();

  // Not while a lobby guide runs, not below the unlock level, not when ad-free.
  NewDay();
  guideRunning = true;
  EXPECT_FALSE(Model().TryPopBuyRemoveAdsUi(0));
  // The guide is ended first, so that being ad-free is the only reason left for the refusal below.
  guideRunning = false;
  Cook().AdRemoveInterstitialState = 1;
  EXPECT_FALSE(Model().TryPopBuyRemoveAdsUi(0));
}

TEST_F(RemoveAdsTest, PopsAfterInterstitialsNeedEnoughAdsAndKeepADailyLimit) {
  // Copies the order in which the count and the question belong: the interstitial is counted
  // first, then argument 1 asks for the pop that follows it. The other way round, the third ad
  // would still see a count of two.
  auto seeAd = [&] {
    Model().AddPopUpShowAdCount();
    return Model().TryPopBuyRemoveAdsUi(1);
  };
  EXPECT_FALSE(seeAd());
  EXPECT_FALSE(seeAd());
  EXPECT_TRUE(seeAd()) << "the third interstitial";
  CloseOffer();
  EXPECT_EQ(Cook().RemoveAdPopUpShowAdCount(), 0) << "a pop restarts the count";
  // The lobby pop shares the day but has its own count.
  EXPECT_TRUE(Model().TryPopBuyRemoveAdsUi(0));
  CloseOffer();
  EXPECT_FALSE(seeAd());
  EXPECT_FALSE(seeAd());
  // The count started again from zero after the first pop, so it takes three more interstitials to
  // get the second.
  EXPECT_TRUE(seeAd());
  CloseOffer();
  // The third of these reaches the needed count again, yet both pops of the day are used, so the
  // daily limit is what refuses it.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(seeAd()) << "two a day";
}

TEST_F(RemoveAdsTest, UnderTheServerSwitchOffersAlternateGroupsStartingWithZero) {
  ClientMgr::Instance()->RemoveAdsIsOpen = true;
  EXPECT_FALSE(Model().TryPopBuyRemoveAdsUi(0)) << "no automatic pop under the switch";
  const char* left = "Root/CommodityGroup/RemoveAdsCell/BottomGroup/BuyButton/__CurrentPriceText";
  std::vector<std::string> prices;
  for (int i = 0; i < 3; ++i) {
    auto* offer = RemoveAdsNoticeController::Open();
    ASSERT_NE(offer, nullptr);
    // The id and the price on screen are joined, so a window that picks the right item but shows
    // another item's price fails too.
    prices.push_back(std::to_string(offer->leftShopItemId) + " " + TextAt(offer, left));
    CloseOffer();
  }
  // Opening by hand still works under the switch and goes through groups 0, 1 and 0 again: 184
  // belongs to group 0 and 186 to group 1.
  EXPECT_EQ(prices, (std::vector<std::string>{"184 $3.99", "186 $2.99", "184 $3.99"}));
}

TEST_F(RemoveAdsTest, TheOfferShowsTheShippedItemsOfEachPriceGroup) {
  struct Cell {
    int shopItemId;
    std::string price, struckPrice, sale;  // empty: hidden
  };
  struct Case {
    int group;
    Cell plain, package;
  };
  // Both packages add 150 diamonds and two hours of unlimited energy.
  const std::vector<Case> cases = {
      {0, {184, "$3.99", "", ""}, {185, "$5.99", "", ""}},
      {1, {186, "$2.99", "$3.99", "25%"}, {187, "$4.99", "$5.99", "17%"}},
  };
  // Group 1 strikes out the price of group 0 and shows the saving rounded to the nearest percent:
  // 1 - 2.99 / 3.99 is 25.06, shown as 25%, and 1 - 4.99 / 5.99 is 16.69, shown as 17%.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    // The saved group steers the window: a stored 1 is kept, and 0 stays 0 because this player has
    // not paid.
    Cook().RemoveAdUserGroup = c.group;
    Cook().HaveSeenRemoveAds = false;
    auto* offer = RemoveAdsNoticeController::Open();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->group, c.group);
    EXPECT_EQ(offer->leftShopItemId, c.plain.shopItemId);
    for (const auto& [cell, expected] : {std::pair<std::string, const Cell*>{"RemoveAdsCell/", &c.plain},
                                         std::pair<std::string, const Cell*>{"RemoveAdsPackageCell/", &c.package}}) {
      SCOPED_TRACE(cell);
      const std::string bottom = "Root/CommodityGroup/" + cell + "BottomGroup/";
      EXPECT_EQ(TextAt(offer, bottom + "BuyButton/__CurrentPriceText"), expected->price);
      engine::GameObject* struck = offer->gameObject()->Find(bottom + "BuyButton/__OriginalPriceText");
      // Group 0 has nothing to compare with, so its struck price and sale tag are hidden; their
      // texts are read only when they are shown.
      EXPECT_EQ(struck->ActiveSelf(), !expected->struckPrice.empty());
      if (!expected->struckPrice.empty()) {
        EXPECT_EQ(TextAt(offer, bottom + "BuyButton/__OriginalPriceText"), expected->struckPrice);
      }
      EXPECT_EQ(offer->gameObject()->Find(bottom + "SaleTag")->ActiveSelf(), !expected->sale.empty());
      if (!expected->sale.empty()) {
        EXPECT_EQ(TextAt(offer, bottom + "SaleTag/__SaleText"), expected->sale);
      }
    }
    const std::string right = "Root/CommodityGroup/RemoveAdsPackageCell/";
    EXPECT_EQ(TextAt(offer, right + "UpperGroup/ExtraRewardCell/__QuantityText"), "150");
    // The 150 diamonds have their own cell, so the energy is the only entry in the lower list.
    EXPECT_EQ(offer->gameObject()->Find(right + "__LowerGroup")->transform()->ChildCount(), 1) << "the energy";
    CloseOffer();
  }
}

TEST_F(RemoveAdsTest, BuyingThePlainItemMakesThePlayerAdFreeAndGrantsNothingElse) {
  int removed = 0;
  // The hook is how the model tells the lobby to take the offer's button away once the player is
  // ad-free.
  RemoveAdsModel::SetLobbyButtonRemover([&] { ++removed; });
  auto* offer = RemoveAdsNoticeController::Open();
  Tap(offer, "Root/CommodityGroup/RemoveAdsCell/BottomGroup/BuyButton");
  // The purchase runs over several steps. Once the reward window is up, the settling below gives
  // the offer time to close.
  ASSERT_TRUE(StepUntil([] { return IsOpen(RemoveAdsGetNoAdsRewardController::kPath); }));
  Settle(30);
  EXPECT_FALSE(IsOpen(RemoveAdsNoticeController::kPath));
  EXPECT_TRUE(Model().GetNoADSState());
  EXPECT_TRUE(Cook().RemoveAdShopItemIDs.Contains(184));
  EXPECT_GE(removed, 1);
  EXPECT_EQ(Diamonds(), 0);
  Tap(Window(RemoveAdsGetNoAdsRewardController::kPath), "Root/BottomGroup/ConfirmButton");
  Settle(2);
  // The plain item holds nothing besides the ad-free state, so confirming opens no window for
  // further rewards, unlike the package in the next test.
  EXPECT_FALSE(IsOpen(CommonGetRewardController::kPath));
  // Owned now: a second buy only says so, and the offer neither pops nor keeps its lobby button.
  EXPECT_TRUE(IAPManager::Instance().HasOwnedProduct(kNoAds));
  // Opens the window directly, past the checks that hold back the automatic pop, to reach the buy
  // button of an item already owned.
  RemoveAdsNoticeController::Open()->OnBuyShopItemClick(184);
  EXPECT_NE(NoticeText(), "");
  EXPECT_EQ(Platform().PaidCount(kNoAds), 1);
  CloseOffer();
  // A new day rules out the daily limit, so the refusal can only come from the player being
  // ad-free.
  NewDay();
  EXPECT_FALSE(Model().TryPopBuyRemoveAdsUi(0));
  EXPECT_FALSE(Model().CanShowADIconButton());
  EXPECT_EQ(Cook().RemoveAdShopItemIDs.Count(), 1);
}

TEST_F(RemoveAdsTest, APackagesItemsAreGrantedAtDeliveryAndShownOnConfirm) {
  EXPECT_EQ(Corvane::RemoveAdsBI::GetItemChangeReason().reason, P::BiEventRM9::ITEM_CHANGE_REASON_REMOVE_ADS_REWARD);
  const int coins = Corvane::CoinModel::Instance()->CoinNumber();
  // Events queued so far are skipped by position, so that only those of this delivery are counted.
  const std::size_t before = testsupport::QueuedRm9Events().size();
  Store().GetIPAReward(*Row(185), "t-185");
  // The package's diamonds are granted for the remove-ads reason.
  const auto queued = testsupport::QueuedRm9Events();
  int granted = 0;
  for (std::size_t i = before; i < queued.size(); ++i)
    if (queued[i].has_item_change() && queued[i].item_change().item() == P::BiEventRM9::ITEM_DIAMOND) {
      ++granted;
      EXPECT_EQ(queued[i].item_change().reason(), P::BiEventRM9::ITEM_CHANGE_REASON_REMOVE_ADS_REWARD);
    }
  // Exactly one diamond event: a second one would mean that the package was granted twice, or also
  // under another path.
  EXPECT_EQ(granted, 1);
  // Before any confirm: a kill over the window loses nothing.
  EXPECT_EQ(Diamonds(), 150);
  EXPECT_EQ(Corvane::CoinModel::Instance()->CoinNumber(), coins) << "the package adds no coins";
  EXPECT_TRUE(Cook().RemoveAdShopItemIDs.Contains(185));
  ASSERT_TRUE(IsOpen(RemoveAdsGetNoAdsRewardController::kPath));
  queue.clear();
  Tap(Window(RemoveAdsGetNoAdsRewardController::kPath), "Root/BottomGroup/ConfirmButton");
  Settle(2);
  // Confirming releases the waiting queue first; the reward window that opens is for display only.
  EXPECT_EQ(queue.front(), "break");
  EXPECT_TRUE(IsOpen(CommonGetRewardController::kPath));
  EXPECT_EQ(Diamonds(), 150) << "the reward window grants nothing more";
}

TEST_F(RemoveAdsTest, ADeliveryWithoutOfferRowLeavesThePlayerAdFreeOnly) {
  auto row = Row(1);  // a shop row that no offer row sells
  // Called directly with a row that has no offer. The ad-free state is set before the offer row is
  // needed, so the payer still gets it, but there is no item to record and no window to show.
  Model().TryPopRewardUi(*row, "t-x");
  EXPECT_EQ(Cook().AdRemoveInterstitialState(), 1);
  EXPECT_EQ(Cook().RemoveAdShopItemIDs.Count(), 0);
  EXPECT_FALSE(IsOpen(RemoveAdsGetNoAdsRewardController::kPath));
}

TEST_F(RemoveAdsTest, BuyingOfflineShowsTheOfflineNotice) {
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  RemoveAdsNoticeController::Open()->OnBuyShopItemClick(184);
  Settle(5);
  EXPECT_NE(NoticeText(), "");
  // Without a product id the count covers all payments: the purchase stopped before it reached the
  // platform.
  EXPECT_EQ(Platform().PaidCount(), 0);
}

TEST_F(RemoveAdsTest, TheLobbyButtonShowsOnlyToPlayersWithAds) {
  EXPECT_TRUE(Model().CanShowADIconButton());
  Cook().AdRemoveInterstitialState = 1;
  EXPECT_FALSE(Model().CanShowADIconButton());
  // The player is still ad-free from the line above, so the switch alone brings the button back.
  ClientMgr::Instance()->RemoveAdsIsOpen = true;
  EXPECT_TRUE(Model().CanShowADIconButton()) << "under the switch: whenever the store knows the items";
}

TEST_F(RemoveAdsTest, RestoreRecordsAnOwnedItem) {
  // Owned on the platform; the save forgot it (a reinstall).
  Buy(186);
  // Makes sure that the purchase was recorded at all; otherwise clearing the save below would
  // prove nothing.
  ASSERT_TRUE(Cook().RemoveAdShopItemIDs.Contains(186));
  Cook().RemoveAdShopItemIDs.Clear();
  // Both the item list and the state are cleared, since either one left behind would still mark
  // the player as a buyer.
  Cook().AdRemoveInterstitialState = 0;
  Model().RestoreFromSettings();
  // The restore answers later, so the test waits for the item to come back. It must return as 186,
  // the item owned, and not just as some ad-free mark.
  ASSERT_TRUE(StepUntil([] { return Cook().RemoveAdShopItemIDs.Count() > 0; }));
  EXPECT_TRUE(Cook().RemoveAdShopItemIDs.Contains(186));
  EXPECT_EQ(Cook().AdRemoveInterstitialState(), 1);
  EXPECT_NE(NoticeText(), "");
}

}  // namespace
}  // namespace storetest
