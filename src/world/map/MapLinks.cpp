#include "world/map/MapLinks.h"

#include "app/Seam.h"

namespace Corvane::maplinks {
namespace {

void Missing(const char* what, const char* fallback) { app::WarnSeamUnfilled(what, fallback); }

}  // namespace

std::shared_ptr<LevelModel> FindLevel(const RestaurantModel&) {
  Missing("RestaurantUtils.FindLevel", "the restaurant window picks its own level");
  return nullptr;
}

void OpenKeyWindow(int, int, std::shared_ptr<LevelModel>) {
  Missing("Fragment1Controller.Open", "no key window");
}

void CloseLevelPropertyWindow() { Missing("LevelPropertyController.Get", "no restaurant window to close"); }

void OpenLevelPropertyWindow(const EnterRestaurantParm&) {
  Missing("LevelPropertyController.Init", "no restaurant window");
}

void RefreshLevelPropertyList() { Missing("LevelPropertyController.Get", "no restaurant window to refresh"); }

void OpenNewRestaurantWindow(int) { Missing("NewRestaurantController.SetData", "no new-restaurant window"); }

void DownloadRes(const std::shared_ptr<RestaurantModel>&) {
  Missing("RestaurantResModel.DownloadRes", "the download does not start");
}

void AddDownloadingListener(RestaurantModel&, RestaurantDownloadingListener*) {
  Missing("RestaurantModel.AddDownloadingListener", "the node shows no download progress");
}

void RemoveDownloadingListener(RestaurantModel&, RestaurantDownloadingListener*) {}

void AddTrain(engine::GameObject*) { Missing("GotoNextWorldTrainController", "the train does not drive"); }

GotoNextWorldButtonController* AddNextWorldButton(engine::GameObject*) {
  Missing("GotoNextWorldButtonController", "the next-world button does nothing");
  return nullptr;
}

void AddLastWorldButton(engine::GameObject*) {
  Missing("GotoWorldButtonController", "the previous-world button does nothing");
}

void GotoNextWorld(bool, const std::string&) { Missing("GotoNextWorldHelper.GotoNextWorld", "no trip"); }

}  // namespace Corvane::maplinks
