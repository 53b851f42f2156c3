// Pointer events reaching controls: clicks, drags, long presses, multi-touch,
// a switched-off event system, keys, and objects destroyed inside callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/ButtonCalls.h"
#include "engine/ui/Selectable.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace {

using namespace engine;
using namespace uitest;

// Records the pointer events that reach its object.
class Recorder : public Behaviour, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler,
                 public BeginDragHandler, public DragHandler, public EndDragHandler, public LongPressHandler {
 public:
  // The calls in the order they arrive. The list is never cleared, so a test compares the whole
  // history of its object, including repeats.
  std::vector<std::string> events;
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
  void OnLongPress(PointerEventData&) override { events.push_back("long"); }
};

// Tests place controls by their offset from the canvas centre but tap in screen positions. The
// centre is at {200, 150}, so an offset of {-100, 0} is tapped at {100, 150}.
class UiInput : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
  }
  // Makes an 80 by 40 button that counts its clicks. The listener keeps the raw pointer, so the
  // counter has to stay alive for as long as the button can still be clicked.
  Button* MakeButton(const std::string& name, Vector2 position, int* clicks) {
    Image* img = MakeImage(name, canvas->gameObject(), Centered(position, {80, 40}), Color{1, 1, 1});
    Button* b = img->gameObject()->AddComponent<Button>();
    b->targetGraphic = img;
    b->onClick.Add([clicks] { ++*clicks; });
    return b;
  }
  // gtest builds a new fixture and runs SetUp for each test, so no controls carry over from one
  // test to the next through this canvas.
  Canvas* canvas = nullptr;
};

// With 80 wide buttons centred on x 100 and 300, Left spans 60 to 140 and Right spans 260 to 340,
// so a tap at 200 falls in the gap and must leave both counts alone.
TEST_F(UiInput, AClickReachesTheButtonUnderThePointerOnly) {
  int left = 0, right = 0;
  MakeButton("Left", {-100, 0}, &left);
  MakeButton("Right", {100, 0}, &right);
  Step();
  Tap({300, 150});
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 1);
  Tap({100, 150});
  EXPECT_EQ(left, 1);
  Tap({200, 150});  // between them
  EXPECT_EQ(left + right, 2);
}

TEST_F(UiInput, PressingOnOneButtonAndReleasingOnAnotherClicksNeither) {
  int left = 0, right = 0;
  MakeButton("Left", {-100, 0}, &left);
  MakeButton("Right", {100, 0}, &right);
  Step();
  // The pointer moves 200 units here. At the usual threshold that would count as a drag, and a
  // drag cancels the click by itself, so the zero count would say nothing about releasing over
  // another button.
  EventSystem::Current()->dragThreshold = 1e6f;  // a long move that is not a drag
  Input::InjectPointerDown(0, {100, 150});
  Step();
  // The move and the release are queued together and handled in the same frame, so the release has
  // to be judged by its own position and not by where the press began.
  Input::InjectPointerMove(0, {300, 150});
  Input::InjectPointerUp(0, {300, 150});
  Step();
  EXPECT_EQ(left + right, 0);
}

