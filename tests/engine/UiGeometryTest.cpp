// Anchors, pivots, canvas scaling and screen conversion of rect transforms.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "UiTestSupport.h"
#include "engine/ui/UiMath.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace {

using namespace engine;
using namespace uitest;

class UiGeometry : public UiTest {};

struct AnchorCase {
  const char* name;
  RectPlacement parent;  // under the 400x300 canvas
  RectPlacement child;   // under the parent
  Vector2 min, max; // expected screen corners of the child
};

TEST_F(UiGeometry, AnchorsAndPivotsPlaceRectanglesOnTheScreen) {
  const AnchorCase cases[] = {
      {"centred", Stretch(), Centered({0, 0}, {100, 50}), {150, 125}, {250, 175}},
      {"stretched with inset", Stretch(), Stretch({10, 10}), {10, 10}, {390, 290}},
      {"bottom-left corner", Stretch(), {{0, 0}, {0, 0}, {0, 0}, {5, 7}, {10, 10}}, {5, 7}, {15, 17}},
      {"top-right corner", Stretch(), {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 10}}, {375, 285}, {395, 295}},
      {"horizontal stretch", Stretch(), {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 10}, {-40, 30}}, {20, 145}, {380, 175}},
      {"nested top-left", Stretch({50, 50}), {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {30, 20}}, {60, 220}, {90, 240}},
      {"nested offset parent", Centered({100, 0}, {200, 100}), {{1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {20, 20}},
       {390, 90}, {410, 110}},
      {"pivot off centre", Stretch(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {40, 40}}, {190, 120}, {230, 160}},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* parent = MakeRect("Parent", canvas->gameObject(), c.parent);
    GameObject* child = MakeRect("Child", parent, c.child);
    auto corners = child->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, c.min.x, 1e-3);
    EXPECT_NEAR(corners[0].y, c.min.y, 1e-3);
    EXPECT_NEAR(corners[2].x, c.max.x, 1e-3);
    EXPECT_NEAR(corners[2].y, c.max.y, 1e-3);
    // Screen conversion is the inverse: the screen point of the top-right corner is that corner locally.
    auto local = ScreenToLocalPoint(child->rectTransform(), c.max);
    ASSERT_TRUE(local.has_value());
    Rect r = child->rectTransform()->GetRect();
    EXPECT_NEAR(local->x, r.xMax(), 1e-3);
    EXPECT_NEAR(local->y, r.yMax(), 1e-3);
    DestroyImmediate(canvas->gameObject());
  }
}

TEST_F(UiGeometry, ScalerFitsAReferenceLayoutToTheScreen) {
  struct Case { Vector2 reference; float match; float scale; };
  const Case cases[] = {{{800, 600}, 0, 0.5f}, {{400, 600}, 1, 0.5f}, {{400, 600}, 0, 1}, {{200, 600}, 0.5f, 1}};
  for (const Case& c : cases) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->referenceResolution = c.reference;
    scaler->match = c.match;
    canvas->FitToScreen();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4);
    // A full-screen child always covers the screen; a fixed size scales.
    GameObject* full = MakeRect("Full", canvas->gameObject(), Stretch());
    GameObject* box = MakeRect("Box", canvas->gameObject(), Centered({0, 0}, {200, 100}));
    auto f = full->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(f[0].x, 0, 1e-3);
    EXPECT_NEAR(f[2].y, 300, 1e-3);
    auto b = box->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(b[2].x - b[0].x, 200 * c.scale, 1e-3);
    DestroyImmediate(canvas->gameObject());
  }
}

TEST_F(UiGeometry, ACanvasFollowsTheScreenSize) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* full = MakeRect("Full", canvas->gameObject(), Stretch());
  Screen::SetResolution(640, 480);
  Step();
  auto c = full->rectTransform()->GetWorldCorners();
  EXPECT_NEAR(c[2].x, 640, 1e-3);
  EXPECT_NEAR(c[2].y, 480, 1e-3);
}

// The fit is skipped while nothing it reads or writes changed; each change
// below must be followed by a fit at the end of the next frame.
TEST_F(UiGeometry, ACanvasIsFittedAgainAfterEachChangeToWhatItsFitReadsOrWrites) {
  struct Case {
    const char* name;
    std::function<void(Canvas*, CanvasScaler*)> change;
  };
  const Case cases[] = {
      {"the screen size", [](Canvas*, CanvasScaler*) { Screen::SetResolution(800, 400); }},
      {"its size", [](Canvas* c, CanvasScaler*) { c->gameObject()->rectTransform()->sizeDelta = {5, 5}; }},
      {"its position", [](Canvas* c, CanvasScaler*) { c->gameObject()->rectTransform()->anchoredPosition = {7, 7}; }},
      {"its anchors", [](Canvas* c, CanvasScaler*) { c->gameObject()->rectTransform()->anchorMin = {0, 0}; }},
      {"its scale", [](Canvas* c, CanvasScaler*) { c->transform()->SetLocalScale({3, 3, 3}); }},
      {"the scaler's reference", [](Canvas*, CanvasScaler* s) { s->referenceResolution = {200, 150}; }},
      {"the scaler's mode", [](Canvas*, CanvasScaler* s) { s->mode = CanvasScaler::Mode::ConstantPixelSize; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetResolution(400, 300);
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {800, 600};
    Step(2);
    c.change(canvas, scaler);
    Step();
    auto corners = canvas->gameObject()->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[0].y, 0, 1e-3);
    EXPECT_NEAR(corners[2].x, static_cast<float>(Screen::Width()), 1e-3);
    EXPECT_NEAR(corners[2].y, static_cast<float>(Screen::Height()), 1e-3);
    EXPECT_NEAR(canvas->transform()->LocalScale().x, canvas->ScaleFactor(), 1e-4);
    DestroyImmediate(canvas->gameObject());
  }
  // A nested canvas is left alone until it leaves its parent canvas.
  Screen::SetResolution(400, 300);
  Canvas* outer = MakeCanvas("Outer");
  Canvas* inner = MakeCanvas("Inner", 0, true, outer->gameObject());
  inner->gameObject()->rectTransform()->sizeDelta = {10, 20};
  Step(2);
  EXPECT_EQ(inner->gameObject()->rectTransform()->sizeDelta, (Vector2{10, 20}));
  inner->transform()->SetParent(nullptr);
  Step();
  EXPECT_EQ(inner->gameObject()->rectTransform()->sizeDelta, (Vector2{400, 300}));
  // A root canvas under a plain object stays on the screen when that object moves.
  GameObject* holder = GameObject::Create("Holder");
  Canvas* held = MakeCanvas("Held", 0, true, holder);
  Step(2);
  holder->transform()->SetLocalPosition({50, 20, 0});
  Step();
  auto corners = held->gameObject()->rectTransform()->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 0, 1e-3);
  EXPECT_NEAR(corners[2].y, 300, 1e-3);
}

