// Animation stand-ins: animator states, parameters and events; the clip
// player; skeletal tracks, skins and completion notices. All driven by the
// frame step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/engine/WorldTest.h"

namespace {

using nlohmann::json;

// Receives the animation events of its object.
struct EventLog : engine::Behaviour {
  // Each entry is the frame number, a space and the notice, such as "2 OnKey", so one comparison
  // checks the order of the events and also the frame each one fired in.
  std::vector<std::string> seen;
  // When set, the first event destroys the object that is playing the animation, from inside the
  // animator's or player's own step.
  bool destroyOnEvent = false;
  void OnKey() { Note("OnKey"); }
  void OnText(std::string_view s) { Note("OnText:" + std::string(s)); }
  void OnNumber(int n) { Note("OnNumber:" + std::to_string(n)); }
  // The entry is stored before the object is destroyed. DestroyImmediate takes this component with
  // its object, so nothing here may touch a member after that call.
  void Note(std::string s) {
    seen.push_back(std::to_string(engine::Time::FrameCount()) + " " + s);
    if (destroyOnEvent) engine::DestroyImmediate(gameObject());
  }
};

// The lambda runs during static initialisation, so the handlers are known by name before a test
// starts. The strings must match the "function" values in the clips below; the bool exists just to
// give the call a place to run.
const bool kRegistered = [] {
  engine::AnimationEvents::Register<EventLog>("OnKey", &EventLog::OnKey);
  engine::AnimationEvents::Register<EventLog>("OnText", &EventLog::OnText);
  engine::AnimationEvents::Register<EventLog>("OnNumber", &EventLog::OnNumber);
  return true;
}();

// Idle leaves for Key_collect on the trigger alone, but for Exit only when "open" is set and
// "level" is above 2, and "level" starts at 1. Key_collect runs at speed 2, so its 0.5 s clip
// takes 0.25 s of frame time. The tests below count on these numbers, so a change here moves their
// expected frames.
const json kController = json::parse(R"({
  "clips": [
    { "name": "Idle", "length": 1.0, "loop": true,
      "events": [ { "time": 0.5, "function": "OnKey" } ] },
    { "name": "Key_collect", "length": 0.5,
      "events": [ { "time": 0, "function": "OnNumber", "int": 7 },
                  { "time": 0.375, "function": "OnText", "string": "landed" } ] },
    { "name": "Exit", "length": 0.25 }
  ],
  "parameters": [ { "name": "collect", "type": "trigger" },
                  { "name": "open", "type": "bool" },
                  { "name": "level", "type": "int", "default": 1 } ],
  "defaultState": "Idle",
  "states": [
    { "name": "Idle",
      "transitions": [ { "to": "Key_collect", "conditions": [ { "parameter": "collect", "mode": "if" } ] },
                       { "to": "Exit", "conditions": [ { "parameter": "open", "mode": "if" },
                                                       { "parameter": "level", "mode": "greater", "threshold": 2 } ] } ] },
    { "name": "Key_collect", "speed": 2,
      "transitions": [ { "to": "Exit", "exitTime": 1.0 } ] },
    { "name": "Exit" }
  ]
})");

// Gives the tests one ready figure with an event log and an animator on the same object. Tests
// that need other clips build their own objects and leave log null.
class AnimationTest : public testsupport::WorldTest {
 protected:
  // The log sits on the same object as the animator, because events go to the handlers of the
  // animated object. The controller is parsed anew for each call, and the figure starts in Idle.
  engine::Animator* MakeAnimator() {
    auto* go = engine::GameObject::Create("Figure");
    log = go->AddComponent<EventLog>();
    auto* a = go->AddComponent<engine::Animator>();
    a->SetController(engine::AnimatorController::Parse(kController, "test"));
    return a;
  }
  // Set by MakeAnimator and owned by the figure, so it must not be read once that object has been
  // destroyed.
  EventLog* log = nullptr;
};

TEST_F(AnimationTest, AnimatorStateEventsFireAtTheirTimes) {
  engine::Animator* a = MakeAnimator();
  // Step takes a number of frames and the seconds for each, and the frame numbers in the log go on
  // counting across calls.
  Step(1, 0.25);  // frame 1: Start only... and the first Update
  EXPECT_EQ(a->CurrentState(), "Idle");
  Step(3, 0.25);  // 1.0 s into Idle: its event at 0.5 fired in frame 2's successor
  // Frame 1 brings Idle to 0.25 s and frame 2 to 0.5 s, which is the event's time, so an event
  // that a step lands on exactly is told in that step.
  EXPECT_EQ(log->seen, (std::vector<std::string>{"2 OnKey"}));
  Step(4, 0.25);  // looping: again one clip length later
  // Frame 6 ends at 1.5 s, which is 0.5 s into the second loop.
  EXPECT_EQ(log->seen, (std::vector<std::string>{"2 OnKey", "6 OnKey"}));
  // Normalized time keeps counting over loops instead of wrapping: eight frames of 0.25 s over a 1
  // s clip give 2.0.
  EXPECT_NEAR(a->NormalizedTime(), 2.0, 1e-5);

  // A trigger moves to the key clip (speed 2: 0.25 s of clip per 0.125 s frame).
  log->seen.clear();
  a->Trigger("collect");
  // Frame 9 takes the transition and enters the new state at its start; the clip's time first
  // moves in frame 10.
  Step(1, 0.125);
  EXPECT_EQ(a->CurrentState(), "Key_collect");
  EXPECT_EQ(log->seen, (std::vector<std::string>{"9 OnNumber:7"}));  // its event at 0 on entry
  Step(1, 0.125);
  // One frame of 0.125 s at speed 2 is 0.25 s of a 0.5 s clip. Had the entry frame moved the clip
  // too, this would be 1.0.
  EXPECT_NEAR(a->NormalizedTime(), 0.5, 1e-5);
  Step(1, 0.125);  // the whole clip: the event at 0.375 passed, then the exit-time transition
  // Frame 11 carries the clip from 0.25 s to 0.5 s. The event on the way must be told before the
  // exit at normalized time 1.0 leaves the state, or it would be lost.
  EXPECT_EQ(log->seen.back(), "11 OnText:landed");
  EXPECT_EQ(a->CurrentState(), "Exit");
  EXPECT_FALSE(a->Bool("collect"));  // the trigger was used up
}

