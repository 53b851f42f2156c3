/*
 * Drives the SDK facade's start-up with recording fakes in place of the real plug-ins.
 * InstallAll() fills the factory table SDK::Plugins(), the configuration says which services are
 * wanted, and Initialize() brings the two together, so both must be in place before it runs. Every
 * fake writes to one journal, which shows the order of calls across plug-ins; the accessors, the
 * status line and the captured log show the outcome. A facade starts only once, so a test that
 * needs several starts resets the world between them.
 */
#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "TestProviders.h"
#include "app/GameMainServices.h"
#include "economy/iap/IAPManager.h"
#include "engine/Application.h"
#include "platform/HttpClient.h"
#include "plugins/adaptra/AdsEventDispatcher.h"
#include "plugins/adaptra/GroupProviders.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/UserLoginDispatcher.h"
#include "sdk/DeviceHelper.h"
#include "support/engine/WorldTest.h"

namespace sdk_test {
using namespace Adaptra;

namespace {

using adaptratest::Journal;
using adaptratest::TestDataStat;
using adaptratest::TestLogin;

// The ads manager is another unit's; the facade only passes this handle to the hooks.
struct StandInAdsManager {
  int marker = 0;
};

// Puts back the state shared by the whole process that the tests change: the factory table, the
// default user agent and the log handler.
class SDKTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Emptied so that a user agent seen later was set by the start under test.
    CorvaneKit::Network::HttpClient::SetDefaultUserAgent("");
    saved = SDK::Plugins();
    // Starts from an empty table, so a test that skips InstallAll() has no factory connected.
    SDK::Plugins() = {};
    engine::Debug::SetHandler(log);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  }
  void TearDown() override {
    CorvaneKit::Network::HttpClient::SetDefaultUserAgent("");
    // The installed factories capture this fixture, so they must be out of the shared table before
    // it is destroyed.
    SDK::Plugins() = saved;
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }

  // Installs every factory; `throwing` names the plug-ins whose start throws.
  void InstallAll(std::vector<std::string> throwing = {}) {
    // Holds its own copy of the names. The factories call it while they are being built and keep
    // just the resulting bool, so none of them refers to this local later.
    auto throws = [throwing](const std::string& name) {
      return std::find(throwing.begin(), throwing.end(), name) != throwing.end();
    };
    auto& p = SDK::Plugins();
    p.firebase.create = [this, t = throws("firebase")] {
      ++created["firebase"];
      auto plugin = std::make_shared<TestDataStat>("firebase", journal, t);
      // The three parts are the stored plug-in, its start, and a function giving the provider
      // view. The facade shows the view only after the start succeeds, so a throwing start leaves
      // the object without a view. Both lambdas hold the shared_ptr and keep the fake alive.
      return MadePlugin<IDataStatProvider>{plugin, [plugin] { plugin->Initialize(); }, [plugin] { return plugin; }};
    };
    p.adjust.create = [this, t = throws("adjust")] {
      ++created["adjust"];
      auto plugin = std::make_shared<TestDataStat>("adjust", journal, t);
      return MadePlugin<IDataStatProvider>{plugin, [plugin] { plugin->Initialize(); }, [plugin] { return plugin; }};
    };
    p.facebook.create = [this, t = throws("facebook")] {
      ++created["facebook"];
      auto plugin = std::make_shared<TestLogin>("facebook", journal, t);
      return MadePlugin<IUserLogin>{plugin, [plugin] { plugin->Initialize(); }, [plugin] { return plugin; }};
    };
    p.apple.create = [this] {
      ++created["apple"];
      auto plugin = std::make_shared<TestLogin>("apple", journal);
      return MadePlugin<IUserLogin>{plugin, [plugin] { plugin->Initialize(); }, [plugin] { return plugin; }};
    };
    // The pointer serves only as an address to compare. It does not point to a real AdsManager, so
    // the hooks below leave their reference unnamed and do not use it.
    p.ads.instance = [this] { return reinterpret_cast<AdsManager*>(&adsManager); };
    p.ads.initialize = [this](AdsManager&, bool lowPower) {
      // The ad-event dispatcher exists when the ads manager subscribes.
      journal->push_back(std::string("ads.Initialize ") + (lowPower ? "low" : "full") +
                         (SDK::GetInstance().m_AdsDispather() ? " with dispatcher" : " without dispatcher"));
    };
    p.ads.clear = [this](AdsManager&) { journal->push_back("ads.Clear"); };
    p.deepLinkInit = [this] { journal->push_back("deeplink.Init"); };
  }

