// The three-tab store window "Common/StoreUI" and its cells: the tab that
// reloads, the shared grid of diamond packs and boosts, gift bags built over
// frames, the discount banner, the close, and what each cell draws when the
// window asks it to.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "StoreUiFixture.h"
#include "config/CommonUtilsTime.h"
#include "config/LocalizationManager.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/cells/StoreItemControllers.h"
#include "economy/store/window/StoreUIController.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/Notice3Controller.h"
#include "ui/TipBoxController.h"

namespace storeuitest {
namespace {

using StoreType = StoreUIModel::StoreType;

// Reads the window's cells back as plain id lists, so a test compares content, order and count in
// one expectation. The helpers take the window by reference, so a test asserts that Open gave a
// non-null pointer first.
class StoreUITabsTest : public StoreUiFixture {
 protected:
  // Passes the tab and the boost to UIManager directly instead of going through the store model.
  // With step false no frame runs, so the caller sees the window as opening left it. A window of
  // another class comes back as null.
  StoreUIController* Open(StoreType tab, BoostTypeEnum boost = BoostTypeEnum::E_None, bool step = true) {
    StoreUIModel::BiParm parm;
    parm.storeType = tab;
    parm.boostTypeEnum = boost;
    BIIAPExtra extra;
    extra.data1 = "tabs";
    // The address of a local goes in here, yet the first test reads data1 after Open has returned,
    // so the window has to keep a copy of the extra and not its pointer.
    auto* window = UIManager::Instance()->OpenWindow(StoreUIController::kWindowName, UIWindowType::Normal,
                                                     {parm, static_cast<const BIIAPExtra*>(&extra)});
    if (step) Step();
    return dynamic_cast<StoreUIController*>(window);
  }
  static CorvaneKit::Storage::StorageCook& Cook() {
    return CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  }
  // An empty reference gives -1 instead of being skipped, so the list keeps one entry per cell and
  // a hole shows at its own position.
  template <class Cell, class Id>
  static std::vector<int> Ids(const std::vector<engine::Ref<Cell>>& cells, Id id) {
    std::vector<int> ids;
    for (const auto& cell : cells) ids.push_back(cell ? id(*cell) : -1);
    return ids;
  }
  static std::vector<int> Purchases(StoreUIController& s) {
    return Ids(s.PurchaseCells(), [](StorePurchaseItemController& c) { return c.ShopItemID; });
  }
  static std::vector<int> Boosts(StoreUIController& s) {
    return Ids(s.BoostCells(), [](StoreBoostItemController& c) { return c.BoostId; });
  }
  // A destroyed child can still be listed under its parent, so it is left out of the count; the
  // condition adds 0 or 1 for each child.
  static size_t LiveChildren(engine::Transform* parent) {
    size_t n = 0;
    for (const auto& child : parent->gameObject()->Children()) n += child && !child->IsDestroyed();
    return n;
  }
  // Bundle rows beyond the shipped two, so the spread over frames shows.
  static void AddBundleRows(std::initializer_list<int> ids) {
    auto& table = GameConfigManager::Instance()->ShopConfigs;
    for (int id : ids) {
      // Copies the row itself and not its pointer, so setting the id leaves row 5 alone. The new
      // rows keep the rest of its data and go to the end of the table, behind the shipped bundles.
      // Add them before the gift-bag tab is loaded.
      auto row = std::make_shared<Config::ShopConfig>(*Shop(5));
      row->Id.Set(id);
      table->push_back(row);
    }
  }
};

TEST_F(StoreUITabsTest, TabsSwapTheCellsOfTheSharedGridAndOnlyAChangedTabReloads) {
  StoreUIController* store = Open(StoreType::Purchase);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(StoreUIController::GetUI(), store);
  EXPECT_TRUE(store->View().MissingPaths().empty());
  EXPECT_EQ(store->IAPBIPara().data1, "tabs");
  EXPECT_EQ(Purchases(*store), (std::vector<int>{1, 2, 3, 4})) << "every diamond pack in table order";
  auto& tabs = store->View().menu;
  // The selected tab wears sprite 3 and shows its first text; an unselected one wears sprite 4 and
  // shows its second text.
  EXPECT_EQ(tabs[0].image->SpriteName(), "shop_button_cut_3");
  EXPECT_EQ(tabs[1].image->SpriteName(), "shop_button_cut_4");
  EXPECT_TRUE(Shown(tabs[0].text1));
  EXPECT_FALSE(Shown(tabs[1].text1));
  EXPECT_TRUE(Shown(tabs[1].text2));
  // The window's refresh event drew the packs.
  StorePurchaseItemController* first = store->PurchaseCells()[0].Get();
  EXPECT_EQ(TextOf(first->View().__nowPriceText), "$0.99");
  EXPECT_EQ(TextOf(first->View().__nowGemNumber), "100");

  tabs[1].button->Press();
  Step();
  EXPECT_EQ(store->storeType(), StoreType::Boost);
  EXPECT_TRUE(store->PurchaseCells().empty()) << "the packs leave the shared grid";
  const std::vector<int> boosts = Boosts(*store);
  ASSERT_FALSE(boosts.empty());
  // Packs and boosts share Grid1, so a count of live children equal to the boost count proves that
  // no pack object stayed behind, which the emptied cell list alone would not show.
  EXPECT_EQ(LiveChildren(store->View().Grid1.Get()), boosts.size());
  std::vector<int> sellable;
  std::vector<std::shared_ptr<Config::BoostConfig>> rows;
  // The expected ids come from the loaded table, so a change of the shipped boosts needs no change
  // here. Rows with CanBuy 1 are kept and sorted by Order; the stable sort leaves rows of equal
  // Order in table order.
  for (const auto& row : *GameConfigManager::Instance()->BoostConfigs)
    if (row->CanBuy() == 1) rows.push_back(row);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
  for (const auto& row : rows) sellable.push_back(row->Id());
  EXPECT_EQ(boosts, sellable) << "the boosts on sale in their order";

  // The same tab again reloads nothing.
  StoreBoostItemController* kept = store->BoostCells()[0].Get();
  tabs[1].button->Press();
  Step();
  EXPECT_EQ(store->BoostCells()[0].Get(), kept);

  // Gift bags have a grid of their own, Grid2, so this tab swaps the whole scroll view instead of
  // the cells inside the shared one.
  tabs[2].button->Press();
  Step();
  EXPECT_FALSE(Shown(store->View().ScrollView1));
  EXPECT_TRUE(Shown(store->View().ScrollView2));
}

TEST_F(StoreUITabsTest, GiftBagsAreMadeThreeInTheFirstFrameThenOneAFrame) {
  AddBundleRows({95, 96, 97});
  StoreUIController* store = Open(StoreType::Purchase);
  ASSERT_NE(store, nullptr);
  // Called directly and not through the button, so the first batch is counted before a frame runs.
  // With two shipped and three added bundles the count goes 3, 4, 5 over the next two frames.
  store->OnTabClick(StoreType::Giftbag);
  EXPECT_EQ(store->GiftbagCells().size(), 3u);
  Step();
  EXPECT_EQ(store->GiftbagCells().size(), 4u);
  Step();
  EXPECT_EQ(store->GiftbagCells().size(), 5u);
  // The three further frames would expose a build that runs on after the last bundle; the list
  // must still hold the five ids in table order.
  Step(3);
  std::vector<int> ids;
  for (const auto& cell : store->GiftbagCells()) ids.push_back(cell->ShopConfigCfg()->Id());
  EXPECT_EQ(ids, (std::vector<int>{5, 6, 95, 96, 97}));

  // Leaving the tab while they are being made stops the build; coming back makes them anew.
  store->OnTabClick(StoreType::Purchase);
  // No frame runs between these switches, so the build started here has made three bags and still
  // owes two when the next line leaves the tab. The five frames after that give a build that was
  // not stopped the time to add its cells.
  store->OnTabClick(StoreType::Giftbag);
  store->OnTabClick(StoreType::Purchase);
  Step(5);
  store->OnTabClick(StoreType::Giftbag);
  Step(5);
  EXPECT_EQ(store->GiftbagCells().size(), 5u);
  // The list and the grid are checked separately: bags left over from the interrupted build could
  // sit under Grid2 without being in the list.
  EXPECT_EQ(LiveChildren(store->View().Grid2.Get()), 5u);
}

TEST_F(StoreUITabsTest, ABoostAskedForAtOpenScrollsItsRowIntoViewOnce) {
  // Checked at once: a content that fits its view is clamped back by the scroll view's frame step.
  StoreUIController* store = Open(StoreType::Boost, BoostTypeEnum::E_AddCustomer, false);
  ASSERT_NE(store, nullptr);
  const std::vector<int> boosts = Boosts(*store);
  const auto at = std::find(boosts.begin(), boosts.end(), static_cast<int>(BoostTypeEnum::E_AddCustomer));
  ASSERT_NE(at, boosts.end());
  // The grid has three cells in a row, so integer division turns a position into a row: positions
  // 0 to 2 give row 0, position 4 gives row 1.
  const int row = static_cast<int>(at - boosts.begin()) / 3;
  auto* grid = store->View().Grid1.Get();
  auto* layout = grid->gameObject()->GetComponent<engine::GridLayoutGroup>();
  ASSERT_NE(layout, nullptr);
  // The content moves by the height of the rows above the wanted one, each a cell plus its
  // spacing. Row 0 gives 0 and leaves the grid where it is; row 2 gives two cells and two
  // spacings.
  EXPECT_FLOAT_EQ(grid->anchoredPosition.y, static_cast<float>(row) * (layout->cellSize.y + layout->spacing.y));
}

TEST_F(StoreUITabsTest, TheBannerCountsDownTheOfferAndItsEndReloadsThePacks) {
  offers.newChef = true;
  offers.newChefLeft = 90'000;
  StoreUIController* store = Open(StoreType::Purchase);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->DiscountShown());
  EXPECT_EQ(TextOf(store->View().DiamondDiscountTime), CommonUtils::FormatLongToTimeStr(90'000));
  StorePurchaseItemController* before = store->PurchaseCells()[0].Get();

  // Only the availability answer changes while the time left stays at 90'000, so the banner has to
  // go because the offer is closed and not because its time reads zero.
  offers.newChef = false;
  Step(70);  // a little over a second
  EXPECT_FALSE(store->DiscountShown());
  EXPECT_EQ(store->PurchaseCells()[0].Get(), before) << "the reload refreshes the packs it has";

  SetUp();
  ASSERT_NE(Open(StoreType::Purchase), nullptr);
  EXPECT_FALSE(StoreUIController::GetUI()->DiscountShown()) << "no sale, no offer: no banner";
}

TEST_F(StoreUITabsTest, CloseOneFrameLaterCountsABankVisitAndMayOfferAVideo) {
  // The visits value serves twice: as the expected rise of the stored visit count and as the
  // expected number of video offers, since in these cases the two go together.
  struct Case {
    const char* name;
    StoreType tab;
    bool offerOnClose;
    int visits;
  };
  const Case cases[] = {
      {"diamond packs", StoreType::Purchase, true, 1},
      {"gift bags", StoreType::Giftbag, true, 1},
      {"boosts", StoreType::Boost, true, 0},
      {"offer switched off", StoreType::Purchase, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ads.available.insert(RewardedVideoPositionEnum::E_CloseStore);
    // Taken before the window opens and compared as a difference later, so the result doesn't
    // depend on the count the save starts with.
    const int visits = Cook().OpenStoreTimesWithoutPayment();
    StoreUIController* store = Open(c.tab);
    ASSERT_NE(store, nullptr);
    store->SetData(c.offerOnClose);
    store->View().Close->Press();
    EXPECT_EQ(StoreUIController::GetUI(), store) << "it closes one frame later";
    // After these frames the window is gone and the store pointer must not be used; the checks
    // that follow read just the storage and the recorded offers.
    Step(2);
    EXPECT_EQ(StoreUIController::GetUI(), nullptr);
    EXPECT_EQ(Cook().OpenStoreTimesWithoutPayment(), visits + c.visits);
    EXPECT_EQ(static_cast<int>(offers.videoOffers.size()), c.visits);
    EXPECT_FALSE(offers.boostFlag);
  }
}

TEST_F(StoreUITabsTest, ADiamondPackDrawsOnlyWhenAskedWithItsMoreLineAndNoAdsBadge) {
  StoreUIController* store = Open(StoreType::Purchase);
  ASSERT_NE(store, nullptr);
  // Builds a cell outside the window's own loading, so it can be looked at before any Refresh has
  // filled it.
  auto* cell = StorePurchaseItemController::Create(store->View().Grid1.Get(), 2);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->View().MissingPaths().empty());
  EXPECT_EQ(TextOf(cell->View().__nowPriceText), "") << "nothing before the window asks";
  // Changes the loaded shop row itself, which the cell reads at its next Refresh: 0.25 becomes the
  // "25%" of the line, and the 0 set further down leaves the line empty.
  Shop(2)->Discount.Set(0.25f);
  cell->Refresh();
  EXPECT_EQ(TextOf(cell->View().__nowPriceText), "$4.99");
  EXPECT_EQ(TextOf(cell->View().__moreText),
            LocalizationManager::Instance().Format("&key.UI_store_buygems_more_desc_text", "25%"));
  EXPECT_FALSE(Shown(cell->View().__noads)) << "a refresh hides the badge";
  cell->RefreshGemInfo();
  EXPECT_TRUE(Shown(cell->View().__noads)) << "4.99 reaches the no-ads threshold";
  Cook().AdRemoveInterstitialState = 1;
  cell->RefreshGemInfo();
  EXPECT_FALSE(Shown(cell->View().__noads)) << "not for a player without ads";
  Shop(2)->Discount.Set(0.0f);
  cell->Refresh();
  EXPECT_EQ(TextOf(cell->View().__moreText), "");

  // A claim button takes the price button's place; the new-player mark is asked anew at each refresh.
  offers.freeOpen = {2};
  offers.freeFree = {2};
  // The progress text puts the last value over the second one, here 4 over 3, so a count beyond
  // the goal is shown as it is and not capped.
  offers.sales[2] = StoreSaleEntry{2, 3, 1, 0, 0, 4};
  offers.newChef = true;
  // Earlier refreshes have recorded marks too; with the list emptied, a size of one proves that a
  // single Refresh asks for the mark exactly once.
  offers.newChefMarks.clear();
  cell->Refresh();
  EXPECT_TRUE(Shown(cell->View().__buyGetFreeButton));
  EXPECT_FALSE(Shown(cell->View().__button));
  EXPECT_EQ(TextOf(cell->View().__buyGetFreeProgressText), "4/3");
  EXPECT_FALSE(Shown(cell->View().__PriceGroup)) << "the mark takes the amounts' place";
  ASSERT_EQ(offers.newChefMarks.size(), 1u);
  EXPECT_EQ(offers.newChefMarks[0], (std::pair<int, bool>{2, true}));

  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  // Item 2 stays in freeOpen, but with no free pack due the claim is over, and the press below
  // goes to the price button instead of the claim button.
  offers.freeFree.clear();
  cell->Refresh();
  cell->View().__button->Press();
  Step();
  EXPECT_TRUE(NoticeText().has_value()) << "offline: the notice, no purchase";
}

TEST_F(StoreUITabsTest, ADiamondPacksClaimGrantsThePackAndItsInfoTipHangsBelowTheInfoButton) {
  StoreUIController* store = Open(StoreType::Purchase);
  ASSERT_NE(store, nullptr);
  auto* cell = StorePurchaseItemController::Create(store->View().Grid1.Get(), 2);
  ASSERT_NE(cell, nullptr);
  offers.freeOpen = {2};
  offers.freeFree = {2};
  offers.saleOpen = {2};
  offers.sales[2] = StoreSaleEntry{2, 3, 1, 0, 0, 3};
  offers.descriptions[2] = "Buy three, get one";
  cell->Refresh();
  // Starting from zero makes the balance after the claim equal to the pack's amount, so a double
  // grant would show as well.
  SetDiamonds(0);
  cell->View().__buyGetFreeButton->Press();
  Step(2);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), Shop(2)->Amount());

