/*
 * Glides a scroll view's content with SmoothDamp, either to a registered cell or to a given
 * anchored position. In both classes Awake finds the view and its content, ScrollTo stores the
 * goal and refreshes the layouts, and Update moves the content a little each frame until the glide
 * ends. Without a target, Update returns at once.
 */
#include "ui/widgets/ScrollViewScrollToTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiMath.h"
#include "engine/Math.h"

ENGINE_REGISTER_COMPONENT(ScrollViewScrollToTarget);
ENGINE_REGISTER_COMPONENT(ScrollViewScrollToTargetPosition);

void RefreshAllCanvasLayouts() {
  for (engine::GameObject* root : engine::GameObject::Roots())
    for (engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>(false))
      if (engine::RectTransform* rt = canvas->gameObject()->rectTransform()) engine::LayoutRebuilder::Rebuild(rt);
}

void ScrollViewScrollToTarget::Awake() {
  _scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
  if (engine::ScrollRect* s = _scrollRect.Get()) _content = s->content;
}

// The order of the calls matters: it defines the index that ScrollTo takes.
void ScrollViewScrollToTarget::AddCells(engine::RectTransform* cell) {
  if (!cell) {
    engine::Debug::LogError("cell is null");
    return;
  }
  _cells.emplace_back(cell);
}

// Finds the cell's index and passes it on; a null or unregistered cell leaves any current glide as
// it is.
void ScrollViewScrollToTarget::ScrollTo(engine::RectTransform* cell, float time, int offset) {
  for (std::size_t i = 0; i < _cells.size(); ++i)
    if (cell && _cells[i].Get() == cell) {
      ScrollTo(static_cast<int>(i), time, offset);
      return;
    }
}

void ScrollViewScrollToTarget::ScrollTo(int index, float time, int offset) {
  if (index < 0 || index >= static_cast<int>(_cells.size())) return;
  _targetIndex = index;
  _offset = offset;
  _smoothTime = time;
  // SmoothDamp only approaches its goal, so the glide gets 0.1 s beyond the smoothing time: 0.3
  // runs for about 0.4.
  _scrollTime = time + 0.1f;
  _velocity = {};
  // Update measures cell positions, which are right only once pending layout changes have been
  // applied.
  RefreshAllCanvasLayouts();
}

void ScrollViewScrollToTarget::Update() {
  if (_targetIndex < 0) return;
  engine::RectTransform* content = _content.Get();
  engine::RectTransform* cell =
      _targetIndex < static_cast<int>(_cells.size()) ? _cells[static_cast<std::size_t>(_targetIndex)].Get() : nullptr;
  engine::ScrollRect* view = _scrollRect.Get();
  if (!content || !cell || !view) {
    // The cell or content went away mid-glide: nothing left to move.
    _targetIndex = -1;
    return;
  }
  // Both positions are taken into the view's space, so their difference is in the same units
  // whatever the canvas scale.
  engine::Transform* space = view->transform();
  engine::Vector3 c = space->InverseTransformPoint(content->Position());
  engine::Vector3 e = space->InverseTransformPoint(cell->Position());
  engine::Vector2 size = cell->Size();
  // Recomputed each frame, so the goal follows layout changes; the axis not scrolled keeps its
  // value. Horizontally, a cell pivot 300 right of the content's, width 100 and pivot 0.5, gives
  // -300 + 50 = -250 and brings its left edge to the start; an offset of 10 makes it -240.
  // Vertically the top edge is used, with signs reversed: 300 below gives 300 - 50 = 250, or 240
  // with the offset.
  engine::Vector2 goal =
      view->horizontal
          ? engine::Vector2{c.x - e.x + size.x * cell->pivot.x + static_cast<float>(_offset), content->anchoredPosition.y}
          : engine::Vector2{content->anchoredPosition.x,
                            c.y - e.y - (size.y * (1 - cell->pivot.y) + static_cast<float>(_offset))};
  float dt = engine::Time::DeltaTime();
  content->anchoredPosition = engine::SmoothDamp(content->anchoredPosition, goal, _velocity, _smoothTime, dt);
  // The frame that finds the time used up has already moved the content once more; -1 then marks
  // the component idle.
  if (_scrollTime < 0)
    _targetIndex = -1;
  else
    _scrollTime -= dt;
}

void ScrollViewScrollToTargetPosition::Awake() {
  _scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
  if (engine::ScrollRect* s = _scrollRect.Get()) _content = s->content;
}

// The target is in the content's anchoredPosition space, so no cell is measured.
void ScrollViewScrollToTargetPosition::ScrollTo(engine::Vector2 targetPosition, float time) {
  _smoothTime = time;
  _velocity = {};
  _targetPosition = targetPosition;
  _scroll = true;
  RefreshAllCanvasLayouts();
}

void ScrollViewScrollToTargetPosition::Update() {
  if (!_scroll) return;
  engine::RectTransform* content = _content.Get();
  engine::ScrollRect* view = _scrollRect.Get();
  if (!content || !view) {
    _scroll = false;
    return;
  }
  // Lifts a slow velocity to the minimum and keeps its direction, so the tail of the glide doesn't
  // crawl: with a minimum of 50, -20 becomes -50. Zero stays zero, as it has no direction.
  auto raise = [this](float v) {
    if (v == 0 || std::fabs(v) >= _minVelocity) return v;
    return v > 0 ? _minVelocity : -_minVelocity;
  };
  _velocity = {raise(_velocity.x), raise(_velocity.y)};
  content->anchoredPosition =
      engine::SmoothDamp(content->anchoredPosition, _targetPosition, _velocity, _smoothTime, engine::Time::DeltaTime());
  engine::Vector2 n = view->NormalizedPosition();
  float along = view->horizontal ? n.x : n.y;
  if (along > 0.9999f || along < 0.0001f || content->anchoredPosition == _targetPosition) _scroll = false;
}
