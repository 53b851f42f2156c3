/*
 * Runs the restaurant window from binding to teardown. PrivateAwake must come first: it binds the
 * view, adds the list components and subscribes to three events, and Init then fills those parts
 * from one shared argument. Marks on the tabs are redrawn through Refresh, fed with a level id
 * from either the selected cell or a touched one. Closing clears the stored failure count that can
 * force the upgrade tab in Init, and OnDestroy drops listeners, sprites and loaded assets.
 */
#include "world/restaurant/LevelPropertyController.h"

#include <exception>
#include <string>

#include "analytics/BIManager.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/ConfigHubManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/MapTables.h"
#include "config/RemoteLevelConfig.h"
#include "config/WorldConfig.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/CommonTipsController.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/RestaurantModel.h"
#include "world/restaurant/FoodCookerGuideSeam.h"
#include "world/restaurant/LevelCellController.h"
#include "world/restaurant/LevelCollectKeyController.h"
#include "world/restaurant/LevelListController.h"
#include "world/restaurant/LevelPropertyPanels.h"
#include "world/upgrade/UpgradeShopItemModel.h"
#include "world/upgrade/UpgradeShopModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelPropertyController, LevelPropertyController);

namespace Corvane {

namespace {

using CorvaneKit::Asset::ResourcesManager;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

// May give null, so callers test the result before reading or writing the failure count.
StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }

// An item without StaticData counts as not food, which would pass it off as a cooker; callers
// therefore check StaticData first.
bool IsFoodItem(const UpgradeShopItemModel& item) { return item.StaticData && item.StaticData->IsFood(); }

void Show(const engine::Ref<engine::Transform>& mark, bool on) {
  if (mark) mark->gameObject()->SetActive(on);
}

// Any missing link from cell to configuration yields `none`. RefreshItem passes kNoLevelId for it,
// OnLevelCellSelected passes -1.
int LevelIdOfCell(LevelCellController* cell, int none) {
  if (!cell || !cell->LevelModel || !cell->LevelModel->StaticData) return none;
  return cell->LevelModel->StaticData->LevelId();
}

}  // namespace

LevelPropertyController::LevelPropertyController() = default;
LevelPropertyController::~LevelPropertyController() = default;

LevelPropertyController* LevelPropertyController::Get() {
  return UIManager::Instance()->GetUIWindow<LevelPropertyController>(kPath);
}

void LevelPropertyController::PrivateAwake() {
  engine::Transform* root = gameObject()->transform();
  _view.FindChildren(root, true);
  if (_view.__MaskTransform) _view.__MaskTransform->gameObject()->SetActive(false);

  if (engine::Transform* select = root->Find("ROOT/SelectGroup"))
    LevelListController = select->gameObject()->AddComponent<Corvane::LevelListController>();
  if (engine::Transform* food = root->Find("ROOT/FoodToggleList"))
    FoodListController = panels::AddUpgradeList(food->gameObject());
  if (engine::Transform* cooker = root->Find("ROOT/CookerToggleList"))
    CookerListController = panels::AddUpgradeList(cooker->gameObject());

  // The callbacks below hold a Ref instead of `this` and do nothing once it reads null, so a late
  // click or event can't reach a window that is gone.
  engine::Ref<LevelPropertyController> self = this;
  if (_view.closeButton)
    _view.closeButton->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnCloseClick(nullptr);
    });
  if (_view.TagImageButton)
    _view.TagImageButton->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnTapStart();
    });

  if (engine::Transform* title = root->Find("ROOT/TitleText")) {
    TitleText = title->gameObject()->GetComponent<engine::Text>();
    if (auto* localize = title->gameObject()->GetComponent<LocalizeText>()) localize->SetTerm("");
  }

  LevelToggle = _view.LevelToggleToggle;
  FoodUpgradeToggle = _view.FoodToggleToggle;
  CookerUpgradeToggle = _view.CookerToggleToggle;
  // FindUpgrade only ever switches a toggle on; turning the previous tab off is left to this
  // shared group.
  if (engine::Transform* groupTf = root->Find("ROOT/ToggleGroup"))
    if (auto* group = groupTf->gameObject()->GetComponent<engine::ToggleGroup>())
      for (auto* t : {LevelToggle.Get(), FoodUpgradeToggle.Get(), CookerUpgradeToggle.Get()})
        if (t) t->SetGroup(group);

  // Each token is kept because RemoveListeners has to pass it back with the same event name.
  auto* bus = EventDispatcher::Instance();
  closeListener_ = bus->AddEventListener("CLOSE_LEVEL_PROPERY_WINDOW", [self](BaseEvent& e) {
    if (auto* w = self.Get()) w->OnCloseClick(&e);
  });
  refreshListener_ = bus->AddEventListener("REFRESH_UPGRADE_SHOP", [self](BaseEvent& e) {
    if (auto* w = self.Get()) w->RefreshItem(&e);
  });
  touchListener_ = bus->AddEventListener("TOUCH_LEVEL_CELL", [self](BaseEvent& e) {
    if (auto* w = self.Get()) w->OnLevelCellSelected(&e);
  });
  listening_ = true;
}