  cell->View().InfoButton->Press();
  Step();
  auto* tip = UIManager::Instance()->GetUIWindow<TipBoxController>(TipBoxController::kPath);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(TextOf(tip->MsgText), "Buy three, get one");
  // TransformPoint turns the offset from the button's own space into world space, so the canvas
  // scale counts: at a scale of 0.5 the 60 units become 30. The bubble's position is in world
  // space too, and the tolerance covers float rounding.
  const engine::Vector3 at = cell->View().InfoButton->transform()->TransformPoint({0, -60, 0});
  const engine::Vector3 bubble = tip->Back->Position();
  EXPECT_NEAR(bubble.x, at.x, 0.01f);
  EXPECT_NEAR(bubble.y, at.y, 0.01f) << "60 below the info button in its own space";
}

TEST_F(StoreUITabsTest, ABoostCellShowsItsStateAndWaitsForItsGuideBeforeTakingTaps) {
  StoreUIController* store = Open(StoreType::Boost);
  ASSERT_NE(store, nullptr);
  // Captures the store variable by reference, so after the window is opened again below the same
  // lookup searches the new window. An id without a cell gives null.
  auto find = [&](int id) -> StoreBoostItemController* {
    for (const auto& cell : store->BoostCells())
      if (cell && cell->BoostId == id) return cell.Get();
    return nullptr;
  };
  StoreBoostItemController* locked = find(1);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->View().MissingPaths().empty());
  EXPECT_TRUE(Shown(locked->View().ButtonLock));
  EXPECT_FALSE(Shown(locked->View().ButtonBuyButton));
  EXPECT_FALSE(Shown(locked->View().TextHave));
  EXPECT_NE(TextOf(locked->View().TextUnlockLevel), "");
  locked->View().ButtonLock->Press();
  Step();
  EXPECT_NE(UIManager::Instance()->GetUIWindow<UIWindow>(Notice3Controller::kPath), nullptr)
      << "the unlock-level notice";

