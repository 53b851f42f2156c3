#pragma once
// Invisible touch targets. They draw nothing but still take the pointer:
// `RMEmptyButton` raises its own click event (an `RMScrollView` above it
// raises it on a tap), `RMEmptyRaycast` only stops touches.
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

class RMEmptyRaycast : public engine::Graphic {
 public:
  void Describe(engine::DrawList&, const engine::DrawContext&) const override {}
};

class RMEmptyButton : public RMEmptyRaycast {
 public:
  // Subscribe with Add, unsubscribe with Remove.
  engine::Listeners<> OnPointClick;

  void OnClick() const { OnPointClick.Invoke(); }
};
