// Play on the win streak's lobby notice and description: the window closes,
// the level window opens on the world's newest level and the play event
// names that level; away from the lobby's map it names -1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModel.h"
#include "activity/streak/StreakInstall.h"
#include "activity/streak/StreakWindows.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/main/MainUIFixture.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/UIManager.h"
#include "world/EnterRestaurantParm.h"
#include "world/LevelModel.h"
#include "world/restaurant/LevelPropertyController.h"

namespace streakplaytest {
namespace {

using namespace Corvane;

// Presses Play in the win streak's windows over a real lobby and checks two results: the level
// window that opens and the level named in the queued play event. SetUp wins enough levels to make
// 1021 the newest, then opens the streak by a server reply. Steps advance the UI because Play acts
// only after the window's close tween. Whether OpenMainUI ran decides if there is a map to take
// the level from.
class StreakPlayTest : public mainuitest::MainUIFixture {
 protected:
  void SetUp() override {
    MainUIFixture::SetUp();
    // A fixed clock keeps the event running whatever the real time is.
    ActivityEntity::SetServerClock([] { return uint64_t{1500}; });
    InstallStreakEvents();
    // Level 1011 won: 1021, on map 2, is the newest level.
    UnlockMap(2);
    Mgr().SetMaxRoundId(2);
    WinSubLevels(1011, 3);
    Cook().MaxLevel = 1013;
    ActivityModel::Instance()->ParseActivityServerData(activitytest::Reply(
        {{.id = "ws-1", .type = "12", .config = R"({"activityconfig": [{"Id": 1, "MinWinLevelAmout": 3,
          "BuffReward": [1, 2]}]})"}}));
  }
  void TearDown() override {
    UninstallStreakEvents();
    MainUIFixture::TearDown();
  }
  // The Data1 of every win streak Play event queued so far.
  static std::vector<std::string> PlayData() {
    // Reads the queue without emptying it, so a repeated event would show up as a second entry.
    std::vector<std::string> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_type() == 10 && m.ops_event().event_action() == 2)
        out.push_back(m.ops_event().data1());
    return out;
  }
  // The windows live under the model's resource folder, so the streak must be set up before one is
  // looked up.
  static UIWindow* Window(const std::string& name) {
    return UIManager::Instance()->GetUIWindow<UIWindow>(WinStreakActivityModel::Instance()->GetResFolder() + "/" + name);
  }
};

TEST_F(StreakPlayTest, TheNoticesPlayClosesWithItsTweenThenOpensAndNamesTheNewestLevel) {
  OpenMainUI();
  ASSERT_TRUE(StreakWindows::OpenWinStreakNotice({}));
  Step();
  Press(Window("WinStreakNotice"), "WinStreakNotice/UI_BOTTOM/PlayButton");
  Step();
  // One step after the press the tween is still running. An event here would mean Play acted
  // before its window had closed.
  EXPECT_TRUE(PlayData().empty()) << "the close tween first";
  // Enough steps to finish the tween and open the level window.
  Step(40);
  EXPECT_EQ(OpenedLevel(), 1021);
  EXPECT_EQ(PlayData(), std::vector<std::string>{"1021"});
}

TEST_F(StreakPlayTest, TheDescriptionsPlayInTheLobbyNamesTheNewestLevel) {
  OpenMainUI();
  // The description leads to the same level and event as the notice, though it is opened and
  // pressed without going through a lobby check.
  Press(StreakDescriptionController::Open(StreakKind::WinStreak),
        "WinStreakActivityDescription/BottomGroup/ConfirmButton");
  Step(40);
  EXPECT_EQ(OpenedLevel(), 1021);
  EXPECT_EQ(PlayData(), std::vector<std::string>{"1021"});
}

TEST_F(StreakPlayTest, WithoutTheLobbysMapTheNoticesPlayNamesMinusOne) {
  // OpenMainUI is left out on purpose: the notice opens without the lobby, but there is no map to
  // find a newest level on.
  ASSERT_TRUE(StreakWindows::OpenWinStreakNotice({}));
  Step();
  Press(Window("WinStreakNotice"), "WinStreakNotice/UI_BOTTOM/PlayButton");
  Step(40);
  // No level window opens, yet the play event is still sent, with -1 in place of a level.
  EXPECT_EQ(OpenedLevel(), 0);
  EXPECT_EQ(PlayData(), std::vector<std::string>{"-1"});
}

}  // namespace
}  // namespace streakplaytest
