// The store window: the tab it opens on, the short and full bank pages with
// their cells and order, the boost page, the watched sale, the close with the
// pushed bundle or the video offer, the boost-store guide and the diamonds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "StoreUiFixture.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/ObjectPoolManager.h"
#include "economy/store/cells/StoreBoostItemNewController.h"
#include "economy/store/cells/StoreGiftbagItemNewController.h"
#include "economy/store/cells/StorePurchaseItemNewController.h"
#include "engine/Resources.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/views/StorePurchaseItemNewView.h"
#include "ui/views/StoreUINewView.h"
#include "ui/widgets/ScrollViewScrollToTarget.h"

namespace storeuitest {
namespace {

using StoreType = StoreUIModel::StoreType;
using ShowMode = StoreUINewController::ShowMode;

// A cell that is empty or has no shop row yet gives -1, so the list stays as long as the cell list
// and the gap shows in its place.
template <class Cell>
std::vector<int> ShopIds(const std::vector<engine::Ref<Cell>>& cells) {
  std::vector<int> ids;
  for (const auto& cell : cells) ids.push_back(cell && cell->ShopConfig() ? cell->ShopConfig()->Id() : -1);
  return ids;
}

std::vector<int> BoostIds(const std::vector<engine::Ref<StoreBoostItemNewController>>& cells) {
  std::vector<int> ids;
  for (const auto& cell : cells) ids.push_back(cell ? cell->BoostId() : -1);
  return ids;
}

using StoreWindowTest = StoreUiFixture;

TEST_F(StoreWindowTest, GiftbagAndPurchaseOpenTheSameSummaryWithTheBankTabSelected) {
  for (StoreType tab : {StoreType::Giftbag, StoreType::Purchase}) {
    SCOPED_TRACE(static_cast<int>(tab));
    // Each round needs a new world, since a window left open by the first tab would carry its
    // state into the second. The first round repeats the SetUp that the test framework has already
    // run.
    SetUp();
    StoreUINewController* store = OpenStore(tab);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(StoreUINewController::GetUIWindow(), store);
    StoreUINewView& view = store->View();
    EXPECT_TRUE(view.MissingPaths().empty());
    EXPECT_EQ(store->showMode(), ShowMode::Breviary);
    EXPECT_TRUE(Shown(view.__Menu1BreviaryGroup));
    EXPECT_FALSE(Shown(view.__Menu1CompleteGroup));
    EXPECT_FALSE(Shown(view.__Menu2ScrollView));
    EXPECT_TRUE(Shown(view.NextButtonButton)) << "the summary offers the full view";
    EXPECT_TRUE(Shown(view.xxmenuButton1View.__Text1));
    EXPECT_FALSE(Shown(view.xxmenuButton1View.__Text2));
    EXPECT_FALSE(Shown(view.xxmenuButton2View.__Text1));
    EXPECT_TRUE(Shown(view.xxmenuButton2View.__Text2));
    EXPECT_EQ(view.xxmenuButton1View.Image->SpriteName(), "shop_button_cut_1");
    EXPECT_EQ(view.xxmenuButton2View.Image->SpriteName(), "shop_button_cut_2");
    // Two gift bags and four packs, each pair in ascending price.
    EXPECT_EQ(ShopIds(store->BreviaryGiftbagList()), (std::vector<int>{5, 6}));
    EXPECT_EQ(ShopIds(store->BreviaryPurchaseList()), (std::vector<int>{1, 2, 3, 4}));
    // The full page costs a cell for every pack and bundle, so it stays empty until the more
    // button or a live sale asks for it.
    EXPECT_TRUE(store->WholePurchaseList().empty()) << "the full page is built only when shown";
  }
}

TEST_F(StoreWindowTest, TheMoreButtonShowsEveryBundleDearestFirstAndEveryPackCheapestFirst) {
  StoreUINewController* store = OpenStore(StoreType::Giftbag);
  ASSERT_NE(store, nullptr);
  // No frame runs after the press, so the mode, the groups, the size and both cell lists have to
  // be in place when the click returns.
  store->View().NextButtonButton->Press();
  EXPECT_EQ(store->showMode(), ShowMode::Whole);
  EXPECT_FALSE(Shown(store->View().NextButtonButton));
  EXPECT_FALSE(Shown(store->View().__Menu1BreviaryGroup));
  EXPECT_TRUE(Shown(store->View().__Menu1CompleteGroup));
  EXPECT_EQ(store->View().__BankCompleteScrollView->sizeDelta.x, 930);
  EXPECT_EQ(store->View().__BankCompleteScrollView->sizeDelta.y, 615);
  // The two lists run in opposite directions: the dearer bundle 6 comes before 5, while the packs
  // rise in price. The summary shows the same bundles as 5, 6.
  EXPECT_EQ(ShopIds(store->WholeGiftbagList()), (std::vector<int>{6, 5}));
  EXPECT_EQ(ShopIds(store->WholePurchaseList()), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(store->SaleScrollStarted()) << "no sale, no scroll";
}

TEST_F(StoreWindowTest, TheSummaryRecommendsThePackNearTheLastPurchase) {
  // Last purchase 9.99: the 9.99 pack leads, the dearer ones follow, then the
  // cheaper ones; the four shown are then sorted by price.
  StoreUIModel::Instance()->RecordRecharge(9.99f);
  StoreUINewController* store = OpenStore(StoreType::Purchase);
  ASSERT_NE(store, nullptr);
  // Four packs fill the four places, so the cheaper ones come in after the dearer ones, and the
  // final sort puts them all in price order.
  EXPECT_EQ(ShopIds(store->BreviaryPurchaseList()), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(StoreWindowTest, ALiveSaleOpensTheFullViewAndScrollsOnceToTheFirstPack) {
  offers.gemSaleLive = true;
  offers.saleOpen = {2};
  // The end of a sale is a time on the server clock, so the test counts from that clock and not
  // from the local one.
  const auto now = static_cast<int64_t>(CorvaneKit::Network::API::APIManager::Instance()->GetServerTime());
  // The first value is the shop item and the fifth the end of the sale. An hour ahead, it can't
  // run out during the frames of this test.
  offers.displayItem = StoreSaleEntry{2, 1, 0, 0, now + 3'600'000, 0};
  StoreUINewController* store = OpenStore(StoreType::Purchase);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->showMode(), ShowMode::Whole);
  EXPECT_FALSE(Shown(store->View().NextButtonButton));
  ASSERT_TRUE(store->storeSaleConfig().has_value());
  EXPECT_EQ(store->storeSaleConfig()->shopItemId, 2);
  EXPECT_TRUE(store->SaleScrollStarted());
  auto* scroll = store->View().__BankCompleteScrollView->gameObject()->GetComponent<ScrollViewScrollToTarget>();
  ASSERT_NE(scroll, nullptr);
  // Sixty frames make a second. After 30 the wait is half over and nothing may move yet; the 40
  // below bring it to 70, past the 61 that one frame and a second take.
  Step(30);  // half a second: the scroll waits one frame and a second
  EXPECT_FALSE(scroll->Scrolling());
  Step(40);
  EXPECT_TRUE(scroll->Scrolling()) << "the glide to the first pack started after about a second";
}

TEST_F(StoreWindowTest, WhenTheWatchedSaleEndsThePageReloadsAndFollowsTheNextSale) {
  offers.gemSaleLive = true;
  auto* api = CorvaneKit::Network::API::APIManager::Instance();
  const auto now = static_cast<int64_t>(api->GetServerTime());
  offers.displayItem = StoreSaleEntry{1, 1, 0, 0, now + 60'000, 0};
  StoreUINewController* store = OpenStore(StoreType::Purchase);
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(store->WholePurchaseList().size(), 4u);
  // Kept to compare addresses: a page that was built again would have another first cell, while a
  // refreshed one keeps it.
  const auto* firstCell = store->WholePurchaseList()[0].Get();
  // Taken after opening, so the loads of the opening itself don't count.
  const int loads = store->LoadCount();

  // The next sale takes over; the first one's end passes.
  offers.displayItem = StoreSaleEntry{3, 1, 0, 0, now + 7'200'000, 0};
  // Moves the server clock to 120 seconds after now: past the first end at 60 seconds, well before
  // the second at 7'200. The next sale was put in place first, so the reload already finds it.
  api->SaveServerTime(static_cast<uint64_t>(now + 120'000));
  Step(70);
  ASSERT_TRUE(store->storeSaleConfig().has_value());
  EXPECT_EQ(store->storeSaleConfig()->shopItemId, 3);
  EXPECT_GT(store->LoadCount(), loads);
  ASSERT_EQ(store->WholePurchaseList().size(), 4u) << "existing cells are refreshed, not built again";
  EXPECT_EQ(store->WholePurchaseList()[0].Get(), firstCell);

  // That one ends too and no sale is left.
  offers.gemSaleLive = false;
  offers.displayItem.reset();
  // 7'300 seconds lie past the second sale's end at 7'200. With no sale to follow, the window must
  // drop the entry it was watching.
  api->SaveServerTime(static_cast<uint64_t>(now + 7'300'000));
  Step(70);
  EXPECT_FALSE(store->storeSaleConfig().has_value());
}

TEST_F(StoreWindowTest, SelectingTheSelectedTabReloadsNothing) {
  StoreUINewController* store = OpenStore(StoreType::Giftbag);
  ASSERT_NE(store, nullptr);
  // The baseline for both calls below. Together they may add just one load, so selecting the tab
  // that is already open has to add none.
  const int loads = store->LoadCount();
  store->SelectStoreType(StoreType::Giftbag);
  store->OnPurchaseClick();  // the same page
  EXPECT_EQ(store->LoadCount(), loads + 1) << "Purchase is another tab value on the same page: one reload";
  store->OnPurchaseClick();
  EXPECT_EQ(store->LoadCount(), loads + 1);
  // Both tab values share the bank page, so the reload has to reuse the four cells; building them
  // anew beside the old ones would give eight.
  EXPECT_EQ(store->BreviaryPurchaseList().size(), 4u) << "no cell built twice";
}

TEST_F(StoreWindowTest, TheBoostPageListsTheBoostsOnSaleInTableOrder) {
  StoreUINewController* store = OpenStore(StoreType::Boost);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(Shown(store->View().__Menu2ScrollView));
  EXPECT_FALSE(Shown(store->View().__Menu1BreviaryGroup));
  EXPECT_FALSE(Shown(store->View().__Menu1CompleteGroup));
  EXPECT_FALSE(Shown(store->View().NextButtonButton)) << "no more button on the boost page";
  EXPECT_TRUE(Shown(store->View().xxmenuButton2View.__Text1));
  // Boost 8 is not for sale (CanBuy 0).
  EXPECT_EQ(BoostIds(store->BoostList()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9}));

  // The bank tab and back: the boost cells are kept and refreshed.
  const auto* first = store->BoostList()[0].Get();
  // A round trip over the other page: the same address afterwards shows that leaving the boost
  // page didn't drop its cells.
  store->OnPurchaseClick();
  store->OnBoostClick();
  ASSERT_EQ(store->BoostList().size(), 8u);
  EXPECT_EQ(store->BoostList()[0].Get(), first);
}

TEST_F(StoreWindowTest, TheDiamondCountFollowsTheDiamonds) {
  // Set before the window opens, so the first check covers the count drawn at opening and the
  // later ones cover the updates: 40, then 65 after 25 more, then 70.
  SetDiamonds(40);
  StoreUINewController* store = OpenStore(StoreType::Purchase);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(TextOf(store->View().__MoneyCountText), "40");
  DiamondModel::Instance()->AddDiamond(25, RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP),
                                       GetWay::Paid, true);
  Step(2);
  EXPECT_EQ(TextOf(store->View().__MoneyCountText), "65");

  // A term on the text is dropped, so a language change keeps the count.
  LocalizeText* count = store->View().__MoneyCountText.Get();
  ASSERT_NE(count, nullptr);
  // Puts a term on the text before the next change, so that the count update has something to
  // drop.
  count->SetTerm("&key.UI_store_common_owned_product");
  DiamondModel::Instance()->AddDiamond(5, RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP),
                                       GetWay::Paid, true);
  Step(2);
  EXPECT_EQ(count->GetTerm(), "");
  // Does what a language change would do. With a term still set, this would write the term's text
  // over the 70.
  count->Localize();
  EXPECT_EQ(TextOf(store->View().__MoneyCountText), "70");
}

TEST_F(StoreWindowTest, ADestroyedStoreUnloadsUnusedAssetsOnce) {
  for (bool lowCap : {false, true}) {
    SCOPED_TRACE(lowCap ? "low capacity" : "pooled");
    // The pool manager is a singleton, so the mode outlasts the window and is put back after the
    // loop; later tests expect pooling.
    ObjectPoolManager::Instance().lowCap(lowCap);
    StoreUINewController* store = OpenStore(StoreType::Purchase);
    ASSERT_NE(store, nullptr);
    // Taken while the store is open, so the difference covers the close alone. A second unload
    // would make it two.
    const std::uint64_t generation = engine::Resources::CacheGeneration();
    store->OnCloseClick();
    Step(2);
    ASSERT_EQ(StoreUINewController::GetUIWindow(), nullptr);
    // The close and the destroy both release the cells; the unload runs once.
    EXPECT_EQ(engine::Resources::CacheGeneration(), generation + 1);
  }
  ObjectPoolManager::Instance().lowCap(false);
}

TEST_F(StoreWindowTest, ClosedStoresGiveTheirCellsBackToThePoolOrEmptyItInLowCapacityMode) {
  StoreUINewController* store = OpenStore(StoreType::Purchase);
  ASSERT_NE(store, nullptr);
  // Kept for comparing addresses only. After the close the cell belongs to the pool, so nothing
  // may be read through this pointer.
  const StorePurchaseItemNewController* pack = store->BreviaryPurchaseList()[0].Get();
  store->OnCloseClick();
  Step(2);
  ASSERT_EQ(StoreUINewController::GetUIWindow(), nullptr);

  store = OpenStore(StoreType::Purchase);
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(store->BreviaryPurchaseList().size(), 4u);
  bool reused = false;
  // Searches all four places, since the pool is free to hand the cells out in another order than
  // they came back.
  for (const auto& cell : store->BreviaryPurchaseList()) reused = reused || cell.Get() == pack;
  EXPECT_TRUE(reused) << "the next visit takes its cells from the pool";
  // A pooled cell comes back with the data of its last use, so the ids and the drawn amount show
  // that each one was bound and drawn again.
  EXPECT_EQ(ShopIds(store->BreviaryPurchaseList()), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(TextOf(store->BreviaryPurchaseList()[0]->View().__nowGemNumber), "100");

  // Switched on while the store is open, so it is the following close that has to empty the pools.
  ObjectPoolManager::Instance().lowCap(true);
  // Counted before the close, with the pools still there, so the drop can be given as exactly two.
  const int pools = ObjectPoolManager::CountPool();
  store->OnCloseClick();
  Step(2);
  EXPECT_EQ(ObjectPoolManager::CountPool(), pools - 2) << "the gift-bag and diamond-pack pools are emptied";
  store = OpenStore(StoreType::Purchase);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->BreviaryPurchaseList().size(), 4u) << "and built again on the next visit";
  ObjectPoolManager::Instance().lowCap(false);
}

// The first two flags set the scene and the last two are the recorded calls to expect. A pushed
// bundle beats an allowed video: the first case allows both and gets just the bundle.
struct CloseCase {
  const char* name;
  bool pushBundle;
  bool videoAllowed;
  int videoOffers;
  int pushPops;
};

TEST_F(StoreWindowTest, CloseGivesThePushedBundleItsChanceElseMayOfferAVideoAndAlwaysCountsTheVisit) {
  const CloseCase cases[] = {
      {"a pushed bundle", true, true, 0, 1},
      {"no bundle, video allowed", false, true, 1, 0},
      {"no bundle, no video", false, false, 0, 0},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    offers.pushBundle = c.pushBundle;
    if (c.videoAllowed) ads.available.insert(RewardedVideoPositionEnum::E_CloseStore);
    auto* cook = &CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
    const int visits = cook->OpenStoreTimesWithoutPayment();
    StoreUINewController* store = OpenStore(StoreType::Purchase);
    ASSERT_NE(store, nullptr);
    store->View().closeButton->Press();
    Step(2);
    EXPECT_EQ(StoreUINewController::GetUIWindow(), nullptr) << "destroyed on close";
    // The bundle is asked about exactly once in every case, even when it has nothing to show; the
    // pops checked next tell whether it appeared.
    EXPECT_EQ(offers.pushTriggers, 1);
    EXPECT_EQ(offers.pushPops, c.pushPops);
    EXPECT_EQ(static_cast<int>(offers.videoOffers.size()), c.videoOffers);
    for (const auto& [type, position] : offers.videoOffers) {
      EXPECT_TRUE(type == 0 || type == 1);
      EXPECT_EQ(position, static_cast<int>(RewardedVideoPositionEnum::E_CloseStore));
    }
    // The visit counts in all three cases, also when a bundle took the place of the video offer.
    EXPECT_EQ(cook->OpenStoreTimesWithoutPayment(), visits + 1);
    EXPECT_FALSE(offers.boostFlag) << "the guide flag goes with the window";
  }
}

TEST_F(StoreWindowTest, TheBoostGuidePointsAtTheBoostTabOnlyWhenTheFreeBoostIsDueAndAnotherTabIsOpen) {
  unlockedUpTo = 1013;  // boost 1 unlocks at level 1013 and its first purchase is free
  // Checks the precondition first: were the free purchase not due, the guide would stay away for
  // another reason and the first half would prove nothing.
  ASSERT_TRUE(StoreUIModel::Instance()->IsBoostFreeBuy(1));

  StoreUINewController* store = OpenStore(StoreType::Boost);
  ASSERT_NE(store, nullptr);
  Step(60);
  // Matches the sub-step and not just the step, because the boost cell has a guide of its own with
  // step 2 and sub-step 3 that may appear on this page.
  EXPECT_TRUE(std::none_of(guides.worldGuides.begin(), guides.worldGuides.end(),
                           [](const WorldGuideData& d) { return d.step == 2 && d.subStep == 2; }))
      << "never when the boost tab is the opening tab";

  SetUp();
  // SetUp has put the level back to 0, so it is raised again before the store opens.
  unlockedUpTo = 1013;
  store = OpenStore(StoreType::Purchase);
  ASSERT_NE(store, nullptr);
  Step(60);
  // Points into the recorded list and stays null when no guide matches; it holds only until
  // another guide is recorded.
  const WorldGuideData* shown = nullptr;
  for (const auto& d : guides.worldGuides)
    if (d.step == 2 && d.subStep == 2) shown = &d;
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->isSave);
  EXPECT_EQ(shown->target, store->View().xxmenuButton2View.RectTransform->gameObject());
  EXPECT_TRUE(offers.boostFlag);
  ASSERT_TRUE(shown->callbackInside);
  // Plays the tap on the guide. The tab is checked without a frame in between, so the switch has
  // to happen inside the callback.
  shown->callbackInside();
  EXPECT_EQ(store->storeType(), StoreType::Boost) << "the guide's tap opens the boost tab";

  SetUp();
  unlockedUpTo = 1013;
  // Marks step 2 as finished before the window opens. The free boost is still due, so the finished
  // step alone keeps the guide away.
  guides.finishedSteps.insert(2);
  ASSERT_NE(OpenStore(StoreType::Purchase), nullptr);
  Step(60);
  EXPECT_TRUE(guides.worldGuides.empty()) << "a finished step is not shown again";
}

}  // namespace
}  // namespace storeuitest
