// The food and cooker tabs: cells made once per tab, their states and marks,
// the selection and the shared panels, the upgrade button (one level per tap),
// the upgrade events, the forced cooker highlight and the unlock animation
// with its touch block, which never outlives the cell.
#include <gtest/gtest.h>

#include <string>

#include "config/LocalizationManager.h"
#include "engine/anim/Animator.h"
#include "world/upgrade/UpgradeDetailModel.h"
#include "world/upgrade/UpgradeShopItemModel.h"
#include "world/upgradetab/UpgradeTabFixture.h"

namespace upgradetab {
namespace {

// Expected texts go through the same lookup as the interface, so the tests compare keys and hold
// no translated wording.
std::string L(const std::string& key) { return LocalizationManager::Instance().GetLocalizedString(key); }

// A test fills the shop, calls BuildTabs and then works the toggles as a player would. The cells
// are made and the unlock touch block starts when a toggle is switched on; events, the first
// selection and the animation itself need a Step. One step is a frame of 1/60 s.
class FoodCookerTabTest : public UpgradeTabFixture {
 protected:
  // Foods 1 (ready: 25 of 20), 2 (top level), 3 (locked until 1013); cookers
  // 4 (5 of 20, recommended) and 5 (unlocked, its unlock not shown yet).
  void StandardShop() {
    SetShop({{.id = 1, .showPriority = 1},
             {.id = 2, .showPriority = 2},
             {.id = 3, .unlockLevelId = 1013, .showPriority = 3},
             {.id = 4, .type = UpgradeConfigType::Cooker, .recommendPriority = 5, .showPriority = 4},
             {.id = 5, .type = UpgradeConfigType::Cooker, .recommendPriority = 1, .showPriority = 5}});
    // The arguments are item id, level and experience. A last false marks an unlock that has not
    // been shown yet.
    SaveItem(1, 0, 25);
    SaveItem(2, 2, 0);
    SaveItem(4, 0, 5);
    // Because of this flag, showing the cooker tab with this shop starts an unlock and blocks
    // touch for about a second.
    SaveItem(5, 0, 0, false);
    ClientMgr::Instance()->EneterUpgradeShop(kMap);
  }
  void TearDown() override {
    // The tabs go first, while what the base fixture set up still exists.
    TearDownTabs();
    UpgradeTabFixture::TearDown();
  }
  static engine::Text* TextOf(const engine::Ref<engine::Text>& t) { return t.Get(); }
};

TEST_F(FoodCookerTabTest, EachTabMakesItsOwnCellsOnceWhenFirstShown) {
  StandardShop();
  BuildTabs();
  EXPECT_TRUE(food->controllers.empty()) << "no cells before the tab is shown";
  EXPECT_FALSE(food->gameObject()->ActiveSelf());

  foodToggle->SetIsOn(true);
  // The locked food gets a cell too, and the cells follow showPriority.
  ASSERT_EQ(food->controllers.size(), 3u);
  EXPECT_EQ(food->controllers[0]->model->ID, 1);
  EXPECT_EQ(food->controllers[1]->model->ID, 2);
  EXPECT_EQ(food->controllers[2]->model->ID, 3);
  EXPECT_TRUE(cooker->controllers.empty());
  // Kept to compare identity later: a rebuilt cell for the same item would have the same id but
  // another address.
  FoodCookerCellController* first = food->controllers[0].Get();

  cookerToggle->SetIsOn(true);
  Step();
  EXPECT_FALSE(food->gameObject()->ActiveSelf());
  ASSERT_EQ(cooker->controllers.size(), 2u);
  foodToggle->SetIsOn(true);
  Step();
  ASSERT_EQ(food->controllers.size(), 3u) << "showing the tab again makes no new cells";
  EXPECT_EQ(food->controllers[0].Get(), first);
  // Counts the nodes as well as the list, so cells left behind under Content would be noticed.
  EXPECT_EQ(food->Content->ChildCount(), 3);
}

TEST_F(FoodCookerTabTest, ACellShowsItsItemsStatePipsAndNotice) {
  StandardShop();
  // Replaces the shop with one that also has a locked cooker, item 6, so the lid of a food and the
  // box of a cooker can be compared. The shop is entered again below to build models from the new
  // rows.
  SetShop({{.id = 1}, {.id = 2}, {.id = 3, .unlockLevelId = 1013},
           {.id = 6, .type = UpgradeConfigType::Cooker, .unlockLevelId = 1013}});
  SaveItem(1, 0, 25);
  SaveItem(2, 2, 0);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  BuildTabs();
  // Both tabs have to be shown once, since neither has cells before that.
  foodToggle->SetIsOn(true);
  cookerToggle->SetIsOn(true);

  // The expected look of one cell. The pips count the level plus one: level 0 lights the first,
  // level 2 all three.
  struct Case {
    int id;
    bool picture, lid, box, pip0, pip1, pip2, notice;
  };
  const Case cases[] = {
      {1, true, false, false, true, false, false, true},    // level 0, enough experience
      {2, true, false, false, true, true, true, false},     // top level: no notice
      {3, false, true, false, false, false, false, false},  // a locked food shows its lid
      {6, false, false, true, false, false, false, false},  // a locked cooker shows its box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.id));
    FoodCookerCellController* cell = CellOf(c.id == 6 ? cooker : food, c.id);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Shown(cell->CookerImage->gameObject()), c.picture);
    EXPECT_EQ(Shown(cell->CookerLid.Get()), c.lid);
    EXPECT_EQ(Shown(cell->Cookerbox.Get()), c.box);
    EXPECT_EQ(Shown(cell->EnabledState.Get()), c.picture);
    // The pips are compared only for unlocked items; for locked ones the pip columns of the table
    // are not read.
    if (c.picture) {
      EXPECT_EQ(Shown(cell->Level0.Get()), c.pip0);
      EXPECT_EQ(Shown(cell->Level1.Get()), c.pip1);
      EXPECT_EQ(Shown(cell->Level2.Get()), c.pip2);
    }
    EXPECT_EQ(cell->IsShowingUpgradeNotice(), c.notice);
  }
}

TEST_F(FoodCookerTabTest, AnItemThatCanLevelUpTakesThePlaceOfTheRecommendation) {
  StandardShop();
  BuildTabs();
  foodToggle->SetIsOn(true);
  // Item 1 has 25 of 20 experience and can level up, so no food carries the recommendation mark.
  for (auto& cell : food->controllers) EXPECT_FALSE(Shown(cell->Recommend.Get())) << "item " << cell->model->ID;

  cookerToggle->SetIsOn(true);
  // Cooker 4 has 5 of 20 and cooker 5 has none, so neither is ready. The higher recommendPriority,
  // 5 against 1, then decides.
  EXPECT_TRUE(Shown(CellOf(cooker, 4)->Recommend.Get())) << "no cooker can level up: the recommendation shows";
  EXPECT_FALSE(Shown(CellOf(cooker, 5)->Recommend.Get()));
}

TEST_F(FoodCookerTabTest, TouchesSelectOneCellAndShowItInTheSharedPanels) {
  StandardShop();
  BuildTabs();
  foodToggle->SetIsOn(true);
  Step();  // the scroll routine selects the item that can level up
  EXPECT_TRUE(CellOf(food, 1)->IsSelected());
  EXPECT_TRUE(upgradeView->IsActive());
  EXPECT_EQ(upgradeView->NameText->text(), L("UPGRADE_item_1"));

  FoodCookerCellController* locked = CellOf(food, 3);
  locked->Cell->Press();
  // Counting the selected cells shows that the old one was released, not just that the new one was
  // taken.
  int selected = 0;
  for (auto& cell : food->controllers) selected += cell->IsSelected() ? 1 : 0;
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(locked->IsSelected());
  EXPECT_TRUE(lockedView->IsActive());
  EXPECT_FALSE(upgradeView->IsActive());

  // The panel is hidden by hand so that a redraw by the next touch would be visible.
  lockedView->SetActive(false);
  locked->Cell->Press();
  EXPECT_FALSE(lockedView->IsActive()) << "a second tap on the selected cell does nothing";
  locked->OnTouch(true);
  EXPECT_TRUE(lockedView->IsActive()) << "a forced touch refreshes it";
}

TEST_F(FoodCookerTabTest, TheSharedPanelsShowOnlyWithAnUpgradeTab) {
  StandardShop();
  BuildTabs();
  // The node above the upgrade panel is watched, because the panels below it switch among
  // themselves with the selected item.
  engine::GameObject* group = upgradeView->transform->Parent()->gameObject();
  EXPECT_FALSE(Shown(group)) << "the window opens on the level tab";
  cookerToggle->SetIsOn(true);
  EXPECT_TRUE(Shown(group));
  foodToggle->SetIsOn(true);
  EXPECT_TRUE(Shown(group));
  levelToggle->SetIsOn(true);
  EXPECT_FALSE(Shown(group));
}

TEST_F(FoodCookerTabTest, TheUpgradePanelShowsTheFiguresOfTheSelectedItem) {
  // Three cases side by side: item 1 has more than it needs, item 2 has a need of 0, and item 3 is
  // saved at the top level.
  SetShop({{.id = 1, .needs = {20, 30, 0}}, {.id = 2, .needs = {0, 30, 0}}, {.id = 3}});
  SaveItem(1, 0, 30);
  SaveItem(2, 0, 7);
  SaveItem(3, 2, 4);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  BuildTabs();
  foodToggle->SetIsOn(true);

  // A forced touch, so the panel is drawn even if the cell is already selected.
  CellOf(food, 1)->OnTouch(true);
  EXPECT_TRUE(upgradeView->useExp2LevelUp);
  EXPECT_FLOAT_EQ(upgradeView->Slider->Value(), 1.f) << "30 of 20 fills the bar";
  EXPECT_EQ(upgradeView->ExpText->text(), "30/20");
  EXPECT_EQ(upgradeView->DescriptionText->text(), L("&key.UpgradeItem_Tips_Up"));
  EXPECT_TRUE(Shown(upgradeView->UpgradeButton->gameObject()));

  CellOf(food, 2)->OnTouch(true);
  EXPECT_FALSE(upgradeView->useExp2LevelUp) << "a need of 0 never levels up by experience";
  // The bar must read 0 here and not the result of dividing 7 by 0.
  EXPECT_FLOAT_EQ(upgradeView->Slider->Value(), 0.f);
  EXPECT_EQ(upgradeView->ExpText->text(), "7/0");
  const std::string earn = upgradeView->DescriptionText->text();
  // Only the name of level 1011 is searched for, so the wording around it is free to change.
  EXPECT_NE(earn.find(CommonUtils::GetLevelCfgByLevelId(1011)->DisplayID()), std::string::npos) << earn;

  CellOf(food, 3)->OnTouch(true);
  EXPECT_EQ(upgradeView->DescriptionText->text(), L("&key.UpgradeItem_Exp_Full"));
  EXPECT_FALSE(Shown(upgradeView->UpgradeButton->gameObject()));
  EXPECT_FALSE(Shown(upgradeView->Slider->gameObject()));
}

TEST_F(FoodCookerTabTest, ARowHidesItsArrowAndNextValueAtTheTopLevel) {
  // The sample map's burger (food 103: prices 12, 15, 18).
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  auto burger = Item(1);
  ASSERT_NE(burger, nullptr);
  BuildTabs();
  auto detail = std::make_shared<UpgradeDetailModel>(burger);
  upgradeView->Refresh(detail);
  FoodCookerUpgradePropView& coin = upgradeView->PropCoin;
  EXPECT_TRUE(Shown(coin.transform->gameObject()));
  EXPECT_EQ(coin.CurrentText->text(), "12");
  EXPECT_EQ(coin.NextText->text(), "15");
  EXPECT_TRUE(Shown(coin.NextText->gameObject()));
  // levelStates is indexed by the item's level: entry 0 at level 0, entry 2 at the top.
  EXPECT_FLOAT_EQ(coin.UpgradeScheduleCurrent->Value(), coin.levelStates[0].currentValue);
  EXPECT_FALSE(Shown(upgradeView->PropTime.transform->gameObject())) << "a food has no cooking time row";

  SaveItem(1, 2, 0);
  // SaveItem changes only the saved data. The item model reads it again first, then the detail
  // built on that model, and the view last; in another order the panel would draw old figures.
  burger->Refresh();
  detail->Refresh();
  upgradeView->Refresh(detail);
  EXPECT_EQ(coin.CurrentText->text(), "18");
  EXPECT_FALSE(Shown(coin.NextText->gameObject()));
  EXPECT_FALSE(Shown(coin.ArrowImage->gameObject()));
  EXPECT_FLOAT_EQ(coin.UpgradeScheduleNext->Value(), coin.levelStates[2].nextValue);
  // If the entries were all equal, for example left at a default, the two slider checks above
  // would prove little.
  EXPECT_NE(coin.levelStates[0].currentValue, coin.levelStates[2].currentValue)
      << "the looks come from the layout's three template groups";
}

TEST_F(FoodCookerTabTest, TheUpgradeButtonLevelsUpOncePerTapThatSeesTheLevel) {
  SetShop({{.id = 1, .needs = {20, 30, 0}}});
  // 100 experience covers both needs, 20 and 30. The second press below could therefore be paid
  // for, and only the level shown on the panel holds it back.
  SaveItem(1, 0, 100);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  BuildTabs();
  foodToggle->SetIsOn(true);
  CellOf(food, 1)->OnTouch(true);
  int* refreshes = Count("REFRESH_UPGRADE_SHOP");

  upgradeView->UpgradeButton->Press();
  upgradeView->UpgradeButton->Press();  // a double tap, before the panel shows the new level
  EXPECT_EQ(SavedLevel(1), 1);
  EXPECT_EQ(SavedExp(1), 80) << "one need of experience spent";

  Step();  // the event redraws the cell and the panel
  // One event for two presses confirms that the second did nothing.
  EXPECT_EQ(*refreshes, 1);
  EXPECT_EQ(upgradeView->ExpText->text(), "80/30");
  upgradeView->UpgradeButton->Press();
  EXPECT_EQ(SavedLevel(1), 2);
  // 80 - 30 = 50: once the panel has shown level 1, a press counts again.
  EXPECT_EQ(SavedExp(1), 50);
}

TEST_F(FoodCookerTabTest, ShortOfExperienceTheButtonOpensTheLevelUpPopUp) {
  SetShop({{.id = 1, .needs = {20, 30, 0}}});
  SaveItem(1, 0, 3);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  BuildTabs();
  foodToggle->SetIsOn(true);
  CellOf(food, 1)->OnTouch(true);
  // 3 of 20 is too little to level up by experience, so the press hands over to the pop-up and
  // leaves the saved level alone.
  upgradeView->UpgradeButton->Press();
  EXPECT_EQ(SavedLevel(1), 0) << "the button spends nothing itself";
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(FoodCookerUpgradeStateView::kLevelUpWindow));
}

