// The UI root's camera planes and atlas answers, and the child switched by
// whether its box is in the UI camera's view.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../engine/UiTestSupport.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/Log.h"
#include "support/engine/WorldTest.h"
#include "ui/UIRoot.h"
#include "ui/widgets/UIRenderVisible.h"

namespace ui_render_visible_test {
using namespace engine;
using namespace uitest;

namespace {

class UIRenderVisibleTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SpriteAtlas::ClearCache();
    // A root made from its layout: the camera is set before it wakes.
    GameObject* go = GameObject::Create("UIRoot");
    go->SetActive(false);
    camera = GameObject::Create("UICamera", go)->AddComponent<Camera>();
    camera->orthographicSize = 5;  // 400x300: x in [-6.67, 6.67], y in [-5, 5]
    camera->transform()->SetPosition({0, 0, -10});
    root = go->AddComponent<Corvane::UIRoot>();
    root->mUICamera = camera;
    go->SetActive(true);
  }
  void TearDown() override {
    SpriteAtlas::SetMissingAtlasHandler({});
    SpriteAtlas::ClearCache();
    UiTest::TearDown();
  }
  UIRenderVisible* MakeVisible(Vector3 at) {
    GameObject* go = GameObject::Create("Item");
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider2D>()->size = {1, 1};
    node = GameObject::Create("RenderNode", go);
    return go->AddComponent<UIRenderVisible>();
  }
  Camera* camera = nullptr;
  Corvane::UIRoot* root = nullptr;
  GameObject* node = nullptr;
};

TEST_F(UIRenderVisibleTest, RootKeepsTheCameraPlanesFromItsCreation) {
  ASSERT_EQ(root->CameraPlanes().size(), 6u);
  EXPECT_TRUE(TestPlanesAABB(root->CameraPlanes(), Bounds{{6, 0, 0}, {0.5f, 0.5f, 0}}));
  EXPECT_FALSE(TestPlanesAABB(root->CameraPlanes(), Bounds{{8, 0, 0}, {0.5f, 0.5f, 0}}));
  camera->transform()->SetPosition({50, 0, -10});  // taken once: moving later changes nothing
  EXPECT_TRUE(TestPlanesAABB(root->CameraPlanes(), Bounds{{6, 0, 0}, {0.5f, 0.5f, 0}}));
}

TEST_F(UIRenderVisibleTest, RootAnswersAtlasRequestsFromTheFolderOfTheAtlasName) {
  const auto dir = Application::PersistentDataPath() / "res";
  std::filesystem::create_directories(dir / "Common");
  std::ofstream(dir / "Common" / "Common.json") << R"({"sprites":[{"name":"btn_ok","size":[10,10]}]})";
  Resources::SetBuiltInRoot(dir);
  Step();  // the root starts and registers
  ASSERT_TRUE(SpriteAtlas::HasMissingAtlasHandler());
  testsupport::CapturingLogHandler* log = nullptr;
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  log = handler.get();
  auto previous = Debug::Handler();
  Debug::SetHandler(handler);
  auto sprite = SpriteAtlas::Find("Common", "btn_ok");
  Debug::SetHandler(previous);
  EXPECT_FALSE(sprite->placeholder);
  EXPECT_TRUE(log->Contains("开始加载[Common]图集"));
  Destroy(root->gameObject());
  Step();
  EXPECT_FALSE(SpriteAtlas::HasMissingAtlasHandler());
}

// A missing atlas asked for by its bare name or by its path is looked for,
// and reported, once under "<name>/<name>".
TEST_F(UIRenderVisibleTest, AMissingAtlasIsNamedOnceWhetherAskedByNameOrByPath) {
  Step();  // the root starts and registers
  for (const char* request : {"Gone", "Gone/Gone"}) {
    SCOPED_TRACE(request);
    SpriteAtlas::ClearCache();
    auto handler = std::make_shared<testsupport::CapturingLogHandler>();
    auto previous = Debug::Handler();
    Debug::SetHandler(handler);
    auto sprite = SpriteAtlas::Find(request, "btn_ok");
    Debug::SetHandler(previous);
    EXPECT_TRUE(sprite->placeholder);
    EXPECT_TRUE(handler->Contains("atlas not found in any atlas folder: Gone/Gone"));
    EXPECT_FALSE(handler->Contains("Gone/Gone/Gone"));
  }
}

TEST_F(UIRenderVisibleTest, ChildFollowsWhetherTheBoxIsInView) {
  UIRenderVisible* v = MakeVisible({20, 0, 0});
  Step(3);  // two ends of frames before the first check
  EXPECT_TRUE(v->openAABB);
  EXPECT_FALSE(node->ActiveSelf());
  v->transform()->SetPosition({1, 1, 0});
  Step();
  EXPECT_TRUE(node->ActiveSelf());
}

TEST_F(UIRenderVisibleTest, ForceActiveShowsAtOnceAndChecksAgainAfterFiveSeconds) {
  UIRenderVisible* v = MakeVisible({20, 0, 0});
  Step(3);
  ASSERT_FALSE(node->ActiveSelf());
  v->ForceActive();
  EXPECT_TRUE(node->ActiveSelf());
  EXPECT_FALSE(v->openAABB);
  Step(60, 0.05);  // 3 seconds: still shown
  EXPECT_TRUE(node->ActiveSelf());
  Step(60, 0.05);  // past 5 seconds, then the new routine's two frame ends
  EXPECT_TRUE(v->openAABB);
  EXPECT_FALSE(node->ActiveSelf());
}

// The root the game makes in code brings its own UI camera: its view is the
// screen (world space is screen space, as for the overlay canvas), its planes
// are the root's, and they follow the screen when its size changes.
class UICameraTest : public UiTest {};

TEST_F(UICameraTest, TheRootMadeInCodeSeesTheScreenThroughItsCamera) {
  Corvane::UIRoot* root = Corvane::UIRoot::Instance();
  Camera* camera = root->mUICamera.Get();
  ASSERT_NE(camera, nullptr);
  const Vector3 world = camera->ScreenToWorldPoint({120, 45});
  EXPECT_FLOAT_EQ(world.x, 120);
  EXPECT_FLOAT_EQ(world.y, 45);
  const Vector2 screen = camera->WorldToScreenPoint({300, 250, 0});
  EXPECT_FLOAT_EQ(screen.x, 300);
  EXPECT_FLOAT_EQ(screen.y, 250);
  ASSERT_EQ(root->CameraPlanes().size(), 6u);

  // A box off the 400x300 screen switches its node off; on it, back on.
  GameObject* item = GameObject::Create("Item");
  item->transform()->SetPosition({600, 150, 0});
  item->AddComponent<BoxCollider2D>()->size = {50, 50};
  GameObject* node = GameObject::Create("RenderNode", item);
  item->AddComponent<UIRenderVisible>();
  Step(3);
  EXPECT_FALSE(node->ActiveSelf());
  item->transform()->SetPosition({380, 290, 0});
  Step();
  EXPECT_TRUE(node->ActiveSelf()) << "partly on the screen";
  item->transform()->SetPosition({600, 150, 0});
  Step();
  EXPECT_FALSE(node->ActiveSelf());

  // The screen grows wider: the same place is in view.
  Screen::SetResolution(800, 300);
  Step(2);
  EXPECT_TRUE(node->ActiveSelf());
  EXPECT_FLOAT_EQ(camera->ScreenToWorldPoint({700, 10}).x, 700);
}

}  // namespace

}  // namespace ui_render_visible_test
