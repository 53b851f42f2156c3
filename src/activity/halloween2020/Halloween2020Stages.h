#pragma once
// Parts of the Halloween 2020 main window that show progress and explain
// rewards: the album-stage gifts with their slider and reward tips, the
// claim-state display of one track reward (locked, waiting, claimable,
// claimed, with the animations between them, drawn on the mirrored content
// above the track's mask while not locked), and the track's info tips (one at
// a time, closed by a tap elsewhere). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020ConfigManager.h"
#include "activity/ui/UIActivityComponent.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

class BaseEvent;

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace Corvane {

class ActivityStage;
class Halloween2020MainUITipRewardController;

// One gift cell of the stage row.
class Halloween2020StageCell {
 public:
  Halloween2020StageCell(engine::GameObject* node, engine::Button* button, engine::Transform* tip,
                         engine::Animator* animator);
  std::shared_ptr<ActivityStage> stage;
  engine::Ref<engine::GameObject> node;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Transform> TipTr;
  engine::Ref<engine::Animator> animator;
  engine::Ref<Halloween2020MainUITipRewardController> RewardView;

  void Init(std::shared_ptr<ActivityStage> s, std::function<void(Halloween2020StageCell&)> onClick);
  // 0 normal, 1 claimable, anything else claimed.
  void Refresh(int state);
  void OnClick();
  void PlayNormal();
  void PlayCanBeClaimed() {}
  void PlayClaimed() {}
  void PlayClick();
  void PlayCanStageBeClaimed();
  int shownState = 0;

 private:
  std::function<void(Halloween2020StageCell&)> onClick_;
};

class Halloween2020StagesController
    : public UIActivityComponent<Halloween2020ActivityModel, Halloween2020ConfigManager,
                                 Halloween2020StagesController> {
 public:
  ACTIVITY_RES_NAME(Halloween2020StagesController, "Halloween2020Stages");
  static constexpr const char* kTipLayout = "Halloween2020MainUITipReward";

  void CheckStages(bool openRewardUI, bool firstRewardBreak);
  void ShowTip(Halloween2020StageCell& cell);
  bool CloseTips();
  std::vector<std::unique_ptr<Halloween2020StageCell>>& Stages() { return m_stages; }
  engine::Slider* Progress() const { return m_progress.Get(); }

  void Awake() override;

 private:
  engine::Routine CheckStagesRoutine(bool openRewardUI, bool firstRewardBreak);
  std::vector<std::unique_ptr<Halloween2020StageCell>> m_stages;
  engine::Ref<engine::Slider> m_progress;
  bool built_ = false;
};

// A stage's reward tip: up to three entries (item rewards, then the card).
class Halloween2020MainUITipRewardController : public engine::Behaviour {
 public:
  void Init(const ActivityStage& stage);
  // False (entry left hidden) for an unknown reward id.
  bool UpdateRewardTips(engine::Transform* cell, int rewardId, int cnt);
  engine::Transform* Entry(int i) const;
};

// The claim state of one track reward slot.
class Halloween2020RewardStateController
    : public UIActivityComponent<Halloween2020ActivityModel, Halloween2020ConfigManager,
                                 Halloween2020RewardStateController> {
 public:
  static constexpr const char* kLocked = "LockedState";
  static constexpr const char* kAvailable = "AvailableState";
  static constexpr const char* kClaimed = "ClaimedState";

  int state() const { return m_state; }
  void state(int value) { SetState(value, false, false); }
  int endState() const { return m_endState; }
  void SetState(int state, bool animation, bool audio);
  void Transition(int state, int endState);
  void SetFakeNode(engine::RectTransform* root, engine::RectTransform* fake, engine::RectTransform* view);
  void UpdateState();
  void ValidatePosition(int state);
  void CheckStateTransition();

  void Awake() override;

 private:
  void Bind();
  void PlayAnimation(int type, bool audio, float normalized);

  bool bound_ = false;
  int m_state = 0;
  int m_endState = -1;
  engine::Ref<engine::Animator> m_animator, m_rootAnimator;
  engine::Ref<engine::Image> m_locked;
  engine::Ref<engine::GameObject> m_claim, m_claimed;
  engine::Ref<engine::RectTransform> m_root, m_fake, m_view;
  std::shared_ptr<engine::Sprite> m_startSprite;
  engine::Vector3 m_startPosition{}, m_startScale{1, 1, 1}, m_startEuler{};
  engine::Vector3 m_defaultPosition{};
};

// The track's info tip: 0 text, 1 golden ticket button, 2 fixed chest, 3
// random chest, 4 rotating chests, 5 text with the top level and its coins.
class Halloween2020TipController
    : public UIActivityComponent<Halloween2020ActivityModel, Halloween2020ConfigManager, Halloween2020TipController> {
 public:
  static const std::vector<std::string>& m_resNames();
  // None (logged) for an unknown type; the open tip closes first.
  static Halloween2020TipController* Create(engine::Transform* parent, int type, int textConst, int reward);
  static Halloween2020TipController* Current();
  // The node that hosts tips above scroll masks.
  static engine::Transform* Root();

  int type = 0;
  int textConst = 0;
  engine::Ref<engine::Transform> owner;
  std::vector<int> m_rewardList;

  void SetTextConstAndReward(int textConst, int reward);
  // With sound: "sfx_panel_in"/"sfx_panel_out"; hiding destroys the tip.
  void ShowHide(bool show, bool sound) override;
  int reward() const { return m_reward; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Bind();
  void FillText();
  void FillButton();
  void FillRewards();
  void FillRandomRewards();
  void FillRotatingRewards();
  void SwitchRotatingReward();
  void FillRewardRow(engine::Transform* group, engine::Transform* templ, int chest, float lastWidth);

  bool bound_ = false;
  bool placed_ = false;
  int m_reward = 0;
  int m_currentReward = 0;
  float m_fadeIn = 0.2f, m_stay = 1.4f, m_fadeOut = 0.4f;
  engine::Ref<engine::Text> m_text, m_superText;
  engine::Ref<engine::Button> m_button;
  engine::Ref<engine::Transform> m_content, m_rearContent, m_rewardTemplate, m_rearTemplate, m_randomContent;
  engine::Sequence m_sequence;
  engine::Ref<engine::GameObject> m_blocker;
};

}  // namespace Corvane
