// The text tip: its text as given, and the bubble placed on the pressed node
// with the offsets counted in that node's own space.
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace

}  // namespace tip_box_controller_test
