// Slider animations at constant speed and the curve flight of UI objects.
#include <gtest/gtest.h>

#include <cmath>

#include "../engine/UiTestSupport.h"
#include "engine/Random.h"
#include "engine/ui/Selectable.h"
#include "engine/GameObject.h"
#include "ui/widgets/FlyTransformEffect.h"
#include "ui/widgets/SliderAnimations.h"

namespace widget_motion_test {
using namespace engine;
using namespace uitest;

namespace {

class WidgetMotionTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
  }
  Slider* MakeSlider() { return MakeRect("Slider", canvas->gameObject(), Centered({0, 0}, {100, 20}))->AddComponent<Slider>(); }
  Canvas* canvas = nullptr;
};

TEST_F(WidgetMotionTest, AProgressSliderRunsToItsTargetOnceAndATargetBelowIsReachedAtOnce) {
  Slider* slider = MakeSlider();
  auto* anim = slider->gameObject()->AddComponent<UIProgressSliderAnimation>();
  int done = 0;
  anim->StartAnimation(0.2f, 0.8f, 1.0f, [&] { ++done; });
  EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
  Step(5, 0.1);
  EXPECT_NEAR(slider->Value(), 0.5f, 1e-4f);
  EXPECT_EQ(done, 0);
  Step(10, 0.1);
  EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
  EXPECT_EQ(done, 1);

  anim->StartAnimation(0.8f, 0.2f, 1.0f, [&] { ++done; });
  Step(1, 0.1);
  EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(anim->Playing());

  anim->StartAnimation(0.5f, 0.5f, 0, [&] { ++done; });  // no time: still ends
  Step(1, 0.1);
  EXPECT_EQ(done, 3);
}

TEST_F(WidgetMotionTest, ASliderProgressCreepsAndIsSetOnlyFromTheNextFrame) {
  Slider* slider = MakeSlider();
  auto* anim = slider->gameObject()->AddComponent<SliderProgressAnimation>();
  Step(1, 1.0);
  EXPECT_NEAR(slider->Value(), 0.01f, 1e-4f);  // the defaults creep at 0.01 per second
  anim->Play(0.1f, 0.5f, 2.0f);
  EXPECT_NEAR(slider->Value(), 0.01f, 1e-4f);
  Step(1, 1.0);
  EXPECT_NEAR(slider->Value(), 0.3f, 1e-4f);
  Step(5, 1.0);
  EXPECT_NEAR(slider->Value(), 0.5f, 1e-4f);
}

TEST_F(WidgetMotionTest, AFlightFollowsTheCurveAndCallsBackEveryFrameUntilDeactivated) {
  GameObject* coin = MakeRect("Coin", canvas->gameObject(), Centered({0, 0}, {10, 10}));
  coin->transform()->SetPosition({0, 0, 5});
  auto* fly = coin->AddComponent<FlyTransformEffect>();
  int calls = 0;
  bool deactivate = false;
  fly->InitData({100, 100}, {200, 300}, {300, 100}, 0.5f, 0, [&] {
    ++calls;
    if (deactivate) coin->SetActive(false);
  });
  EXPECT_EQ(coin->transform()->Position(), (Vector3{100, 100, 5}));
  Step(1, 0.01);  // a zero delay moves in the first frame
  EXPECT_GT(fly->Tick, 0);
  for (int i = 0; i < 30; ++i) Step(1, 0.05);
  // Each frame's move lands in the next frame; the frame that reaches the end
  // pauses the last one, so the object rests at the last tick's curve point.
  Vector3 last = FlyTransformEffect::GetLerpPoint({{100, 100, 0}, {200, 300, 0}, {300, 100, 0}}, 0.46f / 0.5f);
  Vector3 p = coin->transform()->Position();
  EXPECT_NEAR(p.x, last.x, 0.5);
  EXPECT_NEAR(p.y, last.y, 0.5);
  EXPECT_EQ(p.z, 5);
  EXPECT_GT(calls, 3);  // the end action repeats while the object stays active
  deactivate = true;
  int before = calls;
  Step(5, 0.05);
  EXPECT_EQ(calls, before + 1);
}

