// The arrow text tip: placed at a world position, its localized text with
// and without an argument, the press test on its bubble, and Close().
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "config/LocaleConfigManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Graphic.h"
#include "support/engine/WorldTest.h"
#include "ui/TipBoxArrowUpperController.h"
#include "ui/UIManager.h"

namespace tip_box_arrow_upper_controller_test {

namespace {

using Corvane::TipBoxArrowUpperController;
using Corvane::UIManager;

// Opens the real arrow tip through its controller and judges it by its transform, its text and
// whether UIManager still counts its window as open. SetUp() fixes the resource root, the screen
// size and the locale configs first, since the expected sentences come from keys looked up there.
// The press test calls OnPointerDown() directly with screen points derived from the bubble's own
// rectangle, so it does not depend on the authored bubble size.
class TipBoxArrowUpperControllerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
  }
  static bool Open() { return UIManager::Instance()->IsWindowOpen(Corvane::TipBoxArrowUpperView::AssetPath4UIWindow); }
};

TEST_F(TipBoxArrowUpperControllerTest, ItSitsAtTheGivenPointAndShowsTheKeyPlainOrWithItsArgument) {
  TipBoxArrowUpperController* tip = TipBoxArrowUpperController::Open();
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(tip->MsgText.Get(), nullptr);
  tip->Init({300, 1500, 0}, "&key.UI_target_times");
  EXPECT_FLOAT_EQ(tip->transform()->Position().x, 300);
  EXPECT_FLOAT_EQ(tip->transform()->Position().y, 1500);
  EXPECT_EQ(tip->MsgText->text(), "The level ends when the time is up.");
  tip->Init({300, 1500, 0}, "&key.UI_target_coins", "120");
  EXPECT_EQ(tip->MsgText->text(), "Earn 120 coins to pass the level.");
  // An empty argument counts as no argument: the placeholder stays in the text instead of being
  // replaced by nothing.
  tip->Init({300, 1500, 0}, "&key.UI_target_coins", "");
  EXPECT_EQ(tip->MsgText->text(), "Earn %s coins to pass the level.");
}

TEST_F(TipBoxArrowUpperControllerTest, APressOnTheLeftOrBottomEdgeKeepsItAndOnTheRightOrTopEdgeClosesIt) {
  TipBoxArrowUpperController* tip = TipBoxArrowUpperController::Open();
  ASSERT_NE(tip, nullptr);
  tip->Init({540, 960, 0}, "&key.UI_target_times");
  Step();
  engine::RectTransform* bubble = tip->Bubble.Get();
  ASSERT_NE(bubble, nullptr);
  // Measured once, after a frame has run with the text set. The cases below reuse these corners,
  // so each round must call Init() with the same point and key.
  const engine::Rect r = bubble->GetRect();
  const engine::Vector2 lo = engine::LocalToScreenPoint(bubble, {r.xMin(), r.yMin()});
  const engine::Vector2 hi = engine::LocalToScreenPoint(bubble, {r.xMax(), r.yMax()});
  const engine::Vector2 mid{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
  // The lower edges belong to the bubble and the upper ones do not: a press at lo.x keeps the tip,
  // while one at hi.x or at lo.x - 1 closes it.
  struct Case {
    engine::Vector2 at;
    bool staysOpen;
  } cases[] = {{lo, true}, {{lo.x, mid.y}, true}, {{mid.x, lo.y}, true}, {mid, true},
               {{hi.x, mid.y}, false}, {{mid.x, hi.y}, false}, {{lo.x - 1, mid.y}, false}, {{20, 20}, false}};
  for (const Case& c : cases) {
    // Fetched again in each round, because a closing case leaves no open tip and the old pointer
    // must not be used.
    tip = TipBoxArrowUpperController::Open();
    ASSERT_NE(tip, nullptr);
    tip->Init({540, 960, 0}, "&key.UI_target_times");
    engine::PointerEventData e;
    e.position = c.at;
    tip->OnPointerDown(e);
    EXPECT_EQ(Open(), c.staysOpen) << c.at.x << "," << c.at.y;
    Step();
  }
}

TEST_F(TipBoxArrowUpperControllerTest, CloseClosesTheOpenTipAndDoesNothingWithoutOne) {
  TipBoxArrowUpperController::Close();
  EXPECT_FALSE(Open());
  ASSERT_NE(TipBoxArrowUpperController::Open(), nullptr);
  EXPECT_TRUE(Open());
  TipBoxArrowUpperController::Close();
  EXPECT_FALSE(Open());
  Step();
  TipBoxArrowUpperController::Close();
  EXPECT_FALSE(Open());
}

}  // namespace

}  // namespace tip_box_arrow_upper_controller_test
