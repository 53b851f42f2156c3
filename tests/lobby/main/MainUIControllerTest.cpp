// The lobby main window: its menu, play and store buttons, the rewarded-ad
// check that refreshes the offer list, the mail button and the debug entry,
// and its place as the lobby HUD.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "MainUIFixture.h"
#include "account/AccountManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "economy/store/energy/BuyEnergyController.h"
#include "economy/store/removeads/RemoveAdsModel.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/ScreenSafeArea.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/LobbyGameHooks.h"
#include "lobby/bonus/BonusFlyTargets.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "lobby/main/TopUIController.h"
#include "net/APIManager.h"
#include "net/MessageText.h"
#include "sdk/DeviceHelper.h"
#include "sdk/settings/ConfigurationController.h"
#include "support/engine/WorldTest.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/Notice4Controller.h"
#include "world/RestaurantModel.h"
#include "world/restaurant/LevelPropertyController.h"

namespace mainuitest {
namespace {

using MainUIControllerTest = MainUIFixture;

// The HUD is checked by address: the window has to be the very object LobbyServices::Hud returns,
// seen through its ILobbyHud base. After the windows are cleared and a frame has passed, both the
// static window lookup and the HUD must have let go of it.
TEST_F(MainUIControllerTest, OpensInTheWorldSceneWithItsTopBarAndAsTheLobbyHud) {
  MainUIController* window = OpenMainUI();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(MainUIController::GetUIWindow(), window);
  EXPECT_TRUE(window->View().MissingPaths().empty());
  ASSERT_TRUE(window->TopUIController);
  // The cast tells the kinds of top bar apart: the World scene must get the WorldTopUIController,
  // not just some TopUIController.
  EXPECT_TRUE(dynamic_cast<WorldTopUIController*>(window->TopUIController.Get()));
  EXPECT_TRUE(window->TopUIController->CoinImage);
  EXPECT_TRUE(window->TopUIController->DiamondIcon);
  EXPECT_TRUE(Shown(window->_fixedGroup));
  EXPECT_TRUE(window->MainUIActivityButtonListController);
  EXPECT_TRUE(window->MainUICommonButtonListController);
  EXPECT_EQ(&LobbyServices::Hud(), static_cast<ILobbyHud*>(window));

  UIManager::Instance()->ClearAllWindows();
  Step();
  EXPECT_EQ(MainUIController::GetUIWindow(), nullptr);
  EXPECT_NE(&LobbyServices::Hud(), static_cast<ILobbyHud*>(window)) << "the HUD goes with the window";
}

// Opens the window directly instead of through OpenMainUI, because that helper would enter the
// World scene first.
TEST_F(MainUIControllerTest, OutsideTheWorldSceneThereIsNoTopBarAndPlayDoesNothing) {
  EnterScene(SceneType::UpgradeShop);
  auto* window = UIManager::Instance()->OpenWindow<MainUIController>(MainUIController::kPath, UIWindowType::Fixed);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->TopUIController);
  // OnPlayClick is called without a button press, so the two checks after it cover both outcomes
  // of play: neither a restaurant window nor the rogue-like entry may result.
  window->OnPlayClick();
  EXPECT_EQ(LevelPropertyController::Get(), nullptr);
  EXPECT_EQ(features.rogueLikePlays, 0);
}

// The Activity scene's state as the event scene leaves it: showing the rogue-like event.
class RogueLikeSceneState : public FsmState<SceneFsm>, public IActivitySceneState {
 public:
  // With this type the test below expects the fixed column to be hidden and play to go to
  // RogueLikeTryPopPlay.
  int ShownActivityType() const override { return 36; }
};

TEST_F(MainUIControllerTest, InTheRogueLikeSceneOnlyTheFixedColumnIsHidden) {
  // Registered before EnterScene, which creates and initialises a new state machine; otherwise the
  // Activity scene would come up without the rogue-like state.
  SceneFsm::SetStateFactory(SceneType::Activity, [] { return std::make_unique<RogueLikeSceneState>(); });
  EnterScene(SceneType::Activity);
  auto* window = UIManager::Instance()->OpenWindow<MainUIController>(MainUIController::kPath, UIWindowType::Fixed);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Shown(window->_fixedGroup));
  EXPECT_TRUE(Shown(window->View().__ActivitiesGroupTransform)) << "the offers stay in reach";
  EXPECT_TRUE(Shown(window->View().__ResidentGroupTransform)) << "the event's own buttons stay";
  // The same call that does nothing in the UpgradeShop scene reaches the recording features here,
  // and RogueLikeTryPopPlay counts it once.
  window->OnPlayClick();
  EXPECT_EQ(features.rogueLikePlays, 1);
  UIManager::Instance()->ClearAllWindows();
  Step();
  // The factory belongs to the SceneFsm class, not to one machine, so it would carry over into
  // later tests. It is taken back after the window that reads the state is closed.
  SceneFsm::SetStateFactory(SceneType::Activity, nullptr);
}

