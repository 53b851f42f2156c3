#pragma once
// The reward track of a level event's main window: one horizontal row of
// track levels (free and golden reward each) on the engine's scroll rect.
// Every level is a plain element record laid out by arithmetic; a small pool
// of cell objects is moved over the elements as the row scrolls, so only the
// pooled cells exist as objects. Cells differ in width (the lock line before
// the next level to reach makes a cell wider), so the row lays itself out
// again whenever a cell's width changes. Shared by the events that have such
// a track; each names its model, tables and cell in a traits type:
//   Model, Config, Reward (a track row with level()), View (the row's
//   component class), Cell (the level cell, with gold/free buttons and
//   goldState/freeState badges), kGoldLockFromLevel (golden badges at or
//   above this level start locked while an unlock is pending).
// Main thread only.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "activity/ui/UIActivityComponent.h"
#include "app/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

template <class T>
class RewardTrackElement;

// What a cell offers the row.
template <class T>
class IRewardTrackCell {
 public:
  using View = typename T::View;
  virtual ~IRewardTrackCell() = default;
  virtual engine::RectTransform* rectTransform() = 0;
  virtual engine::GameObject* cellObject() = 0;
  virtual View* view() = 0;
  virtual void view(View* value) = 0;
  virtual int index() const = 0;
  virtual void index(int value) = 0;
  virtual void OnLayout(float x, float width) = 0;
  // None: the cell shows nothing and hides.
  virtual void OnData(RewardTrackElement<T>* element) = 0;
  virtual void SetState(RewardTrackElement<T>& element) = 0;
  virtual void SetFakeNode(engine::RectTransform* fake) = 0;
  virtual void PlayAnimation(bool unlock, float normalized, std::function<void()> onComplete) = 0;
};

// A cell as the row holds it: the interface plus a weak handle on its
// component, so a destroyed cell counts as none.
template <class T>
struct RewardTrackCellRef {
  IRewardTrackCell<T>* cell = nullptr;
  engine::Ref<engine::Object> life;
  IRewardTrackCell<T>* get() const { return life ? cell : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const RewardTrackCellRef& o) const { return get() == o.get(); }
};

// One track level's display state, whether or not a cell shows it.
template <class T>
class RewardTrackElement {
 public:
  using View = typename T::View;
  using Reward = typename T::Reward;
  using Cell = IRewardTrackCell<T>;
  static constexpr float kWidth = 136;
  static constexpr float kLockWidth = 172;

  RewardTrackElement(View* v, std::shared_ptr<Reward> r, int i, bool s) : view(v) {
    reward(std::move(r));
    index = i;
    isStatic = s;
  }

  View* view = nullptr;
  RewardTrackCellRef<T> controller;
  int index = 0;
  bool isStatic = false;
  bool lockTarget = false;
  engine::Ref<engine::RectTransform> fake;
  int level = 0;
  int fs = 1;
  float progress = 0;

  // A cell is assigned and still shows this element.
  bool valid() const {
    Cell* cell = controller.get();
    return cell && cell->index() == index;
  }
  float x() const { return m_x; }
  void x(float value) {
    m_x = value;
    Relayout();
  }
  // A shown cell's own width, else the stored one.
  float width() const {
    if (valid())
      if (engine::RectTransform* rect = controller.get()->rectTransform()) return rect->Size().x;
    return m_width;
  }
  void width(float value) {
    m_width = value;
    Relayout();
  }
  void SetXW(float xv, float w) {
    m_x = xv;
    m_width = w;
    Relayout();
  }
  const std::shared_ptr<Reward>& reward() const { return m_reward; }
  // Sets the record and evaluates it against the current level.
  void reward(std::shared_ptr<Reward> value) {
    m_reward = std::move(value);
    UpdateState(M().currentLevel(), progress, false);
  }
  int gs() const { return m_gs; }
  // Stores the golden state without pushing it to the cell.
  void gs(int value) { m_gs = value; }

  void SetController(Cell* cell, engine::Object* life) {
    controller.cell = cell;
    controller.life = life;
    if (!cell) return;
    cell->index(index);
    if (valid()) {
      cell->OnLayout(m_x, width());
      cell->OnData(this);
    }
  }
  void SetFakeNode(engine::RectTransform* value) {
    fake = value;
    if (valid()) controller.get()->SetFakeNode(value);
  }
  void UpdateState(int lv, float prog, bool goldLocked) {
    if (!m_reward) return;
    level = lv;
    lockTarget = m_reward->level() == lv + 1;
    m_gs = goldLocked && m_reward->level() >= T::kGoldLockFromLevel ? 0 : M().GetRewardState(m_reward->level(), true, lv);
    fs = M().GetRewardState(m_reward->level(), false, lv);
    progress = prog;
    width(lockTarget ? kLockWidth : kWidth);
    if (valid()) controller.get()->OnData(this);
  }
  void SetState(int lv, float prog, int g, int f) {
    level = lv;
    progress = prog;
    m_gs = g;
    fs = f;
    if (valid()) controller.get()->SetState(*this);
  }
  // After the reward window of one side closed (type 0 items or card, 1 chest).
  void OnCloseReward(int type, bool gold) {
    if ((type != 0 && type != 1) || !m_reward) return;
    const int state = M().GetRewardState(m_reward->level(), gold, -1);
    if (gold) m_gs = state;
    else fs = state;
    if (!valid()) return;
    auto* cell = dynamic_cast<typename T::Cell*>(controller.get());
    if (!cell) return;
    auto* badge = gold ? cell->goldState.Get() : cell->freeState.Get();
    if (badge) badge->SetState(state, state == 3, true);
    if (engine::Button* button = gold ? cell->gold.Get() : cell->free.Get()) button->interactable = state != 3;
  }
  // An element that no cell shows completes at once, so sequences waiting
  // for it never stall with input locked.
  void PlayAnimation(bool unlock, float normalized, std::function<void()> onComplete) {
    lockTarget = !unlock;
    if (valid()) {
      controller.get()->PlayAnimation(unlock, normalized, std::move(onComplete));
      return;
    }
    if (onComplete) onComplete();
  }

