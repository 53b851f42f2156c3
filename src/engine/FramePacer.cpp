/*
 * Steps a deadline one period per frame, starting anew when the rate changes.
 */
#include "engine/FramePacer.h"

namespace engine {

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point frameStart, int fps) {
  if (fps <= 0) {
    fps_ = 0;
    return frameStart;
  }
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  if (fps != fps_) {
    fps_ = fps;
    deadline_ = frameStart;
  }
  deadline_ += period;
  // At 100 fps, deadline 100 ms and frame start 115 give 125, not 110.
  if (deadline_ <= frameStart) deadline_ = frameStart + period;
  return deadline_;
}

}  // namespace engine
