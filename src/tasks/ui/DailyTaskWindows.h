#pragma once
// The daily task windows: the task window "Common/DailyTask" with its list
// panel and three cells (claim, swap by video, go to a level, the countdown),
// its help pop-up, the ladder reward window "Common/DailyTaskReward" with its
// items, and the lobby's progress notifier on the task button. They read and
// change everything through DailyTaskModel. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "config/LocalizedText.h"
#include "tasks/ui/DailyTaskViews.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace Corvane {

struct NotifyProgress;
class DailyTaskItemController;

// Below this a started task's bar shows this sliver.
inline constexpr float kTaskBarFloor = 0.07f;
// The bar's value for `shown` of `count`.
float TaskBarValue(float shown, int count);

class DailyTaskCellController : public engine::Behaviour {
 public:
  static DailyTaskCellController* Create(engine::Transform* parent);
  void Awake() override;
  void SetData(int slot);
  void OnClickCollectButton();
  void OnClickAdsButton();
  void OnGotoClick();
  void RefreshTaskByAds();

  DailyTaskCellView view;
  int taskIndex = -1;
};

class DailyTaskItemController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Common/DailyTaskItem";
  static DailyTaskItemController* Create(engine::Transform* parent);
  void Awake() override;
  void Update() override;
  void ReloadDailyTaskUi();
  void UpdateTime();
  // Destroys the cells and lets go of the panel's and the cells' layouts.
  void OnDestroy() override;

  DailyTaskItemView view;
  std::vector<engine::Ref<DailyTaskCellController>> taskCells;

 private:
  float timeLeft_ = 0;
};

class DailyTaskController;

// The window's second tab, "UI/Common/DailyTaskActivation": the week's
// points against the top stage of the ladder, one cell per stage (a
// claimable stage claims with the gift picture of its position modulo 4,
// any other shows its rewards' tip) and the daily bonus with its state and
// claim. A bonus is drawn when none is (first sight, or the day renewed).
class DailyTaskActivationController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Common/DailyTaskActivation";
  static constexpr const char* kCellLayout = "UI/Common/DailyTaskActivationCell";
  static DailyTaskActivationController* Create(engine::Transform* parent, DailyTaskController* window);
  void Refresh();
  void OnStageClick(size_t position);
  void OnBonusClaimClick();

  struct StageCell {
    int configId = 0;
    engine::Ref<engine::GameObject> node;
  };
  std::vector<StageCell> stages;
  engine::Ref<DailyTaskController> window;
  engine::Ref<engine::Text> PointsText, BonusText, BonusStateText;
  engine::Ref<engine::Slider> PointsSlider;
  engine::Ref<engine::Button> BonusClaimButton;

 private:
  void BuildStages();
};

class DailyTaskController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/DailyTask";
  static constexpr const char* kHelpPath = "Common/DailyTaskHelp";
  static DailyTaskController* Get();
  // Opens the window as a pop-up (the lobby opens it as a normal window).
  static DailyTaskController* Open();

  // The children the window reaches, bound from its root.
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> Panel, ShowGroup;
    engine::Ref<engine::Button> CloseButton, HelpButton;
    engine::Ref<engine::Toggle> FixedToggle, ActivityToggle;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void Update() override;
  // Destroys the list panel, clears every picture below the window and lets
  // the engine release what nothing uses any more.
  void OnDestroy() override;

  void ReloadDailyTaskUi();
  void ReloadDailyTaskBonusUi();
  void OnHelpClick();
  // The ladder and bonus tab's figures and states.
  void RefreshActivationUI();
  // The tasks (false) or the points ladder and bonus (true).
  void ShowTab(bool points);
  bool PointsTabShown() const;
  void OnActivationCellClick(int configId, engine::Transform* t);
  bool CheckGetActivationReward(int configId, int index);
  engine::Vector2 GetActivationIconDestPos() const { return {0, 0}; }
  void OnClickCloseButton();

  engine::Ref<DailyTaskItemController> taskMain;
  engine::Ref<DailyTaskActivationController> activation;
  float upTime = 0;

 private:
  void Step(float dt);
  void OnRefreshByVideo(BaseEvent& e);
  View _view;
  engine::Ref<engine::Transform> panel_;
  engine::Ref<engine::Toggle> tasksToggle_, pointsToggle_;
  bool listening_ = false;
};

// The whole window is its close button, taken once its opening animation ended.
class DailyTaskHelpController : public UIWindow {
 public:
  // The opening clip of the pop-up's animator; its last event ends the wait.
  static constexpr const char* kHelpOpenClip = "DailyTaskHelp_open";
  const DailyTaskHelpView& view() const { return m_View; }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseClick();
  // The end of the opening animation (an event of its clip).
  void OnAnimationFinished() { m_CanClose = true; }
  bool m_CanClose = false;

 private:
  DailyTaskHelpView m_View;
};

class DailyTaskRewardItemController : public engine::Behaviour {
 public:
  void Awake() override;
  void Init(int rewardIndex, int num);
  void OnDestroy() override;
  DailyTaskRewardItemView m_View;
  int m_RewardId = 0;
  int m_RewardNum = 0;
};

class DailyTaskRewardController : public UIWindow {
 public:
  static constexpr const char* kItemLayout = "UI/Common/DailyTaskRewardItem";

  // The children the window reaches, bound from its root: the OK button,
  // the four gift pictures and the list the reward items go to.
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Transform> GiftRewardCell1, GiftRewardCell2, GiftRewardCell3, GiftRewardCell4;
    engine::Ref<engine::GameObject> Content;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void SetOnCloseAction(std::function<void()> action) { _onCloseAction = std::move(action); }
  void OnOkClick();
  void OnAnimationFinished() {}

  std::function<void()> _onCloseAction;
  std::vector<engine::Ref<engine::Transform>> _boxList;

 private:
  View _view;
};

// The panel on the lobby's task button that replays progress made since it
// was last shown: one slot after another, a fill of 2 s, then 1 s full.
class TaskProgressController : public engine::Behaviour {
 public:
  static constexpr float kFillSpeed = 0.5f;
  static constexpr float kPause = 1.f;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void StartAnim();

  engine::Ref<engine::Slider> ProgresBar;
  engine::Ref<LocalizeText> ProgresBarText, TitleText, DesText;
  engine::Ref<engine::Image> IconImage;
  bool IsAnimationning = false;
  float RemainingTime = 0;
  float StartValue = 0;
  float EndValue = 0;
  // The entry of the model's shown values being shown, or null. The entry is
  // found by its place each time: the model may rebuild its list meanwhile.
  NotifyProgress* TempData() const;
  int TempSlot = -1;

 private:
  void OnProgress(BaseEvent& e);
  float pauseLeft_ = -1;  // the pause after a full fill; below 0 while filling
  bool listening_ = false;
};

}  // namespace Corvane
