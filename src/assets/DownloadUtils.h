#pragma once
// Bundles a feature needs outside the loading scene, fetched while the player
// waits in a window: the version file first, then every listed bundle not yet
// on the device, with a progress widget under a task key. The listener hears
// exactly one ending (version file failed, a file failed, all done), except
// when the device is offline: then the no-internet notice shows and the
// listener hears nothing. A name that would leave the download folder counts
// as a failed file. Run the routine on an object that outlives the window.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace CorvaneKit::Asset {

class DownloadInfo;

class DownloadingListener {
 public:
  virtual ~DownloadingListener() = default;
  virtual void OnDownloadVersionFileFailed() = 0;
  virtual void OnDownloadResFailed() = 0;
  virtual void OnDownloadFinished() = 0;
  virtual void OnDownloading(float rate) = 0;
};

// The per-task progress widget of the world map's download manager.
struct DownloadProgressWidgets {
  std::function<void(const std::string& taskKey, const std::vector<std::shared_ptr<DownloadInfo>>& tasks,
                     std::function<void(float)> onProgress)>
      AddTask;
  std::function<void(const std::string& taskKey)> RemoveTask;
  static DownloadProgressWidgets& Instance();
};

// The no-internet notice of an offline run: the common confirm window with
// the given text. The game's asset services fill it; unset, the run shows
// nothing (one warning).
struct DownloadNotices {
  std::function<void(const std::string& text)> OpenConfirmNotice;
  static DownloadNotices& Instance();
};

class DownloadUtils {
 public:
  // `needDownloadFiles`: bundle relative path to md5.
  static engine::Routine DownloadRes(std::shared_ptr<DownloadingListener> listener,
                                     std::map<std::string, std::string> needDownloadFiles, std::string taskKey);
};

}  // namespace CorvaneKit::Asset