 private:
  static typename T::Model& M() { return *T::Model::Instance(); }
  void Relayout() {
    if (valid()) controller.get()->OnLayout(m_x, width());
  }

  float m_x = 0;
  float m_width = kWidth;
  std::shared_ptr<Reward> m_reward;
  int m_gs = 0;
};

// The lock of the first track level at or past `level` opens (`unlock`) or
// closes from `normalized` of its clip, with the lock's sounds timed by
// `delay` (the window's timer: delay(seconds, action)); without such a level
// `onComplete` runs at once.
template <class T, class Delay>
void PlayTrackLockAnimation(const std::vector<std::shared_ptr<RewardTrackElement<T>>>& rewards, int level, bool unlock,
                            float normalized, std::function<void()> onComplete, Delay&& delay) {
  std::shared_ptr<RewardTrackElement<T>> target;  // kept while its clip may rebuild the list
  for (const auto& e : rewards)
    if (e->reward() && e->reward()->level() >= level) {
      target = e;
      break;
    }
  if (!target) {
    if (onComplete) onComplete();
    return;
  }
  target->PlayAnimation(unlock, normalized, std::move(onComplete));
  delay(0.4f, [unlock] { AudioManager::PlaySound(unlock ? "sfx_bp_lvlockopen" : "sfx_bp_lvlockclose"); });
  if (!unlock) delay(1.15f, [] { AudioManager::PlaySound("sfx_bp_rewardcross"); });
}

// Every track level shows the model's golden and free states at its current
// level, with the bar at `progress`.
template <class T>
void ShowTrackRewardStates(const std::vector<std::shared_ptr<RewardTrackElement<T>>>& rewards, float progress) {
  auto& model = *T::Model::Instance();
  const int level = model.currentLevel();
  for (const auto& e : rewards) {
    if (!e->reward()) continue;
    const int lv = e->reward()->level();
    e->SetState(level, progress, model.GetRewardState(lv, true, level), model.GetRewardState(lv, false, level));
  }
}

// The row, on the track's content rect. `Self` is the event's row class.
template <class T, class Self>
class RewardTrackList : public UIActivityComponent<typename T::Model, typename T::Config, Self> {
 public:
  using Element = RewardTrackElement<T>;
  using Cell = IRewardTrackCell<T>;
  using CellRef = RewardTrackCellRef<T>;
  using Reward = typename T::Reward;

  bool dirty = false;
  // Invoked after every layout.
  engine::Listeners<> onLayout;

  // Empties the entries and the pool and destroys every child of the content.
  void Clear() {
    m_children.clear();
    m_pool.clear();
    m_index = 0;
    if (engine::Transform* t = this->transform())
      for (int i = t->ChildCount() - 1; i >= 0; --i) engine::Destroy(t->GetChild(i)->gameObject());
  }
  std::shared_ptr<Element> AddChildTemplate(std::shared_ptr<Element> element) {
    if (!element) return nullptr;
    m_children.push_back(element);
    dirty = true;
    return element;
  }
  // None when the cell is missing or has no rect.
  std::shared_ptr<Element> AddChild(Cell* cell, engine::Object* life, std::shared_ptr<Reward> reward, bool isStatic) {
    if (!cell || !life || !cell->rectTransform()) return nullptr;
    auto element = std::make_shared<Element>(self(), std::move(reward), childCount(), isStatic);
    if (isStatic) cell->view(self());
    else AddPoolElement(cell, life, false);
    element->SetController(cell, life);
    m_children.push_back(element);
    dirty = true;
    return element;
  }
  void AddPoolElement(Cell* item, engine::Object* life, bool reset) {
    if (!item || !life) return;
    for (const auto& c : m_pool)
      if (c.get() == item) return;
    if (reset) {
      item->index(-1);
      item->OnData(nullptr);
    }
    item->view(self());
    CellRef ref;
    ref.cell = item;
    ref.life = life;
    m_pool.push_back(ref);
  }
  void fake(engine::RectTransform* value) {
    if (value == m_fake.Get()) return;
    m_fake = value;
    for (auto& e : m_children) e->SetFakeNode(value);
  }
  engine::RectTransform* fake() const { return m_fake.Get(); }
  void RebuildLayout() {
    UpdateIndex();
    DoLayout();
  }
  // Scrolls so that entry `index` (clamped) sits at the left padding, within the content.
  void ScrollTo(int index, float duration, std::function<void()> onComplete) {
    const int n = childCount();
    engine::RectTransform* rect = content();
    if (n == 0 || !rect) {
      if (onComplete) onComplete();
      return;
    }
    index = std::clamp(index, 0, n - 1);
    float target = m_padding.x - m_children[static_cast<size_t>(index)]->x();
    if (target > 0) target = 0;
    if (target < m_xLimit) target = m_xLimit;
    engine::Tweens::KillFor(rect);
    if (duration > 0) {
      engine::TweenTo<float>(
          rect, [rect] { return rect->anchoredPosition.x; }, [rect](float v) { rect->anchoredPosition.x = v; }, target,
          duration)
          .WhenDone([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
          });
      return;
    }
    rect->anchoredPosition = {target, 0};
    if (onComplete) onComplete();
  }
  int childCount() const { return static_cast<int>(m_children.size()); }
  const std::vector<std::shared_ptr<Element>>& children() const { return m_children; }
  const std::deque<CellRef>& pool() const { return m_pool; }
  int firstIndex() const { return m_index; }
  float xLimit() const { return m_xLimit; }
  engine::RectTransform* content() { return this->rectTransform(); }

