// The game's handler of SDK bus events and the payloads of the SDK events.
#include "engine/BuildPaths.h"
#include "boot/SDKEventsHandler.h"
#include "boot/SceneStates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountEvents.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/SDKEventsHooks.h"
#include "app/SceneFsm.h"
#include "boot/SceneStates.h"
#include "config/ConfigHubManager.h"
#include "engine/Preferences.h"
#include "assets/DownloadFileEvent.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Selectable.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "account/AccountEvents.h"
#include "world/ClientMgr.h"

namespace sdk_events_handler_test {
using namespace CorvaneKit;

namespace {

using Corvane::SDKEventsHandler;
using Corvane::SDKEventsHooks;

// Tests raise events on the SDK bus and watch what the handler component does with them: calls
// into the hooks, notices, scene changes or events on the game's own bus. The handler lives on
// `holder`, so destroying that object ends its listening.
class SDKEventsHandlerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
    // `hooks` is a reference to the shared instance, so this assignment empties that instance. It
    // happens before the handler is added, so nothing from an earlier test can be called.
    hooks = SDKEventsHooks{};
    holder = engine::GameObject::Create("SDKEventsHandler");
    handler = holder->AddComponent<SDKEventsHandler>();
  }
  void TearDown() override {
    // The hooks hold lambdas that capture a test's local variables by reference. They are dropped
    // before the world is torn down, so a late event cannot reach variables that no longer exist.
    SDKEventsHooks::Instance() = SDKEventsHooks{};
    WorldTest::TearDown();
    RegisterSceneStates();  // the game's states, as the entry object registers them
  }
  static bool NoticeOpen() { return Corvane::UIManager::Instance()->IsWindowOpen(NoticeController::kPath); }
  // Returns nothing because the ASSERT macros need a void function. A failed assertion ends only
  // this helper and the calling test runs on.
  static void PressNoticeOk() {
    auto* notice = Corvane::UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->view.OKButton);
    notice->view.OKButton->onClick.Invoke();
  }
  // A scene state that records what it was entered with.
  struct RecordingState : SceneFsm::State {
    // Each scene change builds a new state object, so the record is kept in static members. They
    // are not cleared between tests, which is why tests compare the count with one taken
    // beforehand.
    explicit RecordingState(SceneType type) : type(type) {}
    void Enter(const ObjectArray& objs) override {
      ++entered[type];
      // The type is checked first because any_cast throws on a mismatch. Entering without a scene
      // type as first argument leaves the last target unchanged.
      if (!objs.empty() && objs[0].type() == typeid(SceneType)) lastTarget = std::any_cast<SceneType>(objs[0]);
    }
    SceneType type;
    static inline std::map<SceneType, int> entered;
    static inline SceneType lastTarget = SceneType::Non;
  };
  // A scene state machine whose states only record, standing in `current`.
  static SceneFsm* BootScenes(SceneType current) {
    // The recording factories replace the game's own states and must be set before the first
    // ChangeScene, which creates a state through them. TearDown registers the real ones again.
    for (SceneType type : {SceneType::Loading, SceneType::Login, SceneType::World})
      SceneFsm::SetStateFactory(type, [type] { return std::make_unique<RecordingState>(type); });
    auto* fsm = engine::GameObject::Create("SceneFsm")->AddComponent<SceneFsm>();
    fsm->ChangeScene(current, {});
    Step(4);
    EXPECT_EQ(fsm->GetCurrSceneType(), current);
    // Set by hand so that a test can see the handler clear it; a return to login leaves it false.
    fsm->ClientInited = true;
    return fsm;
  }

  SDKEventsHooks& hooks = SDKEventsHooks::Instance();
  engine::GameObject* holder = nullptr;
  SDKEventsHandler* handler = nullptr;
};

// The highest level decides. On the fresh save the conflict is resolved for the server at once and
// no choice is offered; with MaxLevel at 3 the same event opens the choice and resolves nothing.
TEST_F(SDKEventsHandlerTest, AConflictBeforeAnyPassedLevelTakesTheServerSaveWithoutAWindow) {
  Storage::StorageManager::Instance()->Init(
      {std::make_shared<Storage::StorageCommon>(), std::make_shared<Storage::StorageCook>()});
  // The optional separates three outcomes: no resolution heard, resolved with the local save, and
  // resolved with the server's.
  std::optional<bool> resolvedWithServer;
  auto sub = EventManager::Instance().Subscribe<ProfileResolvedEvent>(
      [&](ProfileResolvedEvent& e) { resolvedWithServer = e.server; });
  Network::API::Protocol::Profile server;
  server.set_json("{}");
  bool choiceOpened = false;
  hooks.chooseProgressSetData = [&](const Network::API::Protocol::Profile&) { choiceOpened = true; };
  EventManager::Instance().Trigger<ProfileConflictEvent>()->Data(server).Trigger();
  EXPECT_EQ(resolvedWithServer, true);
  EXPECT_FALSE(choiceOpened);

  // Cleared so that the first conflict's answer cannot be mistaken for one to the second.
  resolvedWithServer.reset();
  Storage::StorageManager::Instance()->GetStorage<Storage::StorageCook>().MaxLevel.Set(3);
  EventManager::Instance().Trigger<ProfileConflictEvent>()->Data(server).Trigger();
  EXPECT_FALSE(resolvedWithServer.has_value());
  EXPECT_TRUE(choiceOpened);
}