// Screen box of a node (x0, y0, x1, y1) from its rectangle's world corners.
std::array<float, 4> Box(engine::GameObject* root, const char* path) {
  // An empty path means the root itself, which is how the badge is measured below.
  engine::GameObject* node = path[0] ? root->Find(path) : root;
  EXPECT_NE(node, nullptr) << path;
  // A node that is not found, or that has no RectTransform, gives a zero box instead of a null
  // access; the expectation above has already recorded the absent node.
  auto* rect = node ? dynamic_cast<engine::RectTransform*>(node->transform()) : nullptr;
  if (!rect) return {0, 0, 0, 0};
  const auto c = rect->GetWorldCorners();
  // Corners 0 and 2 are diagonal opposites, low and high, so the four numbers describe the whole
  // rectangle as long as it is not rotated.
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// The strict comparisons let boxes share an edge. For {0, 0, 10, 10} and {10, 0, 20, 10} the test
// b[0] < a[2] is 10 < 10, so they do not overlap; with b starting at 9 they do.
bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

TEST_F(MainUIControllerTest, SideListArrowsTheMonthCardLabelAndTheTaskIconLeaveEachOtherRoom) {
  EnterScene(SceneType::World);
  auto* window = UIManager::Instance()->OpenWindow<MainUIController>(MainUIController::kPath, UIWindowType::Fixed);
  ASSERT_NE(window, nullptr);
  // A frame passes before anything is measured, so the boxes are read after the layout has run.
  // The badge and the card below get their own frame for the same reason.
  Step();
  engine::GameObject* root = window->gameObject();
  // The arrows sit outside the scrolled area, so they never cover a button of the list.
  struct Pair { const char* a; const char* b; };
  const Pair clear[] = {
      {"__ContentFitterGroup/__ResidentGroup/__ScrollView", "__ContentFitterGroup/__ResidentGroup/ExtraGroup/ResidentGroupToTopButton"},
      {"__ContentFitterGroup/__ResidentGroup/__ScrollView", "__ContentFitterGroup/__ResidentGroup/ExtraGroup/ResidentGroupToBottomButton"},
      {"__ContentFitterGroup/__ActivitiesGroup/__ActivitiesScrollView", "__ContentFitterGroup/__ActivitiesGroup/ExtraGroup/ActivitiesGroupToTopButton"},
      {"__ContentFitterGroup/__ActivitiesGroup/__ActivitiesScrollView", "__ContentFitterGroup/__ActivitiesGroup/ExtraGroup/ActivitiesGroupToBottomButton"},
  };
  // Each pair is a scrolled area and one of its two arrows, for the resident and the activities
  // side. Both boxes are in world space, so nodes under different parents can be compared.
  for (const Pair& p : clear) EXPECT_FALSE(Overlap(Box(root, p.a), Box(root, p.b))) << p.a << " / " << p.b;

  // The achievement badge goes on the task entry's top-left corner; the task icon keeps clear of it.
  engine::GameObject* task = root->Find("__ContentFitterGroup/FixedGroup/ScrollView/Viewport/Content/TaskButton");
  ASSERT_NE(task, nullptr);
  // The badge becomes a child of the task entry, so its own layout decides where it sits on it.
  engine::GameObject* badge = engine::Resources::InstantiateLayout("UI/Common/AchievementButton", task);
  ASSERT_NE(badge, nullptr);
  Step();
  EXPECT_FALSE(Overlap(Box(task, "Icon"), Box(badge, ""))) << "the badge covers the task icon";
  EXPECT_FALSE(Overlap(Box(task, "Label"), Box(badge, ""))) << "the badge covers the task label";

  // The month card's label stands above its calendar art, the art is not drawn under it.
  engine::GameObject* card = engine::Resources::InstantiateLayout("UI/MonthCard/MonthCardBuyButton", root);
  ASSERT_NE(card, nullptr);
  Step();
  const auto art = Box(card, "Root");
  const auto label = Box(card, "Root/Label");
  // World y grows upward, so index 1 is a box's bottom and index 3 its top. The label's bottom has
  // to be at or above the art's top; touching is allowed.
  EXPECT_GE(label[1], art[3]) << "the label is drawn over the calendar";
  UIManager::Instance()->ClearAllWindows();
  Step();
}

// Panel, button face and MenuOpen have to change together; two presses must lead back to the
// closed state with the first sprite.
TEST_F(MainUIControllerTest, TheMenuButtonTogglesThePanelAndItsFace) {
  MainUIController* window = OpenMainUI();
  ASSERT_TRUE(window->SetListObj);
  ASSERT_TRUE(window->SetListImage);
  engine::Button* menu = window->View().IntegrationButtonButton.Get();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(Shown(window->SetListObj)) << "the panel starts closed";

  menu->Press();
  EXPECT_TRUE(Shown(window->SetListObj));
  EXPECT_EQ(window->SetListImage->SpriteName(), "button_integration_2");
  menu->Press();
  EXPECT_FALSE(Shown(window->SetListObj));
  EXPECT_FALSE(window->MenuOpen());
  EXPECT_EQ(window->SetListImage->SpriteName(), "button_integration");
}

// map1 and map2 go into Restaurants[0] and Restaurants[1], while openedMap is a map id and counts
// from 1.
struct PlayCase {
  const char* name;
  RestaurantState map1, map2;
  int openedMap;  // 0: no restaurant window
};

// The choice goes from the last map back to the first. With both unlocked, map 2 opens; with map 2
// locked, map 1 does; with both locked, no restaurant window appears.
TEST_F(MainUIControllerTest, PlayOpensTheLastRestaurantThatIsNotLocked) {
  const PlayCase cases[] = {
      {"both unlocked", RestaurantState::Unlocked, RestaurantState::Unlocked, 2},
      {"the second locked", RestaurantState::Unlocked, RestaurantState::Locked, 1},
      {"all locked", RestaurantState::Locked, RestaurantState::Locked, 0},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // a fresh world and save per case
    PutMapResources(2);
    UnlockMap(2);
    Enter();
    // Map 2's opening animation is saved as already played before the window opens, so it is not
    // still due when play is pressed.
    Mgr().WorldModel()->Restaurants[1]->SaveOpenAnimationPlayed(true);
    MainUIController* window = OpenMainUI();
    // Both maps must be in the world before their states are overwritten by index.
    ASSERT_EQ(Mgr().WorldController->RestaurantControllers.size(), 2u);
    // The states are written straight into the model after the window is open, so the play button
    // has to read them when it is pressed and not keep a choice made on opening.
    Mgr().WorldModel()->Restaurants[0]->RestauState = c.map1;
    Mgr().WorldModel()->Restaurants[1]->RestauState = c.map2;

    window->PlayButton->Press();
    Step();
    LevelPropertyController* restaurant = LevelPropertyController::Get();
    if (c.openedMap == 0) {
      EXPECT_EQ(restaurant, nullptr);
    } else {
      ASSERT_NE(restaurant, nullptr);
      // Parm is checked before it is used, so a window that opened without its parameters fails
      // the case instead of dereferencing null.
      ASSERT_TRUE(restaurant->Parm());
      EXPECT_EQ(restaurant->Parm()->MapId, c.openedMap);
    }
  }
}

// Both presses go to the same open window and the sale starts between them, so the button must ask
// HasGemSaleLive on each press. The recording store notes the calls in order: entry 0 without the
// sale, entry 1 with it.
TEST_F(MainUIControllerTest, TheStoreButtonOpensTheGiftTabOrThePurchaseTabDuringASale) {
  MainUIController* window = OpenMainUI();
  window->View().ShopButtonButton->Press();
  features.gemSale = true;
  window->View().ShopButtonButton->Press();
  ASSERT_EQ(store.opened.size(), 2u);
  EXPECT_EQ(store.opened[0].tab, ILevelUiStore::Tab::Giftbag);
  EXPECT_EQ(store.opened[1].tab, ILevelUiStore::Tab::Purchase);
  // The sale changes the tab and nothing else; popup, position and level are the same for both
  // calls.
  for (const auto& opened : store.opened) {
    EXPECT_FALSE(opened.popup);
    EXPECT_EQ(opened.position, ILevelUiStore::Position::lobby);
    EXPECT_EQ(opened.levelId, -1);
  }
}

// Counts the offer list's update requests as the bus delivers them.
struct UpdateCounter {
  // The listener captures this, so the counter must stay where it was built while it is
  // registered. The destructor removes the listener by its token before the object is gone.
  UpdateCounter() {
    token = EventDispatcher::Instance()->AddEventListener("MAIN_UI_ACTIVITY_BUTTON_LIST_UPDATE",
                                                          [this](BaseEvent&) { ++count; });
  }
  ~UpdateCounter() { EventDispatcher::Instance()->RemoveEventListener("MAIN_UI_ACTIVITY_BUTTON_LIST_UPDATE", token); }
  int count = 0;
  EventListenerToken token = 0;
};

class AdCheckTest : public MainUIFixture {
 protected:
  // Steps frames until the window has just run its ad check.
  void StepToACheck(MainUIController* window) {
    // AdRefresh reads 5 right after a check, which gives the tests a known starting point in the
    // cycle. The 1000 frame limit ends the loop if no check ever runs.
    for (int frame = 0; frame < 1000 && window->AdRefresh != 5; ++frame) Step();
    // ASSERT macros return from the function they stand in, which is why this helper returns void.
    ASSERT_EQ(window->AdRefresh, 5) << "no ad check ran";
  }
};

TEST_F(AdCheckTest, AnAllowedAdRefreshesTheOfferListWithinFiveSeconds) {
  // The counter exists before the window opens, so a request made while opening would count as
  // well.
  UpdateCounter updates;
  MainUIController* window = OpenMainUI();
  Step(60 * 10);  // ten seconds without an ad: no request
  EXPECT_EQ(updates.count, 0);

  StepToACheck(window);
  // The ad becomes available just after a check, so the window cannot notice it until the next
  // one.
  ads.available.insert(RewardedVideoPositionEnum::E_MainScene);
  // At 60 frames a second this is 285 frames, or 4.75 s, still short of the next check. The 30
  // frames after it reach 315, or 5.25 s, so the check and the delivery of its event fall in
  // between, with 15 frames of room on either side.
  Step(60 * 5 - 15);
  EXPECT_EQ(updates.count, 0) << "the next check is five seconds after the last";
  Step(30);
  EXPECT_EQ(updates.count, 1);
}

// A watch-ads button that is there and shown.
class ShownWatchAdsButton : public MainUIScrollListButton {
 public:
  // Nothing but the key is overridden; the test asserts below that the list counts such a button
  // as visible.
  std::string Key() override { return "test_watch_ads"; }
};

TEST_F(AdCheckTest, NoRequestWhileTheWatchAdsButtonIsShown) {
  using Type = MainUIActivityButtonListController::ButtonType;
  // Registered before the window opens, so the list can build this button when it is filled. The
  // button hangs under the list's content, or stands without a parent if there is none.
  MainUIActivityButtonListController::RegisterCreator(Type::WatchAds, [](engine::Transform* content) {
    auto* go = engine::GameObject::Create("WatchAds", content ? content->gameObject() : nullptr, true);
    return static_cast<IMainUIScrollListButton*>(go->AddComponent<ShownWatchAdsButton>());
  });
  UpdateCounter updates;
  ads.available.insert(RewardedVideoPositionEnum::E_MainScene);
  MainUIController* window = OpenMainUI();
  Step(2);
  // With an ad available, the shown button is the one thing that should hold the request back, so
  // the test stops here if it is not visible.
  ASSERT_TRUE(window->MainUIActivityButtonListController->GetButtonVisible(Type::WatchAds));
  // Requests made while the window opened and built its list are left out of the count.
  updates.count = 0;
  // 720 frames are twelve seconds, long enough for at least two of the five-second checks.
  Step(60 * 12);
  EXPECT_EQ(updates.count, 0);
  // The creators are registered on the class, so the test's button would otherwise turn up in
  // later windows.
  MainUIActivityButtonListController::ResetCreators();
}

// Opening the window asks for each red point refresh once, even when the button stays hidden.
TEST_F(MainUIControllerTest, TheMailButtonShowsOnlyWithMailOrGifts) {
  MainUIController* window = OpenMainUI();
  Step(2);
  EXPECT_FALSE(Shown(window->View().LetterButtonTransform)) << "no mail, no gifts";
  EXPECT_EQ(features.mailRedPointRefreshes, 1);
  EXPECT_EQ(features.giftRedPointRefreshes, 1);

  // Changing the count does not tell the window anything; the event makes it look again. One gift
  // is enough, as the system mail count is still 0.
  features.friendGifts = 1;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshMailboxVisible>());
  Step(2);
  EXPECT_TRUE(Shown(window->View().LetterButtonTransform));
}

