// Deferred work timed by tweens.
#include "app/CommonUtilsTweenWork.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "support/engine/WorldTest.h"

namespace common_utils_tween_work_test {
using namespace engine;

namespace {

class CommonUtilsTweenWorkTest : public testsupport::WorldTest {};

TEST_F(CommonUtilsTweenWorkTest, TransformDelayWorkRunsAtScaleOneOrNotAtAllWhenStopped) {
  Transform* t = GameObject::Create("Customer")->transform();
  // Starting at scale 2 makes the change visible: the action has to see 1, not the scale the
  // transform had before.
  t->SetLocalScale({2, 2, 2});
  float scaleAtAction = 0;
  CommonUtils::TransformDelayWork(t, 0.5f, [&] { scaleAtAction = t->LocalScale().x; });
  Step(12, 0.05);
  EXPECT_FLOAT_EQ(scaleAtAction, 1);

  bool ran = false;
  CommonUtils::TransformDelayWork(t, 0.5f, [&] { ran = true; });
  Step(2, 0.05);
  // Only 0.1 s of the 0.5 s have passed. Killing the transform's tweens drops the waiting action
  // as well, although a full second follows.
  Tweens::KillFor(t);
  Step(20, 0.05);
  EXPECT_FALSE(ran);
}

TEST_F(CommonUtilsTweenWorkTest, DelayedCallsFollowTheChosenClockAndAFailureStopsNoOther) {
  Time::SetTimeScale(0);  // game time stands still
  int real = 0, game = 0, after = 0;
  CommonUtils::DelayedCall(0.2f, [&] { ++real; });
  // The last argument false ties the call to game time; without it the delay runs on real time.
  CommonUtils::DelayedCall(0.2f, [&] { ++game; }, false);
  CommonUtils::DelayedCall(0.1f, [] { throw std::runtime_error("boom"); });
  // Due after the throwing call at 0.1 s, so it shows that the exception does not end the other
  // waiting calls.
  CommonUtils::DelayedCall(0.15f, [&] { ++after; });
  CommonUtils::DelayedCall(0.1f, nullptr);
  Step(10, 0.05);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(game, 0);
  Time::SetTimeScale(1);
  // Game time now gains 0.5 s, enough for the 0.2 s call that had been standing still.
  Step(10, 0.05);
  EXPECT_EQ(game, 1);

  bool stopped = true;
  Tween t = CommonUtils::DelayedCall(0.2f, [&] { stopped = false; });
  t.Kill();
  Step(10, 0.05);
  EXPECT_TRUE(stopped);
}

}  // namespace

}  // namespace common_utils_tween_work_test
