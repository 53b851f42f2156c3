// UI tweens: values move with the frame step and stop with their object.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/UiTweens.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace {

using namespace engine;
using namespace uitest;

class UiTweens : public UiTest {};

TEST_F(UiTweens, UiValuesMoveWithTheFrameStep) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* img = MakeImage("I", canvas->gameObject(), Centered({0, 0}, {10, 10}), Color{1, 1, 1, 1});
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  img->SetFillAmount(0);
  MoveAnchoredTo(img->rectTransform(), {100, 50}, 1).Curve(Ease::Linear);
  ColorTo(img, Color{0, 0, 0, 1}, 1).Curve(Ease::Linear);
  FadeTo(group, 0, 1).Curve(Ease::Linear);
  FillTo(img, 1, 1).Curve(Ease::Linear);
  Step(1, 0.0);  // tweens made between frames start moving from the next step
  Step(5, 0.1);
  EXPECT_NEAR(img->rectTransform()->anchoredPosition.x, 50, 1e-3);
  EXPECT_NEAR(img->color.r, 0.5f, 1e-3);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-3);
  EXPECT_NEAR(img->FillAmount(), 0.5f, 1e-3);
  Step(6, 0.1);
  EXPECT_EQ(img->rectTransform()->anchoredPosition, (Vector2{100, 50}));
  EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(UiTweens, AFadeStopsWhenItsObjectIsDestroyed) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* img = MakeImage("I", canvas->gameObject(), Stretch(), Color{1, 1, 1, 1});
  Tween t = FadeTo(img, 0, 1);
  Step(3, 0.1);
  DestroyImmediate(img->gameObject());
  Step(20, 0.1);  // the sanitizer build catches a write to the freed image
  EXPECT_FALSE(t.Alive());
}

}  // namespace