TEST_F(AnimationTest, AnimatorParametersPlayFromATimeSpeedAndManualAdvance) {
  engine::Animator* a = MakeAnimator();
  // With the animator disabled, time moves through the Advance calls alone, so each check follows
  // a known number of seconds.
  a->SetEnabled(false);  // driven by hand only
  a->Advance(0.1f);
  EXPECT_EQ(a->CurrentState(), "Idle");
  a->SetBool("open", true);
  a->Advance(0.1f);
  EXPECT_EQ(a->CurrentState(), "Idle");  // level 1 is not above 2
  // "open" is a bool and stays set after the failed attempt, unlike a trigger that a transition
  // uses up, so raising "level" is enough to complete the pair of conditions.
  a->SetInt("level", 3);
  a->Advance(0.1f);
  EXPECT_EQ(a->CurrentState(), "Exit");
  EXPECT_EQ(a->Int("level"), 3);

  // The second argument is a normalized time, not seconds: 0.5 is 0.25 s into this clip.
  EXPECT_TRUE(a->Play("Key_collect", 0.5f));
  EXPECT_NEAR(a->NormalizedTime(), 0.5, 1e-5);
  a->SetSpeed(0.5f);  // times the state's own 2
  // The speeds multiply: 0.5 * 2 = 1, so 0.125 s of a 0.5 s clip adds 0.25 to the 0.5 it started
  // from.
  a->Advance(0.125f);
  EXPECT_NEAR(a->NormalizedTime(), 0.75, 1e-5);
  EXPECT_TRUE(a->Play("Key_collect"));  // already playing: goes on where it is
  EXPECT_NEAR(a->NormalizedTime(), 0.75, 1e-5);
  // A state can also be played by the hash of its name. Changing to another state without giving a
  // time begins it at 0.
  EXPECT_TRUE(a->Play(engine::Animator::StateHash("Idle")));
  EXPECT_TRUE(a->IsInState("Idle"));
  EXPECT_NEAR(a->NormalizedTime(), 0, 1e-5);

  // A refused Play leaves the current state alone, as the length of 1 s read below is still that
  // of Idle.
  EXPECT_FALSE(a->Play("Nope"));
  // ClipLength gives an optional, so an unknown clip can be told apart from one of length 0.
  EXPECT_EQ(a->ClipLength("Key_collect"), 0.5f);
  EXPECT_FALSE(a->ClipLength("Nope").has_value());
  EXPECT_FLOAT_EQ(a->CurrentLength(), 1.0f);
  EXPECT_EQ(a->Float("missing"), 0.f);  // logged, not fatal
}

// A state with no events, curves or transitions takes a shorter way through
// a step; its time must move exactly as a state's that has something to look
// at (a transition that never holds), over seeded random steps, speeds and
// restarts.
TEST_F(AnimationTest, AStateWithNothingToTellMovesItsTimeAsAnyOther) {
  // Both variants share the clip, the speed and the parameter, so the one difference between them
  // is the transition. With no default state named, the animator begins in the single state there
  // is.
  auto controller = [](bool watched) {
    json c = json::parse(R"({
      "clips": [ { "name": "Wait", "length": 0.7, "loop": true } ],
      "parameters": [ { "name": "never", "type": "bool" } ],
      "states": [ { "name": "Wait", "speed": 1.5 } ] })");
    // The added transition waits for a bool that nothing sets. The animator has to check it in
    // each step, yet it never fires.
    if (watched)
      c["states"][0]["transitions"] =
          json::parse(R"([ { "to": "Wait", "conditions": [ { "parameter": "never", "mode": "if" } ] } ])");
    return engine::AnimatorController::Parse(c, watched ? "watched" : "quiet");
  };
  auto make = [&](bool watched) {
    auto* a = engine::GameObject::Create(watched ? "Watched" : "Quiet")->AddComponent<engine::Animator>();
    a->SetController(controller(watched));
    a->SetEnabled(false);
    return a;
  };
  engine::Animator* quiet = make(false);
  engine::Animator* watched = make(true);
  // The fixed seed repeats the same run with a given standard library, so a reported round can be
  // reached again.
  std::mt19937 rng(7);
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  for (int round = 0; round < 500; ++round) {
    const int what = std::uniform_int_distribution<int>(0, 9)(rng);
    // Each value is drawn once and handed to both animators. Drawing inside each call would give
    // them different inputs and make the comparison meaningless.
    if (what == 0) {
      // The range takes in negative speeds, so time also runs backwards.
      const float speed = real(-1, 3);
      quiet->SetSpeed(speed);
      watched->SetSpeed(speed);
    } else if (what == 1) {
      // A start of up to 2 lies beyond the first loop, which tests how the two ways treat a start
      // that is already past the end of the clip.
      const float at = real(0, 2);
      quiet->Play("Wait", at);
      watched->Play("Wait", at);
    }
    // The step is always drawn or set after the speed or restart, so a change takes part in the
    // same round; one round kind in ten has a step of zero.
    const float step = what == 2 ? 0.f : real(0, 0.5f);
    quiet->Advance(step);
    watched->Advance(step);
    // The comparison is exact, without a tolerance: the shorter way has to do the same float
    // arithmetic, because small differences would add up over the rounds.
    ASSERT_EQ(quiet->NormalizedTime(), watched->NormalizedTime()) << "round " << round;
    ASSERT_EQ(quiet->CurrentState(), "Wait");
  }
}

