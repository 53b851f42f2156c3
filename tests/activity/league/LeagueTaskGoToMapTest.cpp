// A league task's go button on the world map: it opens the level entry of
// the last restaurant that is not locked and reports the task.
#include <gtest/gtest.h>

#include <string>

#include "LeagueFixture.h"
#include "activity/league/LeagueTaskPage.h"
#include "app/SceneFsm.h"
#include "engine/Resources.h"
#include "world/RestaurantModel.h"
#include "world/map/MapFixture.h"
#include "world/restaurant/LevelPropertyController.h"

namespace leaguetaskgotomaptest {
namespace {

using namespace Corvane;

// Runs the task cell inside a real world scene with two restaurants, which LeagueTest does not
// build; the league's clock, tables and join are therefore repeated here.
class LeagueTaskGoToMapTest : public maptest::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    PutMapResources(2);
    UnlockMap(2);
    auto* go = engine::GameObject::Create("SceneFsm", nullptr, true);
    SceneFsm* fsm = go->AddComponent<SceneFsm>();
    fsm->InitState();
    fsm->ChangeScene(SceneType::World, {SceneType::World});
    Step(3);
    ASSERT_EQ(fsm->GetCurrSceneType(), SceneType::World);
    OpenLobby();
    Mgr().WorldModel()->Restaurants[1]->SaveOpenAnimationPlayed(true);
    ASSERT_EQ(Mgr().WorldController->RestaurantControllers.size(), 2u);

    // The clock, the tables and the level must be in place before CanJoinGame(), which reads them
    // to decide on the join and to stamp its time.
    CorvaneKit::Network::API::APIManager::Instance()->SaveServerTime(leaguetest::kNow);
    LeaderBoardConfigManager::Instance()->InitFromJson(leaguetest::Tables());
    Cook().MaxLevel = 1031;
    ASSERT_TRUE(LeadBoardGameController::Instance().CanJoinGame());
  }
  // The same count as LeagueTest::OpsEvents(97), repeated since this class has another base.
  static int GoToEvents() {
    int n = 0;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_type() == 35 && m.ops_event().event_action() == 97) ++n;
    return n;
  }
};

TEST_F(LeagueTaskGoToMapTest, GoOpensTheLastRestaurantThatIsNotLockedAndReportsTheTask) {
  const struct {
    const char* name;
    RestaurantState map2;
    int openedMap;
  } cases[] = {{"both open", RestaurantState::Unlocked, 2}, {"the second locked", RestaurantState::Locked, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Position 1 is the second map. Locking it must send the button back to map 1.
    Mgr().WorldModel()->Restaurants[1]->RestauState = c.map2;
    const auto& tasks = LeadBoardGameController::Instance().GetCurrentTask();
    ASSERT_TRUE(tasks.count(11));  // a coin task: its go button leads to a level
    engine::GameObject* node =
        engine::Resources::InstantiateLayout(UILeaderboardTaskCellView::AssetPath, UIRoot::Instance()->mRoot.Get());
    ASSERT_NE(node, nullptr);
    auto* cell = node->AddComponent<UILeaderboardTaskCellController>();
    // The cell borrows the task from the controller, and is used here without a league window
    // around it.
    cell->Init(tasks.at(11).get(), nullptr);
    ASSERT_TRUE(cell->_view.GoToButtonObject->ActiveSelf());
    // The queue keeps the event of the first case, so the second one needs its own starting count.
    const int before = GoToEvents();

    cell->_view.GoToButtonButton->onClick.Invoke();
    Step();
    LevelPropertyController* restaurant = LevelPropertyController::Get();
    ASSERT_NE(restaurant, nullptr);
    ASSERT_TRUE(restaurant->Parm());
    EXPECT_EQ(restaurant->Parm()->MapId, c.openedMap);
    EXPECT_EQ(GoToEvents(), before + 1);
    // Both the level window and the cell go before the next case; otherwise Get() could return the
    // window of this case and hide that the next click opened nothing.
    restaurant->CloseWindowWithinUIMgr(true);
    engine::DestroyImmediate(node);
    Step();
    ASSERT_EQ(LevelPropertyController::Get(), nullptr);
  }
}

}  // namespace
}  // namespace leaguetaskgotomaptest
