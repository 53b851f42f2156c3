// The opening of a restaurant unlocked with its key box: the two-second
// input block, its end however the wait ends, and the announcement.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MapFixture.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "world/windows/NewRestaurantController.h"

namespace maptest {
namespace {

class InputBlockTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    PutMapResources(2);
    UnlockMap(2);
    OpenLobby();
  }
  // The key box of map 2 was opened and its window closed.
  static void UnlockByKeyBox() {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<UnlockNewRestaurantEvent>(2));
    Step();
  }
  static constexpr double kFrame = 1.0 / 60;
};

TEST_F(InputBlockTest, KeyBoxOpeningBlocksInputForTwoSeconds) {
  UnlockByKeyBox();
  EXPECT_EQ(LookOf(2), "World1party2_open");
  EXPECT_FALSE(TouchOn());
  Step(110, kFrame);  // a little under two seconds
  EXPECT_FALSE(TouchOn());
  Step(20, kFrame);
  EXPECT_TRUE(TouchOn());
  EXPECT_FALSE(Node(2)->Animator()->IsBlockingInput());

  // Only once: the opening was saved as played when it started.
  UnlockByKeyBox();
  EXPECT_TRUE(TouchOn());
}

TEST_F(InputBlockTest, TheBlockEndsWithTheNodeWhicheverWayItGoes) {
  enum class End { Destroyed, Deactivated, MapCleared };
  for (End end : {End::Destroyed, End::Deactivated, End::MapCleared}) {
    SCOPED_TRACE(static_cast<int>(end));
    SetUp();
    UnlockByKeyBox();
    ASSERT_FALSE(TouchOn());
    Step(30, kFrame);
    switch (end) {
      case End::Destroyed:
        engine::Destroy(Node(2)->gameObject());
        break;
      case End::Deactivated:
        Node(2)->gameObject()->SetActive(false);
        break;
      case End::MapCleared:
        CloseLobby();
        break;
    }
    Step();
    EXPECT_TRUE(TouchOn());
    Step(200, kFrame);
    EXPECT_TRUE(TouchOn());
  }
}

TEST_F(InputBlockTest, ADestroyedUiRootTakesItsBlockAlongAndTheNewRootTakesTouches) {
  UnlockByKeyBox();
  ASSERT_FALSE(TouchOn());
  engine::Destroy(UIRoot::Instance()->gameObject());
  Step();
  Step(200, kFrame);  // nothing left to switch back on, and no crash
  EXPECT_TRUE(TouchOn());  // a new root starts with touches on
}

TEST_F(InputBlockTest, TheOpeningAnnouncesTheRestaurantThroughTheGuideStep) {
  UnlockByKeyBox();
  ASSERT_TRUE(guides.worldGuides.empty());
  Step(120, kFrame);  // the opening's event
  EXPECT_EQ(LookOf(2), "World1party2_current");
  ASSERT_EQ(guides.worldGuides.size(), 1u);
  const WorldGuideData& data = guides.worldGuides[0];
  EXPECT_EQ(data.step, 111085);
  EXPECT_EQ(data.subStep, 2);
  EXPECT_EQ(data.tutorialId, 10017);
  EXPECT_TRUE(data.isSave && data.canTouchAnywhere2FinishCurrentSubStep && data.isTransparent);
  EXPECT_FALSE(data.hasCircle || data.showArrow);
  EXPECT_EQ(data.target, nullptr);

  // A touch outside finishes the step by hand.
  ASSERT_TRUE(data.callbackOutside);
  data.callbackOutside();
  EXPECT_EQ(steps.saved, std::vector<int>{111085});
  EXPECT_EQ(steps.biSent, 1);
  EXPECT_EQ(steps.hidden, 1);
  auto* window = UIManager::Instance()->GetUIWindow<NewRestaurantController>(NewRestaurantController::kPath);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->MapID, 2);
}

TEST_F(InputBlockTest, AFinishedGuideStepGoesStraightToTheWindow) {
  guides.finishedSteps.insert(111085);
  UnlockByKeyBox();
  Step(120, kFrame);
  EXPECT_TRUE(guides.worldGuides.empty());
  auto* window = UIManager::Instance()->GetUIWindow<NewRestaurantController>(NewRestaurantController::kPath);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->MapID, 2);
}

TEST_F(InputBlockTest, AnotherRestaurantsUnlockOnlyRefreshesThisNode) {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<UnlockNewRestaurantEvent>(7));
  Step();
  EXPECT_TRUE(TouchOn());
  EXPECT_EQ(LookOf(2), "World1party2_unlock");  // still waiting for its opening
}

}  // namespace
}  // namespace maptest
