// The World scene state puts the lobby on the UI root and takes it away again.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "activity/halloween2021/Halloween2021Scene.h"
#include "app/FsmStateMachine.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "boot/SceneStates.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Selectable.h"
#include "support/game/SceneRecorders.h"
#include "ui/UIManager.h"
#include "ui/UIServices.h"
#include "world/map/MapFixture.h"
#include "world/restaurant/FoodCookerListController.h"
#include "world/restaurant/UpgradeCookerController.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace maptest {
namespace {

using WorldSceneStateTest = MapFixture;

// The state is driven by hand here: Enter takes the scene type first and the parameter struct
// second, each wrapped in std::any, which is the order the loading state further down relies on
// too. The checks after Exit come one Step later, so they pin what holds after the next frame, not
// at the moment Exit returns.
TEST_F(WorldSceneStateTest, EntryBuildsTheLobbyOnTheUiRootAndExitRemovesIt) {
  EnterWorldParm parm;
  parm.WorldId = 1;
  parm.AutoOpenLevelId = 1021;
  SceneFsmWorld state;
  state.Enter({std::any(SceneType::World), std::any(parm)});

  WorldController* lobby = Mgr().WorldController;
  ASSERT_NE(lobby, nullptr);
  // The lobby is a component of the root object itself, not of a child, which is why the last
  // check of this test can ask the root for it.
  EXPECT_EQ(lobby->gameObject(), UIRoot::Instance()->mRoot.Get());
  EXPECT_EQ(lobby->AutoOpenLevelId, 1021);
  EXPECT_EQ(lobby->RestaurantControllers.size(), 2u);
  EXPECT_EQ(lobby->WorldModel, Mgr().WorldModel());
  EXPECT_TRUE(Mgr().IsInTheWorld);

  state.Exit();
  Step();
  EXPECT_EQ(Mgr().WorldController, nullptr);
  EXPECT_FALSE(Mgr().IsInTheWorld);
  // A null pointer in the manager only shows that the reference was dropped. Asking the root as
  // well catches a component left behind on it.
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
  // Without a filled cache the final zero would prove nothing. The text is loaded after the entry
  // and its first frame, so a release done during the entry cannot be what clears it.
  ASSERT_GT(engine::Resources::CachedCount(), 0u);
  // Starts at one sixtieth of a second to account for the plain Step() already taken after Enter.
  double elapsed = 1.0 / 60;
  // Stops short of two seconds with a margin for rounding: from 0.017 the loop takes 19 steps of
  // 0.1 and ends at about 1.917, where the text must still be cached.
  while (elapsed + 0.1 < 1.95) {
    Step(1, 0.1);
    elapsed += 0.1;
  }
  EXPECT_GT(engine::Resources::CachedCount(), 0u) << "released before two seconds";
  // These two steps lead to about 2.017 and 2.117 seconds, so the release has one frame past the
  // mark in which to show.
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
  // Puts the scene into a state other than the expected one, so MapDisappear below can only come
  // from what follows, the exit and its frame.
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
  // The food tab is the one on at entry, so its list is checked at once, while the cooker list is
  // checked only after its own toggle is switched on.
  EXPECT_TRUE(window->FoodUpgradeToggle->IsOn());
  EXPECT_FALSE(window->FoodListController->controllers.empty());
  // The level from the entry parameter has to travel through the state and the window down to the
  // food list.
  EXPECT_EQ(window->FoodListController->selectedLevelId, 1021);
  window->CookerUpgradeToggle->SetIsOn(true);
  Step();
  EXPECT_FALSE(window->CookerListController->controllers.empty());
  // The two lists together cover the shop: an item left out of both, or shown in both, changes the
  // sum. The food list must also keep its controllers while the other tab is on.
  EXPECT_EQ(window->FoodListController->controllers.size() + window->CookerListController->controllers.size(),
            shop->ShopItemList.size());

  // Cleared first, so that a value found after the press must have been set by closing the window.
  Mgr().EnterWorldParm.reset();
  window->closeButton->Press();
  EXPECT_TRUE(Mgr().EnterWorldParm.has_value()) << "the close leads back to the lobby";
  state.Exit();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Map1/UpgradeCooker"));
}

// A loading that goes straight on to its target with the same arguments.
class PassThroughLoading : public FsmState<SceneFsm> {
 public:
  void Enter(const ObjectArray& objs) override {
    // The first argument names the target, and the whole list is handed on so that the target sees
    // the same layout. With an empty list the machine stays in the loading state; a first element
    // that is not a SceneType makes any_cast throw.
    if (!objs.empty()) SceneFsm::mInstance->ChangeScene(std::any_cast<SceneType>(objs[0]), objs);
  }
};

// The Loading, World and Activity states of a running game, the loading
// passing straight through.
class ActivitySceneStateTest : public MapFixture {
 protected:
  // The base fixture comes up first and the log handler is set last, so the kept log holds
  // messages from the test body and not from this setup.
  void SetUp() override {
    MapFixture::SetUp();
    Corvane::ConnectUiServices();
    SceneFsm::SetStateFactory(SceneType::Loading, [] { return std::make_unique<PassThroughLoading>(); });
    SceneFsm::SetStateFactory(SceneType::World, [] { return std::make_unique<SceneFsmWorld>(); });
    SceneFsm::SetStateFactory(SceneType::Activity, [] { return std::make_unique<SceneFsmActivity>(); });
    fsm = engine::GameObject::Create("SceneFsm")->AddComponent<SceneFsm>();
    engine::Debug::SetHandler(log);
  }
  // Undoes SetUp while the base fixture is still up: the machine is destroyed and a frame passes
  // before the factories go. These are static on SceneFsm, so left in place they would carry over
  // into later tests.
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    if (fsm) engine::Destroy(fsm->gameObject());
    Step();
    for (SceneType type : {SceneType::Loading, SceneType::World, SceneType::Activity})
      SceneFsm::SetStateFactory(type, nullptr);
    MapFixture::TearDown();
  }
  // Looks before each step, so it takes no frame when the scene is already current and at most
  // limit frames otherwise. The final comparison reads the scene again, so a change made by the
  // last step still counts.
  bool StepUntilScene(SceneType type, int limit = 60) {
    for (int i = 0; i < limit && fsm->GetCurrSceneType() != type; ++i) Step();
    return fsm->GetCurrSceneType() == type;
  }

