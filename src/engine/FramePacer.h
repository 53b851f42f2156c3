#pragma once
// The wake-up times of a loop held to a frame rate. Each frame's deadline is one
// period after the last deadline, not after the moment the loop woke, so late
// wake-ups do not add up and the rate holds at the target. A loop that fell a
// whole period behind (a hitch) starts again from the frame's start instead of
// hurrying through frames to catch up.
#include <chrono>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // When to wake after the frame that began at `frameStart`; with fps <= 0 the
  // frame's start (no wait).
  Clock::time_point Next(Clock::time_point frameStart, int fps);

 private:
  Clock::time_point deadline_{};
  int fps_ = 0;
};

}  // namespace engine
