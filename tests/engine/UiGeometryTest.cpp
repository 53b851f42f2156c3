// Anchors, pivots, canvas scaling and screen conversion of rect transforms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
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

// The numbers in these tests count on a 400x300 screen, with the origin at the bottom left and y
// growing upwards.
class UiGeometry : public UiTest {};

// A placement written out in full lists the minimum anchor, maximum anchor, pivot, anchored
// position and size delta, in that order.
struct AnchorCase {
  const char* name;
  RectPlacement parent;  // under the 400x300 canvas
  RectPlacement child;   // under the parent
  Vector2 min, max; // expected screen corners of the child
};

TEST_F(UiGeometry, AnchorsAndPivotsPlaceRectanglesOnTheScreen) {
  // Horizontal stretch: the anchors span x 0 to 400 at y 150, and the size of -40 by 30 shrinks
  // the width to 360, giving 20 to 380 across and, raised by 10, 145 to 175 up. Pivot off centre:
  // the pivot sits at (200, 150) with a quarter of the 40 units to its left and three quarters
  // below, so the corner is (190, 120). The nested offset parent covers 200 to 400, and its child
  // reaches x 410, as nothing clips a rectangle to the screen.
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
    // Corner 0 is the bottom left and corner 2 the top right, which is enough to fix an unrotated
    // rectangle.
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
    // Removed before the next case, so that each one is measured with a single canvas in the
    // world.
    DestroyImmediate(canvas->gameObject());
  }
}

TEST_F(UiGeometry, ScalerFitsAReferenceLayoutToTheScreen) {
  struct Case { Vector2 reference; float match; float scale; };
  // Match 0 takes the width ratio and match 1 the height ratio: 400/800 and 300/600 both give 0.5.
  // In the last case the ratios are 2 and 0.5, and halfway between them is 1, because they are
  // blended by their logarithms; a plain average would give 1.25.
  const Case cases[] = {{{800, 600}, 0, 0.5f}, {{400, 600}, 1, 0.5f}, {{400, 600}, 0, 1}, {{200, 600}, 0.5f, 1}};
  for (const Case& c : cases) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->referenceResolution = c.reference;
    scaler->match = c.match;
    // Called directly, since no frame is stepped in this test and the scaler's fields were set
    // after the canvas was made.
    canvas->FitToScreen();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4);
    // A full-screen child always covers the screen; a fixed size scales.
    GameObject* full = MakeRect("Full", canvas->gameObject(), Stretch());
    GameObject* box = MakeRect("Box", canvas->gameObject(), Centered({0, 0}, {200, 100}));
    auto f = full->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(f[0].x, 0, 1e-3);
    EXPECT_NEAR(f[2].y, 300, 1e-3);
    auto b = box->rectTransform()->GetWorldCorners();
    // World corners include the canvas scale, so a width of 200 at scale 0.5 measures 100.
    EXPECT_NEAR(b[2].x - b[0].x, 200 * c.scale, 1e-3);
    DestroyImmediate(canvas->gameObject());
  }
}

