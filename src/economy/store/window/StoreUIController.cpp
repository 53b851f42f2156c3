/*
 * Runs the store window: three tabs, their cells and a discount countdown. storeType_ holds the
 * current tab; OnOpenWindow and OnTabClick set it and call Load, which switches the scroll views,
 * builds or reuses cells and, for packs and boosts, sends the refresh event that this window also
 * handles. Packs and boosts share Grid1, so one set is destroyed before the other is built, while
 * gift bags fill Grid2 over several frames. Routines that can outlast a tab switch check the tab
 * or a generation number before changing cells.
 */
#include "economy/store/window/StoreUIController.h"

#include <algorithm>
#include <any>
#include <string>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/WorldGuideData.h"
#include "economy/store/cells/StoreCellArt.h"
#include "economy/store/cells/StoreItemControllers.h"
#include "economy/store/window/StoreWindowParts.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "net/APIManager.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreUIController, StoreUIController);

namespace Corvane {

namespace {

using ProductType = StoreUIModel::ProductType;

constexpr const char* kStoreAtlas = "StoreAtlas/StoreAtlas";
constexpr const char* kClickSound = "sfx_button_s";
constexpr const char* kTabSelected = "shop_button_cut_3";
constexpr const char* kTabUnselected = "shop_button_cut_4";
constexpr int kGiftbagsFirstFrame = 3;
// Must equal the column count of the boost grid, as ScrollToBoost divides a cell's index by it.
constexpr int kBoostsPerRow = 3;
// The position here ties a tab to the menu button of the same index, in PrivateAwake and in
// GuideCheck, which takes menu[1] as the Boost tab; keep the orders in step.
const StoreUIModel::StoreType kTabs[3] = {StoreUIModel::StoreType::Purchase, StoreUIModel::StoreType::Boost,
                                          StoreUIModel::StoreType::Giftbag};

template <class C>
void SetActive(const engine::Ref<C>& c, bool active) {
  if (C* p = c.Get()) {
    if constexpr (std::is_same_v<C, engine::GameObject>) p->SetActive(active);
    else p->gameObject()->SetActive(active);
  }
}

// Returns its own list of shared pointers, so BuildGiftbags can keep walking it across frames even
// if the table is replaced.
std::vector<std::shared_ptr<Config::ShopConfig>> RowsOfType(ProductType type) {
  std::vector<std::shared_ptr<Config::ShopConfig>> rows;
  const auto& table = GameConfigManager::Instance()->ShopConfigs;
  if (!table) return rows;
  for (const auto& row : *table)
    if (row && row->ProductType() == static_cast<int>(type)) rows.push_back(row);
  return rows;
}

// A cell whose object is already gone is skipped. Clearing the list matters as well: Load takes an
// empty list as the sign to build packs or boosts again, and a second call finds nothing to
// destroy.
template <class Cell>
void DestroyAll(std::vector<engine::Ref<Cell>>& cells) {
  for (const auto& cell : cells)
    if (Cell* c = cell.Get()) engine::Destroy(c->gameObject());
  cells.clear();
}

void Dispatch(const char* name) { EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(name)); }

}  // namespace

StoreUIController::Bindings::Bindings() {
  Bind("Store", Store);
  const char* names[3] = {"Store/Image/**menuButton1", "Store/Image/**menuButton2", "Store/Image/**menuButton3"};
  for (int i = 0; i < 3; ++i) {
    const std::string at = names[i];
    Bind(at, menu[i].button, menu[i].image);
    Bind(at + "/__Text1", menu[i].text1);
    Bind(at + "/__Text2", menu[i].text2);
  }
  Bind("Store/Image/__ScrollView1", ScrollView1);
  Bind("Store/Image/__ScrollView1/Viewport/__GridLayoutGroupContent", Grid1);
  Bind("Store/Image/__ScrollView2", ScrollView2);
  Bind("Store/Image/__ScrollView2/Viewport/__GridLayoutGroupContent2", Grid2);
  Bind("Store/Image2/__DiamondDiscount", DiamondDiscount);
  Bind("Store/Image2/__DiamondDiscount/__TimeText", DiamondDiscountTime);
  Bind("close", Close);
}