TEST_F(AnimationTest, AnimatorWhoseObjectIsDestroyedByItsEventStops) {
  engine::Animator* a = MakeAnimator();
  log->destroyOnEvent = true;
  // The Ref tests false once its object is gone. After the step, a and log point into a destroyed
  // object, so this handle is the one thing that may still be asked.
  engine::Ref<engine::GameObject> figure = a->gameObject();
  a->Play("Key_collect");
  Step(3, 0.125);  // the event at 0 destroys the object inside the animator's Update
  EXPECT_FALSE(figure);
}

TEST_F(AnimationTest, MalformedControllersAndClipsAreRefusedWithAReason) {
  auto capture = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(capture);
  // In order: a root that is not an object, a transition to a state that does not exist, a
  // negative length, an event without a function, and an unknown parameter type.
  const char* bad[] = {
      R"([])",
      R"({"states": [ { "name": "A", "transitions": [ { "to": "B", "exitTime": 1 } ] } ]})",
      R"({"clips": [ { "name": "A", "length": -1 } ], "states": [ { "name": "A" } ]})",
      R"({"clips": [ { "name": "A", "length": 1, "events": [ { "time": 0.5 } ] } ], "states": []})",
      R"({"parameters": [ { "name": "p", "type": "vector" } ], "states": []})",
  };
  // EXPECT rather than ASSERT, so that one failing text does not leave the function before the log
  // handler is reset below.
  for (const char* text : bad) EXPECT_EQ(engine::AnimatorController::Parse(json::parse(text), "bad"), nullptr) << text;
  engine::Debug::SetHandler(nullptr);
  EXPECT_TRUE(capture->Contains("unknown state \"B\""));
  EXPECT_TRUE(capture->Contains("no valid length"));
}

TEST_F(AnimationTest, ClipCurvesScaleFadeAndHideTheirNodesAsTheStateRuns) {
  // "Missing" names a child that is not there: such a curve has to be passed over without stopping
  // the others. The alpha curve begins at 0.2 s and so must hold its first value until then.
  const json controller = json::parse(R"({
    "clips": [ { "name": "Idle", "length": 0.1, "curves": [ { "property": "scale", "keys": [[0, 1]] } ] },
               { "name": "disappear", "length": 0.4,
                 "curves": [ { "path": "", "property": "scale", "keys": [[0, 1], [0.4, 0]] },
                             { "path": "Label", "property": "alpha", "keys": [[0.2, 1], [0.4, 0.5]] },
                             { "path": "Missing", "property": "scale", "keys": [[0, 3]] },
                             { "property": "active", "keys": [[0.4, 0]] } ] },
               { "name": "Pulse", "length": 1, "loop": true,
                 "curves": [ { "property": "scale", "keys": [[0, 1], [0.5, 2], [1, 1]] } ] } ],
    "defaultState": "Idle",
    "states": [ { "name": "Idle" }, { "name": "disappear" }, { "name": "Pulse" } ] })");
  auto* go = engine::GameObject::Create("Group", nullptr, true);
  auto* label = engine::GameObject::Create("Label", go, true);
  auto* graphic = label->AddComponent<engine::Image>();
  auto* a = go->AddComponent<engine::Animator>();
  a->SetController(engine::AnimatorController::Parse(controller, "curves"));
  ASSERT_NE(a->Controller(), nullptr);
  // A scale other than 1 is set first, so the check after the step proves that Idle's single key
  // was written and that the value was not 1 all along.
  go->transform()->SetLocalScale({0.3f, 0.3f, 1});
  Step(1, 0.05);
  EXPECT_FLOAT_EQ(go->transform()->LocalScale().x, 1) << "the resting state sets its scale";

  struct Case {
    int frames;  // of 0.1 s
    float scale, alpha;
    bool active;
  };
  a->Play("disappear");
  // The frames add up, to 0.1, 0.3 and 0.4 s. At 0.3 s the scale is 1 - 0.3 / 0.4 = 0.25, and the
  // alpha is halfway between its keys, 0.75. The key of the "active" curve lies at 0.4 s, so the
  // node is hidden in the last row.
  for (const Case c : {Case{1, 0.75f, 1, true}, Case{2, 0.25f, 0.75f, true}, Case{1, 0, 0.5f, false}}) {
    SCOPED_TRACE(c.frames);
    for (int i = 0; i < c.frames; ++i) a->Advance(0.1f);
    EXPECT_NEAR(go->transform()->LocalScale().x, c.scale, 1e-4);
    EXPECT_NEAR(go->transform()->LocalScale().y, c.scale, 1e-4);
    // The "scale" property drives x and y together and leaves z as it was.
    EXPECT_FLOAT_EQ(go->transform()->LocalScale().z, 1);
    EXPECT_NEAR(graphic->Alpha(), c.alpha, 1e-4);
    EXPECT_EQ(go->ActiveSelf(), c.active);
  }
  // Held at the end; an "active" curve leaves the node alone before its first key.
  go->SetActive(true);
  a->Play("Pulse");
  // 1.25 s wraps to 0.25 s, halfway between the keys 1 and 2, hence 1.5. Without wrapping the
  // curve would hold its last key, 1.
  a->Advance(1.25f);  // a looping clip wraps: 0.25 s in
  EXPECT_NEAR(go->transform()->LocalScale().x, 1.5f, 1e-4);
  EXPECT_TRUE(go->ActiveSelf());

  auto capture = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(capture);
  // In order: an unknown property, an empty key list, a key before time 0, and a key that has a
  // time but no value.
  for (const char* bad : {
           R"({"clips": [ { "name": "A", "length": 1, "curves": [ { "property": "color", "keys": [[0, 1]] } ] } ], "states": []})",
           R"({"clips": [ { "name": "A", "length": 1, "curves": [ { "property": "scale", "keys": [] } ] } ], "states": []})",
           R"({"clips": [ { "name": "A", "length": 1, "curves": [ { "property": "scale", "keys": [[-1, 0]] } ] } ], "states": []})",
           R"({"clips": [ { "name": "A", "length": 1, "curves": [ { "property": "alpha", "keys": [[0]] } ] } ], "states": []})"})
    EXPECT_EQ(engine::AnimatorController::Parse(json::parse(bad), "bad"), nullptr) << bad;
  engine::Debug::SetHandler(nullptr);
  EXPECT_TRUE(capture->Contains("no known property"));
  EXPECT_TRUE(capture->Contains("not [time, value]"));
}