TEST_F(UiGeometry, ACanvasFollowsTheScreenSize) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* full = MakeRect("Full", canvas->gameObject(), Stretch());
  Screen::SetResolution(640, 480);
  // The new resolution reaches the canvas when a frame runs, not when it is set.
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
  // Some changes alter an input of the fit, such as the screen or the scaler. Others overwrite its
  // results, such as the size or the anchors, and have to be put right again.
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
    // The first case leaves another resolution behind, so it is set back for each one.
    Screen::SetResolution(400, 300);
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {800, 600};
    // Lets the canvas settle first. With its initial fit still due, a change that went unnoticed
    // would be fitted by chance and the case would pass.
    Step(2);
    c.change(canvas, scaler);
    Step();
    auto corners = canvas->gameObject()->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[0].y, 0, 1e-3);
    // Read from the screen and not written as 400, because the first case changes it.
    EXPECT_NEAR(corners[2].x, static_cast<float>(Screen::Width()), 1e-3);
    EXPECT_NEAR(corners[2].y, static_cast<float>(Screen::Height()), 1e-3);
    EXPECT_NEAR(canvas->transform()->LocalScale().x, canvas->ScaleFactor(), 1e-4);
    DestroyImmediate(canvas->gameObject());
  }
  // A nested canvas is left alone until it leaves its parent canvas.
  Screen::SetResolution(400, 300);
  Canvas* outer = MakeCanvas("Outer");
  Canvas* inner = MakeCanvas("Inner", 0, true, outer->gameObject());
  // A size no fit would produce on this screen, so it shows whether the nested canvas was touched.
  inner->gameObject()->rectTransform()->sizeDelta = {10, 20};
  Step(2);
  EXPECT_EQ(inner->gameObject()->rectTransform()->sizeDelta, (Vector2{10, 20}));
  inner->transform()->SetParent(nullptr);
  Step();
  // Without a parent canvas it is a root canvas, and with no scaler its size is that of the
  // screen.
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
    // The screen width over the reference width, or 1 without a scaler: 400/200 gives 2 and
    // 400/100 gives 4. The references keep the screen's 4:3 shape, so the match setting makes no
    // difference. The starting scaler gives 0.5, which differs from each expected value.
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
    // This case has to begin without a scaler, so its change function receives null and does not
    // use it.
    if (std::string_view(c.name) != "a scaler added") {
      scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
      scaler->referenceResolution = {800, 600};
    }
    Step(2);
    c.change(canvas, scaler);
    // Destroy takes effect at the end of a frame, so a second frame is given for the fit to work
    // without the scaler.
    Step(2);
    EXPECT_NEAR(canvas->transform()->LocalScale().x, c.scale, 1e-4);
    auto corners = canvas->gameObject()->rectTransform()->GetWorldCorners();
    // The corners reach the screen's edge at any scale, since the size is divided by the same
    // factor that the transform multiplies by.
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
  // The fit centres the canvas on the camera in x and y and puts it planeDistance further along z.
  Step();
  Vector3 p = canvas->transform()->Position();
  EXPECT_NEAR(p.x, 3, 1e-4);
  EXPECT_NEAR(p.y, 4, 1e-4);
  EXPECT_NEAR(p.z, -10 + canvas->planeDistance, 1e-4);
  // The canvas still refers to this camera. From the next frame on it is placed as an overlay:
  // centred at (200, 150), half the screen, with scale 1.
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
  // 600 steps of 1/60 s are 10 seconds, far more than the 0.3 s smoothing time. The velocity v is
  // passed by reference and carries over from step to step, so it must not be reset inside the
  // loop.
  for (int i = 0; i < 600; ++i) {
    x = SmoothDamp(x, 10, v, 0.3f, 1.f / 60);
    EXPECT_LE(x, 10.f);
    EXPECT_GE(x, previous);
    previous = x;
  }
  EXPECT_NEAR(x, 10, 1e-3);
  // The assignment clears the velocity and still passes the variable itself. With a zero time step
  // the result has to be exactly 5; a division by that step could yield NaN, which equals nothing.
  EXPECT_EQ(SmoothDamp(5, 5, v = 0, 0.3f, 0), 5);
}

TEST(UiMath, RectGeometry) {
  Rect a{0, 0, 10, 10}, b{5, 5, 10, 10}, c{20, 20, 1, 1};
  EXPECT_TRUE(rects::Overlaps(a, b));
  EXPECT_FALSE(rects::Overlaps(a, c));
  // Rectangles are x, y, width, height: the overlap runs from 5 to 10 on both axes, hence a size
  // of 5 by 5. Without an overlap the result is empty, not a rectangle of size zero.
  EXPECT_EQ(rects::Intersect(a, b), (Rect{5, 5, 5, 5}));
  EXPECT_FALSE(rects::Intersect(a, c).has_value());
  // The far edges belong to the rectangle, so its top-right corner is inside.
  EXPECT_TRUE(rects::Contains(a, {10, 10}));
  EXPECT_FALSE(rects::Contains(a, {10.1f, 5}));
  // Half of the width from 5 is 10, and the full height from 5 is 15.
  EXPECT_EQ(rects::NormalizedToPoint(b, {0.5f, 1}), (Vector2{10, 15}));
  // The raw result would be (5 - 2) / (4 - 2) = 1.5, which is clamped to 1.
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 5), 1);
  // Equal ends leave no range to divide by, and the answer is 0.
  EXPECT_FLOAT_EQ(InverseLerp(2, 2, 5), 0);
}

// When a root canvas fits itself to the screen again: after each change to
// anything its fit reads or writes, and never while nothing of that changed.

// A root canvas two plain objects deep, with a scaler and two cameras, and an
// object that has nothing to do with it.
struct FitRig {
  // These are plain pointers that own nothing; the objects stay in the world until Remove destroys
  // them. A case may destroy the scaler or the camera, and the pointer here is then not to be
  // followed.
  GameObject* outer = nullptr;
  GameObject* holder = nullptr;
  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
  RectTransform* rect = nullptr;
  // Gives the camera a parent, so that it can be moved without writing to its own transform.
  GameObject* cameraHolder = nullptr;
  Camera* camera = nullptr;
  Camera* otherCamera = nullptr;
  // Moved on its own to show that it has no influence, and used in one case as the canvas's new
  // parent.
  GameObject* bystander = nullptr;
};

