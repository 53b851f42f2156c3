/*
 * Opening the window reads the arguments and the live sale, picks the short or the full bank view,
 * then selects a tab, and that selection fills the page. _storeType and _showMode together decide
 * which of the five cell lists is in use. LoadItems builds a list while it is empty and only
 * refreshes it afterwards, so going back to a page keeps its cells. Bus events and a one-second
 * sale check feed into the same refresh and load methods. Close and destroy both lead to
 * ReleaseCells, which does its work once.
 */
#include "economy/store/window/StoreUINewController.h"

#include <algorithm>
#include <any>
#include <string>

#include "analytics/RMBI.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/cells/StoreBoostItemNewController.h"
#include "economy/store/cells/StoreCellArt.h"
#include "economy/store/cells/StoreGiftbagItemNewController.h"
#include "economy/store/cells/StorePooledCell.h"
#include "economy/store/cells/StorePurchaseItemNewController.h"
#include "economy/store/window/StoreWindowParts.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "net/APIManager.h"
#include "ui/UIManager.h"
#include "ui/views/StoreUINewView.h"
#include "ui/widgets/ScrollViewScrollToTarget.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreUINewController, StoreUINewController);

namespace Corvane {

namespace {

using ShopRows = std::vector<std::shared_ptr<Config::ShopConfig>>;
using ProductType = StoreUIModel::ProductType;

constexpr const char* kStoreAtlas = "StoreAtlas/StoreAtlas";
constexpr const char* kTabSelected = "shop_button_cut_1";
constexpr const char* kTabUnselected = "shop_button_cut_2";
constexpr int kBreviaryGiftbags = 2;
constexpr int kBreviaryPurchases = 4;
constexpr float kWholeWidth = 930, kWholeHeight = 615;
constexpr int kScrollOffset = -600;

// Gift bags and diamond packs share one page here, so both types count as the bank. None is
// neither bank nor boost.
bool IsBank(StoreUIModel::StoreType t) {
  return t == StoreUIModel::StoreType::Purchase || t == StoreUIModel::StoreType::Giftbag;
}

// Gives an empty list while the shop table is not there. Null rows are dropped, so the sorts below
// can dereference every row.
ShopRows RowsOfType(ProductType type) {
  ShopRows rows;
  const auto& table = GameConfigManager::Instance()->ShopConfigs;
  if (!table) return rows;
  for (const auto& row : *table)
    if (row && row->ProductType() == static_cast<int>(type)) rows.push_back(row);
  return rows;
}

// Stable, so rows of equal price keep the order they came in with.
void SortByPrice(ShopRows& rows, bool ascending) {
  std::stable_sort(rows.begin(), rows.end(), [ascending](const auto& a, const auto& b) {
    return ascending ? a->Price() < b->Price() : a->Price() > b->Price();
  });
}

// The first `count` rows in recommended order, then by ascending price.
ShopRows Breviary(ProductType type, int count, const char* what) {
  ShopRows rows = RowsOfType(type);
  // The recommended order has to come before the cut, since it decides which rows stay; price only
  // arranges the survivors. With recommended prices 5, 1, 9 and a count of 2, the rows 5 and 1
  // stay and show as 1, 5.
  StoreUIModel::GetShowShopItemsByOrder(rows);
  if (static_cast<int>(rows.size()) < count)
    engine::Debug::LogError(std::string("StoreUINew: the shop table holds ") + std::to_string(rows.size()) + " " +
                            what + ", the summary shows " + std::to_string(count) + "; it shows what there is");
  // Only shrinks. Resizing a short list up to count would append null rows, and SortByPrice would
  // dereference them.
  if (static_cast<int>(rows.size()) > count) rows.resize(static_cast<size_t>(count));
  SortByPrice(rows, true);
  return rows;
}

// An entry that no longer yields a cell is skipped, and the list itself is left as it is.
template <class Cell>
void RefreshAll(const std::vector<engine::Ref<Cell>>& cells) {
  for (const auto& cell : cells)
    if (Cell* c = cell.Get()) c->Refresh();
}

// Hands the cells to the pool and then empties the list, so the window keeps no reference to a
// cell that the pool may give to someone else.
template <class Cell>
void RecycleAll(std::vector<engine::Ref<Cell>>& cells) {
  for (const auto& cell : cells)
    if (Cell* c = cell.Get()) ObjectPoolManager::Recycle(c->gameObject());
  cells.clear();
}

// Accepts null, so a child that the layout lacks needs no check at the callers.
void SetActive(engine::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// StoreUINewView, and unique_ptr needs the complete type to delete it.
StoreUINewController::StoreUINewController() : m_View(std::make_unique<StoreUINewView>()) {}
StoreUINewController::~StoreUINewController() = default;

StoreUINewController* StoreUINewController::GetUIWindow() {
  if (!UIManager::HasInstance()) return nullptr;
  return UIManager::Instance()->GetUIWindow<StoreUINewController>(kWindowName);
}

engine::Transform* StoreUINewController::GetDiamondTransform() { return m_View->CurrencyImage.Get(); }

void StoreUINewController::PrivateAwake() {
  // Comes first: the button wiring, the tab map and the scroll lookup below all read the
  // references it fills.
  m_View->FindChildren(transform());
  // The click handlers hold this reference instead of a bare pointer and look the window up at
  // each click, so a click that finds no window does nothing.
  engine::Ref<StoreUINewController> self = this;
  auto wire = [self](engine::Button* button, void (StoreUINewController::*handler)()) {
    if (!button) return;
    button->onClick.Add([self, handler] {
      if (auto* window = self.Get()) (window->*handler)();
    });
  };
  wire(m_View->closeButton.Get(), &StoreUINewController::OnCloseClick);
  wire(m_View->xxmenuButton1View.Button.Get(), &StoreUINewController::OnPurchaseClick);
  wire(m_View->xxmenuButton2View.Button.Get(), &StoreUINewController::OnBoostClick);
  wire(m_View->NextButtonButton.Get(), &StoreUINewController::OnShowWholeClick);
  // Two store types point at the same button. SetButtonListUI therefore writes that button twice,
  // which works only because both types always get the same selected state. The pointers lead into
  // m_View, which must outlive the map's use.
  _listButton = {{StoreType::Purchase, &m_View->xxmenuButton1View},
                 {StoreType::Giftbag, &m_View->xxmenuButton1View},
                 {StoreType::Boost, &m_View->xxmenuButton2View}};
  // Without the scroll view scrollToTarget_ stays null, and its users check for that.
  if (engine::RectTransform* scroll = m_View->__BankCompleteScrollView.Get())
    scrollToTarget_ = scroll->gameObject()->GetOrAddComponent<::ScrollViewScrollToTarget>();
  ChefAvatar::Init(transform());
}

void StoreUINewController::Start() { ForceUpdateLayout(); }

// One REFRESH_PURCHASE_STORE reaches three handlers. Two refresh the bank cells and do nothing on
// the boost page; the third reads the sale again and runs LoadItems for whichever page is
// selected.
void StoreUINewController::Listen(bool on) {
  StoreWindows::Listen<StoreUINewController>(this, listening_, on,
                                             {{"REFRESH_BOOST_STORE", &StoreUINewController::RefreshBoostItems},
                                              {"REFRESH_PURCHASE_STORE", &StoreUINewController::RefreshPurchaseItems},
                                              {"REFRESH_PURCHASE_STORE", &StoreUINewController::RefreshStoreGiftbagItems},
                                              {"REFRESH_PURCHASE_STORE", &StoreUINewController::OnResetGemSaleUI},
                                              {"DIAMOND_CHANGED", &StoreUINewController::RefreshDiamondCount}});
}

void StoreUINewController::OnEnable() { Listen(true); }

void StoreUINewController::OnDisable() { Listen(false); }

void StoreUINewController::OnOpenWindow(const Args& objs) {
  // Fills m_IAPBIPara before any cell exists, because the cells buy with it.
  const StoreUIModel::BiParm parm = StoreWindows::ReadOpenArgs(objs, "StoreUINew", m_IAPBIPara);

  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_SHOP_OPEN, parm.data1, parm.data2, parm.data3);
  ResetGemSaleUi();
  IStoreOffers& offers = StoreWindowServices::Offers();
  // Needs the sale read just above. The mode is set directly instead of through SwitchShowMode,
  // which would run a load and an animation before a tab is chosen; SelectStoreType then does the
  // one load in the right mode.
  if (_storeSaleConfig || offers.NewChefCheckIfCanOpen()) _showMode = ShowMode::Whole;
  SelectStoreType(parm.storeType);
  StartRoutine(BoostGuideCheck());
  StartRoutine(DiamondDiscountLoop());
  // The handler ignores its event but takes a non-const reference, so it needs a named object.
  BaseEvent none("");
  RefreshDiamondCount(none);
  // SelectStoreType returns early if the requested type is None, the initial value; this call sets
  // the button in that case too.
  UpdateMoreButton();
}

// Closing destroys the window: the cells leave it first, while they are
// still whole, so the pool can hand them to the next visit.
void StoreUINewController::OnCloseWindow(bool destroy) {
  if (destroy) ReleaseCells();
}

void StoreUINewController::OnDestroy() {
  // BoostTabGuide raises this flag. It is lowered here whether or not the guide ever ran during
  // this visit.
  StoreWindowServices::Offers().SetBoostStoreGuideFlag(false);
  ReleaseCells();  // a window destroyed without a close (a scene change)
}

void StoreUINewController::ReleaseCells() {
  if (_cellsReleased) return;  // the close and the destroy both come here
  _cellsReleased = true;
  // With low capacity the cells are not handed back through ReturnCells; they stay under the
  // window.
  if (ObjectPoolManager::Instance().lowCap()) {
    StorePurchaseItemNewController::Clear();
    StoreGiftbagItemNewController::Clear();
    StoreBoostItemNewController::Clear();
    // The images let go of their sprites before the atlas is unloaded, so none still refers to a
    // sprite from it.
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) image->SetSprite(nullptr);
    using CorvaneKit::Asset::ResourcesManager;
    if (ResourcesManager::HasInstance()) ResourcesManager::Instance()->UnloadSpriteAtlasImmediate(kStoreAtlas);
  } else {
    ReturnCells();
  }
  // RecycleAll has already emptied the lists in the usual case. These clears matter for the
  // low-capacity branch and for a shutdown, where ReturnCells leaves before touching them.
  _breviaryGiftbagList.clear();
  _wholeGiftbagList.clear();
  _breviaryPurchaseList.clear();
  _wholePurchaseList.clear();
  _boostList.clear();
  // What only the store's cells held can go now.
  engine::Resources::UnloadUnusedAssets();
}

void StoreUINewController::ReturnCells() {
  // During shutdown the pool is no longer given anything.
  if (ObjectPoolManager::gShutdown) return;
  RecycleAll(_breviaryGiftbagList);
  RecycleAll(_wholeGiftbagList);
  RecycleAll(_breviaryPurchaseList);
  RecycleAll(_wholePurchaseList);
  RecycleAll(_boostList);
}

// Reads the sale afresh. If none is live, _storeSaleConfig stays empty, and the one-second check
// then has nothing to watch.
void StoreUINewController::ResetGemSaleUi() {
  _storeSaleConfig.reset();
  IStoreOffers& offers = StoreWindowServices::Offers();
  // Asked before the new-player check, so whatever that check starts cannot change this answer.
  const bool live = offers.HasGemSaleLive();
  (void)offers.NewChefCheckIfCanOpen();  // may start the new-player offer's timer
  if (live) _storeSaleConfig = offers.GetDisplayItem();
}

void StoreUINewController::UpdateDiamondDiscount() {
  if (!_storeSaleConfig) return;
  const auto now = static_cast<int64_t>(CorvaneKit::Network::API::APIManager::Instance()->GetServerTime());
  // The end second still counts as running: with an endTime of 100, a server time of 100 changes
  // nothing and 101 reloads. The reset empties or replaces the stored sale.
  if (_storeSaleConfig->endTime < now) {
    BaseEvent none("");
    OnResetGemSaleUI(none);
  }
}

// Checks at once and then after each second. The loop has no exit of its own.
engine::Routine StoreUINewController::DiamondDiscountLoop() {
  for (;;) {
    UpdateDiamondDiscount();
    co_await engine::WaitForSeconds{1.0};
  }
}

void StoreUINewController::RefreshDiamondCount(BaseEvent&) {
  if (LocalizeText* text = m_View->__MoneyCountText.Get()) {
    text->SetTerm("");  // a number, never a translated term
    text->SetText(std::to_string(DiamondModel::Instance()->DiamondNumber()));
  }
}

// The button leads from the summary to the full view, so it has no use in the full view or on the
// boost page.
void StoreUINewController::UpdateMoreButton() {
  SetActive(m_View->NextButtonButton.Get(), _showMode != ShowMode::Whole && _storeType != StoreType::Boost);
}

// Selecting the current type again does nothing, not even a refresh. Purchase to Giftbag does
// count as a change, although the page is the same, so the cells refresh and the animation
// replays.
void StoreUINewController::SelectStoreType(StoreType storeType) {
  if (storeType == _storeType) return;
  // Stored before the calls below, which all read it. The cells must be loaded before the layout
  // is rebuilt and the animation walks their lists.
  _storeType = storeType;
  SetButtonListUI();
  LoadItems();
  UpdateMoreButton();
  ForceUpdateLayout();
  PlayStoreAnimation();
}

void StoreUINewController::SetButtonListUI() {
  for (const auto& [tab, button] : _listButton) {
    if (!button) continue;
    // With Giftbag selected, the Purchase and Giftbag entries are both true and Boost is false.
    // With Boost selected, only Boost is true.
    const bool selected = (IsBank(tab) && IsBank(_storeType)) || tab == _storeType;
    StoreCellArt::SetSprite(button->Image.Get(), kStoreAtlas, selected ? kTabSelected : kTabUnselected, false);
    SetActive(button->__Text1.Get(), selected);
    SetActive(button->__Text2.Get(), !selected);
  }
}

// On the boost page the new mode has no visible effect until a bank tab is loaded, as LoadItems
// looks at it only there.
void StoreUINewController::SwitchShowMode(ShowMode showMode) {
  if (showMode == _showMode) return;
  _showMode = showMode;
  UpdateMoreButton();
  LoadItems();
  PlayStoreAnimation();
}

void StoreUINewController::LoadItems() {
  ++loadCount_;
  if (_storeType == StoreType::Boost) {
    SetActive(m_View->__Menu1BreviaryGroup.Get(), false);
    SetActive(m_View->__Menu1CompleteGroup.Get(), false);
    SetActive(m_View->__Menu2ScrollView.Get(), true);
    // A filled list means the page was built earlier in this visit. Building again would put a
    // second set of cells into the grid.
    if (!_boostList.empty()) {
      RefreshAll(_boostList);
      return;
    }
    const auto& table = GameConfigManager::Instance()->BoostConfigs;
    if (!table) return;
    std::vector<std::shared_ptr<Config::BoostConfig>> rows;
    for (const auto& row : *table)
      if (row) rows.push_back(row);
    // Cells are created in this order, and the list index later sets each cell's animation delay.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    for (const auto& row : rows) {
      // Rows that are not for sale get no cell. If no row passes, the list stays empty and the
      // next load tries again.
      if (row->CanBuy() != 1) continue;
      if (auto* cell = StoreBoostItemNewController::Create(m_View->__BoostGridContent.Get())) {
        cell->Init(row->Id());
        _boostList.emplace_back(cell);
      }
    }
    return;
  }
  // Leaves the groups untouched for the type None.
  if (!IsBank(_storeType)) return;
  SetActive(m_View->__Menu2ScrollView.Get(), false);
  if (_showMode == ShowMode::Whole) ShowWholeItems();
  else ShowBreviaryItems();
}