// The version has to be set before the window opens, because the button's visibility is checked
// straight after opening. The singleton is handed out const, hence the casts.
TEST_F(MainUIControllerTest, TheDebugButtonIsHiddenInReleaseBuildsOnly) {
  const auto saved = ConfigurationController::Instance().version;
  for (const bool release : {false, true}) {
    SCOPED_TRACE(release ? "release" : "debug");
    SetUp();  // a fresh world per case
    // SetUp does not reset the features member, so the entry recorded in the debug case would
    // still be there in the release case, which expects 0.
    features.debugButtons.clear();
    const_cast<ConfigurationController&>(ConfigurationController::Instance()).version =
        release ? VersionStatus::RELEASE : VersionStatus::DEBUG;
    MainUIController* window = OpenMainUI();
    EXPECT_EQ(Shown(window->View().DebugButtonTransform), !release);
    EXPECT_EQ(features.debugButtons.size(), release ? 0u : 1u);
    // Put back at the end of each round, as the configuration is shared by the whole process.
    const_cast<ConfigurationController&>(ConfigurationController::Instance()).version = saved;
  }
}

TEST_F(MainUIControllerTest, FeatureEntriesFollowTheirRulesAndTheIconIsLookedUpOnlyToShow) {
  // The task flag is set before opening and picked up by it; the gallery flag changes afterwards
  // and takes effect through RefreshButtonShow. That one flag shows both the gallery and the
  // draw-card button.
  features.taskIcon = true;
  MainUIController* window = OpenMainUI();
  EXPECT_TRUE(Shown(window->View().TaskButtonTransform));
  EXPECT_FALSE(Shown(window->View().GalleryButtonTransform));
  features.galleryIcon = true;
  window->RefreshButtonShow();
  EXPECT_TRUE(Shown(window->View().GalleryButtonTransform));
  EXPECT_TRUE(Shown(window->View().GalleryDrawCardButtonTransform));

  // _acitvityIcon is filled by the first call that shows it, so a hide that comes first must leave
  // it empty.
  window->ShowSelectPlayButtonIcon(false, MainUIController::kExpressRaceActivityType);
  EXPECT_FALSE(window->_acitvityIcon) << "hiding first does not look the icon up";
  features.expressRace = true;
  window->ShowSelectPlayButtonIcon(true, MainUIController::kExpressRaceActivityType);
  ASSERT_TRUE(window->_acitvityIcon);
  EXPECT_TRUE(Shown(window->_acitvityIcon));
  EXPECT_EQ(window->_activityType2ContorlActivityIcon, MainUIController::kExpressRaceActivityType);
  // Hiding with type 0 still hides the icon that was shown for the express race.
  window->ShowSelectPlayButtonIcon(false, 0);
  EXPECT_FALSE(Shown(window->_acitvityIcon));
}

