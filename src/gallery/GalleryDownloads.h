#pragma once
// The gallery's on-demand bundles: the puzzle albums' atlases (group
// "GalleryPuzzleRes", one state for them all, followed by the puzzle album
// cells) and the mini-game bundles of the shop panel (group "GalleryGameRes",
// GalleryModelManager::DownloadRes). The puzzle download runs on the
// manager's object and outlives the windows. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "world/WorldStates.h"

namespace Corvane {

class GalleryActivityDownloadListener {
 public:
  virtual ~GalleryActivityDownloadListener() = default;
  virtual void OnDownloadFailed() = 0;
  virtual void OnDownloading(float rate) = 0;
  virtual void OnDownloaded() = 0;
};

class GalleryPuzzleModel {
 public:
  // Downloaded, unless a puzzle reward row's atlas bundle is missing.
  GalleryPuzzleModel();

  // "spriteatlas/gallerypuzzle<type>atlas.ab" is in the download folder.
  static bool IsActivityResAvailable(int galleryActivityType);
  static std::string AtlasBundle(int galleryActivityType);
  // A listener may be added twice; removing an absent one does nothing.
  void AddListener(GalleryActivityDownloadListener* l);
  void RemoveListener(GalleryActivityDownloadListener* l);
  engine::Routine DownloadRes();

  DownloadContentState State = DownloadContentState::Downloaded;

 private:
  void ReportProgress(float rate);
  void ReportDone(bool ok);
  std::vector<GalleryActivityDownloadListener*> _listeners;
};

class GalleryPuzzleModelManager : public Manager<GalleryPuzzleModelManager> {
 public:
  GalleryPuzzleModel& GetGalleryPuzzleModel();
  // Starts the download while the bundles need one; otherwise nothing.
  void StartDownload();

 private:
  std::unique_ptr<GalleryPuzzleModel> _model;
};

}  // namespace Corvane