  PluginFactories saved;
  std::shared_ptr<testsupport::CapturingLogHandler> log = std::make_shared<testsupport::CapturingLogHandler>();
  // Shared with every fake, so calls to different plug-ins land in one ordered list.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  // How often each factory ran. A factory that never ran has no entry, so an empty map means no
  // plug-in was made.
  std::map<std::string, int> created;
  StandInAdsManager adsManager;
};

// Three services, each with an empty record, which is enough to have them started. The ads need no
// entry here.
constexpr const char* kAllServices = R"({"m_Map": {"FireBase": {}, "FaceBook": {}, "Adjust": {}}})";

TEST_F(SDKTest, StartsEveryConfiguredServiceOnceInOrderAndReportsEachProvider) {
  adaptratest::PutPluginsConfig(kAllServices);
  InstallAll();
  SDK& sdk = SDK::GetInstance();
  sdk.Initialize(true);
  // The repeated call is ignored even with another argument: the journal below has a single ads
  // start, still "low".
  sdk.Initialize(false);

  // The map is sorted by name, so it proves the counts only; the journal proves the order.
  EXPECT_EQ(created, (std::map<std::string, int>{{"adjust", 1}, {"facebook", 1}, {"firebase", 1}}));
  EXPECT_EQ(*journal, (Journal{"deeplink.Init", "firebase.Initialize", "facebook.Initialize", "adjust.Initialize",
                               "ads.Initialize low with dispatcher"}));
  EXPECT_NE(sdk.firebasePlugin(), nullptr);
  // firebasePlugin() is the stored object, while firebase() is the provider view that appears
  // after a successful start.
  EXPECT_NE(sdk.firebase(), nullptr);
  EXPECT_NE(sdk.loginService(), nullptr);
  EXPECT_NE(sdk.adjustPlugin(), nullptr);
  EXPECT_NE(sdk.dataProvider(), nullptr);
  EXPECT_EQ(sdk.AppleLoginService(), nullptr);  // Android offers no Sign in with Apple
  EXPECT_NE(sdk.AppleLoginDispatcher(), nullptr);
  EXPECT_EQ(sdk.m_AdsManager(), reinterpret_cast<AdsManager*>(&adsManager));
  EXPECT_EQ(sdk.StatusLine(),
            "DeepLink ready, FireBase ready, FaceBook ready, Apple not configured, Adjust ready, Ads ready, IAP ready");
  EXPECT_TRUE(log->Contains("Adaptra: FireBase ready"));

  // Step 12: the shared HTTP client sends the device's user agent.
  EXPECT_EQ(CorvaneKit::Network::HttpClient::DefaultUserAgent(), CorvaneKit::DeviceHelper::GetUserAgent());
  EXPECT_FALSE(CorvaneKit::Network::HttpClient::DefaultUserAgent().empty());

  // The login analytics path reaches the attribution plug-in.
  sdk.dataProvider()->TrackEvent("social_login", 0, "{}");
  // A fake writes its name, the method and the arguments with spaces between, so the event arrived
  // at adjust unchanged.
  EXPECT_EQ(journal->back(), "adjust.TrackEvent social_login 0 {}");
}

