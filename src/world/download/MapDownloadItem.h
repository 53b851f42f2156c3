#pragma once
// One download progress widget ("UI/Common/DownloadProgress"): a bar and
// "n/100" over the mean progress of its jobs. When every job has finished it
// asks MapDownloadMgr to remove it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace CorvaneKit::Asset {
class DownloadInfo;
}
namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Corvane {

class MapDownloadItem : public engine::Behaviour {
 public:
  using Jobs = std::vector<std::shared_ptr<CorvaneKit::Asset::DownloadInfo>>;
  using ProgressAction = std::function<void(float)>;

  engine::Ref<engine::Slider> ProgressSlider;  // "Slider"
  engine::Ref<engine::Text> ProgressText;      // "Slider/Fill Area/Number"
  ProgressAction ProgressCallback;
  std::string taskTag;
  Jobs tasks;  // shared with the download that owns them

  void AttachTask(const std::string& tag, Jobs jobs, ProgressAction callback);
  // Bar = progress, text "{floor(progress*100)}/100", then the callback (an
  // exception from it is logged and the widget carries on).
  void RefreshProgress(float progress);

  void Awake() override;
  void Update() override;
};

}  // namespace Corvane
