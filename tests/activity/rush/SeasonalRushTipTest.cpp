// The color and the dessert rush's last-stage tips: each opens over the gift,
// a press on its text keeps it and a press anywhere outside closes it.
#include <gtest/gtest.h>

#include "activity/rush/SeasonalRushWindows.h"
#include "engine/Application.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/engine/WorldTest.h"
#include "ui/UIManager.h"

namespace seasonal_rush_tip_test {
namespace {

using Corvane::UIManager;

// Runs the same test on both tip windows through what they share: Open(), kPath and
// GetTouchCheckRect(). Presses are injected as engine input instead of calling the window, so the
// inside or outside decision is the window's own.
template <class Tip>
class SeasonalRushTipTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    // A fixed resolution keeps the screen points used below, such as (1000, 1800), on the screen.
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    WorldTest::TearDown();
  }
  static bool IsOpen() { return UIManager::Instance()->IsWindowOpen(Tip::kPath); }
  static void Tap(engine::Vector2 at) {
    engine::Input::InjectTap(at);
    // Two frames pass before the caller looks at the window, so the tap has been handled.
    Step(2);
  }
  static engine::Vector2 OnText(Tip* tip, engine::Vector2 fraction) {
    auto* rect = tip->GetTouchCheckRect();
    // The fraction runs from 0 to 1 across the rectangle on both axes, and values beyond that lie
    // outside it: y = -0.2 is a fifth of the height past the edge. Taps take screen coordinates,
    // hence the conversion.
    const engine::Rect r = rect->GetRect();
    return engine::LocalToScreenPoint(rect, {r.x + r.width * fraction.x, r.y + r.height * fraction.y});
  }
};

using Tips = ::testing::Types<Corvane::ColorRushTipRewardController, Corvane::DessertRushTipRewardController>;
TYPED_TEST_SUITE(SeasonalRushTipTest, Tips);

TYPED_TEST(SeasonalRushTipTest, OpensAtTheGiftAndOnlyAPressOutsideItsTextClosesIt) {
  engine::GameObject* canvas = engine::GameObject::Create("Lobby", nullptr, true);
  canvas->AddComponent<engine::Canvas>()->FitToScreen();
  engine::GameObject* gift = engine::GameObject::Create("Gift", canvas, true);
  gift->rectTransform()->sizeDelta = {100, 100};
  gift->rectTransform()->anchoredPosition = {-200, -400};
  this->Step();

  TypeParam* tip = TypeParam::Open(gift->transform());
  ASSERT_NE(tip, nullptr);
  this->Step(2);
  ASSERT_NE(tip->GetTouchCheckRect(), nullptr);
  EXPECT_EQ(tip->TextBack->gameObject()->Name(), "Image");
  const engine::Vector3 prompt = tip->view().TipPrompt->Position();
  EXPECT_FLOAT_EQ(prompt.x, gift->transform()->Position().x);
  EXPECT_FLOAT_EQ(prompt.y, gift->transform()->Position().y);

  // The centre and two points 5% in from opposite corners, so the whole text area is covered and
  // not just its middle.
  for (engine::Vector2 inside : {engine::Vector2{0.5f, 0.5f}, {0.05f, 0.05f}, {0.95f, 0.95f}}) {
    this->Tap(this->OnText(tip, inside));
    EXPECT_TRUE(this->IsOpen()) << "a press on the text at " << inside.x << ", " << inside.y;
  }
  this->Tap(this->OnText(tip, {0.5f, -0.2f}));
  EXPECT_FALSE(this->IsOpen());

  // The tap before closed the tip, so it is opened again, which also shows that a closed tip can
  // come back.
  ASSERT_NE(TypeParam::Open(gift->transform()), nullptr);
  this->Step(2);
  this->Tap({1000, 1800});
  EXPECT_FALSE(this->IsOpen());
}

}  // namespace
}  // namespace seasonal_rush_tip_test