// A window's clips: "open" slides the panel up, stretches it per axis and
// fades the whole window through a canvas group; "close" moves it out; the
// resting state puts back what the other clips moved, from its first frame.
TEST_F(AnimationTest, ClipCurvesMoveAndStretchNodesAndTheRestingStatePutsThemBack) {
  // A "position" key holds time, x and y, and a key of the other properties holds time and one
  // value. "open" drives more properties than "close", which is what lets the test see undriven
  // ones go back.
  const json controller = json::parse(R"({
    "clips": [ { "name": "Idle", "length": 0.5 },
               { "name": "open", "length": 0.4,
                 "curves": [ { "path": "Panel", "property": "position", "keys": [[0, 10, -100], [0.4, 10, 50]] },
                             { "path": "Panel", "property": "scaleX", "keys": [[0, 0.5], [0.4, 1]] },
                             { "path": "Panel", "property": "scaleY", "keys": [[0, 2], [0.4, 1]] },
                             { "property": "groupAlpha", "keys": [[0, 0], [0.4, 1]] },
                             { "path": "Prop", "property": "x", "keys": [[0, -4], [0.4, 4]] },
                             { "path": "Prop", "property": "y", "keys": [[0.2, 7]] } ] },
               { "name": "close", "length": 0.2,
                 "curves": [ { "path": "Panel", "property": "y", "keys": [[0, 50], [0.2, -300]] } ] } ],
    "defaultState": "Idle",
    "states": [ { "name": "Idle" }, { "name": "open" }, { "name": "close" } ] })");
  auto* go = engine::GameObject::Create("Window", nullptr, true);
  auto* panel = engine::GameObject::Create("Panel", go, true);  // a UI node: its anchored position moves
  // The starting values differ from all the keys of the clips, so a value put back cannot be
  // mistaken for one that a curve wrote.
  panel->rectTransform()->anchoredPosition = engine::Vector2{3, 20};
  auto* prop = engine::GameObject::Create("Prop", go);  // a plain node: its local position moves
  prop->transform()->SetLocalPosition({1, 2, 5});
  auto* a = go->AddComponent<engine::Animator>();
  a->SetController(engine::AnimatorController::Parse(controller, "window"));
  ASSERT_NE(a->Controller(), nullptr);
  Step(1, 0.1);
  ASSERT_EQ(a->CurrentState(), "Idle");
  // The canvas group is added when a clip with a "groupAlpha" curve is played, so a window that
  // has just rested must not carry one.
  ASSERT_EQ(go->GetComponent<engine::CanvasGroup>(), nullptr) << "the resting state adds no group";

  // Play writes the values at time 0 itself. If they waited for the next step, the window could
  // show one frame in its old place and at full alpha.
  a->Play("open");  // set at once, before any step
  EXPECT_FLOAT_EQ(engine::Vector2(panel->rectTransform()->anchoredPosition).y, -100);
  ASSERT_NE(go->GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_FLOAT_EQ(go->GetComponent<engine::CanvasGroup>()->alpha, 0);
  struct Case {
    float y, scaleX, scaleY, alpha, propX, propY;
  };
  // Each row is 0.2 s further on. At 0.2 s the clip is halfway: y = (-100 + 50) / 2 = -25, and
  // propX is midway from -4 to 4. propY has a single key, so it is 7 both before and after its
  // time. The third row repeats the second, since a clip that does not loop holds its end.
  for (const Case c : {Case{-25, 0.75f, 1.5f, 0.5f, 0, 7}, Case{50, 1, 1, 1, 4, 7}, Case{50, 1, 1, 1, 4, 7}}) {
    Step(2, 0.1);
    SCOPED_TRACE(c.y);
    const engine::Vector2 at = panel->rectTransform()->anchoredPosition;
    EXPECT_NEAR(at.x, 10, 1e-4);
    EXPECT_NEAR(at.y, c.y, 1e-4);
    EXPECT_NEAR(panel->transform()->LocalScale().x, c.scaleX, 1e-4);
    EXPECT_NEAR(panel->transform()->LocalScale().y, c.scaleY, 1e-4);
    EXPECT_NEAR(go->GetComponent<engine::CanvasGroup>()->alpha, c.alpha, 1e-4);
    EXPECT_NEAR(prop->transform()->LocalPosition().x, c.propX, 1e-4);
    EXPECT_NEAR(prop->transform()->LocalPosition().y, c.propY, 1e-4);
    EXPECT_FLOAT_EQ(prop->transform()->LocalPosition().z, 5);
  }

  a->Play("close");  // only y is driven: the rest goes back to how the window was
  Step(1, 0.1);
  // 0.1 s of 0.2 s is halfway from 50 to -300, which is -125.
  EXPECT_NEAR(engine::Vector2(panel->rectTransform()->anchoredPosition).y, -125, 1e-3);
  // "close" has no curve for x, so x returns to the 3 the window was built with, not to the 10
  // that "open" left.
  EXPECT_NEAR(engine::Vector2(panel->rectTransform()->anchoredPosition).x, 3, 1e-4);
  EXPECT_FLOAT_EQ(panel->transform()->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(go->GetComponent<engine::CanvasGroup>()->alpha, 1);
  EXPECT_FLOAT_EQ(prop->transform()->LocalPosition().x, 1);
  // Idle has no curves at all, yet playing it restores the y of 20 at once, without a step.
  a->Play("Idle");
  EXPECT_FLOAT_EQ(engine::Vector2(panel->rectTransform()->anchoredPosition).y, 20);

  // Hidden at the end of "close" and shown again, the window starts over in its default state.
  a->Play("close");
  // The third step goes past the 0.2 s clip, and the panel must stay at the last key.
  Step(3, 0.1);
  ASSERT_NEAR(engine::Vector2(panel->rectTransform()->anchoredPosition).y, -300, 1e-3);
  // Hiding the window restores the driven values right away, so it is not left at -300 while it is
  // inactive.
  go->SetActive(false);
  EXPECT_FLOAT_EQ(engine::Vector2(panel->rectTransform()->anchoredPosition).y, 20);
  go->SetActive(true);
  Step(1, 0.1);
  EXPECT_EQ(a->CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(engine::Vector2(panel->rectTransform()->anchoredPosition).y, 20);

  auto capture = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(capture);
  // A position key with one value and an x key with two: the number of values has to fit the
  // property.
  for (const char* bad : {
           R"({"clips": [ { "name": "A", "length": 1, "curves": [ { "property": "position", "keys": [[0, 1]] } ] } ], "states": []})",
           R"({"clips": [ { "name": "A", "length": 1, "curves": [ { "property": "x", "keys": [[0, 1, 2]] } ] } ], "states": []})"})
    EXPECT_EQ(engine::AnimatorController::Parse(json::parse(bad), "bad"), nullptr) << bad;
  engine::Debug::SetHandler(nullptr);
  EXPECT_TRUE(capture->Contains("not [time, x, y]"));
}

TEST_F(AnimationTest, ControllersAndSkeletonsLoadFromResourcesThroughALayout) {
  const auto root = engine::Application::PersistentDataPath() / "res";
  std::filesystem::create_directories(root / "Anim");
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // layout reads it.
  std::ofstream(root / "Anim" / "Cell.json") << kController.dump();
  // Skins are plain names here, while ChefData also uses the form with attachments; the parser
  // takes both.
  std::ofstream(root / "Anim" / "Chef.json") << R"({"name": "RM_Chef_SkeletonData",
      "animations": [ { "name": "idle", "duration": 0.5 } ], "skins": ["default", "Normal"]})";
  // This must come before Build, which loads the controller and the skeleton while it makes the
  // components. The layout names them without the ".json" ending.
  engine::Resources::SetBuiltInRoot(root);
  auto* go = engine::Layout::Build(json::parse(R"({"name": "Cell", "components": [
      { "type": "Animator", "controller": "Anim/Cell" },
      { "type": "SkeletonFigure", "skeleton": "Anim/Chef", "skin": "Normal",
        "animation": "idle", "loop": true } ]})"));
  ASSERT_NE(go, nullptr);
  auto* animator = go->GetComponent<engine::Animator>();
  ASSERT_NE(animator->Controller(), nullptr);
  // Comparing the optional with a value also fails when it is empty, so this shows that the clip
  // was loaded too.
  EXPECT_EQ(animator->ClipLength("Exit"), 0.25f);
  auto* skeleton = go->GetComponent<engine::SkeletonFigure>();
  ASSERT_NE(skeleton->Tracks(), nullptr);
  EXPECT_EQ(skeleton->Rig()->SkinInUse(), "Normal");
  // The layout's "animation" starts on track 0 during the build, before any step.
  EXPECT_EQ(skeleton->Tracks()->OnTrack(0)->Name(), "idle");
  EXPECT_EQ(skeleton->Rig()->Data().name, "RM_Chef_SkeletonData");
}