// The two lists are checked separately, so one that is still empty gets built while the other is
// merely refreshed.
void StoreUINewController::ShowBreviaryItems() {
  SetActive(m_View->__Menu1BreviaryGroup.Get(), true);
  SetActive(m_View->__Menu1CompleteGroup.Get(), false);
  if (!_breviaryGiftbagList.empty()) {
    RefreshAll(_breviaryGiftbagList);
  } else {
    for (const auto& row : Breviary(ProductType::Bundle, kBreviaryGiftbags, "gift bags"))
      if (auto* cell = StoreGiftbagItemNewController::Create(m_View->__BreviaryBundleGroup.Get())) {
        cell->Init(row);
        _breviaryGiftbagList.emplace_back(cell);
      }
  }
  if (!_breviaryPurchaseList.empty()) {
    RefreshAll(_breviaryPurchaseList);
  } else {
    for (const auto& row : Breviary(ProductType::Gem, kBreviaryPurchases, "diamond packs"))
      if (auto* cell = StorePurchaseItemNewController::Create(m_View->__BreviaryCommodityGroup.Get())) {
        cell->Init(row);
        _breviaryPurchaseList.emplace_back(cell);
      }
  }
}

void StoreUINewController::ShowWholeItems() {
  if (engine::RectTransform* scroll = m_View->__BankCompleteScrollView.Get())
    scroll->sizeDelta = {kWholeWidth, kWholeHeight};
  SetActive(m_View->__Menu1BreviaryGroup.Get(), false);
  SetActive(m_View->__Menu1CompleteGroup.Get(), true);
  if (!_wholeGiftbagList.empty()) {
    RefreshAll(_wholeGiftbagList);
  } else {
    ShopRows rows = RowsOfType(ProductType::Bundle);
    // Gift bags run from dearest to cheapest here, unlike in the summary; the packs further down
    // run from cheapest up.
    SortByPrice(rows, false);
    for (const auto& row : rows)
      if (auto* cell = StoreGiftbagItemNewController::Create(m_View->__WholeBundleGroup.Get())) {
        cell->Init(row);
        _wholeGiftbagList.emplace_back(cell);
      }
  }
  // The early return also skips the scroll registration and the sale scroll, so both happen only
  // while the packs are being built.
  if (!_wholePurchaseList.empty()) {
    RefreshAll(_wholePurchaseList);
    return;
  }
  ShopRows rows = RowsOfType(ProductType::Gem);
  SortByPrice(rows, true);
  IStoreOffers& offers = StoreWindowServices::Offers();
  for (const auto& row : rows) {
    auto* cell = StorePurchaseItemNewController::Create(m_View->__WholeCommodityGroup.Get());
    if (!cell) continue;
    cell->Init(row);
    _wholePurchaseList.emplace_back(cell);
    if (auto* scroll = scrollToTarget_.Get())
      scroll->AddCells(dynamic_cast<engine::RectTransform*>(cell->transform()));
    // The flag is tested first, so after the start the offers are not asked again, and a window
    // scrolls for a sale at most once. A sale on the second row starts it at the second cell; an
    // open new-player offer starts it at the first.
    if (!saleScrollStarted_ && (offers.SaleIsOpen(row->Id()) || offers.NewChefCheckIfCanOpen())) {
      saleScrollStarted_ = true;
      StartRoutine(SaleScroll());
    }
  }
}

