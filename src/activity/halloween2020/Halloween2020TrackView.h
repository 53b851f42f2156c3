#pragma once
// The Halloween 2020 main window's reward track: one horizontal row of track
// levels (free and golden reward each) on the engine's scroll rect. Every
// level is a plain element record laid out by arithmetic; a small pool of
// cell objects is moved over the elements as the row scrolls, so only the
// pooled cells exist as objects. Cells differ in width (a shown lock marker
// in front of the next level to reach makes a cell wider), so the row lays
// itself out again whenever a cell's width changes. Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020ConfigManager.h"
#include "activity/halloween2020/Halloween2020Stages.h"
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
class Halloween2020MainUIScrollViewElement;

// What a cell offers the scroll view.
class IHalloween2020MainUIScrollViewElement {
 public:
  virtual ~IHalloween2020MainUIScrollViewElement() = default;
  virtual engine::RectTransform* rectTransform() = 0;
  virtual engine::GameObject* cellObject() = 0;
  virtual Halloween2020MainUIScrollViewController* view() = 0;
  virtual void view(Halloween2020MainUIScrollViewController* value) = 0;
  virtual int index() const = 0;
  virtual void index(int value) = 0;
  virtual void OnLayout(float x, float width) = 0;
  // None: the cell shows nothing and hides.
  virtual void OnData(Halloween2020MainUIScrollViewElement* element) = 0;
  virtual void SetState(Halloween2020MainUIScrollViewElement& element) = 0;
  virtual void SetFakeNode(engine::RectTransform* fake) = 0;
  virtual void PlayAnimation(bool unlock, float normalized, std::function<void()> onComplete) = 0;
};

// A cell as the row holds it: the interface plus a weak handle on its
// component, so a destroyed cell counts as none.
struct Halloween2020TrackCellRef {
  IHalloween2020MainUIScrollViewElement* cell = nullptr;
  engine::Ref<engine::Object> life;
  IHalloween2020MainUIScrollViewElement* get() const { return life ? cell : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Halloween2020TrackCellRef& o) const { return get() == o.get(); }
};

// One track level's display state, whether or not a cell shows it.
class Halloween2020MainUIScrollViewElement {
 public:
  static constexpr float kWidth = 136;
  static constexpr float kLockWidth = 172;

  Halloween2020MainUIScrollViewElement(Halloween2020MainUIScrollViewController* view,
                                       std::shared_ptr<Halloween2020RewardsConfig> reward, int index, bool isStatic);

  Halloween2020MainUIScrollViewController* view = nullptr;
  Halloween2020TrackCellRef controller;
  int index = 0;
  bool isStatic = false;
  bool lockTarget = false;
  engine::Ref<engine::RectTransform> fake;
  int level = 0;
  int fs = 1;
  float progress = 0;

  // A cell is assigned and still shows this element.
  bool valid() const;
  float x() const { return m_x; }
  void x(float value);
  float width() const;
  void width(float value);
  void SetXW(float x, float w);
  const std::shared_ptr<Halloween2020RewardsConfig>& reward() const { return m_reward; }
  // Sets the record and evaluates against the current level.
  void reward(std::shared_ptr<Halloween2020RewardsConfig> value);
  int gs() const { return m_gs; }

  void SetController(IHalloween2020MainUIScrollViewElement* cell, engine::Object* life);
  void SetFakeNode(engine::RectTransform* value);
  void UpdateState(int level, float progress, bool goldLocked);
  void SetState(int level, float progress, int gs, int fs);
  // After the reward window of one column closed (type 0 reward or card, 1 chest).
  void OnCloseReward(int type, bool gold);
  // An element that no cell shows completes at once, so sequences waiting
  // for it never stall.
  void PlayAnimation(bool unlock, float normalized, std::function<void()> onComplete);

 private:
  float m_x = 0;
  float m_width = kWidth;
  std::shared_ptr<Halloween2020RewardsConfig> m_reward;
  int m_gs = 0;
};