// Two separate switches can block a click: the button's own flag, and a CanvasGroup further up,
// which blocks it even while the button's own flag is on. The last tap shows that neither leaves
// the button stuck once both are on again.
TEST_F(UiInput, ButtonsThatAreNotInteractableIgnoreClicks) {
  int clicks = 0;
  Button* b = MakeButton("B", {0, 0}, &clicks);
  Step();
  b->interactable = false;
  Tap({200, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(b->CurrentState(), Selectable::State::Disabled);
  b->interactable = true;
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap({200, 150});
  EXPECT_EQ(clicks, 0);
  group->interactable = true;
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, PressedStateFollowsThePointer) {
  int clicks = 0;
  Button* b = MakeButton("B", {0, 0}, &clicks);
  Step();
  Input::InjectPointerDown(0, {200, 150});
  // Injected input is taken up by the next frame, so the press and the release get a step each.
  // With both in one frame there would be no moment at which to see the pressed state.
  Step();
  EXPECT_TRUE(b->IsPressed());
  EXPECT_EQ(b->CurrentTint(), b->pressedColor);
  Input::InjectPointerUp(0, {200, 150});
  Step();
  EXPECT_FALSE(b->IsPressed());
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, ASwitchedOffEventSystemDeliversNothing) {
  int clicks = 0;
  MakeButton("B", {0, 0}, &clicks);
  Step();
  EventSystem* es = EventSystem::Current();
  // Both halves of this tap fall while the system is off, so the tap is lost and not kept for
  // later.
  es->SetEnabled(false);
  Tap({200, 150});
  EXPECT_EQ(clicks, 0);
  // A press that began before the switch-off does not click after it either.
  es->SetEnabled(true);
  Input::InjectPointerDown(0, {200, 150});
  Step();
  es->SetEnabled(false);
  // The press was delivered but its release arrives while the system is off. The step after
  // switching on again would show a click if the old press were still remembered, and the final
  // tap shows that a new press works as usual.
  Input::InjectPointerUp(0, {200, 150});
  Step();
  es->SetEnabled(true);
  Step();
  EXPECT_EQ(clicks, 0);
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
}

// The listeners run in the order count, destroy, flag. The second one destroys the button that
// owns the onClick list being walked, so the call has to get through the rest of the list without
// relying on the button still being there.
TEST_F(UiInput, DestroyingTheButtonInsideItsClickIsSafe) {
  int clicks = 0;
  Button* b = MakeButton("B", {0, 0}, &clicks);
  GameObject* go = b->gameObject();
  bool secondRan = false;
  b->onClick.Add([go] { DestroyImmediate(go); });
  b->onClick.Add([&secondRan] { secondRan = true; });
  // A Ref tests false once its object is gone, which a raw pointer such as go cannot tell. It is
  // taken before the tap, while the object still exists.
  Ref<GameObject> handle(go);
  Step();
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(secondRan);
  EXPECT_FALSE(handle);
  Tap({200, 150});  // nothing left to hit
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, DestroyingTheCanvasFromAPointerDownIsSafe) {
  Image* img = MakeImage("R", canvas->gameObject(), Stretch(), Color{1, 1, 1});
  struct Killer : Behaviour, PointerDownHandler {
    // This destroys the whole tree from its root, including the component whose method is running,
    // so nothing of this object may be used after the call.
    void OnPointerDown(PointerEventData&) override { DestroyImmediate(gameObject()->Root()); }
  };
  img->gameObject()->AddComponent<Killer>();
  // A second pointer-down handler on the same object, which the delivery must cope with when the
  // tree is destroyed part way. Its pointer is not kept, since it would dangle after the tap.
  img->gameObject()->AddComponent<Recorder>();
  Step();
  Tap({200, 150});
  EXPECT_EQ(FindObjectOfType<Canvas>(), nullptr);
}

TEST_F(UiInput, DragsBeginAfterTheThresholdAndCancelTheClick) {
  Image* img = MakeImage("R", canvas->gameObject(), Stretch(), Color{1, 1, 1});
  auto* rec = img->gameObject()->AddComponent<Recorder>();
  Step();
  Input::InjectPointerDown(0, {100, 100});
  Step();
  Input::InjectPointerMove(0, {105, 100});  // under the threshold
  Step();
  // Now 30 units from the press, past the threshold that 5 units did not reach. This one move
  // yields both "begin" and the first "drag".
  Input::InjectPointerMove(0, {130, 100});
  Step();
  Input::InjectPointerMove(0, {160, 100});
  Input::InjectPointerUp(0, {160, 100});
  Step();
  // The last move still counts as a drag although the release comes in the same frame. "up" comes
  // before "end", and there is no "click".
  EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
}

TEST_F(UiInput, HoldingStillIsALongPressOnce) {
  Image* img = MakeImage("R", canvas->gameObject(), Stretch(), Color{1, 1, 1});
  auto* rec = img->gameObject()->AddComponent<Recorder>();
  Step();
  Input::InjectPointerDown(0, {100, 100});
  // Twenty frames of 1/60 make about 0.33 seconds, too short for a long press. Twenty more bring
  // the hold to about 0.67 seconds, which is past the limit.
  Step(20, 1.0 / 60);  // a third of a second
  EXPECT_EQ(rec->events, (std::vector<std::string>{"down"}));
  Step(20, 1.0 / 60);
  Input::InjectPointerUp(0, {100, 100});
  Step();
  // "long" appears once although the finger stays down after it, and unlike a drag it does not
  // cancel the click on release.
  EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "long", "up", "click"}));
}

