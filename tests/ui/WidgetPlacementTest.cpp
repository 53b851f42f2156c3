// The shipped layouts place the tag, sorting, visibility and chef-skin
// components where they act: the world maps' tags, the rogue-like map parts'
// visibility switch, the fireworks' sorting and the chef characters' skin.
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"
#include "support/engine/WorldTest.h"
#include "ui/CommonNpcController.h"
#include "ui/widgets/UIParticleOrder.h"
#include "ui/widgets/UIRenderVisible.h"
#include "ui/widgets/WorldMapTags.h"

namespace widget_placement_test {
namespace {

// The tests instantiate layouts from the build's resource folder and check that the widget
// components sit on the expected nodes with the expected values. Load and Child record a failure
// with the path that was not found and return null, so a broken layout is named in the output.
// Where a component acts only over frames, the test steps the world before it looks at the result.
class WidgetPlacementTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  }
  static engine::GameObject* Load(const std::string& path) {
    engine::GameObject* go = engine::Resources::InstantiateLayout(path);
    // ASSERT works only in functions that return void, so this just records the failure; the
    // callers stop themselves with an ASSERT on the result.
    EXPECT_NE(go, nullptr) << path;
    return go;
  }
  static engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    // A null root is passed on as a child that was not found, so it is reported and not
    // dereferenced.
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject() : nullptr;
  }
};

TEST_F(WidgetPlacementTest, EachWorldMapTagsItsWorldAndItsNeighbours) {
  for (int world : {1, 2}) {
    SCOPED_TRACE(world);
    engine::GameObject* map = Load("UI/World" + std::to_string(world) + "/restaurants_CS");
    ASSERT_NE(map, nullptr);
    auto* tag = map->GetComponent<UIWorldMapParm>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->ID, world);
    const std::string buttons = "MapLevel/Viewport/Content/Restaurants/";
    // Either button may be absent from a map, and its tag is then not checked. Where they exist,
    // world 1 must lead on to 2, and world 2 on to 3 and back to 1.
    if (engine::Transform* next = map->transform()->Find(buttons + "NextWorldButton")) {
      auto* nextTag = next->gameObject()->GetComponent<UINextWorldParm>();
      ASSERT_NE(nextTag, nullptr);
      EXPECT_EQ(nextTag->WorldId, world + 1);
    }
    if (engine::Transform* last = map->transform()->Find(buttons + "LastWorldButton")) {
      auto* lastTag = last->gameObject()->GetComponent<UIPreWorldParm>();
      ASSERT_NE(lastTag, nullptr);
      EXPECT_EQ(lastTag->WorldId, world - 1);
    }
  }
}

TEST_F(WidgetPlacementTest, TheRogueLikeMapPartsSwitchTheirRenderNodeByTheirBox) {
  for (const char* part : {"UI/RogueLike/RogueLikeWorld1Part_Loop", "UI/RogueLike/RogueLikeWorld1Part_last"}) {
    SCOPED_TRACE(part);
    engine::GameObject* go = Load(part);
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<UIRenderVisible>(), nullptr);
    auto* box = go->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size.y, 1334);
    // The visibility component waits two ends of frames before its first check, so three steps are
    // enough for a wrong switch-off to show.
    Step(3);
    // Without a UI camera every part stays drawn.
    EXPECT_TRUE(Child(go, "RenderNode")->ActiveSelf());
  }
}

TEST_F(WidgetPlacementTest, TheFireworksSortInTheirWindowAndChefsTakeTheirSkin) {
  engine::GameObject* won = Load("UI/Common/LevelCompletedUI");
  ASSERT_NE(won, nullptr);
  EXPECT_NE(Child(won, "Particle_System")->GetComponent<UIParticleOrder>(), nullptr);
  auto* canvas = won->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // Set before the steps, so the particle order is worked out from 30 and not from the layout's
  // own value. The firework then sorts one above its window, at 31.
  canvas->sortingOrder = 30;
  Step(2);
  auto* firework = Child(won, "Particle_System/FX_Firwork_Green")->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(firework, nullptr);
  EXPECT_EQ(firework->sortingOrder, 31);
  EXPECT_EQ(firework->maskInteraction, engine::SpriteMaskInteraction::None) << "drawn without a sprite mask";
  for (const char* layout : {"UI/PiggyBank/PiggyBankLead", "UI/Activities/PiggyBank/PiggyBankLead",
                             "UI/LegendPiggyBank/Golden/LegendPiggyBankLead", "UI/Common/Promo"}) {
    engine::GameObject* go = Load(layout);
    ASSERT_NE(go, nullptr);
    // The argument true includes inactive children, so a chef that starts hidden is counted.
    // Exactly one is expected: a second controller fails just as a missing one does.
    EXPECT_EQ(go->GetComponentsInChildren<CommonNpcController>(true).size(), 1u) << layout;
  }
}

}  // namespace
}  // namespace widget_placement_test