bool StoreUIController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

StoreUIController::StoreUIController() : view_(std::make_unique<Bindings>()) {}
StoreUIController::~StoreUIController() = default;

StoreUIController* StoreUIController::GetUI() {
  if (!UIManager::HasInstance()) return nullptr;
  return UIManager::Instance()->GetUIWindow<StoreUIController>(kWindowName);
}

void StoreUIController::PrivateAwake() {
  view_->FindChildren(transform());
  engine::Ref<StoreUIController> self = this;
  for (int i = 0; i < 3; ++i) {
    listButtons_[kTabs[i]] = &view_->menu[i];
    if (engine::Button* button = view_->menu[i].button.Get()) {
      const StoreType tab = kTabs[i];
      button->onClick.Add([self, tab] {
        if (auto* window = self.Get()) window->OnTabClick(tab);
      });
    }
  }
  if (engine::Button* close = view_->Close.Get())
    close->onClick.Add([self] {
      if (auto* window = self.Get()) window->OnCloseClick();
    });
  if (CommonUtils::IsWideScreenDevice())
    if (engine::Transform* store = view_->Store.Get()) store->SetLocalScale({0.9f, 0.9f, store->LocalScale().z});
}

void StoreUIController::Listen(bool on) {
  StoreWindows::Listen<StoreUIController>(this, listening_, on,
                                          {{"REFRESH_BOOST_STORE", &StoreUIController::RefreshBoostStore},
                                           {"REFRESH_PURCHASE_STORE", &StoreUIController::RefreshPurchaseStore}});
}

void StoreUIController::OnEnable() { Listen(true); }

void StoreUIController::OnDisable() { Listen(false); }

void StoreUIController::OnOpenWindow(const Args& objs) {
  const StoreUIModel::BiParm parm = StoreWindows::ReadOpenArgs(objs, "StoreUI", m_IAPBIPara);
  // Both fields must be set before Load, which reads them to choose the tab and, on the Boost tab,
  // the row to scroll to.
  storeType_ = parm.storeType;
  boostToShow_ = parm.boostTypeEnum;
  Load();
  StartRoutine(GuideCheck());
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_SHOP_OPEN, parm.data1, parm.data2, parm.data3);
  // Sets the banner now, because the loop waits a second before its first update.
  ResetDiscount();
  StartRoutine(DiscountLoop());
}

void StoreUIController::OnTabClick(StoreType storeType) {
  AudioManager::PlaySound(kClickSound);
  // A tap on the current tab ends here, so gift bags are not torn down and rebuilt for it.
  if (storeType == storeType_) return;
  storeType_ = storeType;
  Load();
}

void StoreUIController::SetTabs() {
  for (const auto& [tab, button] : listButtons_) {
    const bool selected = tab == storeType_;
    StoreCellArt::SetSprite(button->image.Get(), kStoreAtlas, selected ? kTabSelected : kTabUnselected, false);
    SetActive(button->text1, selected);
    SetActive(button->text2, !selected);
  }
}

void StoreUIController::Load() {
  SetTabs();
  const bool gifts = storeType_ == StoreType::Giftbag;
  SetActive(view_->ScrollView1, !gifts);
  SetActive(view_->ScrollView2, gifts);
  if (storeType_ == StoreType::Purchase) {
    DestroyBoostCells();
    // Cells from an earlier visit are reused. A trip to the gift bags keeps them, since that tab
    // only hides this scroll view; going to the boosts destroys them.
    if (purchaseCells_.empty())
      for (const auto& row : RowsOfType(ProductType::Gem))
        if (auto* cell = StorePurchaseItemController::Create(view_->Grid1.Get(), row->Id())) purchaseCells_.emplace_back(cell);
    Dispatch("REFRESH_PURCHASE_STORE");
  } else if (storeType_ == StoreType::Boost) {
    DestroyPurchaseCells();
    if (boostCells_.empty()) {
      const auto& table = GameConfigManager::Instance()->BoostConfigs;
      std::vector<std::shared_ptr<Config::BoostConfig>> rows;
      if (table)
        for (const auto& row : *table)
          if (row && row->CanBuy() == 1) rows.push_back(row);
      // Stable, so rows with equal Order keep their table order: orders 2, 1, 2 put the second row
      // first, then the first and the third.
      std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
      for (const auto& row : rows)
        if (auto* cell = StoreBoostItemController::Create(view_->Grid1.Get(), row->Id())) boostCells_.emplace_back(cell);
    }
    ScrollToBoost();
    Dispatch("REFRESH_BOOST_STORE");
  } else if (gifts) {
    DestroyGiftbagCells();
    // DestroyGiftbagCells has just raised the generation; this raises it again and gives the
    // routine its own number. From 4, the destroy makes 5 and the new routine carries 6, so a
    // routine still holding 4 stops.
    StartRoutine(BuildGiftbags(++giftbagGeneration_));
  }
}

