// The attribution plug-in: its start from the configuration, which token an
// event name finds, the event's parameters and revenue, malformed events,
// ad revenue, and the attribution report with its invite code.
#include "plugins/adaptra/social/AdjustPlugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/BIManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "platform/attribution/AttributionSdk.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"

namespace adjust_plugin_test {
using namespace Adaptra;

namespace Attr = CorvaneKit::Attribution;

namespace {

constexpr const char* kConfig = R"({"m_Map": {"Adjust": {
  "pluginName": "Adjust", "appToken": "apptoken1",
  "events": [{"key": "both", "value": "evBoth"}, {"key": "purchase", "value": "evPurchase"},
             {"key": "plain", "value": "evPlain"}],
  "trackers": [{"key": "both", "value": "trBoth"}, {"key": "onlyTracker", "value": "trOnly"}]}}})";

// The parameters of every queued common game event of `type`, in order.
std::vector<std::vector<std::string>> QueuedCommonEvents(
    CorvaneKit::Network::API::Protocol::BiEventCommon::CommonGameEventType type) {
  using namespace CorvaneKit::Network::API::Protocol;
  CorvaneKit::BIManager::Instance().LocalBackupImmediately();
  auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
  CSendEvents queued;
  std::vector<std::vector<std::string>> sent;
  if (!bytes || !queued.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return sent;
  for (const BiEvent& e : queued.bi_events()) {
    BiEventCommon common;
    if (e.payload_type() == "BiEventCommon" && common.ParseFromString(e.payload()) &&
        common.common_game_event().common_game_event_type() == type)
      sent.emplace_back(common.common_game_event().params().begin(), common.common_game_event().params().end());
  }
  return sent;
}

class AdjustPluginTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ServeConfig(kConfig);
  }
  // Serves `json` as the enciphered resource "PluginsConfig".
  static void ServeConfig(const std::string& json) {
    auto root = engine::Application::PersistentDataPath() / "downloaded";
    std::filesystem::create_directories(root);
    auto text = CorvaneKit::Asset::EncryptDecrypt::Encrypt(ConfigurationController::Instance().EncryptDecryptKey(), json);
    ASSERT_TRUE(text) << text.error;
    std::ofstream(root / "PluginsConfig.txt") << *text;
    engine::Resources::SetDownloadedRoot(root);
  }
  static Attr::AttributionSdk& Sdk() { return Attr::AttributionSdk::Instance(); }
  static Attr::AttributionData Attribution(std::string network, std::string clickLabel, std::string adid = "adid") {
    Attr::AttributionData data;
    data.network = std::move(network);
    data.clickLabel = std::move(clickLabel);
    data.adid = std::move(adid);
    return data;
  }
};

TEST_F(AdjustPluginTest, StartsTheServiceWithTheConfiguredToken) {
  AdjustPlugin plugin;
  plugin.Initialize();
  ASSERT_TRUE(plugin.MyDefine());
  EXPECT_EQ(plugin.MyDefine()->m_PluginParam, "apptoken1");
  EXPECT_EQ(plugin.MyDefine()->m_PluginName, "Adjust");
  EXPECT_EQ(plugin.MyDefine()->m_PluginVersion, "1.0");
  auto config = Sdk().StartedConfig();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->appToken, "apptoken1");
  EXPECT_EQ(config->environment, Attr::Environment::Production);
  EXPECT_EQ(config->logLevel, Attr::LogLevel::Info);
  EXPECT_FALSE(config->sendInBackground);
  EXPECT_TRUE(config->eventBuffering);
  EXPECT_TRUE(config->launchDeferredDeeplink);
  EXPECT_EQ(config->delayStartSeconds, 10);
  EXPECT_EQ(config->callbackTarget, "Adjust");
  EXPECT_NE(engine::GameObject::FindInScene("Adjust"), nullptr);
}

TEST_F(AdjustPluginTest, WithoutItsRecordTheStartFails) {
  ServeConfig(R"({"m_Map": {"MAX": {"pluginName": "MAX"}}})");
  AdjustPlugin plugin;
  EXPECT_THROW(plugin.Initialize(), std::runtime_error);
  EXPECT_FALSE(Sdk().Started());
}

TEST_F(AdjustPluginTest, AnEventNameFindsTheEventTokenThenTheTrackerThenTheAnalyticsEntry) {
  CorvaneKit::ThirdPartyTrackingConfig entry;
  entry.eventName = "level_up";
  entry.enableAdjust = true;
  entry.adjustEventToken = "biToken";
  CorvaneKit::BIManager::Instance().AddThirdPartyTrackingConfig("level_up", entry);
  AdjustPlugin plugin;
  plugin.Initialize();
  EXPECT_EQ(plugin.GetTrackerToken("both"), "evBoth");
  EXPECT_EQ(plugin.GetTrackerToken("onlyTracker"), "trOnly");
  EXPECT_EQ(plugin.GetTrackerToken("level_up"), "biToken");
  EXPECT_EQ(plugin.GetTrackerToken("Level_Up"), "biToken") << "the analytics entry ignores case and underscores";
  EXPECT_EQ(plugin.GetTrackerToken("unknown"), "");
  EXPECT_EQ(plugin.GetTrackerUrl("onlyTracker"), "https://app.adjust.com/trOnly");

  plugin.TrackEvent("unknown", 0, "{}");
  EXPECT_TRUE(Sdk().Events().empty()) << "an event without a token is not sent";
}

