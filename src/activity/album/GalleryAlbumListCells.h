#pragma once
// The cells of the gallery list's event-album and puzzle tabs.
//
// An event-album cell shows its album's cover, title, lock, new cards,
// completion and the download looks of its album (not downloaded with the
// icon, downloading with the progress, downloaded with nothing), under the
// lock while the album is locked; a locked cell re-checks its lock once a
// second. Its tap opens the album window once the pictures are on the device,
// else offers the download.
//
// A puzzle cell shows its puzzle album's progress towards the last stage, its
// new pieces, its completion, a waiting stage reward, the one album with a
// piece to redeem, and the state of the one download all puzzles share; its
// tap opens the puzzle album window once that puzzle's pictures are present.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/EventDispatcher.h"
#include "engine/Component.h"
#include "gallery/GalleryDownloads.h"
#include "gallery/ui/GalleryActivityCellView.h"
#include "gallery/ui/GalleryUIController.h"
#include "ui/CodeGenView.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class ActivityModelInterface;
class GalleryActivityModel;
namespace Config {
class CardConfig;
}

// Fills the gallery window's hooks for the two tabs (once).
void InstallGalleryAlbumCells();

class GalleryActivityCellController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/GalleryActivity/Main/GalleryActivityCell";
  // Every album's cover sits in one shared atlas, the album's own holds its cards.
  static constexpr const char* kCoverAtlas = "GalleryActivityMainAtlas/GalleryActivityMainAtlas";
  // Seconds since 1970 of the device's UTC clock; replaceable for tests.
  static void SetDeviceClock(std::function<int64_t()> milliseconds);

  void Init(std::shared_ptr<GalleryActivityModel> model);
  bool IsUnlocked();
  void Refresh();
  void RefreshDownloadState();
  void OnClick();
  void OnClickDownload();
  void Update() override;
  void OnDestroy() override;

  bool IsLockVisible() const;
  const std::shared_ptr<GalleryActivityModel>& Model() const { return _model; }
  // The event that owns the album (an Xmas album: the phase whose album it is), or none.
  ActivityModelInterface* EventModel() const;
  // Bound on the cell's own root before its first use.
  GalleryActivityCellView _view;

 private:
  void Bind();
  std::shared_ptr<GalleryActivityModel> _model;
  float _timer = 1;
  bool _downloadStateFlag = false;
  bool bound_ = false;
  std::vector<std::pair<std::string, EventListenerToken>> tokens_;
};

// The puzzle cell's layout; "__RedPointDebris" is optional in it and found
// after the bind.
class GalleryPuzzleTypeCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryPuzzle/GalleryPuzzleTypeCell";
  static constexpr const char* AssetPath4Component = "UI/GalleryPuzzle/GalleryPuzzleTypeCell";
  engine::Ref<engine::Button> __ImageButton;
  engine::Ref<engine::Image> __ImageImage;
  engine::Ref<engine::Text> __TextNameText;
  engine::Ref<engine::GameObject> __RewardState;
  engine::Ref<engine::Slider> __SliderSlider;
  engine::Ref<engine::Button> __RewardBtnButton;
  engine::Ref<engine::Image> __RewardBtnImage;
  engine::Ref<engine::Animator> __RewardBtnAnimator;
  engine::Ref<engine::Text> __RewardProgressTxtText;
  engine::Ref<engine::Image> __CompletedStateImage;
  engine::Ref<engine::Text> __CompletedStateTextText;
  engine::Ref<engine::GameObject> __RedPoint;
  engine::Ref<engine::Animator> __RedPointAnimator;
  engine::Ref<engine::GameObject> __RedPointDebris;
  engine::Ref<engine::GameObject> __NewCardState;
  engine::Ref<engine::Text> __PlusNumberTextText;
  engine::Ref<engine::GameObject> __LoadingStateGroup;
  engine::Ref<engine::Image> __LockStateImage;
  engine::Ref<engine::Button> __DownloadStateButton;
  GalleryPuzzleTypeCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class GalleryPuzzleTypeCellController : public GalleryAlbumCellController, public GalleryActivityDownloadListener {
 public:
  static constexpr const char* kMaterial = "Materials/UIDefaultMaterial";
  void Init(std::shared_ptr<RestaurantModel> restaurant, std::shared_ptr<Config::RewardConfig> row) override;
  void OnClick() override;
  void OnBtnDownload();
  void Refresh();
  void RefreshRewardsProgress();
  void RefreshDownloadState();

  void OnDownloadFailed() override;
  void OnDownloading(float rate) override;
  void OnDownloaded() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // False when the layout lacks a bound child (logged with the layout and path).
  bool Bound() const { return viewBound_; }
  const GalleryPuzzleTypeCellView& View() const { return _view; }

 private:
  GalleryPuzzleTypeCellView _view;
  bool viewBound_ = false;
  // The puzzle's pieces, read at Init.
  std::vector<std::shared_ptr<Config::CardConfig>> _cardConfigs;
  void Listen();
  void StopListening();
  void Bind();
  int Owned() const;
  bool bound_ = false;
  bool registered_ = false;
  float refreshDelay_ = -1;
  std::vector<std::pair<std::string, EventListenerToken>> tokens_;

 public:
  void Update() override;
};

}  // namespace Corvane
