/*
 * Runs an on-demand bundle download as a frame-driven coroutine and reports its end to a listener.
 * The version file is loaded first, then the wanted names are checked, filtered down to those not
 * yet on the device, and queued with the download manager. Callbacks only set flags and a counter
 * in a shared state, which the coroutine polls at each end of frame. When offline, the run ends
 * with a notice, or a logged warning if none is hooked up, and the listener is not called.
 */
#include "assets/DownloadUtils.h"

#include "assets/DownloadInfo.h"
#include "assets/DownloadManager.h"
#include "assets/SafeNames.h"
#include "assets/VersionManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/Seam.h"
#include "sdk/DebugUtil.h"

namespace CorvaneKit::Asset {

namespace {

bool Online() { return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable; }

// Held by shared_ptr in the coroutine and in each callback, so a job that ends after the run has
// returned still writes to live memory.
struct RunState {
  bool versionFileLoaded = false;
  bool downloadVersionFileFailed = false;
  bool resourceDownloaded = false;
  bool downloadResFailed = false;
  int resCount = 0;
};

}  // namespace

DownloadProgressWidgets& DownloadProgressWidgets::Instance() {
  static DownloadProgressWidgets widgets;
  return widgets;
}

DownloadNotices& DownloadNotices::Instance() {
  static DownloadNotices notices;
  return notices;
}

// Parameters are taken by value because the coroutine frame must own them across its suspensions.
engine::Routine DownloadUtils::DownloadRes(std::shared_ptr<DownloadingListener> listener,
                                           std::map<std::string, std::string> needDownloadFiles, std::string taskKey) {
  VersionManager* versions = VersionManager::Instance();
  if (versions->ProtectMode) versions->EndProtect();
  if (!Online() || versions->OfflineMode()) {
    const std::string text = Corvane::LocalizationManager::Instance().GetLocalizedString("&key.UI_no_internet_tips");
    if (const auto& open = DownloadNotices::Instance().OpenConfirmNotice) open(text);
    else engine::WarnSeamUnfilled("DownloadNotices.OpenConfirmNotice", "no notice is shown for an offline download");
    co_return;
  }
  auto state = std::make_shared<RunState>();
  versions->LoadVersionFile([state](bool ok) {
    state->versionFileLoaded = true;
    state->downloadVersionFileFailed = !ok;
  });
  while (!state->versionFileLoaded) co_await engine::EndOfFrame{};
  if (state->downloadVersionFileFailed) {
    if (listener) listener->OnDownloadVersionFileFailed();
    co_return;
  }

  // Checked before the filter, which would quietly drop such a name.
  for (auto it = needDownloadFiles.begin(); it != needDownloadFiles.end();) {
    if (IsSafeRelativePath(it->first)) {
      ++it;
      continue;
    }
    DebugUtil::LogError("DownloadRes: refused bundle name \"{0}\"", it->first);
    // One refused name fails the whole run: the valid names left in the map are filtered but not
    // queued.
    state->downloadResFailed = true;
    it = needDownloadFiles.erase(it);
  }
  std::map<std::string, std::string> files = DownloadManager::Instance()->FiterUpdateFiles(needDownloadFiles);
  bool widgetShown = false;
  if (state->downloadResFailed) {
    state->resourceDownloaded = true;
  } else if (files.empty()) {
    state->resourceDownloaded = true;
  } else {
    // Set before any job is queued, since the callbacks count down from it.
    state->resCount = static_cast<int>(files.size());
    std::vector<std::shared_ptr<DownloadInfo>> tasks;
    for (const auto& [file, md5] : files) {
      tasks.push_back(DownloadManager::Instance()->DownloadInSeconds(file, md5, [state, file](DownloadInfo& info) {
        if (info.result != DownloadResult::Success) {
          // The first failure ends the wait at once, without cancelling the other jobs.
          state->resourceDownloaded = true;
          state->downloadResFailed = true;
          return;
        }
        // A file that lands after the run ended still updates the local version file.
        VersionManager::Instance()->RefreshRemoteToLocal(std::vector<std::string>{file});
        // With three files the count goes 3, 2, 1, 0 and the third success ends the wait.
        if (--state->resCount <= 0) state->resourceDownloaded = true;
      }));
    }
    DownloadProgressWidgets& widgets = DownloadProgressWidgets::Instance();
    if (widgets.AddTask) {
      // The progress callback holds the listener weakly, so a widget that keeps it does not keep
      // the listener alive.
      std::weak_ptr<DownloadingListener> weak = listener;
      widgets.AddTask(taskKey, tasks, [weak](float rate) {
        if (auto l = weak.lock()) l->OnDownloading(rate);
      });
      widgetShown = true;
    } else {
      engine::WarnSeamUnfilled("DownloadProgressWidgets.AddTask", "no progress is shown for on-demand downloads");
    }
  }
  while (!state->resourceDownloaded) co_await engine::EndOfFrame{};
  DownloadProgressWidgets& widgets = DownloadProgressWidgets::Instance();
  if (widgetShown && widgets.RemoveTask) widgets.RemoveTask(taskKey);
  if (!listener) co_return;
  if (state->downloadResFailed) listener->OnDownloadResFailed();
  else listener->OnDownloadFinished();
}

}  // namespace CorvaneKit::Asset