// Counts the fits of one rig and compares the canvas with a result computed separately in the
// test.
class CanvasFit : public UiTest {
 protected:
  static FitRig MakeFitRig(CanvasRenderMode mode) {
    FitRig r;
    r.outer = GameObject::Create("Outer");
    r.holder = GameObject::Create("Holder", r.outer, false);
    r.cameraHolder = GameObject::Create("CameraHolder");
    GameObject* camGo = GameObject::Create("Camera", r.cameraHolder, false);
    camGo->transform()->SetLocalPosition({0, 0, -10});
    r.camera = camGo->AddComponent<Camera>();
    r.otherCamera = GameObject::Create("OtherCamera")->AddComponent<Camera>();
    r.otherCamera->transform()->SetLocalPosition({30, 40, -10});
    r.bystander = GameObject::Create("Bystander");
    r.canvas = MakeCanvas("Canvas", 0, true, r.holder);
    r.rect = r.canvas->gameObject()->rectTransform();
    r.scaler = r.canvas->gameObject()->AddComponent<CanvasScaler>();
    // Twice the screen in both directions, so the scale starts at 0.5 and the fitted size is
    // 800x600, which cannot be mistaken for the screen's own size.
    r.scaler->referenceResolution = {800, 600};
    // Set for overlay canvases too, so that a case can switch the mode alone, and another can show
    // that an overlay canvas ignores its camera.
    r.canvas->worldCamera = r.camera;
    r.canvas->renderMode = mode;
    return r;
  }
  static void Remove(FitRig& r) {
    // Destroying these four takes everything below them along, including a canvas that was moved
    // under the bystander. The second camera must still exist here, because its object is looked
    // up through it.
    for (GameObject* go : {r.outer, r.cameraHolder, r.otherCamera->gameObject(), r.bystander}) DestroyImmediate(go);
  }
  // What a fit makes of the canvas, worked out here from what it reads.
  static void ExpectFitted(const FitRig& r) {
    // The scale is asked of the canvas and not of the rig's scaler, which may be destroyed by now.
    // The lower limit keeps the divisions below finite.
    const float scale = std::max(1e-4f, r.canvas->ScaleFactor());
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    EXPECT_EQ(Vector2(r.rect->anchorMin), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(Vector2(r.rect->anchorMax), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(Vector2(r.rect->pivot), (Vector2{0.5f, 0.5f}));
    EXPECT_NEAR(r.rect->sizeDelta.x, w / scale, 1e-3);
    EXPECT_NEAR(r.rect->sizeDelta.y, h / scale, 1e-3);
    // A destroyed camera reads as null here, so a camera canvas that lost its camera is expected
    // to be placed like an overlay.
    const Camera* cam = r.canvas->renderMode == CanvasRenderMode::Camera ? r.canvas->worldCamera.Get() : nullptr;
    const Vector3 at = r.rect->Position();
    Vector3 want{w / 2, h / 2, 0};
    float localScale = scale;
    if (cam) {
      const Vector3 c = cam->transform()->Position();
      want = {c.x, c.y, c.z + r.canvas->planeDistance};
      // World units take the place of pixels in front of a camera, so the scale is divided by the
      // pixels that one unit covers.
      localScale = scale / cam->PixelsPerUnit();
    }
    EXPECT_NEAR(at.x, want.x, 1e-3);
    EXPECT_NEAR(at.y, want.y, 1e-3);
    EXPECT_NEAR(at.z, want.z, 1e-3);
    EXPECT_NEAR(r.rect->LocalScale().x, localScale, 1e-6);
  }
};

struct FitCase {
  const char* name;
  CanvasRenderMode mode;
  std::function<void(FitRig&)> change;  // between two frames, after the canvas settled
  // 0 means the change must go unnoticed. 1 means one fit and then quiet, so the fit's own writes
  // must not set off another. 3 means a fit in each frame.
  int fits;                          // over the three frames that follow
};

// Each case starts from a settled rig, makes its change between frames and counts the fits of the
// next three frames. A missed input shows as too few, a needless fit as too many.
TEST_F(CanvasFit, ACanvasFitsAgainOnceAfterEachChangeToWhatItsFitReadsOrWritesAndOtherwiseNot) {
  constexpr auto kOverlay = CanvasRenderMode::Overlay;
  constexpr auto kCamera = CanvasRenderMode::Camera;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const FitCase cases[] = {
      // Nothing the fit reads changes.
      {"nothing", kOverlay, [](FitRig&) {}, 0},
      {"another object moved", kOverlay, [](FitRig& r) { r.bystander->transform()->SetLocalPosition({5, 5, 5}); }, 0},
      {"the other camera moved", kCamera, [](FitRig& r) { r.otherCamera->transform()->SetLocalPosition({1, 2, 3}); }, 0},
      {"its size written and written back", kOverlay, [](FitRig& r) {
         // What counts is the state the frame finds and not that a write took place, so a value
         // put back before the frame causes no fit.
         const float x = r.rect->sizeDelta.x;
         r.rect->sizeDelta.x = x + 7;
         r.rect->sizeDelta.x = x;
       }, 0},
      {"the camera moved and moved back", kCamera, [](FitRig& r) {
         // The same holds for the camera's position, which the canvas reads but does not own.
         r.camera->transform()->SetLocalPosition({9, 9, -10});
         r.camera->transform()->SetLocalPosition({0, 0, -10});
       }, 0},
      {"the camera's x moved from 0 to -0", kCamera,
       [](FitRig& r) { r.camera->transform()->SetLocalPosition({-0.f, 0, -10}); }, 0},
      {"its depth moved from 0 to -0", kOverlay, [](FitRig& r) {
         Vector3 p = r.rect->LocalPosition();
         // The depth has to start at positive zero, or the case would change nothing and prove
         // nothing. The two zeros compare equal as floats though their bits differ, so a
         // comparison by bytes would fit here needlessly.
         ASSERT_EQ(std::signbit(p.z), false);
         p.z = -0.f;
         r.rect->SetLocalPosition(p);
       }, 0},
      {"the scaler's match moved from 0 to -0", kOverlay, [](FitRig& r) { r.scaler->match = -0.f; }, 0},
      {"an overlay canvas's camera moved", kOverlay, [](FitRig& r) { r.camera->transform()->SetLocalPosition({4, 4, 4}); }, 0},
      // The screen and the canvas's own fields.
      {"the screen resized", kOverlay, [](FitRig&) { Screen::SetResolution(640, 480); }, 1},
      {"the render mode", kOverlay, [](FitRig& r) { r.canvas->renderMode = CanvasRenderMode::Camera; }, 1},
      {"back to overlay", kCamera, [](FitRig& r) { r.canvas->renderMode = CanvasRenderMode::Overlay; }, 1},
      {"the plane distance", kCamera, [](FitRig& r) { r.canvas->planeDistance = 40; }, 1},
      // The scaler.
      {"the scaler's reference width written", kOverlay, [](FitRig& r) { r.scaler->referenceResolution.x = 200; }, 1},
      {"the scaler's match", kOverlay, [](FitRig& r) { r.scaler->match = 1; }, 1},
      {"the scaler's mode", kOverlay, [](FitRig& r) { r.scaler->mode = CanvasScaler::Mode::ConstantPixelSize; }, 1},
      {"the scaler's factor in constant size", kOverlay, [](FitRig& r) {
         // Two inputs change before the same frame, and one fit covers both.
         r.scaler->mode = CanvasScaler::Mode::ConstantPixelSize;
         r.scaler->scaleFactor = 3;
       }, 1},
      {"the scaler destroyed", kOverlay, [](FitRig& r) { DestroyImmediate(r.scaler); }, 1},
      // The rectangle's fields, written directly, and its transform.
      {"its size's x", kOverlay, [](FitRig& r) { r.rect->sizeDelta.x = 5; }, 1},
      {"its anchored position's y", kOverlay, [](FitRig& r) { r.rect->anchoredPosition.y = 7; }, 1},
      {"its minimum anchor", kOverlay, [](FitRig& r) { r.rect->anchorMin = {0, 0}; }, 1},
      {"its maximum anchor's y", kOverlay, [](FitRig& r) { r.rect->anchorMax.y = 1; }, 1},
      {"its pivot's x", kOverlay, [](FitRig& r) { r.rect->pivot.x = 0; }, 1},
      {"its anchors set together", kOverlay, [](FitRig& r) { r.rect->SetAnchors({0, 0}, {1, 1}); }, 1},
      {"its anchors set to what they are", kOverlay,
       [](FitRig& r) { r.rect->SetAnchors(r.rect->anchorMin, r.rect->anchorMax); }, 0},
      {"its scale", kOverlay, [](FitRig& r) { r.rect->SetLocalScale({2, 2, 2}); }, 1},
      {"its depth", kOverlay, [](FitRig& r) { r.rect->SetLocalPosition({r.rect->anchoredPosition.x, 0, 3}); }, 1},
      // What it hangs under.
      {"its parent moved", kOverlay, [](FitRig& r) { r.holder->transform()->SetLocalPosition({50, 20, 0}); }, 1},
      {"its grandparent moved", kOverlay, [](FitRig& r) { r.outer->transform()->SetLocalPosition({-30, 10, 0}); }, 1},
      {"its grandparent scaled", kOverlay, [](FitRig& r) { r.outer->transform()->SetLocalScale({2, 2, 1}); }, 1},
      {"moved to another parent", kOverlay, [](FitRig& r) {
         // The new parent stands away from the origin, so besides hanging elsewhere the canvas has
         // an offset to make up for.
         r.bystander->transform()->SetLocalPosition({11, 12, 0});
         r.canvas->transform()->SetParent(r.bystander->transform(), false);
       }, 1},
      // Its camera.
      {"the camera moved", kCamera, [](FitRig& r) { r.camera->transform()->SetLocalPosition({3, 4, -10}); }, 1},
      {"the camera's parent moved", kCamera, [](FitRig& r) { r.cameraHolder->transform()->SetLocalPosition({6, 0, 0}); }, 1},
      {"the camera's view size", kCamera, [](FitRig& r) { r.camera->orthographicSize = 2; }, 1},
      {"the camera's target height", kCamera, [](FitRig& r) {
         // Both sizes are written before the next frame, so they too are answered by a single fit.
         r.camera->targetWidth = 100;
         r.camera->targetHeight = 50;
       }, 1},
      {"the camera swapped", kCamera, [](FitRig& r) { r.canvas->worldCamera = r.otherCamera; }, 1},
      {"the camera destroyed", kCamera, [](FitRig& r) { DestroyImmediate(r.camera); }, 1},
      // A NaN matches nothing, so the canvas fits each frame while it stays.
      {"its parent moved to no number", kOverlay,
       [nan](FitRig& r) { r.holder->transform()->SetLocalPosition({nan, 0, 0}); }, 3},
      {"the plane distance set to no number", kCamera, [nan](FitRig& r) { r.canvas->planeDistance = nan; }, 3},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The case that resizes the screen would otherwise pass its size on to those after it.
    Screen::SetResolution(400, 300);
    FitRig rig = MakeFitRig(c.mode);
    // Takes the initial fits out of the count; the check that follows confirms the starting state,
    // so a later mismatch comes from the change.
    Step(2);
    ASSERT_NO_FATAL_FAILURE(ExpectFitted(rig));
    // Only the difference is compared, as the number of fits needed to settle does not matter.
    const std::uint64_t before = rig.canvas->FitCount();
    c.change(rig);
    // The first frame has to pick up the change, and the other two show whether the canvas then
    // comes to rest.
    Step(3);
    EXPECT_EQ(rig.canvas->FitCount() - before, static_cast<std::uint64_t>(c.fits));
    // The cases with three fits have a NaN in the position, and a comparison with NaN fails
    // whatever the fit wrote.
    if (c.fits < 3) ExpectFitted(rig);
    Remove(rig);
  }
}

// Changes in a row, each read by the next frame: the kept key follows each
// fit, so a change back to an earlier state fits again as well.
TEST_F(CanvasFit, EachOfSeveralChangesInARowIsFittedAtTheNextFrame) {
  FitRig rig = MakeFitRig(CanvasRenderMode::Camera);
  Step(2);
  // The steps build on each other, so their order matters. The camera's parent is moved while the
  // canvas still follows the camera; after the switch to overlay that move would cause no fit. The
  // second step returns to the starting position and must fit all the same, because the state last
  // fitted is the one from the first step.
  const std::function<void()> steps[] = {
      [&] { rig.camera->transform()->SetLocalPosition({3, 4, -10}); },
      [&] { rig.camera->transform()->SetLocalPosition({0, 0, -10}); },
      [&] { rig.rect->sizeDelta.x = 1; },
      [&] { rig.scaler->match = 0.5f; },
      [&] { rig.cameraHolder->transform()->SetLocalPosition({0, 8, 0}); },
      [&] { rig.canvas->renderMode = CanvasRenderMode::Overlay; },
      [&] { rig.holder->transform()->SetLocalPosition({0, 8, 0}); },
      [&] { rig.canvas->renderMode = CanvasRenderMode::Camera; },
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    // Read anew for each step, so a fit that came a frame late is charged to the step after it and
    // both fail.
    const std::uint64_t before = rig.canvas->FitCount();
    steps[i]();
    Step();
    // Exactly one: zero would be a missed change, and since there is only one frame per step a
    // late fit cannot hide.
    EXPECT_EQ(rig.canvas->FitCount() - before, 1u);
    ExpectFitted(rig);
  }
  Remove(rig);
}

}  // namespace
