#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/World.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/ScrollViewExtension.h"
#include "support/engine/WorldTest.h"

namespace {

using Corvane::ScrollViewExtension;

constexpr float kFrame = 1.0f / 60;

// A vertical list: a 200x300 view, content anchored at its top, children of
// 100 units stacked from the top. Child i's clamped target with offset 10 is
// 100*i - 10, held between 10 and (content height - 300 + 10).
class ScrollViewExtensionTest : public testsupport::WorldTest {
 protected:
  void Build(int children, bool withButtons = true) {
    view = engine::GameObject::Create("ScrollView", nullptr, true);
    view->rectTransform()->sizeDelta = {200, 300};
    content = engine::GameObject::Create("Content", view, true)->rectTransform();
    content->anchorMin = content->anchorMax = {0.5f, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {200, 100.0f * children};
    for (int i = 0; i < children; ++i) AddChild();
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->content = content;
    ext = view->AddComponent<ScrollViewExtension>();
    if (withButtons) {
      previous = engine::GameObject::Create("Previous", nullptr, true)->AddComponent<engine::Button>();
      next = engine::GameObject::Create("Next", nullptr, true)->AddComponent<engine::Button>();
      ext->SetPreviousButton(previous);
      ext->SetNextButton(next);
    }
    ext->SetScrollScrollOffset(10);
  }
  engine::RectTransform* AddChild() {
    const int i = content->ChildCount();
    auto* child = engine::GameObject::Create("Child" + std::to_string(i), content->gameObject(), true);
    auto* rect = child->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->sizeDelta = {200, 100};
    rect->anchoredPosition = {0, -50.0f - 100.0f * i};
    child->AddComponent<engine::Image>();
    auto* label = engine::GameObject::Create("Label", child, true);
    label->AddComponent<engine::Text>();
    return rect;
  }
  float Y() const { return content->anchoredPosition.y; }
  engine::Image* ImageOf(int i) const { return content->GetChild(i)->gameObject()->GetComponent<engine::Image>(); }
  engine::Text* TextOf(int i) const {
    return content->GetChild(i)->gameObject()->Find("Label")->GetComponent<engine::Text>();
  }
  bool Shown(engine::Button* b) const { return b->gameObject()->ActiveSelf(); }
  // Frames until the movement ends (at most `limit`).
  int RunMovement(int limit = 200) {
    int frames = 0;
    while (ext->TargetIndex() >= 0 && frames < limit) {
      Step(1, kFrame);
      ++frames;
    }
    return frames;
  }

  engine::GameObject* view = nullptr;
  engine::RectTransform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  ScrollViewExtension* ext = nullptr;
  engine::Button* previous = nullptr;
  engine::Button* next = nullptr;
};

TEST_F(ScrollViewExtensionTest, ScrollToMovesSmoothlyFrameByFrameAndEndsOnTheTarget) {
  Build(6);
  Step();
  ext->ScrollTo(2, 0.1f, 10);
  std::vector<float> ys;
  while (ext->TargetIndex() >= 0 && ys.size() < 100) {
    Step(1, kFrame);
    ys.push_back(Y());
  }
  ASSERT_GT(ys.size(), 3u);
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_GE(ys[i], ys[i - 1]);  // towards the target, never back
  EXPECT_LT(ys[0], 190);                                                // not in one jump
  EXPECT_FLOAT_EQ(Y(), 190);                                            // exactly the target
  // About smoothing time + 0.1 s: 0.2 s of 1/60 s frames, plus the frame that ends it.
  EXPECT_NEAR(static_cast<double>(ys.size()), 13.5, 1.0);
}

TEST_F(ScrollViewExtensionTest, OutOfRangeIndexesAndZeroTime) {
  Build(6);
  Step();
  ext->ScrollTo(6, 0.1f, 10);
  EXPECT_EQ(ext->TargetIndex(), -1);
  ext->ScrollTo(-1, 0.1f, 10);
  EXPECT_EQ(ext->TargetIndex(), -1);
  ext->ScrollTo(3, 0, 25);  // smoothing 0.01 s: the movement lasts 0.11 s
  EXPECT_EQ(ext->ScrollScrollOffset(), 25);
  const int frames = RunMovement();
  EXPECT_NEAR(frames, 8, 1);  // 0.11 s of 1/60 s frames, plus the ending frame
  EXPECT_FLOAT_EQ(Y(), 275);  // 300 - 25
}

TEST_F(ScrollViewExtensionTest, TheButtonsShowOnlyWhileThereIsSomethingToScrollTo) {
  Build(6);
  Step();
  EXPECT_FALSE(Shown(previous));  // at the top
  EXPECT_TRUE(Shown(next));
  next->Press();  // to the last child
  RunMovement();
  Step(2, kFrame);
  EXPECT_TRUE(Shown(previous));
  EXPECT_FALSE(Shown(next));
  previous->Press();
  RunMovement();
  Step();
  EXPECT_FLOAT_EQ(Y(), 10);  // the first child's target is the lower limit
  EXPECT_FALSE(Shown(previous));
  EXPECT_TRUE(Shown(next));
}

TEST_F(ScrollViewExtensionTest, AnEmptyListHidesBothButtonsAndClearsAPendingSnap) {
  Build(0);
  engine::PointerEventData e;
  ext->OnBeginDrag(e);
  ext->OnEndDrag(e);
  EXPECT_TRUE(ext->SnapPending());
  Step();
  EXPECT_FALSE(Shown(previous));
  EXPECT_FALSE(Shown(next));
  EXPECT_FALSE(ext->SnapPending());
  EXPECT_EQ(ext->TargetIndex(), -1);
}

TEST_F(ScrollViewExtensionTest, ContentThatFitsIsClampedAndEveryTargetIsTheLowerLimit) {
  Build(2);  // 200 units of content in a 300 unit view
  Step();
  EXPECT_EQ(scroll->movementType, engine::ScrollRect::Movement::Clamped);
  EXPECT_FLOAT_EQ(scroll->elasticity, 0);
  EXPECT_FLOAT_EQ(ext->ClampedTargetOf(0), 10);  // the upper limit 0 gives way to the lower limit
  EXPECT_FLOAT_EQ(ext->ClampedTargetOf(1), 10);
  for (int i = 0; i < 4; ++i) AddChild();
  content->sizeDelta = {200, 600};
  Step();
  EXPECT_EQ(scroll->movementType, engine::ScrollRect::Movement::Elastic);
}

TEST_F(ScrollViewExtensionTest, ChildrenCutByTheViewsEdgesFade) {
  Build(6, false);
  content->anchoredPosition = {0, 50};
  Step();
  // View spans y -150..150; child 0 spans 100..200, child 1 0..100, child 2 -100..0,
  // child 3 -200..-100, child 4 -300..-200 (outside).
  EXPECT_FLOAT_EQ(ImageOf(0)->Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(TextOf(0)->Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(ImageOf(1)->Alpha(), 1);
  EXPECT_FLOAT_EQ(ImageOf(2)->Alpha(), 1);
  EXPECT_FLOAT_EQ(ImageOf(3)->Alpha(), 0.5f);  // its lower half below the bottom edge
  EXPECT_FLOAT_EQ(ImageOf(4)->Alpha(), 1);     // fully outside stays opaque
  ImageOf(3)->color = engine::Color{1, 0, 0, 1};
  Step();
  EXPECT_FLOAT_EQ(ImageOf(3)->color.r, 1);  // the colour is kept
  EXPECT_FLOAT_EQ(ImageOf(3)->color.g, 0);
  EXPECT_FLOAT_EQ(ImageOf(3)->Alpha(), 0.5f);
}

TEST_F(ScrollViewExtensionTest, LettingGoOfADragSnapsToTheNearestChildTheFirstOnATie) {
  struct Case {
    float at;
    int snapsTo;
  };
  // Targets: child 1 -> 90, child 2 -> 190, child 3 -> 290 (and 4, 5 -> 310).
  const std::vector<Case> cases = {{120, 1}, {140, 1}, {160, 2}, {300, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    engine::World::Reset();
    Build(6);
    Step();
    content->anchoredPosition = {0, c.at};
    engine::PointerEventData e;
    ext->OnBeginDrag(e);
    Step();
    EXPECT_FALSE(ext->SnapPending());
    ext->OnEndDrag(e);
    Step();
    EXPECT_FALSE(ext->SnapPending());
    EXPECT_EQ(ext->TargetIndex(), c.snapsTo);
  }
}

TEST_F(ScrollViewExtensionTest, APointerDragEndsOnAChildsTargetOnceTheInertiaHasDied) {
  engine::Screen::SetResolution(400, 300);
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  auto* canvasGo = engine::GameObject::Create("Canvas", nullptr, true);
  auto* canvas = canvasGo->AddComponent<engine::Canvas>();
  canvasGo->AddComponent<engine::GraphicRaycaster>();
  canvas->FitToScreen();
  Build(6, false);
  view->SetParent(canvasGo, false);
  view->AddComponent<engine::Image>();  // the drag surface
  scroll->decelerationRate = 0.01f;      // comes to rest inside the list, not at its end
  Step();
  const engine::Vector2 from{200, 100}, to{200, 175};
  engine::Input::InjectPointerDown(0, from);
  Step();
  for (int i = 1; i <= 6; ++i) {
    engine::Input::InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / 6));
    Step();
  }
  engine::Input::InjectPointerUp(0, to);
  Step();
  EXPECT_GT(Y(), 50);  // the content followed the finger
  int frames = 0;
  while (ext->TargetIndex() < 0 && frames < 3000) {  // inertia first, then the snap
    Step(1, kFrame);
    ++frames;
  }
  ASSERT_GE(ext->TargetIndex(), 0) << "the snap started";
  const int index = ext->TargetIndex();
  RunMovement();
  EXPECT_FALSE(ext->SnapPending());
  EXPECT_FLOAT_EQ(Y(), ext->ClampedTargetOf(index));
}

}  // namespace
