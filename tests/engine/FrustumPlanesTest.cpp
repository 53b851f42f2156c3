// The orthographic camera's view planes, the box test against them, a 2D
// box's world bounds, and the hook for atlases that are not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "support/engine/WorldTest.h"

namespace {

using namespace engine;

class FrustumPlanesTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Screen::SetResolution(400, 200);  // aspect 2
    SpriteAtlas::ClearCache();
    SpriteAtlas::SetMissingAtlasHandler({});
    camera = GameObject::Create("Cam")->AddComponent<Camera>();
    camera->orthographicSize = 5;  // sees x in [-10, 10], y in [-5, 5]
    camera->transform()->SetPosition({0, 0, -10});
  }
  void TearDown() override {
    SpriteAtlas::SetMissingAtlasHandler({});
    SpriteAtlas::ClearCache();
    WorldTest::TearDown();
  }
  Camera* camera = nullptr;
};

TEST_F(FrustumPlanesTest, BoxesInsideTouchingOrOutsideTheView) {
  const FrustumPlanes planes = camera->CalculateFrustumPlanes();
  struct Case {
    Vector3 center, extents;
    bool seen;
  };
  const std::vector<Case> cases = {
      {{0, 0, 0}, {1, 1, 0}, true},
      {{10.5f, 0, 0}, {1, 1, 0}, true},    // overlaps the right edge
      {{11.5f, 0, 0}, {1, 1, 0}, false},   // beyond the right edge
      {{-11.5f, 0, 0}, {1, 1, 0}, false},  // beyond the left edge
      {{0, 6.5f, 0}, {1, 1, 0}, false},    // above
      {{0, -5.5f, 0}, {1, 1, 0}, true},    // overlaps the bottom edge
      {{0, 0, -10}, {1, 1, 0}, false},     // at the camera, in front of the near plane
      {{0, 0, 995}, {1, 1, 0}, false},     // beyond the far plane
      {{30, 0, 0}, {25, 1, 0}, true},      // wide box reaching in
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TestPlanesAABB(planes, Bounds{c.center, c.extents}), c.seen)
        << c.center.x << "," << c.center.y << "," << c.center.z;
  }
  EXPECT_TRUE(TestPlanesAABB({}, Bounds{{1e6f, 0, 0}, {0, 0, 0}}));  // no planes: seen
}

TEST_F(FrustumPlanesTest, PlanesFollowTheCameraPosition) {
  camera->transform()->SetPosition({100, 0, -10});
  const FrustumPlanes planes = camera->CalculateFrustumPlanes();
  EXPECT_FALSE(TestPlanesAABB(planes, Bounds{{0, 0, 0}, {1, 1, 0}}));
  EXPECT_TRUE(TestPlanesAABB(planes, Bounds{{95, 0, 0}, {1, 1, 0}}));
}

TEST_F(FrustumPlanesTest, BoxColliderBoundsUseOffsetAndScale) {
  GameObject* go = GameObject::Create("Box");
  go->transform()->SetPosition({2, 3, 1});
  go->transform()->SetLocalScale({2, -1, 1});
  auto* box = go->AddComponent<BoxCollider2D>();
  box->size = {4, 6};
  box->offset = {1, 1};
  const Bounds b = box->bounds();
  EXPECT_FLOAT_EQ(b.center.x, 4);
  EXPECT_FLOAT_EQ(b.center.y, 2);
  EXPECT_FLOAT_EQ(b.center.z, 1);
  EXPECT_FLOAT_EQ(b.extents.x, 4);
  EXPECT_FLOAT_EQ(b.extents.y, 3);  // a mirrored scale still gives a positive size
}

TEST_F(FrustumPlanesTest, MissingAtlasGoesToTheHandlerOnceAndItsOwnLoadsDoNotLoop) {
  std::vector<std::string> asked;
  SpriteAtlas::SetMissingAtlasHandler([&](std::string_view path) {
    asked.emplace_back(path);
    // Asking for another missing atlas from inside is not handed back.
    return SpriteAtlas::Load(std::string(path) + "/" + std::string(path));
  });
  auto first = SpriteAtlas::Load("Nowhere");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Path(), "Nowhere/Nowhere");
  EXPECT_EQ(SpriteAtlas::Load("Nowhere"), first);  // cached under the asked name
  EXPECT_EQ(asked, std::vector<std::string>{"Nowhere"});
}

TEST_F(FrustumPlanesTest, NullAnswerAndNoHandlerKeepTheEmptyAtlas) {
  SpriteAtlas::SetMissingAtlasHandler([](std::string_view) { return std::shared_ptr<SpriteAtlas>(); });
  auto atlas = SpriteAtlas::Load("Gone");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->Count(), 0u);
  EXPECT_EQ(atlas->Path(), "Gone");
  SpriteAtlas::SetMissingAtlasHandler({});
  EXPECT_FALSE(SpriteAtlas::HasMissingAtlasHandler());
  EXPECT_TRUE(SpriteAtlas::Find("Other", "x")->placeholder);
}

}  // namespace
