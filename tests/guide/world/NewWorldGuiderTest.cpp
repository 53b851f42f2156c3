// The new-world guide's conditions: enough keys ever collected for the next
// world, its step not finished, its first map not yet unlocked; the
// first-visit guide only from world 2 on.
#include <gtest/gtest.h>

#include "config/CommonUtilsLevels.h"
#include "guide/world/NewWorldGuider.h"
#include "guide/world/WorldGuideManager.h"
#include "world/ProgressFixture.h"

namespace new_world_guider_test {
using namespace Corvane;

namespace {

class NewWorldGuiderTest : public worldtest::ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    AddWorld(2, {3, 4});
    Enter(1);
    needed = CommonUtils::KeysProducedBeforeWorld(2);
  }
  static NewWorldGuider& Guider() { return *NewWorldGuider::Instance(); }
  static void Collected(int keys) { Cook().TotalFragmentCount.Set(keys); }
  int needed = 0;
};

TEST_F(NewWorldGuiderTest, TheNextWorldCanBeUnlockedWithExactlyTheKeysTheWorldsBeforeItProduce) {
  ASSERT_GT(needed, 0);
  Collected(needed - 1);
  EXPECT_FALSE(Guider().CanNewWorldBeUnlocked());
  Collected(needed);
  EXPECT_TRUE(Guider().CanNewWorldBeUnlocked());
}

TEST_F(NewWorldGuiderTest, TheUnlockGuideEndsWithItsStepOrTheNextWorldsFirstMapOrWithoutANextWorld) {
  Collected(needed);
  ASSERT_TRUE(Guider().CanNewWorldBeUnlocked());
  // The step ids carry the world: world 2's would not stop world 1's guide.
  WorldGuideManager::Instance()->SaveStep(NewWorldGuider::kUnlockStepBase + 2);
  EXPECT_TRUE(Guider().CanNewWorldBeUnlocked());
  WorldGuideManager::Instance()->SaveStep(NewWorldGuider::kUnlockStepBase + 1);
  EXPECT_FALSE(Guider().CanNewWorldBeUnlocked());

  Cook().GuiderStepArray.Clear();
  Cook().UpgradeData->MapUnlockOrder.Add(3);  // unlocked some other way, the step never finished
  EXPECT_FALSE(Guider().CanNewWorldBeUnlocked());

  Cook().UpgradeData->MapUnlockOrder.Clear();
  Mgr().CurrWorldId = 2;  // no world 3 is configured
  EXPECT_FALSE(Guider().CanNewWorldBeUnlocked());
}

TEST_F(NewWorldGuiderTest, TheFirstWorldHasNoFirstVisitGuide) {
  Collected(needed);
  EXPECT_FALSE(Guider().Is1stTimeEnterNewWorld());
}

}  // namespace

}  // namespace new_world_guider_test
