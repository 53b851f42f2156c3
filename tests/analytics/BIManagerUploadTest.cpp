// Batches and uploads through the real request transport to a loopback API
// server: batch sizes and spacing, sequence numbers, the common block taken at
// upload time, retries and their backoff, offline waiting, and no token in
// what leaves the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "AnalyticsTest.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "support/game/AccountStandIn.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"

namespace analyticstest {
namespace {

using namespace std::chrono_literals;
using CorvaneKit::Network::API::APIManager;
using testsupport::ApiCall;
using testsupport::ApiReply;
using testsupport::LoopbackApiServer;
using testsupport::SettleRequests;
using testsupport::StepSettled;

// Runs every test against a loopback server whose answer to CSendEvents can be switched between
// success and error. Tests queue events, move game time on with Play, then compare the upload
// count and the batches the server kept with the expected schedule.
class BIManagerUploadTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    server = std::make_unique<LoopbackApiServer>("loopback-analytics-secret");
    testsupport::UseApiServer(*server);
    // Both flags are shared pointers because the server's handler captures its own copies, so it
    // holds no pointer to the fixture. They are atomic so that the test may read and write them
    // while the handler runs on another thread.
    uploads = std::make_shared<std::atomic<int>>(0);
    failing = std::make_shared<std::atomic<bool>>(false);
    // The count goes up before the reply is chosen, so attempts answered with an error are counted
    // as well. The retry tests depend on that.
    server->On("CSendEvents", [uploads = uploads, failing = failing](const ApiCall&) {
      ++*uploads;
      return *failing ? ApiReply::Error(1, "busy") : ApiReply::With(SSendEvents{});
    });
    InitSave();
    APIManager::Instance();
    SessionUnderWay();
  }
  void TearDown() override {
    // The base teardown comes first so that the server still exists while the rest is taken down;
    // it is destroyed last.
    AnalyticsTest::TearDown();
    server.reset();
  }

  // Frames of game time, each settled: its uploads' results arrive before game time moves on.
  static void Play(int frames, double seconds = 1.0) { ASSERT_TRUE(StepSettled(frames, seconds)); }
  // ASSERT_TRUE needs a void function and returns from this helper alone: after a failure here or
  // in Play, the calling test is marked failed but carries on with its next line.
  static void Settle() { ASSERT_TRUE(SettleRequests()) << "a request is still on the wire"; }
  // The uploaded batches, in arrival order.
  std::vector<CSendEvents> Batches() const {
    std::vector<CSendEvents> batches;
    for (const ApiCall& call : server->Calls())
      if (call.requestName == "CSendEvents") {
        // The kept message is held by its base type. One that does not cast is reported with its
        // read error and left out, so the list can be shorter than the upload count; tests
        // therefore check its size before indexing.
        const auto* batch = dynamic_cast<const CSendEvents*>(call.message.get());
        EXPECT_NE(batch, nullptr) << call.readError;
        if (batch) batches.push_back(*batch);
      }
    return batches;
  }

  std::unique_ptr<LoopbackApiServer> server;
  std::shared_ptr<std::atomic<int>> uploads;
  std::shared_ptr<std::atomic<bool>> failing;
};

TEST_F(BIManagerUploadTest, ThreeHundredEventsLeaveAs128And128And44MoreThan16SecondsApart) {
  for (int i = 0; i < 300; ++i) Bi().SendEvent("Seq", std::to_string(i));
  // Each pair is frames to play, then events left in the queue. The uploads fall on seconds 17, 34
  // and 51: at second 16 all 300 still wait, at 17 there are 300 - 128 = 172, at 33 exactly 16 s
  // have passed since the last upload and nothing leaves, at 34 there are 172 - 128 = 44, and at
  // 51 none.
  const std::vector<std::pair<int, std::size_t>> schedule = {{16, 300}, {1, 172}, {16, 172}, {1, 44}, {16, 44}, {1, 0}};
  for (auto [frames, left] : schedule) {
    Play(frames);
    EXPECT_EQ(Bi().QueuedEventCount(), left) << "after frame " << engine::Time::FrameCount();
  }
  ASSERT_EQ(*uploads, 3);
  std::vector<CSendEvents> batches = Batches();
  ASSERT_EQ(batches.size(), 3u);
  // Ordering by the first sequence number makes the checks below independent of arrival order. It
  // reads event 0 of each batch, so it relies on no batch being empty.
  std::sort(batches.begin(), batches.end(), [](const CSendEvents& a, const CSendEvents& b) {
    return a.bi_events(0).common().sequence() < b.bi_events(0).common().sequence();
  });
  EXPECT_EQ(batches[0].bi_events_size(), 128);
  EXPECT_EQ(batches[1].bi_events_size(), 128);
  EXPECT_EQ(batches[2].bi_events_size(), 44);
  // The counter runs on across the batches, so it catches a gap, a repeat or a restart at a batch
  // border: the batches must cover 0 to 127, 128 to 255 and 256 to 299.
  std::uint64_t next = 0;
  for (const CSendEvents& batch : batches) {
    EXPECT_GT(batch.sent_at(), 0u);
    for (const BiEvent& e : batch.bi_events()) {
      EXPECT_EQ(e.payload(), std::to_string(next)) << "queue order";
      EXPECT_EQ(e.common().sequence(), next);
      ++next;
    }
  }
  EXPECT_EQ(next, 300u);
}