// ---- the clip player ----

TEST_F(AnimationTest, ClipPlayerPlaysStopsAndCrossFades) {
  auto* go = engine::GameObject::Create("Boost");
  auto* events = go->AddComponent<EventLog>();
  auto* p = go->AddComponent<engine::AnimationPlayer>();
  auto clips = engine::AnimationClips::Parse(json::parse(R"([
      { "name": "Moreguest_boost", "length": 0.5, "events": [ { "time": 0.25, "function": "OnKey" } ] },
      { "name": "Loop", "length": 1, "loop": true } ])"), "test");
  ASSERT_TRUE(clips);
  // The clips have to be added before Play can find them by name; an unknown name makes Play
  // return false.
  for (auto& c : *clips) p->AddClip(c);
  EXPECT_FALSE(p->Play("Missing"));
  EXPECT_TRUE(p->Play("Moreguest_boost"));
  EXPECT_TRUE(p->IsPlaying("Moreguest_boost"));
  Step(1, 0.125);
  EXPECT_TRUE(events->seen.empty());
  Step(1, 0.125);  // 0.25 s in
  EXPECT_EQ(events->seen, (std::vector<std::string>{"2 OnKey"}));
  Step(1, 0.125);
  EXPECT_TRUE(p->IsPlaying());
  Step(1, 0.125);
  // Four frames of 0.125 s are the full 0.5 s. One frame earlier, at 0.375 s, it was still
  // playing.
  EXPECT_FALSE(p->IsPlaying());  // a one-shot clip stops at its end

  p->Play("Loop");
  Step(1, 0.125);
  EXPECT_TRUE(p->FadeTo("Moreguest_boost", 0.25f));
  // Half of the 0.25 s fade has passed, so the weights are 0.5 each. The next frame completes it
  // and the old clip stops by itself.
  Step(1, 0.125);
  EXPECT_NEAR(p->Weight("Loop"), 0.5, 1e-5);
  EXPECT_NEAR(p->Weight("Moreguest_boost"), 0.5, 1e-5);
  Step(1, 0.125);
  EXPECT_FALSE(p->IsPlaying("Loop"));
  EXPECT_FLOAT_EQ(p->Weight("Moreguest_boost"), 1);
  p->Stop();
  EXPECT_FALSE(p->IsPlaying());
  // Stop ends playback but keeps the clips, so their lengths can still be asked.
  EXPECT_EQ(p->ClipLength("Loop"), 1.f);

  // An event that destroys its own object mid-clip stops the player safely.
  events->destroyOnEvent = true;
  engine::Ref<engine::GameObject> boost = go;
  p->Play("Moreguest_boost");
  // The event comes in the second frame, at 0.25 s; the third frame checks that the world goes on
  // without the object.
  Step(3, 0.125);
  EXPECT_FALSE(boost);
}

// ---- skeletons ----

