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

// Goes through UIManager and the real window controller instead of a bare layout. Only `world` is
// filled in here; the fixture's window, view and panel stay unset, so Node, Shown and Tap cannot
// be used and the tests reach the panel through the controller.
class StartPanelInWindowTest : public StartPanelTest {
 protected:
  LevelPropertyController* OpenWindow(int mapId) {
    Mgr().SetMaxRoundId(6);
    world = Enter();
    auto p = std::make_shared<EnterRestaurantParm>();
    p->worldModel = world;
    // Unlike the fixture's Open, the argument also carries the restaurant model, taken from the
    // same world as the level models.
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
  // The panel has two play buttons, and PlayButton() returns the one in use. The check below
  // includes the parents, so a button inside a hidden group would fail.
  engine::Button* play = start->PlayButton();
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(play->gameObject()->ActiveInHierarchy());
  play->Press();
  // The entry is recorded while frames run, so six of them pass before it is read.
  Run(0.1f);
  const auto entries = GameEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].LevelID, shown);
  EXPECT_EQ(closes, 0) << "only an in-place restart closes the window itself";
  // The listener writes to a local counter, so it has to come off before that counter goes out of
  // scope.
  EventDispatcher::Instance()->RemoveEventListener("CLOSE_LEVEL_PROPERY_WINDOW", token);
}

TEST_F(StartPanelInWindowTest, FocusingAnotherLevelRedrawsThePanel) {
  auto* w = OpenWindow(1);
  ASSERT_NE(w, nullptr);
  LevelStart2PlayStateView* start = w->LevelStart2PlayStateView;
  ASSERT_NE(start, nullptr);
  // The test never refreshes the panel itself; the level has to reach it from the list through the
  // window.
  w->LevelListController->Focus(world->GetLevelModel(1021), false);
  Step();
  ASSERT_NE(start->LevelStartModel(), nullptr);
  // Compares model pointers: the panel must hold the world's own object, not another one with the
  // same id.
  EXPECT_EQ(start->LevelStartModel()->TheLevelModel, world->GetLevelModel(1021));
}

// The panel works on the window's binding: its star rows, hat anchor and the
// window's upgrade marks are the binding's fields.
TEST_F(StartPanelTest, TheStarRowsAndUpgradeMarksAreTheWindowBindingsFields) {
  // Two wins leave rows 0 and 1 done and row 2 open. The binding's arrays count from 0, while the
  // node names count from 1.
  WinSubLevels(1011, 2);
  ASSERT_NE(Open(1011), nullptr);
  // Addresses are compared, which shows that both parts work on the fixture's binding and not on a
  // copy.
  EXPECT_EQ(panel->LevelStars._view, &view);
  EXPECT_EQ(panel->LevelPlayButton._view, &view);
  ASSERT_TRUE(view.__NormalTransform);
  EXPECT_TRUE(view.__NormalTransform->gameObject()->ActiveSelf());
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(view.__Star_Transform[i]->gameObject()->ActiveSelf());
    EXPECT_TRUE(view.__DoingLevelInfoCell_Transform[i]->gameObject()->ActiveSelf());
    EXPECT_FALSE(view.__ToDoLevelInfoCell_Transform[i]->gameObject()->ActiveSelf());
    EXPECT_FALSE(view.__NormalGemImage[i]->gameObject()->ActiveSelf());
  }
  EXPECT_FALSE(view.__Star_Transform[2]->gameObject()->ActiveSelf());
  EXPECT_TRUE(view.__NormalGemImage[2]->gameObject()->ActiveSelf());
  EXPECT_TRUE(view.__NormalTextTextMesh[2]->gameObject()->ActiveSelf());
  EXPECT_TRUE(view.__ToDoLevelInfoCell_Transform[2]->gameObject()->ActiveSelf());
  // Index 2 is the third row, sub-level 1013. The expected text and key come from its config, so
  // the check follows the sample data.
  const auto row = world->GetLevelModel(1011)->GetSublevelConfig(2);
  ASSERT_TRUE(row);
  EXPECT_EQ(view.__NormalTextTextMesh[2]->text(), std::to_string(row->BonusDiamond()));
  EXPECT_EQ(view.__KeyTransform[2]->gameObject()->ActiveSelf(), row->UnlockFragment() > 0);
  // One selection asks for hats once. Which of the two anchors is used depends on whether the
  // video is offered, so either is accepted here; the play tests pin down the choice.
  ASSERT_EQ(services.hatAnchors.size(), 1u);
  EXPECT_TRUE(services.hatAnchors[0] == view.__WinStreakPointPositionTransform.Get() ||
              services.hatAnchors[0] == view.__WinStreakPointPositionTransform1.Get());

  // The food red point alone tells the level an upgrade is waiting.
  for (auto* m : {view.__RedPointCookerTransform->gameObject(), view.__UpgradeNoticeFoodImage->gameObject(),
                  view.__UpgradeNoticeCookerImage->gameObject()})
    m->SetActive(false);
  // The mark changes after the panel was drawn, so the flag below can only be right if the marks
  // are read at the moment of play.
  view.__RedPointFoodTransform->gameObject()->SetActive(true);
  panel->LevelPlayButton.OnBtnPlay();
  Run(0.1f);
  const auto entries = GameEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0].HasUnUpgradeCookerFood);
}

}  // namespace
}  // namespace startpaneltest
