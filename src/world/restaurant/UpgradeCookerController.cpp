/*
 * Builds the upgrade shop window in two stages. PrivateAwake looks up the toggles, the two lists,
 * the detail views and the close button by path, and OnOpenWindow later connects them to the
 * current map's shop model. Both lists share one parm and the same pair of views, and differ only
 * in their toggle and item type. Parts missing from the layout are mostly left null, and the later
 * steps check for that.
 */
#include "world/restaurant/UpgradeCookerController.h"

#include <any>
#include <string>

#include "app/scenes/SceneParms.h"
#include "config/MapTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "world/ClientMgr.h"
#include "world/EnterRestaurantParm.h"
#include "world/restaurant/FoodCookerListController.h"
#include "world/restaurant/FoodCookerLockedStateView.h"
#include "world/restaurant/FoodCookerUpgradeStateView.h"
#include "world/upgrade/UpgradeShopModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::UpgradeCookerController, UpgradeCookerController);

namespace Corvane {

UpgradeCookerController::UpgradeCookerController() = default;
UpgradeCookerController::~UpgradeCookerController() = default;

void UpgradeCookerController::PrivateAwake() {
  engine::Transform* root = gameObject()->transform();
  // Yields null when the path or its Toggle component is missing, so a layout without one of the
  // tabs still gets through the setup.
  auto toggle = [root](const char* path) -> engine::Toggle* {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Toggle>() : nullptr;
  };
  FoodUpgradeToggle = toggle("ROOT/ToggleGroup/FoodToggle");
  CookerUpgradeToggle = toggle("ROOT/ToggleGroup/CookerToggle");
  if (engine::Transform* groupTf = root->Find("ROOT/ToggleGroup"))
    if (auto* group = groupTf->gameObject()->GetComponent<engine::ToggleGroup>())
      for (auto* t : {FoodUpgradeToggle.Get(), CookerUpgradeToggle.Get()})
        if (t) t->SetGroup(group);
  if (engine::Transform* food = root->Find("ROOT/FoodToggleList"))
    FoodListController = food->gameObject()->AddComponent<FoodCookerListController>();
  if (engine::Transform* cooker = root->Find("ROOT/CookerToggleList"))
    CookerListController = cooker->gameObject()->AddComponent<FoodCookerListController>();
  upgradeView_ = std::make_shared<FoodCookerUpgradeStateView>(root->Find("ROOT/__FoodCookerStates/__FCStateInfo"));
  lockedView_ = std::make_shared<FoodCookerLockedStateView>(root->Find("ROOT/__FoodCookerStates/__FCLockedState"));
  if (engine::Transform* close = root->Find("ROOT/close")) closeButton = close->gameObject()->GetComponent<engine::Button>();
  engine::Ref<UpgradeCookerController> self = this;
  if (closeButton)
    closeButton->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnCloseClick();
    });
}

void UpgradeCookerController::OnOpenWindow(const Args& objs) {
  if (built_) return;  // the lists are made once per window
  auto shop = ClientMgr::Instance()->UpgradeShopModel();
  if (!shop) {
    engine::Debug::LogError("UpgradeCooker: opened without an upgrade shop model; the lists stay empty");
    return;
  }
  // Set only once a shop model is found, so an opening that came too early can still build the
  // lists the next time.
  built_ = true;
  auto p = std::make_shared<EnterRestaurantParm>();
  p->MapId = shop->MapId;
  p->tab = OpenLevelUIEvent::Tab::Upgrade;
  // The pointer form of any_cast gives null instead of throwing when the argument is not exactly
  // an int; the lists then keep the selectedLevelId they already have.
  const int* levelId = objs.empty() ? nullptr : std::any_cast<int>(&objs[0]);
  for (FoodCookerListController* list : {FoodListController, CookerListController}) {
    if (!list) continue;
    // Written before the Init calls below, so the level is in place when the lists are set up.
    if (levelId) list->selectedLevelId = *levelId;
  }
  // The lists receive bare pointers to views that this window owns, so upgradeView_ and
  // lockedView_ must not be replaced while the lists may still use them.
  if (FoodListController)
    FoodListController->Init(FoodUpgradeToggle.Get(), p, Config::UpgradeConfigType::Food, upgradeView_.get(),
                             lockedView_.get());
  if (CookerListController)
    CookerListController->Init(CookerUpgradeToggle.Get(), p, Config::UpgradeConfigType::Cooker, upgradeView_.get(),
                               lockedView_.get());
  // Comes last so that both lists are set up before the toggle changes; the window opens on the
  // food tab.
  if (auto* food = FoodUpgradeToggle.Get()) food->SetIsOn(true);
}

void UpgradeCookerController::OnCloseClick() {
  ClientMgr::Instance()->BeforeEnterWorld(::EnterWorldParm{});
}

}  // namespace Corvane
