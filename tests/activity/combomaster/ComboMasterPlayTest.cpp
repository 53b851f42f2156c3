// Play on the combo master's lobby windows: the notice opens the level window
// on the world's newest level that counts for the event; the progress
// description does too and, with no such level, falls back to the newest
// playable level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../list/ActivityListFixture.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModel.h"
#include "activity/combomaster/ComboMasterInstall.h"
#include "activity/combomaster/ComboMasterWindows.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/main/MainUIFixture.h"
#include "world/EnterRestaurantParm.h"
#include "world/LevelModel.h"
#include "world/restaurant/LevelPropertyController.h"

namespace combomasterplaytest {
namespace {

using namespace Corvane;

class ComboMasterPlayTest : public mainuitest::MainUIFixture {
 protected:
  void SetUp() override {
    MainUIFixture::SetUp();
    ActivityEntity::SetServerClock([] { return uint64_t{1500}; });
    InstallComboMaster();
    // Level 1011 won: 1021, on map 2, is the newest level; 1011 stays playable.
    UnlockMap(2);
    Mgr().SetMaxRoundId(2);
    WinSubLevels(1011, 3);
    Cook().MaxLevel = 1013;
  }
  void TearDown() override {
    UninstallComboMaster();
    MainUIFixture::TearDown();
  }
  // The event with its combo levels.
  static void Announce(const std::string& eventLevels) {
    ActivityModel::Instance()->ParseActivityServerData(activitytest::Reply(
        {{.id = "cm-1", .type = "17", .config = R"({"map1config": [)" + eventLevels + R"(],
          "chestconfig": [{"Id": 1, "SpoonTarget": 5}, {"Id": 2, "SpoonTarget": 10}]})"}}));
  }
};

TEST_F(ComboMasterPlayTest, TheNoticesPlayOpensTheNewestLevelThatCountsForTheEvent) {
  Announce(R"({"LevelId": 1021, "ComboCount": [12, 12]})");
  OpenMainUI();
  Press(ComboMasterNoticeController::Open(), "ComboMasterNotice/UI_BOTTOM/__PlayButton");
  Step(40);  // the close tween first
  EXPECT_EQ(OpenedLevel(), 1021);
}

TEST_F(ComboMasterPlayTest, TheNoticesPlayWithoutACountingLevelOnlyCloses) {
  Announce(R"({"LevelId": 9011, "ComboCount": [12, 12]})");
  OpenMainUI();
  Press(ComboMasterNoticeController::Open(), "ComboMasterNotice/UI_BOTTOM/__PlayButton");
  Step(40);  // the close tween first
  EXPECT_EQ(LevelPropertyController::Get(), nullptr) << "no level window opens";
}

TEST_F(ComboMasterPlayTest, TheDescriptionsPlayFallsBackToTheNewestLevelWithoutACountingOne) {
  Announce(R"({"LevelId": 9011, "ComboCount": [12, 12]})");
  OpenMainUI();
  Press(ComboMasterProgressDescriptionController::Open(),
        "ComboMasterProgressDescription/UI_BOTTOM/__PlayButton");
  Step(40);  // the close tween first
  EXPECT_EQ(OpenedLevel(), 1021);
}

}  // namespace
}  // namespace combomasterplaytest
