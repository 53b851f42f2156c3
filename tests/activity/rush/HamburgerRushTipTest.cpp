// The last-stage tip of the hamburger rush: it opens over the gift, a press on
// its text keeps it and a press anywhere outside closes it.
#include <gtest/gtest.h>

#include <string>

#include "activity/rush/HamburgerRushWindows.h"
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

namespace hamburger_rush_tip_test {
namespace {

using Corvane::HamburgerRushTipRewardController;
using Corvane::UIManager;

class HamburgerRushTipTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    UIManager::SetWorldCheckHooks([this] { ++continues; }, [] {});
  }
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    UIManager::SetWorldCheckHooks(nullptr, nullptr);
    WorldTest::TearDown();
  }
  static bool IsOpen() { return UIManager::Instance()->IsWindowOpen(HamburgerRushTipRewardController::kPath); }
  static void Tap(engine::Vector2 at) {
    engine::Input::InjectTap(at);
    Step(2);
  }
  // The screen point of a place inside the tip's text background, given as
  // a fraction of its rectangle from its lower left corner.
  static engine::Vector2 OnText(HamburgerRushTipRewardController* tip, engine::Vector2 fraction) {
    auto* rect = tip->GetTouchCheckRect();
    const engine::Rect r = rect->GetRect();
    return engine::LocalToScreenPoint(rect, {r.x + r.width * fraction.x, r.y + r.height * fraction.y});
  }
  int continues = 0;
};

TEST_F(HamburgerRushTipTest, APressOnTheTextKeepsTheTipAndOneOutsideClosesIt) {
  // The gift the tip points at, left of and below the screen's middle.
  engine::GameObject* canvas = engine::GameObject::Create("Lobby", nullptr, true);
  canvas->AddComponent<engine::Canvas>()->FitToScreen();
  engine::GameObject* gift = engine::GameObject::Create("Gift", canvas, true);
  gift->rectTransform()->sizeDelta = {100, 100};
  gift->rectTransform()->anchoredPosition = {-200, -400};
  Step();

  HamburgerRushTipRewardController* tip = HamburgerRushTipRewardController::Open(gift->transform());
  ASSERT_NE(tip, nullptr);
  Step(2);
  ASSERT_NE(tip->GetTouchCheckRect(), nullptr);
  EXPECT_EQ(tip->TextBack->gameObject()->Name(), "Image");

  for (engine::Vector2 inside : {engine::Vector2{0.5f, 0.5f}, {0.05f, 0.05f}, {0.95f, 0.95f}}) {
    Tap(OnText(tip, inside));
    EXPECT_TRUE(IsOpen()) << "a press on the text at " << inside.x << ", " << inside.y;
  }
  // Just below the text's background, then far away: both are outside.
  Tap(OnText(tip, {0.5f, -0.2f}));
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(continues, 0) << "closing the tip does not go on with the lobby's pop-ups";

  tip = HamburgerRushTipRewardController::Open(gift->transform());
  ASSERT_NE(tip, nullptr);
  Step(2);
  Tap({1000, 1800});
  EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace hamburger_rush_tip_test
