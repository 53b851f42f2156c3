#pragma once
// Frame time. Scaled time follows the time scale; unscaled and real time do
// not. Under test the clock only moves when World::Step is called.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float DeltaTime();          // scaled seconds of the current frame
  static float UnscaledDeltaTime();  // seconds of the current frame
  static double GameTime();          // scaled seconds since start
  static double UnscaledTime();      // unscaled seconds since start
  static double RealtimeSinceStartup();
  static int64_t FrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);  // <= 0 means as fast as possible

 private:
  friend class World;
  static void Advance(double seconds);
  static void Reset();
};

}  // namespace engine
