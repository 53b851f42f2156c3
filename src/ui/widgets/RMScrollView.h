#pragma once
// A scroll view that tells a tap from a drag itself: a release held at least
// `MinTapTime` ms and less than 120 pixels from where the press began is a
// tap, and every `RMEmptyButton` under the release point hears it, so
// invisible buttons inside a draggable scene react to taps while drags scroll.
#include <functional>

#include "engine/Math.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/ScrollRect.h"

class RMScrollView : public engine::ScrollRect, public engine::PointerUpHandler {
 public:
  using OnTapEventDelegate = std::function<void()>;
  static constexpr int MinTapTime = 50;          // milliseconds
  static constexpr float MaxTapDistance = 120;   // screen pixels

  bool IsTouched = false;
  engine::Vector2 LastTouchPoint{0, 0};
  double LastDownTime = 0;  // the engine's real-time clock, seconds
  OnTapEventDelegate OnTapScreen;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  // Raises every invisible button under the release point, in hit order.
  void OnPointerClick(engine::PointerEventData& e);
};