TEST_F(SDKTest, WithoutConfiguredServicesTheDispatchersAdsLogGroupAndPurchasesStillExist) {
  // MAX is a known plug-in but not one of the services made by a factory here, so nothing is
  // created while the rest of the facade is still built.
  adaptratest::PutPluginsConfig(R"({"m_Map": {"MAX": {}}})");
  InstallAll();
  SDK& sdk = SDK::GetInstance();
  sdk.Initialize(false);
  EXPECT_TRUE(created.empty());
  EXPECT_NE(sdk.loginDispatcher(), nullptr);
  EXPECT_NE(sdk.AppleLoginDispatcher(), nullptr);
  EXPECT_NE(sdk.m_AdsDispather(), nullptr);
  EXPECT_NE(sdk.m_AdsManager(), nullptr);
  EXPECT_NE(sdk.logService(), nullptr);
  EXPECT_EQ(sdk.iapManager(), &CorvaneKit::IAPManager::Instance());  // the one purchase manager
  // Cast to void* so that pointers to different types fit in one list.
  for (void* slot : {static_cast<void*>(sdk.loginService()), static_cast<void*>(sdk.firebasePlugin()),
                     static_cast<void*>(sdk.firebase()), static_cast<void*>(sdk.adjustPlugin()),
                     static_cast<void*>(sdk.dataProvider())})
    EXPECT_EQ(slot, nullptr);
  EXPECT_NE(sdk.StatusLine().find("FireBase not configured, FaceBook not configured"), std::string::npos);
}

TEST_F(SDKTest, AFailingStartLeavesItsProviderViewEmptyAndTheOthersRun) {
  struct Case {
    const char* failing;
    const char* failureText;
  };
  const Case cases[] = {{"facebook", "Facebook初始化失败 原因："}, {"adjust", "Adjust初始化失败 原因："},
                        {"firebase", "Firebase初始化失败 原因："}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    // Initialize() works once per facade, so each case needs a new one. The configuration and
    // factories are set up again after the reset.
    engine::World::Reset();
    engine::Debug::SetHandler(log);
    log->entries.clear();
    created.clear();
    adaptratest::PutPluginsConfig(kAllServices);
    InstallAll({c.failing});
    SDK& sdk = SDK::GetInstance();
    sdk.Initialize(false);
    const std::string failing = c.failing;
    // The log joins the service's own prefix with the text of the exception, for example "facebook
    // start refused".
    EXPECT_TRUE(log->Contains(std::string(c.failureText) + failing + " start refused"));
    // The plug-in objects stay stored; only the provider views wait for a successful start.
    EXPECT_NE(sdk.firebasePlugin(), nullptr);
    EXPECT_NE(sdk.adjustPlugin(), nullptr);
    // Comparing two bools checks both directions: the view is null for the failing service and
    // present for the other two.
    EXPECT_EQ(sdk.firebase() == nullptr, failing == "firebase");
    EXPECT_EQ(sdk.loginService() == nullptr, failing == "facebook");
    EXPECT_EQ(sdk.dataProvider() == nullptr, failing == "adjust");
    EXPECT_NE(sdk.loginDispatcher(), nullptr);
    EXPECT_NE(sdk.m_AdsManager(), nullptr);
    EXPECT_NE(sdk.StatusLine().find("failed"), std::string::npos);
  }
}

TEST_F(SDKTest, APluginWithoutFactoryWarnsOnceAndStaysEmpty) {
  // InstallAll() is left out on purpose: every service is configured, but none has a factory.
  adaptratest::PutPluginsConfig(kAllServices);
  SDK& sdk = SDK::GetInstance();
  sdk.Initialize(false);
  EXPECT_EQ(sdk.loginService(), nullptr);
  EXPECT_EQ(sdk.m_AdsManager(), nullptr);
  EXPECT_NE(sdk.loginDispatcher(), nullptr);
  EXPECT_NE(sdk.m_AdsDispather(), nullptr);
  EXPECT_TRUE(log->Contains("SDK::Plugins().facebook is not connected"));
  // "not installed" means wanted but without a factory, as opposed to "not configured" and
  // "failed".
  EXPECT_NE(sdk.StatusLine().find("FaceBook not installed"), std::string::npos);
  EXPECT_NE(sdk.StatusLine().find("Ads not installed"), std::string::npos);
}