  // Boost 1 unlocked with its free purchase due: no taps until the guide step shows.
  SetUp();
  // Set after SetUp, which puts it back to 0, and before the window opens. The unlock check reads
  // this member at each ask, so no new registration is needed.
  unlockedUpTo = 1013;
  store = Open(StoreType::Boost);
  ASSERT_NE(store, nullptr);
  StoreBoostItemController* free = find(1);
  ASSERT_NE(free, nullptr);
  EXPECT_TRUE(Shown(free->View().ButtonFreeBuy));
  EXPECT_FALSE(Shown(free->View().ButtonBuyButton));
  EXPECT_FALSE(free->CanTouch);
  const int owned = StoreUIModel::Instance()->BoostCount(1);
  free->View().ButtonFreeBuy->Press();
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(1), owned) << "taps wait for the guide";
  Step(90);  // the end of the frame, then a second
  ASSERT_TRUE(free->CanTouch);
  const WorldGuideData* shown = nullptr;
  // Keeps the last guide that matches step 2, sub-step 3. The pointer leads into the recorded
  // list, so it holds only until another guide is recorded.
  for (const auto& d : guides.worldGuides)
    if (d.step == 2 && d.subStep == 3) shown = &d;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->tutorialId, 201);
  EXPECT_EQ(shown->target, free->View().ButtonBuyButton->gameObject());
  // Plays the player's tap inside the guide. The amount to expect is the BuyCount of boost 1, read
  // from the configuration and added to what was owned before.
  shown->callbackInside();
  Step();
  const int given = StoreUIModel::Instance()->GetBoostConfig(1)->BuyCount();
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(1), owned + given);
  EXPECT_TRUE(Shown(free->View().ButtonBuyButton)) << "after the free claim: the diamond price";
  EXPECT_EQ(store->storeType(), StoreType::Boost) << "the older guide only claims the boost";
}

