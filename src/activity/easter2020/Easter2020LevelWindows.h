#pragma once
// The windows that end and pause a level of a level event: the completed
// window (saves the result first, then the bells, the egg counter and the
// piggy-bank step with its buttons locked), the failed window, the retry
// window (targets and boosts on the start window's layout; retries in
// place with "GameReset"). The event's pause window is Easter2020PauseWindow.h.
// What differs between events is their EventLevelWindowsSetup.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activity/easter2020/Easter2020StartWindow.h"
#include "activity/level/ActivityLevelEvent.h"
#include "activity/seasonal/SeasonalHubStartWindow.h"
#include "activity/seasonal/SeasonalLevelCompletedWindow.h"
#include "economy/LevelEnums.h"
#include "engine/Fwd.h"
#include "engine/ui/ButtonCalls.h"
#include "ui/CodeGenView.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"

namespace Corvane {

class ActivityLevelConfig;
class ActivityLevelModel;
class Easter2020ActivityModel;
class Easter2020LevelBoosts;
class Easter2020LevelTargets;
class LevelCollection;

// An event's level windows: its folder, layouts, texts and model answers.
struct EventLevelWindowsSetup {
  std::string folder;           // "Easter2020"
  std::string completedLayout;  // under the folder
  std::string failedLayout;
  std::string startLayout;      // the retry window's layout
  std::string pauseLayout;
  std::string finishTextKey;    // completed: levels left to the next reward, {0}
  std::string failedTextKey;    // failed: the same, {0}; empty keeps the layout's text
  std::string startTextKey;     // retry: levels of the next reward, {0}
  std::function<bool()> multiplied;       // the bells of a win are multiplied now
  std::function<int()> levelsWon;
  std::function<int()> levelCount;
  std::function<int()> leftToNextReward;
  std::function<int()> nextRewardLevels;
  std::function<void()> needOpenMain;     // the lobby reopens the main window
  std::function<std::string()> loadingPath;
  std::function<void(const std::string& source)> openMain;
  std::function<void()> openNextStart;    // the start window of the next level
  // The floating reward counter under `parent`; null when none.
  std::function<engine::GameObject*(engine::GameObject* parent, LevelCollection* lc, int sortingOrder,
                                    bool inLevel)> createFloating;
  // The failed window plays its appear clip, shakes its retry button every
  // two seconds, ends the win streak's count and shows world 1's coin and
  // combo-coin pictures; without it an event's own failed window does that.
  bool failedAppear = false;
  // The failed window's exit destroys it (false: hidden until the scene goes).
  bool failedExitDestroys = true;
  // The failed window's retry closes it before the window's RetryAllowed is
  // asked, so a refused retry still closes it (false: a refused retry leaves
  // it open).
  bool failedRetryClosesFirst = true;
  // Back to the world (the interstitial step unless `interstitialAsked`, the
  // level's flags, the main window asked for, the event's loading art when
  // `eventLoading`).
  void LeaveToLobby(bool success, bool eventLoading, bool interstitialAsked = false) const;
  // The interstitial step of the way back: the ad rules may want one on the return to the map.
  static void AskReturnInterstitial();
};

struct Easter2020LevelWindows {
  static const EventLevelWindowsSetup& Setup();
  // True when the event's own window took `window` over.
  static bool Open(ActivityLevelWindow window, LevelCollection* lc);
  // The event's own object of `kind`; null leaves the template's.
  static engine::GameObject* CreateLevelObject(ActivityLevelObject kind, const std::string& path, LevelCollection* lc,
                                               engine::GameObject* parent);
};

// The shared completed window on the set-up's layout: a second after it
// opens the floating counter, then the first piggy bank's fill window, then
// the buttons wake; close opens the event's main window.
class EventLevelCompletedController : public SeasonalLevelCompletedWindow {
 public:
  static constexpr float kLockedSeconds = 1.0f;
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Text> TitleText, DescriptionText, CurrencyText, MultipleText;
    engine::Ref<engine::GameObject> MultipleState, ActivityGroup;
    engine::Ref<engine::Button> CloseButton, ExitButton, NextButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  EventLevelCompletedController() : SeasonalLevelCompletedWindow(SeasonalPiggyRule::FirstBankFill) {}
  const View& view() const { return _view; }
  static EventLevelCompletedController* Open(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  void SaveResult(const std::function<void()>& callback);
  void InitUI() override;
  void OnCloseClick();
  // The reward count the window names.
  static int GetRewardCount() { return 100; }

 protected:
  // The floating counter in the window's "ActivityGroup".
  bool BeforePiggyBank() override;
  void SetButtonsInteractable(bool on) override;
  // Without a set-up no tap does anything.
  bool IgnoresTaps() const override { return locked_ || !setup_; }
  void LeaveWon() override;
  void OpenNextStart() override;

 private:
  View _view;
  const EventLevelWindowsSetup* setup_ = nullptr;
};

// The failed window of every level event: their layouts share these children.
class EventLevelFailedController : public UIWindow, public engine::LayoutCallTarget {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> LevelFailedUI;
    engine::Ref<engine::Text> TitleText, DescriptionText;
    engine::Ref<engine::GameObject> Lose, FloorText, Infinite;
    engine::Ref<engine::GameObject> Target2, Throw, Scorch, Angry, Target2Lose, Target2Checked;
    engine::Ref<engine::GameObject> Coin, Dish, Praise, Combocoins;
    engine::Ref<engine::Text> Target1Text;
    engine::Ref<engine::Button> RetryButton, ExitButton, CloseButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  // Real seconds between two shakes of the retry button.
  static constexpr double kShakePeriod = 2.0;
  static EventLevelFailedController* Open(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  EventLevelFailedController();
  // A copy has no binding; it binds when it wakes.
  EventLevelFailedController(const EventLevelFailedController& other)
      : UIWindow(other), LastUpdateTime(other.LastUpdateTime) {}
  const View& view() const { return _view; }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  // Stops the shake and pauses the retry button's tweens.
  void OnCloseWindow(bool destroy) override;
  // While it shakes: the retry button's scale shakes once every period.
  void Update() override;
  void Init(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  // The level's result, then the retry window on the same level, once
  // RetryAllowed agrees; the window closes before or after that question as
  // the set-up's `failedRetryClosesFirst` says.
  void OnClickRetry();
  void OnExitBtn();
  // As exit, keeping the loading art; the layout may bind it.
  virtual void OnClickClose();
  // To the upgrade shop of the level's map; the layout may bind it.
  virtual void OnClickUpgrade();
  // The layout's calls: "OnClickClose" and "OnClickUpgrade".
  bool OnLayoutCall(std::string_view name) override;
  // Nothing is reported beyond the level result.
  void SendBiEvent() {}
  bool DoesRetryBtnShake = false;
  double LastUpdateTime = 0;
  engine::Ref<engine::Transform> RetryButtonTS;

 protected:
  // Binds the view once; the events' own failed windows call it from their set-up.
  void BindView();
  // Whether a retry of `lc` opens the retry window (every level by default).
  virtual bool RetryAllowed(const LevelCollection* lc) const;
  // The retry window on `level`: Easter's own for its set-up, else the shared
  // one on the set-up's layout (none without a set-up).
  virtual void OpenRetry(LevelCollection* level);
  // The upgrade shop of the level's map, the window destroyed or hidden;
  // `window` names it in the log line when no scene state machine runs.
  void ToUpgradeShop(bool destroy, const char* window);
  View _view;

 private:
  bool bound_ = false;
  const EventLevelWindowsSetup* setup_ = nullptr;
  LevelCollection* level_ = nullptr;
};

// A hub's own failed window over the shared one: `Self` opens on its
// `kLayout` as a normal window, `Init(lc)` fills it on the hub's set-up
// (`Hub::Setup()`), and retry opens the hub's `Retry` window on the same
// level. An edition adds only its RetryAllowed and what its layout alone shows.
template <class Self, class Hub, class Retry>
class SeasonalLevelFailedWindow : public EventLevelFailedController {
 public:
  static Self* Open(LevelCollection* lc) {
    auto* window = UIManager::Instance()->OpenWindow<Self>(Self::kLayout, UIWindowType::Normal);
    if (window) window->Init(lc);
    return window;
  }
  using EventLevelFailedController::Init;
  void Init(LevelCollection* lc) { EventLevelFailedController::Init(Hub::Setup(), lc); }

 protected:
  void OpenRetry(LevelCollection* level) override { Retry::Open(level); }
};

// The failed level again on the start window's layout: its targets, the
// boost panel (owned counts, the recommended mark, the store for a boost not
// owned; a boost bought meanwhile shows at once), the event's counter; play
// restarts the level in place, close goes back to the failed window. The
// panels, the start model and the boost store's refresh are the start
// window's (SeasonalHubStartWindow).
class EventLevelRetryController : public SeasonalHubStartWindow<Easter2020LevelTargets, Easter2020LevelBoosts> {
 public:
  static constexpr const char* kPlateDefault = "Easter2020_levelStart_icon_boost_plate_1";
  static constexpr const char* kPlateSelect = "Easter2020_levelStart_icon_boost_plate_2";
  // The Easter start window's own view: the retry opens that layout.
  using View = Easter2020StartUIView;

  const View& view() const { return _view; }
  static EventLevelRetryController* Open(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  EventLevelRetryController();
  ~EventLevelRetryController() override;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  void OnCloseClick();
  void OnPlayClick();
  // The boosts of the retry: the selected ones, then every active buff of the
  // win streak (a boost in both is listed twice; the level only asks whether
  // a boost is on).
  std::vector<BoostTypeEnum> RetryBoosts() const;

 private:
  View _view;
  const EventLevelWindowsSetup* setup_ = nullptr;
  LevelCollection* level_ = nullptr;
  std::shared_ptr<ActivityLevelConfig> _levelConfig;
  std::shared_ptr<ActivityLevelModel> _levelModel;
};

// The Easter windows by their own names, over the event's set-up.
using Easter2020LevelCompletedUIView = EventLevelCompletedController::View;
using Easter2020LevelFailedUIView = EventLevelFailedController::View;

class Easter2020LevelCompletedUIController : public EventLevelCompletedController {
 public:
  static constexpr const char* kLayout = "Easter2020/Easter2020LevelCompletedUI";
  static Easter2020ActivityModel* BellActivityModel();
  static Easter2020LevelCompletedUIController* Open(LevelCollection* lc);
};

class Easter2020LevelRetryController;

class Easter2020LevelFailedUIController
    : public SeasonalLevelFailedWindow<Easter2020LevelFailedUIController, Easter2020LevelWindows,
                                       Easter2020LevelRetryController> {
 public:
  static constexpr const char* kLayout = "Easter2020/Easter2020LevelFailedUI";
  static Easter2020ActivityModel* BellActivityModel();
};

class Easter2020LevelRetryController : public EventLevelRetryController {
 public:
  static constexpr const char* kLayout = "Easter2020/Easter2020StartUI";
  static Easter2020ActivityModel* BellActivityModel();
  static Easter2020LevelRetryController* Open(LevelCollection* lc);
};

}  // namespace Corvane
