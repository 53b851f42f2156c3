#pragma once
// Masks. A `Mask` clips its children to its rectangle (the mask's own graphic
// draws unless `showMaskGraphic` is off); masks nest by intersection. An
// `InvertedMask` turns the image on its object into a cover with a hole over
// a target: the cover draws everywhere but the hole (with a soft edge of
// `softness` pixels), and a touch in the hole passes through to what lies
// below (the tutorials highlight a button this way).
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/DrawnState.h"

namespace engine {

class Mask : public Behaviour, public DrawnState {
 public:
  void AddDrawnState(StateHash& hash) const override;
  bool showMaskGraphic = true;
  // The screen rectangle children are clipped to (axis-aligned bounds).
  Rect ScreenRect() const;
  void Deserialize(const nlohmann::json& fields) override;
};

class InvertedMask : public Behaviour, public DrawnState {
 public:
  void AddDrawnState(StateHash& hash) const override;
  Ref<RectTransform> target;
  float softness = 16;    // pixels of fading edge around the hole
  Vector2 padding{0, 0};  // grows the hole beyond the target, in pixels

  // The hole on the screen; nothing without a live target.
  std::optional<Rect> HoleScreenRect() const;
  void Deserialize(const nlohmann::json& fields) override;
};

// A screen rectangle around a rect transform's corners (through its canvas).
Rect ScreenBounds(const RectTransform* rect);

}  // namespace engine
