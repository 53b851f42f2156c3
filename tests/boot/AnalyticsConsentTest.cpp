// A first run with network: the real first scene boots against a loopback
// API server and the privacy consent window waits. Analytics raised until the
// player agrees stay on the device; the first batch after Agree carries them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analytics/BIManager.h"
#include "app/GameMainServices.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/PrivacyModel.h"
#include "lobby/support/PrivacyPolicyController.h"
#include "protocol/Protocol.h"
#include "support/engine/WorldTest.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"

namespace analytics_consent_test {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;

// Each test gets its own loopback server, owned here and handed by reference to the API layer, so
// the object has to outlive the requests the running game makes.
class AnalyticsConsentTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Application::ResetForTests();
    server = std::make_unique<testsupport::LoopbackApiServer>("consent-secret");
    testsupport::UseApiServer(*server);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Preferences::ResetForTests(engine::Application::PersistentDataPath() / "prefs.sqlite");
    // Assigning a fresh value drops whatever services an earlier test in the same process left in
    // the singleton.
    GameMainServices::Instance() = GameMainServices{};
  }
  void TearDown() override {
    // The world goes down while the server still exists. Resetting the server first would destroy
    // the object that UseApiServer was given while the scene is still up.
    WorldTest::TearDown();
    server.reset();
  }

  // Picks the event batches out of the recorded calls by message type, so other requests made
  // during boot don't count. The batches are copies in the order of Calls(), which makes front()
  // the earliest one recorded.
  std::vector<P::CSendEvents> Batches() const {
    std::vector<P::CSendEvents> batches;
    for (const auto& call : server->Calls())
      if (auto* sent = dynamic_cast<const P::CSendEvents*>(call.message.get())) batches.push_back(*sent);
    return batches;
  }
  // Steps frames of a quarter second until `seconds` of game time have passed.
  static void StepGameTime(double seconds) {
    // The end is fixed once from the current game time, so a frame that overshoots it only ends
    // the wait a little late. A failed ASSERT here leaves this helper only; the calling test goes
    // on.
    const double end = engine::Time::GameTime() + seconds;
    ASSERT_TRUE(testsupport::StepUntilDone([end] { return engine::Time::GameTime() >= end; }, 0.25));
  }

  std::unique_ptr<testsupport::LoopbackApiServer> server;
};

// An event carries its payload as serialized bytes plus a type name. The name is compared before
// parsing, and a payload that fails to parse counts as no match instead of failing the test.
bool HoldsGameEvent(const P::CSendEvents& batch, P::BiEventRM9::GameEventType type) {
  for (const auto& event : batch.bi_events()) {
    P::BiEventRM9 payload;
    if (event.payload_type() == "BiEventRM9" && payload.ParseFromString(event.payload()) &&
        payload.has_game_event() && payload.game_event().game_event_type() == type)
      return true;
  }
  return false;
}

TEST_F(AnalyticsConsentTest, NoEventLeavesTheDeviceBeforeAgreeAndTheQueuedOnesGoAfter) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  // The lambda below writes this pointer on each poll, so once the wait succeeds it holds the
  // window that was found.
  Corvane::PrivacyPolicyController* consent = nullptr;
  ASSERT_TRUE(testsupport::StepUntilDone([&] {
    consent = Corvane::UIManager::Instance()->GetUIWindow<Corvane::PrivacyPolicyController>(
        Corvane::PrivacyModel::kWindowPath);
    return consent != nullptr;
  })) << "no consent window on a first run";

  // Far longer than the time between batches, with the network up.
  StepGameTime(50);
  // A request still in flight would not be in the server's calls yet, so the emptiness check means
  // something only after requests settle.
  ASSERT_TRUE(testsupport::SettleRequests());
  EXPECT_TRUE(Batches().empty()) << "analytics left the device before the player agreed";
  // Without this check the one above would also pass if no event had been raised at all.
  EXPECT_GT(CorvaneKit::BIManager::Instance().QueuedEventCount(), 0u) << "the events are kept on the device";

  ASSERT_TRUE(consent->view.AgreeButton);
  consent->view.AgreeButton->onClick.Invoke();
  ASSERT_TRUE(testsupport::StepUntilDone([&] { return !Batches().empty(); }, 0.25)) << "nothing sent after Agree";
  ASSERT_TRUE(testsupport::SettleRequests());
  // One snapshot serves both checks, so they look at the same first batch. front() is valid
  // because the wait above ended on a non-empty list.
  const auto batches = Batches();
  EXPECT_TRUE(HoldsGameEvent(batches.front(), P::BiEventRM9::GAME_EVENT_PRIVACY_POP))
      << "the event raised before Agree is sent after it";
  EXPECT_TRUE(HoldsGameEvent(batches.front(), P::BiEventRM9::GAME_EVENT_PRIVACY_ACCEPT));
}

}  // namespace
}  // namespace analytics_consent_test
