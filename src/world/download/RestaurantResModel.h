#pragma once
// Runs restaurant resource downloads on a process-wide object, so that a
// download outlives the window or map node that started it.
#include <memory>

#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace Corvane {

class RestaurantModel;
class RestaurantDownloadingListener;

class RestaurantResModel : public Manager<RestaurantResModel> {
 public:
  // Starts model->DownloadRes(listener, onlyDownloadGameSceneRes) here. The
  // listener may be null; it is told nothing once it has been destroyed.
  engine::RoutineHandle DownloadRes(std::shared_ptr<RestaurantModel> model, RestaurantDownloadingListener* listener,
                                    bool onlyDownloadGameSceneRes);
};

}  // namespace Corvane