// The boost asked for at open: its row of three comes into view once.
void StoreUIController::ScrollToBoost() {
  if (boostToShow_ == BoostTypeEnum::E_None) return;
  const int wanted = static_cast<int>(boostToShow_);
  // Cleared before the search, so the request is used up even if no cell matches, and later visits
  // do not scroll again. If the window opens on another tab, the request waits until Boost is
  // shown.
  boostToShow_ = BoostTypeEnum::E_None;
  engine::RectTransform* grid = view_->Grid1.Get();
  if (!grid) return;
  for (size_t i = 0; i < boostCells_.size(); ++i) {
    StoreBoostItemController* cell = boostCells_[i].Get();
    if (!cell || cell->BoostId != wanted) continue;
    float rowHeight = 0;
    if (auto* layout = grid->gameObject()->GetComponent<engine::GridLayoutGroup>())
      rowHeight = layout->cellSize.y + layout->spacing.y;
    engine::Vector2 at = grid->anchoredPosition;
    // Integer division gives the row: index 7 is in row 2, and with a cell height of 200 and a
    // spacing of 10 the grid moves to 420. Without a layout group the height stays 0, and so does
    // the position.
    at.y = static_cast<float>(i / kBoostsPerRow) * rowHeight;
    grid->anchoredPosition = at;
    return;
  }
}

// Makes three cells at once and then one per frame, which spreads the cost of a long list. A cell
// that fails to build still counts.
engine::Routine StoreUIController::BuildGiftbags(int generation) {
  int made = 0;
  for (const auto& row : RowsOfType(ProductType::Bundle)) {
    if (generation != giftbagGeneration_) co_return;
    if (made >= kGiftbagsFirstFrame) co_await engine::NextFrame{};
    // Checked again after the wait, since the tab or the generation may have changed meanwhile;
    // otherwise cells would be added to a list already cleared or rebuilt.
    if (generation != giftbagGeneration_ || storeType_ != StoreType::Giftbag) co_return;
    if (auto* cell = StoreGiftbagItemController::Create(view_->Grid2.Get(), row)) giftbagCells_.emplace_back(cell);
    ++made;
  }
}

void StoreUIController::RefreshBoostStore(BaseEvent&) {
  if (storeType_ != StoreType::Boost) return;
  for (const auto& cell : boostCells_)
    if (auto* c = cell.Get()) c->Refresh();
}

void StoreUIController::RefreshPurchaseStore(BaseEvent&) {
  if (storeType_ == StoreType::Purchase) {
    for (const auto& cell : purchaseCells_)
      if (auto* c = cell.Get()) c->Refresh();
  } else if (storeType_ == StoreType::Giftbag) {
    for (const auto& cell : giftbagCells_)
      if (auto* c = cell.Get()) {
        // Looks the row up again by id, so the cell shows what the table holds now rather than the
        // row it was built with. A cell without a row is given null.
        c->SetData(c->ShopConfigCfg() ? GameConfigManager::Instance()->GetShopConfig(c->ShopConfigCfg()->Id()) : nullptr);
        c->ReloadFromData();
      }
  }
  ResetDiscount();
}

bool StoreUIController::DiscountShown() const {
  const engine::GameObject* banner = view_->DiamondDiscount.Get();
  return banner && banner->ActiveSelf();
}

