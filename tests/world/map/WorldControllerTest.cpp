// The lobby controller: building the map, the remembered scroll position,
// scrolling to a restaurant, the bus requests, the back key and its life.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/GameMainServices.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "sdk/Device.h"
#include "ui/NoticeController.h"
#include "ui/WaitingController.h"
#include "world/map/ComingSoonRestaurantController.h"
#include "world/map/GotoNextWorldButtonController.h"
#include "world/map/GotoWorldButtonController.h"
#include "world/map/RestaurantAnimationController.h"
#include "world/map/RestaurantUtils.h"

namespace maptest {
namespace {

using WorldControllerTest = MapFixture;

// Gives each entry argument a recognisable value so that its copy in the controller can be
// checked, then follows what else an opening lobby touches: the map nodes, the world manager, the
// level queue, the HUD and the lobby service. Closing the lobby at the end must undo the
// registrations again.
TEST_F(WorldControllerTest, BuildsOneNodePerRestaurantAndServesAsTheLobby) {
  EnterWorldParm parm;
  parm.AutoOpenLevelId = 1012;
  parm.AutoOpenLevelStartMapID = 1;
  parm.NavigateRecommendLevelID = 1021;
  parm.Navigate = true;
  parm.OpenFoodCookerWindow = true;
  parm.IsCompletedReunlockLevel = true;
  parm.RecommendLevel = true;
  WorldController* lobby = OpenLobby(parm);

  // The size is asserted, not expected, because the next lines index both entries. The nodes stand
  // in map order, map 1 before map 2.
  ASSERT_EQ(lobby->RestaurantControllers.size(), 2u);
  EXPECT_EQ(lobby->RestaurantControllers[0]->MapId(), 1);
  EXPECT_EQ(lobby->RestaurantControllers[1]->MapId(), 2);
  for (const auto& node : lobby->RestaurantControllers) EXPECT_TRUE(node->gameObject()->ActiveSelf());
  EXPECT_EQ(lobby->RestaurantControllers[0]->gameObject()->Name(), "restaurant1");
  ASSERT_NE(lobby->Content(), nullptr);
  EXPECT_EQ(lobby->Content()->gameObject()->Name(), "Content");
  ASSERT_TRUE(lobby->mMapGo);
  EXPECT_EQ(lobby->mMapGo->transform()->Parent(), lobby->WorldScrollMap.Get());
  EXPECT_EQ(lobby->mMapPath, "UI/World1/restaurants_CS");

  EXPECT_EQ(lobby->AutoOpenLevelId, 1012);
  EXPECT_EQ(lobby->AutoOpenLevelStartMapID, 1);
  EXPECT_EQ(lobby->NavigateRecommendLevelID, 1021);
  EXPECT_TRUE(lobby->Navigate && lobby->OpenFoodCookerWindow && lobby->IsCompletedReunlockLevel &&
              lobby->RecommendLevel);
  EXPECT_EQ(lobby->AcitvityRecommendLevel, -1);  // the express race is not open

  EXPECT_TRUE(Mgr().IsInTheWorld);
  // The queue must hold exactly one start, for the level given as AutoOpenLevelId. A second start
  // during the opening would make the list {1012, 1012} and fail here.
  EXPECT_EQ(queue.started, std::vector<int>{1012});
  EXPECT_EQ(hud.shownForWorld, 1);
  EXPECT_EQ(hud.icons, std::vector<bool>{false});
  EXPECT_EQ(&WorldServices::Lobby(), static_cast<IWorldLobby*>(lobby));

  // The world progress refreshes every node through the lobby.
  UnlockMap(2);
  // Unlocking the map changes the progress but not the state already stored in the model, so
  // Locked is still read here. Only the refresh through the lobby service brings the two together.
  EXPECT_EQ(Mgr().WorldModel()->Restaurants[1]->RestauState, RestaurantState::Locked);
  WorldServices::Lobby().RefreshRestaurantControllers();
  EXPECT_EQ(Mgr().WorldModel()->Restaurants[1]->RestauState, RestaurantState::Unlocked);

  CloseLobby();
  EXPECT_EQ(Mgr().WorldController, nullptr);
  EXPECT_FALSE(Mgr().IsInTheWorld);
  EXPECT_NE(&WorldServices::Lobby(), static_cast<IWorldLobby*>(lobby));
}

// The remembered places live in a static map keyed by world number, which outlives the controller.
// That is how the second lobby of this test finds the place the first one left.
TEST_F(WorldControllerTest, TheMapOpensWhereItWasLeftInTheSameRun) {
  WorldController* lobby = OpenLobby();
  const engine::Vector3 layoutPlace = lobby->Content()->LocalPosition();
  // Opening alone already records a place, before any scrolling. Without a record the later
  // comparison could not tell a remembered place from the layout's default.
  ASSERT_TRUE(WorldController::V().contains(1));
  EXPECT_EQ(WorldController::V()[1], layoutPlace);

  // The player drags the map: every change is remembered.
  auto* scroll = lobby->mMapGo->Find("MapLevel")->GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  engine::Vector3 moved = layoutPlace;
  moved.x -= 700;
  lobby->Content()->SetLocalPosition(moved);
  // Moving the content does not raise the scroll event, so the test raises it by hand. The handler
  // has to store the content's own position: the stored x is the layout's x minus 700, not the 0.3
  // passed in the event.
  scroll->onValueChanged.Invoke({0.3f, 0.5f});
  EXPECT_EQ(WorldController::V()[1].x, moved.x);

  // Back from a level: the map opens there.
  CloseLobby();
  lobby = OpenLobby();
  EXPECT_FLOAT_EQ(lobby->Content()->LocalPosition().x, moved.x);
}

TEST_F(WorldControllerTest, ScrollToRestaurantShiftsByTheNodeAndSkipsInactiveNodes) {
  WorldController* lobby = OpenLobby();
  auto* content = lobby->Content();
  RestaurantController* second = Node(2);
  // The shift is the node's x in the content's space, so the x of the node's parent is added to
  // its own. A node at 500 under a parent at 100 moves a content standing at 0 to -600, and a
  // second call moves it on to -1200.
  const float nodeX = second->transform()->LocalPosition().x + second->transform()->Parent()->LocalPosition().x;
  const float start = content->LocalPosition().x;

  int calls = 0;
  lobby->ScrollToRestaurant("2", 0.5f, [&] { ++calls; });
  // No frame is stepped between the call and this check, so both the callback and the final
  // position must be in place when the call returns, although a duration of 0.5 is passed.
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(content->LocalPosition().x, start - nodeX);
  // Relative to where the content is: a second call shifts again.
  lobby->ScrollToRestaurant("2", 0.5f, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(content->LocalPosition().x, start - 2 * nodeX);

  // No active node of that name: nothing moves, no call back.
  const float before = content->LocalPosition().x;
  // Two ways of not finding a node are tried: "2" exists but is switched off, and "7" does not
  // exist at all. Both must leave the count at 2 and the content in place, so a caller cannot
  // count on its callback being run.
  second->gameObject()->SetActive(false);
  lobby->ScrollToRestaurant("2", 0.5f, [&] { ++calls; });
  lobby->ScrollToRestaurant("7", 0.5f, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(content->LocalPosition().x, before);
}

TEST_F(WorldControllerTest, AutoOpenLevelStartUIClosesThenOpensOnTheLevel) {
  WorldController* lobby = OpenLobby();
  std::vector<std::string> heard;
  int openedLevel = 0;
  auto* bus = EventDispatcher::Instance();
  bus->AddEventListener("CLOSE_LEVEL_PROPERY_WINDOW", [&](BaseEvent& e) { heard.push_back(e.type); });
  bus->AddEventListener("OPEN_LEVEL_UI", [&](BaseEvent& e) {
    heard.push_back(e.type);
    // The handler receives the base event, so the cast picks out the events that carry a level. An
    // open request of another type, or one with the id -1, is still listed in heard but leaves
    // openedLevel at 0.
    if (auto* open = dynamic_cast<OpenLevelUIEvent*>(&e); open && open->cellConfigId != -1)
      openedLevel = open->cellConfigId;
  });
  lobby->AutoOpenLevelStartUI(4242);  // no node holds it: nobody marks it handled
  EXPECT_TRUE(heard.empty());         // queued, delivered with the bus's frame
  Step();
  // Comparing the whole list checks the order and the number as well: one close, then one open,
  // both delivered by a single frame.
  EXPECT_EQ(heard, (std::vector<std::string>{"CLOSE_LEVEL_PROPERY_WINDOW", "OPEN_LEVEL_UI"}));
  EXPECT_EQ(openedLevel, 4242);
}

TEST_F(WorldControllerTest, BackKeyAsksToQuitUnlessTheSpinnerOrSaveChoiceIsUp) {
  OpenLobby();
  Step();  // the back key is taken in the first frame
  auto* device = CorvaneKit::Device::Instance();
  // Exactly one callback may be registered, which makes index 0 the lobby's own handler in the
  // calls below.
  ASSERT_EQ(device->BackButtonCallbacks().size(), 1u);

  // The blocked case comes first, while no notice has been opened yet. After the normal case the
  // notice would be up anyway and its absence could no longer be checked.
  platform.chooseProgressOpen = true;
  device->BackButtonCallbacks()[0].invoke();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(NoticeController::kPath));
  platform.chooseProgressOpen = false;

  int pushes = 0;
  GameMainServices::Instance().PushLocalNotifications = [&] { ++pushes; };
  device->BackButtonCallbacks()[0].invoke();
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->mIsOpen);
  EXPECT_TRUE(notice->Data.HasCancelButton);
  EXPECT_TRUE(notice->Data.HasCloseButton);
  EXPECT_EQ(notice->Data.DescString,
            LocalizationManager::Instance().GetLocalizedString("&key.UI_quit_game_tips_text"));
  ASSERT_TRUE(notice->Data.OKCallback);
  // Confirming runs the whole way out: the local notifications are pushed once, then the
  // application is asked to quit. Showing the notice alone must do neither.
  notice->Data.OKCallback();
  EXPECT_EQ(pushes, 1);
  EXPECT_TRUE(engine::Application::QuitRequested());
  // The hook sits in a global service and holds a reference to the local counter, so it has to be
  // dropped before this test returns.
  GameMainServices::Instance().PushLocalNotifications = nullptr;

  // The closed lobby must take its handler back, or the device would call into a controller that
  // is gone.
  CloseLobby();
  EXPECT_TRUE(device->BackButtonCallbacks().empty());
}

TEST_F(WorldControllerTest, BackKeyIsIgnoredWhileTheSpinnerIsShown) {
  OpenLobby();
  Step();
  WaitingManager::Instance()->OpenWindow(30, 0);
  Step();
  // Asserting that the spinner is up separates a spinner that failed to open from a key handler
  // that ignored it.
  ASSERT_TRUE(WaitingManager::Instance()->IsOpening());
  CorvaneKit::Device::Instance()->BackButtonCallbacks()[0].invoke();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(NoticeController::kPath));
}

TEST_F(WorldControllerTest, OneInterstitialOnResumeAndTheInviteEntryFlipsPerVisit) {
  WorldController* lobby = OpenLobby();
  Step();
  // Going to the background must not show anything; the one interstitial belongs to the return.
  engine::World::SendApplicationPause(true);
  EXPECT_EQ(platform.interstitials, 0);
  engine::World::SendApplicationPause(false);
  EXPECT_EQ(platform.interstitials, 1);
  (void)lobby;

  // The invite entry flips once when a lobby closes. The value is compared with the one read here,
  // so the test works from either start: true, false, true or false, true, false.
  const bool before = platform.showInvite;
  CloseLobby();
  EXPECT_NE(platform.showInvite, before);
  OpenLobby();
  CloseLobby();
  EXPECT_EQ(platform.showInvite, before);
}

// Answers only the question whether the express race is open and leaves the rest of the interface
// at its defaults.
class ExpressOpen : public IWorldEvents {
 public:
  bool IsExpressCompeteOpened() override { return true; }
};

TEST_F(WorldControllerTest, TheExpressIconShowsWhenTheEventPicksTheLastOpenRestaurantsLevel) {
  ExpressOpen open;
  // The events must be in place before the lobby opens, because the recommended level is already
  // expected in the controller right after the opening.
  WorldServices::SetEvents(&open);
  WorldController* lobby = OpenLobby();
  ASSERT_TRUE(lobby->NeedCheckActityRecommendedNextLevel());
  const int recommended = Mgr().WorldModel()->TryGetExpressCompeteRecommendedNextLevel();
  EXPECT_EQ(lobby->AcitvityRecommendLevel, recommended);
  // Map 2 is locked: the last open restaurant is map 1.
  auto offered = RestaurantUtils::FindLevel(Mgr().WorldModel()->Restaurants[0]);
  ASSERT_TRUE(offered);
  ASSERT_FALSE(hud.icons.empty());
  // The expected answer is computed, not fixed. If the event recommends 1012 and the restaurant
  // offers 1012, the icon shows; if it offers 1021, or the recommendation is zero or negative, it
  // stays hidden.
  EXPECT_EQ(hud.icons.back(), recommended > 0 && recommended == offered->StaticData->LevelId());

  // The event's button asks again: one more answer.
  const size_t answers = hud.icons.size();
  // The event waits for the next frame. The number of answers was read just before it, so the
  // difference of one counts only what this event causes.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("ACTIVITY_REFRESH_LEVELCONTROLLER_ACTIVITYICON"));
  Step();
  EXPECT_EQ(hud.icons.size(), answers + 1);
  // The service keeps a plain pointer to the local object, so it is cleared before that object
  // goes out of scope.
  WorldServices::SetEvents(nullptr);
}

TEST_F(WorldControllerTest, TheNewWorldGuideParksTheMapAndClearsTheNextWorldsPlace) {
  WorldController* lobby = OpenLobby();
  ASSERT_NE(lobby->GotoNextWorldButtonController(), nullptr);
  // A place other than zero is stored for world 2, so that both leaving it alone and clearing it
  // can be seen.
  WorldController::V()[2] = {300, 0, 0};

  // While the next world cannot be unlocked, the call has to be without effect: no guide is
  // started and the place of world 2 survives.
  newWorldGuide.canUnlock = false;
  lobby->StartGuiderUnlockNewWorld();
  EXPECT_TRUE(newWorldGuide.hosts.empty());
  EXPECT_EQ(WorldController::V()[2].x, 300);

  newWorldGuide.canUnlock = true;
  lobby->StartGuiderUnlockNewWorld();
  // The map is parked at this x and the same value is remembered for world 1, so a lobby opened
  // again would show the map there. World 2 loses its old place and starts from zero.
  EXPECT_FLOAT_EQ(lobby->Content()->LocalPosition().x, -4096);
  EXPECT_FLOAT_EQ(WorldController::V()[1].x, -4096);
  EXPECT_EQ(WorldController::V()[2], engine::Vector3{});
  ASSERT_EQ(newWorldGuide.hosts.size(), 1u);
  EXPECT_EQ(newWorldGuide.hosts[0], lobby);
  EXPECT_EQ(newWorldGuide.target, lobby->GotoNextWorldButtonController()->gameObject());
  // The guide must be handed something to run, but the test does not run it.
  EXPECT_TRUE(newWorldGuide.action);
}

TEST_F(WorldControllerTest, TheSecondWorldsMapShowsItsRestaurant) {
  AddWorld(2, {3});
  // Set before the lobby opens, since the node and its animator are built during the opening.
  WorldConfigManager::Instance()->WorldConfigMap[2]->MapConfigs[0]->ArtMapNum = 3;
  WorldController* lobby = OpenLobby({}, 2);
  EXPECT_EQ(lobby->mMapPath, "UI/World2/restaurants_CS");
  ASSERT_EQ(lobby->RestaurantControllers.size(), 1u);
  EXPECT_EQ(lobby->RestaurantControllers[0]->MapId(), 3);
  EXPECT_EQ(lobby->RestaurantControllers[0]->gameObject()->Name(), "restaurant3");
  EXPECT_TRUE(lobby->RestaurantControllers[0]->gameObject()->ActiveSelf());
  ASSERT_NE(lobby->Content(), nullptr);

  // The node's animator carries the five looks the controller names for world 2's third map.
  RestaurantAnimationController* looks = lobby->RestaurantControllers[0]->Animator();
  ASSERT_NE(looks, nullptr);
  ASSERT_NE(looks->StateMachine(), nullptr);
  for (auto look : {RestaurantAnimation::Lock, RestaurantAnimation::Unlocking, RestaurantAnimation::Open,
                    RestaurantAnimation::Current, RestaurantAnimation::Completed}) {
    // Each look is checked against the loaded state machine, not only by its name. The name is
    // printed on failure because the loop variable alone would not say which state is absent.
    EXPECT_TRUE(looks->StateMachine()->HasState(looks->StateName(look))) << looks->StateName(look);
  }
  EXPECT_EQ(looks->StateName(RestaurantAnimation::Open), "World2party3_open");

  // The way back to world 1 and the placeholder of the restaurants still to come.
  auto* restaurants = lobby->Content()->gameObject()->Find("Restaurants");
  ASSERT_NE(restaurants, nullptr);
  auto* back = restaurants->Find("LastWorldButton");
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back->GetComponent<GotoWorldButtonController>(), nullptr);
  auto* soon = restaurants->Find("ComingSoonRestaurant");
  ASSERT_NE(soon, nullptr);
  EXPECT_NE(soon->GetComponent<ComingSoonRestaurantController>(), nullptr);
  CloseLobby();
}

