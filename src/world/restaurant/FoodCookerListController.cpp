/*
 * Runs one upgrade tab, from its toggle to the cell shown in the detail panels. Init stores what
 * the list needs and ties the toggle to ToggleValueChanged, which shows or hides the list, has
 * Refresh build the cells and touches one of them. A shop refresh event later moves the
 * recommended mark and may select another cell. The steps share `controllers`, the cells made so
 * far, and `isOn`, which ShowPanelsWithTabs also reads from the neighbouring list.
 */
#include "world/restaurant/FoodCookerListController.h"

#include <string>

#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "config/MapTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/CommonUtilsLayout.h"
#include "world/ClientMgr.h"
#include "world/restaurant/FoodCookerCellController.h"
#include "world/restaurant/FoodCookerGuideSeam.h"
#include "world/restaurant/FoodCookerLockedStateView.h"
#include "world/restaurant/FoodCookerUi.h"
#include "world/restaurant/FoodCookerUpgradeStateView.h"
#include "world/restaurant/LevelPropertyController.h"
#include "world/upgrade/UpgradeShopModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::FoodCookerListController, FoodCookerListController);

namespace Corvane {

using CorvaneKit::Asset::LayoutAsset;
using CorvaneKit::Asset::ResourcesManager;
using FoodCookerUi::Child;

namespace {

constexpr const char* kRefreshEvent = "REFRESH_UPGRADE_SHOP";

bool IsFoodType(Config::UpgradeConfigType type) { return type == Config::UpgradeConfigType::Food; }

}  // namespace

void FoodCookerListController::Awake() {
  engine::Transform* root = gameObject()->transform();
  ScrollView = Child<engine::Transform>(root, "SelectGroup/ScrollView");
  m_ScrollRect = Child<engine::ScrollRect>(root, "SelectGroup/ScrollView");
  Content = Child<engine::Transform>(root, "SelectGroup/ScrollView/Viewport/Content");
  if (!ScrollView || !Content)
    engine::Debug::LogError("[upgrade] the list " + gameObject()->Name() + " lacks its scroll view or content");
  EventDispatcher::Instance()->AddEventListener(kRefreshEvent, this, &FoodCookerListController::RefreshItem);
  listening_ = true;
}

void FoodCookerListController::OnDestroy() {
  // HasInstance is asked first so that teardown does not reach for a dispatcher, or below for a
  // resources manager, that is already gone.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kRefreshEvent, this, &FoodCookerListController::RefreshItem);
  listening_ = false;
  if (auto* toggle = Toggle.Get()) toggle->onValueChanged.Remove(toggleListener_);
  for (auto& cell : controllers)
    if (auto* c = cell.Get()) engine::Destroy(c->gameObject());
  controllers.clear();
  if (cellResourceLoaded_ && ResourcesManager::HasInstance()) ResourcesManager::Instance()->ReleaseRes(kCellResource);
}

void FoodCookerListController::Init(engine::Toggle* toggle, std::shared_ptr<EnterRestaurantParm> p,
                                    Config::UpgradeConfigType type, Corvane::FoodCookerUpgradeStateView* upgradeView,
                                    Corvane::FoodCookerLockedStateView* lockedView) {
  parm = std::move(p);
  _upgradeConfigType = type;
  FoodCookerUpgradeStateView = upgradeView;
  FoodCookerLockedStateView = lockedView;
  // Without this a second Init would leave the old listener in place, and one tap could be handled
  // twice.
  if (auto* old = Toggle.Get()) old->onValueChanged.Remove(toggleListener_);
  Toggle = toggle;
  if (toggle) {
    // The listener holds Refs and tests the list when it fires, since either object may be gone by
    // then. A missing toggle is passed on as null, which counts as off.
    engine::Ref<FoodCookerListController> self = this;
    engine::Ref<engine::Toggle> source = toggle;
    toggleListener_ = toggle->onValueChanged.Add([self, source](bool) {
      AudioManager::PlaySound("sfx_panel_in");
      if (auto* list = self.Get()) list->ToggleValueChanged(source.Get());
    });
  }
  model = ClientMgr::Instance()->UpgradeShopModel();
  isOn = false;
  // No notification, so no panel sound. With isOn and the toggle both off, the call below takes
  // the unchanged branch: it hides the list and updates the shared panels without building cells.
  if (toggle) toggle->SetIsOnWithoutNotify(false);
  ToggleValueChanged(toggle);
}

void FoodCookerListController::ToggleValueChanged(engine::Toggle* toggle) {
  const bool on = toggle && toggle->IsOn();
  FoodCookerUi::SetVisible(gameObject(), on);
  if (on == isOn) {
    ShowPanelsWithTabs();
    return;
  }
  // Refresh comes before the selection below because it makes the cells. The scroll it starts
  // waits for the end of the frame and may then touch a different cell.
  if (on) Refresh();
  isOn = on;
  if (!controllers.empty()) {
    // An earlier selection is kept; without one the first cell is touched.
    FoodCookerCellController* target = nullptr;
    for (auto& cell : controllers)
      if (auto* c = cell.Get(); c && c->IsSelected()) {
        target = c;
        break;
      }
    if (!target) target = controllers.front().Get();
    if (target) target->OnTouch(true);
  }
  ShowPanelsWithTabs();
  if (on && !IsFoodType(_upgradeConfigType)) {
    // The highlight needs the finished cells, so it starts last. One cell in WillUnlock is enough
    // to pass 1.
    bool anyNew = false;
    for (auto& cell : controllers)
      if (auto* c = cell.Get(); c && c->model && c->model->ItemState == UpgradeShopItemState::WillUnlock) anyNew = true;
    StartRoutine(RunCookerHighlight(anyNew ? 1.f : 0.f));
  }
}

void FoodCookerListController::ShowPanelsWithTabs() {
  // The shared panels sit outside both lists: they show while either upgrade tab is on.
  engine::Transform* panel = FoodCookerUpgradeStateView ? FoodCookerUpgradeStateView->transform.Get() : nullptr;
  engine::Transform* group = panel ? panel->Parent() : nullptr;
  engine::Transform* lists = gameObject()->transform()->Parent();
  if (!group || !lists) return;
  bool anyOn = false;
  // This reads each list's isOn, not its toggle, so ToggleValueChanged must store its own isOn
  // before calling. If foods turn off before cookers turn on, the group hides on the first event
  // and shows again on the second.
  for (int i = 0; i < lists->ChildCount(); ++i)
    if (auto* list = lists->GetChild(i)->gameObject()->GetComponent<FoodCookerListController>())
      anyOn = anyOn || list->isOn;
  FoodCookerUi::SetVisible(group->gameObject(), anyOn);
}

engine::Routine FoodCookerListController::RunCookerHighlight(float time) {
  // When no highlight runs the routine ends at once; otherwise it lasts as long as the guide's own
  // routine.
  auto guide = FoodCookerGuideServices::Guider().StartGuiderForceHighlightCooker(controllers, time);
  if (guide) co_await *guide;
}

void FoodCookerListController::MakeCells() {
  auto layout = ResourcesManager::Instance()->LoadResource<LayoutAsset>(kCellResource);
  if (!layout) {
    engine::Debug::LogError(std::string("[upgrade] no cell layout at ") + kCellResource);
    return;
  }
  // Set before the next early return, so that OnDestroy gives the layout back even when no cell
  // was made.
  cellResourceLoaded_ = true;
  if (!model || !Content) return;
  const bool food = IsFoodType(_upgradeConfigType);
  for (const auto& item : model->ShopItemList) {
    if (!item || !item->StaticData || item->StaticData->IsFood() != food) continue;
    engine::GameObject* copy = layout->Instantiate(Content->gameObject());
    if (!copy) continue;
    auto* cell = copy->AddComponent<FoodCookerCellController>();
    // The cell receives the address of the list's own vector, which does not contain this cell
    // until the next line.
    cell->Init(item, FoodCookerUpgradeStateView, FoodCookerLockedStateView, &controllers);
    controllers.emplace_back(cell);
  }
}

void FoodCookerListController::Refresh() {
  // Cells are reused on later turn-ons; while the list is still empty, each Refresh tries again.
  if (controllers.empty()) MakeCells();
  SetRecommend();
  StartRoutine(ScrollToTargetItem());
}

engine::Routine FoodCookerListController::ScrollToTargetItem() {
  // The wait also puts this after the selection that ToggleValueChanged makes in the same frame,
  // so the scroll target ends up as the touched cell.
  co_await engine::EndOfFrame{};
  if (!model) co_return;
  const int id = model->GetItemIdOfAutoScrollTo(_upgradeConfigType, selectedLevelId);
  if (id == -1) co_return;
  for (auto& cell : controllers) {
    FoodCookerCellController* c = cell.Get();
    if (!c || !c->model || !c->model->StaticData || c->model->StaticData->Id() != id) continue;
    auto* content = dynamic_cast<engine::RectTransform*>(Content.Get());
    CommonUtils::ScrollToTarget(content, m_ScrollRect.Get(), c->gameObject()->rectTransform(), 10, 1);
    c->OnTouch(true);
    break;
  }
}

void FoodCookerListController::SetRecommend() {
  // Each live cell loses its mark first, so at most one carries it afterwards. The loop has no
  // early exit for that reason, although a single upgrade notice already rules out a
  // recommendation.
  bool anyNotice = false;
  for (auto& cell : controllers)
    if (auto* c = cell.Get()) {
      c->ShowRecommend(false);
      anyNotice = anyNotice || c->IsShowingUpgradeNotice();
    }
  if (anyNotice || !model) return;
  const int id = model->FindRecommendUpgradeConfigId(_upgradeConfigType, selectedLevelId);
  if (id < 0) return;
  for (auto& cell : controllers)
    if (auto* c = cell.Get(); c && c->model && c->model->StaticData && c->model->StaticData->Id() == id) {
      c->ShowRecommend(true);
      break;
    }
}

void FoodCookerListController::RefreshItem(BaseEvent& e) {
  auto* upgrade = dynamic_cast<RefreshUpgradeShopEvent*>(&e);
  // ItemId only decides whether to select: 0 or more does, a negative id or another event class
  // just updates the mark. Which cell is selected is up to SelectCanUpLevelCooker.
  const bool select = upgrade && upgrade->ItemId >= 0;
  if (gameObject()->ActiveInHierarchy()) {
    // Both delays start now and run side by side, so the selection comes about 0.1 seconds after
    // the event, not 0.2. An inactive list takes the same steps at once, without a routine.
    StartRoutine(Delayed(0.1f, &FoodCookerListController::SetRecommend));
    if (select) StartRoutine(Delayed(0.1f, &FoodCookerListController::SelectCanUpLevelCooker));
  } else {
    SetRecommend();
    if (select) SelectCanUpLevelCooker();
  }
}

engine::Routine FoodCookerListController::Delayed(float seconds, void (FoodCookerListController::*step)()) {
  co_await engine::WaitForSeconds{seconds};
  (this->*step)();
}

void FoodCookerListController::SelectCanUpLevelCooker() {
  // The first cell in list order that can level up wins. When there is none, the restaurant
  // window, if one exists, is asked to find an upgrade.
  for (auto& cell : controllers)
    if (auto* c = cell.Get(); c && c->model && c->model->CanUseExp2LevelUp()) {
      c->OnTouch(true);
      return;
    }
  if (LevelPropertyController* window = LevelPropertyController::Get()) window->FindUpgrade();
}

}  // namespace Corvane
