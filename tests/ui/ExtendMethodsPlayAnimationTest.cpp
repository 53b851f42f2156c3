// Playing a clip player's default clip and hearing when it has finished.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "ui/ExtendMethods.h"
#include "engine/ui/Graphic.h"  // the localized label header needs Text complete
#include "support/engine/WorldTest.h"

namespace extend_methods_play_animation_test {
using namespace engine;

namespace {

class ExtendMethodsPlayAnimationTest : public testsupport::WorldTest {
 protected:
  // Gives the player one clip without events, set as default by name. The length is in seconds,
  // and the tests that need events add them to the clip afterwards or build their own.
  AnimationPlayer* MakePlayer(const char* name, float length) {
    GameObject* go = GameObject::Create(name);
    auto* p = go->AddComponent<AnimationPlayer>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Pop";
    clip->length = length;
    p->AddClip(clip);
    p->SetDefaultClip("Pop");
    return p;
  }
};

TEST_F(ExtendMethodsPlayAnimationTest, RunsTheCompletionOnceWhenTheClipEnds) {
  AnimationPlayer* p = MakePlayer("Star", 0.5f);
  // The player starts hidden and disabled, so Play has to switch on both before the clip can run.
  p->gameObject()->SetActive(false);
  p->SetEnabled(false);
  int done = 0;
  ASSERT_TRUE(ExtendMethods::Play(p, [&] { ++done; }));
  EXPECT_TRUE(p->gameObject()->ActiveSelf());
  EXPECT_TRUE(p->Enabled());
  EXPECT_TRUE(p->IsPlaying("Pop"));
  // 0.4 s of a 0.5 s clip, so nothing may be reported yet. The next four steps cross the end.
  Step(4, 0.1);
  EXPECT_EQ(done, 0);
  Step(4, 0.1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(p->IsPlaying());
  EXPECT_FALSE(p->Enabled());  // stopped and switched off at the end
  // Further frames after the end must not report a second time.
  Step(5, 0.1);
  EXPECT_EQ(done, 1);

  // Without a completion it still stops and switches off the player.
  ASSERT_TRUE(ExtendMethods::Play(p, nullptr));
  Step(8, 0.1);
  EXPECT_FALSE(p->Enabled());
}

// Counts the first-frame event of a clip.
struct FirstFrame : Behaviour {
  int shown = 0;
  void OnFirstFrame() { ++shown; }
};
// The initialiser runs once at program start and registers the handler. Clip events find it by
// this name, so the string must match the one put into the event below.
const bool kFirstFrameRegistered = [] {
  AnimationEvents::Register<FirstFrame>("OnFirstFrame", &FirstFrame::OnFirstFrame);
  return true;
}();

TEST_F(ExtendMethodsPlayAnimationTest, TheFirstFrameShowsBeforePlayReturnsAndOnlyOnce) {
  ASSERT_TRUE(kFirstFrameRegistered);
  GameObject* go = GameObject::Create("Badge");
  auto* seen = go->AddComponent<FirstFrame>();
  auto* p = go->AddComponent<AnimationPlayer>();
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Pop";
  clip->length = 0.5f;
  // Its time is left at the default, which the test relies on being the start of the clip.
  AnimationEvent atStart;
  atStart.function = "OnFirstFrame";
  clip->events.push_back(atStart);
  p->AddClip(clip);
  p->SetDefaultClip("Pop");
  ASSERT_TRUE(ExtendMethods::Play(p, nullptr));
  EXPECT_EQ(seen->shown, 1) << "sampled at once, not one update late";
  // The first regular update must not fire the start event again after Play has already sampled
  // it.
  Step(3, 0.1);
  EXPECT_EQ(seen->shown, 1);
}

// Stops its own player from the clip's first-frame event.
struct StopAtStart : Behaviour {
  // Runs while Play is still sampling the first frame, so the player is already stopped when
  // control comes back to Play.
  void OnStopAtStart() { gameObject()->GetComponent<AnimationPlayer>()->Stop(); }
};
const bool kStopAtStartRegistered = [] {
  AnimationEvents::Register<StopAtStart>("OnStopAtStart", &StopAtStart::OnStopAtStart);
  return true;
}();

TEST_F(ExtendMethodsPlayAnimationTest, AClipOverBeforePlayReturnsEndsInsideTheCall) {
  ASSERT_TRUE(kStopAtStartRegistered);
  AnimationPlayer* p = MakePlayer("Blink", 0.5f);
  p->gameObject()->AddComponent<StopAtStart>();
  AnimationEvent atStart;
  atStart.function = "OnStopAtStart";
  // DefaultClip gives a pointer to const. Removing the const is allowed because MakePlayer created
  // the clip as a non-const object.
  std::const_pointer_cast<AnimationClip>(p->DefaultClip())->events.push_back(atStart);
  int done = 0;
  ASSERT_TRUE(ExtendMethods::Play(p, [&] { ++done; }));
  EXPECT_EQ(done, 1) << "the end step runs in the starting call, not a frame later";
  EXPECT_FALSE(p->Enabled());
  Step(5, 0.1);
  EXPECT_EQ(done, 1);
}

TEST_F(ExtendMethodsPlayAnimationTest, ZeroLengthClipCompletesAtOnceAndOnlyOnce) {
  // With no length there is nothing to wait for, so the completion is due inside the call and the
  // later steps must not repeat it.
  AnimationPlayer* p = MakePlayer("Flash", 0.f);
  int done = 0;
  ASSERT_TRUE(ExtendMethods::Play(p, [&] { ++done; }));
  EXPECT_EQ(done, 1);
  Step(5);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(p->Enabled());
}

TEST_F(ExtendMethodsPlayAnimationTest, RefusesWithoutAPlayerOrADefaultClip) {
  int done = 0;
  EXPECT_FALSE(ExtendMethods::Play(static_cast<AnimationPlayer*>(nullptr), [&] { ++done; }));
  AnimationPlayer* noDefault = MakePlayer("Plain", 0.5f);
  noDefault->SetDefaultClip("");
  EXPECT_FALSE(ExtendMethods::Play(noDefault, [&] { ++done; }));
  AnimationPlayer* unknown = MakePlayer("Typo", 0.5f);
  // The name matches no clip that was added. Setting it is accepted, and the refusal comes only
  // from Play.
  unknown->SetDefaultClip("Missing");
  EXPECT_FALSE(ExtendMethods::Play(unknown, [&] { ++done; }));
  EXPECT_FALSE(unknown->IsPlaying());
  Step(10, 0.1);
  EXPECT_EQ(done, 0);
}

TEST_F(ExtendMethodsPlayAnimationTest, DropsTheCompletionWhenStoppedOffOrDestroyed) {
  // The three players share one counter, so a single completion from any of them fails the test.
  int done = 0;
  // Stopped and switched off by someone else: the end step finds it disabled.
  AnimationPlayer* stopped = MakePlayer("Stopped", 0.5f);
  ASSERT_TRUE(ExtendMethods::Play(stopped, [&] { ++done; }));
  Step();
  stopped->Stop();
  // Disabling is what drops the completion. A stop alone counts as the end of the clip, as the
  // test with the self-stopping clip shows.
  stopped->SetEnabled(false);
  // Its object switched off after playing ran out on its own.
  AnimationPlayer* hidden = MakePlayer("Hidden", 0.05f);
  ASSERT_TRUE(ExtendMethods::Play(hidden, [&] { ++done; }));
  // Destroyed mid-play.
  AnimationPlayer* gone = MakePlayer("Gone", 0.5f);
  ASSERT_TRUE(ExtendMethods::Play(gone, [&] { ++done; }));
  // Fetched while the player is alive, so that the object can be destroyed without going through
  // the player again.
  GameObject* goneObject = gone->gameObject();
  hidden->Stop();
  hidden->gameObject()->SetActive(false);
  Destroy(goneObject);
  // One second outlasts the longest clip, so a completion that was only delayed would show up as
  // well.
  Step(10, 0.1);
  EXPECT_EQ(done, 0);
}

}  // namespace

}  // namespace extend_methods_play_animation_test
