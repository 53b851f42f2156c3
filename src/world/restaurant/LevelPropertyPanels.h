#pragma once
// The restaurant window's calls into the panels and upgrade lists that live
// beside its level list (the start panel, the find-job panel, the food and
// cooker lists), gathered in one place so the window and the list stay
// independent of their headers.
#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Toggle;
class Transform;
}  // namespace engine

namespace Corvane {

class FoodCookerListController;
class FoodCookerLockedStateView;
class FoodCookerUpgradeStateView;
class LevelFindJobStateView;
class LevelModel;
class LevelPropertyController;
class LevelPropertyView;
class LevelStart2PlayStateView;
struct EnterRestaurantParm;

namespace panels {

// The start panel added to `state1` and initialised; null when there is none.
LevelStart2PlayStateView* AddStartPanel(engine::GameObject* state1, LevelPropertyView& view,
                                        const std::shared_ptr<EnterRestaurantParm>& p);
void ShowStartPanel(LevelStart2PlayStateView* panel, bool show);
void RefreshStartPanel(LevelStart2PlayStateView* panel, const std::shared_ptr<LevelModel>& model);
void TryRefreshStartPanel(LevelStart2PlayStateView* panel);
// The play button's object (a guide's target) and its play action.
engine::GameObject* StartPanelPlayButton(LevelStart2PlayStateView* panel);
std::function<void()> StartPanelPlayAction(LevelStart2PlayStateView* panel);

std::shared_ptr<LevelFindJobStateView> MakeFindJobPanel(engine::Transform* state2);
void ShowFindJobPanel(LevelFindJobStateView* panel, bool show);
void RefreshFindJobPanel(LevelFindJobStateView* panel, const std::shared_ptr<LevelModel>& model);

FoodCookerListController* AddUpgradeList(engine::GameObject* host);
// Creates the two state panels and initialises both lists (food, then cooker).
void InitUpgradeLists(LevelPropertyController& window, const std::shared_ptr<EnterRestaurantParm>& p);
void SetSelectedLevelId(FoodCookerListController* list, int levelId);

}  // namespace panels
}  // namespace Corvane