// The waits let the loop that started this finish adding its packs. Scroll and list are read only
// afterwards, since the list may have been emptied by ReleaseCells in the meantime.
engine::Routine StoreUINewController::SaleScroll() {
  co_await engine::NextFrame{};
  co_await engine::WaitForSeconds{1.0};
  if (auto* scroll = scrollToTarget_.Get(); scroll && !_wholePurchaseList.empty()) scroll->ScrollTo(0, 0.7f, kScrollOffset);
}

// If the full view already shows, SwitchShowMode returns at once and only the scroll happens.
void StoreUINewController::SwitchToWholeAndScrollToPurchase() {
  SwitchShowMode(ShowMode::Whole);
  StartRoutine(ScrollToPurchaseLater());
}

engine::Routine StoreUINewController::ScrollToPurchaseLater() {
  co_await engine::WaitForSeconds{0.5};
  if (auto* scroll = scrollToTarget_.Get(); scroll && !_wholePurchaseList.empty()) scroll->ScrollTo(0, 0.5f, kScrollOffset);
}

// A page that is not selected is skipped, because LoadItems refreshes its cells on return. The
// full list is refreshed in either mode; it is simply empty until the full view has been built.
void StoreUINewController::RefreshPurchaseItems(BaseEvent&) {
  if (!IsBank(_storeType)) return;
  if (_showMode == ShowMode::Breviary) RefreshAll(_breviaryPurchaseList);
  RefreshAll(_wholePurchaseList);
}

