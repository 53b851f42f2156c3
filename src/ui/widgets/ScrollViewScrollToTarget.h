#pragma once
// Glides a scroll view's content to a registered cell (`ScrollViewScrollToTarget`:
// for `time` + 0.1 s plus one frame, whether or not the goal is reached) or
// to an anchored position (`ScrollViewScrollToTargetPosition`: until it gets
// there or the view reaches an end of its range). A new glide replaces the
// running one; both move on scaled frame time.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class ScrollViewScrollToTarget : public engine::Behaviour {
 public:
  void AddCells(engine::RectTransform* cell);
  void ClearCells() { _cells.clear(); }
  void ScrollTo(engine::RectTransform* cell, float time, int offset = 0);
  void ScrollTo(int index, float time, int offset = 0);
  bool Scrolling() const { return _targetIndex >= 0; }

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::RectTransform> _content;
  std::vector<engine::Ref<engine::RectTransform>> _cells;
  float _smoothTime = 0.1f;
  float _scrollTime = 0.1f;
  engine::Vector2 _velocity{};
  int _targetIndex = -1;
  int _offset = 0;
};

class ScrollViewScrollToTargetPosition : public engine::Behaviour {
 public:
  void ScrollTo(engine::Vector2 targetPosition, float time = 0.5f);
  bool Scrolling() const { return _scroll; }

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::RectTransform> _content;
  float _smoothTime = 0.1f;
  float _minVelocity = 500;
  engine::Vector2 _velocity{};
  engine::Vector2 _targetPosition{};
  bool _scroll = false;
};

// Lays out every root canvas now, so positions read right after a change.
void RefreshAllCanvasLayouts();
