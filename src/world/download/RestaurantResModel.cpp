/*
 * Starts a restaurant model's download routine on this manager, so the routine is not tied to the
 * caller's object.
 */
#include "world/download/RestaurantResModel.h"

#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "world/RestaurantModel.h"

namespace Corvane {

engine::RoutineHandle RestaurantResModel::DownloadRes(std::shared_ptr<RestaurantModel> model,
                                                      RestaurantDownloadingListener* listener,
                                                      bool onlyDownloadGameSceneRes) {
  // A null model is logged and yields an empty handle; no routine starts.
  if (!model) {
    engine::Debug::LogError("[world] a restaurant download was asked without a restaurant");
    return {};
  }
  return StartRoutine(model->DownloadRes(listener, onlyDownloadGameSceneRes));
}

}  // namespace Corvane
