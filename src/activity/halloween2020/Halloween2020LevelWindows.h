#pragma once
// The Halloween 2020 windows over its levels: the completed window (the
// level's coins, and the ghost's coins in their own panel when a ghost
// sub-level was won; the next and exit buttons wake when the appear
// animation ends and the piggy-bank step is over), the failed window, the
// retry window (the same level again; its close leaves for the lobby), the
// pause window (the event's recommended boost, no marks), the ghost
// sub-level's add-life offer, the ghost countdown with its tips, the quit
// warning of a level that won ghost coins, the event's badge and its
// complete show. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/easter2020/Easter2020LevelWindows.h"
#include "activity/easter2020/Easter2020PauseWindow.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "activity/halloween2020/Halloween2020Hud.h"
#include "activity/halloween2020/Halloween2020HudViews.h"
#include "activity/halloween2020/Halloween2020RewardWindows.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "activity/level/ActivityGameUITop.h"
#include "activity/level/ActivityLevelEvent.h"
#include "activity/seasonal/SeasonalHubBadge.h"
#include "activity/seasonal/SeasonalHubStartWindow.h"
#include "activity/seasonal/SeasonalLevelCompletedWindow.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "activity/seasonal/SeasonalLevelWarningWindow.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/PauseController.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class ActivityLevelConfig;
class GalleryActivityModel;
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
  // The common pause window on a ghost event's layout, opened: the event's
  // recommended boost over `start`, the level number as its title, and in the
  // ghost's sub-level no double-coin boost and every boost's "__boost" mark.
  static void InitPause(PauseController* pause, LevelCollection* lc, std::shared_ptr<ActivityLevelStartModel> start,
                        PauseController::EventRules rules);
  // The ghost events' level objects (both Halloween events): the sub-level's
  // HUD at `path` and the ghost's countdown on the HUD's top; null for
  // any other kind.
  static engine::GameObject* CreateGhostLevelObject(ActivityLevelObject kind, const std::string& path,
                                                    LevelCollection* lc, engine::GameObject* parent);
  // Fills the hooks of the model and of the level event with these windows.
  static void Install();
  static void Uninstall();
};

// What the completed window's appear animations call when they reach their event.
class Halloween2020CompletedAppearAnimationEvent {
 public:
  virtual ~Halloween2020CompletedAppearAnimationEvent() = default;
  virtual void end() = 0;
};

