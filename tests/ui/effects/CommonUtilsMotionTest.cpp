// Window motions, the tap pulse, counting routines and animation helpers.
#include "ui/effects/CommonUtilsMotion.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameEvents.h"
#include "config/LocalizedText.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "support/engine/WorldTest.h"

namespace common_utils_motion_test {
using namespace engine;

namespace {

// The tests move time by hand with Step(frames, seconds per frame), so Step(6, 0.05) is 0.3 s of
// motion in six frames; nothing here depends on the real clock.
class CommonUtilsMotionTest : public testsupport::WorldTest {
 protected:
  // An object two levels below a root, as pulse keys need.
  Transform* Deep(const std::string& name, const std::string& root = "Root") {
    GameObject* r = GameObject::Create(root);
    GameObject* mid = GameObject::Create("Mid", r);
    return GameObject::Create(name, mid)->transform();
  }
};

TEST_F(CommonUtilsMotionTest, WindowMotionsEndAtScaleOneAndRunTheirCallbackOnce) {
  Transform* t = Deep("Window");
  int done = 0;
  CommonUtils::TweenOpen(t, [&] { ++done; });
  // Checked before any frame has run: TweenOpen itself puts the scale at 0, so the window isn't
  // seen at full size before it grows.
  EXPECT_EQ(t->LocalScale().x, 0);
  Step(6, 0.05);
  EXPECT_FLOAT_EQ(t->LocalScale().x, 1);
  EXPECT_EQ(done, 1);
  CommonUtils::TweenOpen(t);  // no callback: silent
  Step(6, 0.05);
  // An odd scale is left on purpose, so the check after TweenClose shows that closing starts from
  // 1 and not from whatever scale the window had.
  t->SetLocalScale({0.5f, 0.5f, 0.5f});
  CommonUtils::TweenClose(t, [&] { ++done; });
  EXPECT_EQ(t->LocalScale().x, 1);
  Step(2, 0.05);
  // Closing swells above 1 first, here 0.1 s in, and is back at 1 by 0.3 s. It doesn't leave the
  // window shrunk, so the same object can be shown again without repairing its scale.
  EXPECT_GT(t->LocalScale().x, 1);
  Step(4, 0.05);
  EXPECT_FLOAT_EQ(t->LocalScale().x, 1);
  // One run from the first open and one from the close. The second open was given no callback, and
  // it must not run the first one again.
  EXPECT_EQ(done, 2);
  CommonUtils::TweenBuyBoost(t);
  Step(2, 0.06);
  EXPECT_GT(t->LocalScale().x, 1.05f);
  Step(4, 0.05);
  EXPECT_FLOAT_EQ(t->LocalScale().x, 1);
}

TEST_F(CommonUtilsMotionTest, ARepeatedPulseRestartsFromTheRestingScaleAndNeverCreeps) {
  Transform* t = Deep("Oven");
  // A resting scale other than 1 shows that the pulse works relative to the object's own scale and
  // returns to it.
  t->SetLocalScale({2, 2, 2});
  CommonUtils::DoScale(t, "k", false);
  Step(1, 0.04);
  Step(1, 0.001);
  EXPECT_GT(t->LocalScale().x, 2);
  // Called while the object is still enlarged. If the pulse took the current scale as its rest,
  // each tap during a pulse would leave the object a little larger.
  CommonUtils::DoScale(t, "k", false);
  EXPECT_FLOAT_EQ(t->LocalScale().x, 2);  // back to rest before the new pulse
  for (int i = 0; i < 3; ++i) {
    Step(3, 0.03);
    CommonUtils::DoScale(t, "k", false);  // sometimes during the return half
  }
  // One full second without a new call lets the last pulse finish, so what is measured is the
  // resting scale after five pulses, four of them restarts.
  Step(20, 0.05);
  EXPECT_FLOAT_EQ(t->LocalScale().x, 2);
}

TEST_F(CommonUtilsMotionTest, ATaggedPulseSkipsWhatLiesUnderAnInactiveObject) {
  Transform* root = Deep("Desk");
  GameObject* shown = GameObject::Create("Shown", root->gameObject());
  shown->SetTag("DoScale");
  GameObject* off = GameObject::Create("Off", root->gameObject());
  // Only the parent is switched off. The hidden object is active itself, so the pulse has to look
  // at the whole chain of parents, not just the object's own flag.
  off->SetActive(false);
  GameObject* hidden = GameObject::Create("Hidden", off);
  hidden->SetTag("DoScale");
  // With true as the last argument the pulse goes to the descendants tagged "DoScale"; the root,
  // which has no such tag, keeps its scale.
  CommonUtils::DoScale(root, "tag", true);
  Step(1, 0.01);
  Step(1, 0.04);
  EXPECT_GT(shown->transform()->LocalScale().x, 1);
  EXPECT_EQ(hidden->transform()->LocalScale().x, 1);
  EXPECT_EQ(root->LocalScale().x, 1);
}

TEST_F(CommonUtilsMotionTest, AProgressJumpStepsThirtyTimesASecondAndEndsExactly) {
  GameObject* host = GameObject::Create("Host");
  auto* routineHost = host->AddComponent<Behaviour>();
  Slider* slider = GameObject::Create("Slider")->AddComponent<Slider>();
  std::vector<float> seen;
  int done = 0;
  slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
  // 0.5 s at thirty steps a second makes 15 steps of 1/15 each. The callback runs after the last
  // value is set, so it can already read 1 from the slider.
  routineHost->StartRoutine(CommonUtils::DoProgressJump(slider, 0, 1, 0.5f, [&] {
    ++done;
    EXPECT_EQ(slider->Value(), 1.f);
  }));
  // A whole second, twice the length of the jump, so a routine that ran on past its end would show
  // up as extra values or a second callback.
  Step(30, 1.0 / 30);
  ASSERT_EQ(seen.size(), 15u);  // 1/15 ... 14/15, then 1 (0 was already the value)
  EXPECT_NEAR(seen[0], 1.f / 15, 1e-5);
  EXPECT_EQ(seen.back(), 1.f);
  EXPECT_EQ(done, 1);
}

TEST_F(CommonUtilsMotionTest, ANumberJumpTruncatesEachStepAndRunsItsActionOneStepLater) {
  GameObject* labelGo = GameObject::Create("Label");
  labelGo->AddComponent<Text>();
  auto* local = labelGo->AddComponent<Corvane::LocalizeText>();
  auto* host = GameObject::Create("Host")->AddComponent<Behaviour>();
  Step();
  std::vector<std::string> seen;
  bool done = false;
  // The first text is set inside StartRoutine, before any frame. 0.1 s at thirty steps a second is
  // 3 steps of 10/3: 3.33 shows as 3, 6.67 as 6, and the last shows 10 itself.
  host->StartRoutine(CommonUtils::DoNumberJump(local, 0, 10, 0.1f, "%", [&] { done = true; }));
  seen.push_back(local->cachedText());
  for (int i = 0; i < 3; ++i) {
    // The extra microsecond keeps rounding from leaving a frame just short of the 1/30 s step,
    // which would shift the whole sequence by one frame.
    Step(1, 1.0 / 30 + 1e-6);
    seen.push_back(local->cachedText());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"0%", "3%", "6%", "10%"}));
  // The final "10%" is already on show here, but the action waits for one more step.
  EXPECT_FALSE(done);
  Step(1, 1.0 / 30 + 1e-6);
  EXPECT_TRUE(done);
}