// A null argument is logged and leaves the window without content. The map's shop is entered
// before anything else, since the tab choice, the upgrade lists and the marks all read its model.
void LevelPropertyController::Init(std::shared_ptr<EnterRestaurantParm> p) {
  if (!p) {
    engine::Debug::LogError("LevelProperty: opened without an argument");
    return;
  }
  // The same object is shared, not copied, so the change to `tab` below is seen by everyone
  // holding it, the caller included.
  parm_ = p;
  auto* mgr = ClientMgr::Instance();
  mgr->EneterUpgradeShop(p->MapId);
  // Remembered for OnDestroy, which builds the map atlas name from it. Without a shop model it
  // stays 0 and that unload is skipped.
  if (auto shop = mgr->UpgradeShopModel()) atlasMapId_ = shop->MapId;
  ConfigHub::level::levelConfigManager::Instance().GetConfig(ConfigHub::CacheOperate::UpdateCache, -1);

  const auto& global = GameConfigManager::Instance()->GlobalConfig;
  StorageCook* cook = Cook();
  // Enough failures override the requested tab, but only if some shop item can level up. With a
  // threshold of 3, two failures keep the tab as asked and the third switches it to Upgrade.
  if (global && cook && cook->LevelFailTimes.Get() >= global->UpgradeForceFailedTimes() && mgr->UpgradeShopModel() &&
      mgr->UpgradeShopModel()->HasItemCanLevelUp())
    p->tab = OpenLevelUIEvent::Tab::Upgrade;

  if (TitleText) {
    if (p->restaurantModel && p->restaurantModel->StaticData)
      TitleText->SetText(LocalizationManager::Instance().GetLocalizedString(p->restaurantModel->StaticData->MapName()));
    else
      engine::Debug::LogWarning("LevelProperty: the restaurant has no configuration; the title stays empty");
  }

  engine::Transform* root = gameObject()->transform();
  // Both state panels have to exist before the list's Init, which receives them as raw pointers;
  // the window keeps ownership of the find-job panel.
  if (engine::Transform* s1 = root->Find(LevelPropertyView::kState1Path))
    LevelStart2PlayStateView = panels::AddStartPanel(s1->gameObject(), _view, p);
  LevelFindJobStateView = panels::MakeFindJobPanel(root->Find(LevelPropertyView::kState2Path));

  if (auto* list = LevelListController.Get()) {
    list->Init(&_view, LevelToggle.Get(), p, LevelStart2PlayStateView, LevelFindJobStateView.get());
    if (p->targetLevelModel) list->Focus(p->targetLevelModel, true);
    else list->Focus2CellBaseOnDefaultRules();
  }

  panels::InitUpgradeLists(*this, p);
  FoodCookerGuideServices::Guider().OnLevelPropertyOpen(LevelToggle.Get(), CookerUpgradeToggle.Get());

  // The two branches exclude each other: opening on the upgrade tab skips the key flight and the
  // guides.
  if (p->tab == OpenLevelUIEvent::Tab::Upgrade) FindUpgrade();
  else if (auto* list = LevelListController.Get()) StartRoutine(list->StartGuider());
  // Runs after the list has been focused, so the marks are computed for the cell chosen above.
  RefreshItem(nullptr);
}

