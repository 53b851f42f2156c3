#pragma once
// The Christmas 2020 main window's reward track: the shared row of
// activity/ui/RewardTrackList.h with a fixed front cell (the golden-ticket
// button) and recycled level cells (level number or the level-0 icon, the
// golden and the free reward with their claim badges, box effects for chests
// and cards, the lock line before the next level to reach); taps claim a
// claimable reward or explain with a tip. Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020ConfigManager.h"
#include "activity/ui/RewardClaimBadge.h"
#include "activity/ui/RewardTrackCell.h"
#include "activity/ui/RewardTrackList.h"
#include "activity/ui/RewardTrackTip.h"
#include "activity/ui/UIActivityComponent.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class Christmas2020MainUIScrollViewController;
class Christmas2020MainUIMiddleCellController;

struct Christmas2020TrackTypes {
  using Model = Christmas2020ActivityModel;
  using Config = Christmas2020ConfigManager;
  using Reward = Christmas2020RewardsConfig;
  using View = Christmas2020MainUIScrollViewController;
  using Cell = Christmas2020MainUIMiddleCellController;
  // Level 0 and 1 keep their golden state while an unlock is pending.
  static constexpr int kGoldLockFromLevel = 2;
};
using IChristmas2020MainUIScrollViewElement = IRewardTrackCell<Christmas2020TrackTypes>;
using Christmas2020MainUIScrollViewElement = RewardTrackElement<Christmas2020TrackTypes>;

class Christmas2020MainUIScrollViewController final
    : public RewardTrackList<Christmas2020TrackTypes, Christmas2020MainUIScrollViewController> {};

class Christmas2020RewardStateController final
    : public RewardClaimBadge<Christmas2020ActivityModel, Christmas2020ConfigManager, Christmas2020RewardStateController,
                              true> {};

struct Christmas2020TipTypes {
  using Model = Christmas2020ActivityModel;
  using Config = Christmas2020ConfigManager;
  static const std::vector<std::string>& ResNames();
  static void OpenGoldenNotice();
  // Nothing in this event fills the rotating tip's chests.
  static void RotatingChests(std::vector<int>&) {}
};

class Christmas2020TipController final : public RewardTrackTip<Christmas2020TipTypes, Christmas2020TipController> {};

// The track's first entry: the golden-ticket button, tappable while the event runs.
class Christmas2020MainUIFrontCellController final
    : public UIActivityComponent<Christmas2020ActivityModel, Christmas2020ConfigManager,
                                 Christmas2020MainUIFrontCellController>,
      public IChristmas2020MainUIScrollViewElement {
 public:
  ACTIVITY_RES_NAME(Christmas2020MainUIFrontCellController, "Christmas2020MainUIFrontCell");

  engine::RectTransform* rectTransform() override { return UIActivityComponent::rectTransform(); }
  engine::GameObject* cellObject() override { return gameObject(); }
  Christmas2020MainUIScrollViewController* view() override { return m_view.Get(); }
  void view(Christmas2020MainUIScrollViewController* value) override { m_view = value; }
  int index() const override { return m_index; }
  void index(int value) override { m_index = value; }
  void OnLayout(float x, float width) override;
  void OnData(Christmas2020MainUIScrollViewElement*) override {}
  void SetState(Christmas2020MainUIScrollViewElement&) override {}
  void SetFakeNode(engine::RectTransform*) override {}
  void PlayAnimation(bool, float, std::function<void()>) override {}
  engine::Button* button() const { return m_button.Get(); }
  void OnClick();

  void Awake() override;

 private:
  void UpdateButton();

  int m_index = -1;
  engine::Ref<Christmas2020MainUIScrollViewController> m_view;
  engine::Ref<engine::Button> m_button;
};

// One level cell of the row.
class Christmas2020MainUIMiddleCellController final
    : public UIActivityComponent<Christmas2020ActivityModel, Christmas2020ConfigManager,
                                 Christmas2020MainUIMiddleCellController>,
      public RewardTrackCell<Christmas2020TrackTypes, Christmas2020RewardStateController> {
 public:
  ACTIVITY_RES_NAME(Christmas2020MainUIMiddleCellController, "Christmas2020MainUIMiddleCell");
  static constexpr const char* kOpenState = "Christmas2020MainUILineLockCell_Open";
  static constexpr const char* kCloseState = "Christmas2020MainUILineLockCell_Close";
  static constexpr const char* kBoxEffect = "Effect_Christmas2020_Box";

  // A preloaded cell when one is left, else a copy of `templateObject`, under `parent`.
  static Christmas2020MainUIMiddleCellController* Create(engine::Transform* parent, engine::GameObject* templateObject);

  engine::Ref<engine::Button> gold, free;
  bool lockTarget = false;

  // ---- the row's interface ----
  engine::RectTransform* rectTransform() override { return UIActivityComponent::rectTransform(); }
  engine::GameObject* cellObject() override { return gameObject(); }
  void OnData(Christmas2020MainUIScrollViewElement* element) override;
  void SetState(Christmas2020MainUIScrollViewElement& element) override;
  void SetFakeNode(engine::RectTransform* fake) override;
  void PlayAnimation(bool unlock, float normalized, std::function<void()> onComplete) override;

  engine::Transform* lockNode() const;
  engine::RectTransform* freeNode() const;
  const std::shared_ptr<Christmas2020RewardsConfig>& Reward() const { return m_reward; }
  void OnClickReward(bool gold);
  void OnClickLevel();
  void OnClickLock();
  void ShowTip(engine::Transform* parent, int type, int textConst, int chest);
  Christmas2020TipController* Tip() const { return m_tip.Get(); }
  // The box effect of a side (0 golden, 1 free), or none.
  engine::GameObject* BoxEffect(int side) const { return side == 0 || side == 1 ? m_boxEffects[side].Get() : nullptr; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Bind();
  void UpdateLevelNode();
  void SetRewardView(int type, engine::Transform* props, engine::Transform* head, int id, int count);
  void SetBoxEffect(int side);

  bool bound_ = false;
  std::shared_ptr<Christmas2020RewardsConfig> m_reward;
  int m_evaluatedLevel = 0;
  engine::Ref<engine::Text> m_level, m_levelGray, m_goldCount, m_freeCount;
  engine::Ref<engine::Image> m_level0Icon;
  engine::Ref<engine::Button> m_levelNode, m_lockNode;
  engine::Ref<Christmas2020TipController> m_tip;
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::RectTransform> m_animNode, m_levelGrayNode;
  std::array<engine::Ref<engine::GameObject>, 2> m_boxEffects;
  std::array<engine::Ref<engine::Transform>, 4> m_boxEffectMask;
  engine::Ref<engine::RectTransform> m_fake;
  engine::Ref<engine::Transform> m_goldPropsGroup, m_freePropsGroup, m_goldHeadGroup, m_freeHeadGroup;
};

}  // namespace Corvane
