#pragma once
// Deferred work timed by the tweening layer. The returned or started tween
// is the timer: stopping it before it ends means the action never runs.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace CommonUtils {

// Scales `transform` to 1 over `delayTime` seconds and runs `action` when
// that ends (an object not at scale 1 grows or shrinks to 1 meanwhile).
void TransformDelayWork(engine::Transform* transform, float delayTime, std::function<void()> action);
// Runs `callback` after `delay` seconds (real time unless told otherwise).
// A failure inside the callback is caught and logged as
// "DelayedCall Exception: {0}"; it never reaches the tweening layer.
engine::Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

}  // namespace CommonUtils
