// Invisible buttons, the scroll view's own tap rule (hold time and distance),
// and pop-ups hidden by a press outside their rectangle.
#include <gtest/gtest.h>

#include "../engine/UiTestSupport.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/Transform.h"
#include "engine/Application.h"
#include "ui/widgets/HideWithTouchOutside.h"
#include "ui/widgets/RMEmptyButton.h"
#include "ui/widgets/RMScrollView.h"

namespace rm_input_widgets_test {
using namespace engine;
using namespace uitest;

namespace {

// Puts two invisible buttons in one scroll view, both stretched over the same area, so a press at
// one point lies on both. Upper is added after Lower, and each button adds to its own counter.
class RMScrollViewTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
    GameObject* viewGo = MakeRect("Scroll", canvas->gameObject(), Stretch());
    view = viewGo->AddComponent<RMScrollView>();
    GameObject* content = MakeRect("Content", viewGo, Stretch());
    view->content = content->rectTransform();
    lower = AddButton("Lower", content, &lowerTaps);
    upper = AddButton("Upper", content, &upperTaps);
    // One frame runs before the first press, so input meets a hierarchy that has already been
    // stepped.
    Step();
  }
  RMEmptyButton* AddButton(const std::string& name, GameObject* parent, int* taps) {
    auto* b = MakeRect(name, parent, Stretch())->AddComponent<RMEmptyButton>();
    b->OnPointClick.Add([taps] { ++*taps; });
    return b;
  }
  // Presses at `from`, then releases at `to` after `hold` seconds.
  void PressAndRelease(Vector2 from, Vector2 to, double hold) {
    // The press gets a 1 ms frame of its own. Move and release are queued together and handled in
    // a frame lasting `hold` seconds, which is what makes the press count as held that long.
    Input::InjectPointerDown(0, from);
    Step(1, 0.001);
    Input::InjectPointerMove(0, to);
    Input::InjectPointerUp(0, to);
    Step(1, hold);
  }
  Canvas* canvas = nullptr;
  RMScrollView* view = nullptr;
  RMEmptyButton* lower = nullptr;
  RMEmptyButton* upper = nullptr;
  int lowerTaps = 0, upperTaps = 0;
};

TEST_F(RMScrollViewTest, ATapNeedsTheWholeHoldTimeAndAShortMove) {
  // Two limits are checked from both sides. At 1.02 s a rule reading the milliseconds part would
  // see 20 ms and refuse the tap. A move from x 100 to 219 still taps, while 220 does not.
  struct Case {
    double hold;
    float move;
    bool taps;
  } cases[] = {
      {0.03, 0, false},  // too short
      {0.3, 0, true},
      {1.02, 0, true},   // the whole hold time counts, not its milliseconds part
      {0.3, 119, true},
      {0.3, 120, false}, // a drag
  };
  for (const Case& c : cases) {
    lowerTaps = upperTaps = 0;
    PressAndRelease({100, 150}, {100 + c.move, 150}, c.hold);
    EXPECT_EQ(upperTaps, c.taps ? 1 : 0) << "hold " << c.hold << " move " << c.move;
    // The touch flag must drop after a refused tap as well, and the idle frames that follow
    // separate this release from the next case's press.
    EXPECT_FALSE(view->IsTouched);
    Step(5);
  }
}

TEST_F(RMScrollViewTest, ATapRaisesEveryInvisibleButtonUnderTheFingerAndEachPressIsReported) {
  int pressed = 0;
  view->OnTapScreen = [&] { ++pressed; };
  PressAndRelease({50, 60}, {50, 60}, 0.2);
  EXPECT_EQ(lowerTaps, 1);
  EXPECT_EQ(upperTaps, 1);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(view->LastTouchPoint, (Vector2{50, 60}));
}

TEST_F(RMScrollViewTest, AButtonWithoutSubscribersIsQuietAndUnsubscribedOnesStayQuiet) {
  // Built on the stack without a game object, so OnClick has to work with neither listeners nor an
  // owner.
  RMEmptyButton bare;
  bare.OnClick();  // nothing subscribed: nothing happens
  // Remove takes the id that Add returned and drops just that listener. The counter added in SetUp
  // stays, hence one tap from the direct OnClick call.
  int id = upper->OnPointClick.Add([] { FAIL() << "removed listener ran"; });
  upper->OnPointClick.Remove(id);
  upper->OnClick();
  EXPECT_EQ(upperTaps, 1);
}

// Lets a test choose the check rectangle. It stays null until assigned, which is the state the
// last test relies on.
class Tip : public HideWithTouchOutside {
 public:
  RectTransform* rect = nullptr;
  RectTransform* GetTouchCheckRect() override { return rect; }
};

class HideWithTouchOutsideTest : public UiTest {};

TEST_F(HideWithTouchOutsideTest, EdgesOnTheLeftAndBottomAreInsideAndOnTheRightAndTopOutside) {
  Canvas* canvas = MakeCanvas("Canvas");
  // A full-screen catcher holds the tip, so presses anywhere reach it.
  GameObject* tipGo = MakeRect("Tip", canvas->gameObject(), Stretch());
  tipGo->AddComponent<RMEmptyRaycast>();
  Tip* tip = tipGo->AddComponent<Tip>();
  // Screen 400x300: the check rectangle spans x 150..250 and y 100..200.
  GameObject* rect = MakeRect("Panel", tipGo, Centered({0, 0}, {100, 100}));
  tip->rect = rect->rectTransform();
  Step();
  // The rectangle is half open on both axes: x 150 and y 100 count as inside, x 250 and y 200 as
  // outside.
  struct Case {
    Vector2 at;
    bool hides;
  } cases[] = {
      {{150, 150}, false}, {{200, 100}, false}, {{249, 199}, false},
      {{250, 150}, true},  {{200, 200}, true},  {{20, 20}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTouchOutsideRect(rect->rectTransform(), c.at), c.hides) << c.at.x << "," << c.at.y;
  }
  Step();
  Tap({200, 150});
  EXPECT_TRUE(tipGo->ActiveSelf());
  // The outside tap comes last because it deactivates the tip.
  Tap({20, 20});
  EXPECT_FALSE(tipGo->ActiveSelf());
}

TEST_F(HideWithTouchOutsideTest, NoCheckRectangleKeepsThePopUp) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* tipGo = MakeRect("Tip", canvas->gameObject(), Stretch());
  tipGo->AddComponent<RMEmptyRaycast>();
  tipGo->AddComponent<Tip>();
  Step();
  // The same point hides the tip in the test above; here GetTouchCheckRect returns null and the
  // press changes nothing.
  Tap({20, 20});
  EXPECT_TRUE(tipGo->ActiveSelf());
}

}  // namespace

}  // namespace rm_input_widgets_test
