// The upgrade tabs inside the restaurant window: opened for upgrades it shows
// the cooker tab with its cells, and once the last ready cooker has levelled
// up the window moves on to a food that can.
#include <gtest/gtest.h>

#include "world/WorldModel.h"
#include "world/restaurant/LevelPropertyController.h"
#include "world/upgradetab/UpgradeTabFixture.h"

namespace upgradetab {
namespace {

class RestaurantUpgradeTabTest : public UpgradeTabFixture {
 protected:
  LevelPropertyController* Open(OpenLevelUIEvent::Tab tab) {
    Enter();
    auto parm = std::make_shared<EnterRestaurantParm>();
    parm->worldModel = ClientMgr::Instance()->WorldModel();
    parm->restaurantModel = parm->worldModel->Restaurants.front();
    parm->MapId = kMap;
    parm->tab = tab;
    auto* window =
        UIManager::Instance()->OpenWindow<LevelPropertyController>(LevelPropertyController::kPath, UIWindowType::Normal);
    if (window) window->Init(parm);
    return window;
  }
};

TEST_F(RestaurantUpgradeTabTest, AfterTheLastReadyCookerTheWindowMovesToAReadyFood) {
  SetShop({{.id = 1, .showPriority = 1}, {.id = 4, .type = UpgradeConfigType::Cooker, .showPriority = 2}});
  SaveItem(1, 0, 20);
  SaveItem(4, 0, 25);  // 20 to level 1, then 30 more: one level only
  auto* window = Open(OpenLevelUIEvent::Tab::Upgrade);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->CookerUpgradeToggle->IsOn()) << "a ready cooker comes first";
  FoodCookerListController* cookers = window->CookerListController;
  ASSERT_EQ(cookers->controllers.size(), 1u);
  Step();  // the scroll routine selects the ready cooker
  FoodCookerCellController* cell = CellOf(cookers, 4);
  ASSERT_TRUE(cell->IsSelected());
  ASSERT_TRUE(cell->FoodCookerUpgradeStateView->useExp2LevelUp);

  cell->FoodCookerUpgradeStateView->UpgradeButton->Press();
  EXPECT_EQ(SavedLevel(4), 1);
  Step(15);  // the event, then the delayed selection
  EXPECT_TRUE(window->FoodUpgradeToggle->IsOn());
  EXPECT_FALSE(window->CookerUpgradeToggle->IsOn());
  FoodCookerListController* foods = window->FoodListController;
  EXPECT_TRUE(foods->gameObject()->ActiveSelf());
  EXPECT_FALSE(cookers->gameObject()->ActiveSelf());
  ASSERT_NE(CellOf(foods, 1), nullptr);
  EXPECT_TRUE(CellOf(foods, 1)->IsShowingUpgradeNotice());
}

TEST_F(RestaurantUpgradeTabTest, TheLevelTabHidesTheUpgradePanels) {
  SetShop({{.id = 1}});
  SaveItem(1, 0, 3);
  auto* window = Open(OpenLevelUIEvent::Tab::Level);
  ASSERT_NE(window, nullptr);
  Step();
  engine::GameObject* panels = window->_view.__FoodCookerStatesTransform->gameObject();
  EXPECT_TRUE(window->LevelToggle->IsOn());
  EXPECT_FALSE(panels->ActiveSelf());
  window->FoodUpgradeToggle->SetIsOn(true);
  EXPECT_TRUE(panels->ActiveSelf());
}

}  // namespace
}  // namespace upgradetab
