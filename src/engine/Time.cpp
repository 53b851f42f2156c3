/*
 * Keeps one process-wide clock, without a lock, that the getters read and Advance moves, each call
 * counting as one frame.
 */
#include "engine/Time.h"

namespace engine {
namespace {
struct Clock {
  float delta = 0, unscaledDelta = 0, scale = 1;
  double game = 0, unscaled = 0;
  int64_t frames = 0;
  int targetFps = -1;
};
Clock gClock;
}  // namespace

float Time::DeltaTime() { return gClock.delta; }
float Time::UnscaledDeltaTime() { return gClock.unscaledDelta; }
double Time::GameTime() { return gClock.game; }
double Time::UnscaledTime() { return gClock.unscaled; }
double Time::RealtimeSinceStartup() { return gClock.unscaled; }
int64_t Time::FrameCount() { return gClock.frames; }
float Time::TimeScale() { return gClock.scale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { gClock.scale = scale < 0 ? 0 : scale; }
int Time::TargetFrameRate() { return gClock.targetFps; }
void Time::SetTargetFrameRate(int fps) { gClock.targetFps = fps; }

void Time::Advance(double seconds) {
  if (seconds < 0) seconds = 0;
  gClock.unscaledDelta = static_cast<float>(seconds);
  gClock.delta = static_cast<float>(seconds * gClock.scale);
  // The totals add double values rather than the float deltas, so float rounding does not build
  // up. With 0.02 seconds at scale 0.5, unscaled grows by 0.02 and game by 0.01.
  gClock.unscaled += seconds;
  gClock.game += seconds * gClock.scale;
  ++gClock.frames;
}

void Time::Reset() { gClock = Clock{}; }

}  // namespace engine
