// The text tip: its text as given, the bubble placed on the pressed node
// with the offsets counted in that node's own space, and moved in from the
// screen's edge when its caller asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/BuildPaths.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "support/engine/WorldTest.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"

namespace tip_box_controller_test {

namespace {

using Corvane::TipBoxController;

class TipBoxControllerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
  }
};

TEST_F(TipBoxControllerTest, TheBubbleSitsOnTheNodeOffsetInTheNodesOwnSpace) {
  TipBoxController* tip = TipBoxController::Open();
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(tip->Back.Get(), nullptr);
  auto anchor = engine::GameObject::Create("Anchor");
  anchor->transform()->SetPosition({200, 700, 0});
  anchor->transform()->SetLocalScale({2, 3, 1});  // a node scaled unlike the tip's own parent
  struct Case {
    int dx, dy;
    engine::Vector3 expected;
  } cases[] = {{0, 0, {200, 700, 0}}, {10, 20, {220, 760, 0}}, {-5, 0, {190, 700, 0}}};
  for (const Case& c : cases) {
    tip->ShowTipMsg("Already localized", anchor->transform(), c.dx, c.dy);
    const engine::Vector3 at = tip->Back->Position();
    EXPECT_NEAR(at.x, c.expected.x, 0.01f) << c.dx << "," << c.dy;
    EXPECT_NEAR(at.y, c.expected.y, 0.01f) << c.dx << "," << c.dy;
    EXPECT_FLOAT_EQ(tip->Back->LocalScale().x, 1);
  }
  ASSERT_NE(tip->MsgText.Get(), nullptr);
  EXPECT_EQ(tip->MsgText->text(), "Already localized") << "shown as it stands, no key lookup";
}

// A bubble put on a node near the screen's edge is moved in until it fits;
// one that fits already stays on its node.
TEST_F(TipBoxControllerTest, KeepingTheBubbleOnScreenMovesItInOnlyWhereItWouldBeCut) {
  TipBoxController* tip = TipBoxController::Open();
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(tip->TextBack.Get(), nullptr);
  auto anchor = engine::GameObject::Create("Anchor");
  auto screenSpan = [&] {
    const engine::Rect r = tip->TextBack->GetRect();
    const engine::Vector2 a = engine::LocalToScreenPoint(tip->TextBack.Get(), {r.xMin(), r.yMin()});
    const engine::Vector2 b = engine::LocalToScreenPoint(tip->TextBack.Get(), {r.xMax(), r.yMax()});
    return std::pair{std::min(a.x, b.x), std::max(a.x, b.x)};
  };
  const struct {
    float x;
    bool moves;
  } cases[] = {{540, false}, {1060, true}, {20, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    anchor->transform()->SetPosition({c.x, 700, 0});
    tip->ShowTipMsg("A goal", anchor->transform(), 0, 0);
    const engine::Vector3 put = tip->Back->Position();
    tip->KeepBubbleOnScreen();
    const auto [lo, hi] = screenSpan();
    EXPECT_GE(lo, -0.5f);
    EXPECT_LE(hi, 1080.5f);
    EXPECT_NEAR(tip->Back->Position().y, put.y, 0.01f) << "a bubble inside the height keeps its height";
    EXPECT_EQ(std::abs(tip->Back->Position().x - put.x) > 0.5f, c.moves);
  }
}

}  // namespace

}  // namespace tip_box_controller_test
