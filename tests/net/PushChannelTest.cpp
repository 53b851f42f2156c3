/*
 * Runs a SocketIOManager against a loopback Socket.IO server and checks how it opens, reconnects,
 * delivers pushes and turns acknowledgements into results. Connection events wait for the main
 * thread, and the host component then updates the socket once a frame. Two clocks are kept apart:
 * reconnect delays, pings and request time-outs run on the frame time a test steps, while real
 * time only bounds the waiting for the server. Waits therefore step frames of zero seconds, so
 * they cannot set off a timer. Results of requests land in a small recorder that takes the place
 * of the API manager's queues.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Threads.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "net/APIConfig.h"
#include "net/APIManager.h"
#include "net/AccountLink.h"
#include "net/Gzip.h"
#include "net/PushChannel.h"
#include "net/SocketIOManager.h"
#include "protocol/Protocol.h"
#include "sdk/DeviceHelper.h"
#include "sdk/EventManager.h"
#include "sdk/NativeBridge.h"
#include "sdk/settings/ConfigurationController.h"
#include "support/engine/WorldTest.h"
#include "support/game/AccountStandIn.h"
#include "support/game/LoopbackSocketIoServer.h"

namespace {

using namespace std::chrono_literals;
using namespace CorvaneKit;
using namespace CorvaneKit::Network::API;
using Json = nlohmann::json;
using testsupport::LoopbackSocketIoServer;
using Admission = LoopbackSocketIoServer::Admission;

// Steps the socket once a frame and hosts its request routines, as the API
// manager does.
class SocketHost : public engine::Behaviour {
 public:
  // Not owned. It is null until a socket is made and again during teardown, and frames may be
  // stepped in both states.
  SocketIOManager* socket = nullptr;

 protected:
  void Update() override {
    if (socket) socket->Update();
  }
};

// The API manager's queues as a request over the socket sees them; the
// adapters run at once, as the manager's frame step would run them.
struct Results {
  std::vector<std::string> replies;  // request names
  struct Failure {
    ErrorCode code;
    std::string text;
    bool withReply;
  };
  std::vector<Failure> errors;

  // The queue functions capture this, so the recorder must stay alive and in place for as long as
  // a request can still deliver into it.
  SocketQueues Queues() {
    return {{},
            [this](ReplyAdapter adapter, std::shared_ptr<const Message> m, const std::string& name) {
              // Recorded before the adapter runs, so Count() rises for requests that were sent
              // without a callback too.
              replies.push_back(name);
              if (adapter) adapter(*m);
            },
            [this](ErrorAdapter adapter, ErrorCode code, const std::string& text, std::shared_ptr<const Message> m,
                   const std::string&) {
              // Keeps whether a reply came with the error, not the reply itself: an error reported
              // by the server carries one, a time-out or an unreadable acknowledgement does not.
              errors.push_back({code, text, m != nullptr});
              if (adapter) adapter(code, text, m.get());
            }};
  }
  std::size_t Count() const { return replies.size() + errors.size(); }
};

class PushChannelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetHandler(logs);
    APIManager::Instance();  // sockets open only once the API manager is initialised
    host = engine::GameObject::Create("push host")->AddComponent<SocketHost>();
    subscriptions = {EventManager::Instance().Subscribe<SocketIOConnected>([this](auto&) { ++connectedEvents; }),
                     EventManager::Instance().Subscribe<SocketIODisconnected>([this](auto&) { ++disconnectedEvents; }),
                     EventManager::Instance().Subscribe<SocketIOError>([this](auto&) { ++errorEvents; })};
  }
  // The host's pointer is cleared before the socket is destroyed, so no later frame can update a
  // dead object. Both happen while the world that owns the host still exists.
  void TearDown() override {
    host->socket = nullptr;
    socket.reset();
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }

  void Login(const std::string& token) { account.Login(token); }

  SocketIOManager& Make(const std::string& path = "/socket.io/") {
    // Also used to replace a socket in the middle of a test: the assignment destroys the earlier
    // one, and the host is pointed at the new one before another frame can run.
    socket = std::make_unique<SocketIOManager>(server.Address(), secret, path);
    host->socket = socket.get();
    return *socket;
  }

  // Frames of no time until `condition` holds, at most 30 s of real time: the
  // connection's events reach the socket in a frame.
  static bool Pump(const std::function<bool()>& condition) {
    // The deadline uses the steady clock because game time stands still here. A condition that
    // already holds returns true without stepping a frame.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine::World::Step(0);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // Like Pump, but hands the events over without a frame step, so nothing
  // queued is run yet.
  static bool Deliver(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // Runs the waiting main-thread work only. The host's Update is not called, so pushes pile up
      // in the socket's queue where a test can count them.
      engine::MainThreadDispatcher::RunPending();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // Frames of `dt` seconds until the socket starts an opening; the frame time
  // it took, or nothing after `limit` seconds.
  std::optional<double> StepUntilAttempt(double dt = 0.25, double limit = 600) {
    for (double waited = 0; waited <= limit;) {
      engine::World::Step(dt);
      // The frame that starts the attempt is counted in. With a delay of 8 and frames of 0.25, 32
      // frames reach exactly 8 and start nothing; the 33rd does, and 8.25 is returned. Sums of
      // 0.25 are exact in binary, so no rounding blurs the limit.
      waited += dt;
      if (socket->Connecting()) return waited;
    }
    return std::nullopt;
  }

  // Made while logged in, a socket opens at once.
  SocketIOManager& ConnectedSocket(const std::string& token = "token-1") {
    // The login has to come first: a socket made while logged out does not open, and the
    // Connecting() check straight after Make would fail.
    Login(token);
    Make();
    EXPECT_TRUE(socket->Connecting());
    EXPECT_TRUE(Pump([&] { return socket->Connected(); }));
    return *socket;
  }

  // Both ends share this secret, so the same helper serves for pushes and for acknowledgement
  // bodies. Compression, where a test wants it, must be applied before this call.
  Bytes Encipher(ByteView plain) const { return *RC4::Encrypt(secret, plain).value; }
  Bytes Encipher(const Message& message) const {
    const std::string bytes = message.SerializeAsString();
    return Encipher(AsBytes(bytes));
  }
  Protocol::SHeartBeat Beat(std::uint64_t timestamp) {
    Protocol::SHeartBeat beat;
    beat.set_timestamp(timestamp);
    return beat;
  }
  void PushBeat(std::uint64_t timestamp) {
    // A push carries the class name as plain text and the enciphered message as a binary
    // attachment. The timestamp is what tells one beat from another in the tests.
    server.Emit("/push", Json::array({"SHeartBeat", Json::binary(Encipher(Beat(timestamp)))}));
  }

  bool LogsMention(std::string_view text) const { return logs->Contains(text); }

  testsupport::AccountStandIn account;
  LoopbackSocketIoServer server;
  const Bytes secret{'k', 'e', 'y', '-', '1'};
  std::shared_ptr<testsupport::CapturingLogHandler> logs = std::make_shared<testsupport::CapturingLogHandler>();
  SocketHost* host = nullptr;
  // Declared after the server and the secret, so it would be destroyed before them even without
  // the explicit reset in TearDown.
  std::unique_ptr<SocketIOManager> socket;
  std::vector<std::shared_ptr<void>> subscriptions;
  int connectedEvents = 0, disconnectedEvents = 0, errorEvents = 0;
};

TEST_F(PushChannelTest, NeverOpensWhileLoggedOutAndOpensAtTheNextAttemptAfterALogin) {
  Make();
  // The delay grows although nothing is sent. The waits 8 + 16 + 32 + 64 + 128 come to 248
  // seconds, so 600 are ample to bring it to its cap.
  for (int second = 0; second < 600; ++second) engine::World::Step(1);
  EXPECT_FALSE(socket->Connecting());
  EXPECT_EQ(socket->ReconnectDelay(), SocketIOManager::MAX_RECONNECT_DELAY);
  EXPECT_TRUE(server.Handshakes().empty());

  Login("token-1");
  std::optional<double> waited = StepUntilAttempt(1, 300);
  ASSERT_TRUE(waited);
  // The longest possible wait is the capped delay of 256 seconds plus one frame of 1 second, since
  // an attempt starts only once the delay has been exceeded.
  EXPECT_LE(*waited, 257);
  ASSERT_TRUE(Pump([&] { return socket->Connected(); }));
  EXPECT_FALSE(socket->Connecting());
  EXPECT_EQ(socket->ReconnectDelay(), SocketIOManager::INITIAL_RECONNECT_DELAY);
  EXPECT_EQ(connectedEvents, 1);
}

TEST_F(PushChannelTest, ConnectsWithTheClientIdentityAndNeverLogsTheToken) {
  const std::string token = "secret-token-XYZ";
  Login(token);
  Make("/api/notification/socket.io/");
  ASSERT_TRUE(StepUntilAttempt());
  ASSERT_TRUE(Pump([&] { return socket->Connected(); }));

  auto shakes = server.Handshakes();
  ASSERT_EQ(shakes.size(), 1u);
  EXPECT_EQ(shakes[0].path, "/api/notification/socket.io/");
  // Compared as a list of pairs, so the order of the query parameters is checked along with their
  // values, and an additional parameter fails the test.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"EIO", "4"},
      {"transport", "websocket"},
      {"x-token", token},
      {"x-type", "protobuf"},
      {"x-encrypted", "true"},
      {"x-accept-gzip", "1"},
      {"x-platform", "Google"},
      {"x-client-version-name", DeviceHelper::GetAppVersion()},
      {"x-client-version-code", std::to_string(CorvaneNativeBridge::GetVersionCode())},
      {"x-device-id", DeviceHelper::GetDeviceId()},
      {"User-Agent", DeviceHelper::GetUserAgent()},  // no save record: no "x-user-group"
  };
  EXPECT_EQ(shakes[0].query, expected);

  // A failed reopening logs its reason, by address only.
  server.SetAdmission(Admission::RejectUpgrade);
  // The new admission must be in place before the drop, because the socket reopens at once and
  // would otherwise be accepted again.
  server.Drop();
  ASSERT_TRUE(Pump([&] { return errorEvents == 1; }));
  // This check gives the next two their meaning: it proves that the failure was logged, so the
  // missing token is not just the result of an empty log.
  EXPECT_TRUE(LogsMention("/api/notification/socket.io/"));
  EXPECT_FALSE(LogsMention(token));
  EXPECT_FALSE(LogsMention("x-token"));
}

TEST_F(PushChannelTest, PushesReachTheirCallbackOnePerFrameInArrivalOrder) {
  ConnectedSocket();
  std::vector<std::uint64_t> got;
  socket->RegisterPushCallbacks<Protocol::SHeartBeat>([&](const Protocol::SHeartBeat& m) { got.push_back(m.timestamp()); });
  PushBeat(1);
  PushBeat(2);
  // Pump would not do here: its frames would run the first push before the second had arrived, and
  // the queue might never hold two.
  ASSERT_TRUE(Deliver([&] { return socket->QueuedPushCount() == 2; }));
  EXPECT_TRUE(got.empty());  // never inside the socket's event handler
  engine::World::Step(0);
  EXPECT_EQ(got, (std::vector<std::uint64_t>{1}));
  engine::World::Step(0);
  EXPECT_EQ(got, (std::vector<std::uint64_t>{1, 2}));
}

TEST_F(PushChannelTest, PushesThatCannotBeReadAreDroppedAndEmptyOnesArrive) {
  ConnectedSocket();
  std::vector<std::uint64_t> got;
  socket->RegisterPushCallbacks<Protocol::SHeartBeat>([&](const Protocol::SHeartBeat& m) { got.push_back(m.timestamp()); });
  // Each 0xFF byte says that another byte of the number follows, so the message ends in the middle
  // of its first field tag and cannot be parsed.
  const Bytes garbage{0xFF, 0xFF, 0xFF};
  server.Emit("/push", Json::array());                                                      // no arguments
  server.Emit("/push", Json::array({42, Json::binary(Encipher(Beat(9)))}));                 // name not a text
  server.Emit("/push", Json::array({"SLogin", Json::binary(Encipher(Protocol::SLogin{}))}));  // no callback
  server.Emit("/push", Json::array({"NoSuchMessage", Json::binary({1})}));                  // no such class
  server.Emit("/push", Json::array({"SHeartBeat", Json::binary(Encipher(garbage))}));       // does not parse
  server.Emit("/push", Json::array({"SHeartBeat"}));                                        // no attachment
  server.Emit("/push", Json::array({"SHeartBeat", Json::binary({})}));                      // empty attachment
  // Sent last as a marker: events arrive in order, so once beat 7 is queued the ones before it
  // have been handled.
  PushBeat(7);
  // The three are the two SHeartBeat pushes without content and beat 7. A missing or empty
  // attachment reads as a message of defaults, hence the two zero timestamps below.
  ASSERT_TRUE(Deliver([&] { return socket->QueuedPushCount() == 3; }));
  // One frame more than there are pushes, so that a fourth delivery would show up in the list.
  for (int i = 0; i < 4; ++i) engine::World::Step(0);
  EXPECT_EQ(got, (std::vector<std::uint64_t>{0, 0, 7}));
  EXPECT_TRUE(LogsMention("does not parse"));
  EXPECT_TRUE(socket->Connected());
}

TEST_F(PushChannelTest, ACallbackThatThrowsIsReportedAndTheNextRunsNextFrame) {
  ConnectedSocket();
  int calls = 0;
  socket->RegisterPushCallbacks<Protocol::SHeartBeat>([&](const Protocol::SHeartBeat&) {
    // The counter goes up before the throw, so the failed call is counted. The exception must
    // neither leave the frame step nor take the second push with it.
    if (++calls == 1) throw std::runtime_error("callback broke");
  });
  PushBeat(1);
  PushBeat(2);
  ASSERT_TRUE(Deliver([&] { return socket->QueuedPushCount() == 2; }));
  engine::World::Step(0);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(LogsMention("callback broke"));
  engine::World::Step(0);
  EXPECT_EQ(calls, 2);
}

TEST_F(PushChannelTest, ASecondCallbackForAClassReplacesTheFirst) {
  ConnectedSocket();
  std::vector<std::string> calls;
  socket->RegisterPushCallbacks<Protocol::SHeartBeat>([&](const Protocol::SHeartBeat&) { calls.push_back("first"); });
  socket->RegisterPushCallbacks<Protocol::SHeartBeat>([&](const Protocol::SHeartBeat&) { calls.push_back("second"); });
  PushBeat(1);
  // One push is enough: if registrations added up, the list would hold both names, and if the
  // first one stayed in force, only "first".
  ASSERT_TRUE(Pump([&] { return !calls.empty(); }));
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

// After a drop the socket reopens at once; while the server refuses, timed
// attempts follow after 8, 16, 32, ... 256 seconds of frame time; a connect
// resets the delay.
TEST_F(PushChannelTest, ReconnectsAtOnceAfterADropThenBacksOffByTheEngineClock) {
  ConnectedSocket();
  // Set before the drop so that the immediate reopening meets a refusal. That failure is what
  // starts the series of timed attempts.
  server.SetAdmission(Admission::RefuseNamespace);
  server.Drop();
  ASSERT_TRUE(Pump([&] { return errorEvents == 1; }));  // the immediate reopening, refused
  EXPECT_EQ(disconnectedEvents, 1);
  EXPECT_EQ(server.Handshakes().size(), 2u);
  EXPECT_FALSE(socket->Connecting());  // cleared by the error, so timed attempts go on

  const double dt = 0.25;
  // The delay doubles from 8 up to 256. The second 256 shows that it stays at the cap instead of
  // growing to 512.
  const std::vector<double> delays{8, 16, 32, 64, 128, 256, 256};
  for (std::size_t i = 0; i < delays.size(); ++i) {
    SCOPED_TRACE("attempt " + std::to_string(i + 1));
    std::optional<double> waited = StepUntilAttempt(dt, 300);
    ASSERT_TRUE(waited);
    EXPECT_GT(*waited, delays[i]);
    EXPECT_LE(*waited, delays[i] + dt);
    // Lets the refusal arrive in frames of zero seconds, so the next wait is measured from its
    // beginning.
    ASSERT_TRUE(Pump([&] { return !socket->Connecting(); }));
    // Two handshakes came before the loop, the first connect and the refused reopening, so attempt
    // i = 0 makes the third.
    EXPECT_EQ(server.Handshakes().size(), i + 3);
  }
  EXPECT_EQ(errorEvents, 1 + static_cast<int>(delays.size()));

  server.SetAdmission(Admission::Accept);
  // By now the delay is at its cap, so the limit has to leave room for a wait of 256.25 seconds.
  ASSERT_TRUE(StepUntilAttempt(dt, 300));
  ASSERT_TRUE(Pump([&] { return socket->Connected(); }));
  EXPECT_EQ(socket->ReconnectDelay(), SocketIOManager::INITIAL_RECONNECT_DELAY);

  // The next drop reopens at once, without frame time passing.
  const double before = engine::Time::GameTime();
  const std::size_t shakes = server.Handshakes().size();
  server.Drop();
  ASSERT_TRUE(Pump([&] { return server.Handshakes().size() == shakes + 1 && socket->Connected(); }));
  // Exact comparison is right here, because frames of zero seconds add nothing to the clock. Any
  // reopening that waited for the timer would have needed frame time.
  EXPECT_EQ(engine::Time::GameTime(), before);
}

// Unlike a dropped connection, an opening that never succeeded gets no immediate second try: the
// first retry already waits for the initial delay.
TEST_F(PushChannelTest, AFailedFirstOpeningIsRetriedOnTime) {
  server.SetAdmission(Admission::RejectUpgrade);
  Login("token-1");
  Make();  // opens at once
  ASSERT_TRUE(Pump([&] { return errorEvents == 1; }));
  EXPECT_FALSE(socket->Connecting());
  for (double delay : {8, 16}) {
    std::optional<double> waited = StepUntilAttempt();
    ASSERT_TRUE(waited);
    EXPECT_GT(*waited, delay);
    EXPECT_LE(*waited, delay + 0.25);
    ASSERT_TRUE(Pump([&] { return !socket->Connecting(); }));
  }
  // The opening made by Make plus the two timed retries.
  EXPECT_EQ(server.Handshakes().size(), 3u);
  EXPECT_EQ(errorEvents, 3);
}

TEST_F(PushChannelTest, ALoginReopensTheSocketWithTheNewToken) {
  ConnectedSocket("token-A");
  // The token travels in the handshake query, so the open connection keeps using token-A until it
  // is closed and opened anew.
  Login("token-B");
  const double before = engine::Time::GameTime();
  socket->Disconnect();  // what the API manager's CloseWebsockets asks of a connected socket
  // The state changes within the call, with no frame needed, while the reopening and its events
  // follow in later frames.
  EXPECT_FALSE(socket->Connected());
  ASSERT_TRUE(Pump([&] { return server.Handshakes().size() == 2 && socket->Connected(); }));
  EXPECT_EQ(engine::Time::GameTime(), before);
  EXPECT_EQ(server.Handshakes()[0].Query("x-token"), "token-A");
  EXPECT_EQ(server.Handshakes()[1].Query("x-token"), "token-B");
  // The server counts this on its own side, so the test waits in real time for it. The count shows
  // that the client announced its leaving.
  EXPECT_TRUE(LoopbackSocketIoServer::WaitUntil([&] { return server.ClientDisconnects() == 1; }));
  EXPECT_EQ(disconnectedEvents, 1);
  EXPECT_EQ(connectedEvents, 2);
}

TEST_F(PushChannelTest, PingsWhenThePingTimerPassesThirtySeconds) {
  ConnectedSocket();
  Results results;
  engine::World::Step(31);  // the timer also grew before the connect
  engine::World::Step(30);  // exactly 30 since the ping: not yet
  // The marker gives the pings a place in the order of events. Had the frame of exactly 30 seconds
  // sent a ping, two pings would stand before it. The half second afterwards takes the timer to
  // 30.5 and sends the second one.
  Protocol::CHeartBeat marker;
  host->StartRoutine(socket->Send<Protocol::CHeartBeat, Protocol::SHeartBeat>(marker, {}, {}, results.Queues()));
  engine::World::Step(0.5);
  ASSERT_TRUE(LoopbackSocketIoServer::WaitUntil([&] { return server.Events().size() == 3; }));
  auto events = server.Events();
  EXPECT_EQ(events[0].name, "/ping");
  EXPECT_TRUE(events[0].args.empty());
  EXPECT_EQ(events[1].name, "CHeartBeat");
  EXPECT_EQ(events[2].name, "/ping");
}

TEST_F(PushChannelTest, ARequestGoesOutEncipheredAndItsAcknowledgementIsTheReply) {
  server.SetAckResponder([this](const LoopbackSocketIoServer::Received& got) -> std::optional<Json> {
    // Returning nothing leaves an event without an acknowledgement, so only the join request is
    // answered.
    if (got.name != "CJoinNotificationChannel") return std::nullopt;
    // The parts of an acknowledgement in order: error number, error text, enciphered body, and
    // whether the body is gzipped.
    return Json::array({0, "", Json::binary(Encipher(Protocol::SJoinNotificationChannel{})), false});
  });
  ConnectedSocket();
  Results results;
  std::vector<std::string> replies;
  Protocol::CJoinNotificationChannel request;
  request.set_channel_id("channel-1");
  host->StartRoutine(socket->Send<Protocol::CJoinNotificationChannel, Protocol::SJoinNotificationChannel>(
      request, [&](const Protocol::SJoinNotificationChannel&) { replies.push_back("typed"); }, {},
      results.Queues()));
  ASSERT_TRUE(Pump([&] { return results.Count() == 1; }));
  EXPECT_EQ(results.replies, (std::vector<std::string>{"CJoinNotificationChannel"}));
  EXPECT_EQ(replies, (std::vector<std::string>{"typed"}));

  auto got = server.Events();
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(got[0].args.size(), 2u);
  // The second argument is the gzip flag of the request. It is false, so the attachment below is
  // deciphered and parsed without inflating.
  EXPECT_EQ(got[0].args[1], false);
  ASSERT_EQ(got[0].attachments.size(), 1u);
  Protocol::CJoinNotificationChannel sent;
  ASSERT_TRUE(sent.ParseFromString(ToString(*RC4::Decrypt(secret, got[0].attachments[0]).value)));
  EXPECT_EQ(sent.channel_id(), "channel-1");

  engine::World::Step(60);  // the time-out comes later and is dropped
  EXPECT_EQ(results.Count(), 1u);
}

TEST_F(PushChannelTest, AcknowledgementsBecomeOneResultEach) {
  ConnectedSocket();
  const Bytes beat = Encipher(Beat(42));
  const std::string plainBeat = Beat(42).SerializeAsString();
  const Bytes zipped = Encipher(Network::API::Gzip(AsBytes(plainBeat)));
  // For a case that ends in a reply, the code, text and withReply columns are not looked at. For
  // an error, an empty text means that the wording is not checked.
  struct Case {
    std::string name;
    Json ack;
    bool reply;
    ErrorCode code;
    std::string text;
    bool withReply;
  };
  // An error number may come as a number or as numeric text, and one outside the enum is passed on
  // unchanged. A missing body still yields a default reply, as the 9999 case shows. Anything
  // malformed becomes UNKNOWN_ERROR without a reply, even when the number itself said success.
  const std::vector<Case> cases = {
      {"success", Json::array({0, "", Json::binary(beat)}), true, Protocol::SUCCESS, "", true},
      {"number as text", Json::array({"0", "fine", Json::binary(beat), false}), true, Protocol::SUCCESS, "", true},
      {"gzipped body", Json::array({0, "", Json::binary(zipped), true}), true, Protocol::SUCCESS, "", true},
      {"server error", Json::array({5, "busy", Json::binary(beat)}), false, static_cast<ErrorCode>(5), "busy", true},
      {"number unknown to the enum", Json::array({"9999", "odd"}), false, static_cast<ErrorCode>(9999), "odd", true},
      {"number not a number", Json::array({"abc", "x", Json::binary(beat)}), false, Protocol::UNKNOWN_ERROR, "", false},
      {"flag not a boolean", Json::array({0, "", Json::binary(beat), "yes"}), false, Protocol::UNKNOWN_ERROR, "", false},
      {"body does not parse", Json::array({0, "", Json::binary(Encipher(Bytes{0xFF, 0xFF}))}), false,
       Protocol::UNKNOWN_ERROR, "", false},
      {"no arguments", Json::array(), false, Protocol::UNKNOWN_ERROR, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.SetAckResponder([ack = c.ack](const LoopbackSocketIoServer::Received&) -> std::optional<Json> { return ack; });
    Results results;
    std::optional<std::uint64_t> timestamp;
    host->StartRoutine(socket->Send<Protocol::CHeartBeat, Protocol::SHeartBeat>(
        Protocol::CHeartBeat{}, [&](const Protocol::SHeartBeat& r) { timestamp = r.timestamp(); }, {},
        results.Queues()));
    ASSERT_TRUE(Pump([&] { return results.Count() == 1; }));
    if (c.reply) {
      ASSERT_EQ(results.replies.size(), 1u);
      // The value 42 has to survive deciphering and, in the gzipped case, inflating, so a reply of
      // defaults would not pass.
      EXPECT_EQ(timestamp, 42u);
    } else {
      ASSERT_EQ(results.errors.size(), 1u);
      EXPECT_EQ(results.errors[0].code, c.code);
      if (!c.text.empty()) {
        EXPECT_EQ(results.errors[0].text, c.text);
      }
      EXPECT_EQ(results.errors[0].withReply, c.withReply);
    }
  }
}

TEST_F(PushChannelTest, AnAcknowledgementThatInflatesBeyondTheCapIsRefusedWithOneWarning) {
  ConnectedSocket();
  const std::size_t cap = ConfigurationController::Instance().APIReplyMaxInflatedBytes();
  // Zeros shrink to a small fraction of their size, so it is the inflated length that breaks the
  // cap and not what is sent. The cap is read from the settings, so the test follows a change
  // there.
  const Bytes zeros(cap + 4096, 0);
  const Bytes zipped = Encipher(Network::API::Gzip(zeros));
  server.SetAckResponder([&](const LoopbackSocketIoServer::Received&) -> std::optional<Json> {
    return Json::array({0, "", Json::binary(zipped), true});
  });
  Results results;
  host->StartRoutine(socket->Send<Protocol::CHeartBeat, Protocol::SHeartBeat>(
      Protocol::CHeartBeat{}, [](const Protocol::SHeartBeat&) {}, {}, results.Queues()));
  ASSERT_TRUE(Pump([&] { return results.Count() == 1; }));
  ASSERT_EQ(results.errors.size(), 1u);
  EXPECT_EQ(results.errors[0].code, Protocol::UNKNOWN_ERROR);
  EXPECT_TRUE(LogsMention("[net] reply to CHeartBeat refused: it inflates to at least"));
  EXPECT_TRUE(LogsMention("over the cap of " + std::to_string(cap) + " bytes (API_Reply_Max_Inflated_Bytes)"));
}

TEST_F(PushChannelTest, ExpiredTokensMakeTheAccountReactBeforeTheError) {
  struct Case {
    int number;
    AccountLink::Status after;
    int facebookAuthExpiries;  // counted over the cases
  };
  for (const Case& c : {Case{16, AccountLink::TOKEN_EXPIRED, 0}, Case{17, AccountLink::LOGOUT, 0},
                        Case{32, AccountLink::LOGIN, 1}, Case{33, AccountLink::LOGIN, 1}}) {
    SCOPED_TRACE(c.number);
    server.SetAckResponder([number = c.number](const LoopbackSocketIoServer::Received&) -> std::optional<Json> {
      return Json::array({number, "expired"});
    });
    // The connection is reused across the cases, and a fresh socket is made only if the previous
    // reaction left it closed.
    if (!socket || !socket->Connected()) ConnectedSocket();
    // Puts the account back to logged in. Otherwise the status left by the previous case, such as
    // LOGOUT after 17, would carry over into this one.
    Login("token-1");
    Results results;
    std::optional<AccountLink::Status> seen;
    std::optional<int> expiriesSeen;
    host->StartRoutine(socket->Send<Protocol::CHeartBeat, Protocol::SHeartBeat>(
        Protocol::CHeartBeat{}, {},
        [&](ErrorCode, const std::string&, const Protocol::SHeartBeat*) {
          // Read inside the error callback, since the order is the point: after the wait, a
          // reaction that came too late would look the same. The optionals stay empty if the
          // callback does not run, and the comparisons then fail.
          seen = account.LoginStatus();
          expiriesSeen = account.FacebookAuthExpiries();
        },
        results.Queues()));
    ASSERT_TRUE(Pump([&] { return results.Count() == 1; }));
    ASSERT_EQ(results.errors.size(), 1u);
    EXPECT_EQ(results.errors[0].code, static_cast<ErrorCode>(c.number));
    EXPECT_EQ(results.errors[0].text, "expired");
    EXPECT_TRUE(results.errors[0].withReply) << "the parsed reply comes along";
    EXPECT_EQ(seen, c.after);
    EXPECT_EQ(expiriesSeen, c.facebookAuthExpiries) << "the Facebook hook runs before the error";
  }
}

TEST_F(PushChannelTest, WithoutAcknowledgementTheTimeOutIsTheOnlyResult) {
  ConnectedSocket();
  Results results;
  host->StartRoutine(
      socket->Send<Protocol::CHeartBeat, Protocol::SHeartBeat>(Protocol::CHeartBeat{}, {}, {}, results.Queues()));
  // Waits for the request to reach the server before any frame time passes, so the late
  // acknowledgement below has a real id to answer.
  ASSERT_TRUE(LoopbackSocketIoServer::WaitUntil([&] { return server.Events().size() == 1; }));
  // The longer of the general time-out and the endpoint's own one applies. The steps then stop
  // half a second before it and half a second after it.
  const double timeout = std::max(ConfigurationController::Instance().APIServerTimeout(),
                                  APIConfig::Find("CHeartBeat")->timeout);
  engine::World::Step(timeout - 0.5);
  EXPECT_EQ(results.Count(), 0u);
  engine::World::Step(1);
  ASSERT_EQ(results.errors.size(), 1u);
  EXPECT_EQ(results.errors[0].code, Protocol::HTTP_TIMEOUT_ERROR);
  EXPECT_EQ(results.errors[0].text, "websocket timeout");
  EXPECT_FALSE(results.errors[0].withReply);

  // An acknowledgement after the time-out delivers nothing more, but its
  // expired token still makes the account react.
  Login("token-1");
  const std::int64_t id = *server.Events()[0].ackId;
  // In the Socket.IO wire format 4 marks a message and 3 an acknowledgement, followed by the id
  // and the arguments. For id 7 the text reads 437[16,"expired"].
  server.SendText("43" + std::to_string(id) + "[16,\"expired\"]");
  ASSERT_TRUE(Pump([&] { return account.LoginStatus() == AccountLink::TOKEN_EXPIRED; }));
  for (int i = 0; i < 5; ++i) {
    engine::World::Step(0);
  }
  EXPECT_EQ(results.Count(), 1u);
}

TEST_F(PushChannelTest, ARequestWithoutEndpointFailsThroughItsErrorQueue) {
  ConnectedSocket();
  Results results;
  // SHeartBeat is a reply type and has no endpoint. The error is checked without stepping a frame,
  // so the routine must fail in its first run.
  host->StartRoutine(socket->Send(Protocol::SHeartBeat{}, {}, {}, {}, results.Queues()));
  ASSERT_EQ(results.errors.size(), 1u);
  EXPECT_EQ(results.errors[0].code, Protocol::API_NOT_EXISTS_ERROR);
  EXPECT_EQ(results.errors[0].text, "api mapping dosen't contain the SHeartBeat");
  engine::World::Step(60);
  EXPECT_EQ(results.Count(), 1u);
  // The 60 second step may bring a ping, so the test looks at the event names and does not demand
  // an empty list.
  for (const auto& event : server.Events()) EXPECT_EQ(event.name, "/ping");  // the request never went out
}

TEST_F(PushChannelTest, JoiningANotificationChannelNeedsAConnectedSocket) {
  Results results;
  // Neither a null socket nor one that is not connected, here because nobody is logged in,
  // produces a result: joining is skipped without an error, even after a minute of frame time.
  JoinNotificationChannel(nullptr, *host, results.Queues(), "c-1");
  Make("/api/notification/socket.io/");
  JoinNotificationChannel(socket.get(), *host, results.Queues(), "c-1");
  engine::World::Step(60);
  EXPECT_EQ(results.Count(), 0u);

  ConnectedSocket();
  JoinNotificationChannel(socket.get(), *host, results.Queues(), "c-2");
  // A single event carrying c-2 shows that the earlier c-1 calls were not kept and sent later.
  ASSERT_TRUE(LoopbackSocketIoServer::WaitUntil([&] { return server.Events().size() == 1; }));
  Protocol::CJoinNotificationChannel sent;
  ASSERT_TRUE(sent.ParseFromString(ToString(*RC4::Decrypt(secret, server.Events()[0].attachments.at(0)).value)));
  EXPECT_EQ(sent.channel_id(), "c-2");
}

TEST_F(PushChannelTest, NotificationsRouteToTheCallbackOfTheirInnerType) {
  // No socket takes part: the table and the routing function are used directly, with a
  // notification that has already been deciphered.
  CallbackTable callbacks;
  std::vector<std::uint64_t> got;
  callbacks.Register<Protocol::SHeartBeat>([&](const Protocol::SHeartBeat& m) { got.push_back(m.timestamp()); });

  Protocol::PNotificationMessage note;
  note.set_notification_type("SHeartBeat");
  note.set_notification_data(Beat(5).SerializeAsString());  // not enciphered a second time
  std::optional<RoutedNotification> routed = RouteNotification(callbacks, note);
  ASSERT_TRUE(routed);
  EXPECT_EQ(routed->name, "SHeartBeat");
  // Routing only finds the callback and parses the inner message. Running it is left to the
  // caller, so nothing has been recorded up to this line.
  routed->callback(*routed->message);
  EXPECT_EQ(got, (std::vector<std::uint64_t>{5}));

  // SLogin is a known message class, but no callback is registered for it, so routing gives
  // nothing.
  note.set_notification_type("SLogin");
  EXPECT_FALSE(RouteNotification(callbacks, note));
  // The registered type is restored so that the unreadable data alone can cause the next refusal.
  note.set_notification_type("SHeartBeat");
  note.set_notification_data(std::string("\xFF\xFF", 2));
  EXPECT_FALSE(RouteNotification(callbacks, note));
}

}  // namespace
