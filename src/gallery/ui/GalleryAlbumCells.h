#pragma once
// The restaurant and achievement album cells of the gallery window: the
// album's name and picture, its owned cards against its last stage target,
// a red point while a stage can be claimed, the completed state, the count of
// unseen new cards, and the lock and resource-download state of the album's
// restaurant. A tap opens the album window, after asking to download the
// restaurant's resources when they are missing. The restaurant cell also
// marks the one album the gallery suggests for a fragment redeem.
#include <memory>
#include <utility>
#include <vector>

#include "app/EventDispatcher.h"
#include "engine/Object.h"
#include "gallery/ui/GalleryAlbumCellViews.h"
#include "gallery/ui/GalleryUIController.h"
#include "world/download/RestaurantDownloadingListener.h"

namespace Corvane {

namespace Config {
class CardConfig;
class RewardConfig;
}  // namespace Config
class RestaurantController;
class RestaurantModel;

class GalleryRestaurantCellController : public GalleryAlbumCellController, public RestaurantDownloadingListener {
 public:
  static constexpr const char* kMaterial = "Materials/UIDefaultMaterial";
  static constexpr const char* kAtlas = "GalleryAtlas/GalleryAtlas";
  static constexpr double kRefreshAgainDelay = 0.1;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init(std::shared_ptr<RestaurantModel> m, std::shared_ptr<Config::RewardConfig> rc) override;
  void OnClick() override;
  void RefreshStates();
  void Refresh();
  void RefreshDownloadStates(float fillAmount);
  void OnBtnDownload();

  void Prepare2Download(bool isDownloadingStarter) override;
  void OnDownloadVersionFileFailed() override;
  void OnDownloadResFailed() override;
  void OnDownloadFinished() override;
  void OnDownloading(float rate) override;

  // The other album cell of the same restaurant: a download started here shows there too.
  ListenerRef RestaurantDownloadingListenerOfSameRestaurant;
  // The album's restaurant (none without one) and its row.
  const std::shared_ptr<RestaurantModel>& GetRestaurantModel() const { return Restaurant; }
  const std::shared_ptr<Config::RewardConfig>& GetRewardConfig() const { return Row; }
  int MapRoom() const;
  bool HasRedPoint() const;
  std::vector<std::shared_ptr<Config::CardConfig>> GetCardConfigs() const { return _cardConfigs; }
  // Null until the cell is bound (when it wakes or at its Init).
  const GalleryAlbumCellViewBase* View() const { return _view.get(); }

  // The children under "__DownloadState" found when the cell is bound.
  engine::Ref<engine::Button> DownloadButton;
  engine::Ref<engine::Transform> DownloadButtonNode;
  engine::Ref<engine::Text> DownloadText;
  engine::Ref<engine::Image> DownlaodImage;

 protected:
  // The achievement cell has no fragment mark.
  virtual bool HasDebrisMark() const { return true; }
  virtual std::unique_ptr<GalleryAlbumCellViewBase> MakeView() const {
    return std::make_unique<GalleryRestaurantCellView>();
  }

 private:
  void Bind();
  void AttachMapNode();
  void DetachMapNode();
  engine::Routine RefreshAgain();
  bool Unlocked() const;

  bool bound_ = false;
  std::unique_ptr<GalleryAlbumCellViewBase> _view;
  bool _isDownloadingStarter = false;
  engine::Ref<RestaurantController> _ctrl;
  int nodeCallback_ = -1;
  std::vector<std::shared_ptr<Config::CardConfig>> _cardConfigs;
  std::vector<std::pair<std::string, EventListenerToken>> tokens_;
};

class GalleryAchievementCellController final : public GalleryRestaurantCellController {
 protected:
  bool HasDebrisMark() const override { return false; }
  std::unique_ptr<GalleryAlbumCellViewBase> MakeView() const override {
    return std::make_unique<GalleryAchievementCellView>();
  }
};

}  // namespace Corvane