// The deletion flag excuses a single event. The first login elsewhere only clears it; an identical
// second one finds it off, opens the notice and reports the choice window as open.
TEST_F(SDKEventsHandlerTest, ADuplicateLoginRightAfterAConfirmedDeletionOnlyClearsTheFlag) {
  std::vector<bool> choiceFlag;
  hooks.setChooseProgressOpen = [&](bool open) { choiceFlag.push_back(open); };
  ClientMgr::Instance()->IsDeletionConfirm = true;
  EventManager::Instance().Trigger<AccountLoginOtherDeviceEvent>()->Data().Trigger();
  Step(2);
  EXPECT_FALSE(ClientMgr::Instance()->IsDeletionConfirm);
  EXPECT_FALSE(NoticeOpen());
  EXPECT_TRUE(choiceFlag.empty());

  EventManager::Instance().Trigger<AccountLoginOtherDeviceEvent>()->Data().Trigger();
  Step(2);
  EXPECT_TRUE(NoticeOpen());
  EXPECT_EQ(choiceFlag, std::vector<bool>{true});
}

// The run order belongs to the keys, not to the joining: "achievements" joins last and runs first,
// while "store offers" joins first and runs seventh. Nine Add calls give eight refreshes, because
// the second "gallery" replaces the first in its place.
TEST_F(SDKEventsHandlerTest, TheFeaturesRefreshAfterTheSaveWasReplacedAchievementsFirstAndTheSaleLast) {
  std::vector<std::string> refreshed;
  // Joined in another order than the one they run in; a key added again keeps one place.
  for (const char* key : {"store offers", "gallery", "piggy bank 2022", "daily tasks", "other", "event albums",
                          "piggy bank", "achievements"})
    hooks.refreshAfterProfileReplaced.Add(key, [&refreshed, key] { refreshed.push_back(key); });
  hooks.refreshAfterProfileReplaced.Add("gallery", [&] { refreshed.push_back("gallery again"); });
  EventManager::Instance().Trigger<ProfileReplacedEvent>()->Data(false).Trigger();
  EXPECT_EQ(refreshed, (std::vector<std::string>{"achievements", "daily tasks", "gallery again", "event albums",
                                                 "piggy bank", "piggy bank 2022", "store offers", "other"}));
}

