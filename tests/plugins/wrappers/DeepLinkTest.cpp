/*
 * Drives deep links through the receiver into the plugin and checks the three results: an event
 * for listeners, the raw query kept in the preferences, and a deep-link report in the analytics
 * backup. Each link is activated, waited for and followed by one frame before anything is read.
 * Reports are recovered by decoding the backup that the analytics manager writes to the
 * preferences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "engine/Preferences.h"
#include "platform/deeplink/DeepLinkReceiver.h"
#include "plugins/wrappers/DeepLinkPlugin.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"

namespace wrapperstest {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Corvane::DeepLinkPlugin;
using CorvaneKit::DeepLink::DeepLinkReceiver;

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Flattens the collection to one pair per value, so a name given twice yields two pairs and the
// tests can compare order and duplicates together.
Pairs PairsOf(const CorvaneKit::NameValueCollection& c) {
  Pairs out;
  for (const auto& [name, values] : c.Entries())
    for (const auto& v : values) out.emplace_back(name, v);
  return out;
}

class DeepLinkPluginTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(0);
    DeepLinkPlugin::Instance().Init();
    // The subscription is held in `sub` for the whole test, and the callback copies each event
    // into `heard` for later checks.
    sub = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::DeepLinkEvent>(
        [this](CorvaneKit::DeepLinkEvent& e) { heard.push_back(e); });
  }
  static void Activate(const std::string& uri) {
    DeepLinkReceiver::Activate(DeepLinkReceiver::FromUri(uri));
    // The receiver must be idle before the frame is stepped; stepping earlier could run the frame
    // before the link is ready.
    ASSERT_TRUE(DeepLinkReceiver::WaitIdle());
    Step();
  }
  static std::vector<P::BiEventCommon::CommonGameEvent> DeepLinkReports() {
    // Forces the queued events into the preferences, where the next lines read them as Base64 text
    // around a serialized CSendEvents.
    CorvaneKit::BIManager::Instance().LocalBackupImmediately();
    std::vector<P::BiEventCommon::CommonGameEvent> out;
    auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
    P::CSendEvents backup;
    // A missing or unreadable backup gives an empty list, the same result as a backup without
    // deep-link reports.
    if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return out;
    for (const P::BiEvent& e : backup.bi_events()) {
      P::BiEventCommon common;
      // The payload is opaque bytes, so its type name is checked before parsing it as the common
      // message.
      if (e.payload_type() == "BiEventCommon" && common.ParseFromString(e.payload()) &&
          common.has_common_game_event() &&
          common.common_game_event().common_game_event_type() == P::BiEventCommon::COMMON_GAME_EVENT_TYPE_DEEP_LINK)
        out.push_back(common.common_game_event());
    }
    return out;
  }

  std::vector<CorvaneKit::DeepLinkEvent> heard;
  std::shared_ptr<void> sub;
};

TEST_F(DeepLinkPluginTest, ALinkRaisesTheEventKeepsItsRawQueryAndIsReported) {
  const std::string uri = "corvane://open?route=coupon&couponId=SPRING%2021&a=1&b=2";
  Activate(uri);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].route, "coupon");
  EXPECT_EQ(heard[0].rawData.Get("couponId"), "SPRING%2021") << "nothing is unescaped";
  EXPECT_EQ(PairsOf(heard[0].rawData), (Pairs{{"route", "coupon"}, {"couponId", "SPRING%2021"}, {"a", "1"}, {"b", "2"}}));
  EXPECT_EQ(engine::Preferences::GetString(DeepLinkPlugin::kRawQueryKey), "route=coupon&couponId=SPRING%2021&a=1&b=2");
  auto reports = DeepLinkReports();
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_EQ(reports[0].params_size(), 2);
  EXPECT_EQ(reports[0].params(0), uri);
  EXPECT_EQ(reports[0].params(1), "route=coupon&couponId=SPRING%2021&a=1&b=2");
}

// The query's pieces are read as they stand: a piece without "=" or with two
// of them has an empty value, a name given twice keeps both values, and a "?"
// inside a value cuts nothing off.
TEST_F(DeepLinkPluginTest, TheQueryIsReadPieceByPieceAsItStands) {
  // "x=a=b" splits into three parts and so gets an empty value, while "x=2" adds a second value
  // under the same name.
  Activate("corvane://open?flag&x=a=b&x=2&title=T&content=https://x.test/y?z");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(PairsOf(heard[0].rawData),
            (Pairs{{"flag", ""}, {"x", ""}, {"x", "2"}, {"title", "T"}, {"content", "https://x.test/y?z"}}));
  EXPECT_EQ(heard[0].title, "T");
  EXPECT_EQ(heard[0].content, "https://x.test/y?z");
  EXPECT_EQ(heard[0].route, "");
}

TEST_F(DeepLinkPluginTest, LinksWithoutAQueryChangeNothing) {
  // A value stored beforehand shows that such links do not overwrite the kept query either.
  engine::Preferences::SetString(DeepLinkPlugin::kRawQueryKey, "couponId=KEPT");
  for (const char* uri : {"corvane://open", "corvane://open?", "corvane://open?#frag"}) Activate(uri);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(engine::Preferences::GetString(DeepLinkPlugin::kRawQueryKey), "couponId=KEPT");
  EXPECT_TRUE(DeepLinkReports().empty());
}

TEST_F(DeepLinkPluginTest, InitTwiceHandlesEachLinkOnce) {
  // SetUp has already called Init, so this is the second call. A second registration would put two
  // events in `heard`.
  DeepLinkPlugin::Instance().Init();
  Activate("corvane://open?route=r");
  EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace wrapperstest