std::shared_ptr<const engine::SkeletonModel> ChefData() {
  // Each call parses a new model. "happy" tells "change" at 0.25 s, and the default fade of 0.2 s
  // is shorter than one 0.25 s step. The "Christmas" skin replaces the hat alone, so the body
  // shows what happens to a slot the skin does not name.
  return engine::SkeletonModel::Parse(json::parse(R"({
    "name": "RM_Chef_SkeletonData", "defaultFade": 0.2,
    "animations": [ { "name": "idle", "duration": 0.5 },
                    { "name": "happy", "duration": 0.75, "events": [ { "time": 0.25, "name": "change" } ] } ],
    "skins": [ "default", { "name": "Christmas", "attachments": { "hat": "hat_xmas" } } ],
    "slots": [ { "name": "hat", "attachment": "hat_normal" }, { "name": "body", "attachment": "body" } ]
  })"), "chef");
}

class SkeletonTest : public testsupport::WorldTest {
 protected:
  // The world has to exist before an object is created, so the base runs first. The data is set
  // before Rebuild, which makes the rig and tracks from it. A failed ASSERT here keeps the test
  // body from running with no tracks.
  void SetUp() override {
    WorldTest::SetUp();
    figure = engine::GameObject::Create("Avatar")->AddComponent<engine::SkeletonFigure>();
    figure->SetData(ChefData());
    ASSERT_TRUE(figure->Rebuild());
    // This listener is the first one added, so it has recorded a completion before a listener from
    // a test body is called.
    figure->Tracks()->WhenComplete([this](const engine::TrackRun& e) {
      completed.push_back(std::to_string(engine::Time::FrameCount()) + " " + e.Name());
    });
  }
  engine::SkeletonFigure* figure = nullptr;
  // Holds frame number and animation name for completions on all tracks, such as "3 happy".
  std::vector<std::string> completed;
};

TEST_F(SkeletonTest, CompletionNoticesCarryTheAnimationName) {
  auto* state = figure->Tracks();
  auto entry = state->Start(1, "happy", false);
  ASSERT_NE(entry, nullptr);
  entry->SetFadeIn(0);
  std::vector<std::string> events;
  state->WhenEvent([&](const engine::TrackRun& e, const std::string& name) {
    events.push_back(e.Name() + ":" + name);
  });
  Step(3, 0.25);  // 0.75 s: exactly the end
  EXPECT_EQ(events, (std::vector<std::string>{"happy:change"}));
  EXPECT_EQ(completed, (std::vector<std::string>{"3 happy"}));
  // Four more frames past the end must add no second completion; the entry stays on its track and
  // still reports that it has ended.
  Step(4, 0.25);
  EXPECT_EQ(completed.size(), 1u);  // once for an animation that does not loop
  EXPECT_TRUE(entry->ReachedEnd());

  // A looping one completes at the end of every loop.
  completed.clear();
  state->Start(1, "idle", true);
  Step(5, 0.25);
  // "idle" starts after frame 7 and lasts 0.5 s, so its loops end in frames 9 and 11. Frame 12 is
  // halfway through the third loop.
  EXPECT_EQ(completed, (std::vector<std::string>{"9 idle", "11 idle"}));
  EXPECT_EQ(figure->Rig()->Pose().back().animation, "idle");
}

TEST_F(SkeletonTest, TimeScaleMixesQueuesAndClears) {
  auto* state = figure->Tracks();
  auto first = state->Start(0, "idle", true);
  // Starting on a track that is in use makes the old entry fade out behind the new one, over the
  // model's default fade of 0.2 s.
  auto second = state->Start(0, "happy", false);
  EXPECT_FLOAT_EQ(second->FadeInSeconds(), 0.2f);
  EXPECT_EQ(second->FadingOut(), first);
  Step(1, 0.25);
  EXPECT_EQ(second->FadingOut(), nullptr);  // the mix is over

  state->SetSpeed(0);  // paused
  const float before = second->Seconds();
  Step(4, 0.25);
  EXPECT_FLOAT_EQ(second->Seconds(), before);
  state->SetSpeed(1);

  // The delay of 0 counts from the end of "happy", which stands at 0.25 s and needs two more
  // frames of 0.25 s.
  auto queued = state->Queue(0, "idle", false, 0);  // after happy ends
  Step(2, 0.25);
  EXPECT_EQ(state->OnTrack(0), queued);
  // The paused frames 2 to 5 still count as frames, so the end falls in frame 7. The queued entry
  // takes over in that same step. The first "idle" was faded out before its end and told no
  // completion.
  EXPECT_EQ(completed.front(), "7 happy");
  EXPECT_EQ(state->Queue(0, "nope", false, 0), nullptr);
  EXPECT_EQ(state->Start(0, "nope", true), nullptr);

  // A fade-out leaves an empty entry on the track rather than no entry; StopAll is what makes
  // OnTrack return null.
  state->FadeOut(0, 0);
  EXPECT_TRUE(state->OnTrack(0)->IsNothing());
  state->StopAll();
  EXPECT_EQ(state->OnTrack(0), nullptr);
}

TEST_F(SkeletonTest, SkinsByNameAndTheSetUpPose) {
  engine::Skeleton* s = figure->Rig();
  EXPECT_EQ(*s->Showing("hat"), "hat_normal");
  EXPECT_TRUE(s->ChooseSkin("Christmas"));
  // Choosing a skin changes which attachments will be looked up, not what the slots show now.
  EXPECT_EQ(*s->Showing("hat"), "hat_normal");  // until the slots are reset
  s->ResetToSetUpPose();
  EXPECT_EQ(*s->Showing("hat"), "hat_xmas");
  // The skin has no attachment for this slot, so the reset falls back to the slot's own.
  EXPECT_EQ(*s->Showing("body"), "body");
  EXPECT_FALSE(s->ChooseSkin("Valentine"));
  // A refused skin leaves the chosen one in use.
  EXPECT_EQ(s->SkinInUse(), "Christmas");
  EXPECT_EQ(s->Showing("tail"), nullptr);
}