TEST_F(UiInput, WithMultiTouchOffOnlyTheFirstFingerCounts) {
  int left = 0, right = 0;
  MakeButton("Left", {-100, 0}, &left);
  MakeButton("Right", {100, 0}, &right);
  Step();
  // This is a setting of Input as a whole and not of one control, so it must be switched back on
  // before the second half, where both fingers count.
  Input::SetMultiTouchEnabled(false);
  Input::InjectPointerDown(0, {100, 150});
  Input::InjectPointerDown(1, {300, 150});
  Step();
  EXPECT_EQ(Input::TouchCount(), 1);
  Input::InjectPointerUp(0, {100, 150});
  Input::InjectPointerUp(1, {300, 150});
  Step();
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 0);
  Input::SetMultiTouchEnabled(true);
  Input::InjectPointerDown(0, {100, 150});
  Input::InjectPointerDown(1, {300, 150});
  Step();
  EXPECT_EQ(Input::TouchCount(), 2);
  Input::InjectPointerUp(0, {100, 150});
  Input::InjectPointerUp(1, {300, 150});
  Step();
  // The counts run on from the first half: Left had 1 and gains 1, while Right gets its first
  // click.
  EXPECT_EQ(left, 2);
  EXPECT_EQ(right, 1);
}

TEST_F(UiInput, APassThroughObjectHandsTheTouchToWhatLiesBelow) {
  int clicks = 0;
  MakeButton("B", {0, 0}, &clicks);
  Canvas* top = MakeCanvas("Top", 5);
  Image* veil = MakeImage("Veil", top->gameObject(), Stretch(), Color{0, 0, 0, 0.2f});
  auto* rec = veil->gameObject()->AddComponent<Recorder>();
  Step();
  Tap({200, 150});
  // The veil is a nearly clear image on another canvas, yet it takes the touch: hits do not depend
  // on how visible an image is.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(rec->events.back(), "click");
  veil->gameObject()->AddComponent<TouchPassThrough>();
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(rec->events.back(), "click");
}

TEST_F(UiInput, KeysAreDownForOneFrameAndHeldUntilReleased) {
  Input::InjectKey(kBackKey, true);
  EXPECT_FALSE(Input::GetKey(kBackKey)) << "injected input waits for the next frame";
  Step();
  // The down state lasts for the one frame that takes in the key, while GetKey and AnyKey stay
  // true until the release is taken in, also a frame after it is injected.
  EXPECT_TRUE(Input::BackKeyDown());
  EXPECT_TRUE(Input::AnyKeyDown());
  Step();
  EXPECT_FALSE(Input::BackKeyDown());
  EXPECT_TRUE(Input::GetKey(kBackKey));
  EXPECT_TRUE(Input::AnyKey());
  Input::InjectKey(kBackKey, false);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(kBackKey));
  EXPECT_FALSE(Input::AnyKey());
}

TEST_F(UiInput, TogglesInAGroupTurnEachOtherOff) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<bool> seen;
  for (int i = 0; i < 3; ++i) {
    Image* img = MakeImage("T" + std::to_string(i), canvas->gameObject(), Centered({-120.f + 120.f * i, 0}, {80, 40}),
                           Color{1, 1, 1});
    Toggle* t = img->gameObject()->AddComponent<Toggle>();
    // The starting states, with only the first toggle on, are set before each toggle joins the
    // group. The listener is added after the loop, so seen holds only what the taps cause.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    toggles.push_back(t);
  }
  toggles[2]->onValueChanged.Add([&seen](bool on) { seen.push_back(on); });
  Step();
  // The third toggle sits at offset 120, so its centre is at x 320.
  Tap({320, 150});
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[2]->IsOn());
  EXPECT_EQ(seen, std::vector<bool>{true});
  Tap({320, 150});  // the only one on cannot switch off
  EXPECT_TRUE(toggles[2]->IsOn());
  group->allowSwitchOff = true;
  Tap({320, 150});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiInput, ASliderFollowsThePointer) {
  Image* track = MakeImage("Track", canvas->gameObject(), Centered({0, 0}, {200, 20}), Color{1, 1, 1});
  Slider* s = track->gameObject()->AddComponent<Slider>();
  GameObject* fill = MakeRect("Fill", track->gameObject(), Stretch());
  s->fillRect = fill->rectTransform();
  s->SetRange(0, 10);
  s->wholeNumbers = true;
  std::vector<float> values;
  s->onValueChanged.Add([&values](float v) { values.push_back(v); });
  Step();
  // The track spans x 100 to 300, so 150 gives (150 - 100) / 200 = 0.25, and 0.25 of the range 0
  // to 10 is 2.5.
  Tap({150, 150});  // a quarter along
  EXPECT_FLOAT_EQ(s->Value(), 3);  // 2.5 rounds to a whole number
  // The fill follows the rounded value, 3 of 10, and not the raw pointer position of 0.25.
  EXPECT_NEAR(fill->rectTransform()->anchorMax.x, 0.3f, 1e-5);
  // The listener is told the clamped value 10, not the 42 that was asked for.
  s->SetValue(42);
  EXPECT_FLOAT_EQ(s->Value(), 10);
  EXPECT_EQ(values, (std::vector<float>{3, 10}));
}