// The lobby's installed hooks, taken back after each test.
class LobbyHooksTest : public MainUIFixture {
 protected:
  void SetUp() override {
    MainUIFixture::SetUp();
    InstallLobbyGameHooks();
  }
  // These hooks are static and outlive the fixture. They are cleared before the base tears the
  // world down, which also drops the test's lambdas that refer to its local variables.
  void TearDown() override {
    Notice4Controller::SetFlySprite(nullptr);
    Notice4Controller::SetCakeIconSource(nullptr);
    BonusFlyTargets::SetEventCakeIconSource(nullptr);
    BuyEnergyController::SetFriendsEntry(nullptr);
    MainUICommonButtonListController::ResetCreators();
    RemoveAdsModel::SetLobbyButtonRemover(nullptr);
    MainUIFixture::TearDown();
  }
};

// The destination is chosen in order: the lobby's cake counter, then the event scene's, then none.
// The number of flights goes 0, 1, 2 and stays 2 for the item that does not fly.
TEST_F(LobbyHooksTest, TheItemNoticesSmallFoodFliesToTheLobbysCakeCounter) {
  std::vector<engine::Transform*> flights;  // the destinations
  // Replaces the animation with a record of where it would have gone; the hook that finds the
  // lobby's counter stays as installed.
  Notice4Controller::SetFlySprite([&](std::shared_ptr<engine::Sprite>, engine::Transform*, engine::Transform* to, float,
                                      float) { flights.push_back(to); });
  // Opens the notice for one item and presses OK, since the flight starts when the notice is
  // confirmed.
  auto notify = [](int item) {
    auto* notice =
        UIManager::Instance()->OpenWindow<Notice4Controller>(Notice4Controller::kPath, UIWindowType::PopupTip);
    ASSERT_NE(notice, nullptr);
    notice->SetData(nullptr, 1, "title", nullptr, item);
    ASSERT_NE(notice->view.OKButton.Get(), nullptr);
    notice->view.OKButton->Press();
  };

  notify(Notice4Controller::kSmallFoodItemId);  // no lobby window, no event scene: nowhere to fly
  Step(2);
  EXPECT_TRUE(flights.empty());

  // An event scene's own cake counter takes it while the lobby is closed.
  engine::GameObject* eventCake = engine::GameObject::Create("EventCake");
  BonusFlyTargets::SetEventCakeIconSource([&] { return eventCake->transform(); });
  notify(Notice4Controller::kSmallFoodItemId);
  Step(2);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0], eventCake->transform());

  MainUIController* window = OpenMainUI();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->CakeIcon);
  notify(Notice4Controller::kSmallFoodItemId);
  Step(2);
  ASSERT_EQ(flights.size(), 2u);
  EXPECT_EQ(flights[1], window->CakeIcon->gameObject()->transform()) << "the lobby's counter comes first";

  // Both counters can be reached by now, so it is the item id alone that stops the flight.
  notify(Notice4Controller::kSmallFoodItemId + 1);  // another item does not fly
  Step(2);
  EXPECT_EQ(flights.size(), 2u);
}

