#pragma once
// The gallery main window "Gallery/GalleryUI": five album tabs (restaurants,
// NPC, achievements, puzzles, event albums), the world strip that filters the
// restaurant and achievement albums (world 0 stands for all), the card-pack
// button that opens the shop panel, the close button and the window's top
// bar. Restaurant cells are built at every opening, the other tabs on first
// use; red points refresh every second. Building the album cells sorts the
// store's reward rows in place (achievements first, then by id), so later
// readers of the rows see that order. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "config/gallery/GalleryTypes.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Color.h"
#include "gallery/ui/GalleryCardsShelfController.h"
#include "gallery/ui/GalleryMainViews.h"
#include "ui/UIWindow.h"

namespace engine {
class RectTransform;
class Toggle;
class Transform;
}  // namespace engine

namespace Corvane {

namespace Config {
class CardConfig;
class RewardConfig;
}
class GalleryConfigManager;
class GalleryTopUIController;
class RestaurantModel;

// An album cell of the main window: the puzzle album's plain cell (its name
// and owned/total count; a tap opens its window) and the base of the
// restaurant and achievement album cells.
class GalleryAlbumCellController : public engine::Behaviour {
 public:
  virtual void Init(std::shared_ptr<RestaurantModel> restaurant, std::shared_ptr<Config::RewardConfig> row);
  virtual void OnClick();
  std::shared_ptr<RestaurantModel> Restaurant;
  std::shared_ptr<Config::RewardConfig> Row;

 private:
  bool wired_ = false;
};

// One toggle of the world strip.
class GalleryUIWorldSelectToggleController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Gallery/GalleryUIWorldSelectToggle";
  // Binds the view and wires the tap when the component is created.
  void Awake() override { Setup(); }
  void Setup();
  void Init(int worldId);
  int WorldId() const { return worldId_; }
  bool Select() const { return select_; }
  void Select(bool value);
  void SetRedPoint(bool visible);
  bool RedPoint() const;
  void OnClick();
  void OnToggleValueChanged(bool value);
  // The second world's guide (world 2 only).
  engine::Routine CheckGuider();
  // The icon group shown ("__NormalIconGroup", ...).
  std::string ShownGroup() const;
  const GalleryUIWorldSelectToggleView& View() const { return _view; }

 private:
  GalleryUIWorldSelectToggleView _view;
  int worldId_ = 0;
  bool select_ = false;
  bool setUp_ = false;
};

class GalleryUIController : public UIWindow {
 public:
  using GalleryType = Config::Gallery::GalleryType;
  static constexpr const char* kPath = "Gallery/GalleryUI";
  static constexpr const char* RestaurantPath = "UI/Gallery/GalleryRestaurantCell";
  static constexpr const char* AchievementPath = "UI/Gallery/GalleryAchievementCell";
  static constexpr const char* PuzzlePath = "UI/GalleryPuzzle/GalleryPuzzleTypeCell";
  static constexpr const char* ActivityCellPath = "UI/GalleryActivity/Main/GalleryActivityCell";
  // The appear clips of the restaurant and achievement album cells.
  static constexpr const char* RestaurantAppearClip = "GalleryRestaurantCell_appear";
  static constexpr const char* AchievementAppearClip = "GalleryAchievementCell_appear";
  // Where the window puts its own top bar.
  static constexpr float kTopBarX = 25.f, kTopBarY = 0.f;

  static GalleryUIController* GetUIWindow();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void Update() override;
  void OnDestroy() override;

  void SelectGalleryTap(GalleryType galleryType, int cardId, int worldId);
  void RefreshTopUI();
  void SelectWorld(int worldId);
  void OnBtnCardPackage();
  // Leads on from the world-2 toggle's guide to the card-package button.
  void CheckGalleryWorld2CardPackageGuide();
  // Glides the world strip to a toggle's rectangle (0.1 s, offset 1).
  void ScrollWorldSelectTo(engine::RectTransform* rt);
  void ScrollWorldSelectTo(GalleryUIWorldSelectToggleController* toggle);
  void OnLeftClick();
  void OnRightClick();
  void OnBtnClose();
  void UpdateRedPoint();
  void OnToggleChange(GalleryType t);

  GalleryType SelectedTab() const { return m_ToggleGalleryType; }
  GalleryTopUIController* TopBar() const { return _galleryTopUIController; }
  GalleryCardsShelfController* NpcShelf() const { return _npcShelf.Get(); }
  std::vector<engine::Ref<GalleryAlbumCellController>> _cells;
  std::vector<engine::Ref<GalleryAlbumCellController>> _achievementCells;
  std::vector<engine::Ref<GalleryAlbumCellController>> _puzzleCells;
  // The event-album cells (children of the window, not pooled), in album order.
  std::vector<engine::Ref<engine::GameObject>> _activityCells;
  std::vector<engine::Ref<GalleryUIWorldSelectToggleController>> m_WorldSelectToggles;
  bool RedPointOf(GalleryType tab) const;

  const GalleryUIView& View() const { return _view; }

 private:
  GalleryUIView _view;
  GalleryConfigManager* _configManager() const;
  void InitGallery(engine::Transform* content, std::vector<engine::Ref<GalleryAlbumCellController>>& list,
                   GalleryType type, const char* path);
  void InitGalleryAchievement(engine::Transform* content, std::vector<engine::Ref<GalleryAlbumCellController>>& list,
                              GalleryType type, const char* path);
  // Both album kinds: `achievement` picks the warning and keeps rows without a restaurant.
  void BuildAlbumCells(engine::Transform* content, std::vector<engine::Ref<GalleryAlbumCellController>>& list,
                       GalleryType type, const char* path, bool achievement);
  void InitPuzzleCells();
  void InitShelf(const std::vector<std::shared_ptr<Config::CardConfig>>& cardConfigs, engine::Transform* tf_ScrollView,
                 engine::Toggle* toggle);
  void DelaySelectTap(GalleryType galleryType, int cardId, int worldId);
  void OnLotteryClosed(BaseEvent& e);
  void OnRefresh(BaseEvent& e);
  void BuildLazyTab(GalleryType type);
  static void PairAlbumCells(std::vector<engine::Ref<GalleryAlbumCellController>>& list);
  void StartFirstRestaurantGuide();
  void ReleaseCells();
  engine::Routine World2CardPackageGuide();
  void UpdateToggleBackground(GalleryType t);
  void UpdateWorldSelectRedPoint();
  engine::Toggle* TabToggle(GalleryType t) const;

  GalleryTopUIController* _galleryTopUIController = nullptr;
  engine::Ref<GalleryCardsShelfController> _npcShelf;
  GalleryType m_ToggleGalleryType = GalleryType::None;
  engine::Color _color{};
  double redPointClock_ = 0;
  bool open_ = false;
  bool activityTabBuilt_ = false;
  std::vector<std::pair<std::string, EventListenerToken>> tokens_;
};

}  // namespace Corvane
