/*
 * Tests the services as they are wired together at start-up: the installers run, the SDK facade
 * starts the plug-ins, and calls enter through the facade, the outside tracker or ReportPurchase.
 * The checks read the far end, such as the events sent to analytics, the social purchase log or
 * the attribution events. Those records are shared, so tests drain them or note their size before
 * they act.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FirebaseTestSupport.h"
#include "analytics/BIManager.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/deeplink/DeepLinkReceiver.h"
#include "platform/social/SocialSdk.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/firebase/FirebasePlugin.h"
#include "plugins/adaptra/firebase/FirebaseState.h"
#include "plugins/adaptra/social/SocialPlugins.h"
#include "plugins/firebase/CrashlyticsInit.h"
#include "plugins/firebase/FirebaseInstall.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"

namespace firebasetest {
namespace {

using Adaptra::SDK;

class FirebaseInstallTest : public FirebaseTest {
 protected:
  void SetUp() override {
    FirebaseTest::SetUp();
    // Both installers have to run before Initialize, which is where the facade starts the
    // plug-ins. Step and Deliver then let the dependency check finish, so tests begin with the
    // service ready.
    Corvane::InstallFirebaseServices();
    Adaptra::InstallSocialPlugins();
    SDK::GetInstance().Initialize(false);
    Step();
    Deliver();
  }
  void TearDown() override {
    // BIManager holds the tracker statically, so it is removed here to keep it from reaching the
    // next test.
    CorvaneKit::BIManager::SetOutsideTracker(nullptr);
    FirebaseTest::TearDown();
  }
};

TEST_F(FirebaseInstallTest, TheFacadeStartsTheAnalyticsPluginWithItsStartUpComponent) {
  SDK& sdk = SDK::GetInstance();
  ASSERT_NE(sdk.firebasePlugin(), nullptr) << sdk.StatusLine();
  EXPECT_NE(sdk.firebase(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<Corvane::CrashlyticsInit>(), nullptr);
  EXPECT_TRUE(Adaptra::FirebaseState::Instance().Initialized);
  EXPECT_EQ(sdk.firebase()->GetTrackeeID(), "firebase");

  // The deep-link receiver was started by the facade.
  std::vector<std::string> routes;
  auto sub = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::DeepLinkEvent>(
      [&](CorvaneKit::DeepLinkEvent& e) { routes.push_back(e.route); });
  CorvaneKit::DeepLink::DeepLinkReceiver::Activate(
      CorvaneKit::DeepLink::DeepLinkReceiver::FromUri("corvane://open?route=store"));
  ASSERT_TRUE(CorvaneKit::DeepLink::DeepLinkReceiver::WaitIdle());
  Step();
  EXPECT_EQ(routes, (std::vector<std::string>{"store"}));
}

TEST_F(FirebaseInstallTest, TheAnalyticsSenderReachesThePluginThroughTheFacade) {
  auto tracker = CorvaneKit::BIManager::OutsideTracker();
  ASSERT_TRUE(tracker);
  EXPECT_TRUE(tracker->HasFirebase());
  EXPECT_TRUE(tracker->FirebaseInitialized());
  // Drops whatever start-up sent, so the count of two below covers just the calls made here.
  FB::FirebaseService::TakeEvents();
  // An integer, a text and a double, compared below with their types, so a value converted on the
  // way would fail. The call with nullopt must still send its event, just without parameters.
  tracker->FirebaseTrackEvent("level_win", CorvaneKit::TrackParameters{{"level", std::int64_t{3}},
                                                                        {"mode", std::string("hard")},
                                                                        {"score", 1.5}});
  tracker->FirebaseTrackEvent("plain", std::nullopt);
  auto events = FB::FirebaseService::TakeEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "level_win");
  EXPECT_EQ(events[0].parameters, (std::vector<FB::Parameter>{{"level", std::int64_t{3}},
                                                               {"mode", std::string("hard")},
                                                               {"score", 1.5}}));
  EXPECT_TRUE(events[1].parameters.empty());

  tracker->ReportException("std::runtime_error", "boom");
  auto exceptions = FB::FirebaseService::TakeExceptions();
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(exceptions[0].second, "boom");
}

TEST_F(FirebaseInstallTest, APurchaseIsReportedToAnalyticsAndTheSocialPurchaseLog) {
  // The social SDK finishes its start during later frames, and the purchase is looked for in its
  // log, so the test waits for it first.
  ASSERT_TRUE(StepUntil([] { return CorvaneKit::Social::SocialSdk::Instance().IsInitialized(); }));
  FB::FirebaseService::TakeEvents();
  CorvaneKit::IAPManager::PurchaseReport report;
  report.productId = "gems_100";
  report.transactionId = "local-1";
  report.currency = "USD";
  report.price = 4.99;
  Corvane::ReportPurchase(report);

  auto events = FB::FirebaseService::TakeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "purchase");
  ASSERT_EQ(events[0].parameters.size(), 1u);
  // The whole purchase travels as JSON text in a single parameter. std::get throws if that value
  // isn't a string, which fails the test.
  const auto info = nlohmann::json::parse(std::get<std::string>(events[0].parameters[0].value));
  EXPECT_EQ(info["productId"], "gems_100");
  EXPECT_EQ(info["transactionId"], "local-1");
  EXPECT_DOUBLE_EQ(info["price"].get<double>(), 4.99);
  EXPECT_EQ(info["isTest"], false);
  const auto& purchases = CorvaneKit::Social::SocialSdk::Instance().Purchases();
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_DOUBLE_EQ(purchases[0].price, 4.99);
  EXPECT_EQ(purchases[0].parameters.at("transactionId"), "local-1");
  EXPECT_EQ(purchases[0].parameters.at("productId"), "gems_100");

  // A test purchase reaches analytics but not the social purchase log.
  report.transactionId = "local-test";
  report.isTest = true;
  Corvane::ReportPurchase(report);
  // The queue was emptied above, so this one event is the test purchase. Reading the social log
  // doesn't empty it, so its one entry is still the first purchase.
  ASSERT_EQ(FB::FirebaseService::TakeEvents().size(), 1u);
  EXPECT_EQ(CorvaneKit::Social::SocialSdk::Instance().Purchases().size(), 1u);
}

TEST_F(FirebaseInstallTest, RevenueThresholdsAndPurchasesAlsoReachAttribution) {
  ASSERT_NE(SDK::GetInstance().adjustPlugin(), nullptr) << SDK::GetInstance().StatusLine();
  ASSERT_NE(SDK::GetInstance().dataProvider(), nullptr);
  for (const char* name : {"Total_Ads_Revenue_001", "purchase"}) {
    // Gives both event names an entry with an attribution token. ad_impression gets none here, and
    // the count below shows that it adds no attribution event.
    CorvaneKit::ThirdPartyTrackingConfig entry;
    entry.eventName = name;
    entry.enableAdjust = true;
    entry.adjustEventToken = std::string("tok_") + name;
    CorvaneKit::BIManager::Instance().AddThirdPartyTrackingConfig(name, entry);
  }
  auto& attribution = CorvaneKit::Attribution::AttributionSdk::Instance();
  const std::size_t before = attribution.Events().size();

  // 0.006 stored plus 0.005 from this impression makes 0.011, past the one-cent threshold, so the
  // total is sent.
  engine::Preferences::SetFloat(Adaptra::FirebasePlugin::TAICHI_AC_30_AD_REVENUE_KEY, 0.006f);
  SDK::GetInstance().firebasePlugin()->TrackAdRevenue(0.005, "net", "unit", "p", "REWARDED");
  CorvaneKit::IAPManager::PurchaseReport report;
  report.productId = "gems_100";
  report.transactionId = "local-2";
  report.currency = "USD";
  report.price = 1.99;
  Corvane::ReportPurchase(report);

  auto events = attribution.Events();
  ASSERT_EQ(events.size(), before + 2);
  // Indexing from before skips earlier events; the total comes first because the impression was
  // tracked ahead of the purchase.
  const auto& total = events[before];
  EXPECT_EQ(total.token, "tok_Total_Ads_Revenue_001");
  // Copied into a map for lookup by name. A missing name reads as an empty string, on which
  // std::stod would throw.
  std::map<std::string, std::string> partner(total.partnerParameters.begin(), total.partnerParameters.end());
  EXPECT_EQ(partner["fb_content_id"], "taichi_3.0");
  EXPECT_EQ(partner["fb_currency"], "USD");
  // Compared with a tolerance because the stored part of the sum is a float.
  EXPECT_NEAR(std::stod(partner["_valueToSum"]), 0.011, 1e-6);
  const auto& purchase = events[before + 1];
  EXPECT_FALSE(purchase.token.empty()) << "the configuration's token, else the tracking entry's";
  ASSERT_TRUE(purchase.revenue.has_value());
  EXPECT_DOUBLE_EQ(*purchase.revenue, 1.99);
  EXPECT_EQ(purchase.transactionId, "local-2");
}

}  // namespace
}  // namespace firebasetest
