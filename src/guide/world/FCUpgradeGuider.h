#pragma once
// The upgrade guides of the restaurant window, each a chain of step-guide
// sub-steps: the forced cooker upgrade guide after the configured level (tab,
// cooker, experience bar, upgrade button, a second cooker and its button, the
// level tab), and the failed-level guide (the failed window, its retry
// button, the retry window's upgrade button). They grant nothing: the
// upgrade sub-steps press the view's real upgrade button. Only the finished
// step ids last (the step guide's list); the chain's state is in memory.
//
// Every sub-step routine checks its condition when started and ends silently
// when it fails; a refused request is not tried again. Main thread only.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "world/restaurant/FoodCookerGuideSeam.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace Corvane {

class FoodCookerCellController;
class FoodCookerUpgradeStateView;
class WorldGuideManager;

// The upgrade panel of a cell's window, with the cell that leads to it: the
// panel is used only while that cell still lives (the window owns both).
struct GuideUpgradeView {
  FoodCookerUpgradeStateView* view = nullptr;
  engine::Ref<FoodCookerCellController> cell;
  FoodCookerUpgradeStateView* Get() const;
};

class FCUpgradeGuider : public Manager<FCUpgradeGuider>, public IFCUpgradeGuider {
 public:
  using Cells = std::vector<engine::Ref<FoodCookerCellController>>;

  // The installed guider (a test's stand-in), or this one.
  static IFCUpgradeGuider& Guider();
  // Keeps the pointer (not owned); null restores this one.
  static void SetGuider(IFCUpgradeGuider* guider);

  int _step = -1;
  int _subStep = 0;
  int _upgradeItemCount = 0;
  engine::Ref<engine::Toggle> _levelListToggle;
  engine::Ref<engine::Toggle> _cookerUpgradeToggle;
  Cells _cellControllers;

  bool CanStartForceGuide() const;
  bool CanStartFailedGuide() const;
  bool HasAnything2Upgrade() const;

  // IFCUpgradeGuider
  std::optional<engine::RoutineHandle> StartGuiderForceHighlightCooker(const Cells& controllers, float time) override;
  void OnLevelPropertyOpen(engine::Toggle* levelToggle, engine::Toggle* cookerToggle) override;
  void Save() override;

  // The forced guide.
  engine::Routine StartGuiderForce(int completedLevelId);
  engine::Routine StartGuiderForceHighlightCookerRoutine(Cells controllers, float unlockedTime);
  engine::Routine StartGuiderForceHighlightExpBar(GuideUpgradeView view);
  engine::Routine StartGuiderForceUpgrade(GuideUpgradeView view);
  engine::Routine StartGuiderForceNextCooker();
  engine::Routine StartGuiderForceNextUpgrade(GuideUpgradeView view);
  engine::Routine StartGuiderForceHighlightLevelTab();
  // The failed-level guide.
  engine::Routine StartGuiderOnLevelFailedUI(engine::Ref<engine::GameObject> target, std::function<void()> callback);
  engine::Routine OpenRetryUI(engine::Ref<engine::GameObject> target, std::function<void()> callback);
  engine::Routine StartGuiderOnLevelRetryUI(std::function<void()> checkWinStreak, engine::Ref<engine::GameObject> target,
                                            std::function<void()> callback, int levelId);
  engine::Routine StartGuiderFailedHighlightCooker(Cells controllers, float unlockedTime);
  engine::Routine StartGuiderFailedUpgrade(GuideUpgradeView view);
  // The no-force guide (no window starts it).
  engine::Routine StartGuiderCookerUpgrade(int completedLevelId);
  engine::Routine StartGuiderNoForceHighlightCooker(Cells controllers, float unlockedTime);
  engine::Routine StartGuiderNoForceUpgrade(GuideUpgradeView view);
  engine::Routine StartGuiderNOForceHighlightLevelTab();
  engine::Routine StartGuiderFoodUpgrade();

  void OnApplicationQuit() override { Save(); }

 private:
  WorldGuideManager* _wgm() const;
  static FoodCookerCellController* FirstUpgradable(const Cells& cells);
};

}  // namespace Corvane