TEST_F(WidgetMotionTest, ADelayHoldsTheObjectAtItsStart) {
  GameObject* coin = MakeRect("Coin", canvas->gameObject(), Centered({0, 0}, {10, 10}));
  auto* fly = coin->AddComponent<FlyTransformEffect>();
  fly->InitData({10, 10}, {20, 20}, {30, 10}, 0.2f, 0.3f, [] {});
  Step(5, 0.05);
  EXPECT_EQ(fly->Tick, 0);
  EXPECT_EQ(coin->transform()->Position().x, 10);
}

TEST_F(WidgetMotionTest, TheCurvePointIsDeCasteljausAndClamped) {
  std::vector<Vector3> pts{{0, 0, 0}, {10, 20, 0}, {20, 0, 0}};
  struct Case {
    float delta;
    Vector3 expected;
  } cases[] = {{0, {0, 0, 0}}, {0.5f, {10, 10, 0}}, {1, {20, 0, 0}}, {-1, {0, 0, 0}}, {2, {20, 0, 0}}};
  for (const Case& c : cases) EXPECT_EQ(FlyTransformEffect::GetLerpPoint(pts, c.delta), c.expected) << c.delta;
  EXPECT_EQ(FlyTransformEffect::GetLerpPoint({{4, 5, 6}}, 0.3f), (Vector3{4, 5, 6}));
}

TEST_F(WidgetMotionTest, SampledPathsDropRepeatsAndTheOrigin) {
  Random::InitState(7);
  auto path = FlyTransformEffect::GenerateBezierPoints({10, 10, 0}, {110, 210, 0}, 10);
  ASSERT_EQ(path.size(), 11u);  // 0.5 s at 20 samples a second
  EXPECT_EQ(path.front(), (Vector3{10, 10, 0}));
  EXPECT_EQ(path.back(), (Vector3{110, 210, 0}));
  // Start and end at the same place: every sample equals the first.
  EXPECT_EQ(FlyTransformEffect::GenerateBezierPoints({5, 5, 0}, {5, 5, 0}, 10).size(), 1u);
  // A path starting at the origin drops that first sample.
  EXPECT_EQ(FlyTransformEffect::GenerateBezierPoints({0, 0, 0}, {100, 100, 0}, 4).size(), 4u);
  EXPECT_TRUE(FlyTransformEffect::GenerateBezierPoints({0, 0, 0}, {1, 1, 0}, -1).empty());
  for (int i = 0; i < 50; ++i) {
    Vector3 t = FlyTransformEffect::GenerateTurningPoint({0, 0, 3}, {100, 100, 9});
    EXPECT_GE(t.x, -40);
    EXPECT_LE(t.x, 40);
    EXPECT_GE(t.y, 20);
    EXPECT_LE(t.y, 90);
    EXPECT_EQ(t.z, 3);
  }
}

TEST_F(WidgetMotionTest, DoBezierMovesAlongTheSampledPathAndRunsItsActionAtTheEnd) {
  GameObject* coin = MakeRect("Coin", canvas->gameObject(), Centered({0, 0}, {10, 10}));
  coin->transform()->SetPosition({10, 10, 0});
  int done = 0;
  FlyTransformEffect::DoBezier(coin->transform(), {10, 10, 0}, {200, 150, 0}, 0.5f, [&] { ++done; });
  Step(20, 0.05);
  EXPECT_EQ(done, 1);
  Vector3 p = coin->transform()->Position();
  EXPECT_NEAR(p.x, 200, 0.5);
  EXPECT_NEAR(p.y, 150, 0.5);
  FlyTransformEffect::DoBezier(coin->transform(), {0, 0, 0}, {1, 1, 0}, 0, [&] { ++done; });
  EXPECT_EQ(done, 2);  // no time: lands at once, logged
}

}  // namespace

}  // namespace widget_motion_test
