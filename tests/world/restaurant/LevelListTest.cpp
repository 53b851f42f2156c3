// The level tab of the restaurant window on the sample world: which cells the
// grid holds, what each shows, what a focus shows below it, where it scrolls,
// and what tapping a key box does, in keys and in cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RestaurantWindowFixture.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/MapTables.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"
#include "ui/views/LevelPropertyView.h"
#include "world/ProgressRecords.h"
#include "world/windows/UINewWorldController.h"

namespace restauranttest {
namespace {

// Reads the grid as a plain list of ids, so that a test can compare its cells and their order in
// one line.
class LevelListTest : public RestaurantWindowFixture {
 protected:
  // Map 1 fully played and open (rounds 1 to 3), map 2 locked.
  void Map1Done() {
    for (int first : {1011, 1021, 1031}) WinLevel(first);
    Mgr().SetMaxRoundId(3);
    SetKeys(0, 3);
  }
  static std::vector<int> Ids(LevelPropertyController* w) {
    std::vector<int> ids;
    for (auto* cell : Cells(w)) {
      const auto& m = cell->LevelModel;
      // A cell is named by its first sub-level, whichever one it shows at the moment. A next-world
      // box has no level data and becomes minus its world id, -2 for world 2; testing the data
      // first keeps such a cell away from the sub-level lookup.
      ids.push_back(m->StaticData ? m->GetSublevelConfig(0)->LevelId() : -m->NextWorldId);
    }
    return ids;
  }
};

TEST_F(LevelListTest, AFreshRestaurantEndsItsGridWithTheLockedRoundsKeyBox) {
  auto* w = Open(1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Ids(w), (std::vector<int>{1011, 1021}));  // 1031 waits for its round
  auto* level = CellOf(w, 1011);
  EXPECT_TRUE(Shown(level->_view.tf_StarsState));
  EXPECT_EQ(Text(level->_view._txt_StarsText), "1");
  EXPECT_FALSE(Shown(level->_view.tf_Star[0]));
  // The index follows the sub-levels from zero, so the key at 2 stands for the third one. The
  // first gives none, hence index 0 stays hidden.
  EXPECT_TRUE(Shown(level->_view.tf_Key[2]));  // its third sub-level still gives a key
  EXPECT_FALSE(Shown(level->_view.tf_Key[0]));
  auto* box = CellOf(w, 1021);
  EXPECT_EQ(box->LevelModel->LevelState, LevelState::KeyBox);
  EXPECT_TRUE(Shown(box->_view.tf_DisabledState));
  EXPECT_FALSE(Shown(box->_view.tf_EnabledState));
  // Keys held over the price of the box. With none held the box stays in its disabled look and
  // cannot be opened.
  EXPECT_EQ(Text(box->_view._txt_NeedKeyNumber), "0/1");
  EXPECT_FALSE(box->CanKeyBoxOpen);
  EXPECT_EQ(box->_view._anim->CurrentState(), LevelCellController::AnimationLoop);
}

TEST_F(LevelListTest, ANewSaveOpensOnLevelOneWithItsStartPanel) {
  Mgr().SetMaxRoundId(0);  // as a new save stores it
  // Must run before the window opens: it lifts the save out of round 0, so that level 1 is
  // playable and the key box moves to the second cell.
  ProgressRecords::OpenFirstRoundOfNewSave();
  auto* w = Open(1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Ids(w), (std::vector<int>{1011, 1021}));
  auto* level = CellOf(w, 1011);
  EXPECT_EQ(level->LevelModel->LevelState, LevelState::Normal);
  EXPECT_TRUE(Shown(level->_view.tf_EnabledState));
  // Nobody has tapped anything: the opening chooses the playable level and shows its start panel
  // by itself.
  EXPECT_EQ(List(w)->SelectedCell(), level);
  EXPECT_TRUE(Shown(w, LevelPropertyView::kState1Path));
  EXPECT_EQ(CellOf(w, 1021)->LevelModel->LevelState, LevelState::KeyBox);
}

TEST_F(LevelListTest, BehindTheLastLevelComesTheNextRestaurantsBoxOrTheNextWorldsBox) {
  struct Case {
    const char* name;
    int map;
    int maxRound;
    bool secondWorld;
    bool secondWorldOpen;
    std::vector<int> ids;  // a next-world box reads as minus its world id
  };
  // The box at the end depends on what is still locked. In map 1, round 3 leaves 2011 behind the
  // last level, and round 4 removes it because map 2 is open by then. The last map asks the same
  // about the next world, and shows no box if there is none.
  const std::vector<Case> cases{
      {"map 1 done, map 2 locked", 1, 3, false, false, {1011, 1021, 1031, 2011}},
      {"map 1 done, map 2 open", 1, 4, false, false, {1011, 1021, 1031}},
      {"last map, no next world", 2, 6, false, false, {2011, 2021, 2031}},
      {"last map, next world locked", 2, 6, true, false, {2011, 2021, 2031, -2}},
      {"last map, next world open", 2, 6, true, true, {2011, 2021, 2031}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (int first : {1011, 1021, 1031, 2011, 2021, 2031}) WinLevel(first);
    Mgr().SetMaxRoundId(c.maxRound);
    // An open map is stored in two places, the round and the unlock order, so the case sets both.
    if (c.maxRound >= 4) Cook().UpgradeData->MapUnlockOrder.Add(2);
    if (c.secondWorld) AddWorld(2, {3});
    // Map 3 belongs to world 2. Having it in the unlock order is what makes the next-world box
    // disappear from the grid.
    if (c.secondWorldOpen) Cook().UpgradeData->MapUnlockOrder.Add(3);
    auto* w = Open(c.map);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Ids(w), c.ids);
  }
}

TEST_F(LevelListTest, AFocusShowsThePanelOfTheLevelsState) {
  WinLevel(1011);  // Star3
  Mgr().SetMaxRoundId(2);  // 1021 playable, 1031 a box
  auto* w = Open(1);
  auto* list = List(w);
  struct Case {
    int levelId;
    bool start, findJob;
  };
  // 1011 is won and leads to the second panel, 1021 is playable and leads to the start panel, 1031
  // is a box and shows neither. The box comes last, so it also proves that the panel of 1021 is
  // hidden again.
  for (const Case& c : {Case{1011, false, true}, Case{1021, true, false}, Case{1031, false, false}}) {
    SCOPED_TRACE(c.levelId);
    auto* cell = CellOf(w, c.levelId);
    ASSERT_NE(cell, nullptr);
    list->Focus(cell->LevelModel, false);
    EXPECT_EQ(Shown(w, LevelPropertyView::kState1Path), c.start);
    EXPECT_EQ(Shown(w, LevelPropertyView::kState2Path), c.findJob);
    EXPECT_TRUE(cell->IsSelected());
  }
  // A level of a later restaurant without a cell selects the grid's last cell.
  auto later = Mgr().GetLevelModel(2021);
  ASSERT_TRUE(later);
  // Clears the selections left by the loop, so the last cell must be chosen anew.
  for (auto* cell : Cells(w)) cell->OnSelected(false);
  list->Focus(later, false);
  EXPECT_EQ(list->SelectedCell(), Cells(w).back());
}

TEST_F(LevelListTest, TappingALevelSelectsItAndTheOthersLetGoNextFrame) {
  WinLevel(1011);
  Mgr().SetMaxRoundId(2);
  auto* w = Open(1);
  auto* first = CellOf(w, 1011);
  auto* second = CellOf(w, 1021);
  // Selected directly, without a tap, to have a cell that must let go.
  first->OnSelected(true);
  Tap(second);
  EXPECT_TRUE(second->IsSelected());  // at once
  Step();
  EXPECT_FALSE(first->IsSelected());
  EXPECT_EQ(List(w)->SelectedCell(), second);
  EXPECT_TRUE(Shown(w, LevelPropertyView::kState1Path));
}

TEST_F(LevelListTest, ScrollingPutsTheCellsRowAtTheTopAsFarAsTheContentAllows) {
  struct Case {
    int levels, focusIndex;
    int row;  // expected top row
  };
  // The grid has three columns, so cell 6 lies in row 2. Cell 29 lies in row 9, but with ten rows
  // the content can only scroll until row 7 is on top. Seven levels fill three rows, which fit, so
  // nothing scrolls.
  for (const Case& c : {Case{7, 6, 0}, Case{30, 29, 7}, Case{30, 6, 2}, Case{30, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.levels) + " levels, cell " + std::to_string(c.focusIndex));
    TearDown();
    SetUp();
    SetMapLevels(1, Levels(1, 1, c.levels));
    // The last sub-level of the last level: 1303 for 30 levels, 1073 for 7. One round spans all of
    // them, so no key box is added and the number of cells equals the number of levels.
    const int last = 1000 + c.levels * 10 + 3;
    SetRounds({RoundRow(1, "[1011," + std::to_string(last) + "]", 1)});
    auto* w = Open(1);
    auto cells = Cells(w);
    ASSERT_EQ(static_cast<int>(cells.size()), c.levels);
    auto* list = List(w);
    list->Scroll2Cell(cells[static_cast<size_t>(c.focusIndex)]->LevelModel, 0);
    // A row is 250 high with a gap of 24. Row 2 on top means a content y of 548, row 7 means 1918.
    EXPECT_FLOAT_EQ(list->Content->LocalPosition().y, c.row * (250.f + 24.f));
  }
}

TEST_F(LevelListTest, ABoxWithEnoughKeysSpendsThePriceOnceAndTheNextRoundAppears) {
  WinLevel(1011);
  SetKeys(1, 1);
  auto* w = Open(1);
  Step(40);  // the opening routine is done
  auto* box = CellOf(w, 1021);
  ASSERT_TRUE(box->CanKeyBoxOpen);
  Tap(box);
  Tap(box);  // a second tap before the list reacts
  // The price is paid by the first tap, before any animation. One key held and a price of one
  // leave 0, and the round goes from 1 to 2; if the second tap counted, it would reach 3.
  EXPECT_EQ(Cook().FragmentCount(), 0);
  EXPECT_EQ(Mgr().MaxRoundId(), 2);
  Step();
  // The mask goes up with the next frame and covers the opening animation and the building of the
  // new cells.
  EXPECT_TRUE(MaskOn(w));
  EXPECT_EQ(box->_view._anim->CurrentState(), LevelCellController::AnimationOpenBox);
  Step(120);
  EXPECT_FALSE(MaskOn(w));
  std::vector<int> ids;
  for (auto* cell : Cells(w)) ids.push_back(cell->LevelModel->GetSublevelConfig(0)->LevelId());
  EXPECT_EQ(ids, (std::vector<int>{1011, 1021, 1031}));
  // The same cell object is still used: the box turns into the level it was hiding and is not
  // replaced. The new third cell is the box of the next round.
  EXPECT_EQ(box->LevelModel->LevelState, LevelState::Normal);
  EXPECT_TRUE(Shown(box->_view.tf_StarsState));
  EXPECT_TRUE(box->IsSelected());  // focused after the unlock
}

TEST_F(LevelListTest, ABoxWithTooFewKeysSpendsNothing) {
  WinLevel(1011);
  SetKeys(0, 1);  // earned enough, but spent
  auto* w = Open(1);
  Tap(CellOf(w, 1021));
  Step(120);
  // The single earned key does not help, because the price is compared with the keys still held,
  // which are 0.
  EXPECT_EQ(Mgr().MaxRoundId(), 1);
  EXPECT_EQ(Cells(w).size(), 2u);
  EXPECT_FALSE(MaskOn(w));
}

TEST_F(LevelListTest, ARoundUnlockForAnotherLevelIsLoggedAndShowsNothing) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto* w = Open(1);
  // Installed after the window has opened, so the log holds only what the event causes.
  engine::Debug::SetHandler(log);
  // The next round of a fresh restaurant starts at 1021, so an unlock for 1031 does not fit the
  // box in the grid. The list must refuse it and leave the mask and both cells as they are.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<UnlockNewRoundEvent>(1031));
  Step(2);
  engine::Debug::SetHandler(nullptr);
  EXPECT_TRUE(log->Contains("OnUnlockNewRound: 1031 != 1021"));
  EXPECT_FALSE(MaskOn(w));
  EXPECT_EQ(Cells(w).size(), 2u);
}

TEST_F(LevelListTest, AStoppedRoundUnlockTakesTheMaskDown) {
  WinLevel(1011);
  SetKeys(1, 1);
  auto* w = Open(1);
  Step(40);
  Tap(CellOf(w, 1021));
  // Two frames are enough to raise the mask but not to finish the unlock, which is the moment the
  // test needs.
  Step(2);
  ASSERT_TRUE(MaskOn(w));
  // Another tab hides the level list, which ends its routines.
  w->CookerUpgradeToggle->SetIsOn(true);
  Step(2);
  // Taking the mask down must not depend on the routine reaching its end, or the window would stay
  // covered after it was stopped.
  EXPECT_FALSE(MaskOn(w));
}

TEST_F(LevelListTest, TheNextRestaurantsBoxOpensItWithTouchOffForTheOpening) {
  Map1Done();
  SetKeys(1, 3);
  int unlockedMap = 0;
  EventDispatcher::Instance()->AddEventListener("UNLOCK_NEW_RESTAURANT_AFTER_WINDOW_CLOSED", [&](BaseEvent& e) {
    // The cast relies on this event name being sent with this event type. The map id is kept,
    // since the event object is only valid during the call.
    unlockedMap = static_cast<UnlockNewRestaurantEvent&>(e).mapId;
  });
  auto* w = Open(1);
  Step(40);
  auto* box = CellOf(w, 2011);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->CanKeyBoxOpen);
  Tap(box);
  // Touch goes off within the tap itself, with no frame in between, so no further tap can get in
  // during the opening.
  EXPECT_FALSE(UiTouchOn());
  Step(90);
  EXPECT_TRUE(UiTouchOn());
  // All of this happens by the end of the opening: round 3 becomes 4, the one key is spent, map 2
  // is announced and the window has closed itself.
  EXPECT_EQ(Mgr().MaxRoundId(), 4);
  EXPECT_EQ(Cook().FragmentCount(), 0);
  EXPECT_EQ(unlockedMap, 2);
  EXPECT_EQ(LevelPropertyController::Get(), nullptr);  // closed
}

