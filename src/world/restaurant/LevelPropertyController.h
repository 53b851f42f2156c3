#pragma once
// The restaurant window "Common/LevelProperty": one restaurant of the current
// world under three tabs — its levels (the level list with the start panel or
// the find-job panel below it), its foods and its cookers (the upgrade lists
// over the map's upgrade shop model). Opened as a Normal window; Init builds
// its content. Closes only with destroy.
#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "ui/UIWindow.h"
#include "ui/views/LevelPropertyView.h"
#include "world/EnterRestaurantParm.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

class BaseEvent;

namespace Corvane {

class FoodCookerListController;
class FoodCookerLockedStateView;
class FoodCookerUpgradeStateView;
class LevelFindJobStateView;
class LevelListController;
class LevelStart2PlayStateView;

class LevelPropertyController : public UIWindow {
 public:
  static constexpr const char* kPath = LevelPropertyView::AssetPath4UIWindow;
  // The level id that stands for "no level" in the tab marks.
  static constexpr int kNoLevelId = 2147483647;

  LevelPropertyController();
  ~LevelPropertyController() override;

  // The open restaurant window, or null.
  static LevelPropertyController* Get();

  LevelPropertyView _view;
  LevelPropertyView& View() { return _view; }

  // Components on the window's children; null until PrivateAwake.
  engine::Ref<Corvane::LevelListController> LevelListController;
  FoodCookerListController* FoodListController = nullptr;  // components on the window
  FoodCookerListController* CookerListController = nullptr;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Toggle> LevelToggle;
  engine::Ref<engine::Toggle> FoodUpgradeToggle;
  engine::Ref<engine::Toggle> CookerUpgradeToggle;

  // The panels the window creates in Init (the start panel is a component on
  // State1; the others are plain views over their children).
  Corvane::LevelStart2PlayStateView* LevelStart2PlayStateView = nullptr;
  std::shared_ptr<Corvane::LevelFindJobStateView> LevelFindJobStateView;
  std::shared_ptr<Corvane::FoodCookerUpgradeStateView> FoodCookerUpgradeStateView;
  std::shared_ptr<Corvane::FoodCookerLockedStateView> FoodCookerLockedStateView;

  // The opening argument kept by Init; shared with the lists and panels.
  std::shared_ptr<EnterRestaurantParm> Parm() const { return parm_; }

  void PrivateAwake() override;
  void OnCloseWindow(bool destroy = false) override;
  void OnDestroy() override;

  // Builds the window's content for `p` (kept and handed to every part).
  void Init(std::shared_ptr<EnterRestaurantParm> p);
  void Init(const EnterRestaurantParm& p) { Init(std::make_shared<EnterRestaurantParm>(p)); }

  // Tab marks for the selected level.
  void RefreshItem(BaseEvent* e = nullptr);
  // Tab marks for the touched level (a TouchLevelCellEvent).
  void OnLevelCellSelected(BaseEvent* e);
  // Hides the six marks, then shows the notices, red points and level tag.
  void Refresh(int levelId);
  // Switches to the cooker or the food tab.
  void FindUpgrade();
  void RefeshLevelListController();
  // The content tip at the level tag.
  void OnTapStart();
  void OnCloseClick(BaseEvent* e = nullptr);

 private:
  void DoRefresh(int levelId);
  void RemoveListeners();

  std::shared_ptr<EnterRestaurantParm> parm_;
  std::uint64_t closeListener_ = 0;
  std::uint64_t refreshListener_ = 0;
  std::uint64_t touchListener_ = 0;
  bool listening_ = false;
  bool closing_ = false;
  int atlasMapId_ = 0;
};

}  // namespace Corvane