// Listeners added or forgotten inside a notice take effect from the next
// step on: a step notifies the listeners it began with.
TEST_F(SkeletonTest, ListenersChangedInsideANoticeApplyFromTheNextStep) {
  auto* state = figure->Tracks();
  std::vector<std::string> heard;
  // Captured by reference because the number to forget is known only after the second listener has
  // been added, which is later than the first listener that uses it.
  int forgotten = 0;
  bool added = false;
  state->WhenEvent([&](const engine::TrackRun&, const std::string& name) {
    heard.push_back("first:" + name);
    // This runs on each event, so the second time it forgets a number that is already gone, which
    // must change nothing.
    state->Forget(forgotten);
    if (!added)
      state->WhenEvent([&](const engine::TrackRun&, const std::string& n) { heard.push_back("added:" + n); });
    added = true;
  });
  forgotten = state->WhenEvent([&](const engine::TrackRun&, const std::string& name) {
    heard.push_back("forgotten:" + name);
  });
  state->Start(1, "happy", true)->SetFadeIn(0);
  Step(2, 0.25);  // the event at 0.25 s
  // The second listener was forgotten by the first one during this very notice and is still told;
  // the one added is not.
  EXPECT_EQ(heard, (std::vector<std::string>{"first:change", "forgotten:change"}));
  heard.clear();
  Step(3, 0.25);  // the next loop's event at 1.0 s
  // The loop lasts 0.75 s, so its event comes again at 0.75 + 0.25 = 1.0 s, the second of these
  // three frames.
  EXPECT_EQ(heard, (std::vector<std::string>{"first:change", "added:change"}));
}

TEST_F(SkeletonTest, DestroyingTheFigureInsideItsCompletionNoticeIsSafe) {
  engine::Ref<engine::GameObject> avatar = figure->gameObject();
  figure->Tracks()->WhenComplete([&](const engine::TrackRun&) {
    // Get is asked first, as the object may be gone if the notice comes again.
    if (auto* go = avatar.Get()) engine::DestroyImmediate(go);
  });
  figure->Tracks()->Start(0, "idle", true);
  Step(4, 0.25);
  EXPECT_FALSE(avatar);
  // At 0.5 s a loop, four frames of 0.25 s would end two loops. One completion shows that the
  // player told nothing more after its figure was destroyed.
  EXPECT_EQ(completed.size(), 1u);
}

// A step's notices go to the entries the step began with: a listener that
// replaces or clears a later track leaves that track's old entry to finish
// the step (its time moves, its event is told); the new entry moves from the
// next step on.
TEST_F(SkeletonTest, ALaterTrackChangedInsideANoticeFinishesTheStepWithItsOldEntry) {
  for (const bool clearAll : {false, true}) {
    SCOPED_TRACE(clearAll ? "tracks cleared" : "track replaced");
    // A player on its own needs neither a figure nor a world; Advance alone moves it.
    engine::TrackPlayer state(ChefData());
    state.Start(0, "idle", false);                             // completes at 0.5 s
    // A weak pointer, so the test does not keep the old entry alive and can see who else still
    // does.
    std::weak_ptr<engine::TrackRun> old = state.Start(1, "happy", false);  // its event at 0.25 s
    std::shared_ptr<engine::TrackRun> replacement;
    std::vector<std::string> heard;
    state.WhenComplete([&](const engine::TrackRun& run) {
      heard.push_back(std::to_string(run.Track()) + " " + run.Name() + " completes");
      // Only the completion on track 0 changes the tracks; other completions are just recorded.
      if (run.Track() != 0) return;
      if (clearAll) state.StopAll();
      else replacement = state.Start(1, "idle", false);
    });
    state.WhenEvent([&](const engine::TrackRun& run, const std::string& name) {
      heard.push_back(std::to_string(run.Track()) + " " + run.Name() + ":" + name);
      // When notices are told, the entry's time has already moved by the whole step: it reads 0.5
      // s, not the event's own 0.25 s.
      EXPECT_FLOAT_EQ(run.Seconds(), 0.5f);
    });
    state.Advance(0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"0 idle completes", "1 happy:change"}));
    if (clearAll) {
      EXPECT_TRUE(old.expired());  // only the step held it
      EXPECT_EQ(state.OnTrack(1), nullptr);
    } else {
      EXPECT_EQ(state.OnTrack(1), replacement);
      // A replaced entry lives on as the one fading out behind the new entry, whereas after
      // StopAll it is gone as soon as the step ends.
      EXPECT_EQ(replacement->FadingOut(), old.lock());
      EXPECT_EQ(replacement->Seconds(), 0.f);
      state.Advance(0.25f);
      EXPECT_FLOAT_EQ(replacement->Seconds(), 0.25f);
    }
  }
}

// The pose is the one last applied, whatever the tracks did since; a looping
// track's time wraps and a finished one holds at its end.
TEST_F(SkeletonTest, ThePoseIsTheOneLastAppliedWithLoopsWrappedAndEndsHeld) {
  auto* state = figure->Tracks();
  state->Start(0, "idle", true)->SetSeconds(1.3f);   // a 0.5 s loop
  state->Start(2, "happy", false)->SetSeconds(2.f);  // 0.75 s
  // A step of 0 applies the pose without moving the tracks.
  figure->AdvanceNow(0);
  // Advance on the tracks moves time but does not touch the rig, so the pose read below must still
  // be that of the AdvanceNow call, including the track stopped next.
  state->Advance(0.1f);  // not applied
  state->StopTrack(2);
  const auto& pose = figure->Rig()->Pose();
  // The pose lists used tracks in rising order and leaves out the empty track 1.
  ASSERT_EQ(pose.size(), 2u);
  EXPECT_EQ(pose[0].track, 0);
  EXPECT_EQ(pose[0].animation, "idle");
  // 1.3 s in a loop of 0.5 s is 0.3 s into the third round. The comparison is exact, so the player
  // has to wrap as fmod does.
  EXPECT_EQ(pose[0].seconds, std::fmod(1.3f, 0.5f));
  EXPECT_EQ(pose[1].track, 2);
  EXPECT_EQ(pose[1].animation, "happy");
  EXPECT_EQ(pose[1].seconds, 0.75f);

  figure->AdvanceNow(0);
  ASSERT_EQ(figure->Rig()->Pose().size(), 1u);
  // The 0.1 s that was not applied before was kept by the track: 1.4 s wraps to 0.4 s, and the
  // stopped track has left the pose.
  EXPECT_EQ(figure->Rig()->Pose()[0].seconds, std::fmod(1.3f + 0.1f, 0.5f));
}

