/*
 * Passes the restaurant window's calls on to the start panel, the find-job panel and the upgrade
 * lists. The start panel's functions and those of the upgrade tab are two groups, and each group
 * is compiled in one of two forms, depending on whether its headers exist in the source tree: one
 * that forwards, and one that warns on creation and otherwise does nothing. Callers therefore use
 * the same functions in both builds. The functions that add or make a panel come first, and the
 * pointer they return, which may be null, is handed back to the show and refresh functions.
 */
#include "world/restaurant/LevelPropertyPanels.h"

#include "app/Seam.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "world/restaurant/LevelPropertyController.h"

#if __has_include("world/restaurant/LevelStart2PlayStateView.h")
#include "world/restaurant/LevelStart2PlayStateView.h"
// The preprocessor decides this when the file is compiled, so adding the header to the tree turns
// the forwarding form on with no build flag to set.
#define CORVANE_HAS_START_PANEL 1
#endif
#if __has_include("world/restaurant/LevelFindJobStateView.h") && \
    __has_include("world/restaurant/FoodCookerListController.h")
#include "config/MapTables.h"
#include "world/restaurant/FoodCookerListController.h"
#include "world/restaurant/FoodCookerLockedStateView.h"
#include "world/restaurant/FoodCookerUpgradeStateView.h"
#include "world/restaurant/LevelFindJobStateView.h"
// The find-job panel and the upgrade lists share this one switch. With only one of the two headers
// present, the whole group takes the empty form.
#define CORVANE_HAS_UPGRADE_TAB 1
#endif

namespace Corvane::panels {

namespace {
// Only the #else form below calls this, so a build with the panel has no caller for it; the
// attribute keeps that from raising an unused-function warning.
[[maybe_unused]] void NoStartPanel() {
  app::WarnSeamUnfilled("LevelStart2PlayStateView", "the restaurant window shows no start panel");
}
[[maybe_unused]] void NoUpgradeTab() {
  app::WarnSeamUnfilled("FoodCookerListController", "the restaurant window shows no upgrade lists");
}
}  // namespace

#ifdef CORVANE_HAS_START_PANEL
// Init runs before the pointer is handed out, so a caller never holds a panel that is not yet
// bound to the view.
LevelStart2PlayStateView* AddStartPanel(engine::GameObject* state1, LevelPropertyView& view,
                                        const std::shared_ptr<EnterRestaurantParm>& p) {
  if (!state1) return nullptr;
  auto* panel = state1->AddComponent<LevelStart2PlayStateView>();
  panel->Init(view, p);
  return panel;
}
void ShowStartPanel(LevelStart2PlayStateView* panel, bool show) {
  if (panel) panel->SetActive(show);
}
void RefreshStartPanel(LevelStart2PlayStateView* panel, const std::shared_ptr<LevelModel>& model) {
  if (panel) panel->Refresh(model);
}
void TryRefreshStartPanel(LevelStart2PlayStateView* panel) {
  if (panel) panel->TryRefresh();
}
// Null has two causes here, no panel or a panel without a bound play button, so a guide has to
// test its target.
engine::GameObject* StartPanelPlayButton(LevelStart2PlayStateView* panel) {
  if (!panel) return nullptr;
  auto* button = panel->PlayButton();
  return button ? button->gameObject() : nullptr;
}
// Without a panel the result is an empty std::function. Calling an empty one throws
// std::bad_function_call, so test it first.
std::function<void()> StartPanelPlayAction(LevelStart2PlayStateView* panel) {
  return panel ? panel->PlayAction() : std::function<void()>{};
}
#else
// The warning sits at creation. The null returned here is what the functions below then receive,
// so they can ignore their arguments.
LevelStart2PlayStateView* AddStartPanel(engine::GameObject*, LevelPropertyView&,
                                        const std::shared_ptr<EnterRestaurantParm>&) {
  NoStartPanel();
  return nullptr;
}
void ShowStartPanel(LevelStart2PlayStateView*, bool) {}
void RefreshStartPanel(LevelStart2PlayStateView*, const std::shared_ptr<LevelModel>&) {}
void TryRefreshStartPanel(LevelStart2PlayStateView*) {}
engine::GameObject* StartPanelPlayButton(LevelStart2PlayStateView*) { return nullptr; }
std::function<void()> StartPanelPlayAction(LevelStart2PlayStateView*) { return {}; }
#endif

#ifdef CORVANE_HAS_UPGRADE_TAB
// Unlike the start panel, this one is a plain object built around the transform and shared by
// pointer, not a component added to the node.
std::shared_ptr<LevelFindJobStateView> MakeFindJobPanel(engine::Transform* state2) {
  if (!state2) return nullptr;
  return std::make_shared<LevelFindJobStateView>(state2);
}
void ShowFindJobPanel(LevelFindJobStateView* panel, bool show) {
  if (panel) panel->SetActive(show);
}
void RefreshFindJobPanel(LevelFindJobStateView* panel, const std::shared_ptr<LevelModel>& model) {
  if (panel) panel->Refresh(model);
}
FoodCookerListController* AddUpgradeList(engine::GameObject* host) {
  return host ? host->AddComponent<FoodCookerListController>() : nullptr;
}
// The two state panels are created before either list is initialised, because both lists are given
// the same two addresses. The lists get raw pointers, which do not keep the panels alive; the
// window's shared pointers do. A list that is null is skipped, and the other one is still set up.
void InitUpgradeLists(LevelPropertyController& w, const std::shared_ptr<EnterRestaurantParm>& p) {
  w.FoodCookerUpgradeStateView = std::make_shared<FoodCookerUpgradeStateView>(w._view.__FCStateInfoTransform.Get());
  w.FoodCookerLockedStateView = std::make_shared<FoodCookerLockedStateView>(w._view.__FCLockedStateTransform.Get());
  if (auto* food = w.FoodListController)
    food->Init(w.FoodUpgradeToggle.Get(), p, Config::UpgradeConfigType::Food, w.FoodCookerUpgradeStateView.get(),
               w.FoodCookerLockedStateView.get());
  if (auto* cooker = w.CookerListController)
    cooker->Init(w.CookerUpgradeToggle.Get(), p, Config::UpgradeConfigType::Cooker,
                 w.FoodCookerUpgradeStateView.get(), w.FoodCookerLockedStateView.get());
}
// Only stores the id; no redraw of the list is asked for here.
void SetSelectedLevelId(FoodCookerListController* list, int levelId) {
  if (list) list->selectedLevelId = levelId;
}
#else
std::shared_ptr<LevelFindJobStateView> MakeFindJobPanel(engine::Transform*) {
  NoUpgradeTab();
  return nullptr;
}
void ShowFindJobPanel(LevelFindJobStateView*, bool) {}
void RefreshFindJobPanel(LevelFindJobStateView*, const std::shared_ptr<LevelModel>&) {}
FoodCookerListController* AddUpgradeList(engine::GameObject*) {
  NoUpgradeTab();
  return nullptr;
}
void InitUpgradeLists(LevelPropertyController&, const std::shared_ptr<EnterRestaurantParm>&) { NoUpgradeTab(); }
void SetSelectedLevelId(FoodCookerListController*, int) {}
#endif

}  // namespace Corvane::panels
