// The start panel inside the restaurant window: the window adds it, the level
// list shows the focused level on it, and its play button enters the level.
#include <memory>
#include <string>

#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "ui/UIManager.h"
#include "world/LevelModel.h"
#include "world/LevelStartModel.h"
#include "config/MapTables.h"
#include "world/restaurant/LevelListController.h"
#include "world/restaurant/LevelPropertyController.h"
#include "world/startpanel/StartPanelFixture.h"

namespace startpaneltest {
namespace {

class StartPanelInWindowTest : public StartPanelTest {
 protected:
  LevelPropertyController* OpenWindow(int mapId) {
    Mgr().SetMaxRoundId(6);
    world = Enter();
    auto p = std::make_shared<EnterRestaurantParm>();
    p->worldModel = world;
    p->restaurantModel = world->GetRestaurantModelById(mapId);
    p->MapId = mapId;
    auto* w = UIManager::Instance()->OpenWindow<LevelPropertyController>(LevelPropertyController::kPath,
                                                                        UIWindowType::Normal);
    if (w) w->Init(p);
    return w;
  }
};

TEST_F(StartPanelInWindowTest, TheWindowsPanelShowsTheFocusedLevelAndPlayEntersIt) {
  int closes = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("CLOSE_LEVEL_PROPERY_WINDOW", [&](BaseEvent&) { ++closes; });
  WinSubLevels(1011, 3);
  auto* w = OpenWindow(1);
  ASSERT_NE(w, nullptr);
  LevelStart2PlayStateView* start = w->LevelStart2PlayStateView;
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->gameObject()->transform(), w->gameObject()->transform()->Find(kState1));
  ASSERT_NE(start->LevelStartModel(), nullptr);
  ASSERT_TRUE(start->LevelStartModel()->TheLevelModel);

  // Whatever level the list focused, the panel shows it and play enters its current row.
  const int shown = start->LevelStartModel()->TheLevelModel->StaticData->LevelId();
  engine::Button* play = start->PlayButton();
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(play->gameObject()->ActiveInHierarchy());
  play->Press();
  Run(0.1f);
  const auto entries = GameEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].LevelID, shown);
  EXPECT_EQ(closes, 0) << "only an in-place restart closes the window itself";
  EventDispatcher::Instance()->RemoveEventListener("CLOSE_LEVEL_PROPERY_WINDOW", token);
}

TEST_F(StartPanelInWindowTest, FocusingAnotherLevelRedrawsThePanel) {
  auto* w = OpenWindow(1);
  ASSERT_NE(w, nullptr);
  LevelStart2PlayStateView* start = w->LevelStart2PlayStateView;
  ASSERT_NE(start, nullptr);
  w->LevelListController->Focus(world->GetLevelModel(1021), false);
  Step();
  ASSERT_NE(start->LevelStartModel(), nullptr);
  EXPECT_EQ(start->LevelStartModel()->TheLevelModel, world->GetLevelModel(1021));
}

}  // namespace
}  // namespace startpaneltest
