/*
 * Uses tweens as timers: one scales a transform and hangs the action on its completion, the other
 * wraps a callback for a delayed call.
 */
#include "app/CommonUtilsTweenWork.h"

#include <exception>

#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "sdk/DebugUtil.h"

namespace CommonUtils {

void TransformDelayWork(engine::Transform* transform, float delayTime, std::function<void()> action) {
  if (!transform) return;
  engine::Tween t = engine::ScaleTo(transform, 1.f, delayTime);
  // Without an action the scaling still runs.
  if (action) t.WhenDone(std::move(action));
}

engine::Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  // The lambda owns the callback because it runs after this function has returned.
  auto wrapper = [callback = std::move(callback)] {
    if (!callback) return;
    try {
      callback();
    } catch (const std::exception& e) {
      CorvaneKit::DebugUtil::LogError("DelayedCall Exception: {0}", std::string(e.what()));
    } catch (...) {
      CorvaneKit::DebugUtil::LogError("DelayedCall Exception: {0}", std::string("unknown failure"));
    }
  };
  return engine::CallAfter(delay, std::move(wrapper), ignoreTimeScale);
}

}  // namespace CommonUtils
