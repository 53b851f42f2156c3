// The step guide: refusals, touches inside and outside, forced and
// outside-as-inside steps, the time-out, saving, touch-anywhere steps, the
// character's text, analytics, and a destroyed target.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/LocalizedText.h"
#include "economy/LevelUiSeams.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideNpcSay.h"
#include "guide/widgets/GuideTouchAnywhere.h"
#include "guide/world/GuideFixture.h"
#include "support/game/QueuedAnalytics.h"

namespace world_guide_manager_test {
using namespace Corvane;

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Drives WorldGuideManager directly with requests from the fixture. Each test gives its steps ids
// of its own, mostly in the 7000s, and reads the outcome from three places: the ran log for
// callbacks and their order, the save for finished steps, and the widgets for what is on screen.
class WorldGuideManagerTest : public guidetest::GuideFixture {
 protected:
  void SetUp() override {
    GuideFixture::SetUp();
    target = AddButton("Target", {100, -300});
  }
  // Looks into the stored array itself, so it checks the save without going through the manager's
  // IsFinished.
  bool Saved(int step) { return Cook().GuiderStepArray.Contains(step); }
  bool MaskShown() { return Wgm().GuideMaskComponent->gameObject()->ActiveSelf(); }
  // Counts over the whole queue, so a test can tell an event sent once from one repeated by a
  // later step.
  static int CountOf(BiEventRM9::GameEventType type) {
    auto events = testsupport::QueuedRm9Events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [type](const BiEventRM9& e) {
      return e.has_game_event() && e.game_event().game_event_type() == type;
    }));
  }
  engine::GameObject* target = nullptr;
};

TEST_F(WorldGuideManagerTest, ATouchInsideSavesRunsTheInsideActionsHidesThenRunsThePostAction) {
  WorldGuideData data = Request(7001, target);
  // A value no tap here can produce, so an unset position would fail the comparison below.
  engine::Vector2 pos{-1, -1};
  data.callbackInsideWithPos = [&](engine::Vector2 p) {
    pos = p;
    ran += "withPos;";
  };
  // Replaces the fixture's post action to record the state it runs in: the step has already ended
  // and the mask is already down, so a post action may show another step.
  data.postCallback = [this] {
    ran += Wgm().IsRunning ? "post-running;" : "post;";
    ran += MaskShown() ? "shown;" : "hidden;";
  };
  ASSERT_TRUE(Wgm().TryShowGuide(data, false));
  EXPECT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentStep, 7001);
  EXPECT_TRUE(MaskShown());
  EXPECT_TRUE(Wgm().GuideArrowComponent->gameObject()->ActiveSelf());
  Tap({100, -300});
  EXPECT_EQ(ran, "inside;withPos;post;hidden;");
  // The callback gets screen pixels, not canvas units: (540 + 100, 960 - 300) is (640, 660).
  EXPECT_EQ(pos, Screen({100, -300}));
  EXPECT_TRUE(Saved(7001));
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentStep, 0);
  EXPECT_EQ(clicks, "");  // the element itself never heard the tap
}

TEST_F(WorldGuideManagerTest, RefusalsChangeNothing) {
  Wgm().SaveStep(7002);
  EXPECT_FALSE(Wgm().TryShowGuide(Request(7002, target), false));  // finished
  // Step 7003 is unfinished, so this refusal and the next are due to the missing target and the
  // missing inside action alone.
  WorldGuideData noTarget = Request(7003, nullptr);
  EXPECT_FALSE(Wgm().TryShowGuide(noTarget, false));
  WorldGuideData noAction = Request(7003, target);
  noAction.callbackInside = nullptr;
  EXPECT_FALSE(Wgm().TryShowGuide(noAction, false));
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_FALSE(MaskShown());
  // A finished step shows again when told to ignore that.
  EXPECT_TRUE(Wgm().TryShowGuide(Request(7002, target), true));
  // A second request while one shows is refused; the first stays.
  engine::GameObject* other = AddButton("Other", {-300, 300});
  EXPECT_FALSE(Wgm().TryShowGuide(Request(7004, other), false));
  EXPECT_EQ(Wgm().CurrentStep, 7002);
  EXPECT_EQ(Wgm().CurrentTarget(), target->rectTransform());
}