// The letter button asks for the client configuration and logs the reply in
// its text form: the fixed sentence, never the reply's contents.
class MainUILetterLogTest : public MainUIFixture {
 protected:
  // The loopback server has to be in place before the fixture boots, so that the API layer starts
  // out against it.
  void BeforeBoot() override {
    MainUIFixture::BeforeBoot();
    testsupport::UseApiServer(server);
  }
  testsupport::LoopbackApiServer server{"letter-log-secret"};
};

TEST_F(MainUILetterLogTest, TheConfigReplyIsLoggedAsTheFixedSentence) {
  // The reply carries a marker text that can be searched for in the log afterwards.
  server.On("CGetConfig", [](const testsupport::ApiCall&) {
    CorvaneKit::Network::API::Protocol::SGetConfig reply;
    reply.mutable_config()->set_json(R"({"player":"private-value-123"})");
    return testsupport::ApiReply::With(reply);
  });
  // The account takes over a login before the click, so the configuration request is sent with a
  // token in place.
  CorvaneKit::Network::API::Protocol::SLogin login;
  login.set_token("token");
  login.set_expire(3'600'000);
  CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
  CorvaneKit::Network::API::APIManager::Instance();
  MainUIController* window = OpenMainUI();
  ASSERT_NE(window, nullptr);
  // Installed after the window has opened, so the log holds what the click and its reply write. It
  // stays until the requests have settled, because the reply arrives later than the click.
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  window->OnClickLetterBtn();
  ASSERT_TRUE(testsupport::SettleRequests());
  engine::Debug::SetHandler(nullptr);
  int asked = 0;
  // Adds 1 for each matching call. Exactly one request must have reached the server, or the log
  // checks below would say nothing about a reply.
  for (const auto& call : server.Calls()) asked += call.requestName == "CGetConfig";
  ASSERT_EQ(asked, 1);
  // Finding the fixed sentence shows that the reply was logged at all, which gives the absence of
  // the marker its meaning.
  EXPECT_TRUE(log->Contains(CorvaneKit::Network::API::kMessageTextForm));
  EXPECT_FALSE(log->Contains("private-value-123")) << "a reply's contents reached the log";
}

