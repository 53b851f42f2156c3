#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FirebaseTestSupport.h"
#include "analytics/BIManager.h"
#include "engine/Object.h"
#include "engine/Resources.h"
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
    Corvane::InstallFirebaseServices();
    Adaptra::InstallSocialPlugins();
    SDK::GetInstance().Initialize(false);
    Step();
    Deliver();
  }
  void TearDown() override {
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
  FB::FirebaseService::TakeEvents();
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
  const auto info = nlohmann::json::parse(std::get<std::string>(events[0].parameters[0].value));
  EXPECT_EQ(info["productId"], "gems_100");
  EXPECT_EQ(info["transactionId"], "local-1");
  EXPECT_DOUBLE_EQ(info["price"].get<double>(), 4.99);
  EXPECT_EQ(info["isTest"], false);
  const auto& purchases = CorvaneKit::Social::SocialSdk::Instance().Purchases();
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_DOUBLE_EQ(purchases[0].price, 4.99);
}

}  // namespace
}  // namespace firebasetest