TEST_F(BIManagerUploadTest, CommonBlockDescribesTheUploadMomentAndCarriesNoToken) {
  const std::string token = "access-token-7f3a9c";
  testsupport::AccountStandIn account;
  account.Login(token);
  Account().PlayerId = 4242;
  Account().FacebookId = "fb-1";
  Account().Email = "chef@example.com";
  // These callbacks feed the common block: the text of the second must come back as abtests and
  // the map of the third as user_groups, while the filler set below adds to common_extras.
  BIManager::SetCommonBlockSources({[] { return true; }, [] { return std::string("groupB"); },
                                    [] { return std::map<std::string, std::string>{{"shop", "3"}}; }});
  Bi().SetCommonExtraFiller([](google::protobuf::Map<std::string, std::string>& extras) { extras["extra"] = "1"; });
  Bi().SendCommonGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_LOGIN_SUCCESS);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LAUNCH_APP);
  Account().Name = "Chef Later";  // set after the events were raised, before the batch
  // Seventeen one-second frames reach the first moment past 16 s, so both events leave in a single
  // batch.
  Play(17);
  ASSERT_EQ(*uploads, 1);

  // Copies the first event upload out of the server's list. The empty call at the end is a
  // fallback for the compiler's sake, since the upload count was asserted to be 1 just before.
  const ApiCall call = [&] {
    for (const ApiCall& c : server->Calls())
      if (c.requestName == "CSendEvents") return c;
    return ApiCall{};
  }();
  const auto& batch = dynamic_cast<const CSendEvents&>(*call.message);
  ASSERT_EQ(batch.bi_events_size(), 2);
  const BiEvent::Common& common = batch.bi_events(0).common();
  EXPECT_EQ(common.player_id(), 4242u);
  EXPECT_EQ(common.player_type(), PLAYER_TYPE_FACEBOOK);
  EXPECT_EQ(common.player_name(), "Chef Later");
  EXPECT_EQ(common.environment(), "prod");
  EXPECT_TRUE(common.has_login());
  EXPECT_TRUE(common.has_network());
  EXPECT_EQ(common.abtests(), "groupB");
  EXPECT_EQ(common.user_groups().at("shop"), "3");
  EXPECT_EQ(common.common_extras().at("extra"), "1");
  EXPECT_EQ(common.ip(), "0.0.0.0");
  EXPECT_FALSE(common.device_id().empty());
  EXPECT_FALSE(common.device_timezone().empty());
  EXPECT_EQ(batch.bi_events(1).payload_type(), "BiEventRM9");

  // Nothing of the access token is in the batch as it left, nor in the backup.
  const std::string body(call.plainBody.begin(), call.plainBody.end());
  // Finding the email proves that the searched bytes are readable text. Without this check, the
  // missing token two lines further down could simply mean that the body was encoded.
  EXPECT_EQ(body.find("chef@example.com") != std::string::npos, true) << "the body is the readable batch";
  EXPECT_EQ(call.Header("x-token"), token) << "the token goes with the request, beside the batch";
  EXPECT_EQ(body.find(token), std::string::npos);
  for (const BiEvent& e : batch.bi_events()) EXPECT_EQ(e.SerializeAsString().find(token), std::string::npos);
  // The two earlier events have left with the upload, so another is queued to give the backup
  // something to hold.
  Bi().SendEvent("After", std::string_view("x"));
  Bi().LocalBackupImmediately();
  const std::string backup = engine::Preferences::GetString("local_bi");
  EXPECT_EQ(backup.find(CorvaneKit::Base64::Encode(CorvaneKit::AsBytes(token))), std::string::npos);
}

