// The figure's animation driver: completion and timed callbacks, the walk on
// the frame step with pause and resume, skins, and the clean hand-over of a
// pooled copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Skeleton.h"
#include "level/customers/CharacterAnimationController.h"
#include "support/engine/WorldTest.h"
#include "FigureTestSupport.h"

namespace character_animation_controller_test {

namespace {

using Corvane::CharacterAnimationController;

// The figure is the second child of `layer`, after the seat, so its sibling index starts at 1. The
// walk tests rely on that place: a walk moves the figure to 0 and has to bring it back.
class CharacterAnimationControllerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    layer = engine::GameObject::Create("NPC");
    engine::GameObject::Create("Seat", layer);
    figure = figuretest::MakeFigure("gentleman", layer);
    driver = figure->GetComponent<CharacterAnimationController>();
    Step();  // the figure wakes
  }

  // Records "<frame> <what>" when called.
  CharacterAnimationController::Callback Note(const std::string& what) {
    // The frame number is read when the callback runs, not when Note is called, so an entry proves
    // in which frame the driver fired it.
    return [this, what] { calls.push_back(std::to_string(engine::Time::FrameCount()) + " " + what); };
  }
  // The frame the next Step runs as.
  static std::string Frame(int ahead) { return std::to_string(engine::Time::FrameCount() + ahead); }

  engine::GameObject* layer = nullptr;
  engine::GameObject* figure = nullptr;
  CharacterAnimationController* driver = nullptr;
  std::vector<std::string> calls;
};

TEST_F(CharacterAnimationControllerTest, ACompletionCallbackRunsOnceAtTheFirstEndOfItsAnimation) {
  struct Case {
    const char* animation;
    bool loop;
  };
  for (const Case c : {Case{"happy", false}, Case{"stand", true}}) {
    SCOPED_TRACE(c.animation);
    calls.clear();
    // Taken before the steps, since Frame reads the count at once: at frame 10, Frame(4) gives
    // "14" however many steps follow.
    const std::string end = Frame(4);  // 1 s in frames of 0.25 s
    ASSERT_TRUE(driver->Play(c.animation, c.loop, Note(c.animation), 0));
    EXPECT_EQ(driver->AniName(), c.animation);
    EXPECT_EQ(figure->GetComponent<engine::SkeletonFigure>()->Tracks()->OnTrack(1)->FadeInSeconds(), 0);
    Step(3, 0.25);
    EXPECT_TRUE(calls.empty());
    // With the three steps above this makes 2.25 s, so `stand` passes its end at 1 s and at 2 s,
    // yet one entry may be recorded.
    Step(6, 0.25);  // a looping one ends again, the callback is spent
    EXPECT_EQ(calls, std::vector<std::string>{end + " " + c.animation});
  }
}

TEST_F(CharacterAnimationControllerTest, TheLayoutsOwnTrackNeverFiresTheDriversCallback) {
  // Track 0 loops "stand" since the copy was made; it ends a loop before the
  // driver's "stand" on track 1 does.
  Step(2, 0.25);
  // Track 0 is now at least 0.5 s ahead, so its loop ends while the driver's `stand` is still in
  // its first second. A driver that did not ask which track ended would record too early a frame.
  const std::string end = Frame(4);
  driver->Play("stand", true, Note("stand"), 0);
  Step(4, 0.25);
  EXPECT_EQ(calls, std::vector<std::string>{end + " stand"});
}

TEST_F(CharacterAnimationControllerTest, AnUnknownAnimationStartsNothingAndItsCallbackNeverRuns) {
  EXPECT_FALSE(driver->Play("dance", false, Note("timed"), 2));
  EXPECT_FALSE(driver->Play("", false, Note("empty"), 2));
  // With a time of 0 the callback waits for a completion and is kept although Play returns false;
  // the two above, with a time of 2, are dropped.
  EXPECT_FALSE(driver->Play("dance", false, Note("kept"), 0));
  EXPECT_EQ(driver->AniName(), "");
  EXPECT_FALSE(driver->HasAnimation("dance"));
  // Three seconds pass, more than the 2 s given to the refused plays, so a timer queued by one of
  // them would show here.
  Step(12, 0.25);
  EXPECT_TRUE(calls.empty());

  // The kept completion callback belongs to whatever starts next without one
  // of its own: a timed Play leaves it in place.
  const std::string end = Frame(4);
  // Its own 3 s timer cannot run out in the 1 s stepped below, so the single entry comes from the
  // end of `angry`.
  ASSERT_TRUE(driver->Play("angry", false, Note("timed angry"), 3));
  Step(4, 0.25);
  EXPECT_EQ(calls, std::vector<std::string>{end + " kept"});
}

TEST_F(CharacterAnimationControllerTest, TimedCallbacksFireInTheFrameTheirTimeRunsOutAndOutliveLaterPlays) {
  const std::string shortEnd = Frame(3);  // 0.25 s is used up by frame 2, below 0 in frame 3
  // Four steps of 0.125 s bring 0.5 s to exactly 0, which does not fire yet; the fifth takes it
  // below.
  const std::string longEnd = Frame(5);
  ASSERT_TRUE(driver->Play("happy", true, Note("long"), 0.5f));
  ASSERT_TRUE(driver->Play("angry", true, Note("short"), 0.25f));
  ASSERT_TRUE(driver->Play("upset", false, nullptr, 0));  // another animation: timers go on
  Step(6, 0.125);
  EXPECT_EQ(calls, (std::vector<std::string>{shortEnd + " short", longEnd + " long"}));
}

