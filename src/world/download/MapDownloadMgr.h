#pragma once
// The stack of download progress widgets over the world map, one per tag (a
// restaurant download is tagged with its map id as text). Each new widget
// sits a little left of and below the one before it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Singleton.h"

namespace CorvaneKit::Asset {
class DownloadInfo;
}
namespace engine {
class Transform;
}

namespace Corvane {

class MapDownloadItem;

class MapDownloadMgr : public Manager<MapDownloadMgr> {
 public:
  using Jobs = std::vector<std::shared_ptr<CorvaneKit::Asset::DownloadInfo>>;
  using ProgressAction = std::function<void(float)>;
  static constexpr const char* kWidgetPath = "UI/Common/DownloadProgress";

  // The child "Tasks": on the world map window while it is open, else on a
  // layer of its own; made again when it went with its window.
  engine::Ref<engine::Transform> ContentTr;
  std::map<std::string, engine::Ref<MapDownloadItem>> DownloadTask;

  // A tag already shown is ignored (the first widget keeps its jobs).
  void AddTask(const std::string& tag, Jobs tasks, ProgressAction onprogress);
  void RemoveTask(const std::string& tag);
  // The jobs of the widget under `tag`; empty when none is shown.
  Jobs TasksOf(const std::string& tag) const;
  // Shows the on-demand downloads of the assets layer (DownloadUtils) with
  // these widgets. The boot calls it once.
  static void InstallOnDemandWidgets();

 protected:
  void InitImmediately() override;

 private:
  engine::Transform* EnsureContent();
};

}  // namespace Corvane