// Cookers are tried before foods, and a tab that is already on is passed over. From the level tab
// with both kinds ready this opens cookers; with cookers already on and a food ready it moves to
// foods.
void LevelPropertyController::FindUpgrade() {
  auto shop = ClientMgr::Instance()->UpgradeShopModel();
  // True if at least one configured item of the asked kind has enough experience; without a shop
  // nothing is ready.
  auto anyReady = [&shop](bool food) {
    if (!shop) return false;
    for (const auto& item : shop->ShopItemList)
      if (item && item->StaticData && IsFoodItem(*item) == food && item->HasEnoughExp()) return true;
    return false;
  };
  auto* cooker = CookerUpgradeToggle.Get();
  auto* food = FoodUpgradeToggle.Get();
  if (cooker && !cooker->IsOn() && anyReady(false)) {
    cooker->SetIsOn(true);
    return;
  }
  if (food && !food->IsOn() && anyReady(true)) {
    food->SetIsOn(true);
    return;
  }
  // Nothing made a switch above: fall back to cookers, unless one of the two upgrade tabs is
  // already showing.
  if (cooker && !cooker->IsOn() && !(food && food->IsOn())) cooker->SetIsOn(true);
}

// The event's content is ignored, so Init can call this with null; the level always comes from the
// list's current selection.
void LevelPropertyController::RefreshItem(BaseEvent*) {
  auto* list = LevelListController.Get();
  const int id = LevelIdOfCell(list ? list->SelectedCell() : nullptr, kNoLevelId);
  panels::SetSelectedLevelId(FoodListController, id);
  panels::SetSelectedLevelId(CookerListController, id);
  Refresh(id);
}

// Takes the level from the event rather than from the selection. A null event or one of another
// type fails the cast and gives -1.
void LevelPropertyController::OnLevelCellSelected(BaseEvent* e) {
  auto* touch = dynamic_cast<TouchLevelCellEvent*>(e);
  const int id = LevelIdOfCell(touch ? touch->LevelCellController.Get() : nullptr, -1);
  panels::SetSelectedLevelId(FoodListController, id);
  panels::SetSelectedLevelId(CookerListController, id);
  Refresh(id);
}

// A standard exception is logged and reported instead of reaching the event or Init that asked for
// the refresh. DoRefresh hides the marks first, so those it had not yet reached stay hidden.
void LevelPropertyController::Refresh(int levelId) {
  try {
    DoRefresh(levelId);
  } catch (const std::exception& ex) {
    engine::Debug::LogError(std::string("LevelProperty.Refresh: ") + ex.what());
    CorvaneKit::BIManager::Instance().SendException(ex, 0, {});
  }
}

