#pragma once
// The Halloween 2020 main window's reward track (the shared row of
// activity/ui/RewardTrackList.h) and its level cell. Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020ConfigManager.h"
#include "activity/halloween2020/Halloween2020Stages.h"
#include "activity/ui/RewardTrackCell.h"
#include "activity/ui/RewardTrackList.h"
#include "activity/ui/UIActivityComponent.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Corvane {

class Halloween2020MainUIScrollViewController;
class Halloween2020MainUIMiddleCellController;

struct Halloween2020TrackTypes {
  using Model = Halloween2020ActivityModel;
  using Config = Halloween2020ConfigManager;
  using Reward = Halloween2020RewardsConfig;
  using View = Halloween2020MainUIScrollViewController;
  using Cell = Halloween2020MainUIMiddleCellController;
  static constexpr int kGoldLockFromLevel = 0;
};
using IHalloween2020MainUIScrollViewElement = IRewardTrackCell<Halloween2020TrackTypes>;
using Halloween2020MainUIScrollViewElement = RewardTrackElement<Halloween2020TrackTypes>;

// The row, on the track's content rect.
class Halloween2020MainUIScrollViewController final
    : public RewardTrackList<Halloween2020TrackTypes, Halloween2020MainUIScrollViewController> {};

// One cell of the row: the level badge, the two reward columns with their
// claim states, and the lock marker before the next level to reach.
class Halloween2020MainUIMiddleCellController
    : public UIActivityComponent<Halloween2020ActivityModel, Halloween2020ConfigManager,
                                 Halloween2020MainUIMiddleCellController>,
      public RewardTrackCell<Halloween2020TrackTypes, Halloween2020RewardStateController> {
 public:
  ACTIVITY_RES_NAME(Halloween2020MainUIMiddleCellController, "Halloween2020MainUIMiddleCell");
  static constexpr const char* kOpenState = "Halloween2020MainUILineLockCell_Open";
  static constexpr const char* kCloseState = "Halloween2020MainUILineLockCell_Close";
  static constexpr const char* kBoxEffect = "Effect_Halloween2020_Box";

  // A copy of `templateObject` under `parent`; none
  // while the event neither runs nor pays out.
  static Halloween2020MainUIMiddleCellController* Create(engine::Transform* parent, engine::GameObject* templateObject);

  engine::Ref<engine::Button> gold, free;
  bool lockTarget = false;

  // ---- the row's interface ----
  engine::RectTransform* rectTransform() override;
  engine::GameObject* cellObject() override { return gameObject(); }
  void OnData(Halloween2020MainUIScrollViewElement* element) override;
  void SetState(Halloween2020MainUIScrollViewElement& element) override;
  void SetFakeNode(engine::RectTransform* fake) override;
  void PlayAnimation(bool unlock, float normalized, std::function<void()> onComplete) override;

  engine::Transform* lockNode() const;
  engine::RectTransform* freeNode() const;
  const std::shared_ptr<Halloween2020RewardsConfig>& Reward() const { return m_reward; }
  void OnClickReward(bool gold);
  void OnClickLevel();
  void OnClickLock();
  void ShowTip(engine::Transform* parent, int type, int textConst, int chest);
  void SetRewardIconAndCount(int rewardId, engine::Image* icon, int count, engine::Text* countText);
  Halloween2020TipController* Tip() const { return m_tip.Get(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Bind();
  void UpdateLevelNode();

  bool bound_ = false;
  std::shared_ptr<Halloween2020RewardsConfig> m_reward;
  int m_evaluatedLevel = 0;
  engine::Ref<engine::Text> m_level, m_levelGray, m_goldCount, m_freeCount;
  engine::Ref<engine::Image> m_goldIcon, m_freeIcon;
  engine::Ref<engine::Button> m_levelNode, m_lockNode;
  engine::Ref<Halloween2020TipController> m_tip;
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::RectTransform> m_animNode;
  engine::Ref<engine::GameObject> m_levelGrayNode, m_boxEffect;
  engine::Ref<engine::RectTransform> m_fake;
};

}  // namespace Corvane
