// The robot and a level tutorial: it follows only a tutorial that was handed
// over and runs, taps each step's target once, and again after the retry time.
#include <gtest/gtest.h>

#include "engine/Math.h"
#include "level/robot/RobotGuideFollower.h"
#include "support/engine/WorldTest.h"

namespace robottest {
namespace {

using Corvane::IRobotGuide;
using Corvane::RobotGuideFollower;

// A test plays the tutorial by assigning these fields between frames. When the step waits for no
// tap, the query returns false before it writes to either output.
class ScriptedGuide final : public IRobotGuide {
 public:
  bool IsRunning() override { return running; }
  bool CurrentTouchTarget(engine::Vector2* screenPoint, int* taps) override {
    if (!waitsForTap) return false;
    *screenPoint = {120, 340};
    if (taps) *taps = tapsNeeded;
    return true;
  }
  int CurrentGuideId() override { return group; }
  int CurrentStepId() override { return step; }

  bool running = true;
  bool waitsForTap = true;
  int tapsNeeded = 1;
  int group = 7;
  int step = 0;
};

class RobotGuideFollowerTest : public testsupport::WorldTest {
 protected:
  // The guide is handed over through a static setter and is a local object of the test, so it is
  // cleared here; otherwise a later test could reach a guide that has gone out of scope.
  void TearDown() override {
    RobotGuideFollower::SetGuide(nullptr);
    WorldTest::TearDown();
  }
};

TEST_F(RobotGuideFollowerTest, TheRobotTapsTheStepsOfAHandedOverTutorialOnce) {
  RobotGuideFollower follower;
  RobotGuideFollower::SetGuide(nullptr);
  EXPECT_FALSE(follower.AfterFrame()) << "no tutorial: the robot plays on its own";
  EXPECT_FALSE(RobotGuideFollower::GuideRunning());

  ScriptedGuide guide;
  RobotGuideFollower::SetGuide(&guide);
  EXPECT_TRUE(RobotGuideFollower::GuideRunning());
  EXPECT_TRUE(follower.AfterFrame());
  EXPECT_EQ(follower.Taps(), 1);
  Step(10);
  EXPECT_TRUE(follower.AfterFrame());
  EXPECT_EQ(follower.Taps(), 1) << "the same step within the retry time";
  // A single frame as long as the whole retry time ends the wait, however much the ten frames
  // before it added.
  Step(1, RobotGuideFollower::kRetrySeconds);
  follower.AfterFrame();
  EXPECT_EQ(follower.Taps(), 2) << "the step still waits after the retry time";

  guide.step = 1;
  guide.tapsNeeded = 2;
  follower.AfterFrame();
  // Two taps so far plus the two this step needs make 4. No frame is stepped in between, so it is
  // the changed step id that lifts the wait.
  EXPECT_EQ(follower.Taps(), 4) << "a new step at once, with its double tap";
  guide.waitsForTap = false;
  guide.step = 2;
  EXPECT_TRUE(follower.AfterFrame()) << "a step that waits for the level still holds the robot";
  EXPECT_EQ(follower.Taps(), 4);

  guide.running = false;
  EXPECT_FALSE(follower.AfterFrame());
}

}  // namespace
}  // namespace robottest
