#pragma once
// What a touch on a guide's touch layer (the mask or the touch-anywhere
// layer) reports to the guide that owns it.
#include <functional>

#include "engine/Math.h"

namespace Corvane {

enum class GGTouchMaskEnum : int {
  Within = 0,   // inside the hole
  Outside = 1,
};

// The result, the touch as a canvas point and as a screen point in pixels.
using GuideTouchAction = std::function<void(GGTouchMaskEnum result, engine::Vector2 canvasPoint,
                                            engine::Vector2 screenPoint)>;

}  // namespace Corvane
