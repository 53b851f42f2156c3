#pragma once
// The windows that end a rogue-like level or stand before leaving it. The
// completed window (FOLDER/RogueLikeCompleted) shows the first goal's score,
// the combo and tip coins and the experience of the win, and saves the win
// as it is filled (the result, the experience, the energy the level took);
// the failed window (FOLDER/RogueLikeFailed) shows the goals and what failed
// and saves nothing, so the event scene offers the revive; the sign-out
// warning (FOLDER/RogueLikeSignOut) lists the run's buffs before a quit or a
// loss; the exit question (FOLDER/RoguLikeExit) leaves the level without a
// result. Every way out leads back to the event scene. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "activity/roguelike/RogueLikeLevelTargets.h"
#include "activity/roguelike/RogueLikeLevelViews.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;

class RogueLikeCompletedController : public UIWindow {
 public:
  static constexpr const char* kLayout = "/RogueLikeCompleted";
  using View = RogueLikeCompletedView;
  RogueLikeCompletedController() = default;
  // A copy has no binding; it binds when it wakes.
  RogueLikeCompletedController(const RogueLikeCompletedController& other) : UIWindow(other) {}
  const View& view() const { return _view; }
  static RogueLikeCompletedController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  // Fills the rows and saves the win (once).
  void Init(Corvane::LevelCollection* levelCollection);
  void OnCloseClick();
  void OnClickBuffBook();
  bool Saved() const { return saved_; }

  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned

 private:
  View _view;
  bool saved_ = false;
  bool leaving_ = false;
};

class RogueLikeFailedController : public UIWindow {
 public:
  static constexpr const char* kLayout = "/RogueLikeFailed";
  using View = RogueLikeFailedView;
  RogueLikeFailedController() = default;
  // A copy has no binding; it binds when it wakes.
  RogueLikeFailedController(const RogueLikeFailedController& other) : UIWindow(other) {}
  const View& view() const { return _view; }
  static RogueLikeFailedController* Open();
  void PrivateAwake() override;
  void Init(Corvane::LevelCollection* levelCollection);
  void OnCloseClick();

  Corvane::LevelCollection* levelCollection = nullptr;  // not owned
  std::unique_ptr<RogueLikeLevelTargets> rogueLikeLevelTargets;

 private:
  View _view;
  bool leaving_ = false;
};

class RogueLikeSignOutController : public UIWindow {
 public:
  static constexpr const char* kLayout = "/RogueLikeSignOut";
  using View = RogueLikeSignOutView;
  RogueLikeSignOutController() = default;
  // A copy has no binding; it binds when it wakes.
  RogueLikeSignOutController(const RogueLikeSignOutController& other) : UIWindow(other) {}
  const View& view() const { return _view; }
  // Opens nothing (null) outside a rogue-like level.
  static RogueLikeSignOutController* Open(std::function<void()> actionOpenLastWindow,
                                          std::function<void()> closeWarningCallback, Corvane::LevelCollection* levelCollection);
  void PrivateAwake() override;
  void OnExitClick();
  void OnContinueClick();

  std::function<void()> ActionCloseWarningCallback;
  std::function<void()> ActionOpenLastWindow;
  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned

 private:
  View _view;
  bool decided_ = false;
};

class RoguLikeExitController : public UIWindow {
 public:
  static constexpr const char* kLayout = "/RoguLikeExit";
  using View = RoguLikeExitView;
  RoguLikeExitController() = default;
  // A copy has no binding; it binds when it wakes.
  RoguLikeExitController(const RoguLikeExitController& other) : UIWindow(other) {}
  const View& view() const { return _view; }
  static RoguLikeExitController* Open();
  void PrivateAwake() override;
  void Init(Corvane::LevelCollection* levelCollection, std::function<void()> closeWinCallback);
  void OnContinueClick();
  void OnExitClick();

  std::function<void()> mCloseWinCallback;
  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned

 private:
  View _view;
  bool leaving_ = false;
};

// The event's warning in the level's warning chain; Install adds it, Uninstall removes it.
void InstallRogueLikeLevelEnd();
void UninstallRogueLikeLevelEnd();

}  // namespace Corvane