TEST_F(FoodCookerTabTest, UpgradeEventsRedrawOnlyTheirItemAndSelectOnlyForARealChange) {
  StandardShop();
  BuildTabs();
  foodToggle->SetIsOn(true);
  Step();
  FoodCookerCellController* ready = CellOf(food, 1);
  FoodCookerCellController* locked = CellOf(food, 3);
  // The locked cell is selected on purpose: it is not the one automatic selection would choose, so
  // a change of selection can be seen.
  locked->Cell->Press();
  ASSERT_TRUE(locked->IsSelected());

  // Item -1 stands for no particular item; the cells raise it themselves after an unlock
  // animation.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshUpgradeShopEvent>(-1));
  // 12 steps are 0.2 s, twice the delay.
  Step(12);  // past the 0.1 s delay
  EXPECT_TRUE(locked->IsSelected()) << "the unlock event only re-marks the recommendation";
  EXPECT_EQ(ready->_animator->CurrentState(), "Idle");

  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshUpgradeShopEvent>(2));
  // One step delivers the event. The animator is checked here, before the delayed selection runs
  // in the steps that follow.
  Step();
  EXPECT_EQ(ready->_animator->CurrentState(), "Idle") << "another item's upgrade leaves the cell as it is";
  Step(12);
  EXPECT_TRUE(ready->IsSelected()) << "after a real change the item that can level up is selected";
  EXPECT_FALSE(locked->IsSelected());

  // Now the id matches the cell's own item, and only then does it play its upgrade.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshUpgradeShopEvent>(1));
  Step();
  EXPECT_EQ(ready->_animator->CurrentState(), "Upgrade");
}

