// A found level is opened through its restaurant's node on the lobby's map.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/LevelModel.h"
#include "world/WorldModel.h"
#include "world/map/MapFixture.h"
#include "world/map/RestaurantUtils.h"

namespace maptest {
namespace {

class OnLevelFoundTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    Config::LocaleConfigManager::Instance()->InitConfigs();
    UnlockMap(2);  // open, but its resources are not on the device
    // Level 1011 won: 1021 is the newest level.
    Mgr().SetMaxRoundId(2);
    WinSubLevels(1011, 3);
    Cook().MaxLevel = 1013;
    lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
  }
  std::shared_ptr<LevelModel> FirstLevelOf(int mapId) const {
    for (const auto& level : lobby->WorldModel->Levels)
      if (level && level->StaticData && level->StaticData->MapId() == std::to_string(mapId)) return level;
    return nullptr;
  }
  static NoticeController* Notice() { return UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath); }
  static void OpenSomeWindow() {
    NoticeUIData data;
    data.DescString = "in the way";
    NoticeController::OpenCommonConfirmWindow(data);
  }

  WorldController* lobby = nullptr;
};

TEST_F(OnLevelFoundTest, TheLevelsRestaurantNodeIsAskedAfterEveryWindowClosed) {
  // A lobby of a game that reads bundles: restaurant 2's are not on the device.
  CloseLobby();
  ReadBundles();
  lobby = OpenLobby();
  auto level = FirstLevelOf(2);
  ASSERT_NE(level, nullptr);
  OpenSomeWindow();
  RestaurantUtils::OnLevelFound(lobby, level);
  // Restaurant 2's node answers by offering the download of its resources.
  NoticeController* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Data.DescString,
            LocalizationManager::Instance().GetLocalizedString("&key.UI_download_resources_tip"));
}

TEST_F(OnLevelFoundTest, ALevelOfNoRestaurantOnTheMapOpensNothing) {
  auto stray = std::make_shared<LevelModel>(
      std::vector<LevelModel::Row>{LevelRow(9011), LevelRow(9012), LevelRow(9013)}, 1, 9011, RoundState::Unlock);
  OpenSomeWindow();
  RestaurantUtils::OnLevelFound(lobby, stray);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(NoticeController::kPath));
}

TEST_F(OnLevelFoundTest, TheFindersReadTheLobbysWorld) {
  // The finders open through the lobby: the newest level of world 1 is on
  // map 1 here, whose node opens the restaurant window (no notice).
  OpenSomeWindow();
  const int found = RestaurantUtils::FindLevelNewest();
  EXPECT_EQ(found, 1021);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(NoticeController::kPath));
  lobby->WorldModel = nullptr;  // a lobby without a world falls back to the current world model
  EXPECT_EQ(RestaurantUtils::FindLevelNewest(), found);
}

}  // namespace
}  // namespace maptest
