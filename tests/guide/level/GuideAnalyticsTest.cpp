// The event texts of guide steps: a program name, exact and case-sensitive,
// or a whole decimal number; anything else sends nothing.
#include "guide/level/GuideAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "engine/Preferences.h"
#include "engine/Threads.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

namespace guide_analytics_test {
namespace {

using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;

// The game event types queued so far, in order.
std::vector<int> QueuedGameEventTypes() {
  namespace P = CorvaneKit::Network::API::Protocol;
  CorvaneKit::BIManager::Instance().LocalBackupImmediately();
  std::vector<int> types;
  auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
  P::CSendEvents backup;
  if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return types;
  for (const P::BiEvent& e : backup.bi_events()) {
    BI message;
    if (e.payload_type() == "BiEventRM9" && message.ParseFromString(e.payload()) && message.has_game_event())
      types.push_back(message.game_event().game_event_type());
  }
  return types;
}

class GuideAnalyticsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::MainThreadDispatcher::MarkMainThread();
    CorvaneKit::Storage::StorageManager::Instance()->Init(
        {std::make_shared<CorvaneKit::Storage::StorageCommon>(), std::make_shared<CorvaneKit::Storage::StorageCook>()});
  }
};

TEST_F(GuideAnalyticsTest, AStepsEventTextIsAProgramNameOrADecimalNumber) {
  const struct {
    const char* text;
    int sent;  // -1: nothing
  } cases[] = {
      {"GameEventFteTapUseCake", BI::GAME_EVENT_FTE_TAP_USE_CAKE},
      {"GameEventFteEnterLevel11", BI::GAME_EVENT_FTE_ENTER_LEVEL_1_1},
      {"383", BI::GAME_EVENT_FTE_COMPLETE_LEVEL_20_1},
      {"0", BI::GAME_EVENT_LAUNCH_APP},
      {"0116", BI::GAME_EVENT_FTE_TAP_USE_CAKE},
      {"gameeventftetapusecake", -1},       // the case matters
      {"GAME_EVENT_FTE_TAP_USE_CAKE", -1},  // the schema's name is not a program name
      {"99999", -1},                        // no value of that number
      {"20", -1},                           // a number left unassigned
      {"99999999999999999999", -1},         // past any number
      {"-1", -1},
      {" 116", -1},
      {"", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<int> before = QueuedGameEventTypes();
    EXPECT_EQ(Corvane::GuideAnalytics::SendNamed(c.text), c.sent >= 0);
    std::vector<int> expected = before;
    if (c.sent >= 0) expected.push_back(c.sent);
    EXPECT_EQ(QueuedGameEventTypes(), expected);
  }
}

}  // namespace
}  // namespace guide_analytics_test