// The row, on the track's content rect.
class Halloween2020MainUIScrollViewController
    : public UIActivityComponent<Halloween2020ActivityModel, Halloween2020ConfigManager,
                                 Halloween2020MainUIScrollViewController> {
 public:
  using Element = Halloween2020MainUIScrollViewElement;

  bool dirty = false;
  // Invoked after every layout.
  engine::Listeners<> onLayout;

  void Clear();
  std::shared_ptr<Element> AddChildTemplate(std::shared_ptr<Element> element);
  // None when the cell is missing or has no rect.
  std::shared_ptr<Element> AddChild(IHalloween2020MainUIScrollViewElement* cell, engine::Object* life,
                                    std::shared_ptr<Halloween2020RewardsConfig> reward, bool isStatic);
  void AddPoolElement(IHalloween2020MainUIScrollViewElement* item, engine::Object* life, bool reset);
  void fake(engine::RectTransform* value);
  engine::RectTransform* fake() const { return m_fake.Get(); }
  void RebuildLayout();
  void ScrollTo(int index, float duration, std::function<void()> onComplete);
  int childCount() const { return static_cast<int>(m_children.size()); }
  const std::vector<std::shared_ptr<Element>>& children() const { return m_children; }
  const std::deque<Halloween2020TrackCellRef>& pool() const { return m_pool; }
  int firstIndex() const { return m_index; }
  float xLimit() const { return m_xLimit; }
  engine::RectTransform* content();

  void UpdateIndex();
  void DoLayout();

  void LateUpdate() override;

 private:
  void Assign(const Halloween2020TrackCellRef& cell, int idx);

  std::vector<std::shared_ptr<Element>> m_children;
  std::deque<Halloween2020TrackCellRef> m_pool;
  engine::Vector2 m_padding{20, 20};
  float m_spacing = 8;
  float m_x = 0;
  float m_viewWidth = -1;
  float m_xLimit = 0;
  int m_index = 0;
  engine::Ref<engine::RectTransform> m_fake;
};

// One cell of the row: the level badge, the two reward columns with their
// claim states, and the lock marker before the next level to reach.
class Halloween2020MainUIMiddleCellController
    : public UIActivityComponent<Halloween2020ActivityModel, Halloween2020ConfigManager,
                                 Halloween2020MainUIMiddleCellController>,
      public IHalloween2020MainUIScrollViewElement {
 public:
  ACTIVITY_RES_NAME(Halloween2020MainUIMiddleCellController, "Halloween2020MainUIMiddleCell");
  static constexpr const char* kOpenState = "Halloween2020MainUILineLockCell_Open";
  static constexpr const char* kCloseState = "Halloween2020MainUILineLockCell_Close";
  static constexpr const char* kBoxEffect = "Effect_Halloween2020_Box";

  // A copy of `templateObject` under `parent`; none
  // while the event neither runs nor pays out.
  static Halloween2020MainUIMiddleCellController* Create(engine::Transform* parent, engine::GameObject* templateObject);

  engine::Ref<engine::Button> gold, free;
  engine::Ref<Halloween2020RewardStateController> goldState, freeState;
  bool lockTarget = false;

  // ---- the row's interface ----
  engine::RectTransform* rectTransform() override;
  engine::GameObject* cellObject() override { return gameObject(); }
  Halloween2020MainUIScrollViewController* view() override { return m_view.Get(); }
  void view(Halloween2020MainUIScrollViewController* value) override;
  int index() const override { return m_index; }
  void index(int value) override { m_index = value; }
  void OnLayout(float x, float width) override;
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
  void DoLayout();
  void CheckLockLayout();
  void UpdateLevelNode();
  void OnViewLayout();

  bool bound_ = false;
  bool watchLock_ = true;
  int m_index = -1;
  engine::Ref<Halloween2020MainUIScrollViewController> m_view;
  int viewListener_ = 0;
  std::shared_ptr<Halloween2020RewardsConfig> m_reward;
  int m_evaluatedLevel = 0;
  engine::Ref<engine::Text> m_level, m_levelGray, m_goldCount, m_freeCount;
  engine::Ref<engine::Image> m_goldIcon, m_freeIcon;
  engine::Ref<engine::Button> m_levelNode, m_lockNode;
  engine::Ref<Halloween2020TipController> m_tip;
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::RectTransform> m_animNode, m_lockRect, m_rootRect;
  engine::Ref<engine::GameObject> m_levelGrayNode, m_boxEffect;
  engine::Ref<engine::RectTransform> m_fake;
  float m_lockRectWidth = 0;
  bool m_lockRectState = false;
};

}  // namespace Corvane