// On a full-screen iPhone the side groups and the menu keep clear of the notch:
// the group's horizontal offsets take half the safe area's left inset on the
// side the notch is on, and the menu panel stands left of the inset in
// landscape right.
class MainUIOrientationTest : public MainUIFixture {
 protected:
  void SetUp() override {
    MainUIFixture::SetUp();
    CorvaneKit::DeviceHelper::SetFullScreenIOSForTesting(true);
  }
  // The flag, the orientation and the safe area are process-wide. A safe area as large as the
  // screen has no insets, so later tests are laid out without a notch.
  void TearDown() override {
    CorvaneKit::DeviceHelper::SetFullScreenIOSForTesting(false);
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    engine::SetScreenSafeArea(engine::Rect{0, 0, static_cast<float>(engine::Screen::Width()),
                                             static_cast<float>(engine::Screen::Height())});
    MainUIFixture::TearDown();
  }
  // Distance of the left edge from its anchor. With x = 22, a size delta of -44 and a pivot of 0.5
  // it is 22 + 22 = 44.
  static float OffsetMinX(const engine::RectTransform& r) { return r.anchoredPosition.x - r.sizeDelta.x * r.pivot.x; }
  // Distance of the right edge from its anchor. The same values give 22 - 22 = 0; with x = -22 the
  // left edge is at 0 and this one at -44.
  static float OffsetMaxX(const engine::RectTransform& r) {
    return r.anchoredPosition.x + r.sizeDelta.x * (1 - r.pivot.x);
  }
  static float OffsetMinY(const engine::RectTransform& r) { return r.anchoredPosition.y - r.sizeDelta.y * r.pivot.y; }
  static float OffsetMaxY(const engine::RectTransform& r) {
    return r.anchoredPosition.y + r.sizeDelta.y * (1 - r.pivot.y);
  }
};

