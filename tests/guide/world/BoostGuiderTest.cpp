// The boost guide on the start panel: one eligible boost per opening in slot
// order, a free boost and the slot's selection on a touch, the free boost
// alone on the time-out, and each boost introduced once.
#include <gtest/gtest.h>

#include "config/CommonUtilsLevels.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/input/EventSystem.h"
#include "guide/GuideServices.h"
#include "guide/world/BoostGuider.h"
#include "guide/world/WorldGuideManager.h"
#include "world/startpanel/StartPanelFixture.h"

namespace boost_guider_test {
using namespace Corvane;

namespace {

class BoostGuiderTest : public startpaneltest::StartPanelTest {
 protected:
  void SetUp() override {
    StartPanelTest::SetUp();
    // The panel asks the guide's services, not the fixture's.
    LevelStartServices::Clear();
    GuideServices::Install();
    // Every boost of the four slots is open.
    for (int level : {1011, 1012, 1013, 1021, 1022, 1023, 1031, 1032}) CommonUtils::LevelPassed(level);
  }
  void TearDown() override {
    GuideServices::Uninstall();
    StartPanelTest::TearDown();
  }
  static WorldGuideManager& Wgm() { return *WorldGuideManager::Instance(); }
  static int Held(BoostTypeEnum type) { return StoreUIModel::Instance()->BoostCount(static_cast<int>(type)); }
  // Opens the panel on a level where every boost is open and runs the guide.
  void OpenAndGuide() {
    ASSERT_NE(Open(1033), nullptr);
    Step();
    panel->StartRoutine(BoostGuider::Instance()->StartGuider(panel.Get()));
    Step();
    Step();
  }
  void TouchInside() { Wgm().OnTouchMaskEvent(GGTouchMaskEnum::Within, {0, 0}, {0, 0}); }
};

TEST_F(BoostGuiderTest, TheFirstEligibleSlotIsGuidedAndATouchGivesOneAndSelectsIt) {
  HoldBoost(BoostTypeEnum::E_SupperCook, 1);
  HoldBoost(BoostTypeEnum::E_InstantCook, 2);
  EXPECT_TRUE(BoostGuider::Instance()->WillGuide());
  EXPECT_TRUE(LevelStartServices::Get().BoostGuiderWillGuide());
  OpenAndGuide();
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentStep, StepId(GuideStepEnum::E_SuperBoost));
  EXPECT_EQ(Wgm().CurrentTarget(), panel->GuideButtons()[0]->gameObject()->rectTransform());
  EXPECT_TRUE(panel->LevelBoosts.SelectedBoosts.empty());
  TouchInside();
  EXPECT_EQ(Held(BoostTypeEnum::E_SupperCook), 2);
  EXPECT_EQ(panel->LevelBoosts.SelectedBoosts, (std::vector<int>{1}));
  EXPECT_TRUE(BoostGuider::Instance()->IsGuideFinished(BoostTypeEnum::E_SupperCook));
  EXPECT_FALSE(BoostGuider::Instance()->IsGuideFinished(BoostTypeEnum::E_InstantCook));
  EXPECT_FALSE(BoostGuider::Instance()->IsGuideFinished(BoostTypeEnum::E_AddCustomer));  // no slot of its own

  // The next opening introduces the instant-cook boost.
  engine::Destroy(window);
  Step();
  OpenAndGuide();
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentStep, StepId(GuideStepEnum::E_InstantBoost));
}

TEST_F(BoostGuiderTest, ABoostThePlayerDoesNotOwnIsSkippedForTheNextKind) {
  HoldBoost(BoostTypeEnum::E_DoubleProfit, 1);
  OpenAndGuide();
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentStep, StepId(GuideStepEnum::E_DoubleProfit));
}

TEST_F(BoostGuiderTest, NothingOwnedNothingGuided) {
  EXPECT_FALSE(BoostGuider::Instance()->WillGuide());
  OpenAndGuide();
  EXPECT_FALSE(Wgm().IsRunning);
}

TEST_F(BoostGuiderTest, TheTimeoutGivesTheFreeBoostWithoutSelectingIt) {
  HoldBoost(BoostTypeEnum::E_SupperCook, 1);
  OpenAndGuide();
  ASSERT_TRUE(Wgm().IsRunning);
  Run(31);
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_EQ(Held(BoostTypeEnum::E_SupperCook), 2);
  EXPECT_TRUE(panel->LevelBoosts.SelectedBoosts.empty());
  EXPECT_TRUE(BoostGuider::Instance()->IsGuideFinished(BoostTypeEnum::E_SupperCook));
}

}  // namespace

TEST_F(BoostGuiderTest, TheStoreReadsAndSetsTheWorldGuidesBoostStoreFlag) {
  // One flag: what the store sets the guide holds, and the other way round.
  IStoreOffers& store = StoreWindowServices::Offers();
  Wgm().On_E_BoostStore = false;
  store.SetBoostStoreGuideFlag(true);
  EXPECT_TRUE(Wgm().On_E_BoostStore);
  Wgm().On_E_BoostStore = false;
  EXPECT_FALSE(store.BoostStoreGuideFlag());
  Wgm().On_E_BoostStore = true;
  EXPECT_TRUE(store.BoostStoreGuideFlag());
  Wgm().On_E_BoostStore = false;
}

}  // namespace boost_guider_test