TEST_F(AdjustPluginTest, EventsCarryTheirPropertiesAndAPurchaseItsRevenueUnlessATest) {
  AdjustPlugin plugin;
  plugin.Initialize();
  plugin.TrackEvent("plain", 0, R"({"b": "x", "a": 2, "c": true})");
  plugin.TrackEvent("plain", 0, "{}");
  plugin.TrackEvent("purchase", 0,
                    R"({"price": "1.99", "currency": "EUR", "transactionId": "t-1", "isTest": false})");
  plugin.TrackEvent("purchase", 0, R"({"price": 4.99, "currency": "USD", "transactionId": "t-2", "isTest": "True"})");
  const auto events = Sdk().Events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].token, "evPlain");
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(events[0].partnerParameters, (Pairs{{"b", "x"}, {"a", "2"}, {"c", "true"}})) << "in the object's order";
  EXPECT_TRUE(events[1].partnerParameters.empty());
  EXPECT_EQ(events[2].revenue, 1.99);
  EXPECT_EQ(events[2].currency, "EUR");
  EXPECT_EQ(events[2].transactionId, "t-1");
  EXPECT_FALSE(events[3].revenue) << "a test purchase has no revenue";
  EXPECT_EQ(events[3].transactionId, "");
}

TEST_F(AdjustPluginTest, OnceThePlayerHasAnIdEveryEventCarriesIt) {
  AdjustPlugin plugin;
  plugin.Initialize();
  plugin.TrackEvent("plain", 0, "{}");  // no save yet
  testsupport::BootLevelServices(0);
  auto* common = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
  ASSERT_NE(common, nullptr);
  common->PlayerId = 0;
  plugin.TrackEvent("plain", 0, "{}");
  common->PlayerId = 4242;
  plugin.TrackEvent("plain", 0, "{}");
  const auto events = Sdk().Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_TRUE(events[0].callbackParameters.empty());
  EXPECT_TRUE(events[1].callbackParameters.empty());
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(events[2].callbackParameters, (Pairs{{"playerId", "4242"}}));
}

TEST_F(AdjustPluginTest, AMalformedEventIsNotSent) {
  AdjustPlugin plugin;
  plugin.Initialize();
  const char* bad[] = {
      "not json",
      "[1, 2]",
      R"({"currency": "USD", "transactionId": "t", "isTest": false})",
      R"({"price": "abc", "currency": "USD", "transactionId": "t", "isTest": false})",
      R"({"price": 1, "currency": "USD", "transactionId": "t", "isTest": "maybe"})",
  };
  for (const char* info : bad) plugin.TrackEvent(info[0] == '{' ? "purchase" : "plain", 0, info);
  EXPECT_TRUE(Sdk().Events().empty());
}

TEST_F(AdjustPluginTest, AdRevenueKeepsOnlyTheGivenNamesAndNeverANegativeAmount) {
  AdjustPlugin plugin;
  plugin.Initialize();
  plugin.TrackAdRevenue(-0.01, "net", "unit", "place");
  plugin.TrackAdRevenue(0.002, "AppLovin", "", "rv_1");
  const auto revenues = Sdk().AdRevenues();
  ASSERT_EQ(revenues.size(), 1u);
  EXPECT_EQ(revenues[0].source, "applovin_max_sdk");
  EXPECT_EQ(revenues[0].revenue, 0.002);
  EXPECT_EQ(revenues[0].currency, "USD");
  EXPECT_EQ(revenues[0].impressionsCount, 1);
  EXPECT_EQ(revenues[0].network, "AppLovin");
  EXPECT_FALSE(revenues[0].adUnit);
  EXPECT_EQ(revenues[0].placement, "rv_1");

  plugin.SetPushToken("");
  EXPECT_EQ(Sdk().PushToken(), "");
  plugin.SetPushToken("fcm-1");
  EXPECT_EQ(Sdk().PushToken(), "fcm-1");
}

TEST_F(AdjustPluginTest, OnlyAnInvitationWithALabelSetsTheInviteCode) {
  AdjustPlugin plugin;
  plugin.Initialize();
  EXPECT_FALSE(plugin.GetInviteCode());
  EXPECT_FALSE(plugin.GetAdjustAttribution());
  struct Step {
    Attr::AttributionData report;
    std::optional<std::string> code;
  };
  const Step steps[] = {
      {Attribution("Invite", ""), std::nullopt},
      {Attribution("Invite", "friend42"), "friend42"},
      {Attribution("Organic", "other"), "friend42"},
  };
  for (const Step& s : steps) {
    Sdk().ReportAttribution(s.report);
    Sdk().WaitForCallbacks();
    EXPECT_EQ(plugin.GetInviteCode(), s.code);
    ASSERT_TRUE(plugin.GetAdjustAttribution());
    EXPECT_EQ(plugin.GetAdjustAttribution()->network, s.report.network);
  }
  EXPECT_EQ(plugin.GetTrackeeID(), "adid");
  using CorvaneKit::Network::API::Protocol::BiEventCommon;
  EXPECT_EQ(QueuedCommonEvents(BiEventCommon::COMMON_GAME_EVENT_TYPE_ADJUST_ID_UPDATED),
            (std::vector<std::vector<std::string>>{{"adid"}, {"adid"}, {"adid"}}))
      << "each report tells the analytics the attribution id";
}

}  // namespace

}  // namespace adjust_plugin_test
