// The forced upgrade guide walked through the restaurant window's real tabs:
// the cooker tab, the first upgradable cooker, its experience bar, its upgrade
// button, a second cooker and its button, then the level tab, with each
// sub-step's analytics event and the save only at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "config/GameConfig.h"
#include "engine/ui/Selectable.h"
#include "guide/GuideServices.h"
#include "guide/world/FCUpgradeGuider.h"
#include "guide/world/WorldGuideManager.h"
#include "support/game/QueuedAnalytics.h"
#include "world/restaurant/FoodCookerCellController.h"
#include "world/upgradetab/UpgradeTabFixture.h"

namespace upgrade_guider_chain_test {
using namespace Corvane;
using namespace upgradetab;

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
constexpr int kForce = StepId(GuideStepEnum::E_UpgradeCookerOrFood);

class UpgradeGuiderChainTest : public UpgradeTabFixture {
 protected:
  void SetUp() override {
    UpgradeTabFixture::SetUp();
    GuideServices::Install();  // the real guider behind the cooker list
    auto global = GameConfigManager::Instance()->GlobalConfig;
    ASSERT_TRUE(global);
    global->UpgradeForceStartPassLevel = 1011;
    global->UpgradeLastFailedLevel = 1031;
  }
  void TearDown() override {
    FCUpgradeGuider::Instance()->Save();
    TearDownTabs();
    GuideServices::Uninstall();
    UpgradeTabFixture::TearDown();
  }
  static WorldGuideManager& Wgm() { return *WorldGuideManager::Instance(); }
  static FCUpgradeGuider& Guider() { return *FCUpgradeGuider::Instance(); }
  static void Touch(GGTouchMaskEnum where) {
    Wgm().OnTouchMaskEvent(where, {0, 0}, {0, 0});
    Step(3);
    // Room for the second the cooker list waits when one of its items is about to unlock.
    Step(80);
  }
  static engine::RectTransform* RectOf(engine::Component* c) { return c ? c->gameObject()->rectTransform() : nullptr; }
  // The upgrade guide's events, in the order sent.
  static std::vector<int> UpgradeEvents() {
    static const std::vector<int> kinds = {195, 196, 47, 48, 49, 50, 197, 198, 199, 200};
    std::vector<int> sent;
    for (const auto& e : testsupport::QueuedRm9Events()) {
      if (!e.has_game_event()) continue;
      const int type = static_cast<int>(e.game_event().game_event_type());
      if (std::find(kinds.begin(), kinds.end(), type) != kinds.end()) sent.push_back(type);
    }
    return sent;
  }
  void Start() {
    BuildTabs();
    Guider().OnLevelPropertyOpen(levelToggle, cookerToggle);
    Guider().StartRoutine(Guider().StartGuiderForce(1011));
    Step(2);
  }
};

TEST_F(UpgradeGuiderChainTest, TheForcedGuideLeadsThroughTwoCookersToTheLevelTabAndSavesThere) {
  SetShop({{21, UpgradeConfigType::Cooker}, {22, UpgradeConfigType::Cooker}});
  SaveItem(21, 0, 100);
  SaveItem(22, 0, 100);
  Start();
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentTarget(), RectOf(cookerToggle));

  Touch(GGTouchMaskEnum::Within);  // the tab comes on; its list asks for sub-step 1
  EXPECT_TRUE(cookerToggle->IsOn());
  ASSERT_TRUE(Wgm().IsRunning);
  FoodCookerCellController* first = CellOf(cooker, 21);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Wgm().CurrentTarget(), RectOf(first));

  Touch(GGTouchMaskEnum::Within);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentTarget(), RectOf(upgradeView->Slider.Get()));

  Touch(GGTouchMaskEnum::Outside);  // the bar moves on by any touch
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentTarget(), RectOf(upgradeView->UpgradeButton.Get()));

  Touch(GGTouchMaskEnum::Within);  // the real button: the cooker goes up one level
  EXPECT_EQ(SavedLevel(21), 1);
  EXPECT_EQ(Guider()._upgradeItemCount, 1);
  ASSERT_TRUE(Wgm().IsRunning);
  // Cooker 21 still has experience for another level: it is the first upgradable again.
  EXPECT_EQ(Wgm().CurrentTarget(), RectOf(CellOf(cooker, 21)));
  EXPECT_FALSE(Wgm().IsFinished(kForce));

  Touch(GGTouchMaskEnum::Within);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentTarget(), RectOf(upgradeView->UpgradeButton.Get()));
  Touch(GGTouchMaskEnum::Within);
  EXPECT_EQ(SavedLevel(21), 2);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentTarget(), RectOf(levelToggle));
  EXPECT_FALSE(Wgm().IsFinished(kForce));

  Touch(GGTouchMaskEnum::Within);
  EXPECT_TRUE(levelToggle->IsOn());
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_TRUE(Wgm().IsFinished(kForce));
  EXPECT_EQ(UpgradeEvents(), (std::vector<int>{195, 196, 47, 48, 49, 50, 197, 198, 199, 200}));
}

TEST_F(UpgradeGuiderChainTest, WithoutASecondUpgradableCookerTheGuideIsSavedAfterTheFirstUpgrade) {
  SetShop({{21, UpgradeConfigType::Cooker}});
  SaveItem(21, 0, 20);  // enough for one level only
  Start();
  ASSERT_TRUE(Wgm().IsRunning);
  Touch(GGTouchMaskEnum::Within);  // tab
  Touch(GGTouchMaskEnum::Within);  // cooker
  Touch(GGTouchMaskEnum::Within);  // experience bar
  ASSERT_EQ(Wgm().CurrentTarget(), RectOf(upgradeView->UpgradeButton.Get()));
  Touch(GGTouchMaskEnum::Within);
  EXPECT_EQ(SavedLevel(21), 1);
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_TRUE(Wgm().IsFinished(kForce));
}

}  // namespace

}  // namespace upgrade_guider_chain_test