TEST_F(BIManagerUploadTest, FailedUploadIsRetriedAfter2_4_8_16_32SecondsThenDropped) {
  *failing = true;
  // Five events are far below the 128 of a full batch, so they travel together and every attempt
  // must carry all five.
  for (int i = 0; i < 5; ++i) Bi().SendEvent("Seq", std::to_string(i));
  // Each frame is settled before game time moves on, so an attempt's error
  // reaches the manager in the frame that sent it, however slow the machine.
  std::vector<double> attempts;
  int seen = 0;
  // The time limit keeps the loop from running forever if a retry is missing. The waits add up to
  // 2 + 4 + 8 + 16 + 32 = 62 s; with up to one extra second for each and the start at 17 s, the
  // sixth attempt comes by second 84, well below 120.
  while (seen < 6 && engine::Time::GameTime() < 120) {
    Play(1);
    if (*uploads > seen) {
      ASSERT_EQ(*uploads, seen + 1) << "one attempt per frame";
      seen = *uploads;
      attempts.push_back(engine::Time::GameTime());
    }
  }
  const std::vector<CSendEvents> batches = Batches();
  // Also guards the indexing below: attempts gets one entry per counted upload, so six batches
  // mean that attempts[0] to attempts[5] exist.
  ASSERT_EQ(batches.size(), 6u);
  for (const CSendEvents& batch : batches) EXPECT_EQ(batch.bi_events_size(), 5);
  EXPECT_EQ(attempts[0], 17.0);  // the first frame more than 16 s after the start
  for (int retry = 1; retry <= 5; ++retry) {
    const double wait = attempts[retry] - attempts[retry - 1];
    // The wait starts in the sending frame and ends in the first frame past it.
    EXPECT_GE(wait, std::ldexp(1.0, retry)) << "retry " << retry;
    // Frames are one second long, so a wait may end up to a second late. For retry 3, ldexp(1.0,
    // 3) is 8 and the gap must lie between 8 and 9 s.
    EXPECT_LE(wait, std::ldexp(1.0, retry) + 1.0) << "retry " << retry;
  }
  // One more doubling would give a wait of 64 s, so a sixth retry would show up within these 140
  // s.
  Play(140);  // well past a 64 s wait
  EXPECT_EQ(*uploads, 6) << "dropped after the fifth retry";
  EXPECT_EQ(Bi().QueuedEventCount(), 0u) << "a dropped batch is not queued again";
}

TEST_F(BIManagerUploadTest, OfflineBatchWaitsWithoutUsingUpRetries) {
  *failing = true;
  Bi().SendEvent("Seq", std::string_view("only"));
  // The first attempt is made online and fails, which puts the batch into its retry cycle before
  // the connection goes away.
  Play(17);
  ASSERT_EQ(*uploads, 1);
  *failing = false;
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Play(1);    // the transport reads reachability once a second
  // The retry waits total 62 s. If they kept running down while offline, the batch would be
  // dropped during these 200 s and the upload expected after reconnecting would not come.
  Play(200);  // far longer than all retries together
  EXPECT_EQ(*uploads, 1);

  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // How soon the batch leaves after reconnecting is left open: up to 20 frames are allowed, and
  // the loop stops at the first new upload.
  for (int i = 0; i < 20 && *uploads < 2; ++i) Play(1);
  ASSERT_EQ(*uploads, 2);
  const std::vector<CSendEvents> batches = Batches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[1].bi_events(0).payload(), "only");
  EXPECT_GE(batches[1].sent_at(), batches[0].sent_at()) << "stamped per attempt";
}

TEST_F(BIManagerUploadTest, NetworkCallbackExceptionsBecomeErrorEvents) {
  // The exception is thrown by the game's own reply callback, not by the network. It must be
  // caught on the way and turned into a queued error event that names the request, the message and
  // the exception type.
  APIManager::Instance()->Send<CGetConfig, SGetConfig>(
      CGetConfig{}, [](const SGetConfig&) { throw std::runtime_error("handler broke"); }, {});
  Settle();
  const std::vector<BiEvent> pending = Pending();
  ASSERT_EQ(pending.size(), 1u);
  const auto error = Payload<BiEventCommon>(pending[0]).error_event();
  EXPECT_EQ(error.protocol(), "CGetConfig");
  EXPECT_EQ(error.errmsg(), "handler broke");
  EXPECT_EQ(GetErrno(error), "std::runtime_error");
}

}  // namespace
}  // namespace analyticstest