void StoreUINewController::RefreshStoreGiftbagItems(BaseEvent&) {
  if (!IsBank(_storeType)) return;
  if (_showMode == ShowMode::Breviary) RefreshAll(_breviaryGiftbagList);
  RefreshAll(_wholeGiftbagList);
}

void StoreUINewController::RefreshBoostItems(BaseEvent&) {
  if (_storeType != StoreType::Boost) return;
  RefreshAll(_boostList);
}

// Also called directly when the watched sale runs out. It leaves _showMode alone, so a sale that
// starts or ends does not switch between summary and full view.
void StoreUINewController::OnResetGemSaleUI(BaseEvent&) {
  ResetGemSaleUi();
  LoadItems();
  ForceUpdateLayout();
}

// Covers the groups of both pages, whichever one shows, and skips those the layout lacks.
void StoreUINewController::ForceUpdateLayout() {
  for (engine::RectTransform* group : {m_View->__BreviaryBundleGroup.Get(), m_View->__BreviaryCommodityGroup.Get(),
                                       m_View->__BankGridContent.Get(), m_View->__BoostGridContent.Get()})
    if (group) engine::LayoutRebuilder::Rebuild(group);
}

void StoreUINewController::PlayStoreAnimation() {
  if (_storeType == StoreType::Boost) {
    // Delays repeat every four cells: index 3 waits 0.3 seconds, index 4 starts at 0 again and
    // index 5 waits 0.1.
    for (size_t i = 0; i < _boostList.size(); ++i)
      if (auto* cell = _boostList[i].Get()) cell->PlayAnimation(static_cast<float>(i % 4) * 0.1f);
    return;
  }
  const bool whole = _showMode == ShowMode::Whole;
  const auto& gifts = whole ? _wholeGiftbagList : _breviaryGiftbagList;
  const auto& packs = whole ? _wholePurchaseList : _breviaryPurchaseList;
  // Packs wait until each gift bag has had its 0.1 second step. In a summary of two bags and four
  // packs, the bags start at 0 and 0.1, the packs at 0.2, 0.3, 0.2 and 0.3, and the button at 0.4.
  const float n = static_cast<float>(gifts.size());
  for (size_t i = 0; i < gifts.size(); ++i)
    if (auto* cell = gifts[i].Get()) cell->PlayAnimation(static_cast<float>(i) * 0.1f);
  // Packs are staggered in threes in the full view and in twos in the summary. With five bags in
  // the full view, pack index 4 waits 0.1 + 0.5 = 0.6 seconds.
  const size_t row = whole ? 3 : 2;
  for (size_t i = 0; i < packs.size(); ++i)
    if (auto* cell = packs[i].Get()) cell->PlayAnimation(static_cast<float>(i % row) * 0.1f + n * 0.1f);
  if (!whole) PlayMoreButtonAnimation(n * 0.1f + 0.2f);
}