TEST_F(WorldGuideManagerTest, AnUntouchedStepTimesOutAfterItsWaitSavedWithItsTimeoutAction) {
  ASSERT_TRUE(Wgm().TryShowGuide(Request(7010, target), false));
  // 290 frames of 0.1 s make 29 s, and the 15 below bring it to 30.5 s, so the default wait must
  // end between the two.
  Step(29 * 10, 0.1);
  EXPECT_TRUE(Wgm().IsRunning);
  Step(15, 0.1);
  EXPECT_FALSE(Wgm().IsRunning);
  // The time-out runs its own action only; the inside and post actions of the request are left
  // out.
  EXPECT_EQ(ran, "timeout;");
  EXPECT_TRUE(Saved(7010));
  EXPECT_FALSE(MaskShown());
}

TEST_F(WorldGuideManagerTest, UnsavedStepsAreNotSavedByATouchOrTheTimeout) {
  WorldGuideData data = Request(7020, target);
  data.isSave = false;
  ASSERT_TRUE(Wgm().TryShowGuide(data, false));
  Tap({100, -300});
  EXPECT_FALSE(Saved(7020));
  data.maxWaitTime = 1;
  // Accepted without ignoring finished steps, which again shows that the touch did not save 7020.
  ASSERT_TRUE(Wgm().TryShowGuide(data, false));
  // Two seconds in all, past the one-second wait set above.
  Step(20, 0.1);
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_FALSE(Saved(7020));
}

TEST_F(WorldGuideManagerTest, AForcedStepStaysThroughTouchesOutside) {
  ASSERT_TRUE(Wgm().TryShowGuide(Request(7030, target), false));
  Tap({-400, 700});
  Tap({-400, -700});
  // Each outside touch runs its action again, but the post action waits for the step's end, which
  // a forced step does not reach this way.
  EXPECT_EQ(ran, "outside;outside;");
  EXPECT_TRUE(Wgm().IsRunning);
  EXPECT_FALSE(Saved(7030));
  // An unforced step is hidden by a touch outside, unsaved, so it can come again.
  Wgm().HideGuide();
  ran.clear();
  WorldGuideData loose = Request(7031, target);
  // Without force the outside touch ends the step and runs the post action, but it still does not
  // count as finishing it.
  loose.forceGuide = false;
  ASSERT_TRUE(Wgm().TryShowGuide(loose, false));
  Tap({-400, 700});
  EXPECT_EQ(ran, "outside;post;");
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_FALSE(Saved(7031));
  EXPECT_TRUE(Wgm().TryShowGuide(loose, false));
}

TEST_F(WorldGuideManagerTest, OutsideAsInsideSavesAndEndsWithoutTheInsideActions) {
  WorldGuideData data = Request(7040, target);
  data.outsideAsInside = true;
  ASSERT_TRUE(Wgm().TryShowGuide(data, false));
  Tap({-400, 700});
  // Only the saving and ending are taken over from an inside touch; the inside action itself stays
  // out of the log.
  EXPECT_EQ(ran, "outside;post;");
  EXPECT_TRUE(Saved(7040));
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_FALSE(MaskShown());
}

TEST_F(WorldGuideManagerTest, SavingAStepTwiceKeepsOneEntry) {
  Wgm().SaveStep(7050);
  Wgm().SaveStep(7050);
  EXPECT_EQ(std::count(Cook().GuiderStepArray.begin(), Cook().GuiderStepArray.end(), 7050), 1);
  EXPECT_TRUE(Wgm().IsFinished(7050));
  EXPECT_FALSE(Wgm().IsFinished(7051));
}

TEST_F(WorldGuideManagerTest, ATouchAnywhereStepWithoutTargetUsesTheLayersTargetAndEndsOnAnyTouch) {
  WorldGuideData data = Request(7060, nullptr);
  // An ordinary step is refused without a target or an inside action; the touch-anywhere flag
  // below lifts both demands.
  data.callbackInside = nullptr;
  data.hasCircle = true;
  data.canTouchAnywhere2FinishCurrentSubStep = true;
  data.postCallback = [this] { ran += "post;"; };
  ASSERT_TRUE(Wgm().TryShowGuide(data, false));
  EXPECT_EQ(Wgm().CurrentTarget(), Wgm().GuideTouchAnywhere->Target.Get());
  // The circle was asked for, but a step that can be touched anywhere does not show it.
  EXPECT_FALSE(Wgm().GuideMaskComponent->m_Circle->gameObject()->ActiveSelf());
  // Near the lower left corner of a canvas that reaches 540 by 960 from its centre. The log holds
  // no outside entry, so no place counts as outside in such a step.
  Tap({-450, -900});
  EXPECT_EQ(ran, "post;");
  EXPECT_TRUE(Saved(7060));
  EXPECT_FALSE(Wgm().GuideTouchAnywhere->gameObject()->ActiveSelf());
}