TEST_F(MainUIOrientationTest, TheSideGroupsAndTheMenuMoveByTheSafeAreaInsetForEachOrientation) {
  const int width = engine::Screen::Width(), height = engine::Screen::Height();
  // Both sides get an inset of 89, so a difference between the orientations comes from the
  // orientation and not from the area.
  engine::SetScreenSafeArea(engine::Rect{89, 0, static_cast<float>(width - 89 * 2), static_cast<float>(height)});
  struct Case {
    engine::ScreenOrientation orientation;
    float offsetMinX, offsetMaxX;
    bool menuAtInset;
  };
  const std::vector<Case> cases{
      {engine::ScreenOrientation::LandscapeRight, 0, -44, true},  // 89 * 0.5 truncated
      {engine::ScreenOrientation::LandscapeLeft, 44, 0, false},
      {engine::ScreenOrientation::Portrait, 44, 0, false},
  };
  engine::Screen::SetOrientation(cases[0].orientation);
  MainUIController* window = OpenMainUI();
  ASSERT_NE(window, nullptr);
  engine::RectTransform* fitter = window->View().__ContentFitterGroupRectTransform.Get();
  ASSERT_NE(fitter, nullptr);
  ASSERT_TRUE(window->SetListObj);
  // The layout's frame fills the window, so the layout it gets changes nothing vertically.
  EXPECT_FLOAT_EQ(OffsetMinY(*fitter), 0);
  EXPECT_FLOAT_EQ(OffsetMaxY(*fitter), 0);
  // Keeps the menu's starting y and z, as the layout may move it along x and nowhere else.
  const engine::Vector3 menuBefore = window->SetListObj->LocalPosition();
  auto* menuParent = dynamic_cast<engine::RectTransform*>(window->View().IntegrationButtonTransform.Get());
  ASSERT_NE(menuParent, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.orientation));
    // Vertical offsets left from elsewhere are set back to 0 with the horizontal ones.
    fitter->anchoredPosition.y = -15;
    // With a pivot of 0.5 these values would put the vertical offsets at 270 and -300, so the
    // zeros expected below show that the layout resets them.
    fitter->sizeDelta.y = -570;
    // The event carries no orientation, so the screen must already have the new one when the
    // window handles it.
    engine::Screen::SetOrientation(c.orientation);
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<ScreenOrientationChangedEvent>());
    Step();  // the bus delivers in the next frame
    EXPECT_FLOAT_EQ(OffsetMinX(*fitter), c.offsetMinX);
    EXPECT_FLOAT_EQ(OffsetMaxX(*fitter), c.offsetMaxX);
    EXPECT_FLOAT_EQ(OffsetMinY(*fitter), 0);
    EXPECT_FLOAT_EQ(OffsetMaxY(*fitter), 0);
    const engine::Vector3 menu = window->SetListObj->LocalPosition();
    // In landscape right the panel stands 50 pixels left of the inset: on a screen 1000 wide that
    // is x = 861, converted into the space of the menu button that holds it. In the other
    // orientations it is back at 0.
    const float menuX =
        c.menuAtInset ? CommonUtils::ScreenToCanvasPos(menuParent, engine::Vector3{width - 89.0f - 50.0f, 0, 0}).x : 0;
    EXPECT_FLOAT_EQ(menu.x, menuX);
    EXPECT_FLOAT_EQ(menu.y, menuBefore.y);
    EXPECT_FLOAT_EQ(menu.z, menuBefore.z);
  }
}

// No orientation event is sent here, so the offsets must come from the layout the window does
// itself after opening.
TEST_F(MainUIOrientationTest, OpeningTheWindowLaysItOutAfterTheDelayedStep) {
  // A left inset of 120 gives half of that, 60, as the left offset in portrait, while the right
  // one stays 0. Area and orientation are set before opening so that the delayed step finds them.
  engine::SetScreenSafeArea(engine::Rect{120, 0, 800, 1920});
  engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  MainUIController* window = OpenMainUI();
  ASSERT_NE(window, nullptr);
  engine::RectTransform* fitter = window->View().__ContentFitterGroupRectTransform.Get();
  ASSERT_NE(fitter, nullptr);
  Step(30);  // a frame and 0.1 s
  EXPECT_FLOAT_EQ(OffsetMinX(*fitter), 60);
  EXPECT_FLOAT_EQ(OffsetMaxX(*fitter), 0);
}

}  // namespace
}  // namespace mainuitest