TEST_F(StoreUITabsTest, AGiftBagMakesItsRewardCellsAnewAtEveryReload) {
  StoreUIController* store = Open(StoreType::Giftbag);
  ASSERT_NE(store, nullptr);
  Step();
  // Both shipped bundles fit into the first batch of three, so no further frames are needed to
  // complete the list.
  ASSERT_EQ(store->GiftbagCells().size(), 2u);
  StoreGiftbagItemController* cell = store->GiftbagCells()[0].Get();
  EXPECT_TRUE(cell->View().MissingPaths().empty());
  ASSERT_TRUE(cell->BundleCfg());
  const auto& bundle = *cell->BundleCfg();
  EXPECT_EQ(TextOf(cell->View().ButtonText), StoreUIModel::Instance()->GetPrice(5));
  EXPECT_EQ(TextOf(cell->View().DiamondText), std::to_string(bundle.BundleItemCountList()[0]));
  // The first bundle item has a text of its own, checked above, and gets no reward cell: a bundle
  // of four items makes three cells. The list must not be empty, since the size is unsigned.
  const size_t rewards = bundle.BundleItemList().size() - 1;
  EXPECT_EQ(LiveChildren(cell->View().ContentNode.Get()), rewards);
  // Two reloads without a frame between them are the hard case: if the old cells stayed, the node
  // would end up with three times the rewards.
  cell->ReloadFromData();
  cell->ReloadFromData();
  Step();
  EXPECT_EQ(LiveChildren(cell->View().ContentNode.Get()), rewards) << "made anew, not added";
  EXPECT_FALSE(Shown(cell->View().NoADS));
}

}  // namespace
}  // namespace storeuitest
