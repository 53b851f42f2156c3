#pragma once
// Deferred work: routines that run an action after some seconds of game time,
// at the end of the frame or after some frames. The caller starts the routine
// on a host of its own; it ends early, without its action, when the host is
// destroyed or deactivated. An absent action ends the routine at its first step.
//
//   host->StartRoutine(CommonUtils::DelayWork(1.5f, [] { ShowTip(); }));
#include <cstdint>
#include <functional>

#include "engine/Routine.h"

namespace CommonUtils {

// Waits `delayTime` seconds of game time, then runs `action`.
engine::Routine DelayWork(float delayTime, std::function<void()> action);
// Runs `action` at the end of the current frame.
engine::Routine EndOfFrameWork(std::function<void()> action);
// Runs `action` after `frameCount` frames; at once (inside the start call)
// for a count of 0 or less.
engine::Routine DelayFrameWork(int32_t frameCount, std::function<void()> action);
// Waits for the end of the frame and changes nothing.
engine::Routine SetActivityLayoutVertical();

}  // namespace CommonUtils