  // Not owned here: the component belongs to its game object, which TearDown destroys.
  SceneFsm* fsm = nullptr;
  std::shared_ptr<testsupport::KeptLog> log = std::make_shared<testsupport::KeptLog>();
};

TEST_F(ActivitySceneStateTest, AnEndlessEntryWhoseWindowIsMissingLogsThePathAndLeadsBackToTheWorldMap) {
  // The activity parameter set up below is given no world, so the world is set beforehand; the end
  // of the test expects the same one after the return.
  Mgr().CurrWorldId = 1;
  EnterActivityParm parm;
  parm.ActivityType = static_cast<CorvaneKit::Storage::EActivityType>(10);
  // The scene type is given twice: once as the target for the machine and once as the first
  // argument, which the pass-through loading reads to know where to go on.
  fsm->ChangeScene(SceneType::Activity, {SceneType::Activity, std::any(parm)});
  ASSERT_TRUE(StepUntilScene(SceneType::Activity));
  EXPECT_EQ(fsm->GetActivitySceneType(), 10) << "the type is kept";
  EXPECT_TRUE(log->Has("EndlessMode/EndlessMainUI cannot be opened"));

  ASSERT_TRUE(StepUntilScene(SceneType::World)) << "the player is left on the empty activity scene";
  // The test asks for no second scene change, so arriving here shows that the activity state
  // itself leads back when its window does not open.
  EXPECT_NE(Mgr().WorldController, nullptr);
  EXPECT_EQ(Mgr().CurrWorldId, 1);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/WorldScrollMap"));
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("EndlessMode/EndlessMainUI"));
}

TEST(WorldSceneStateNames, TheResourceNameIsTheTextAfterTheLastSlash) {
  // The slash is the only separator, which is why the backslash case below comes back whole.
  EXPECT_EQ(SceneFsmWorld::splitResChar, (std::set<char>{'/'}));
  struct Case {
    const char* path;
    const char* name;
  };
  // The name starts after the last slash: "a/b/c" is cut behind its second slash and gives "c". A
  // trailing slash leaves an empty name, and a path without a slash is returned unchanged.
  for (const Case c : {Case{"a/b/c", "c"}, Case{"abc", "abc"}, Case{"a/", ""}, Case{"/x", "x"}, Case{"", ""},
                       Case{"a\\b", "a\\b"}})
    EXPECT_EQ(SceneFsmWorld::GetResNameByPath(c.path), c.name) << c.path;
}

}  // namespace
}  // namespace maptest