TEST_F(CharacterAnimationControllerTest, ATimedCallbackThatQueuesAnotherDoesNotCountItDownInTheSamePass) {
  bool second = false;
  // One step takes 0.1 s to -0.025 s. Counting the newly queued action in the same pass would
  // bring it below 0 as well and fire both in one frame.
  driver->QueueDelayAction(0.1f, [&] { driver->QueueDelayAction(0.1f, [&] { second = true; }); });
  Step(1, 0.125);  // the first fires; the second is queued with 0.1 s left
  EXPECT_FALSE(second);
  Step(1, 0.125);
  EXPECT_TRUE(second);
}

TEST_F(CharacterAnimationControllerTest, AWalkMovesLinearlyOnTheFrameStepAndPausesWithStop) {
  engine::Transform* node = figure->transform();
  node->SetLocalPosition({300, -10, 0});
  ASSERT_EQ(node->GetSiblingIndex(), 1);
  int arrived = 0;
  // From 300 to 100 at 50 units a second takes 4 s, which is 25 units for a step of 0.5 s.
  driver->WalkTo(100, 50, [&] { ++arrived; });
  EXPECT_EQ(node->GetSiblingIndex(), 0) << "drawn behind its siblings while walking";
  EXPECT_TRUE(driver->IsWalking());

  Step(2, 0.5);  // made between frames, it moves in the next one
  EXPECT_NEAR(node->LocalPosition().x, 250, 0.01);
  EXPECT_FLOAT_EQ(node->LocalPosition().y, -10);
  driver->Stop();
  // These 5 s would be enough to finish the walk if Stop did not hold it.
  Step(10, 0.5);
  EXPECT_NEAR(node->LocalPosition().x, 250, 0.01);
  driver->Resume();
  // Five steps of 25 units lead from 250 to 125, one step short of the goal.
  Step(5, 0.5);
  EXPECT_EQ(arrived, 0);
  EXPECT_NEAR(node->LocalPosition().x, 100 + 25, 0.01);
  Step(1, 0.5);
  EXPECT_EQ(arrived, 1);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 100);
  EXPECT_EQ(node->GetSiblingIndex(), 1) << "back at its place";
  EXPECT_FALSE(driver->IsWalking());
  Step(4, 0.5);
  EXPECT_EQ(arrived, 1);
}

TEST_F(CharacterAnimationControllerTest, AnArrivalCallbackMayStartTheNextWalk) {
  engine::Transform* node = figure->transform();
  bool back = false;
  driver->WalkTo(50, 100, [&] { driver->WalkTo(0, 100, [&] { back = true; }); });
  Step(3, 0.25);
  EXPECT_TRUE(driver->IsWalking()) << "the second walk is under way";
  Step(4, 0.25);
  EXPECT_TRUE(back);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 0);
  // Index 1 after both walks shows that the second one did not take the walking place 0 for the
  // place to go back to.
  EXPECT_EQ(node->GetSiblingIndex(), 1);
}

TEST_F(CharacterAnimationControllerTest, SetSkinDressesTheSkeletonAndRefusesAnUnknownSkin) {
  auto* rig = figure->GetComponent<engine::SkeletonFigure>()->Rig();
  EXPECT_TRUE(driver->SetSkin("Normal"));
  EXPECT_EQ(rig->SkinInUse(), "Normal");
  EXPECT_EQ(*rig->Showing("body"), "body_normal");
  EXPECT_FALSE(driver->SetSkin("Christmas"));
  EXPECT_EQ(rig->SkinInUse(), "Normal");

  // This object has no skeleton, so both calls have to report false instead of relying on one.
  auto* bare = engine::GameObject::Create("bare")->AddComponent<CharacterAnimationController>();
  EXPECT_FALSE(bare->SetSkin("Normal"));
  EXPECT_FALSE(bare->PlayAni("stand", true));
}

TEST_F(CharacterAnimationControllerTest, AClaimedCopyKeepsNoCallbackOrWalkOfItsEarlierUser) {
  figure->transform()->SetLocalPosition({0, 0, 0});
  driver->Play("happy", false, Note("completion"), 0);
  driver->Play("angry", false, Note("timed"), 0.5f);
  driver->WalkTo(200, 100, Note("arrival"));
  const int first = driver->Owner();

  // At this point a completion callback, a timer and a walk are all pending. Claim has to drop the
  // three together and hand out a new token, so that the old one no longer equals Owner().
  const int token = driver->Claim();
  EXPECT_NE(token, first);
  EXPECT_EQ(driver->Owner(), token);
  EXPECT_EQ(driver->AniName(), "");
  EXPECT_EQ(figure->GetComponent<engine::SkeletonFigure>()->Tracks()->OnTrack(1), nullptr) << "no stale animation";
  EXPECT_FALSE(driver->IsWalking());
  EXPECT_EQ(figure->transform()->GetSiblingIndex(), 1);
  const float x = figure->transform()->LocalPosition().x;
  // Three seconds outlast the 1 s animation, the 0.5 s timer and the 2 s walk (200 units at 100 a
  // second), so a leftover of the earlier user would show.
  Step(12, 0.25);
  EXPECT_TRUE(calls.empty());
  EXPECT_FLOAT_EQ(figure->transform()->LocalPosition().x, x);
}

TEST_F(CharacterAnimationControllerTest, DestroyingTheFigureFromACallbackStopsTheDriverQuietly) {
  // Both actions run out in the first step. The first destroys the driver while it is still
  // working through its timers, so it must not go on to the second.
  driver->QueueDelayAction(0.1f, [this] { engine::DestroyImmediate(figure); });
  driver->QueueDelayAction(0.1f, Note("after"));
  Step(3, 0.125);
  EXPECT_TRUE(calls.empty());
}

}  // namespace

}  // namespace character_animation_controller_test
