#include "engine/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace engine {
namespace frame_pacer_test {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// A simulated loop: each frame begins when the last wait ends plus a late
// wake-up and (when the frame's work outlasts the wait) the work's overrun;
// returns the start of the frame after `frames` frames.
struct Loop {
  FramePacer pacer;
  Clock::time_point start{Clock::duration(1'000'000'000)};
  Clock::time_point now = start;

  Clock::time_point RunFrame(int fps, Clock::duration work, Clock::duration lateWake) {
    const Clock::time_point frameStart = now;
    const Clock::time_point wake = pacer.Next(frameStart, fps);
    const Clock::time_point workDone = frameStart + work;
    now = (wake > workDone ? wake : workDone) + lateWake;
    return wake;
  }
};

double FramesPerSecond(const Loop& loop, int frames) {
  return frames / std::chrono::duration<double>(loop.now - loop.start).count();
}

TEST(FramePacerTest, LateWakeUpsDoNotLowerTheRate) {
  // Waking 0.7 ms late each frame used to give 57.5 frames a second at 60.
  struct Case {
    int fps;
    microseconds work, lateWake;
  } cases[] = {{60, microseconds(2000), microseconds(700)},
               {60, microseconds(15000), microseconds(900)},
               {30, microseconds(1000), microseconds(2500)},
               {60, microseconds(0), microseconds(0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fps);
    Loop loop;
    const int frames = 600;
    for (int i = 0; i < frames; ++i) loop.RunFrame(c.fps, c.work, c.lateWake);
    EXPECT_NEAR(FramesPerSecond(loop, frames), c.fps, c.fps * 0.005);
  }
}

TEST(FramePacerTest, AHitchStartsAgainInsteadOfRushingFrames) {
  Loop loop;
  for (int i = 0; i < 10; ++i) loop.RunFrame(60, milliseconds(1), microseconds(0));
  // A frame whose work takes 200 ms: the next deadline is a period after the
  // frame that follows it began, not a burst of twelve frames without a wait.
  loop.RunFrame(60, milliseconds(200), microseconds(0));
  const Clock::time_point afterHitch = loop.now;
  const Clock::time_point wake = loop.RunFrame(60, milliseconds(1), microseconds(0));
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
  EXPECT_EQ(wake, afterHitch + period);
  // A frame that overran by less than a period is made up by the next wait.
  const Clock::time_point before = loop.now;
  const Clock::time_point lastDeadline = wake;
  loop.RunFrame(60, milliseconds(20), microseconds(0));
  EXPECT_EQ(loop.now, before + milliseconds(20));
  const Clock::time_point nextWake = loop.RunFrame(60, milliseconds(1), microseconds(0));
  EXPECT_EQ(nextWake, lastDeadline + 2 * period);
}

TEST(FramePacerTest, NoRateMeansNoWaitAndANewRateStartsFromTheFrame) {
  FramePacer pacer;
  const Clock::time_point t0{Clock::duration(5'000'000)};
  EXPECT_EQ(pacer.Next(t0, 0), t0);
  EXPECT_EQ(pacer.Next(t0, -1), t0);
  const auto at60 = pacer.Next(t0, 60);
  EXPECT_GT(at60, t0);
  // Changing to 30 frames a second measures from the frame's own start.
  const Clock::time_point t1 = at60 + microseconds(100);
  const auto period30 = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 30));
  EXPECT_EQ(pacer.Next(t1, 30), t1 + period30);
}

}  // namespace frame_pacer_test
}  // namespace engine