TEST_F(SDKTest, AnUnreadableConfigurationEndsStartUpWithTheFacadesErrorAndIsNotRetried) {
  // Stored enciphered, so deciphering succeeds and it is the JSON parsing that fails.
  adaptratest::PutPluginsConfig("{not json", true);
  InstallAll();
  SDK& sdk = SDK::GetInstance();
  sdk.Initialize(false);
  EXPECT_TRUE(log->Contains("exceptions :"));
  EXPECT_TRUE(log->Contains("the text is not a JSON object"));
  EXPECT_TRUE(created.empty());
  EXPECT_TRUE(journal->empty());
  // Not even the dispatchers exist, unlike with a readable configuration that names no service:
  // the failure comes before any part is built.
  EXPECT_EQ(sdk.loginDispatcher(), nullptr);
  EXPECT_EQ(sdk.m_AdsManager(), nullptr);
  EXPECT_EQ(sdk.iapManager(), nullptr);
  EXPECT_EQ(sdk.StatusLine(), "not started");

  // A second start does nothing, even with a mended configuration.
  adaptratest::PutPluginsConfig(kAllServices);
  // The failed start counts as the one start, so no factory runs now.
  sdk.Initialize(false);
  EXPECT_TRUE(created.empty());
}

TEST_F(SDKTest, AppleSignInStartsOnlyWhereThePlatformOffersIt) {
  adaptratest::PutPluginsConfig(kAllServices);
  InstallAll();
  for (auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::LinuxPlayer}) {
    engine::Application::SetPlatform(platform);
    EXPECT_FALSE(SDK::GetiOSAddSignInWithAppleState());
  }
  // The loop leaves the platform at LinuxPlayer, so the facade starts under that one. The Apple
  // factory is installed, so its absence from the counts is due to the platform.
  SDK::GetInstance().Initialize(false);
  EXPECT_EQ(created.count("apple"), 0u);
}

TEST_F(SDKTest, TheBootHookStartsTheFacadeAndDisposeClearsTheAdsManager) {
  adaptratest::PutPluginsConfig(kAllServices);
  InstallAll();
  InstallSdkFacade();
  ASSERT_TRUE(GameMainServices::Instance().InitializeSdk);
  // Goes through the hook, as the game's boot does, instead of calling Initialize() directly. The
  // argument false shows up as "full" in the journal.
  GameMainServices::Instance().InitializeSdk(false);
  SDK& sdk = SDK::GetInstance();
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(journal->back(), "ads.Initialize full with dispatcher");

  sdk.DisposePlugin("FaceBook");
  // The ads manager is cleared after the named plug-in was disposed, so its entry is the last one.
  EXPECT_EQ(journal->back(), "ads.Clear");
  EXPECT_NE(std::find(journal->begin(), journal->end(), "facebook.Dispose FaceBook"), journal->end());
  // The hook sits in a shared services object, so it is removed for the tests that follow.
  GameMainServices::Instance().InitializeSdk = nullptr;
}

TEST_F(SDKTest, DiagnosticsAreFramedAndTagged) {
  SDK::FormatWarning("unit missing");
  ASSERT_FALSE(log->entries.empty());
  const std::string stars(49, '*');
  // The newest entry is compared whole: 49 stars, the tagged message, 49 stars, with no newline at
  // the end.
  EXPECT_EQ(log->entries.back().first, engine::LogType::Warning);
  EXPECT_EQ(log->entries.back().second, stars + "\n[Adaptra warning] unit missing\n" + stars);
}

}  // namespace

}  // namespace sdk_test
