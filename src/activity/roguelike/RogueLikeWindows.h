#pragma once
// The rogue-like event's windows and level pieces: the scene changes it asks
// for, the windows over its levels (completed, failed, pause, exit) and its
// HUD. InstallRogueLikeWindows fills RogueLikeWindows.
#include <memory>
#include <string>

#include "activity/level/ActivityLevelEvent.h"
#include "activity/roguelike/RogueLikeLevelViews.h"
#include "engine/Routine.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}

namespace Corvane {

class LevelCollection;
class RogueLikeLevelTargets;

struct RogueLikeLevelWindows {
  // The event's window for `window` over the level; true when it took over.
  static bool Open(ActivityLevelWindow window, LevelCollection& lc);
  // The event level's HUD from the template at `path`; null to keep the default.
  static engine::GameObject* CreateHud(const std::string& path, engine::GameObject* parent);
};

// FOLDER + "/RogueLikeStart": the current level's number and targets; play
// enters the level when there is event energy.
class RogueLikeStartController : public UIWindow {
 public:
  static constexpr const char* kLayout = "/RogueLikeStart";
  using View = RogueLikeStartView;
  const View& view() const { return _view; }
  static RogueLikeStartController* Open();
  RogueLikeStartController();
  // A copy binds its own layout when it wakes.
  RogueLikeStartController(const RogueLikeStartController& o);
  ~RogueLikeStartController() override;
  // The guide is asked this long after the window opens.
  static constexpr float kGuideDelay = 0.3f;
  static constexpr int kBuffBookActiveTab = 0;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnPlayClick();
  void OnClickBuffBook();
  void OnCloseClick();

  std::unique_ptr<RogueLikeLevelTargets> rogueLikeLevelTargets;

 private:
  View _view;
  engine::Routine CheckGuide();
  engine::RoutineHandle guideCheck_;
};

void InstallRogueLikeWindows();
void UninstallRogueLikeWindows();

}  // namespace Corvane
