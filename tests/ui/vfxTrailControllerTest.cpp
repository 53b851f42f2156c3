// The trail effect: made under the window root, a straight move over its
// duration, then gone.
#include <gtest/gtest.h>

#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/ParticleSystem.h"
#include "support/engine/WorldTest.h"
#include "ui/UIRoot.h"
#include "ui/vfx_Trail_001Controller.h"

namespace vfx_trail_controller_test {

namespace {

class VfxTrailControllerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  }
  // Runs whole frames of 1/60 s. Adding 0.5 rounds to the nearest count, so a product just under
  // 36 for 0.6 s still gives 36 frames instead of being cut to 35.
  static void StepSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine::World::Step(1.0 / 60);
  }
};

TEST_F(VfxTrailControllerTest, TheTrailMovesInAStraightLineAndIsDestroyedAtTheEnd) {
  vfx_Trail_001Controller* trail = vfx_Trail_001Controller::Open();
  ASSERT_NE(trail, nullptr);
  EXPECT_TRUE(trail->gameObject()->IsChildOf(Corvane::UIRoot::Instance()->mRoot.Get()));
  EXPECT_NE(trail->gameObject()->GetComponent<engine::ParticleSystem>(), nullptr) << "the template's particle object";
  // The Ref turns false once the object is destroyed, which the raw trail pointer can't tell;
  // after the end only the Ref may be used.
  engine::Ref<engine::GameObject> go(trail->gameObject());
  // Read before Init, whose two points carry depths 99 and -7, so a depth taken from either of
  // them would fail the check below.
  const float z = trail->transform()->Position().z;
  trail->Init({0, 0, 99}, {100, 50, -7}, 1.0f);
  EXPECT_FLOAT_EQ(trail->duration, 1.0f);
  EXPECT_NEAR(trail->transform()->Position().x, 0, 1e-3);
  EXPECT_FLOAT_EQ(trail->transform()->Position().z, z) << "its own depth is kept";
  StepSeconds(0.5);
  ASSERT_TRUE(go);
  const engine::Vector3 mid = trail->transform()->Position();
  // Halfway through, only the bounds are checked, not x = 50, which leaves the speed along the way
  // open. The target (100, 50) makes y half of x everywhere on the line.
  EXPECT_GT(mid.x, 0);
  EXPECT_LT(mid.x, 100);
  EXPECT_NEAR(mid.y, mid.x / 2, 0.5) << "on the straight line";
  // 1.1 s in total, just past the duration of 1 s.
  StepSeconds(0.6);
  EXPECT_FALSE(go) << "gone once its duration is over";
}

TEST_F(VfxTrailControllerTest, ATrailDestroyedEarlyEndsQuietly) {
  vfx_Trail_001Controller* trail = vfx_Trail_001Controller::Open();
  ASSERT_NE(trail, nullptr);
  trail->Init({0, 0, 0}, {10, 0, 0}, 0.5f);
  // Destroyed before a single frame, so the move and the timed destroy from Init are both still
  // waiting; the second stepped below is longer than their 0.5 s.
  engine::Destroy(trail->gameObject());
  StepSeconds(1.0);  // the move and the timed destroy find nothing and do nothing
  SUCCEED();
}

}  // namespace

}  // namespace vfx_trail_controller_test