// A round's box pays on the tap, but a restaurant's box pays when its opening has finished.
// Breaking off in between must therefore cost nothing, and touch must come back even though the
// routine never reached its end.
TEST_F(LevelListTest, AWindowDestroyedDuringTheRestaurantOpeningGivesTouchBack) {
  Map1Done();
  SetKeys(1, 3);
  auto* w = Open(1);
  Step(40);
  Tap(CellOf(w, 2011));
  ASSERT_FALSE(UiTouchOn());
  UIManager::Instance()->CloseWindow(LevelPropertyController::kPath, true);
  Step(2);
  EXPECT_TRUE(UiTouchOn());
  EXPECT_EQ(Mgr().MaxRoundId(), 3);  // the opening never finished: nothing spent
  EXPECT_EQ(Cook().FragmentCount(), 1);
}

TEST_F(LevelListTest, AWonKeyFliesToTheBoxWhoseCountRisesWhenItLands) {
  WinLevel(1011);
  SetKeys(1, 1);
  // The arguments of a return from a won level. The key total set above already includes the won
  // key, so the box has to hold one back while it is still flying.
  Mgr().EnterWorldParm.emplace();
  Mgr().EnterWorldParm->RewardFragment = 1;
  Mgr().EnterWorldParm->RewardCompletedLevelId = 1013;
  auto* w = Open(1);
  auto* box = CellOf(w, 1021);
  EXPECT_EQ(Text(box->_view._txt_NeedKeyNumber), "0/1");  // one short while it flies
  EXPECT_TRUE(MaskOn(w));
  // Part of the way through the flight: the mask is still up and the flying key is its only child.
  Step(30);
  ASSERT_TRUE(MaskOn(w));
  EXPECT_EQ(w->_view.__MaskTransform->ChildCount(), 1);  // the key flies under the mask
  Step(90);
  EXPECT_FALSE(MaskOn(w));
  EXPECT_EQ(Text(box->_view._txt_NeedKeyNumber), "1/1");
  EXPECT_EQ(w->_view.__MaskTransform->ChildCount(), 0);  // the key is gone
  EXPECT_TRUE(box->_animatorKeyImage->Enabled());       // the key arrived
  EXPECT_FALSE(Mgr().EnterWorldParm.has_value());      // shown once: the arguments are cleared
}

