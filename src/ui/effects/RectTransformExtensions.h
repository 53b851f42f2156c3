#pragma once
// Size helpers for rectangular UI nodes. Resizing keeps the node's pivot where
// it is: the lower-left edge moves by -change x pivot and the upper-right edge
// by change x (1 - pivot), per axis.
#include "engine/Math.h"

namespace engine {
class RectTransform;
}

namespace ui {

struct RectTransformExtensions {
  static float GetWidth(const engine::RectTransform* trans);
  static float GetHeight(const engine::RectTransform* trans);
  static void SetWidth(engine::RectTransform* trans, float w);
  static void SetHeight(engine::RectTransform* trans, float h);
  static void SetSizeDelta(engine::RectTransform* trans, engine::Vector2 newSize);
};

}  // namespace ui