TEST_F(WorldControllerTest, AWorldWithoutAMapLayoutShowsNothingAndDoesNotCrash) {
  // Worlds 1 and 2 ship their map layouts; world 3 has none.
  AddWorld(2, {3});
  AddWorld(3, {4});
  testsupport::CapturingLogHandler log;
  WorldController* lobby = OpenLobby({}, 3);
  EXPECT_TRUE(lobby->RestaurantControllers.empty());
  EXPECT_EQ(lobby->Content(), nullptr);
  // With no nodes the search ends without a match. The callback fails the test if it is ever run,
  // so a scroll that reports success for nothing is caught.
  lobby->ScrollToRestaurant("4", 0.5f, [] { FAIL() << "no node to scroll to"; });
  lobby->StartGuiderUnlockNewWorld();
  EXPECT_TRUE(newWorldGuide.hosts.empty());
  CloseLobby();
}

// Stands in for the lobby HUD window, which lives above this layer.
class HudStandIn : public UIWindow {
 public:
  // Left empty because the test compares only the window's identity, not what it shows.
  void PrivateAwake() override {}
};

TEST_F(WorldControllerTest, TakesTheHudWindowThatIsOpenWhenItIsCreated) {
  WorldController* lobby = OpenLobby();
  EXPECT_FALSE(lobby->mainUI);  // no HUD window yet
  CloseLobby();

  // The window is opened between two lobbies because the controller looks for it while it is being
  // created. The first lobby found none, so a new one is needed to see it.
  UIWindow* hud = UIManager::Instance()->OpenWindow<HudStandIn>("Common/MainUI", UIWindowType::Fixed);
  ASSERT_NE(hud, nullptr);
  lobby = OpenLobby();
  EXPECT_EQ(lobby->mainUI.Get(), hud);
  CloseLobby();
}

}  // namespace
}  // namespace maptest
