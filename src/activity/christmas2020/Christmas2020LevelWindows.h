#pragma once
// The Christmas 2020 windows around its levels:
// - the start window of the next event level and the retry window of a lost
//   one (the same layout): the level's goals and boosts, the daily streak's
//   hint and the lucky-days bonus with its time left; play starts the level
//   (the retry restarts it in place with "GameReset");
// - the completed window: the result is booked, the win counted for the
//   daily streak, the coins shown, then the piggy-bank step and the box of a
//   new streak gift, after which its exit leads back to the lobby;
// - the failed window: the streak of the day breaks; retry or back;
// - the leave warning of a level that collected event items (the event's
//   pause window is Christmas2020PauseWindow.h);
// - the more-guests offer, with the streak hint or the boost bundle.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/christmas2020/Christmas2020Views.h"
#include "activity/easter2020/Easter2020LevelWindows.h"
#include "activity/halloween2020/Halloween2020Hud.h"
#include "activity/level/ActivityLevelEvent.h"
#include "activity/seasonal/SeasonalHubStartWindow.h"
#include "activity/seasonal/SeasonalLevelCompletedWindow.h"
#include "activity/seasonal/SeasonalLevelWarningWindow.h"
#include "economy/store/PurchaseExtra.h"
#include "level/ui/MoreguestBundleController.h"
#include "level/ui/MoreguestController.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class ActivityLevelConfig;
class ActivityLevelStartModel;
class Christmas2020ActivityModel;
class LevelCollection;

// The goal and boost panels of the start and retry windows (shared with the Halloween event).
using Christmas2020LevelTargets = Halloween2020LevelTargets;
using Christmas2020LevelBoosts = Halloween2020LevelBoosts;

struct Christmas2020LevelWindows {
  static const EventLevelWindowsSetup& Setup();
  // The panels' rules of this event.
  static EventLevelPanelRules PanelRules();
  // True when the event's own window took `window` over.
  static bool Open(ActivityLevelWindow window, LevelCollection* lc);
  // The more-guests offer of a lost level, with its purchase analytics.
  static bool OpenMoreguest(LevelCollection* lc, int placement, const std::string& data1, const std::string& data2);
  // The event main window (through the model's window hooks).
  static void OpenMain(bool isAuto, bool showPlay);
  // The lobby's win-streak window, the model's notices and start window, the
  // leave warning and the pause rules.
  static void Install();
  static void Uninstall();
};

// The start window and the retry window: one layout, the same panels. The
// panels, the start model, the boost store's listeners and the boosts a play
// takes are SeasonalHubStartWindow's.
class Christmas2020LevelStartBase
    : public SeasonalHubStartWindow<Christmas2020LevelTargets, Christmas2020LevelBoosts> {
 public:
  static constexpr const char* kLayout = "Christmas2020/Christmas2020StartUI";
  static constexpr const char* kPlateDefault = "Christmas2020_levelStart_icon_boost_plate_1";
  static constexpr const char* kPlateSelect = "Christmas2020_levelStart_icon_boost_plate_2";
  Christmas2020LevelStartBase();
  // A copy has no binding and no panels; they are made when it wakes.
  Christmas2020LevelStartBase(const Christmas2020LevelStartBase& other);
  ~Christmas2020LevelStartBase() override;
  void PrivateAwake() override;
  void Update() override;
  virtual void OnCloseClick() = 0;
  virtual void OnPlayClick() = 0;
  // Every boost of the start model reads its count and state again before the panel redraws.
  void OnRefreshBoostStoreEvent(BaseEvent& e) override;
  // Once a second: the lucky days' time left while their group shows.
  void UpdateTime();
  const std::shared_ptr<ActivityLevelConfig>& Level() const { return levelConfig_; }
  const Christmas2020StartUIView& view() const { return view_; }

 protected:
  Christmas2020StartUIView view_;
  // Builds the start model of `level` and refreshes both panels.
  void Fill(std::shared_ptr<ActivityLevelConfig> level);
  void ShowTitle(int activityLevelId);
  void ShowStreakHint();
  void ShowLuckyDays();
  // The floating streak object on the window's own node.
  void AttachFloatingObject();
  std::shared_ptr<ActivityLevelConfig> levelConfig_;

 private:
  double lastTime_ = -1;
};

class Christmas2020StartUIController : public Christmas2020LevelStartBase {
 public:
  static Christmas2020StartUIController* Open(bool isAuto, std::function<void()> onClose = {});
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick() override;
  void OnPlayClick() override;

 private:
  std::function<void()> m_onClose;
};

class Christmas2020LevelRetryController : public Christmas2020LevelStartBase {
 public:
  static Christmas2020LevelRetryController* Open(LevelCollection* lc);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(LevelCollection* lc);
  // Leaves for the lobby.
  void OnCloseClick() override;
  void OnPlayClick() override;

 private:
  LevelCollection* level_ = nullptr;
};

class Christmas2020LevelCompletedUIController : public SeasonalLevelCompletedWindow {
 public:
  static constexpr const char* kLayout = "Christmas2020/Christmas2020LevelCompletedUI";
  static constexpr const char* kAppear = "Christmas2020_Complete_appear";
  static constexpr const char* kLoop = "Christmas2020_Complete_Loop";
  Christmas2020LevelCompletedUIController() : SeasonalLevelCompletedWindow(SeasonalPiggyRule::FirstBankFill) {}
  // A copy has no binding; it binds when it wakes.
  Christmas2020LevelCompletedUIController(const Christmas2020LevelCompletedUIController& other)
      : SeasonalLevelCompletedWindow(other) {}
  using View = Christmas2020LevelCompletedUIView;
  const View& view() const { return _view; }
  static Christmas2020LevelCompletedUIController* Open(LevelCollection* lc);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void InitUI() override;
  void OnCloseClick();
  int GetRewardCount() const { return 100; }
  // The appear clip's event; the double-coin clip's.
  void end();
  void doubleend();
  bool ExitEnabled() const;
  bool IsExit() const { return Left(); }
  // The event this window closes a level of.
  static Christmas2020ActivityModel* BellActivityModel();

