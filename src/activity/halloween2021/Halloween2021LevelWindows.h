#pragma once
// The Halloween 2021 windows around its levels:
// - the start window (the next event level: targets, the four boosts, the
//   lucky-days badge, the event's countdown tag; play enters the level and
//   books the way back to the decoration scene) and the retry window on the same layout (the failed
//   level again, restarted in place by "GameReset"; its close leaves for the
//   world), and the lobby's quick-play button that opens the start window;
// - the completed window (saves the win as it opens: the level counts as won
//   and its tokens become battle pass experience; then the piggy-bank step,
//   after which its buttons wake) and the failed window;
// - the pause window (the common one on the event's layout), the quit
//   warning (the tokens this attempt is worth now and what the next attempt
//   would be worth) and the sub-level's add-life offer (the first one free).
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/easter2020/Easter2020LevelWindows.h"
#include "activity/halloween2020/Halloween2020LevelWindows.h"
#include "activity/halloween2021/Halloween2021LevelViews.h"
#include "activity/halloween2021/Halloween2021LevelWidgets.h"
#include "activity/level/ActivityLevelEvent.h"
#include "activity/seasonal/SeasonalHubStartWindow.h"
#include "activity/seasonal/SeasonalLevelCompletedWindow.h"
#include "activity/seasonal/SeasonalLevelWarningWindow.h"
#include "app/TaskManager.h"
#include "economy/LevelEnums.h"
#include "engine/Component.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class ActivityLevelConfig;
class ActivityLevelStartModel;
class Halloween2021LevelBoosts;
class Halloween2021LevelTargets;
class LevelCollection;

// The boosts a level is entered with: every active one (chosen, then the
// streaks' buffs, then the timed unlimited passes; each id once, so none is
// spent or applied twice) and those of them a timed pass makes free.
using Halloween2021PlayBoosts = SeasonalPlayBoosts;

struct Halloween2021LevelWindows {
  static constexpr const char* kTaskKey = "OPS_EVENT_TYPE_HALLOWEEN2021";
  static const EventLevelWindowsSetup& Setup();
  // True when the event's own window took `window` over.
  static bool Open(ActivityLevelWindow window, LevelCollection* lc);
  // The event's own level object of `kind`; null leaves the template's.
  static engine::GameObject* CreateLevelObject(ActivityLevelObject kind, const std::string& path, LevelCollection* lc,
                                               engine::GameObject* parent);
  // The offer of a lost super-customer sub-level.
  static bool OpenMoreguest(const SubLevelContinueConfig& cfg, std::function<void()> okAction,
                            std::function<void()> cancelAction, LevelCollection* lc);
  // Run once by the next start of the decoration scene: the start window of
  // the next level. Set by every play from the start window; cleared by the
  // completed window's close and by the scene that ran it.
  static std::function<void()>& CheckRMStartUIAction();
  // Filled by the decoration scene: it closes the event notice and enters
  // the scene. Unfilled, the queued task stops in the lobby.
  static std::function<void()>& EnterScene();
  static void Install();
  static void Uninstall();
};

// The lobby task queued by a play: enters the decoration scene.
class TaskAutoOpenHalloweenScene final : public TaskBaseActoin {
 public:
  void Execute() override;
};

// What the start and retry windows share: the panels over the layout, the
// start model of the level shown, the store listeners, the lucky-days badge
// (hidden for good once the lucky days it showed end), the countdown tag and
// the per-frame time left of the boosts on a timed pass. The panels, the
// start model and the boost store's refresh are SeasonalHubStartWindow's.
class Halloween2021LevelStartWindow
    : public SeasonalHubStartWindow<Halloween2021LevelTargets, Halloween2021LevelBoosts> {
 public:
  static constexpr const char* kLayout = "Activities/Halloween2021/Halloween2021StartUI";
  Halloween2021LevelStartWindow();
  ~Halloween2021LevelStartWindow() override;
  void Update() override;
  // The boosts of a play from this window.
  Halloween2021PlayBoosts GetActivedBoosts() const;
  const std::shared_ptr<ActivityLevelConfig>& Level() const { return _levelConfig; }
  ActivityLevelStartModel* StartModel() const { return _levelStartModel.get(); }
  const Halloween2021StartUIView& View() const { return _view; }
  Halloween2021LuckyDaysIconController* LuckyDaysIcon() const { return _luckyDaysIconController.Get(); }

 protected:
  // Binds the view, then builds the panels, the lucky-days badge and the tag.
  void BuildPanels(bool mainUiTimer);
  void ShowLevel(std::shared_ptr<ActivityLevelConfig> level, int activityLevelId);
  Halloween2021StartUIView _view;
  std::shared_ptr<ActivityLevelConfig> _levelConfig;
  engine::Ref<Halloween2021LuckyDaysIconController> _luckyDaysIconController;
};

class Halloween2021StartUIController : public Halloween2021LevelStartWindow {
 public:
  // Opens nothing while the event is closed.
  static Halloween2021StartUIController* Open(bool isAuto, std::function<void()> onClose = {});
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Update() override;
  void OnCloseClick();
  void OnPlayClick();

 private:
  std::function<void()> m_onClose;
  bool closing_ = false;
};

class Halloween2021LevelRetryController : public Halloween2021LevelStartWindow {
 public:
  static Halloween2021LevelRetryController* Open(LevelCollection* lc);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(LevelCollection* lc);
  // Leaves for the world.
  void OnCloseClick();
  void OnPlayClick();

 private:
  LevelCollection* _levelCollection = nullptr;
};