// The banner counts down to the new-player offer's end while it can open,
// else to the store sale's; at the end the diamond packs reload.
void StoreUIController::ResetDiscount() {
  IStoreOffers& offers = StoreWindowServices::Offers();
  const bool newChef = offers.NewChefCheckIfCanOpen();
  std::optional<StoreSaleEntry> sale = offers.HasGemSaleLive() ? offers.GetDisplayItem() : std::nullopt;
  if (!newChef && !sale) {
    SetActive(view_->DiamondDiscount, false);
    return;
  }
  const auto now = static_cast<int64_t>(CorvaneKit::Network::API::APIManager::Instance()->GetServerTime());
  // The sale is read only without a new-player offer, and the early return above ensures it then
  // has a value. A sale ending at 5000 with the server at 4400 leaves 600.
  const int64_t left = newChef ? offers.NewChefGetLeftTime() : sale->endTime - now;
  if (left <= 0) {
    SetActive(view_->DiamondDiscount, false);
    return;
  }
  SetActive(view_->DiamondDiscount, true);
  if (LocalizeText* text = view_->DiamondDiscountTime.Get()) text->SetText(CommonUtils::FormatLongToTimeStr(left));
}

engine::Routine StoreUIController::DiscountLoop() {
  for (;;) {
    co_await engine::WaitForSeconds{1.0};
    // Read before the reset, so the two states can be compared. Only the step from shown to hidden
    // reloads the packs; testing for a hidden banner alone would reload them every second.
    const bool shown = DiscountShown();
    ResetDiscount();
    if (shown && !DiscountShown() && storeType_ == StoreType::Purchase) Load();
  }
}

engine::Routine StoreUIController::GuideCheck() {
  engine::Ref<StoreUIController> self = this;
  return StoreWindows::BoostTabGuide(
      1.25, [this] { return storeType_ == StoreType::Boost; },
      [this] { return view_->menu[1].button ? view_->menu[1].button->gameObject() : nullptr; },
      [self] {
        if (auto* window = self.Get()) window->OnTabClick(StoreType::Boost);
      });
}

void StoreUIController::OnCloseClick() {
  AudioManager::PlaySound(kClickSound);
  if (closing_) return;
  // Further taps still play the sound but start no second routine, which could count the visit and
  // offer the video twice.
  closing_ = true;
  StartRoutine(CloseLater());
}

engine::Routine StoreUIController::CloseLater() {
  co_await engine::NextFrame{};
  if (IsOnCloseOpenAD && (storeType_ == StoreType::Purchase || storeType_ == StoreType::Giftbag)) {
    CommonUtils::IncreaseOpenStoreTimesWithoutPayment();
    StoreWindows::OfferVideoOnClose();
  }
  CloseWindowWithinUIMgr(true, false);
}

void StoreUIController::OnCloseWindow(bool destroy) {
  // A close that keeps the window also keeps its cells, the guide flag and the atlas.
  if (!destroy) return;
  DestroyCells();
  StoreWindowServices::Offers().SetBoostStoreGuideFlag(false);
  using CorvaneKit::Asset::ResourcesManager;
  if (ResourcesManager::HasInstance()) ResourcesManager::Instance()->UnloadSpriteAtlasImmediate(kStoreAtlas);
}

void StoreUIController::OnDestroy() {
  // Repeats part of OnCloseWindow for a window destroyed without a destroying close; after such a
  // close the lists are already empty.
  StoreWindowServices::Offers().SetBoostStoreGuideFlag(false);
  DestroyCells();
}

void StoreUIController::DestroyPurchaseCells() { DestroyAll(purchaseCells_); }
void StoreUIController::DestroyBoostCells() { DestroyAll(boostCells_); }
void StoreUIController::DestroyGiftbagCells() {
  // Ends a build still waiting for its next frame, which would otherwise add cells after the list
  // is cleared.
  ++giftbagGeneration_;
  DestroyAll(giftbagCells_);
}

void StoreUIController::DestroyCells() {
  DestroyPurchaseCells();
  DestroyBoostCells();
  DestroyGiftbagCells();
}

}  // namespace Corvane