  // The first shown position from the content's left edge; moves the pool's
  // cells that wrap around (all of them on a jump of a pool's length or more).
  void UpdateIndex() {
    const int n = childCount();
    if (n == 0) return;
    const float edge = -m_x;
    const int half = n / 2;
    const int s = m_children[static_cast<size_t>(half)]->x() > edge ? 0 : half;
    int found = 0;
    for (int i = s; i < n; ++i)
      if (m_children[static_cast<size_t>(i)]->x() > edge) {
        found = std::max(0, i - 1);
        break;
      }
    found = std::min(found, n - 1);
    if (found == m_index) return;
    const int old = m_index;
    m_index = found;
    dirty = true;
    const int d = found - old;
    const int pool = static_cast<int>(m_pool.size());
    if (pool == 0) return;
    if (std::abs(d) >= pool) {
      for (int i = 0; i < pool; ++i) Assign(m_pool[static_cast<size_t>(i)], m_index + i);
      return;
    }
    for (int i = 0; i < std::abs(d); ++i) {
      if (d > 0) {
        CellRef cell = m_pool.front();
        m_pool.pop_front();
        m_pool.push_back(cell);
        Assign(cell, old + pool + i);
      } else {
        CellRef cell = m_pool.back();
        m_pool.pop_back();
        m_pool.push_front(cell);
        Assign(cell, old - 1 - i);
      }
    }
  }
  // Left to right with padding and spacing; the content is at least the view wide.
  void DoLayout() {
    engine::RectTransform* rect = content();
    if (!rect) return;
    if (m_viewWidth < 0) m_viewWidth = rect->Size().x;
    float x = m_padding.x;
    for (auto& e : m_children) {
      e->SetXW(x, e->width());
      x += e->width() + m_spacing;
    }
    if (!m_children.empty()) x -= m_spacing;
    const float total = x + m_padding.y;
    rect->SetSizeWithCurrentAnchors(true, std::max(m_viewWidth, total));
    m_xLimit = std::min(0.f, m_viewWidth - total);
    if (engine::RectTransform* f = m_fake.Get()) {
      f->SetSizeWithCurrentAnchors(true, rect->Size().x);
      f->SetSizeWithCurrentAnchors(false, rect->Size().y);
      for (auto& e : m_children) e->SetFakeNode(f);
    }
    onLayout.Invoke();
  }

  void LateUpdate() override {
    if (engine::RectTransform* rect = content(); rect && rect->anchoredPosition.x != m_x) {
      m_x = rect->anchoredPosition.x;
      UpdateIndex();
    }
    if (dirty) {
      dirty = false;
      DoLayout();
    }
    if (engine::RectTransform* f = m_fake.Get())
      if (engine::RectTransform* rect = content()) f->anchoredPosition = rect->anchoredPosition;
  }

 private:
  Self* self() { return static_cast<Self*>(this); }
  void Assign(const CellRef& cell, int idx) {
    Cell* c = cell.get();
    if (!c) return;
    const int n = childCount();
    if (idx >= 0 && idx < n && m_children[static_cast<size_t>(idx)] && !m_children[static_cast<size_t>(idx)]->isStatic) {
      m_children[static_cast<size_t>(idx)]->SetController(c, cell.life.Get());
      return;
    }
    c->index(-1);
    c->OnData(nullptr);
  }

  std::vector<std::shared_ptr<Element>> m_children;
  std::deque<CellRef> m_pool;
  engine::Vector2 m_padding{20, 20};
  float m_spacing = 8;
  float m_x = 0;
  float m_viewWidth = -1;
  float m_xLimit = 0;
  int m_index = 0;
  engine::Ref<engine::RectTransform> m_fake;
};

}  // namespace Corvane