// Set from code, in each direction: the fill runs from the start edge to the
// value, the handle sits at the value, and only a change is told.
TEST_F(UiInput, ASliderSetFromCodePlacesItsFillAndHandleAndTellsOnlyAChange) {
  // The anchors expected after the value is set, as fractions of the track. The reversed
  // directions measure from the far edge, so there the handle sits at 1 - 0.75 = 0.25 and the fill
  // runs from 0.25 to 1.
  struct Case {
    SlideDirection direction;
    Vector2 fillMin, fillMax, handle;
  };
  // 3 of 0..4 is three quarters along.
  const Case cases[] = {
      {SlideDirection::LeftToRight, {0, 0}, {0.75f, 1}, {0.75f, 0.5f}},
      {SlideDirection::RightToLeft, {0.25f, 0}, {1, 1}, {0.25f, 0.5f}},
      {SlideDirection::BottomToTop, {0, 0}, {1, 0.75f}, {0.5f, 0.75f}},
      {SlideDirection::TopToBottom, {0, 0.25f}, {1, 1}, {0.5f, 0.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    GameObject* track = MakeRect("Track", canvas->gameObject(), Centered({0, 0}, {200, 20}));
    Slider* s = track->AddComponent<Slider>();
    GameObject* fill = MakeRect("Fill", track, Stretch());
    GameObject* handle = MakeRect("Handle", track, Centered({0, 0}, {10, 10}));
    s->fillRect = fill->rectTransform();
    s->handleRect = handle->rectTransform();
    s->direction = c.direction;
    s->SetRange(0, 4);
    std::vector<float> told;
    s->onValueChanged.Add([&told](float v) { told.push_back(v); });

    s->SetValue(3);
    // Compares both anchors of the fill and of the handle; the handle's two anchors must meet in
    // one point. It reads fill through a reference, so it must not be called once fill is
    // destroyed.
    auto expectAt = [&](Vector2 fillMin, Vector2 fillMax, Vector2 at) {
      EXPECT_NEAR(fill->rectTransform()->anchorMin.x, fillMin.x, 1e-6);
      EXPECT_NEAR(fill->rectTransform()->anchorMin.y, fillMin.y, 1e-6);
      EXPECT_NEAR(fill->rectTransform()->anchorMax.x, fillMax.x, 1e-6);
      EXPECT_NEAR(fill->rectTransform()->anchorMax.y, fillMax.y, 1e-6);
      EXPECT_NEAR(handle->rectTransform()->anchorMin.x, at.x, 1e-6);
      EXPECT_NEAR(handle->rectTransform()->anchorMin.y, at.y, 1e-6);
      EXPECT_NEAR(handle->rectTransform()->anchorMax.x, at.x, 1e-6);
      EXPECT_NEAR(handle->rectTransform()->anchorMax.y, at.y, 1e-6);
    };
    expectAt(c.fillMin, c.fillMax, c.handle);
    s->SetValue(3);              // the value it holds: nothing to tell
    // NaN compares unequal to every value, itself included, so a plain test for a change would let
    // it through and report it.
    s->SetValue(std::nanf(""));  // not a number: ignored
    EXPECT_EQ(told, std::vector<float>{3});
    expectAt(c.fillMin, c.fillMax, c.handle);

    // Moved along its axis by something else, the fill is put back by the
    // next set, even to the same value (the other axis is the fill's own).
    const bool horizontal = c.direction == SlideDirection::LeftToRight || c.direction == SlideDirection::RightToLeft;
    // Only the sliding axis is altered. For LeftToRight the fill's anchorMax goes from {0.75, 1}
    // to {0.1, 1}.
    Vector2 moved = fill->rectTransform()->anchorMax;
    (horizontal ? moved.x : moved.y) = 0.1f;
    fill->rectTransform()->anchorMax = moved;
    // The value is already 3, so a set that returned early on an equal value would leave the fill
    // at 0.1.
    s->SetValueWithoutNotify(3);
    expectAt(c.fillMin, c.fillMax, c.handle);

    // Bringing the value to the bottom of the range matters for the next set: -5 clamps to 0,
    // which is a change only if the value is not 0 already.
    s->SetValueWithoutNotify(0);  // a change, not told
    EXPECT_EQ(told, std::vector<float>{3});
    EXPECT_FLOAT_EQ(s->Value(), 0);
    s->SetValue(-5);  // clamped to the range: 0 again, nothing to tell
    EXPECT_EQ(told, std::vector<float>{3});

    // A destroyed fill is skipped; the handle still follows.
    Destroy(fill);
    Step();
    s->SetValue(4);
    EXPECT_EQ(told, (std::vector<float>{3, 4}));
    const bool reversed = c.direction == SlideDirection::RightToLeft || c.direction == SlideDirection::TopToBottom;
    // The value 4 is the top of the range 0 to 4, so the handle belongs at the far end: 1, or 0 in
    // the reversed directions.
    const float end = reversed ? 0.0f : 1.0f;
    EXPECT_NEAR(horizontal ? handle->rectTransform()->anchorMin.x : handle->rectTransform()->anchorMin.y, end, 1e-6);
    // The slider's listener refers to this pass's told, so the track is destroyed before that
    // vector goes out of scope.
    Destroy(track);
    Step();
  }
}

// Takes the calls it knows and records them.
class CallTaker : public Behaviour, public LayoutCallTarget {
 public:
  std::vector<std::string> known, taken;
  // Returning false declines the call, so the search can go on to a component further up. With
  // known left empty, every call is declined.
  bool OnLayoutCall(std::string_view name) override {
    if (std::find(known.begin(), known.end(), name) == known.end()) return false;
    // A string_view does not own its text, so the name is copied into a string that can outlive
    // the call.
    taken.emplace_back(name);
    return true;
  }
};

TEST_F(UiInput, ALayoutsButtonCallsGoToTheNearestComponentAboveThatTakesThem) {
  GameObject* window = Layout::Build(nlohmann::json::parse(R"({"name": "Window", "children": [
      {"name": "Row", "children": [
        {"name": "Upgrade", "components": [{"type": "Button"},
          {"type": "ButtonCalls", "calls": ["OnClickUpgrade", "OnClickClose", "NoSuchCall"]}]}]}]})"),
      canvas->gameObject());
  ASSERT_NE(window, nullptr);
  // The takers are added after the layout is built, so the button's calls cannot be bound to their
  // targets during Build.
  auto* outer = window->AddComponent<CallTaker>();
  outer->known = {"OnClickUpgrade", "OnClickClose"};
  auto* inner = window->transform()->Find("Row")->gameObject()->AddComponent<CallTaker>();
  inner->known = {"OnClickClose"};
  auto* button = window->transform()->Find("Row/Upgrade")->gameObject()->GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  int clicks = 0;
  button->onClick.Add([&clicks] { ++clicks; });
  // One press makes all three calls. OnClickUpgrade passes the Row, which declines it, and reaches
  // the Window. OnClickClose stops at the Row although the Window knows it too. NoSuchCall finds
  // no taker and does not disturb the others.
  button->Press();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(outer->taken, (std::vector<std::string>{"OnClickUpgrade"}));
  EXPECT_EQ(inner->taken, (std::vector<std::string>{"OnClickClose"}));  // the nearer one takes it
  button->interactable = false;
  // Pressing from code also respects interactable: the Window's list stays at one entry.
  button->Press();
  EXPECT_EQ(outer->taken.size(), 1u);
}

}  // namespace