// A player keeps, per entry, the span of track time with nothing to tell and
// passes over steps inside it. Its notices must be those of a fresh player
// set to each track's time and moved by the same step, over seeded random
// steps (a frame, exact event times and ends, none, several loops, more loops
// than one step tells), speeds (backwards too), jumps and restarts.
TEST(SkeletonNotices, AKeptPlayerTellsWhatAFreshOneTellsStepByStep) {
  // The animations cover the edges: events at time 0 and exactly at the end, where two loops meet,
  // one with completions but no events, and one of zero length, where a division or a loop count
  // by duration has nothing to work with.
  const auto data = engine::SkeletonModel::Parse(json::parse(R"({
    "name": "notices",
    "animations": [
      { "name": "walk", "duration": 0.75,
        "events": [ { "time": 0.25, "name": "step" }, { "time": 0.5, "name": "stomp" } ] },
      { "name": "blink", "duration": 0.3,
        "events": [ { "time": 0, "name": "shut" }, { "time": 0.1, "name": "open" }, { "time": 0.3, "name": "end" } ] },
      { "name": "once", "duration": 0.5,
        "events": [ { "time": 0.2, "name": "hit" }, { "time": 0.5, "name": "done" } ] },
      { "name": "still", "duration": 0.7 },
      { "name": "flash", "duration": 0, "events": [ { "time": 0, "name": "pop" } ] }
    ] })"), "notices");
  ASSERT_NE(data, nullptr);
  struct Track {
    const char* animation;
    bool loop;
  };
  // The index in this list is the track number. "flash" is there twice, since looping and not
  // looping differ for a clip without length.
  const std::vector<Track> tracks{{"walk", true}, {"blink", true}, {"once", false},
                                  {"still", true}, {"flash", false}, {"flash", true}};
  const int count = static_cast<int>(tracks.size());
  using Log = std::vector<std::string>;
  // The listeners keep a reference to the log, so it has to outlive every step of its player. The
  // track number in each line tells apart the two tracks that play "flash".
  auto listen = [](engine::TrackPlayer& player, Log& log) {
    player.WhenEvent([&log](const engine::TrackRun& run, const std::string& name) {
      log.push_back(std::to_string(run.Track()) + " " + run.Name() + ":" + name);
    });
    player.WhenComplete([&log](const engine::TrackRun& run) {
      log.push_back(std::to_string(run.Track()) + " " + run.Name() + " completes");
    });
  };
  engine::TrackPlayer kept(data);
  Log keptLog;
  listen(kept, keptLog);
  // Every track gets an entry here and none is stopped later, so OnTrack can be used below without
  // a null check, even for an animation that has ended.
  for (int t = 0; t < count; ++t) kept.Start(t, tracks[t].animation, tracks[t].loop);

  std::mt19937 rng(41);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  std::size_t told = 0;
  for (int round = 0; round < 4000; ++round) {
    const int t = pick(count);
    // Four of the twenty values disturb a track. In the other rounds the kept spans stay in use
    // over several steps, which is where a wrong span would show.
    switch (pick(20)) {
      case 0: kept.OnTrack(t)->SetSeconds(real(0, 5)); break;
      // At 1e7 neighbouring floats are a whole second apart, so a small step may not change such a
      // time at all.
      case 1: kept.OnTrack(t)->SetSeconds(1e7f); break;  // far more loops than a span is kept for
      case 2: kept.OnTrack(t)->SetSpeed(pick(3) == 0 ? -1.f : real(0.5f, 2)); break;
      case 3: kept.Start(t, tracks[t].animation, tracks[t].loop); break;
      default: break;
    }
    float step = 1.f / 60;
    // 0.25 and 0.1 can land exactly on event times and ends, such as 0.5 for "walk" and 0.3 for
    // "blink". At speed 1, a step of 20 s or more passes over sixty loops of "blink".
    switch (pick(8)) {
      case 0: step = 0; break;
      case 1: step = 0.25f; break;
      case 2: step = 0.1f; break;
      case 3: step = real(0, 3); break;
      case 4: step = real(20, 40); break;
      default: break;
    }
    std::vector<float> from(tracks.size());
    // The times are read before the kept player moves, since the fresh players have to begin where
    // it began.
    for (int i = 0; i < count; ++i) from[i] = kept.OnTrack(i)->Seconds();
    keptLog.clear();
    kept.Advance(step);
    Log freshLog;
    // One fresh player for each track, in rising order, all writing to one log. The match
    // therefore also requires the kept player to tell its tracks in rising order.
    for (int i = 0; i < count; ++i) {
      engine::TrackPlayer fresh(data);
      listen(fresh, freshLog);
      // Started on the same track number, so that the log lines can be equal. Time and speed are
      // set before the step, as a new entry begins at 0.
      auto run = fresh.Start(i, tracks[i].animation, tracks[i].loop);
      run->SetSeconds(from[i]);
      run->SetSpeed(kept.OnTrack(i)->Speed());
      fresh.Advance(step);
      EXPECT_EQ(run->Seconds(), kept.OnTrack(i)->Seconds());
    }
    // ASSERT ends the test at the first differing round; the kept player carries its state onward,
    // so later rounds would mostly repeat the same failure.
    ASSERT_EQ(keptLog, freshLog) << "round " << round;
    // Counts the notices compared, so that the test cannot pass on logs that were empty
    // throughout.
    told += keptLog.size();
  }
  EXPECT_GT(told, 4000u);  // the table passes many notices
}

}  // namespace
