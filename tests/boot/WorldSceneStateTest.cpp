// The World scene state puts the lobby on the UI root and takes it away again.
#include <gtest/gtest.h>

#include <any>

#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "boot/SceneStates.h"
#include "world/map/MapFixture.h"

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

}  // namespace
}  // namespace maptest
