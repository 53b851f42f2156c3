/*
 * Passes the map's requests on to the windows, models and controllers around it, so that their
 * headers are needed here and not in the map controllers. The functions keep no state of their
 * own; those that act on the restaurant window first check that there is one.
 */
#include "world/map/MapLinks.h"

#include "engine/GameObject.h"
#include "ui/UIManager.h"
#include "world/EnterRestaurantParm.h"
#include "world/RestaurantModel.h"
#include "world/download/RestaurantResModel.h"
#include "world/map/GotoNextWorldButtonController.h"
#include "world/map/GotoNextWorldHelper.h"
#include "world/map/GotoNextWorldTrainController.h"
#include "world/map/GotoWorldButtonController.h"
#include "world/map/RestaurantUtils.h"
#include "world/restaurant/LevelPropertyController.h"
#include "world/windows/Fragment1Controller.h"
#include "world/windows/NewRestaurantController.h"

namespace Corvane::maplinks {

std::shared_ptr<LevelModel> FindLevel(const std::shared_ptr<RestaurantModel>& restaurant) {
  return RestaurantUtils::FindLevel(restaurant);
}

void OpenKeyWindow(int playerKeys, int keysCost, std::shared_ptr<LevelModel> level) {
  Fragment1Controller::Open(playerKeys, keysCost, std::move(level));
}

// Does nothing when no window is open, so it can be called before each opening without a test.
void CloseLevelPropertyWindow() {
  if (LevelPropertyController* open = LevelPropertyController::Get()) open->CloseWindowWithinUIMgr(true);
}

void OpenLevelPropertyWindow(const EnterRestaurantParm& parm) {
  auto* window =
      UIManager::Instance()->OpenWindow<LevelPropertyController>(LevelPropertyController::kPath, UIWindowType::Normal);
  // The parameters reach the window only after it was created; a null result skips this step.
  if (window) window->Init(parm);
}

void RefreshLevelPropertyList() {
  if (LevelPropertyController* open = LevelPropertyController::Get()) open->RefeshLevelListController();
}

void OpenNewRestaurantWindow(int mapId) { NewRestaurantController::Open(mapId); }

void DownloadRes(const std::shared_ptr<RestaurantModel>& restaurant) {
  RestaurantResModel::Instance()->DownloadRes(restaurant, nullptr, false);
}

void AddDownloadingListener(RestaurantModel& restaurant, RestaurantDownloadingListener* listener) {
  restaurant.AddDownloadingListener(listener);
}

// Takes the same listener pointer that was added. RestaurantController pairs the two calls in its
// Init and OnDestroy.
void RemoveDownloadingListener(RestaurantModel& restaurant, RestaurantDownloadingListener* listener) {
  restaurant.RemoveDownloadingListener(listener);
}

void AddTrain(engine::GameObject* node) { node->AddComponent<GotoNextWorldTrainController>(); }

// Returns the new component so that the caller can go on setting it up; the train and the
// last-world button are added without a result.
GotoNextWorldButtonController* AddNextWorldButton(engine::GameObject* node) {
  return node->AddComponent<GotoNextWorldButtonController>();
}

void AddLastWorldButton(engine::GameObject* node) { node->AddComponent<GotoWorldButtonController>(); }

void GotoNextWorld(bool isGuide, const std::string& bi) { GotoNextWorldHelper::GotoNextWorld(isGuide, bi); }

}  // namespace Corvane::maplinks