TEST_F(WorldGuideManagerTest, TheCharacterSaysTheTutorialRowAtItsPositionAndNoRowMeansNoText) {
  WorldGuideData data = Request(7070, target);
  data.tutorialId = 1;  // "TUTORIAL_world_1" at (0, 120)
  data.npcScale = 0.5f;
  ASSERT_TRUE(Wgm().TryShowGuide(data, false));
  GuideNpcSay* npc = Wgm().GuideNpcSayComponent.Get();
  EXPECT_TRUE(npc->gameObject()->ActiveSelf());
  EXPECT_EQ(npc->DialogText(), "Tap the restaurant to see its levels.");
  EXPECT_NEAR(npc->transform()->LocalPosition().y, 120, 0.01);
  EXPECT_FLOAT_EQ(npc->transform()->LocalScale().x, 0.5f);
  Wgm().HideGuide();
  // An id without a tutorial row. The step is still shown with its mask, and the character from
  // the previous showing must not stay visible.
  data.tutorialId = 999999;
  ASSERT_TRUE(Wgm().TryShowGuide(data, false));
  EXPECT_FALSE(npc->gameObject()->ActiveSelf());
  EXPECT_TRUE(MaskShown());
}

// A target destroyed while its step shows is not noticed: the step waits out
// its time and is saved by the time-out as any untouched step is.
TEST_F(WorldGuideManagerTest, AStepWhoseTargetGoesAwayEndsByItsTimeOut) {
  ASSERT_TRUE(Wgm().TryShowGuide(Request(7080, target), false));
  engine::Destroy(target);
  Step(2);
  EXPECT_TRUE(Wgm().IsRunning);
  EXPECT_TRUE(MaskShown());
  // 31 seconds at 60 frames a second, just past the default wait measured above.
  Step(31 * 60);
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_FALSE(MaskShown());
  EXPECT_TRUE(Saved(7080));
}

TEST_F(WorldGuideManagerTest, TheBoostStoreStepSendsItsShowAndTouchEvents) {
  WorldGuideData data = Request(StepId(GuideStepEnum::E_BoostStore), target);
  data.subStep = 1;
  ASSERT_TRUE(Wgm().TryShowGuide(data, false));
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_FTE_POP_FREE_BOOSTS_TUTORIAL), 1);
  // The show event goes out as soon as the step appears, the touch event not before the tap.
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_FTE_TAP_OPEN_SHOP), 0);
  Tap({100, -300});
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_FTE_TAP_OPEN_SHOP), 1);
  // Sub-step 2 shows nothing of its own.
  data.subStep = 2;
  // The tap finished and saved this step id, which the sub-steps share, so the request has to
  // ignore finished steps to be shown.
  ASSERT_TRUE(Wgm().TryShowGuide(data, true));
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_FTE_POP_FREE_BOOSTS_TUTORIAL), 1);
}

TEST_F(WorldGuideManagerTest, TheLevelSeamReachesTheStepGuide) {
  // The fixture's GuideServices::Install connects this interface to the step guide, so whatever is
  // done through it must be visible in Wgm() as well.
  ILevelUiGuides& guides = LevelUiServices::Guides();
  ASSERT_TRUE(guides.TryShowWorldGuide(Request(7100, target), false));
  EXPECT_TRUE(guides.IsWorldGuideRunning());
  EXPECT_EQ(guides.WorldGuideCurrentStep(), 7100);
  Tap({100, -300});
  EXPECT_TRUE(guides.IsWorldGuideFinished(7100));
  // Overwrites the current step id while no step is showing; the manager takes the number as
  // given.
  guides.SetWorldGuideCurrentStep(111081);
  EXPECT_EQ(Wgm().CurrentStep, 111081);
}

}  // namespace

}  // namespace world_guide_manager_test
