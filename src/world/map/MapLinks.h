#pragma once
// The map's calls into the units around it (level finder, restaurant and key
// windows, new-restaurant window, restaurant downloads, the ways between
// worlds), gathered in one place so the map controllers name each only once.
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace Corvane {

class GotoNextWorldButtonController;
class LevelModel;
class RestaurantDownloadingListener;
class RestaurantModel;
struct EnterRestaurantParm;

namespace maplinks {

// RestaurantUtils::FindLevel.
std::shared_ptr<LevelModel> FindLevel(const std::shared_ptr<RestaurantModel>& restaurant);
// Fragment1Controller::Open(keys, cost, level).
void OpenKeyWindow(int playerKeys, int keysCost, std::shared_ptr<LevelModel> level);
// Closes and destroys the restaurant window when one is open.
void CloseLevelPropertyWindow();
// Opens "Common/LevelProperty" as a normal window and initialises it.
void OpenLevelPropertyWindow(const EnterRestaurantParm& parm);
// The open restaurant window rebuilds its level list.
void RefreshLevelPropertyList();
// The new-restaurant pop-up for the map.
void OpenNewRestaurantWindow(int mapId);
// The full download of the restaurant's resources.
void DownloadRes(const std::shared_ptr<RestaurantModel>& restaurant);
void AddDownloadingListener(RestaurantModel& restaurant, RestaurantDownloadingListener* listener);
void RemoveDownloadingListener(RestaurantModel& restaurant, RestaurantDownloadingListener* listener);
// The controllers of the map's travel nodes.
void AddTrain(engine::GameObject* node);
GotoNextWorldButtonController* AddNextWorldButton(engine::GameObject* node);
void AddLastWorldButton(engine::GameObject* node);
// GotoNextWorldHelper::GotoNextWorld.
void GotoNextWorld(bool isGuide, const std::string& bi);

}  // namespace maplinks
}  // namespace Corvane
