/*
 * Decides whether the level tips are due, opens the window and fills one of its two faces, then
 * sends the player on according to the button pressed. Refresh picks the face from the shop model,
 * records the level in that face's run list and builds the cells; CanOpenLevelTips reads the same
 * lists to avoid offering a face twice. Refresh also leaves NotUgprageable and _detailModel behind
 * for OnConfirm to choose its route. Each Init allows one answer, which OnClose and OnConfirm
 * claim through Leave.
 */
#include "world/restaurant/LevelTipsController.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/MapTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/EveryReset.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"
#include "world/EnterRestaurantParm.h"
#include "world/LevelTipsBI.h"
#include "world/map/RestaurantUtils.h"
#include "world/restaurant/FoodCookerUi.h"
#include "world/restaurant/LevelPropertyController.h"
#include "world/restaurant/LevelTipsCellControllers.h"
#include "world/upgrade/UpgradeDetailModel.h"
#include "world/upgrade/UpgradeShopModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelTipsController, LevelTipsController);

namespace Corvane {

using CorvaneKit::Asset::LayoutAsset;
using CorvaneKit::Asset::ResourcesManager;

namespace {

constexpr int kMaxCells = 3;

// The run's lists; a world reset (tests) empties them.
std::vector<int32_t>& RunList(int which) {
  // The lists and the reset hook are created on the first call, and the static bool makes the hook
  // register only once. The hook clears the vectors in place, so references handed out earlier
  // stay valid.
  static std::vector<int32_t> lists[2];
  static const bool hooked [[maybe_unused]] = (engine::AddEveryResetHook([] {
                                                 lists[0].clear();
                                                 lists[1].clear();
                                               }),
                                               true);
  return lists[which];
}

bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

void Remember(std::vector<int32_t>& list, int32_t id) {
  if (!Contains(list, id)) list.push_back(id);
}

// Gives null, with an error logged, both for a missing face and for a face without the child;
// CreateCell takes that null to mean that no cell is made.
engine::Transform* CookerGroup(engine::Transform* group) {
  engine::Transform* found = group ? group->Find("CookerGroup") : nullptr;
  if (!found) engine::Debug::LogError("[level tips] a face of the window lacks its \"CookerGroup\"");
  return found;
}

void OpenRestaurantWindow(const std::shared_ptr<EnterRestaurantParm>& parm) {
  auto* window = UIManager::Instance()->OpenWindow<LevelPropertyController>(LevelPropertyController::kPath,
                                                                            UIWindowType::Normal);
  if (window) window->Init(parm);
  else engine::Debug::LogError("[level tips] the restaurant window did not open");
}

}  // namespace

std::vector<int32_t>& LevelTipsController::OpenedLevels() { return RunList(0); }
std::vector<int32_t>& LevelTipsController::OpenedNotUpgradesLevels() { return RunList(1); }

// This only asks and records nothing; a level enters a list when Refresh shows the face. The lists
// are kept apart so that a level which has shown the recommendation can still show the upgradeable
// face once some item is ready.
bool LevelTipsController::CanOpenLevelTips(int32_t id, int32_t levelDifficulty, bool useBoost) {
  if (levelDifficulty < 1 || useBoost || CommonUtils::IsReunlockLevel(id)) return false;
  auto model = ClientMgr::Instance()->UpgradeShopModel();
  if (!model) return false;
  // While something can level up, only the upgradeable list counts: if this level is already in it
  // the answer is false, with no fall back to a recommendation.
  if (model->HasItemCanLevelUp()) return !Contains(OpenedLevels(), id);
  return !Contains(OpenedNotUpgradesLevels(), id) &&
         model->FindRecommendUpgradeItem(Config::UpgradeConfigType::Cooker, id) != nullptr;
}

LevelTipsController* LevelTipsController::OpenLevelTips(int32_t levelId, std::shared_ptr<EnterRestaurantParm> parm) {
  auto* window = UIManager::Instance()->OpenWindow<LevelTipsController>(kPath, UIWindowType::Normal);
  if (!window) return nullptr;
  window->Init(levelId, std::move(parm));
  return window;
}

// For level 30, items with recommend levels 30, 10 and 20 list as 20, 10, 30. Two items that both
// recommend 20, with priorities 2 and 5, list the 5 first. An item without a static row counts as
// recommend level 0 and priority 0.
bool LevelTipsController::ListsBefore(const UpgradeShopItemModel& a, const UpgradeShopItemModel& b, int32_t levelId) {
  const int ra = a.StaticData ? a.StaticData->RecommendLevel() : 0;
  const int rb = b.StaticData ? b.StaticData->RecommendLevel() : 0;
  const bool aHere = ra == levelId, bHere = rb == levelId;
  if (aHere != bHere) return bHere;  // recommended for this very level: last
  if (ra != rb) return ra > rb;
  const int pa = a.StaticData ? a.StaticData->RecommendPriority() : 0;
  const int pb = b.StaticData ? b.StaticData->RecommendPriority() : 0;
  return pa > pb;
}

void LevelTipsController::PrivateAwake() {
  _view.FindChildren(gameObject()->transform(), true);
  // The handlers hold a reference that is checked at click time rather than a bare this, so a
  // click arriving after the window is gone does nothing.
  engine::Ref<LevelTipsController> self = this;
  auto on = [self](engine::Button* button, void (LevelTipsController::*handler)()) {
    if (button)
      button->onClick.Add([self, handler] {
        if (auto* w = self.Get()) (w->*handler)();
      });
  };
  on(_view.BackButtonButton.Get(), &LevelTipsController::OnClose);
  on(_view.CancelButtonButton.Get(), &LevelTipsController::OnClose);
  on(_view.ConfirmButtonButton.Get(), &LevelTipsController::OnConfirm);
}

void LevelTipsController::Init(int32_t levelId, std::shared_ptr<EnterRestaurantParm> parm) {
  _levelId = levelId;
  _enterParm = std::move(parm);
  // Must be reset before Refresh, which can itself call OnClose when there is nothing to
  // recommend; with left_ still true from an earlier opening, Leave would refuse and the empty
  // face would stay up.
  left_ = false;
  Refresh();
}

void LevelTipsController::ClearCells() {
  for (auto& cell : cells_)
    if (engine::GameObject* go = cell.Get()) {
      // The cell is detached first, so the group no longer holds it when new cells are added,
      // whatever moment Destroy takes effect. Cells that are already gone give null and are
      // skipped.
      go->transform()->SetParent(nullptr, false);
      engine::Destroy(go);
    }
  cells_.clear();
}

void LevelTipsController::Refresh() {
  if (!_enterParm) return;
  // A window shown again refills its faces instead of adding to them.
  ClearCells();
  // Both are cleared because OnConfirm reads them: a refill that lands on the other face must not
  // keep the route or the detail of the earlier one.
  NotUgprageable = false;
  _detailModel = nullptr;
  const int d = CommonUtils::GetLevelDifficulty(_levelId);
  auto model = ClientMgr::Instance()->UpgradeShopModel();
  engine::GameObject* upgradeable = _view.__UpgradeableGroupTransform ? _view.__UpgradeableGroupTransform->gameObject() : nullptr;
  engine::GameObject* notUpgradeable =
      _view.__NotUpgradeableGroupTransform ? _view.__NotUpgradeableGroupTransform->gameObject() : nullptr;

  if (model && model->HasItemCanLevelUp()) {
    Remember(OpenedLevels(), _levelId);
    if (_view.__TitleTextTextMesh)
      _view.__TitleTextTextMesh->SetText(
          FoodCookerUi::Localize(d >= 2 ? "&key.UI_upgrade_levelup2" : "&key.UI_upgrade_levelup1"));
    FoodCookerUi::SetVisible(upgradeable, true);
    FoodCookerUi::SetVisible(notUpgradeable, false);
    std::vector<std::shared_ptr<UpgradeShopItemModel>> candidates;
    // Locked items and items already at the top level cannot be raised, so they are dropped before
    // sorting. Experience is checked later, while the cells are made.
    for (const auto& item : model->ShopItemList)
      if (item && item->ItemState != UpgradeShopItemState::Locked && item->Level != Config::UpgradeConfig::MaxLevel)
        candidates.push_back(item);
    const int32_t level = _levelId;
    // The sort is stable so that items ListsBefore calls equal keep their order in ShopItemList,
    // and the same shop gives the same cells each time.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [level](const auto& a, const auto& b) { return ListsBefore(*a, *b, level); });
    engine::Transform* parent = CookerGroup(_view.__UpgradeableGroupTransform.Get());
    int made = 0;
    for (const auto& item : candidates) {
      // Items short of experience are passed over without using up a place: if the second of five
      // sorted candidates is short and the rest are ready, the first, third and fourth get the
      // cells.
      if (!item->HasEnoughExp()) continue;
      CreateFoodCookerCell(parent, item);
      if (++made >= kMaxCells) break;
    }
    LevelTipsBI::ShowUpgrade();
    return;
  }

  NotUgprageable = true;
  if (_view.__TitleTextTextMesh1)
    _view.__TitleTextTextMesh1->SetText(
        FoodCookerUi::Localize(d >= 2 ? "&key.UI_upgrade_recommend2" : "&key.UI_upgrade_recommend1"));
  FoodCookerUi::SetVisible(upgradeable, false);
  FoodCookerUi::SetVisible(notUpgradeable, true);
  // A missing shop model ends up here too and is treated like having no recommendation.
  auto item = model ? model->FindRecommendUpgradeItem(Config::UpgradeConfigType::Cooker, _levelId) : nullptr;
  if (item) {
    Remember(OpenedNotUpgradesLevels(), _levelId);
    CreateFoodCookerNotUpgradeableCell(CookerGroup(_view.__NotUpgradeableGroupTransform.Get()), item);
  } else {
    // With no cooker to recommend, the window takes the cancel route, back to the restaurant
    // window, instead of showing an empty face. The level is not recorded, so the recommendation
    // can still be offered for it later in the run.
    OnClose();
  }
  LevelTipsBI::ShowRecommend();
}

namespace {

// A cell of layout `path` under `parent` (the layout loaded once into
// `layout`), tracked in `cells` and showing `item`; none (a missing layout
// logged) without a parent or a layout.
template <class Cell>
Cell* CreateCell(engine::Transform* parent, const char* path, std::shared_ptr<LayoutAsset>& layout,
                 std::vector<engine::Ref<engine::GameObject>>& cells, std::shared_ptr<UpgradeShopItemModel> item) {
  if (!parent) return nullptr;
  // layout refers to a member of the window, so a loaded layout serves the later cells and
  // refills. A failed load leaves it null, and the next cell tries again.
  if (!layout) layout = ResourcesManager::Instance()->LoadResource<LayoutAsset>(path);
  if (!layout) {
    engine::Debug::LogError(std::string("[level tips] no layout at ") + path);
    return nullptr;
  }
  engine::GameObject* copy = layout->Instantiate(parent->gameObject());
  if (!copy) return nullptr;
  CommonUtils::AddChild(parent, copy->transform());
  // Tracked as soon as the copy exists, so that ClearCells can remove it on the next refill.
  cells.emplace_back(copy);
  auto* cell = copy->AddComponent<Cell>();
  cell->Init(std::move(item));
  return cell;
}

}  // namespace

LevelTipsFoodCookerCellController* LevelTipsController::CreateFoodCookerCell(engine::Transform* parent,
                                                                             std::shared_ptr<UpgradeShopItemModel> item) {
  return CreateCell<LevelTipsFoodCookerCellController>(parent, LevelTipsCookerCellView::AssetPath4Component,
                                                       cookerCellResource_, cells_, std::move(item));
}

LevelTipsNotUpgradeableCellController* LevelTipsController::CreateFoodCookerNotUpgradeableCell(
    engine::Transform* parent, std::shared_ptr<UpgradeShopItemModel> item) {
  // Built before item is moved into the cell; the other way round it would receive an empty
  // pointer. It also does not depend on the cell, so OnConfirm has its detail even when the layout
  // is missing.
  _detailModel = std::make_shared<UpgradeDetailModel>(item);
  return CreateCell<LevelTipsNotUpgradeableCellController>(parent, LevelTipsNotUpgradeableCellView::AssetPath4Component,
                                                           notUpgradeableCellResource_, cells_, std::move(item));
}

bool LevelTipsController::Leave() {
  if (left_) return false;
  left_ = true;
  return true;
}

void LevelTipsController::OnClose() {
  if (!Leave()) return;
  // The local copy keeps the parm alive through the close, which may take this window and its
  // members with it.
  auto parm = _enterParm;
  CloseWindowWithinUIMgr(true, false);
  if (parm) OpenRestaurantWindow(parm);
}

void LevelTipsController::OnConfirm() {
  if (!Leave()) return;
  auto parm = _enterParm;
  auto detail = _detailModel;
  const bool notUpgradeable = NotUgprageable;
  CloseWindowWithinUIMgr(true, false);
  // The recommendation face goes to the level search instead of the restaurant window; without a
  // detail model, confirming just closes the window.
  if (notUpgradeable) {
    if (detail) RestaurantUtils::FindLevelFromCookerLevelUpAtRestaurantUI2(_levelId, *detail);
    return;
  }
  if (!parm) return;
  // The parm is shared, so whoever else holds it sees the new tab as well. Cancelling leaves the
  // tab as it was.
  parm->tab = OpenLevelUIEvent::Tab::Upgrade;
  OpenRestaurantWindow(parm);
}

}  // namespace Corvane
