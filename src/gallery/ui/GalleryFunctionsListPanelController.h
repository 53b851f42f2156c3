#pragma once
// The gallery shop panel "Gallery/GalleryFunctionsListPanel": one tab per
// shop type of the bag-shop table, in order of first appearance, as boxes of
// a carousel; a tap (at the end of its frame, under the input shield) opens
// the tab's content window, or first downloads the mini-game's bundles with
// the progress on the tab. Download states are class-wide and outlive the
// panel; a download that ends after its tab died still sets its state. A busy
// content window keeps the panel open. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/DownloadUtils.h"
#include "config/gallery/GalleryTypes.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "gallery/GalleryGuides.h"
#include "gallery/ui/GalleryShopCarousel.h"
#include "gallery/ui/GalleryShopPanelViews.h"
#include "ui/UIWindow.h"
#include "world/WorldStates.h"

namespace Corvane {

namespace Config {
class BagShopConfig;
}
class GalleryTopUIController;

// Every content window of the panel answers whether it may be left now.
class GalleryShopContentInterface {
 public:
  virtual ~GalleryShopContentInterface() = default;
  virtual bool IsLockState() = 0;
};

// A tab of the carousel, taken from the object pool.
class GalleryFunctionsListPanelCellController : public engine::Behaviour, public GalleryShopCarouselBox {
 public:
  static constexpr const char* kLayout = "UI/Gallery/GalleryFunctionsListPanelCell";
  static GalleryFunctionsListPanelCellController* Create(engine::Transform* parent);
  // Destroys every pooled tab and releases the layout.
  static void Clear();

  void Setup();
  void SetShopState(DownloadContentState state);
  void UpdateContent(int contentIndex) override;
  void OnDownloading(float fillAmount);
  void OnDownloadFinished();
  void OnDownloadResFailed();
  void OnDownloadVersionFileFailed();

  Config::Gallery::GalleryShopType ShopType = Config::Gallery::GalleryShopType::None;
  DownloadContentState _shopDownloadState = DownloadContentState::None;
  std::function<void(int, bool)> DownloadResult;
  std::string ProgressText() const;
  float ProgressFill() const;
  // Bound on the tab's own root by Setup, before anything else reads it.
  GalleryFunctionsListPanelCellView _view;

 private:
  void ShowProgress(float rate);
  bool setUp_ = false;
};

class GalleryFunctionsListPanelCellDownloadingListener : public CorvaneKit::Asset::DownloadingListener {
 public:
  GalleryFunctionsListPanelCellDownloadingListener(Config::Gallery::GalleryShopType shopType, DownloadContentState state)
      : ContentDownloadState(state), ShopType(shopType) {}
  void BindCell(GalleryFunctionsListPanelCellController* cell);
  void OnDownloadVersionFileFailed() override;
  void OnDownloadResFailed() override;
  void OnDownloadFinished() override;
  void OnDownloading(float rate) override;

  DownloadContentState ContentDownloadState = DownloadContentState::None;
  Config::Gallery::GalleryShopType ShopType;
  engine::Ref<GalleryFunctionsListPanelCellController> _cell;
};

class GalleryFunctionsListPanelController;

// The carousel's bank: one entry per tab, no text of its own.
class GalleryFunctionListPanelBank : public engine::Behaviour, public GalleryShopCarouselBank {
 public:
  int GetListLength() const override;
  std::string GetListContent(int index) const override;
  engine::Ref<GalleryFunctionsListPanelController> Panel;
};

class GalleryFunctionsListPanelController : public UIWindow {
 public:
  using ShopType = Config::Gallery::GalleryShopType;
  using Listener = GalleryFunctionsListPanelCellDownloadingListener;
  static constexpr const char* kPath = "Gallery/GalleryFunctionsListPanel";

  static GalleryFunctionsListPanelController* Open(int gt, int worldId, bool forbiddern);
  static GalleryFunctionsListPanelController* GetUIWindow();
  // Class-wide, for the life of the process.
  static std::map<ShopType, std::shared_ptr<Listener>>& ShopState();
  static const std::map<ShopType, std::vector<std::string>>& ShopRes();
  static bool IsResDownloaded(ShopType type);

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void Update() override;
  void OnDestroy() override;

  int SelectedIndex() const { return mSelectedIndex; }
  void SelectedIndex(int index) { mSelectedIndex = index; }
  void SetSelectedShopType(ShopType shopType, int worldId);
  void IncreaseSelectedIndex(int worldId);
  void DecreaseSelectedIndex(int worldId);
  int GetShopChildSize(ShopType shopType) const;
  bool IsLockState() const;
  void OnBtnClose();
  void OnShopTabClick(int index);
  void OnDownloadResult(int index, bool result);
  std::string GetShopTabAtlasName(int index) const;
  std::string GetShopTabName(int index) const;
  void CheckCardGuide();
  void CheckSpinGuide();
  void CheckCardPackageSelectWorld();
  void CheckBingoCellGuider();
  // The tab box showing that shop type, none when it is not shown.
  engine::GameObject* GetRectInShopTab(ShopType type) const;
  void ScrollToTarget(ShopType type);

  std::vector<ShopType> mShopList;
  std::map<ShopType, std::map<int, std::vector<std::shared_ptr<Config::BagShopConfig>>>> mShopListConfigs;
  ShopType mSelectedShopType = ShopType::None;
  GalleryShopContentInterface* mShopContent = nullptr;
  GalleryTopUIController* mGalleryTopUIController = nullptr;
  GalleryTopUIController* TopBar() const { return topBar_; }
  // The carousel's boxes, in order; each knows its content index.
  std::vector<engine::Ref<GalleryFunctionsListPanelCellController>> Boxes;
  GalleryFunctionsListPanelCellController* FindCell(int index) const;
  GalleryShopCarousel* Carousel() const;
  // Returns the tabs to the pool (destroys them while memory is low); once.
  void ReleaseTabs();
  bool tabsReleased_ = false;
  // Bound on the panel's own root when it wakes.
  GalleryFunctionsListPanelView _view;

 private:
  const std::vector<std::shared_ptr<Config::BagShopConfig>>* Rows(ShopType type, int worldId) const;
  GalleryGuides::Action SelectAction(ShopType type);
  void RefreshShopContent(bool clear, int worldId);
  // The wheel shows the selected row's group; `increased` is the step's direction.
  void TellSpinIndex(bool increased);
  void HandleTap(int index);
  void DelaySetState();
  int mSelectedIndex = 0;
  GalleryTopUIController* topBar_ = nullptr;
  bool firstFrame_ = true;
};

}  // namespace Corvane
