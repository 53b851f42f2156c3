#pragma once
// The Halloween 2020 windows over its levels: the completed window (the
// level's coins, and the ghost's coins in their own panel when a ghost
// sub-level was won; the next and exit buttons wake when the appear
// animation ends and the piggy-bank step is over), the failed window, the
// retry window (the same level again; its close leaves for the lobby), the
// pause window, the ghost sub-level's add-life offer and the quit warning of
// a level that won ghost coins. Main thread only.
#include <functional>
#include <string>

#include "activity/easter2020/Easter2020LevelWindows.h"
#include "activity/level/ActivityLevelEvent.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "level/ui/HudEventWidgets.h"
#include "ui/UIWindow.h"

namespace Corvane {

class LevelCollection;

struct Halloween2020LevelWindows {
  static const EventLevelWindowsSetup& Setup();
  static bool Open(ActivityLevelWindow window, LevelCollection* lc);
  // The coins a level won beyond its own reward (a won ghost sub-level's).
  static int GhostCoin(const LevelCollection* lc);
  // The coins the level row starts the level with.
  static int RewardPoint(const LevelCollection* lc);
  // Back to the lobby, which reopens the main window.
  static void LeaveToLobby(bool success);
  // Fills the hooks of the model and of the level event with these windows.
  static void Install();
  static void Uninstall();
};

class Halloween2020LevelCompletedUIController : public UIWindow {
 public:
  static constexpr const char* kLayout = "Halloween2020/Halloween2020LevelCompletedUI";
  static Halloween2020LevelCompletedUIController* Open(LevelCollection* lc);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(LevelCollection* lc);
  void InitUI();
  // The appear animation's event.
  void end();
  void OnClickExit();
  void OnClickNext();
  void OnCloseClick();
  int GhostCoin() const { return ghostCoin_; }
  // The animation played last ("Halloween2020_Completed_appear" / "..._appear2" / "..._doubleCoin").
  const std::string& PlayedAnimation() const { return played_; }
  bool ButtonsLocked() const { return locked_; }

 private:
  void Play(const std::string& state);
  void SetButtonsInteractable(bool on);
  LevelCollection* level_ = nullptr;
  int ghostCoin_ = 0;
  bool locked_ = false;
  bool ended_ = false;
  std::string played_;
};

class Halloween2020LevelFailedUIController : public EventLevelFailedController {
 public:
  static constexpr const char* kLayout = "Halloween2020/Halloween2020LevelFailedUI";
  static Halloween2020LevelFailedUIController* Open(LevelCollection* lc);
  void PrivateAwake() override;
  void OnClickRetry();
  void SetLevel(LevelCollection* lc) { level_ = lc; }

 private:
  LevelCollection* level_ = nullptr;
};

class Halloween2020LevelRetryController : public EventLevelRetryController {
 public:
  static constexpr const char* kLayout = "Halloween2020/Halloween2020StartUI";
  static Halloween2020LevelRetryController* Open(LevelCollection* lc);
  void PrivateAwake() override;
  // Leaves for the lobby (not back to the failed window).
  void OnCloseClick();
};

class Halloween2020MoreguestController : public UIWindow {
 public:
  static constexpr const char* kLayout = "Halloween2020/Halloween2020Moreguest";
  static constexpr int kCountdown = 10;
  static constexpr int kGuideStep = 600004;
  static constexpr int kTutorialId = 60010;
  static Halloween2020MoreguestController* Open(int cost, int buyTime, std::function<void()> okAction,
                                                std::function<void()> cancelAction, LevelCollection* lc);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Update() override;
  void OnBuyClick();
  void OnCloseClick();
  // Once a second: the countdown shows and goes down; after "0" the offer closes.
  void UpdateTime();
  int Cost() const { return cost_; }
  int Countdown() const { return tick_; }

 private:
  void Init(int cost, int buyTime, std::function<void()> okAction, std::function<void()> cancelAction,
            LevelCollection* lc);
  int cost_ = 0;
  int buyTime_ = 0;
  int tick_ = kCountdown;
  float second_ = 0;
  bool done_ = false;
  std::function<void()> okAction_;
  std::function<void()> cancelAction_;
  LevelCollection* level_ = nullptr;
};

// The ghost countdown at the top of a ghost level's HUD: the seconds or
// customers left until the ghost comes, then whether its sub-level was won.
// A tap toggles its tips bubble (not after a lost sub-level). It refreshes
// once a second of the HUD's (unpaused) ticks.
class Halloween2020WarningTimeController : public engine::Behaviour, public IHudActivityWidget {
 public:
  static constexpr const char* kLayout = "UI/Map97/Halloween2020WarningTime";
  static constexpr const char* kTipsLayout = "UI/Map97/Halloween2020WarningTimeTips";
  static Halloween2020WarningTimeController* Create(LevelCollection* lc, engine::GameObject* parent);
  // Seconds or customers left (never below 0), cut to a whole number.
  static int LeftValue(const LevelCollection* lc);
  void Tick(float deltaTime) override;
  void UpdateInfo();
  void OnButtonClick();
  engine::GameObject* Tips() const;

 private:
  void UpdateTips();
  LevelCollection* level_ = nullptr;
  engine::Ref<engine::GameObject> tips_;
  float tick_ = 1;
};

class Halloween2020DiscontinueWarningController : public UIWindow {
 public:
  static constexpr const char* kLayout = "Halloween2020/Halloween2020DiscontinueWarning";
  // True when the warning opened: a Halloween level of the running event that won ghost coins.
  static bool Open(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
                   LevelCollection* lc, const std::string& failOrQuit);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  void OnContinueClick();

 private:
  void CloseThen(std::function<void()> then);
  LevelCollection* level_ = nullptr;
  std::function<void()> openLast_;
  std::function<void()> closeWarning_;
  std::string failOrQuit_;
  bool closing_ = false;
};

}  // namespace Corvane
