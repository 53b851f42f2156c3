/*
 * Downloads the puzzle albums' atlas bundles and tells listeners how it goes. StartDownload lets a
 * run begin only from NeedDownload; DownloadRes then loads the version file, works out which files
 * are outdated, queues them and waits frame by frame until the callbacks have set the outcome.
 * ReportProgress and ReportDone are the places where a run changes State and calls the listeners.
 * The shop panel's bundles take a shorter way, through DownloadUtils on the UI root.
 */
#include "gallery/GalleryDownloads.h"

#include <algorithm>

#include "assets/DownloadInfo.h"
#include "assets/DownloadManager.h"
#include "assets/DownloadUtils.h"
#include "assets/FilePathTools.h"
#include "assets/VersionManager.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/Log.h"
#include "gallery/GalleryModelManager.h"
#include "ui/ExtendMethods.h"
#include "ui/NoticeController.h"
#include "ui/UIRoot.h"

namespace Corvane {

using CorvaneKit::Asset::DownloadManager;
using CorvaneKit::Asset::VersionManager;

namespace {
void Mark(const std::string& mark) { engine::Debug::Log("GalleryActivityModel DownloadRes " + mark); }
const std::string& PuzzleGroup() { return AssetBundleEnum::GroupNames.at(AssetBundleEnum::GroupEnum::GalleryPuzzle); }
}  // namespace

// One missing atlas among the puzzle reward rows is enough for NeedDownload, since one state
// covers the whole group.
GalleryPuzzleModel::GalleryPuzzleModel() {
  for (const auto& row : GalleryConfigManager::Instance()->GetRewardConfigs()) {
    if (row && row->GalleryType() == Config::Gallery::GalleryType::PUZZLE &&
        !IsActivityResAvailable(row->GalleryPuzzleType())) {
      State = DownloadContentState::NeedDownload;
      break;
    }
  }
}

// Album 3 gives "spriteatlas/gallerypuzzle3atlas.ab".
std::string GalleryPuzzleModel::AtlasBundle(int galleryActivityType) {
  return "spriteatlas/gallerypuzzle" + std::to_string(galleryActivityType) + "atlas.ab";
}

bool GalleryPuzzleModel::IsActivityResAvailable(int galleryActivityType) {
  return CorvaneKit::Asset::FilePathTools::IsFileExists(AtlasBundle(galleryActivityType));
}

// Null is ignored. The pointer is not owned, so a listener must be removed before it is destroyed.
void GalleryPuzzleModel::AddListener(GalleryActivityDownloadListener* l) {
  if (l) _listeners.push_back(l);
}

// Takes out one registration; a listener added twice needs two removals.
void GalleryPuzzleModel::RemoveListener(GalleryActivityDownloadListener* l) {
  auto it = std::find(_listeners.begin(), _listeners.end(), l);
  if (it != _listeners.end()) _listeners.erase(it);
}

void GalleryPuzzleModel::ReportProgress(float rate) {
  State = DownloadContentState::Downloading;
  // Iterates over a copy, because a callback may add or remove listeners and that would invalidate
  // the iterators of the member vector.
  for (auto* l : std::vector<GalleryActivityDownloadListener*>(_listeners)) l->OnDownloading(rate);
}

void GalleryPuzzleModel::ReportDone(bool ok) {
  if (ok) {
    State = DownloadContentState::Downloaded;
    for (auto* l : std::vector<GalleryActivityDownloadListener*>(_listeners)) l->OnDownloaded();
    return;
  }
  // Back to NeedDownload before the listeners run, so that StartDownload can begin a new attempt.
  State = DownloadContentState::NeedDownload;
  for (auto* l : std::vector<GalleryActivityDownloadListener*>(_listeners)) l->OnDownloadFailed();
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_gallery_download_failed");
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

engine::Routine GalleryPuzzleModel::DownloadRes() {
  // Written by the callbacks and polled by the coroutine. It is held by shared_ptr because a
  // file's callback may still arrive after the coroutine has ended.
  struct Run {
    bool versionAnswered = false;
    bool versionFailed = false;
    bool done = false;
    bool failed = false;
    int pending = 0;
  };
  VersionManager* versions = VersionManager::Instance();
  if (versions->ProtectMode) versions->EndProtect();
  auto run = std::make_shared<Run>();
  auto files = std::make_shared<std::map<std::string, std::string>>();
  Mark("0");
  versions->LoadVersionFile([run, files](bool ok) {
    if (ok) {
      for (auto& [file, md5] : VersionManager::Instance()->GetUpdateFilesDict(PuzzleGroup(), ""))
        files->emplace(file, md5);
      Mark("1 - S");
    } else {
      run->versionFailed = true;
      Mark("1 - F");
    }
    run->versionAnswered = true;
  });
  Mark("2");
  while (!run->versionAnswered) co_await engine::EndOfFrame{};
  // Without a version file there is nothing to compare with, so the run ends as failed before any
  // file is queued.
  if (run->versionFailed) {
    Mark("3 F");
    ReportDone(false);
    co_return;
  }
  const auto fetch = DownloadManager::Instance()->FiterUpdateFiles(*files);
  auto& widgets = CorvaneKit::Asset::DownloadProgressWidgets::Instance();
  bool widgetShown = false;
  // Nothing outdated counts as success: the wait below is skipped and the listeners still get
  // OnDownloaded.
  if (fetch.empty()) {
    run->done = true;
    Mark("4 None");
  } else {
    // The full count is set before the first job is queued; counting up in the loop could reach
    // zero early if a callback came at once.
    run->pending = static_cast<int>(fetch.size());
    std::vector<std::shared_ptr<CorvaneKit::Asset::DownloadInfo>> jobs;
    for (const auto& [file, md5] : fetch) {
      jobs.push_back(DownloadManager::Instance()->DownloadInSeconds(
          file, md5, [run, file](CorvaneKit::Asset::DownloadInfo& info) {
            const bool ok = info.result == CorvaneKit::Asset::DownloadResult::Success;
            // Recorded for each file that succeeds, even after another file has ended the run, so
            // the finished file's version is kept.
            if (ok) VersionManager::Instance()->RefreshRemoteToLocal(std::vector<std::string>{file});
            if (run->done) return;  // a file after the run ended changes nothing more
            if (!ok) {
              // The first failure ends the run without waiting for the other files.
              run->failed = true;
              run->done = true;
              Mark("4 resourceDownloaded F");
              return;
            }
            // With three files the count goes 2, 1, 0, and the last one ends the run.
            if (--run->pending <= 0) {
              run->done = true;
              Mark("4 resourceDownloaded Success");
            }
          }));
    }
    // The widget hook is optional; progress reaches the listeners through its callback.
    if (widgets.AddTask) {
      widgets.AddTask(PuzzleGroup(), jobs, [this](float rate) { ReportProgress(rate); });
      widgetShown = true;
    }
    Mark("4 GO");
  }
  while (!run->done) co_await engine::EndOfFrame{};
  Mark("5");
  // Done before ReportDone, since a later ReportProgress would set State back to Downloading.
  if (widgetShown && widgets.RemoveTask) widgets.RemoveTask(PuzzleGroup());
  Mark(run->failed ? "6" : "7");
  ReportDone(!run->failed);
}

// Created on first use, so the scan for missing bundles happens then and not when the manager is
// made.
GalleryPuzzleModel& GalleryPuzzleModelManager::GetGalleryPuzzleModel() {
  if (!_model) _model = std::make_unique<GalleryPuzzleModel>();
  return *_model;
}

void GalleryPuzzleModelManager::StartDownload() {
  GalleryPuzzleModel& model = GetGalleryPuzzleModel();
  if (model.State != DownloadContentState::NeedDownload) return;
  StartRoutine(model.DownloadRes());
}

// The mini-game bundles of the shop panel.
void GalleryModelManager::DownloadRes(std::shared_ptr<CorvaneKit::Asset::DownloadingListener> listener,
                                      const std::vector<std::string>& resFiles, const std::string& taskKey) {
  // The files of all the keys are merged into one dictionary and fetched as a single task; without
  // a UI root nothing is started.
  FileDict files;
  for (const auto& key : resFiles) MergeRes(key, files);
  UIRoot* root = UIRoot::Instance();
  if (!root) return;
  root->StartRoutine(CorvaneKit::Asset::DownloadUtils::DownloadRes(std::move(listener), std::move(files), taskKey));
}

}  // namespace Corvane
