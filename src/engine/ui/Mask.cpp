/*
 * Works out the axis-aligned screen boxes behind both kinds of mask, and hashes the fields that
 * decide how each is drawn.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiJson.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Mask);
ENGINE_REGISTER_COMPONENT(InvertedMask);

Rect ScreenBounds(const RectTransform* rect) {
  if (!rect) return {};
  Canvas* canvas = rect->gameObject()->GetComponentInParent<Canvas>();
  // The box starts inside out, so the first corner sets all four edges. Corners from (10, 20) to
  // (110, 70) give x 10, y 20, width 100, height 50.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector3 w : rect->GetWorldCorners()) {
    Vector2 s = canvas ? canvas->WorldToScreen(w) : Vector2{w.x, w.y};
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Mask::ScreenRect() const { return ScreenBounds(gameObject()->rectTransform()); }

void Mask::Deserialize(const nlohmann::json& f) { uijson::Read(f, "showMaskGraphic", showMaskGraphic); }

std::optional<Rect> InvertedMask::HoleScreenRect() const {
  RectTransform* t = target.Get();
  if (!t || !t->gameObject()->ActiveInHierarchy()) return std::nullopt;
  Rect r = ScreenBounds(t);
  // Padding counts twice in the size because the origin has moved back by it: x 100, width 50 and
  // padding 10 give x 90, width 70.
  return Rect{r.x - padding.x, r.y - padding.y, r.width + 2 * padding.x, r.height + 2 * padding.y};
}

void InvertedMask::Deserialize(const nlohmann::json& f) {
  uijson::Read(f, "softness", softness);
  uijson::Read(f, "padding", padding);
}

void Mask::AddDrawnState(StateHash& hash) const { hash.Add(showMaskGraphic); }

void InvertedMask::AddDrawnState(StateHash& hash) const {
  hash.Add(static_cast<const void*>(target.Get()));
  hash.Add(softness);
  hash.Add(padding);
}

}  // namespace engine
