#pragma once
// The lobby main window "Common/MainUI": the fixed layer over the world map
// (and the rogue-like event's map) with the play, store and menu buttons, the
// mail button, the daily-task, hourly-bonus, gallery and leaderboard entries,
// the top currency bar and the two lists of feature buttons. It owns no save
// data; it wires buttons to other features' windows and models, places the
// menu's red points and keeps the button lists fresh. While it lives it is the
// lobby HUD the world map talks to. Main thread only.
#include <string>

#include "app/EventDispatcher.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIWindow.h"
#include "ui/views/MainUIView.h"
#include "world/map/LobbySeams.h"

class BaseEvent;

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Corvane {

// The window's own binding: the layout's shared binding (which other features
// read through `View()`) plus the children only the window reaches: the top
// bar's host, the menu's face, panel and red points, the mail, task and
// leaderboard points and the cake counter.
class MainUIWindowView : public MainUIView {
 public:
  static constexpr const char* AssetPath = "UI/Common/MainUI";
  engine::Ref<engine::Transform> LeftUI;
  engine::Ref<engine::Image> Integration;  // the menu button's face
  engine::Ref<engine::Image> Cake;
  engine::Ref<engine::Transform> FixedGroup;
  engine::Ref<engine::GameObject> DailyBonusReminder, InviteReminder, SetReminder, LetterReminder;
  engine::Ref<engine::GameObject> TaskReminder;
  engine::Ref<engine::GameObject> LeaderboardPoint;
  engine::Ref<engine::GameObject> Top;
  engine::Ref<engine::GameObject> IntegrationUI, IntegrationReminder;
  MainUIWindowView();
};

class TopUIController;
class MainUICommonButtonListController;
class MainUIActivityButtonListController;

class MainUIController : public UIWindow, public ILobbyHud {
 public:
  static constexpr const char* kPath = "Common/MainUI";
  // The offer list's watch-ads button.
  static constexpr int kWatchAdsButtonType = 215;
  // The express race's event type (its icon on the play button).
  static constexpr int kExpressRaceActivityType = 46;
  static constexpr int kRogueLikeActivityType = 36;

  MainUIController();
  ~MainUIController() override;

  // The window the window manager holds under "Common/MainUI", or null.
  static MainUIController* GetUIWindow();

  MainUIView& View() { return _view; }
  const MainUIWindowView& view() const { return _view; }

  engine::Ref<engine::Transform> LeftUIObj;
  engine::Ref<engine::Transform> DailyBonusObj;
  engine::Ref<engine::Transform> AchievementObj;  // never set by code
  engine::Ref<engine::Transform> SetListObj;      // the menu panel
  engine::Ref<engine::Image> SetListImage;        // the menu button's face
  engine::Ref<engine::Image> CakeIcon;
  engine::Ref<engine::Button> ChooseWorldButton;
  engine::Ref<engine::Button> PlayButton;
  engine::Ref<engine::Transform> _fixedGroup;
  engine::Ref<Corvane::TopUIController> TopUIController;
  engine::Ref<Corvane::MainUICommonButtonListController> MainUICommonButtonListController;
  engine::Ref<Corvane::MainUIActivityButtonListController> MainUIActivityButtonListController;
  float AdRefresh = 1;
  bool SendAdsBi = false;
  engine::Ref<engine::Transform> _acitvityIcon;
  int _activityType2ContorlActivityIcon = 0;
  // Read only by RefreshSetListRedPoint; never set by code.
  engine::Ref<engine::Transform> SetListRedPoint, ClaimRedPoint, MailRedPoint, InviteRedPoint, SetRedPoint;

  // Window hooks.
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy = false) override;
  void OnReloadWindow() override {}
  void Update() override;
  void OnDestroy() override;

  // ILobbyHud: on building the map, and the express race icon.
  void ShowForWorld() override;
  void ShowSelectPlayButtonIcon(bool show) override;

  // Shows or hides the daily-task, hourly-bonus, gallery and card-pack entries.
  void RefreshButtonShow();
  // Shows or hides the event icon on the play button; `activityType` plays no part.
  void ShowSelectPlayButtonIcon(bool show, int activityType);
  bool MenuOpen() const;

  // Button actions.
  void OnPlayClick();
  void OnClickShopBtn();
  void OnClickSetListBtn();
  void OnClickChooseWorldBtn();
  void OnClickClaimBtn();
  void OnClickInviteBtn();
  void OnClickSetBtn();
  void OnClickMailBtn();
  void OnClickTaskBtn();
  void OnClickScreenBtn();
  // For the layout to bind.
  void OnClickLeftInviteBtn();
  void OnClickAchievementBtn();
  void OnClickFBBtn();
  void OnClickStarterPackBtn();
  void OnClickLetterBtn();
  void RefreshSetListRedPoint();
  void InitScreenBtn() {}

 private:
  void SetListButtonUi();
  void CreateTopBar();
  void SetupFeatureEntries();
  void RefreshContactUsRedPoint();
  void CreateActivityIconImage();
  void OnRefreshMailboxVisible(BaseEvent& e);
  void OnPopAnnouncement(BaseEvent& e);
  void OnScreenOrientationChanged(BaseEvent& e);
  engine::Routine RefreshMailRedPointsAtFrameEnd();
  engine::Routine DelayedOrientation();

  MainUIWindowView _view;
  bool _menuOpen = false;
  bool _iconLookedUp = false;
  bool _hudInstalled = false;
  bool _listening = false;
  bool _orientationListening = false;
};

}  // namespace Corvane
