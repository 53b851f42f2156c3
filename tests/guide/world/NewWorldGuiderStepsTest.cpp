// The new-world guide's three steps as the step guide shows them: what each
// marks, sends and saves, and what a touch on or beside its target runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "guide/world/GuideFixture.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/NewWorldGuider.h"
#include "support/game/QueuedAnalytics.h"
#include "world/ClientMgr.h"

namespace new_world_guider_steps_test {
using namespace Corvane;

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Runs each guide routine against one 100x60 button centred at (100, -300). The window-close event
// is logged into ran beside the steps' callbacks, so a single string shows what ran and in which
// order.
class NewWorldGuiderStepsTest : public guidetest::GuideFixture {
 protected:
  void SetUp() override {
    GuideFixture::SetUp();
    target = AddButton("Target", {100, -300});
    // The world number goes into the step ids and the event: with world 3 the unlock step is saved
    // as 11110003 and the first-restaurant step as 11110103, while the unlock event names world 4.
    ClientMgr::Instance()->CurrWorldId = 3;
    closeToken = EventDispatcher::Instance()->AddEventListener("CLOSE_LEVEL_PROPERY_WINDOW",
                                                               [this](BaseEvent&) { ran += "close;"; });
  }
  void TearDown() override {
    // The listener captures this fixture, so it has to be gone before the fixture object dies; a
    // later dispatch would otherwise call into a destroyed test.
    if (EventDispatcher::HasInstance())
      EventDispatcher::Instance()->RemoveEventListener("CLOSE_LEVEL_PROPERY_WINDOW", closeToken);
    GuideFixture::TearDown();
  }
  static NewWorldGuider& Guider() { return *NewWorldGuider::Instance(); }
  // Returns the texts in queue order, so comparing the whole vector also catches an event that was
  // sent twice.
  static std::vector<std::string> UnlockEventTexts() {
    std::vector<std::string> texts;
    for (const auto& e : testsupport::QueuedRm9Events())
      if (e.has_game_event() && e.game_event().game_event_type() == BiEventRM9::GAME_EVENT_UNLOCK_WORLD_GUIDE)
        texts.push_back(e.game_event().data1());
    return texts;
  }
  bool Saved(int step) { return Cook().GuiderStepArray.Contains(step); }

  engine::GameObject* target = nullptr;
  EventListenerToken closeToken{};
};

TEST_F(NewWorldGuiderStepsTest, TheUnlockStepCarriesTheWorldSendsTheNextWorldAndRunsItsActionOnATouch) {
  Guider().StartRoutine(Guider().StartGuiderUnlockNewWorld(target, [this] { ran += "goto;"; }));
  Step(2);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentStep, NewWorldGuider::kUnlockStepBase + 3);
  EXPECT_EQ(Wgm().CurrentTarget(), target->rectTransform());
  EXPECT_EQ(UnlockEventTexts(), (std::vector<std::string>{"4"}));

  Tap({0, 500});  // forced: a touch beside the button does nothing
  EXPECT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(ran, "");
  Tap({100, -300});
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_EQ(ran, "goto;");
  EXPECT_TRUE(Saved(11110003));
  // The saved id belongs to the current world, 3; world 1's unlock step stays open.
  EXPECT_FALSE(Saved(11110001));
}

TEST_F(NewWorldGuiderStepsTest, TheLastKeyStepScrollsFirstAndATouchClosesTheRestaurantWindow) {
  Guider().StartRoutine(Guider().StartGuiderGotLastKey2UnlockNewWorld(target, [this] {
    // Logs the step id as it is when the scroll action runs, so scroll111099 proves that the id
    // was already set by then.
    ran += "scroll" + std::to_string(Wgm().CurrentStep) + ";";
  }));
  Step(3);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(ran, "scroll111099;");
  EXPECT_EQ(Wgm().CurrentStep, StepId(GuideStepEnum::E_LastKey2NewWorldUnlock));
  Tap({100, -300});
  EXPECT_EQ(ran, "scroll111099;close;");
  EXPECT_TRUE(Saved(111099));
  EXPECT_FALSE(Wgm().IsRunning);
}

TEST_F(NewWorldGuiderStepsTest, TheFirstRestaurantStepEndsSavedOnATouchAnywhere) {
  Guider().StartRoutine(Guider().StartGuiderNewWorld1stRestaurant(target));
  Step(2);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentStep, NewWorldGuider::kFirstRestaurantStepBase + 3);
  // The button covers x 50 to 150 and y -330 to -270, so this touch is well beside it and still
  // ends the step.
  Tap({0, 500});
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_TRUE(Saved(11110103));
}

}  // namespace

}  // namespace new_world_guider_steps_test