TEST_F(LevelListTest, AReplayLevelShowsItsNumberAndNeitherStarsNorKeys) {
  for (int first : {1011, 1021}) WinLevel(first);
  Mgr().SetMaxRoundId(2);
  // A won level offered for replay changes its whole look: the extra-level part shows the level
  // number, and both the stars and the keys are hidden.
  Cook().ReunlockLevelIds.Add("1013");
  auto* w = Open(1);
  auto* cell = CellOf(w, 1011);
  ASSERT_EQ(cell->LevelModel->LevelState, LevelState::Reunlock);
  EXPECT_TRUE(Shown(cell->_view.tf_ExtraLevelState));
  EXPECT_EQ(Text(cell->_view._txt_ExtraStarsNum), "1");
  EXPECT_FALSE(Shown(cell->_view.tf_StarsState));
  EXPECT_FALSE(Shown(cell->_view.tf_Keys));
}

}  // namespace
}  // namespace restauranttest

namespace restauranttest {
namespace {

TEST_F(LevelListTest, TheNextWorldsBoxOpensTheNewWorldWindowOrEntersAnOpenWorld) {
  // Both runs end in the same grid with the same box; only the highest open world differs, and
  // with it what the tap does.
  for (const bool worldOpen : {false, true}) {
    SCOPED_TRACE(worldOpen ? "world 2 unlocked" : "world 2 locked");
    TearDown();
    SetUp();
    for (int first : {1011, 1021, 1031, 2011, 2021, 2031}) WinLevel(first);
    Mgr().SetMaxRoundId(6);
    Cook().UpgradeData->MapUnlockOrder.Add(2);
    AddWorld(2, {3});
    // Raises the highest world but leaves map 3 out of the unlock order. That keeps the box in the
    // grid, so the tap on an already open world can be tried.
    if (worldOpen) Mgr().SetWorldIdMax(2);
    auto* w = Open(2);
    Step(40);
    ASSERT_FALSE(Cells(w).empty());
    auto* box = Cells(w).back();
    ASSERT_EQ(box->LevelModel->NextWorldId, 2);
    EXPECT_TRUE(Shown(box->_view.tf_DisabledState));
    Tap(box);
    Step(2);
    // Exactly one of the two happens: a locked world opens the new-world window, an open one skips
    // it and sets world 2 as the world to enter.
    EXPECT_EQ(UIManager::Instance()->IsWindowOpen(UINewWorldController::kPath), !worldOpen);
    EXPECT_EQ(Mgr().EnterWorldParm->WorldId == 2, worldOpen);
  }
}

}  // namespace
}  // namespace restauranttest

namespace restauranttest {
namespace {

TEST_F(LevelListTest, WithoutTheEventsArtAReadyBoxKeepsItsOwnBackground) {
  WinLevel(1011);
  SetKeys(1, 1);
  lobby.needCheck = true;  // the event wants its level marked
  auto* w = Open(1);
  auto* box = CellOf(w, 1021);
  ASSERT_TRUE(box->CanKeyBoxOpen);
  const auto own = box->_view._img_ROOT->sprite();
  // Refreshing makes the cell choose its background again while the event still asks for a mark.
  // With no art to put there, the sprite must stay and not be cleared.
  box->Refresh();
  EXPECT_EQ(box->_view._img_ROOT->sprite(), own);
}

}  // namespace
}  // namespace restauranttest