TEST_F(FoodCookerTabTest, OnlyTheCookerTabAsksForTheForcedHighlight) {
  StandardShop();
  BuildTabs();
  foodToggle->SetIsOn(true);
  EXPECT_TRUE(guider.highlights.empty());
  cookerToggle->SetIsOn(true);
  ASSERT_EQ(guider.highlights.size(), 1u);
  EXPECT_EQ(guider.highlights[0].first, 2u);
  // The second value depends on an unlock about to play: 1 while one is waiting, 0 when the tab is
  // shown again afterwards.
  EXPECT_FLOAT_EQ(guider.highlights[0].second, 1.f) << "a cooker is about to play its unlock";

  // 90 steps are 1.5 s, enough for the one-second unlock to finish.
  Step(90);  // the unlock is over
  // The request is made when the tab is shown, so the tab has to be left and opened again to get a
  // second one.
  levelToggle->SetIsOn(true);
  cookerToggle->SetIsOn(true);
  ASSERT_EQ(guider.highlights.size(), 2u);
  EXPECT_FLOAT_EQ(guider.highlights[1].second, 0.f);
}

TEST_F(FoodCookerTabTest, TheUnlockAnimationBlocksTouchForItsSecondAndShowsTheItem) {
  StandardShop();
  BuildTabs();
  int* refreshes = Count("REFRESH_UPGRADE_SHOP");
  cookerToggle->SetIsOn(true);
  FoodCookerCellController* fresh = CellOf(cooker, 5);
  // Touch is blocked as soon as the tab is shown, before any frame has run, so no tap can slip in
  // ahead of the animation.
  EXPECT_FALSE(TouchOn());
  EXPECT_TRUE(Shown(fresh->Cookerbox.Get()));
  EXPECT_FALSE(Item(5)->IsIntroduced());

  Step();
  EXPECT_TRUE(Item(5)->IsIntroduced()) << "saved as shown when the animation starts";
  EXPECT_EQ(fresh->_animator->CurrentState(), "CookerUnlock_1");
  // With the step above this is about half a second, in the middle of the block.
  Step(30);
  EXPECT_FALSE(TouchOn());
  Step(40);  // past one second
  EXPECT_TRUE(TouchOn());
  EXPECT_TRUE(Shown(fresh->CookerImage->gameObject()));
  EXPECT_FALSE(Shown(fresh->Cookerbox.Get()));
  // One more step, so that the event raised at the end of the animation is delivered.
  Step();
  EXPECT_GE(*refreshes, 1) << "the cell raises the refresh event with item -1";
}