 protected:
  // Saved first, then the win counted for the daily streak, then the result reported.
  void BookResult() override;
  // The loop clip.
  bool BeforePiggyBank() override;
  // The box of a new streak gift, then the exit wakes.
  void AfterPiggyBank() override;
  // Only the exit: it starts asleep in the layout.
  void SetButtonsInteractable(bool on) override;
  // The exit (and the close button, which also leaves) leaves once, whether or not it woke.
  bool IgnoresTaps() const override { return Left(); }
  void LeaveWon() override;

 private:
  View _view;
  engine::Ref<engine::GameObject> ActivityGroup;
};

class Christmas2020LevelFailedUIController
    : public SeasonalLevelFailedWindow<Christmas2020LevelFailedUIController, Christmas2020LevelWindows,
                                       Christmas2020LevelRetryController> {
 public:
  static constexpr const char* kLayout = "Christmas2020/Christmas2020LevelFailedUI";
  Christmas2020LevelFailedUIController() = default;
  // A copy has no binding; it binds when it wakes.
  Christmas2020LevelFailedUIController(const Christmas2020LevelFailedUIController& other)
      : SeasonalLevelFailedWindow(other) {}
  void PrivateAwake() override;
  // The day's streak breaks first; then the shared window, world 1's combo
  // coins, the appear clip, the shake, the streaks' win counts dropped and
  // the streak hint.
  void Init(LevelCollection* lc);
  // Bound by no code (a layout may bind it): to the upgrade shop of the
  // level's map, the window hidden as its exit and close hide it.
  void OnClickUpgrade() override;
  const Christmas2020LevelFailedUIView& failedView() const { return failedView_; }

 private:
  Christmas2020LevelFailedUIView failedView_;
};

// The leave warning: the event items the level collected are lost when it is left.
class Christmas2020DiscontinueWarningController : public SeasonalLevelWarningBase {
 public:
  static constexpr const char* kLayout = "Christmas2020/Christmas2020DiscontinueWarning";
  static constexpr const char* kCount = "ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText";
  Christmas2020DiscontinueWarningController() = default;
  // A copy has no binding; it binds when it wakes.
  Christmas2020DiscontinueWarningController(const Christmas2020DiscontinueWarningController& other)
      : SeasonalLevelWarningBase(static_cast<const UIWindow&>(other)) {}
  using View = Christmas2020DiscontinueWarningView;
  const View& view() const { return _view; }
  // True when the warning opened (a level of the running event that collected its items).
  static bool Open(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
                   Corvane::LevelCollection* lc, const std::string& failOrQuit);
  void PrivateAwake() override;
  void Init(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
            Corvane::LevelCollection* lc, const std::string& failOrQuit);
  void OnCloseClick() { Choose(true); }
  void OnContinueClick() { Choose(false); }
  // The event whose items the level collected.
  static Christmas2020ActivityModel* BellActivityModel();

 protected:
  engine::Transform* WarningRoot() override { return _view.ROOTTransform.Get(); }
  void ReportChoice(bool quit, int activityLevelId, const std::string& failOrQuit) override;

 private:
  View _view;
};

// The event's edition of the more-guests offer: the common offer on its own
// layout, with the streak hint in place of the bundle while today's streak
// runs, and the gift-bag store of its own purchase analytics.
class Christmas2020NewMoreguestController : public MoreguestController {
 public:
  static constexpr const char* kLayout = Christmas2020NewMoreguestView::AssetPath4UIWindow;
  static constexpr const char* kPropsGroup = Christmas2020NewMoreguestView::kPropsGroup;
  static Christmas2020NewMoreguestController* Open(Corvane::LevelCollection* lc, const BIIAPExtra& extra);
  Christmas2020NewMoreguestController();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void Init(Corvane::LevelCollection* lc, const BIIAPExtra& extra);
  // After a bundle purchase: the common return and the boost's star effect.
  void OnBundleBought() override;
  // The streak hint or the bundle panel.
  void UpdateBattlePassGroup(BaseEvent* e);
  void OnBattlePassEvent(BaseEvent& e) { UpdateBattlePassGroup(&e); }
  const BIIAPExtra& Extra() const { return BIIAPExtra_; }
  Christmas2020NewMoreguestView& View() { return static_cast<Christmas2020NewMoreguestView&>(_view); }
  const Christmas2020NewMoreguestView& view() const { return static_cast<const Christmas2020NewMoreguestView&>(_view); }

 protected:
  void ShowBundle() override;
  Corvane::MoreguestBundleController* AddBundleController(engine::GameObject* propsGroup) override;
  std::function<void()> ReopenAction(Corvane::LevelCollection* lc) override;
  void OpenGiftStore() override;

 private:
  BIIAPExtra BIIAPExtra_;
  bool listening_ = false;
};

// The bundle panel of the event's offer: the common panel (price, name, reward
// cells, purchase) bound to the event's window.
class Christmas2020MoreguestBundleController : public MoreguestBundleController {
 public:
  void SetData(Christmas2020NewMoreguestController* moreguestController, int boostType);
};

}  // namespace Corvane