// A replaced profile: in the login scene only the client's start flag is
// cleared; otherwise a save without a player goes back to login at once and
// any other waits for the player's OK on the notice. The features refresh in
// every case.
TEST_F(SDKEventsHandlerTest, AReplacedProfileGoesBackToLoginAsTheSceneAndTheSaveSay) {
  // `clear` is what the event carries, and `notice` is what the player should see. The login row
  // expects no scene change, the cleared save one at once, and the other player's save one only
  // after OK.
  struct Case {
    const char* name;
    bool inLogin;
    bool clear;
    bool notice;
  } cases[] = {
      {"login scene", true, false, false},
      {"no player in the new save", false, true, false},
      {"another player's save", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneFsm* fsm = BootScenes(c.inLogin ? SceneType::Login : SceneType::World);
    int refreshes = 0;
    // Reusing the key "test" replaces the callback of the previous pass, which refers to a counter
    // that no longer exists.
    hooks.refreshAfterProfileReplaced.Add("test", [&] { ++refreshes; });
    const int loadingBefore = RecordingState::entered[SceneType::Loading];
    EventManager::Instance().Trigger<ProfileReplacedEvent>()->Data(c.clear).Trigger();
    Step(4);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(fsm->ClientInited, c.notice) << "cleared at once unless the notice waits";
    EXPECT_EQ(NoticeOpen(), c.notice);
    // Evaluates to 1 only for the middle row, the one that leaves for login without asking.
    EXPECT_EQ(RecordingState::entered[SceneType::Loading] - loadingBefore, c.inLogin || c.notice ? 0 : 1);
    if (c.notice) {
      PressNoticeOk();
      Step(4);
      EXPECT_FALSE(fsm->ClientInited);
      EXPECT_EQ(RecordingState::entered[SceneType::Loading] - loadingBefore, 1) << "the OK goes back to login";
      EXPECT_EQ(RecordingState::lastTarget, SceneType::Login);
    }
    // The next pass creates its own state machine, so this one must be gone before then.
    engine::Destroy(fsm->gameObject());
    Step(2);
  }
}

// A Facebook token that is no longer active: the notice's OK asks for the
// token's re-authorisation at the next login and goes back to login.
TEST_F(SDKEventsHandlerTest, AnInactiveFacebookTokenAsksForItsReauthorisationAtTheNextLogin) {
  // Standing in World makes the return to login visible as a change of scene.
  SceneFsm* fsm = BootScenes(SceneType::World);
  EventManager::Instance().Trigger<ReauthFacebookAccessTokenComfirmEvent>()->Data().Trigger();
  Step(2);
  ASSERT_TRUE(NoticeOpen());
  // Showing the notice must not store the request yet; it is the OK press that writes it.
  EXPECT_FALSE(engine::Preferences::HasKey("FBAccessTokenReauth"));
  const int loadingBefore = RecordingState::entered[SceneType::Loading];
  PressNoticeOk();
  Step(4);
  EXPECT_EQ(engine::Preferences::GetInt("FBAccessTokenReauth"), 1);
  EXPECT_FALSE(fsm->ClientInited);
  EXPECT_EQ(RecordingState::entered[SceneType::Loading] - loadingBefore, 1);
  // The way back to login runs through the Loading state, which is entered with Login as its
  // target, so both the count and the target are checked.
  EXPECT_EQ(RecordingState::lastTarget, SceneType::Login);
}

TEST_F(SDKEventsHandlerTest, EachFacebookReauthorisationStepSendsItsGameEventOnce) {
  using RM9 = Network::API::Protocol::BiEventRM9;
  testsupport::BootLevelServices(0);  // the analytics sender and a save
  EventManager::Instance().Trigger<ReauthFacebookDataAccessPopEvent>()->Data().Trigger();
  EventManager::Instance().Trigger<ReauthFacebookDataAccessSuccessEvent>()->Data().Trigger();
  EventManager::Instance().Trigger<ReauthFacebookDataAccessFailureEvent>()->Data().Trigger();
  EventManager::Instance().Trigger<ReauthFacebookAccessTokenPopEvent>()->Data().Trigger();
  EventManager::Instance().Trigger<ReauthFacebookAccessTokenSuccessEvent>()->Data().Trigger();
  EventManager::Instance().Trigger<ReauthFacebookAccessTokenFailureEvent>()->Data().Trigger();
  std::vector<int> sent;
  // The queue may hold other analytics as well. Messages without a game event count as type 0, and
  // the range from 243 to 251 keeps the re-authorisation events in the order they were sent.
  for (const auto& m : testsupport::QueuedRm9Events()) {
    const int type = m.has_game_event() ? static_cast<int>(m.game_event().game_event_type()) : 0;
    if (type >= 243 && type <= 251) sent.push_back(type);
  }
  // The range covers nine numbers but six are expected, so a duplicate or any additional event
  // inside it fails the comparison too.
  EXPECT_EQ(sent, (std::vector<int>{RM9::GAME_EVENT_REAUTH_FACEBOOK_DATA_ACCESS_POP,
                                    RM9::GAME_EVENT_REAUTH_FACEBOOK_DATA_ACCESS_SUCCESS,
                                    RM9::GAME_EVENT_REAUTH_FACEBOOK_DATA_ACCESS_FAILURE,
                                    RM9::GAME_EVENT_REAUTH_FACEBOOK_ACCESS_TOKEN_POP,
                                    RM9::GAME_EVENT_REAUTH_FACEBOOK_ACCESS_TOKEN_SUCCESS,
                                    RM9::GAME_EVENT_REAUTH_FACEBOOK_ACCESS_TOKEN_FAILURE}));
  ASSERT_EQ(sent.size(), 6u);
  // The numeric values are pinned as well as the names, since the filter above depends on them.
  EXPECT_EQ(sent[0], 243);
  EXPECT_EQ(sent[5], 251);
}

// The event is raised on the SDK bus and heard on the game's dispatcher under a string name, so
// this covers the forwarding between the two.
TEST_F(SDKEventsHandlerTest, AConfigHubUpdateReachesTheGameBus) {
  int heard = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("OnConfigHubUpdated",
                                                                      [&](BaseEvent&) { ++heard; });
  EventManager::Instance().Trigger<Corvane::ConfigHub::ConfigHubUpdatedEvent>()->Data().Trigger();
  Step(2);
  EXPECT_EQ(heard, 1);
  // The listener refers to a local counter and the dispatcher outlives the test, so it has to be
  // removed before the counter goes away.
  EventDispatcher::Instance()->RemoveEventListener("OnConfigHubUpdated", token);
}

TEST_F(SDKEventsHandlerTest, ABurstOfFinishedDownloadsRefreshesOnceASecondAfterTheLast) {
  int checks = 0;
  int finished = 0;
  hooks.checkEventResources.Add("test", [&] {
    ++checks;
    // Checked inside the hook because the order cannot be seen afterwards: once both have run, the
    // two counters look the same whichever came first.
    EXPECT_EQ(finished, 0) << "the events check their bundles before the game hears of the end";
  });
  auto token = EventDispatcher::Instance()->AddEventListener("DOWNLOAD_FINISH",
                                                                      [&](BaseEvent&) { ++finished; });
  auto raise = [](const char* stage) {
    EventManager::Instance().Trigger<DownloadFileEvent>()->Data("ui.ab", stage, 10, "").Trigger();
  };
  // The debounce runs on the device clock: wait for it on a condition.
  auto stepUntil = [](const std::function<bool()>& done) {
    // The limit ends the test with a failure if the refresh never comes. The short sleep lets real
    // time pass, which stepping frames alone would not do.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < end) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  };
  // Three events arrive back to back, and no check may run while they are being raised; the single
  // refresh comes later.
  for (int i = 0; i < 3; ++i) raise("finish");
  EXPECT_EQ(checks, 0);
  ASSERT_TRUE(stepUntil([&] { return checks > 0; }));
  // Neither stage may start another refresh: the name is matched with its case, so "Finish" is not
  // "finish", and an IOException is no finished download.
  raise("Finish");
  raise("IOException");
  // Longer than the debounce: nothing else comes.
  const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  // The condition is the passing of time itself, so frames keep running for 1.5 seconds and a
  // refresh wrongly started by the two stages above would show up in the counters.
  stepUntil([&] { return std::chrono::steady_clock::now() > later; });
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(finished, 1) << "one DownloadFinishEvent for the burst";
  EventDispatcher::Instance()->RemoveEventListener("DOWNLOAD_FINISH", token);
  EXPECT_FALSE(NoticeOpen());
  // A full disk is the stage the player is told about; the IOException before it opened no notice.
  raise("DiskFullException");
  Step(2);
  EXPECT_TRUE(NoticeOpen());
}

// The first link proves that the hook is connected. The hook stays set after the destruction, so
// if the count remains at 1, it is the handler that has stopped listening.
TEST_F(SDKEventsHandlerTest, ADestroyedHandlerHearsNothing) {
  int deepLinks = 0;
  hooks.deepLink = [&](DeepLinkEvent&) { ++deepLinks; };
  EventManager::Instance().Trigger<DeepLinkEvent>()->Data(nullptr).Trigger();
  EXPECT_EQ(deepLinks, 1);
  engine::Destroy(holder);
  Step(2);
  EventManager::Instance().Trigger<DeepLinkEvent>()->Data(nullptr).Trigger();
  EXPECT_EQ(deepLinks, 1);
}

TEST_F(SDKEventsHandlerTest, TheAssetChecksClearEventTakesTheGamesUiRootAway) {
  Corvane::UIRoot* root = Corvane::UIRoot::Instance();
  ASSERT_NE(root, nullptr);
  // An engine Ref tests false once its object is destroyed, so it can be checked after the event,
  // when a plain pointer would be left dangling.
  engine::Ref<engine::GameObject> rootObject = root->gameObject();
  ASSERT_TRUE(rootObject);
  EventManager::Instance().Trigger<AssetCheckClearEvent>()->Data().Trigger();
  Step(2);
  EXPECT_FALSE(rootObject) << "the check scene starts without the game's windows";
}

// Uses no fixture, since the payloads are filled directly and need neither a world nor a handler.
TEST(SDKEventPayloadTest, DeepLinkFieldsComeFromExactQueryNames) {
  NameValueCollection routeOnly;
  routeOnly.Add("route", "coupon");
  DeepLinkEvent a;
  a.Data(&routeOnly);
  EXPECT_EQ(a.route, "coupon");
  EXPECT_EQ(a.title, "");
  EXPECT_EQ(a.rawData.Count(), 1u);

  NameValueCollection capital;
  capital.Add("Route", "coupon");
  DeepLinkEvent b;
  b.Data(&capital);
  // "Route" does not match "route", so the field stays blank, yet the pair is still kept in the
  // raw data for whoever reads it there.
  EXPECT_EQ(b.route, "");
  EXPECT_EQ(b.rawData.Get("Route"), "coupon");

  DeepLinkEvent none;
  // A link without a query passes null, which has to give an empty collection.
  none.Data(nullptr);
  EXPECT_EQ(none.rawData.Count(), 0u);

  AdsOnCurrencySpend spend;
  spend.Data("coins", -5);
  // A spend of -5 leaves the cut at 0, while 7 on the same object is taken as it is.
  EXPECT_EQ(spend.cut, 0);
  spend.Data("coins", 7);
  EXPECT_EQ(spend.cut, 7);
}

}  // namespace

}  // namespace sdk_events_handler_test