TEST_F(CommonUtilsMotionTest, ANumberShowsAtOnceOrCountsByTheEvent) {
  GameObject* labelGo = GameObject::Create("Label");
  Text* text = labelGo->AddComponent<Text>();
  auto* local = labelGo->AddComponent<Corvane::LocalizeText>();
  Step();
  int completions = 0;
  // Without an event there is nothing to animate: the text and the completion are both done before
  // the call returns, with no Step needed.
  CommonUtils::SetOrTweenNumberByEvent(local, 12, nullptr, "{0}/50", [&](RectTransform*) { ++completions; });
  EXPECT_EQ(text->text(), "12/50");
  EXPECT_EQ(completions, 1);
  NumberAnimationEvent e("COIN_CHANGE");
  e.NumberAnimationDuration = 0.2f;
  CommonUtils::SetOrTweenNumberByEvent(local, 50, &e, "{0}/50", [&](RectTransform*) { ++completions; });
  // Ten frames make 0.5 s, past the 0.2 s the event asks for. The format applies to the counted
  // number too, and the completion runs once more at the end.
  Step(10, 0.05);
  EXPECT_EQ(text->text(), "50/50");
  EXPECT_EQ(completions, 2);
}

TEST_F(CommonUtilsMotionTest, AnimationHelpersUseClipLengthsAndSkeletonsResetAndPause) {
  // Two clips share the name "Open" to fix which one counts: the first, 0.4 s, in both the single
  // lookup and the map. A name with no clip reads as 1 second.
  auto controller = AnimatorController::Parse(nlohmann::json::parse(R"({
    "clips": [{"name": "Open", "length": 0.4}, {"name": "Open", "length": 9}, {"name": "Idle", "length": 1.5}],
    "states": [{"name": "Open", "clip": "Open"}, {"name": "Idle", "clip": "Idle"}], "defaultState": "Idle"})"),
                                              "test");
  ASSERT_TRUE(controller);
  GameObject* go = GameObject::Create("Anim");
  auto* animator = go->AddComponent<Animator>();
  animator->SetController(controller);
  EXPECT_FLOAT_EQ(CommonUtils::GetAnimTime(animator, "Open"), 0.4f);
  EXPECT_FLOAT_EQ(CommonUtils::GetAnimTime(animator, "Missing"), 1);
  EXPECT_FLOAT_EQ(CommonUtils::GetAnimsTime(animator).at("Open"), 0.4f);
  bool done = false;
  go->AddComponent<Behaviour>()->StartRoutine(CommonUtils::PlayAnimation(animator, "Open", "Idle", [&] { done = true; }));
  EXPECT_TRUE(animator->IsInState("Open"));
  // 0.35 s is short of the 0.4 s clip and the next two frames reach 0.45 s, so the callback and
  // the change to "Idle" are tied to the clip's length.
  Step(7, 0.05);
  EXPECT_FALSE(done);
  Step(2, 0.05);
  EXPECT_TRUE(done);
  EXPECT_TRUE(animator->IsInState("Idle"));

  auto* figure = GameObject::Create("Chef")->AddComponent<SkeletonFigure>();
  figure->SetData(SkeletonModel::Parse(
      nlohmann::json::parse(R"({"animations": [{"name": "idle", "duration": 2}]})"), "test"));
  figure->firstAnimation = "idle";
  figure->firstLoops = true;
  figure->Rebuild();
  CommonUtils::ResetSkeletonAnim(figure->transform(), 0.5f);
  EXPECT_FLOAT_EQ(figure->Tracks()->OnTrack(0)->Seconds(), 0.5f);
  CommonUtils::PauseSkeletonAnim(figure->transform(), true);
  Step(5, 0.1);
  EXPECT_FLOAT_EQ(figure->Tracks()->OnTrack(0)->Seconds(), 0.5f);
  CommonUtils::PauseSkeletonAnim(figure->transform(), false);
  // After the pause the track goes on from 0.5 to 0.6; the 0.5 s that passed while paused is not
  // caught up.
  Step(1, 0.1);
  EXPECT_NEAR(figure->Tracks()->OnTrack(0)->Seconds(), 0.6f, 1e-4);
  CommonUtils::ResetSkeletonAnim(nullptr, 0);  // nothing
}

}  // namespace

}  // namespace common_utils_motion_test