class Halloween2020LevelCompletedUIController : public SeasonalLevelCompletedWindow,
                                                public Halloween2020CompletedAppearAnimationEvent {
 public:
  class View : public SeasonalLevelRoot<CodeGenView, seasonalroot::Animator>,
               public SeasonalLayoutPaths<"Halloween2020", "Halloween2020LevelCompletedUI"> {
   public:
    engine::Ref<engine::Text> TitleText, Target1Text, Target2Text, MultipleText;
    // Bound; the code leaves them as the layout has them.
    engine::Ref<engine::Image> BGImage1, BGImage2, MultipleState;
    engine::Ref<engine::GameObject> Target2;
    engine::Ref<engine::Button> CloseButton, ExitButton, NextButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static constexpr const char* kLayout = "Halloween2020/Halloween2020LevelCompletedUI";
  static Halloween2020ActivityModel* BellActivityModel();
  static Halloween2020LevelCompletedUIController* Open(LevelCollection* lc);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void InitUI() override;
  // The appear animation's event.
  void end() override;
  void OnCloseClick();
  static int GetRewardCount() { return 100; }
  int GhostCoin() const { return ghostCoin_; }
  // The animation played last is "Halloween2020_Completed_appear", "..._appear2" or "..._doubleCoin".

 protected:
  // The double-coin clip.
  void ShowLuckyDays() override;
  // Exit and next switch their button components; the close button stays on.
  void SetButtonsInteractable(bool on) override;
  void LeaveWon() override;
  void OpenNextStart() override;

 private:
  View _view;
  // The window's "ActivityGroup" node.
  engine::Ref<engine::GameObject> ActivityGroup;
  int ghostCoin_ = 0;
};

// The pause window of the event's levels: the Easter event's pause on this
// event's layout, with this event's recommendation over the row of the level
// being played, no marks, and in the ghost's sub-level no double-coin boost
// and every boost's "__boost" shown.
class Halloween2020PauseController : public Easter2020PauseController {
 public:
  static constexpr const char* kLayout = "Halloween2020/Halloween2020Pause";
  static Halloween2020ActivityModel* BellActivityModel();
  static Halloween2020PauseController* Open(Corvane::LevelCollection* lc);

 protected:
  std::shared_ptr<ActivityLevelConfig> ShownLevel(Corvane::LevelCollection* lc) override;
  bool IsRecommend(BoostTypeEnum type) const override;
  void RefreshSprite(engine::Transform*, bool, bool) override {}
  void DecorateBoostButton(engine::Transform* node, BoostTypeEnum type) override;
  void OnBoostsBuilt() override;
};

class Halloween2020LevelRetryController;

// The shared failed window on this event's layout; no failed text key, so
// the layout's description stays.
class Halloween2020LevelFailedUIController
    : public SeasonalLevelFailedWindow<Halloween2020LevelFailedUIController, Halloween2020LevelWindows,
                                       Halloween2020LevelRetryController> {
 public:
  static constexpr const char* kLayout = "Halloween2020/Halloween2020LevelFailedUI";
  static Halloween2020ActivityModel* BellActivityModel();

 protected:
  // Only a level of this event (type 34) is retried; the window closes either way.
  bool RetryAllowed(const LevelCollection* lc) const override;
};

// The failed level again, on the start window's layout: its targets and
// boosts (the same level number and row), the event's badge and the
// lucky-days mark; play restarts the level in place, close leaves for the lobby.
// The panels, the start model and the boost store's refresh are the start
// window's (SeasonalHubStartWindow).
class Halloween2020LevelRetryController
    : public SeasonalHubStartWindow<Halloween2020LevelTargets, Halloween2020LevelBoosts> {
 public:
  static constexpr const char* kLayout = "Halloween2020/Halloween2020StartUI";
  static constexpr const char* kPlateDefault = "Halloween2020_levelStart_icon_boost_plate_1";
  static constexpr const char* kPlateSelect = "Halloween2020_levelStart_icon_boost_plate_2";
  // The start window's layout and binding.
  using View = Halloween2020StartUIController::View;
  static Halloween2020LevelRetryController* Open(LevelCollection* lc);
  static Halloween2020ActivityModel* BellActivityModel();
  const View& view() const { return _view; }
  Halloween2020LevelRetryController();
  ~Halloween2020LevelRetryController() override;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(LevelCollection* lc);
  // Leaves for the lobby (not back to the failed window).
  void OnCloseClick();
  void OnPlayClick();
  // The boosts of the retry: the selected ones, then every active buff of
  // the win streak (a boost in both is listed twice; the level only asks
  // whether a boost is on).
  std::vector<BoostTypeEnum> RetryBoosts() const { return PlayBoosts(); }
  Halloween2020LuckyDaysIconController* LuckyDaysIcon() const { return _luckyDaysIcon.Get(); }
  const std::shared_ptr<ActivityLevelConfig>& Level() const { return _levelConfig; }

 private:
  View _view;
  LevelCollection* level_ = nullptr;
  std::shared_ptr<ActivityLevelConfig> _levelConfig;
  std::shared_ptr<ActivityLevelModel> _levelModel;
  engine::Ref<Halloween2020LuckyDaysIconController> _luckyDaysIcon;
};

// The event's badge in a window: the event icon and the time left in the
// event's state, refreshed about once a real second (also while the game is
// paused). A tap opens the start notice, or (MainUi) the main window after
// closing the windows above the first fixed one.
class Halloween2020FloatingObjectView : public SeasonalLevelRoot<CodeGenView, seasonalroot::Rect>,
                                        public SeasonalLayoutPaths<"Halloween2020", "Halloween2020FloatingObject"> {
 public:
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::RectTransform> ShowTipNode;
  engine::Ref<engine::Text> QuantityText;
  Halloween2020FloatingObjectView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The event's time left; a tap opens the start notice or the main window.
class Halloween2020FloatingObjectController
    : public SeasonalHubBadge<Halloween2020NoticeHub, Halloween2020StartNoticeController> {
 public:
  enum class ClickOpenUI : int { NoticeUi = kNoticeUi, MainUi = kMainUi };
  static constexpr const char* kLayout = Halloween2020FloatingObjectView::AssetPath;
  // The badge's button, when its layout has one (looked up, not bound: it is optional).
  static constexpr const char* kButton = "XmasFloatingObject/BgImage/Image";
  // The countdown of an owner's node that is not the badge's layout (the album's icon).
  static constexpr const char* kQuantityText = "XmasFloatingObject/QuantityGroup/__QuantityText";
  // The badge under `parent`; null when its layout does not load.
  static Halloween2020FloatingObjectController* Create(engine::GameObject* parent,
                                                       ClickOpenUI clickOpenUI = ClickOpenUI::NoticeUi);
  void Awake() override;
  void SetData(ClickOpenUI clickOpenUI) { click_ = static_cast<int>(clickOpenUI); }
  const Halloween2020FloatingObjectView& view() const { return _view; }

 protected:
  engine::Text* Countdown() const override { return quantityText_.Get(); }
  std::string BadgeText() const override;

 private:
  Halloween2020FloatingObjectView _view;
  bool bound_ = false;
  // The view's countdown, or the owner node's.
  engine::Ref<engine::Text> quantityText_;
};

// The whole picture of the event, opened from its main window's album button.
class Halloween2020CompleteShowController : public Easter2020CompleteShowController {
 public:
  static constexpr const char* kLayout = "Halloween2020/Halloween2020CompleteShow";
  static Halloween2020CompleteShowController* Open();
  static Halloween2020ActivityModel* _activityModel();

 protected:
  std::shared_ptr<GalleryActivityModel> AlbumModel() const override;
};

// The tips bubble of the ghost countdown: what the countdown counts, or the
// sub-level's end.
class Halloween2020WarningTimeTipsController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Map97/Halloween2020WarningTimeTips";
  static Halloween2020WarningTimeTipsController* Create(engine::GameObject* parent);
  void Awake() override;
  void Init(LevelCollection* lc);
  void Tick(float deltaTime);
  virtual void UpdateInfo();
  void OnHideClick();

 protected:
  // A copy of a tip layout under `parent`, its texts localized; null (logged) when it does not load.
  static engine::GameObject* InstantiateTip(const char* layout, engine::GameObject* parent);
  LevelCollection* Level() const { return level_; }

 public:
  const Halloween2020WarningTimeTipsView& View() const { return _view; }

 private:
  Halloween2020WarningTimeTipsView _view;
  LevelCollection* level_ = nullptr;
};

// "Halloween2020/Halloween2020Moreguest": the add-life offer's buttons and
// the texts it writes (message, price, countdown).
class Halloween2020MoreguestView : public SeasonalWindowRoot<CodeGenView>,
                                   public SeasonalLayoutPaths<"Halloween2020", "Halloween2020Moreguest"> {
 public:
  engine::Ref<engine::Text> MessageText, NumberText, TimeText;
  engine::Ref<engine::Button> BuyButton, CloseButton;
  Halloween2020MoreguestView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class Halloween2020MoreguestController : public UIWindow {
 public:
  using View = Halloween2020MoreguestView;
  const View& view() const { return _view; }
  static constexpr const char* kLayout = Halloween2020MoreguestView::AssetPath4UIWindow;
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

 protected:
  void Init(int cost, int buyTime, std::function<void()> okAction, std::function<void()> cancelAction,
            LevelCollection* lc);
  // Whether the offer counts down and declines itself at the end.
  virtual bool CountsDown() const { return true; }
  // The event instance its analytics name: the Halloween 2021 event's (the
  // ghost sub-levels report under this event's type with that instance).
  virtual std::string BiEventId() const;

 protected:
  // Binds the view once; Init binds it too for an offer whose own set-up does not.
  void BindView();

 private:
  View _view;
  bool bound_ = false;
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
// Its one-time guide (step 600001) points at it once it has appeared and
// pauses the level until a touch or the time-out.
class Halloween2020WarningTimeController : public ActivityGameUITop {
 public:
  static constexpr const char* kLayout = "UI/Map97/Halloween2020WarningTime";
  static constexpr const char* kAppearClip = "CollectChallengeGameUI_appearCollectChallengeGameUI_appear";
  static constexpr int kGuideStep = 600001;
  static constexpr int kTutorialId = 60008;
  static Halloween2020WarningTimeController* Create(LevelCollection* lc, engine::GameObject* parent);
  // Seconds or customers left (never below 0), cut to a whole number.
  static int LeftValue(const LevelCollection* lc);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Tick(float deltaTime) override;
  void UpdateInfo();
  void OnButtonClick();
  engine::Routine CheckGuide();
  engine::GameObject* Tips() const;
  const Halloween2020WarningTimeView& View() const { return _view; }

 private:
  Halloween2020WarningTimeView _view;
  LevelCollection* level_ = nullptr;
  engine::Ref<Halloween2020WarningTimeTipsController> tips_;
  float tick_ = 1;
};

// The leave warning with the ghost coins the level won; its description keeps the layout's text.
class Halloween2020DiscontinueWarningController : public SeasonalLevelWarningWindow {
 public:
  static constexpr const char* kLayout = "Halloween2020/Halloween2020DiscontinueWarning";
  static Halloween2020ActivityModel* BellActivityModel();
  // True when the warning opened: a Halloween level of the running event that won ghost coins.
  static bool Open(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
                   LevelCollection* lc, const std::string& failOrQuit);

 protected:
  // The level's coins.
  void ShowStake(LevelCollection* lc) override;
  void ReportChoice(bool quit, int activityLevelId, const std::string& failOrQuit) override;
};

}  // namespace Corvane
