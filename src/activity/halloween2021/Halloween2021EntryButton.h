#pragma once
// The Halloween 2021 event in the lobby:
// - Halloween2021Helper: when the lobby button exists, which notice the
//   lobby's pop-up queue shows (at most one of the opening and lucky-days
//   notices per run, lucky days first), and the end notice (once per event
//   record, only for a player who entered the decoration scene), after which
//   the battle pass's unclaimed rewards are claimed at once.
// - the lobby button (type 217): the time left, a red dot while the pass has
//   a reward waiting; a tap enters the decoration scene while the event runs,
//   or in the reward period shows the end notice and claims the rewards.
// - the opening, lucky-days and end notices (pop-ups destroyed when closed;
//   their close breaks the lobby queue). A notice closes itself when the
//   event's state changes; the opening one gives way to the lucky-days one.
// Main thread only.
#include <optional>
#include <string>

#include "activity/halloween2021/Halloween2021NoticeViews.h"
#include "activity/seasonal/SeasonalHubListButton.h"
#include "activity/seasonal/SeasonalHubModelHelper.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class CBuilding;
class Halloween2021Model;

// The state and time left are the seasonal hubs' (SeasonalHubLobbyState);
// the scene entry and the button's rule are the event's own.
class Halloween2021Helper : public SeasonalHubLobbyState<Halloween2021Model> {
 public:
  static constexpr const char* kCheckName = "CheckCheckHalloween2021PopUI";

  static IMainUIScrollListButton* CreateButton(engine::Transform* parent);
  static bool IsCanCreateButton();
  // The lobby queue's check; true when it opened a window.
  static bool CheckActNotice();
  static bool CheckCatchUpNotice();
  static bool CheckNoticeOpen();
  static bool ActEndsNotice();
  // The scene's answer to a change of the event's state: at its end the end
  // notice, the pass guide hidden and the pass's rewards claimed.
  static void CheckShowActivityEndNoticeWhenActivityStateChangeOrActivityTokenChange();
  static void CloseNoticeUI();
  // The tip over a building's card controller that the tokens do not
  // suffice (its price); destroyed after 1.5 s of real time. Gives the tip,
  // or null when its layout does not load.
  static engine::GameObject* ShowLackDecorationCoinTips(CBuilding& building);
  // The reward's icon name in the event's icon table; none for an id it lacks.
  static std::optional<std::string> GetSingleRewardSpriteName(int rewardId);
  // The debug panel's guide rows: the event keeps its guide steps in its own
  // record, so these change nothing.
  static void RemoveGuideData() {}
  static void ResetGuideData() {}
  // Claims every unclaimed pass reward (nothing when none is waiting).
  static void ClaimAllPassRewards();
  // Enters the decoration scene (unfilled: one warning).
  static void EnterGameScene();
  // The event model the helpers read.
  static Halloween2021Model& _activityModel();
};

class Halloween2021ButtonController : public SeasonalHubListButton<engine::Behaviour, 0> {
 public:
  static constexpr const char* kLayout = Halloween2021ButtonView::AssetPath;
  static Halloween2021ButtonController* CreateButton(engine::Transform* parent);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnClick();
  void Refresh();
  void RefreshReminder();
  // After 1 s the root animator plays "BattlePassButton_appear"; 2 s later
  // the tokens counted for the current level are reset. Played when the
  // button is made while a finished level's tokens are still counted.
  void PlayeProgressBarAnim();
  const Halloween2021ButtonView& view() const { return _view; }

  std::string Key() override;

 private:
  Halloween2021ButtonView _view;
  float _timer = 0;
};

// What the two running-event notices share: the open tween, the analytics,
// the two bus listeners and the per-second countdown.
class Halloween2021NoticeWindow : public UIWindow {
 public:
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;
  void Update() override;
  void OnStateChange(BaseEvent& e);
  void OnLuckyDaysState(BaseEvent& e);
  void PrivateAwake() override;
  // The panel that tweens open and the countdown text of the window's view.
  virtual engine::Transform* Panel() const = 0;
  virtual engine::Text* Timer() const = 0;

 protected:
  virtual std::string Countdown() const = 0;
  virtual void OnStateChanged() = 0;
  virtual void OnLuckyDaysChanged() = 0;
  // Closes the notice (each notice's own step).
  virtual void OnCloseClick() = 0;
  // The play tap: reported, the notice closes, then the game scene opens;
  // nothing while the notice closes.
  void ConfirmAndEnter();
  void Listen(bool on);
  // The model taken at creation (the singleton until then).
  Halloween2021Model& Model() const { return _activityModel ? *_activityModel : Halloween2021Helper::_activityModel(); }
  Halloween2021Model* _activityModel = nullptr;
  float time = 0;
  bool listening_ = false;
  bool closing_ = false;
};

// A running-event notice over its view: the view's "Root" tweens open and
// its time-left text counts down.
template <class View>
class Halloween2021ViewNotice : public Halloween2021NoticeWindow {
 public:
  const View& view() const { return view_; }
  engine::Transform* Panel() const override { return view_.RootTransform.Get(); }
  engine::Text* Timer() const override { return view_.__TimerTextTextMesh.Get(); }

 protected:
  View view_;
};

class Halloween2021NoticeController : public Halloween2021ViewNotice<Halloween2021NoticeView> {
 public:
  static constexpr const char* kLayout = Halloween2021NoticeView::AssetPath4UIWindow;
  static Halloween2021NoticeController* Open(bool isAuto, bool actOpened);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick() override;
  void OnConfirmClick();

 protected:
  std::string Countdown() const override;
  void OnStateChanged() override { OnCloseClick(); }
  void OnLuckyDaysChanged() override;

 private:
  bool actOpened = true;
};

class Halloween2021DoubleCatchUpController : public Halloween2021ViewNotice<Halloween2021DoubleCatchUpView> {
 public:
  static constexpr const char* kLayout = Halloween2021DoubleCatchUpView::AssetPath4UIWindow;
  static Halloween2021DoubleCatchUpController* Open(bool isAuto);
  void PrivateAwake() override;
  void OnCloseClick() override;
  void OnConfirmBtnClick();

 protected:
  std::string Countdown() const override;
  void OnStateChanged() override { OnCloseClick(); }
  void OnLuckyDaysChanged() override;
};

class Halloween2021ActivityEndsController : public UIWindow {
 public:
  static constexpr const char* kLayout = Halloween2021ActivityEndsView::AssetPath4UIWindow;
  static Halloween2021ActivityEndsController* Open(bool isAuto);
  void PrivateAwake() override;
  const Halloween2021ActivityEndsView& view() const { return view_; }

 private:
  Halloween2021ActivityEndsView view_;
};

}  // namespace Corvane