// The fit keeps the scaler it found while the tree stands still; each change
// of scalers below must show at the end of the next frame, and a destroyed
// scaler or camera is never read again.
TEST_F(UiGeometry, ACanvasFitsWithTheScalerAndCameraItHasNow) {
  struct Case {
    const char* name;
    std::function<void(Canvas*, CanvasScaler*)> change;
    float scale;  // expected afterwards, on the 400x300 screen
  };
  const Case cases[] = {
      {"a scaler added", [](Canvas* c, CanvasScaler*) {
         c->gameObject()->AddComponent<CanvasScaler>()->referenceResolution = {200, 150};
       }, 2},
      {"the scaler destroyed at once", [](Canvas*, CanvasScaler* s) { DestroyImmediate(s); }, 1},
      {"the scaler destroyed at the frame's end", [](Canvas*, CanvasScaler* s) { Destroy(s); }, 1},
      {"the scaler swapped", [](Canvas* c, CanvasScaler* s) {
         DestroyImmediate(s);
         c->gameObject()->AddComponent<CanvasScaler>()->referenceResolution = {100, 75};
       }, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas* canvas = MakeCanvas("Canvas");
    CanvasScaler* scaler = nullptr;
    if (std::string_view(c.name) != "a scaler added") {
      scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
      scaler->referenceResolution = {800, 600};
    }
    Step(2);
    c.change(canvas, scaler);
    Step(2);
    EXPECT_NEAR(canvas->transform()->LocalScale().x, c.scale, 1e-4);
    auto corners = canvas->gameObject()->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[2].x, 400, 1e-3);
    EXPECT_NEAR(corners[2].y, 300, 1e-3);
    DestroyImmediate(canvas->gameObject());
  }
  // A camera canvas follows its camera, and fits without it once it is gone.
  GameObject* camGo = GameObject::Create("UiCamera");
  Camera* cam = camGo->AddComponent<Camera>();
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->renderMode = CanvasRenderMode::Camera;
  canvas->worldCamera = cam;
  Step(2);
  camGo->transform()->SetPosition({3, 4, -10});
  Step();
  Vector3 p = canvas->transform()->Position();
  EXPECT_NEAR(p.x, 3, 1e-4);
  EXPECT_NEAR(p.y, 4, 1e-4);
  EXPECT_NEAR(p.z, -10 + canvas->planeDistance, 1e-4);
  DestroyImmediate(camGo);
  Step();
  p = canvas->transform()->Position();
  EXPECT_NEAR(p.x, 200, 1e-4);
  EXPECT_NEAR(p.y, 150, 1e-4);
  EXPECT_NEAR(canvas->transform()->LocalScale().x, 1, 1e-4);
}

TEST(UiMath, SmoothDampReachesTheTargetWithoutOvershoot) {
  float v = 0, x = 0;
  float previous = 0;
  for (int i = 0; i < 600; ++i) {
    x = SmoothDamp(x, 10, v, 0.3f, 1.f / 60);
    EXPECT_LE(x, 10.f);
    EXPECT_GE(x, previous);
    previous = x;
  }
  EXPECT_NEAR(x, 10, 1e-3);
  EXPECT_EQ(SmoothDamp(5, 5, v = 0, 0.3f, 0), 5);
}

TEST(UiMath, RectGeometry) {
  Rect a{0, 0, 10, 10}, b{5, 5, 10, 10}, c{20, 20, 1, 1};
  EXPECT_TRUE(rects::Overlaps(a, b));
  EXPECT_FALSE(rects::Overlaps(a, c));
  EXPECT_EQ(rects::Intersect(a, b), (Rect{5, 5, 5, 5}));
  EXPECT_FALSE(rects::Intersect(a, c).has_value());
  EXPECT_TRUE(rects::Contains(a, {10, 10}));
  EXPECT_FALSE(rects::Contains(a, {10.1f, 5}));
  EXPECT_EQ(rects::NormalizedToPoint(b, {0.5f, 1}), (Vector2{10, 15}));
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 5), 1);
  EXPECT_FLOAT_EQ(InverseLerp(2, 2, 5), 0);
}

}  // namespace
