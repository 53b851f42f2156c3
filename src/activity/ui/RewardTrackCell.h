#pragma once
// What the level cells of a reward track (activity/ui/RewardTrackList.h)
// share: the row they belong to and their place in it, and the lock line's
// layout. While the lock line before the next level to reach shows, the cell
// is that much wider and its content sits right of the line; the cell watches
// the line each frame and lays itself (and so the row) out again when it
// shows, hides or changes width. When the row lays out, the claim badges
// (`Badge`, with state() and ValidatePosition(state)) move to their rewards
// again. `T` is the track's traits type; T::Cell derives from this class.
// Main thread only.
#include <functional>

#include "activity/ui/RewardTrackList.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

template <class T, class Badge>
class RewardTrackCell : public IRewardTrackCell<T> {
 public:
  using View = typename T::View;
  using Cell = typename T::Cell;

  engine::Ref<Badge> goldState, freeState;

  View* view() override { return m_view.Get(); }
  void view(View* value) override {
    if (m_view.Get() == value) return;
    DetachView();
    m_view = value;
    if (!value) return;
    engine::Ref<Cell> self = static_cast<Cell*>(this);
    viewListener_ = value->onLayout.Add([self] {
      if (self) self->OnViewLayout();
    });
  }
  int index() const override { return m_index; }
  void index(int value) override { m_index = value; }
  void OnLayout(float x, float /*width*/) override {
    if (engine::RectTransform* rect = this->rectTransform()) rect->anchoredPosition = {x, 0};
  }

 protected:
  // Taps on the level badge, the lock and the two rewards go to the cell's
  // OnClickLevel, OnClickLock and OnClickReward(gold) while it lives; any
  // button may be missing.
  void HookClicks(engine::Button* level, engine::Button* lock, engine::Button* gold, engine::Button* free) {
    engine::Ref<Cell> self = static_cast<Cell*>(this);
    if (level) level->onClick.Add([self] {
        if (self) self->OnClickLevel();
      });
    if (lock) lock->onClick.Add([self] {
        if (self) self->OnClickLock();
      });
    if (gold) gold->onClick.Add([self] {
        if (self) self->OnClickReward(true);
      });
    if (free) free->onClick.Add([self] {
        if (self) self->OnClickReward(false);
      });
  }
  // Sizes the cell to the lock line (when it shows) plus the content, and
  // tells the row to lay out again.
  void DoLayout() {
    engine::RectTransform* rect = this->rectTransform();
    const bool shown = m_lockRect && m_lockRect->gameObject()->ActiveSelf();
    const float lockWidth = shown ? m_lockRect->Size().x : 0.f;
    m_lockRectState = shown;
    m_lockRectWidth = lockWidth;
    if (rect && m_rootRect) {
      rect->SetSizeWithCurrentAnchors(true, lockWidth + m_rootRect->Size().x);
      m_rootRect->anchoredPosition = {lockWidth, 0};
    }
    if (m_view) m_view->dirty = true;
  }
  // Once a frame; a cell without a lock line stops watching.
  void WatchLockLayout() {
    if (!watchLock_) return;
    if (!m_lockRect) {
      watchLock_ = false;
      return;
    }
    CheckLockLayout();
  }
  void CheckLockLayout() {
    if (!m_lockRect) return;
    const bool shown = m_lockRect->gameObject()->ActiveSelf();
    if (shown != m_lockRectState || (shown && m_lockRect->Size().x != m_lockRectWidth)) DoLayout();
  }
  // Stops listening to the row's layout.
  void DetachView() {
    if (m_view && viewListener_) m_view->onLayout.Remove(viewListener_);
    viewListener_ = 0;
  }
  void OnViewLayout() {
    if (goldState) goldState->ValidatePosition(goldState->state());
    if (freeState) freeState->ValidatePosition(freeState->state());
  }

  bool watchLock_ = true;
  int m_index = -1;
  engine::Ref<View> m_view;
  int viewListener_ = 0;
  engine::Ref<engine::RectTransform> m_lockRect, m_rootRect;
  float m_lockRectWidth = 0;
  bool m_lockRectState = false;
};

}  // namespace Corvane
