// The attribution service stand-in: callbacks on a thread of its own, reports
// made before the start wait for it, everything sent is recorded.
#include "platform/attribution/AttributionSdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/engine/WorldTest.h"

using namespace CorvaneKit::Attribution;

namespace {

class AttributionSdkTest : public testsupport::WorldTest {};

AttributionData Attribution(std::string adid, std::string network, std::string clickLabel = {}) {
  AttributionData data;
  data.adid = std::move(adid);
  data.network = std::move(network);
  data.clickLabel = std::move(clickLabel);
  return data;
}

TEST_F(AttributionSdkTest, AttributionReportsRunOnTheServiceThreadAndWaitForTheStart) {
  auto& sdk = AttributionSdk::Instance();
  std::mutex m;
  std::vector<std::string> seen;
  // Atomic because the callback sets it on the service thread; the list of networks has the mutex
  // for the same reason.
  std::atomic<bool> onCaller{false};
  const auto caller = std::this_thread::get_id();

  sdk.ReportAttribution(Attribution("adid-1", "Organic"));  // before the start
  // The id is known at once, although the report itself is held back until Start supplies a
  // callback.
  EXPECT_EQ(sdk.GetAdid(), "adid-1");
  Config config;
  config.appToken = "app";
  config.attributionChanged = [&](const AttributionData& data) {
    if (std::this_thread::get_id() == caller) onCaller = true;
    std::lock_guard g(m);
    seen.push_back(data.network);
  };
  sdk.Start(config);
  // Made after the start, yet it must not overtake the report that was held: "Organic" is heard
  // first, then "Invite".
  sdk.ReportAttribution(Attribution("", "Invite", "abc"));
  // The callback refers to locals of this test, so it has to be done before they are read without
  // the lock and before they go out of scope.
  sdk.WaitForCallbacks();
  EXPECT_EQ(seen, (std::vector<std::string>{"Organic", "Invite"}));
  EXPECT_FALSE(onCaller);
  EXPECT_EQ(sdk.GetAdid(), "adid-1") << "a report without an id keeps the one assigned";
}

TEST_F(AttributionSdkTest, RecordsWhatWasSentAndStartsOnce) {
  auto& sdk = AttributionSdk::Instance();
  Config first;
  first.appToken = "first";
  sdk.Start(first);
  Config second;
  second.appToken = "second";
  // The second start is ignored as a whole; the configuration of the first stays in force.
  sdk.Start(second);
  EXPECT_EQ(sdk.StartedConfig()->appToken, "first");

  Event event;
  event.token = "tok";
  event.partnerParameters = {{"a", "1"}};
  sdk.TrackEvent(event);
  AdRevenue revenue;
  revenue.source = "s";
  sdk.TrackAdRevenue(revenue);
  sdk.AddSessionPartnerParameter("abtests", "g1");
  sdk.AddSessionCallbackParameter("playerId", "7");
  sdk.SetDeviceToken("push");
  // Waiting first makes sure that everything sent above has been handled before the records are
  // read.
  sdk.WaitForCallbacks();
  ASSERT_EQ(sdk.Events().size(), 1u);
  EXPECT_EQ(sdk.Events()[0].token, "tok");
  EXPECT_EQ(sdk.AdRevenues().size(), 1u);
  // Partner and callback parameters are kept in separate maps, so a key set in one does not show
  // up in the other.
  EXPECT_EQ(sdk.SessionPartnerParameters().at("abtests"), "g1");
  EXPECT_EQ(sdk.SessionCallbackParameters().at("playerId"), "7");
  EXPECT_EQ(sdk.PushToken(), "push");
}

}  // namespace