class Halloween2021MainUIQuickStartButtonController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Activities/Halloween2021/Halloween2021QuickPlayButton";
  // The event and the battle pass both run.
  static bool IsCanShow();
  // The button in the lobby's Halloween group (replacing what was there); null when it cannot show.
  static Halloween2021MainUIQuickStartButtonController* CreateButton();
  void Awake() override;
  void Update() override;
  void OnClick();
};

// The pause window of the event's levels (the common one on the event's
// layout): the plates without the marks; in a super-customer sub-level no
// double-coin boost and every boost's "__boost".
class Halloween2021PauseController : public PauseController {
 public:
  Halloween2021PauseController() : PauseController(false) {}
  static Halloween2021PauseController* Open(Corvane::LevelCollection* lc);
};

class Halloween2021LevelCompletedUIController : public SeasonalLevelCompletedWindow {
 public:
  static constexpr const char* kLayout = "Activities/Halloween2021/Halloween2021LevelCompletedUI";
  static Halloween2021LevelCompletedUIController* Open(LevelCollection* lc);
  void PrivateAwake() override;
  // Tells the world the level was won just now, then books the result.
  void SaveResult(const std::function<void()>& callback);
  void InitUI() override;
  // The appear animation's event; when the animation has none, it runs once
  // the animation's time is over.
  void end();
  // Stops the start window from reopening when the player next enters the
  // decoration scene; the window stays open.
  void OnCloseClick();
  const Halloween2021LevelCompletedUIView& View() const { return _view; }

 protected:
  void BookResult() override { SaveResult({}); }
  // The doubled mark under the amounts.
  void ShowLuckyDays() override;
  void SetButtonsInteractable(bool on) override;
  void LeaveWon() override;
  void OpenNextStart() override;

 private:
  Halloween2021LevelCompletedUIView _view;
};

// The common event failed window on this event's layout (its appear clip,
// the retry button's shake, the streak reset, world 1's coin pictures); its
// exit hides it until the scene goes.
class Halloween2021LevelFailedUIController
    : public SeasonalLevelFailedWindow<Halloween2021LevelFailedUIController, Halloween2021LevelWindows,
                                       Halloween2021LevelRetryController> {
 public:
  static constexpr const char* kLayout = "Activities/Halloween2021/Halloween2021LevelFailedUI";

 protected:
  // Only a level of this event is retried; another leaves the window open.
  bool RetryAllowed(const LevelCollection* lc) const override;
};

// A warning of the quit-or-fail chain: leaving goes on with the quit or the
// fail, going back returns to what was open before; both close it first.
class Halloween2021WarningWindow : public SeasonalLevelWarningBase {
 public:
  // Goes on with the quit or the fail.
  void OnExitClick() { Choose(true); }
  // Back to the level (or the offer it came from).
  void OnBackClick() { Choose(false); }

 protected:
  // The path of the node the window's tweens move.
  virtual const char* TweenRoot() const = 0;
  engine::Transform* WarningRoot() override;
};

class Halloween2021DiscontinueWarningController : public Halloween2021WarningWindow {
 public:
  static constexpr const char* kLayout = Halloween2021DiscontinueWarningView::AssetPath4UIWindow;
  // True when it opened: a level of this event while the event runs.
  static bool Open(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
                   LevelCollection* lc, const std::string& failOrQuit);
  void PrivateAwake() override;
  void OnWarningClick() { OnBackClick(); }
  // Keeps the actions, the level and the reason; shows what this attempt is
  // worth and what the next one would be.
  void Init(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
            LevelCollection* lc, const std::string& failOrQuit);
  const Halloween2021DiscontinueWarningView& View() const { return _view; }
  engine::Ref<engine::Text> descriptionText;
  // The next attempt's worth; optional in the layout.
  engine::Ref<engine::Text> _TargetQuantityTextMesh2;

 protected:
  const char* TweenRoot() const override { return "ROOT"; }

 private:
  Halloween2021DiscontinueWarningView _view;
};

// The tokens a level keeps or loses, before a quit; nothing in the game opens it.
class Halloween2021ControlFailedConfirmController : public Halloween2021WarningWindow {
 public:
  static constexpr const char* kLayout = Halloween2021ControlFailedConfirmView::AssetPath4UIWindow;
  // A level of this event, with tokens, while the event runs and applies to the level.
  static bool IsCanOpen(const LevelCollection* lc);
  static bool Open(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
                   LevelCollection* lc, const std::string& failOrQuit);
  void PrivateAwake() override;
  void Init(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
            LevelCollection* lc, const std::string& failOrQuit);
  const Halloween2021ControlFailedConfirmView& View() const { return _view; }
  // The double-token marks of the two groups (optional) and the description.
  engine::Ref<engine::GameObject> leftDoubleState, rightDoubleState;
  engine::Ref<engine::Text> descriptionText;

 protected:
  const char* TweenRoot() const override { return "Root"; }
  bool TweensOpen() const override { return false; }

 private:
  Halloween2021ControlFailedConfirmView _view;
};

// The ghost events' offer on this event's layout, with its ten-second
// countdown (held while the store is open or a guide shows; at its end the
// offer is declined); its analytics name this event.
class Halloween2021MoreguestController : public Halloween2020MoreguestController {
 public:
  static constexpr const char* kLayout = Halloween2021MoreguestView::AssetPath4UIWindow;
  static Halloween2021MoreguestController* Open(int cost, int buyTime, std::function<void()> okAction,
                                                std::function<void()> cancelAction, LevelCollection* lc);
  void PrivateAwake() override;
  const Halloween2021MoreguestView& View() const { return _view; }

 protected:
  std::string BiEventId() const override;

 private:
  Halloween2021MoreguestView _view;
};

}  // namespace Corvane