TEST_F(FoodCookerTabTest, TouchComesBackWhenTheWindowGoesMidAnimation) {
  StandardShop();
  BuildTabs();
  cookerToggle->SetIsOn(true);
  Step(10);
  ASSERT_FALSE(TouchOn());
  // Destroying the window cuts the animation off, so its normal end never releases the block; the
  // cell has to do it on the way out.
  engine::Destroy(window);
  // The object is gone, so the fixture must not keep a pointer to it for the teardown.
  window = nullptr;
  Step();
  EXPECT_TRUE(TouchOn());
  // The count is shared by all cells and outlives them. One block left over would keep touch off
  // in later windows too.
  EXPECT_EQ(FoodCookerCellController::TouchBlockCount(), 0);
}

TEST_F(FoodCookerTabTest, TouchComesBackWhenTheTabIsLeftMidAnimationAndTheItemShowsUnlockedLater) {
  StandardShop();
  BuildTabs();
  cookerToggle->SetIsOn(true);
  Step(10);
  ASSERT_FALSE(TouchOn());
  levelToggle->SetIsOn(true);  // the list is hidden: its routines end there
  // No Step in between: touch returns with the hiding itself.
  EXPECT_TRUE(TouchOn());
  Step(90);
  cookerToggle->SetIsOn(true);
  FoodCookerCellController* fresh = CellOf(cooker, 5);
  // The unlock was saved as shown when its animation started, so coming back shows the plain
  // picture and neither replays the animation nor blocks touch again.
  EXPECT_TRUE(Shown(fresh->CookerImage->gameObject()));
  EXPECT_FALSE(Shown(fresh->Cookerbox.Get()));
  EXPECT_TRUE(TouchOn());
}

