/*
 * Checks the start-up component that the plug-in creates: what it does once the dependency check
 * answers, and how it passes on the player id, tokens, push messages and dynamic links. Tests feed
 * the static FirebaseService, whose work arrives from another thread, so a Deliver (wait for idle,
 * then one frame) comes between an input and the checks on its effects. Results are read from the
 * save, the event manager, the opened addresses and the captured log. The last fixture adds a
 * loopback server to follow a token's report through login, failure and retry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FirebaseTestSupport.h"
#include "account/AccountManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "plugins/adaptra/firebase/FirebasePlugin.h"
#include "plugins/adaptra/firebase/FirebaseState.h"
#include "plugins/firebase/CrashlyticsInit.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"

namespace firebasetest {
namespace {

using Adaptra::FirebaseState;
using Corvane::CrashlyticsInit;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;

class CrashlyticsInitTest : public FirebaseTest {
 protected:
  void SetUp() override {
    FirebaseTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    // The handler is set globally, so it is taken out before the world is torn down; otherwise it
    // would go on recording after this test.
    engine::Debug::SetHandler(nullptr);
    FirebaseTest::TearDown();
  }

  // The plug-in starts; its component runs its first frame and hears the dependency check.
  CrashlyticsInit* StartService() {
    plugin = std::make_unique<Adaptra::FirebasePlugin>();
    plugin->Initialize();
    CrashlyticsInit* init = engine::FindObjectOfType<CrashlyticsInit>();
    // EXPECT plus a null check, because ASSERT can't be used in a function that returns a value.
    // Null is passed on, so callers assert on the result themselves.
    EXPECT_NE(init, nullptr);
    if (init) {
      EXPECT_EQ(init->gameObject()->Name(), CrashlyticsInit::kObjectName);
    }
    // Order matters: the first frame lets the component start its dependency check, then Deliver
    // waits for the service's thread and runs another frame in which the answer takes effect.
    Step();
    Deliver();
    return init;
  }
  static StorageCommon& Common() { return *StorageManager::LoadedStorage<StorageCommon>(); }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
  std::unique_ptr<Adaptra::FirebasePlugin> plugin;
};

TEST_F(CrashlyticsInitTest, AvailableDependenciesMakeTheServiceReadyAndTagThePlayerOnceKnown) {
  // Set to true first, so that the false read after Initialize proves a reset and not just a
  // default. StartService isn't used because it would run the dependency check before the flag
  // could be read.
  FirebaseState::Instance().Initialized = true;  // cleared by the plug-in's start
  plugin = std::make_unique<Adaptra::FirebasePlugin>();
  plugin->Initialize();
  EXPECT_FALSE(FirebaseState::Instance().Initialized);
  Step();
  Deliver();
  EXPECT_TRUE(FirebaseState::Instance().Initialized);
  EXPECT_TRUE(StepUntil([&] { return backend->FetchCount() == 1; })) << "the remote configuration fetch starts";

  // No player id yet: the user id waits.
  Step(3);
  // The service has been ready for these three frames, so it is the missing player id that holds
  // the user id back.
  EXPECT_EQ(FB::FirebaseService::AnalyticsUserId(), std::nullopt);
  Common().PlayerId = 4242;
  Step();
  EXPECT_EQ(FB::FirebaseService::AnalyticsUserId(), "4242");
  EXPECT_EQ(FB::FirebaseService::CrashReportUserId(), "4242");
  Common().PlayerId = 7;
  Step();
  EXPECT_EQ(FB::FirebaseService::AnalyticsUserId(), "4242") << "set once per run";
}

TEST_F(CrashlyticsInitTest, MissingDependenciesLeaveTheServiceNotReadyAndDeaf) {
  // Has to be set before StartService, since the component gets its answer during the frames run
  // there.
  FB::FirebaseService::SetDependencyStatus(FB::DependencyStatus::UnavailableMissing);
  CrashlyticsInit* init = StartService();
  ASSERT_NE(init, nullptr);
  EXPECT_FALSE(FirebaseState::Instance().Initialized);
  EXPECT_TRUE(log->Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
  EXPECT_EQ(backend->FetchCount(), 0);

  FB::FirebaseService::DeliverToken("token-x");
  Deliver();
  EXPECT_EQ(Common().FirebaseInstanceId(), "") << "messaging was never subscribed";
  Common().PlayerId = 5;
  Step();
  EXPECT_EQ(FB::FirebaseService::AnalyticsUserId(), std::nullopt);
}

TEST_F(CrashlyticsInitTest, ATokenIsStoredReportedToAnalyticsAndNeverLogged) {
  ASSERT_NE(StartService(), nullptr);
  std::vector<std::string> heard;
  auto sub = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::FirebaseInstanceIdReceived>(
      [&](CorvaneKit::FirebaseInstanceIdReceived& e) { heard.push_back(e.FirebaseInstanceId); });

  FB::FirebaseService::DeliverToken("secret-token-1");
  Deliver();
  EXPECT_EQ(Common().FirebaseInstanceId(), "secret-token-1");
  EXPECT_EQ(heard, (std::vector<std::string>{"secret-token-1"}));
  bool reported = false;
  // The queue can hold other common events, so the token's event is picked out by type. The loop
  // doesn't stop at a match: with several, the last would decide.
  for (const auto& e : QueuedCommonGameEvents())
    if (e.common_game_event_type() == P::BiEventCommon::COMMON_GAME_EVENT_TYPE_FIREBASE_ID_UPDATED)
      reported = e.params_size() == 1 && e.params(0) == "secret-token-1";
  EXPECT_TRUE(reported);
  EXPECT_FALSE(log->Contains("secret-token-1"));
}

TEST_F(CrashlyticsInitTest, APushMessageOpensTheMarketingAddressItCarries) {
  ASSERT_NE(StartService(), nullptr);
  struct Case {
    std::optional<std::string> url;  // none: no "MarketingURL" key
    bool opened;
  } cases[] = {
      {"https://shop.example.com/offer?id=3", true},
      {"http://shop.example.com/offer", true},
      {"market://details?id=com.example.game", true},  // the store opens it
      {"", false},
      {std::nullopt, false},
  };
  for (const Case& c : cases) {
    // OpenedUrls keeps growing across the cases, so each one is measured against the count just
    // before it.
    const std::size_t before = engine::Application::OpenedUrls().size();
    FB::MessagingMessage message;
    // An empty data map, so that an absent key is tested apart from a message with no data at all,
    // which follows the loop.
    message.data.emplace();
    if (c.url) (*message.data)["MarketingURL"] = *c.url;
    FB::FirebaseService::DeliverMessage(message);
    Deliver();
    EXPECT_EQ(engine::Application::OpenedUrls().size(), before + (c.opened ? 1 : 0)) << c.url.value_or("<absent>");
    if (c.opened) {
      EXPECT_EQ(engine::Application::OpenedUrls().back(), *c.url);
    }
  }
  const std::size_t before = engine::Application::OpenedUrls().size();
  FB::FirebaseService::DeliverMessage({"no-data", std::nullopt});
  Deliver();
  EXPECT_EQ(engine::Application::OpenedUrls().size(), before);
}

// A dynamic link's query becomes the deep-link event with its pairs as they
// stand: nothing is unescaped, a "?" inside the query stays in its value, and
// a link without a query still raises the event.
TEST_F(CrashlyticsInitTest, DynamicLinksBecomeDeepLinkEventsWithTheirQueryAsItStands) {
  ASSERT_NE(StartService(), nullptr);
  std::vector<CorvaneKit::DeepLinkEvent> heard;
  auto sub = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::DeepLinkEvent>(
      [&](CorvaneKit::DeepLinkEvent& e) { heard.push_back(e); });

  // The query is cut at "&" into three pairs. route and title fill fields of their own, while
  // couponId is looked up in rawData; %20 and %2B stay as written.
  FB::FirebaseService::DeliverDynamicLink({"https://game.page.link/x?route=coupon&title=Hi%20there&couponId=AB%2B1"});
  Deliver();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].route, "coupon");
  EXPECT_EQ(heard[0].title, "Hi%20there");
  EXPECT_EQ(heard[0].rawData.Get("couponId"), "AB%2B1");

  // The value runs on past the second "?" but stops before "#", so content ends in y?z and the
  // fragment is left off.
  FB::FirebaseService::DeliverDynamicLink({"https://game.page.link/x?route=shop&content=https://x.test/y?z#top"});
  Deliver();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].route, "shop");
  EXPECT_EQ(heard[1].content, "https://x.test/y?z");

  // route=a=b splits into three parts instead of two, which costs it its value; the pairs after it
  // are still read.
  FB::FirebaseService::DeliverDynamicLink({"https://game.page.link/x?route=a=b&Route=r&title=t"});
  Deliver();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2].route, "") << "a piece with two '=' has an empty value";
  EXPECT_EQ(heard[2].title, "t");
  EXPECT_EQ(heard[2].rawData.Get("Route"), "r") << "only the exact name fills the route";

  FB::FirebaseService::DeliverDynamicLink({"https://game.page.link/plain"});
  Deliver();
  ASSERT_EQ(heard.size(), 4u) << "a link without a query still raises the event";
  EXPECT_EQ(heard[3].route, "");
  EXPECT_EQ(heard[3].title, "");
  EXPECT_EQ(heard[3].content, "");
}

// The plug-in layer starts before the save is loaded, so the first token can
// come before there is a record to keep it in.
class EarlyTokenTest : public testsupport::WorldTest {};

// Uses the bare world without the boot in FirebaseTest, so no record exists when the token comes
// and it has to be held until one is loaded. Deliver isn't available here either, hence the
// WaitIdle and Step pairs.
TEST_F(EarlyTokenTest, ATokenFromBeforeTheSaveIsWrittenIntoItOnceLoaded) {
  engine::MainThreadDispatcher::MarkMainThread();
  Adaptra::FirebasePlugin plugin;
  plugin.Initialize();
  Step();
  ASSERT_TRUE(FB::FirebaseService::WaitIdle());
  Step();
  FB::FirebaseService::DeliverToken("early-token");
  ASSERT_TRUE(FB::FirebaseService::WaitIdle());
  Step();
  ASSERT_EQ(StorageManager::LoadedStorage<StorageCommon>(), nullptr);

  StorageManager::Instance()->Init({std::make_shared<StorageCommon>(),
                                    std::make_shared<CorvaneKit::Storage::StorageCook>()});
  Step();
  ASSERT_NE(StorageManager::LoadedStorage<StorageCommon>(), nullptr);
  EXPECT_EQ(StorageManager::LoadedStorage<StorageCommon>()->FirebaseInstanceId(), "early-token");
}

// Sends API calls to a local server, so tests can see which tokens are reported and choose the
// answers. BeforeBoot puts the server in place before the services start.
class TokenReportTest : public CrashlyticsInitTest {
 protected:
  void BeforeBoot() override {
    server = std::make_unique<testsupport::LoopbackApiServer>("firebase-test-secret");
    testsupport::UseApiServer(*server);
  }
  void TearDown() override {
    // The world goes first and the server last, so the server is still there for whatever runs
    // during tear-down.
    CrashlyticsInitTest::TearDown();
    server.reset();
  }
  static void LogIn() {
    P::SLogin login;
    login.set_token("token");
    login.set_refresh_token("refresh");
    login.set_expire(3'600'000);
    CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
  }
  std::vector<std::string> Reported() const {
    std::vector<std::string> tokens;
    // The request name is checked before the cast, because static_cast doesn't verify the type.
    // Repeats are kept, which lets tests count retries.
    for (const auto& call : server->Calls())
      if (call.requestName == "CBindFirebase" && call.message)
        tokens.push_back(static_cast<const P::CBindFirebase&>(*call.message).firebase_instance_id());
    return tokens;
  }

  std::unique_ptr<testsupport::LoopbackApiServer> server;
};

TEST_F(TokenReportTest, ATokenFromBeforeLoginIsReportedOnceLoggedInTheLatestOne) {
  ASSERT_NE(StartService(), nullptr);
  FB::FirebaseService::DeliverToken("first");
  // Replaces the token still waiting for login, so the earlier one isn't sent at all.
  FB::FirebaseService::DeliverToken("second");
  Deliver();
  ASSERT_TRUE(testsupport::StepSettled(5, 1.0 / 60));
  EXPECT_TRUE(Reported().empty()) << "not logged in";

  LogIn();
  ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
  EXPECT_EQ(Reported(), (std::vector<std::string>{"second"}));
  // Twenty one-second frames reach well past the ten-second retry wait, so a token still counted
  // as unsent would show up again.
  ASSERT_TRUE(testsupport::StepSettled(20, 1.0));
  EXPECT_EQ(Reported().size(), 1u) << "a reply ends the matter";
}

TEST_F(TokenReportTest, AFailedReportIsLoggedAndSentAgainTenSecondsLater) {
  int failures = 1;
  server->On("CBindFirebase", [&](const testsupport::ApiCall&) {
    // The post-decrement makes the first call fail (1 > 0) and the second succeed (0 > 0 is
    // false).
    if (failures-- > 0) return testsupport::ApiReply::Error(2, "server busy");
    return testsupport::ApiReply{};
  });
  ASSERT_NE(StartService(), nullptr);
  LogIn();
  FB::FirebaseService::DeliverToken("tok");
  Deliver();
  ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
  ASSERT_EQ(Reported().size(), 1u);
  // Matches the type and the whole text. A substring search won't do: the success text is also the
  // beginning of the failure text.
  const auto lines = [&](engine::LogType type, const std::string& text) {
    return std::count(log->entries.begin(), log->entries.end(), std::make_pair(type, text));
  };
  EXPECT_EQ(lines(engine::LogType::Warning, "new firebase token sent to server failed, retrying"), 1);
  EXPECT_EQ(lines(engine::LogType::Log, "new firebase token sent to server"), 0);

  // Nine one-second frames stay under the ten-second wait; the three after them bring the total to
  // twelve and cross it.
  ASSERT_TRUE(testsupport::StepSettled(9, 1.0));
  EXPECT_EQ(Reported().size(), 1u) << "not before ten seconds of frame time";
  ASSERT_TRUE(testsupport::StepSettled(3, 1.0));
  EXPECT_EQ(Reported(), (std::vector<std::string>{"tok", "tok"}));
  EXPECT_EQ(lines(engine::LogType::Log, "new firebase token sent to server"), 1);
  ASSERT_TRUE(testsupport::StepSettled(15, 1.0));
  EXPECT_EQ(Reported().size(), 2u);
  EXPECT_EQ(lines(engine::LogType::Warning, "new firebase token sent to server failed, retrying"), 1);
}

}  // namespace
}  // namespace firebasetest
