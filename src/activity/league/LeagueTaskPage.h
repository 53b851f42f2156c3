#pragma once
// The league main window's task page: one cell per league task (its text,
// progress, reward and a go or claim button) and the three stage gift boxes
// over the stage bar. A claimed task of league points flies its points to
// the player's row and replays the window's rank check; a stage gift that
// cannot be taken shows what it holds. Main thread only.
#include <array>

#include "activity/league/LeadBoardDefine.h"
#include "activity/league/LeaderboardViews.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Corvane {

class LeaderBoardTask;
class UILeaderboardMainController;

// One task cell.
class UILeaderboardTaskCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/UILeaderboardTaskCell";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/UILeaderboardTaskCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::GameObject> SliderObject;
  engine::Ref<engine::Slider> SliderSlider;
  engine::Ref<engine::GameObject> SliderTextObject;
  engine::Ref<engine::RectTransform> SliderTextRectTransform;
  engine::Ref<LocalizeText> SliderTextTextMesh;
  engine::Ref<engine::GameObject> TaskTextObject;
  engine::Ref<engine::RectTransform> TaskTextRectTransform;
  engine::Ref<LocalizeText> TaskTextTextMesh;
  engine::Ref<engine::GameObject> GiftButtonObject;
  engine::Ref<engine::RectTransform> GiftButtonRectTransform;
  engine::Ref<engine::GameObject> IconObject;
  engine::Ref<engine::RectTransform> IconRectTransform;
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::GameObject> NumberTextObject;
  engine::Ref<engine::RectTransform> NumberTextRectTransform;
  engine::Ref<LocalizeText> NumberTextTextMesh;
  engine::Ref<engine::GameObject> ReceiveButtonObject;
  engine::Ref<engine::Button> ReceiveButtonButton;
  engine::Ref<engine::GameObject> ReceiveLabelObject;
  engine::Ref<engine::RectTransform> ReceiveLabelRectTransform;
  engine::Ref<LocalizeText> ReceiveLabelTextMesh;
  engine::Ref<engine::GameObject> GoToButtonObject;
  engine::Ref<engine::Button> GoToButtonButton;
  engine::Ref<engine::GameObject> GoToLabelObject;
  engine::Ref<engine::RectTransform> GoToLabelRectTransform;
  engine::Ref<LocalizeText> GoToLabelTextMesh;
  engine::Ref<engine::GameObject> OKGroupObject;
  engine::Ref<engine::RectTransform> OKGroupRectTransform;
  UILeaderboardTaskCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// A ranking row bound the task page's way; no window of the league uses it.
class UILeaderboardTaskPlayerCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/UILeaderboardTaskPlayerCell";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/UILeaderboardTaskPlayerCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Image> BGSelfImage;
  engine::Ref<engine::Image> MedaIonImageImage;
  engine::Ref<LocalizeText> ListTextTextMesh;
  engine::Ref<engine::Text> PlayerNameTextText;
  engine::Ref<LocalizeText> IntegralTextTextMesh;
  UILeaderboardTaskPlayerCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class UILeaderboardTaskCellController : public engine::Behaviour {
 public:
  static constexpr int kPassLeagueType = 4;
  static constexpr const char* kFinishState = LeadBoardDefine::ANI_TASK_CELL_RECEIVEREWARD;
  // Keeps the task by id: the model may drop a task while the page shows it.
  void Init(LeaderBoardTask* task, UILeaderboardMainController* maincc);
  void RefreshUI();
  void OnGoToClick();
  void GoToLevel();
  void LotteryOpen();
  void OnReceiveReward();
  int TaskID() const { return taskId_; }
  int TaskState() const;
  UILeaderboardTaskCellView _view;

 protected:
  void OnDestroy() override;

 private:
  LeaderBoardTask* Task() const;
  void OnTaskValueChanged();
  void PlayFinish();
  int taskId_ = 0;
  engine::Ref<UILeaderboardMainController> mainController;
  engine::Ref<engine::Animator> _animator;
  bool hooked_ = false;
};

// The three stage gift boxes and the stage bar.
class UILeaderboardTaskProccessRewardController : public engine::Behaviour {
 public:
  static constexpr int kBoxes = 3;
  static constexpr const char* kCanReceiveState = LeadBoardDefine::ANI_TASK_CELL_CANRECEIVEREWARD;
  struct Box {
    engine::Ref<engine::GameObject> gift;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> open;
    engine::Ref<engine::GameObject> close;
    engine::Ref<LocalizeText> text;
  };
  void Init(UILeaderboardMainController* main, const std::array<Box, kBoxes>& boxes, engine::Slider* slider);
  void RefreshUI();
  void OnClickGift(int index);
  void OnClickGift1() { OnClickGift(0); }
  void OnClickGift2() { OnClickGift(1); }
  void OnClickGift3() { OnClickGift(2); }
  const Box& GiftBox(int index) const { return boxes_[static_cast<size_t>(index)]; }
  engine::Animator* GiftAnimator(int index) const { return giftAnimator_[static_cast<size_t>(index)].Get(); }

 private:
  engine::Ref<UILeaderboardMainController> _mainUI;
  std::array<Box, kBoxes> boxes_;
  std::array<engine::Ref<engine::Animator>, kBoxes> giftAnimator_;
  engine::Ref<engine::Slider> proccessSlider;
};

}  // namespace Corvane
