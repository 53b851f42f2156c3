// The invisible layer over a shown tip: presses elsewhere go through and dismiss the tip.
#include <gtest/gtest.h>

#include "../engine/UiTestSupport.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "ui/UIRoot.h"
#include "ui/widgets/UIBlockTarget.h"

namespace ui_block_target_test {
using namespace engine;
using namespace uitest;
using engine::Color;

namespace {

// Taps a small scene in which a tip with a button of its own lies in the window root beside
// another button, and counts which of them hears the tap. Block() puts the layer over the tip,
// with two optional checks: one is asked when a ray meets the tip, the other when the tip is
// pressed. Clicks and dismissals go to shared counters, so a test that repeats a scenario has to
// reset them. Frames are stepped between actions so that the layer and pending destruction can
// take effect.
class UIBlockTargetTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    windowRoot = Corvane::UIRoot::Instance()->mRoot.Get();
    ASSERT_NE(windowRoot, nullptr);
    tip = MakeImage("Tip", windowRoot, Centered({0, 0}, {100, 100}), Color(1, 1, 1, 1))->rectTransform();
    tipButton = AddButton("TipButton", tip->gameObject(), Centered({0, 0}, {20, 20}), &tipClicks);
    // Bottom left corner of the screen.
    AddButton("Other", windowRoot, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 40}}, &otherClicks);
    Step();
  }
  Button* AddButton(const std::string& name, GameObject* parent, const RectPlacement& place, int* clicks) {
    GameObject* go = MakeImage(name, parent, place, Color(1, 0, 0, 1))->gameObject();
    auto* b = go->AddComponent<Button>();
    b->onClick.Add([clicks] { ++*clicks; });
    return b;
  }
  // Without arguments both checks are empty, which gives the layer's default answers. The dismiss
  // callback also verifies that it is handed the tip itself.
  UIBlockTarget* Block(UIBlockTarget::TargetCheck onRayCast = {}, UIBlockTarget::TargetCheck onBlockClick = {}) {
    auto* b = UIBlockTarget::Create(tip, [this](RectTransform* t) {
      ++dismissals;
      EXPECT_EQ(t, tip);
    }, std::move(onRayCast), std::move(onBlockClick));
    Step();
    return b;
  }
  // An object waiting for its destruction already counts as gone. The Ref parameter allows the
  // question after the object has been destroyed, when a raw pointer would dangle.
  static bool Alive(const Ref<UIBlockTarget>& b) { return b && !b->gameObject()->IsDestroyPending(); }

  GameObject* windowRoot = nullptr;
  RectTransform* tip = nullptr;
  Button* tipButton = nullptr;
  int tipClicks = 0, otherClicks = 0, dismissals = 0;
  // kCentre falls on the tip and its button, kOther on the corner button, and kEmpty on neither.
  const Vector2 kCentre{200, 150}, kEmpty{390, 290}, kOther{5, 5};
};

TEST_F(UIBlockTargetTest, ThePressGoesThroughElsewhereAndDismissesTheTip) {
  struct Case {
    const char* what;
    Vector2 at;
    int otherClicks;
  } cases[] = {{"empty space", kEmpty, 0}, {"another button", kOther, 1}};
  for (const Case& c : cases) {
    otherClicks = dismissals = 0;
    Ref<UIBlockTarget> block = Block();
    ASSERT_TRUE(Alive(block)) << c.what;
    // The layer becomes a sibling of the tip, not its child.
    EXPECT_EQ(block->gameObject()->Parent(), windowRoot);
    Tap(c.at);
    Step();
    EXPECT_EQ(otherClicks, c.otherClicks) << c.what;
    EXPECT_EQ(dismissals, 1) << c.what;
    EXPECT_FALSE(Alive(block)) << c.what;
  }
}

TEST_F(UIBlockTargetTest, APressOnTheTipStaysAtTheLayerUntilTheBlockClickSaysSo) {
  Ref<UIBlockTarget> block = Block();
  EXPECT_EQ(TopHit(kCentre), tipButton->gameObject()) << "outside a press, rays over the tip go through";
  Tap(kCentre);
  Step();
  EXPECT_EQ(tipClicks, 0) << "no ray-cast answer: the layer takes presses on the tip";
  EXPECT_TRUE(Alive(block));
  EXPECT_EQ(dismissals, 0);
  // The first layer has to go before a second one covers the same tip. Removing it by hand raises
  // no dismissal, so the count at the end is exactly 1.
  Destroy(block->gameObject());
  Step();

  int asked = 0;
  // The check receives the element that was hit, here the button inside the tip. It answers false
  // on the first tap, which keeps the tip, and true on the second, which dismisses it; the button
  // hears both taps.
  block = Block([](RectTransform*) { return false; }, [&](RectTransform* hit) {
    ++asked;
    EXPECT_EQ(hit, tipButton->gameObject()->rectTransform());
    return asked >= 2;
  });
  Tap(kCentre);
  Step();
  EXPECT_EQ(tipClicks, 1) << "a false ray-cast answer lets the tip's button take the press";
  EXPECT_TRUE(Alive(block));
  Tap(kCentre);
  Step();
  EXPECT_EQ(tipClicks, 2);
  EXPECT_EQ(dismissals, 1);
  EXPECT_FALSE(Alive(block));
}

TEST_F(UIBlockTargetTest, TheLayerSortsAboveTheTipsCanvasInItsSortingLayer) {
  auto* tipCanvas = tip->gameObject()->AddComponent<Canvas>();
  tipCanvas->overrideSorting = true;
  tipCanvas->sortingLayerName = "Popup";
  tipCanvas->sortingOrder = 50000;
  UIBlockTarget* block = Block();
  ASSERT_NE(block, nullptr);
  auto* canvas = block->gameObject()->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingLayerName, "Popup");
  // The layer takes the tip canvas's order plus 10: 50000 becomes 50010.
  EXPECT_EQ(canvas->sortingOrder, 50010);
}

TEST_F(UIBlockTargetTest, TheLayerGoesQuietlyWithItsTipAndNeedsAWindowRoot) {
  Ref<UIBlockTarget> block = Block();
  Destroy(tip->gameObject());
  // The layer notices by itself that its tip is gone and leaves without calling the dismiss
  // callback.
  Step(2);
  EXPECT_FALSE(Alive(block));
  EXPECT_EQ(dismissals, 0);

  Destroy(windowRoot);
  Step();
  EXPECT_EQ(UIBlockTarget::Create(nullptr), nullptr);
}

}  // namespace

}  // namespace ui_block_target_test
