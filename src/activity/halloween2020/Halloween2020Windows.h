#pragma once
// The Halloween 2020 ways into its levels: the level-start window (the
// current level's targets from its map 97 row, boosts, play) and the
// quick-play button under the lobby's Halloween button group, which opens
// it while the event runs. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020ConfigManager.h"
#include "activity/seasonal/SeasonalGoldenTicketWindow.h"
#include "activity/seasonal/SeasonalHubListButton.h"
#include "activity/seasonal/SeasonalHubNotice.h"
#include "activity/seasonal/SeasonalHubStartWindow.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "activity/seasonal/SeasonalLevelViews.h"
#include "activity/ui/LevelEventHubViews.h"
#include "activity/ui/LevelEventNoticeWindow.h"
#include "activity/ui/LobbyQuickPlayButton.h"
#include "activity/ui/UIActivityComponent.h"
#include "activity/ui/UIActivityWindow.h"
#include "app/EventDispatcher.h"
#include "economy/LevelEnums.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "ui/BoundView.h"
#include "ui/UIWindow.h"
#include "ui/effects/EffectManager.h"

namespace Corvane {

class ActivityLevelConfig;
class ActivityLevelStartModel;
class Halloween2020LevelBoosts;
class Halloween2020LevelTargets;

class Halloween2020LuckyDaysIconController;

// "Halloween2020/Halloween2020StartUI": title, close, the targets and boosts
// panels' groups, the lucky-days group and its time, play, the floating badge.
class Halloween2020StartUIView : public BoundView, public SeasonalLayoutPaths<"Halloween2020", "Halloween2020StartUI"> {
 public:
  engine::Ref<engine::Transform> ROOT, GameModeGroup, UsePropsGroup;
  engine::Ref<engine::Button> CloseButton, PlayButton;
  // The lucky-days time: the start window's badge writes it; the retry window through `TimeText`.
  engine::Ref<engine::Text> TitleText, TimeTextTextMesh, TimeText;
  engine::Ref<engine::GameObject> DoubleGroup, FloatingObject;
  Halloween2020StartUIView();
};

class Halloween2020StartUIController
    : public SeasonalHubStartWindow<Halloween2020LevelTargets, Halloween2020LevelBoosts> {
 public:
  using View = Halloween2020StartUIView;
  const View& view() const { return _view; }
  // The lucky-days badge on the double group; none outside the running event.
  Halloween2020LuckyDaysIconController* LuckyDaysIcon() const;
  static constexpr const char* kPath = View::AssetPath4UIWindow;
  static constexpr const char* kPlateDefault = "Halloween2020_levelStart_icon_boost_plate_1";
  static constexpr const char* kPlateSelect = "Halloween2020_levelStart_icon_boost_plate_2";
  static Halloween2020StartUIController* Open(bool isAuto, std::function<void()> onClose = {});
  // Over a bound view (the retry window's too): the goals and boosts panels
  // (they wire their own buttons) and the floating badge.
  static void BuildPanels(const View& view, std::unique_ptr<Halloween2020LevelTargets>& targets,
                          std::unique_ptr<Halloween2020LevelBoosts>& boosts);
  Halloween2020StartUIController();
  ~Halloween2020StartUIController() override;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  void OnPlayClick();
  const std::shared_ptr<ActivityLevelConfig>& Level() const { return level_; }

 private:
  View _view;
  std::shared_ptr<ActivityLevelConfig> level_;
  std::function<void()> onClose_;
  engine::Ref<engine::Behaviour> luckyDaysIcon_;  // a Halloween2020LuckyDaysIconController
};

// "Halloween2020/Halloween2020QuickPlayButton": the root's rectangle, button, image and animator.
class Halloween2020QuickPlayButtonView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Button, seasonalroot::Image,
                               seasonalroot::Animator>,
      public SeasonalLayoutPaths<"Halloween2020", "Halloween2020QuickPlayButton"> {};

struct Halloween2020QuickPlayTypes {
  using Model = Halloween2020ActivityModel;
  static constexpr const char* kLayout = Halloween2020QuickPlayButtonView::AssetPath;
  static void OnClick();
};

// The button in the lobby's quick-play slot (emptied first) while the event runs.
class Halloween2020QuickPlayButtonController final
    : public LobbyQuickPlayButton<Halloween2020QuickPlayTypes, Halloween2020QuickPlayButtonController> {
 public:
  static constexpr const char* kLayout = Halloween2020QuickPlayTypes::kLayout;
  using View = Halloween2020QuickPlayButtonView;
  const View& view() const { return _view; }
  // Binds the view; its button opens the start window.
  void Awake() override;

 private:
  View _view;
};

// The event's button in the lobby's event list: the time left in the
// event's state, a reminder while a reward waits; shown while the event runs
// or is in its reward period. It makes the quick-play button when it starts,
// shows the coins that fly to it, and runs its own first-time guide.
class Halloween2020ButtonController
    : public SeasonalHubEntryButton<
          UIActivityComponent<Halloween2020ActivityModel, Halloween2020ConfigManager, Halloween2020ButtonController>,
          Halloween2020ActivityModel, Halloween2020ActivityBI, ui::EventHalloween2020CoinsFly> {
 public:
  ACTIVITY_RES_NAME(Halloween2020ButtonController, "Halloween2020Button");
  class View : public BoundView {
   public:
    engine::Ref<engine::Animator> m_animator;  // the button's own
    engine::Ref<engine::Button> Root;
    engine::Ref<engine::Text> m_timer, m_rewardCount;
    engine::Ref<engine::GameObject> m_reminder, m_rewardIcon;
    View();
  };
  const View& view() const { return _view; }
  static constexpr const char* kAppearState = "Halloween2020Button_appear";
  static constexpr int kGuideStep = 60001;
  // "Root" shows while the event runs or is in its reward period.
  static constexpr SeasonalHubButtonEdition kButton{
      .coinsFly = "EventHalloween2020CoinsFly", .appearState = kAppearState, .gain = "Root/AddQuantityText",
      .gainIcon = "Root/IconImageGroup", .gainIconHides = true,
      .noAppearLog = "Halloween2020Button: no animation state Halloween2020Button_appear; the coins are not shown",
      .rewardPeriodNeedsReward = false, .rootShows = true, .guideStep = kGuideStep, .guideRadius = 0.8f};
  void Awake() override;
  void Start() override;
  void OnClick() override;

  std::string Key() override { return "Halloween2020"; }

 protected:
  const SeasonalHubButtonEdition& Edition() const override { return kButton; }

 private:
  View _view;
};

// The base of the event's notices (shared with the other level events).
template <class W>
using Halloween2020NoticeWindow = LevelEventNoticeWindow<Halloween2020ActivityModel, Halloween2020ConfigManager, W>;

// What the event's notices and its floating badge take from the hub.
struct Halloween2020NoticeHub {
  using Model = Halloween2020ActivityModel;
  using Config = Halloween2020ConfigManager;
  using Bi = Halloween2020ActivityBI;
  static void OpenMain();
};

// The start notice: `m_type` 0 opened by the lobby, which leads into the
// main window; 1 from a floating badge, which only closes.
class Halloween2020StartNoticeController
    : public SeasonalHubNotice<Halloween2020NoticeHub, Halloween2020StartNoticeController, LevelEventStartNoticeView> {
 public:
  ACTIVITY_RES_NAME(Halloween2020StartNoticeController, "Halloween2020Notice");
  static constexpr const char* kPath = "Halloween2020/Halloween2020Notice";
  static constexpr SeasonalHubNoticeEdition kNotice = kSeasonalStartNotice<Halloween2020ActivityModel>;
  void OnPlay() { Play(); }
  void OnClose() { Hide(); }
};

class Halloween2020ChaseNoticeView : public BoundView {
 public:
  engine::Ref<engine::Transform> ROOT;
  engine::Ref<engine::Button> closeButton, ConfirmButton;
  engine::Ref<engine::Text> RateText;
  Halloween2020ChaseNoticeView();
};

// The lucky-days notice: its rate, then on into the main window.
class Halloween2020ChaseNoticeController
    : public SeasonalHubNotice<Halloween2020NoticeHub, Halloween2020ChaseNoticeController,
                               Halloween2020ChaseNoticeView> {
 public:
  ACTIVITY_RES_NAME(Halloween2020ChaseNoticeController, "Halloween2020DoubleRewardNotice");
  static constexpr const char* kPath = "Halloween2020/Halloween2020DoubleRewardNotice";
  static constexpr SeasonalHubNoticeEdition kNotice{.promotion = 2, .opensMain = true};
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnPlay() { Play(); }
};

// The reward-period notice; it opens nothing else. Its type is set by
// `Open(type)` only; never reset.
class Halloween2020EndNoticeController
    : public SeasonalHubNotice<Halloween2020NoticeHub, Halloween2020EndNoticeController, SeasonalShowtimeNoticeView> {
 public:
  ACTIVITY_RES_NAME(Halloween2020EndNoticeController, "Halloween2020ShowtimeNotice");
  static constexpr const char* kPath = "Halloween2020/Halloween2020ShowtimeNotice";
  static constexpr SeasonalHubNoticeEdition kNotice{.promotion = 3};
  std::string canvasNode() const override { return "WinStreakNotice"; }
  void OnPlay() { Play(); }
};

class Halloween2020BuyView : public BoundView {
 public:
  engine::Ref<engine::Transform> Root;
  engine::Ref<engine::Button> CloseButton, CostButton, AlreadyActivatedButton;
  engine::Ref<engine::Text> PriceText;
  Halloween2020BuyView();
};

// The golden ticket window: its price (or "ID" and the configured shop id
// when the shop has no such item), buy, and the purchased state. A purchase
// that finishes while it is open closes it at once, without `onClose`.
class Halloween2020BuyController
    : public SeasonalGoldenTicketWindow<Halloween2020NoticeWindow<Halloween2020BuyController>,
                                        Halloween2020ActivityModel, Halloween2020ActivityBI, Halloween2020BuyView> {
 public:
  ACTIVITY_RES_NAME(Halloween2020BuyController, "Halloween2020GoldenCouponActiveNotice");
  using View = Halloween2020BuyView;
  static constexpr const char* kPath = "Halloween2020/Halloween2020GoldenCouponActiveNotice";
  // Opens it as a pop-up with the opener's `onClose`.
  static Halloween2020BuyController* Open(std::function<void()> onClose = {});
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  // `fromPurchase`: the ticket was just granted; the window goes at once.
  void RefreshTicketState(bool fromPurchase);
  // Runs when the close button starts hiding the window.
  std::function<void()> onClose;

 protected:
  void AfterPurchase() override;
};

struct Halloween2020WindowsInstall {
  static void Install();
  static void Uninstall();
};

}  // namespace Corvane
