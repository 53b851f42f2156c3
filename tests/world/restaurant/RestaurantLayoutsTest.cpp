// The level cell and the flying key layouts give their controllers every
// child, state and event they use.
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "support/engine/WorldTest.h"
#include "ui/views/LevelCellView.h"
#include "world/restaurant/LevelCellController.h"
#include "world/restaurant/LevelCollectKeyController.h"

namespace restauranttest {
namespace {

// Loads the real layouts from the built-in resources and checks them against the names and timings
// their controllers rely on. A layout is instantiated, its view or animator is looked up, and
// states, clips and events are then searched by name. A renamed child or state in a layout
// therefore fails here rather than during play.
class RestaurantLayoutsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Points at the resources folder of the build, and has to come before a test instantiates a
    // layout.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  }
};

TEST_F(RestaurantLayoutsTest, TheCellLayoutBindsEveryChildAndHasEveryState) {
  engine::GameObject* cell = engine::Resources::InstantiateLayout(Corvane::LevelCellView::AssetPath);
  ASSERT_NE(cell, nullptr);
  // Moved off the origin on purpose: FindChildren has to put the cell back, which the check of x
  // against 0 shows.
  cell->transform()->SetLocalPosition({5, 5, 0});
  Corvane::LevelCellView view;
  EXPECT_TRUE(view.FindChildren(cell->transform()));
  EXPECT_EQ(cell->transform()->LocalPosition().x, 0);
  ASSERT_TRUE(view._anim);
  using C = Corvane::LevelCellController;
  for (const char* state : {C::AnimationIdle, C::AnimationAppear, C::AnimationLoop, C::AnimationOpenBox,
                            C::AnimationMaxKeys}) {
    EXPECT_TRUE(view._anim->Controller()->FindState(state)) << state;
  }
  // The box opening fits the 1.3 s the list waits for it.
  auto clip = view._anim->Controller()->FindClip(C::AnimationOpenBox);
  ASSERT_TRUE(clip);
  EXPECT_LE(clip->length, 1.3f);
  // The key image has an animator of its own, apart from the one of the cell.
  ASSERT_TRUE(view._anim_KeyImage);
  EXPECT_TRUE(view._anim_KeyImage->Controller()->FindState(C::AnimationKeyCollect));
}

TEST_F(RestaurantLayoutsTest, TheFlyingKeyCallsBackWithinItsFlight) {
  engine::GameObject* key = engine::Resources::InstantiateLayout(Corvane::LevelCollectKeyController::AssetPath);
  ASSERT_NE(key, nullptr);
  auto* animator = key->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  auto clip = animator->Controller()->FindClip(Corvane::LevelCollectKeyController::AnimationCollect);
  ASSERT_TRUE(clip);
  // Exactly one event, so one flight reports one key.
  ASSERT_EQ(clip->events.size(), 1u);
  // The event names its receiver by string, so renaming the method means changing the clip too.
  EXPECT_EQ(clip->events[0].function, "OnKeyCollected");
  // The flight starts 50/60 s after the key appears and lasts 34/60 s.
  EXPECT_GE(clip->events[0].time, 50.f / 60.f);
  // 84/60 s is the start plus the flight, 50/60 + 34/60, so the event must fall between about 0.83
  // s and 1.4 s.
  EXPECT_LE(clip->events[0].time, 84.f / 60.f);
}

}  // namespace
}  // namespace restauranttest