void StoreUINewController::PlayMoreButtonAnimation(float delay) {
  StoreCells::PlayAppear(*this, m_View->NextButtonAnimator.Get(), delay);
}

engine::Routine StoreUINewController::BoostGuideCheck() {
  // The tap callback is handed on to the guide and may run after the routine has ended, so it
  // finds the window through this reference. The other two callbacks run only inside the routine
  // and use this directly.
  engine::Ref<StoreUINewController> self = this;
  return StoreWindows::BoostTabGuide(
      0.5, [this] { return _storeType == StoreType::Boost; },
      [this] {
        return m_View->xxmenuButton2View.RectTransform ? m_View->xxmenuButton2View.RectTransform->gameObject() : nullptr;
      },
      [self] {
        if (auto* window = self.Get()) window->OnBoostClick();
      });
}

void StoreUINewController::OnPurchaseClick() { SelectStoreType(StoreType::Purchase); }
void StoreUINewController::OnBoostClick() { SelectStoreType(StoreType::Boost); }
void StoreUINewController::OnShowWholeClick() { SwitchShowMode(ShowMode::Whole); }

void StoreUINewController::OnCloseClick() {
  IStoreOffers& offers = StoreWindowServices::Offers();
  // The answer is kept because it decides both the order of closing and whether a video may be
  // offered. The visit is counted on either path.
  const bool pushed = offers.TryTriggerPushBundleOnCloseShop();
  CommonUtils::IncreaseOpenStoreTimesWithoutPayment();
  if (pushed) {
    // The window closes before the bundle pops up. offers refers to the service and not to the
    // window, so it can still be used after the close.
    CloseWindowWithinUIMgr(true, false);
    offers.TryPopPushBundleUI();
    return;
  }
  StoreWindows::OfferVideoOnClose();
  CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane
