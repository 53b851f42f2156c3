// The find-job panel of a level with all three stars: its button asks the
// level finder for a replay level, which tells the player when there is none.
#include <gtest/gtest.h>

#include "world/LevelModel.h"
#include "world/WorldModel.h"
#include "world/restaurant/LevelFindJobStateView.h"
#include "world/upgradetab/UpgradeTabFixture.h"

namespace upgradetab {
namespace {

class LevelFindJobPanelTest : public UpgradeTabFixture {
 protected:
  void TearDown() override {
    TearDownTabs();
    UpgradeTabFixture::TearDown();
  }
};

TEST_F(LevelFindJobPanelTest, TheFindButtonOpensTheNoticeWhenNoLevelIsLeftToReplay) {
  WinSubLevels(1011, 3);
  auto world = Enter();
  BuildTabs();
  LevelFindJobStateView panel(window->transform()->Find("ROOT/LevelToggleList/InformationGroup/State2"));
  ASSERT_TRUE(panel.FindButton);
  panel.FindButton->Press();  // no level yet: nothing happens
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Common/Notice"));

  panel.Refresh(world->Levels.front());
  panel.SetActive(true);
  EXPECT_TRUE(Shown(panel.transform->gameObject()));
  panel.FindButton->Press();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Notice")) << "no re-unlocked level in the world";
}

TEST_F(LevelFindJobPanelTest, APanelThatOutlivesItsButtonStaysHarmless) {
  BuildTabs();
  auto panel = std::make_unique<LevelFindJobStateView>(
      window->transform()->Find("ROOT/LevelToggleList/InformationGroup/State2"));
  TearDownTabs();
  panel.reset();  // its button is gone first
  SUCCEED();
}

}  // namespace
}  // namespace upgradetab