void LevelPropertyController::DoRefresh(int levelId) {
  for (auto* mark : {&_view.__UpgradeNoticeLevelTransform, &_view.__UpgradeNoticeFoodTransform,
                     &_view.__UpgradeNoticeCookerTransform, &_view.__RedPointLevelTransform,
                     &_view.__RedPointFoodTransform, &_view.__RedPointCookerTransform})
    Show(*mark, false);
  auto shop = ClientMgr::Instance()->UpgradeShopModel();
  // With no shop items the six marks stay hidden and the level tag keeps its present state.
  if (!shop || shop->ShopItemList.empty()) return;

  bool foodNotice = false, cookerNotice = false;
  for (const auto& item : shop->ShopItemList) {
    if (!item || !item->StaticData || !item->HasEnoughExp()) continue;
    if (IsFoodItem(*item)) foodNotice = true;
    else cookerNotice = true;
  }
  Show(_view.__UpgradeNoticeFoodTransform, foodNotice);
  Show(_view.__UpgradeNoticeCookerTransform, cookerNotice);
  // Red points give way to notices across both tabs. One ready food shows the food notice and
  // suppresses the cooker red point too; only when nothing is ready does a recommended upgrade for
  // this level (an id of 0 or more) show one.
  if (!foodNotice && !cookerNotice) {
    Show(_view.__RedPointFoodTransform, shop->FindRecommendUpgradeConfigId(Config::UpgradeConfigType::Food, levelId) >= 0);
    Show(_view.__RedPointCookerTransform,
         shop->FindRecommendUpgradeConfigId(Config::UpgradeConfigType::Cooker, levelId) >= 0);
  }

  auto* list = LevelListController.Get();
  LevelCellController* selected = list ? list->SelectedCell() : nullptr;
  // Difficulty is looked up by `levelId`, while the lock state comes from the selected cell; a
  // difficulty of 0, no selection or the Reunlock state hides the tag.
  const bool tag = CommonUtils::GetLevelDifficulty(levelId) != 0 && selected && selected->LevelModel &&
                   selected->LevelModel->LevelState != LevelState::Reunlock;
  Show(_view.TagImageTransform, tag);
}

void LevelPropertyController::RefeshLevelListController() {
  if (auto* list = LevelListController.Get()) list->TryRefreshByActiviyStateChange();
}

void LevelPropertyController::OnTapStart() {
  if (_view.TagImageTransform) CommonContentTipController::Open(_view.TagImageTransform.Get());
}

void LevelPropertyController::OnCloseClick(BaseEvent*) {
  // The close button and "CLOSE_LEVEL_PROPERY_WINDOW" may both arrive; the
  // window closes once.
  if (closing_) return;
  // Set before the close call, so a close request arriving while the window is going down returns
  // at once.
  closing_ = true;
  AudioManager::PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, true);
  // Starts the failure count afresh, so the next opening isn't forced to the upgrade tab by
  // failures already counted.
  if (StorageCook* cook = Cook()) cook->LevelFailTimes.Set(0);
}

// Guide progress is saved here rather than in OnCloseClick, so it doesn't depend on the close
// button or the close event.
void LevelPropertyController::OnCloseWindow(bool destroy) {
  UIWindow::OnCloseWindow(destroy);
  FoodCookerGuideServices::Guider().Save();
}

// Repeated calls are harmless because `listening_` is cleared at the end. The HasInstance test
// avoids asking for the dispatcher when it no longer exists.
void LevelPropertyController::RemoveListeners() {
  if (!listening_ || !EventDispatcher::HasInstance()) return;
  auto* bus = EventDispatcher::Instance();
  bus->RemoveEventListener("CLOSE_LEVEL_PROPERY_WINDOW", static_cast<EventListenerToken>(closeListener_));
  bus->RemoveEventListener("REFRESH_UPGRADE_SHOP", static_cast<EventListenerToken>(refreshListener_));
  bus->RemoveEventListener("TOUCH_LEVEL_CELL", static_cast<EventListenerToken>(touchListener_));
  listening_ = false;
}

void LevelPropertyController::OnDestroy() {
  // Sprites are detached first, inactive children included, so the images no longer refer to the
  // atlases unloaded below.
  for (auto* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) image->SetSprite(nullptr);
  RemoveListeners();
  if (ResourcesManager::HasInstance()) {
    auto* res = ResourcesManager::Instance();
    res->UnloadSpriteAtlasImmediate("UpgradeCommon/UpgradeCommon");
    // Only a map id above 0 names an atlas; id 3 gives "Map3Atlas/Map3Atlas".
    if (atlasMapId_ > 0) {
      const std::string map = "Map" + std::to_string(atlasMapId_) + "Atlas";
      res->UnloadSpriteAtlasImmediate(map + "/" + map);
    }
    res->ReleaseRes(LevelCellView::AssetPath);
    res->ReleaseRes(LevelCollectKeyController::AssetPath);
  }
  // Comes last because only assets that nothing refers to any more can be freed, which the steps
  // above prepare.
  engine::Resources::UnloadUnusedAssets();
}

}  // namespace Corvane
