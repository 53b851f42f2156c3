// The World scene state puts the lobby on the UI root and takes it away again.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "activity/halloween2021/Halloween2021Scene.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "boot/SceneStates.h"
#include "engine/Resources.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"
#include "ui/UIServices.h"
#include "world/map/MapFixture.h"
#include "world/restaurant/FoodCookerListController.h"
#include "world/restaurant/UpgradeCookerController.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace maptest {
namespace {

using WorldSceneStateTest = MapFixture;

TEST_F(WorldSceneStateTest, EntryBuildsTheLobbyOnTheUiRootAndExitRemovesIt) {
  EnterWorldParm parm;
  parm.WorldId = 1;
  parm.AutoOpenLevelId = 1021;
  SceneFsmWorld state;
  state.Enter({std::any(SceneType::World), std::any(parm)});

  WorldController* lobby = Mgr().WorldController;
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->gameObject(), UIRoot::Instance()->mRoot.Get());
  EXPECT_EQ(lobby->AutoOpenLevelId, 1021);
  EXPECT_EQ(lobby->RestaurantControllers.size(), 2u);
  EXPECT_EQ(lobby->WorldModel, Mgr().WorldModel());
  EXPECT_TRUE(Mgr().IsInTheWorld);

  state.Exit();
  Step();
  EXPECT_EQ(Mgr().WorldController, nullptr);
  EXPECT_FALSE(Mgr().IsInTheWorld);
  EXPECT_EQ(UIRoot::Instance()->mRoot->GetComponent<WorldController>(), nullptr);
}

TEST_F(WorldSceneStateTest, EntryReleasesUnusedAssetsAgainTwoSecondsLater) {
  Corvane::ConnectUiServices();
  EnterWorldParm parm;
  parm.WorldId = 1;
  SceneFsmWorld state;
  state.Enter({std::any(SceneType::World), std::any(parm)});
  Step();
  // A text the first frames read and nobody holds.
  ASSERT_TRUE(engine::Resources::LoadText("Settings/AppInfo"));
  ASSERT_GT(engine::Resources::CachedCount(), 0u);
  double elapsed = 1.0 / 60;
  while (elapsed + 0.1 < 1.95) {
    Step(1, 0.1);
    elapsed += 0.1;
  }
  EXPECT_GT(engine::Resources::CachedCount(), 0u) << "released before two seconds";
  Step(1, 0.1);
  Step(1, 0.1);
  EXPECT_EQ(engine::Resources::CachedCount(), 0u) << "not released two seconds after entry";
  state.Exit();
  Step();
}

TEST_F(WorldSceneStateTest, ExitTearsTheHalloweenDecorationSceneDown) {
  EnterWorldParm parm;
  parm.WorldId = 1;
  SceneFsmWorld state;
  state.Enter({std::any(SceneType::World), std::any(parm)});
  Corvane::HalloweenGameController& halloween = Corvane::HalloweenGameController::Instance();
  halloween.ChangeState(Corvane::GameState::Normal);
  state.Exit();
  Step();
  EXPECT_EQ(halloween.GetGameState(), Corvane::GameState::MapDisappear);
  EXPECT_FALSE(halloween.Started());
}

TEST_F(WorldSceneStateTest, TheUpgradeShopListsTheMapsUpgradesAndItsCloseLeadsBackToTheLobby) {
  Corvane::ConnectUiServices();
  EnterUpgradeShopParm parm;
  parm.MapId = 1;
  parm.LevelId = 1021;
  SceneFsmUpgradeShop state;
  state.Enter({std::any(SceneType::UpgradeShop), std::any(parm)});
  Step();
  auto* window = UIManager::Instance()->GetUIWindow<Corvane::UpgradeCookerController>("Map1/UpgradeCooker");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->mIsOpen);
  auto shop = Mgr().UpgradeShopModel();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->MapId, 1);
  ASSERT_NE(window->FoodListController, nullptr);
  ASSERT_NE(window->CookerListController, nullptr);
  EXPECT_TRUE(window->FoodUpgradeToggle->IsOn());
  EXPECT_FALSE(window->FoodListController->controllers.empty());
  EXPECT_EQ(window->FoodListController->selectedLevelId, 1021);
  window->CookerUpgradeToggle->SetIsOn(true);
  Step();
  EXPECT_FALSE(window->CookerListController->controllers.empty());
  EXPECT_EQ(window->FoodListController->controllers.size() + window->CookerListController->controllers.size(),
            shop->ShopItemList.size());

  Mgr().EnterWorldParm.reset();
  window->closeButton->Press();
  EXPECT_TRUE(Mgr().EnterWorldParm.has_value()) << "the close leads back to the lobby";
  state.Exit();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Map1/UpgradeCooker"));
}

TEST(WorldSceneStateNames, TheResourceNameIsTheTextAfterTheLastSlash) {
  EXPECT_EQ(SceneFsmWorld::splitResChar, (std::set<char>{'/'}));
  struct Case {
    const char* path;
    const char* name;
  };
  for (const Case c : {Case{"a/b/c", "c"}, Case{"abc", "abc"}, Case{"a/", ""}, Case{"/x", "x"}, Case{"", ""},
                       Case{"a\\b", "a\\b"}})
    EXPECT_EQ(SceneFsmWorld::GetResNameByPath(c.path), c.name) << c.path;
}

}  // namespace
}  // namespace maptest