TEST_F(FoodCookerTabTest, TwoUnlocksHoldTouchUntilBothEnd) {
  SetShop({{.id = 4, .type = UpgradeConfigType::Cooker}, {.id = 5, .type = UpgradeConfigType::Cooker}});
  SaveItem(4, 0, 0, false);
  SaveItem(5, 0, 0, false);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  BuildTabs();
  cookerToggle->SetIsOn(true);
  // Each cell adds its own block, so touch returns only when the count is back at 0.
  EXPECT_EQ(FoodCookerCellController::TouchBlockCount(), 2);
  // Removing this cell gives back one of the two blocks, from 2 to 1.
  engine::Destroy(CellOf(cooker, 4)->gameObject());
  Step();
  EXPECT_FALSE(TouchOn()) << "the other unlock still runs";
  // 71 steps in all, about 1.2 s, so the remaining unlock has ended by itself.
  Step(70);
  EXPECT_TRUE(TouchOn());
}

TEST_F(FoodCookerTabTest, TheLockedPanelNamesTheUnlockLevelOrKeepsItsTextWithoutARow) {
  // Level 1013 has a row in the level table and 1099 has none, which gives one item for each way
  // the panel can go.
  SetShop({{.id = 3, .unlockLevelId = 1013}, {.id = 7, .unlockLevelId = 1099}});
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  BuildTabs();
  foodToggle->SetIsOn(true);
  CellOf(food, 3)->OnTouch(true);
  ASSERT_TRUE(lockedView->IsActive());
  // A copy of the text, to be compared after the panel has moved on to the other item.
  const std::string text = lockedView->DescriptionText->text();
  EXPECT_EQ(text, L("&key.UI_tip_unlock_lv_text") + "\n" + L("&key.UI_common_text_LevelLabel") + " " +
                      CommonUtils::GetLevelCfgByLevelId(1013)->DisplayID());
  CellOf(food, 7)->OnTouch(true);
  EXPECT_EQ(lockedView->DescriptionText->text(), text) << "no row for level 1099: the text stays";
  // The name does change, so the panel was refreshed for item 7 and only the description was left
  // as it was.
  EXPECT_EQ(lockedView->NameText->text(), L("UPGRADE_item_7"));
}

}  // namespace
}  // namespace upgradetab
