// The event's guide steps: a step that times out is recorded without its tap,
// a recorded step never shows again, the in-level second-target step resumes
// the level on its time-out too, and the steps that depend on the event's
// state (open, last finished level) start only in that state.
#include <gtest/gtest.h>

#include <string>

#include "RogueLikeFixture.h"
#include "activity/roguelike/RogueLikeGuide.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/GuideServices.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"

namespace rogueliketest {
namespace rogue_like_guide_test {

class RogueLikeGuideTest : public RogueLikeFixture {
 protected:
  void SetUp() override {
    RogueLikeFixture::SetUp();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GuideServices::Install();
    window = engine::GameObject::Create("Window", nullptr, true);
    window->AddComponent<engine::Canvas>()->sortingOrder = 100;
    button = engine::GameObject::Create("Play", window, true);
    button->rectTransform()->sizeDelta = {200, 80};
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>()->onClick.Add([this] { ++clicks; });
    Step();
  }
  void TearDown() override {
    Wgm().HideGuide();
    GuideServices::Uninstall();
    RogueLikeFixture::TearDown();
  }
  static WorldGuideManager& Wgm() { return *WorldGuideManager::Instance(); }
  static int Id(GuideStepEnum step) { return static_cast<int>(step); }
  // Frames past the world guide's 30 s wait.
  static void PastTheWait() { Step(31 * 10, 0.1); }

  engine::GameObject* window = nullptr;
  engine::GameObject* button = nullptr;
  int clicks = 0;
};

TEST_F(RogueLikeGuideTest, AStepThatTimesOutIsRecordedWithoutItsTapAndNeverShowsAgain) {
  const int step = Id(GuideStepEnum::E_RogueLikePlayLevel);
  ASSERT_TRUE(RogueLikeActivityGuideModel::StartGuidePlayLevel(button));
  EXPECT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentStep, step);
  PastTheWait();
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_TRUE(Wgm().IsFinished(step)) << "a time-out records the step";
  EXPECT_EQ(clicks, 0) << "the play button's click runs only on a touch";
  EXPECT_FALSE(RogueLikeActivityGuideModel::StartGuidePlayLevel(button));
  EXPECT_FALSE(Wgm().IsRunning);
}

TEST_F(RogueLikeGuideTest, TheInLevelSecondTargetStepResumesTheLevelOnItsTimeOutToo) {
  int resumed = 0;
  ASSERT_TRUE(RogueLikeActivityGuideModel::StartGuideSecondaryTargetLevel(button, [&resumed] { ++resumed; }));
  EXPECT_EQ(resumed, 0);
  PastTheWait();
  EXPECT_EQ(resumed, 1);
  EXPECT_TRUE(Wgm().IsFinished(Id(GuideStepEnum::E_RogueLikeSecondaryTargetLevel)));
  EXPECT_FALSE(RogueLikeActivityGuideModel::StartGuideSecondaryTargetLevel(button, [&resumed] { ++resumed; }));
  EXPECT_EQ(resumed, 1);
}

TEST_F(RogueLikeGuideTest, TheMainWindowStepStartsOnlyWhileTheEventIsOpen) {
  ASSERT_FALSE(Wgm().IsFinished(Id(GuideStepEnum::E_RogueLikeMainUi)));
  const uint64_t open = now;
  now = 2 * kNow + 1000;  // past the event's end, in its reward time
  Step();
  EXPECT_FALSE(RogueLikeActivityGuideModel::StartGuideMainUi()) << "a closed event starts no step";
  EXPECT_FALSE(Wgm().IsRunning);
  now = open;
  Step();
  EXPECT_TRUE(RogueLikeActivityGuideModel::StartGuideMainUi());
  EXPECT_TRUE(Wgm().IsRunning);
}

TEST_F(RogueLikeGuideTest, TheReservationStepShowsOnlyRightAfterTheFirstClearedLevel) {
  const struct {
    int lastFinished;
    bool starts;
  } cases[] = {{0, false}, {2, false}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastFinished);
    Record().LastFinishedLevel = c.lastFinished;
    EXPECT_EQ(RogueLikeActivityGuideModel::StartGuideReservation(), c.starts);
    EXPECT_EQ(Wgm().IsRunning, c.starts);
  }
  // Once recorded it does not come back, even at level 1.
  PastTheWait();
  EXPECT_TRUE(Wgm().IsFinished(Id(GuideStepEnum::E_RogueLikeReservation)));
  EXPECT_FALSE(RogueLikeActivityGuideModel::StartGuideReservation());
}

}  // namespace rogue_like_guide_test
}  // namespace rogueliketest
