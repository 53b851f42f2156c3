/*
 * Coroutines that suspend on an engine awaitable and then call their action, which is taken by
 * value so the coroutine frame keeps it after the caller returns.
 */
#include "app/CommonUtilsDeferred.h"
#include "engine/Routine.h"

namespace CommonUtils {

engine::Routine DelayWork(float delayTime, std::function<void()> action) {
  if (!action) co_return;
  co_await engine::WaitForSeconds{delayTime};
  action();
}

engine::Routine EndOfFrameWork(std::function<void()> action) {
  if (!action) co_return;
  co_await engine::EndOfFrame{};
  action();
}

engine::Routine DelayFrameWork(int32_t frameCount, std::function<void()> action) {
  if (!action) co_return;
  // A count of 2 suspends twice; 0 or -1 never suspends.
  for (; frameCount >= 1; --frameCount) co_await engine::NextFrame{};
  action();
}

engine::Routine SetActivityLayoutVertical() { co_await engine::EndOfFrame{}; }

}  // namespace CommonUtils
