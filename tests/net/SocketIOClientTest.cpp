/*
 * Runs a Socket.IO client against an in-process server on the loopback address and checks both
 * what its handlers see and what the server received. The fixture holds a default server, a log
 * capture and one client at a time; Make wires handlers that record into the fixture, and
 * Connected also opens the client and waits for it. Handlers run in the frames that Pump steps, so
 * a test acts, pumps until the effect shows, then reads the recorded counts and lists. What the
 * server saw is awaited with WaitUntil instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "net/socketio/Client.h"
#include "platform/Offline.h"
#include "support/engine/WorldTest.h"
#include "support/game/LoopbackSocketIoServer.h"

using namespace CorvaneKit::Network::SocketIO;
using CorvaneKit::Bytes;
using testsupport::LoopbackSocketIoServer;
using namespace std::chrono_literals;

namespace {

// GoogleTest builds a new fixture for each test, so the counts and lists start empty. Within one
// test they pile up across clients, so a loop that makes several clients has to clear the lists it
// waits on.
class SocketIOClientTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetHandler(logs);
  }
  void TearDown() override {
    // Members are destroyed in reverse order of declaration, so without this reset the lists below
    // would go before the client whose handlers write to them through `this`.
    client.reset();
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }

  // Frames of no time until `condition` holds, for at most 30 s of real time:
  // the client's events reach the handlers in a frame.
  static bool Pump(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The condition is tested before the deadline: if it already holds, no frame is stepped at
    // all.
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine::World::Step(0);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // A client of `server` with handlers that record what happens.
  Client& Make(LoopbackSocketIoServer& on, ClientOptions options = {}) {
    // A test that brings its own address keeps it, as the wss and ftp ones do.
    if (options.url.empty()) options.url = on.Address() + "/socket.io/";
    // Destroys any earlier client, so references from earlier calls dangle after this. The
    // handlers are set before the caller can open the new one, so no event goes unrecorded.
    client = std::make_unique<Client>(std::move(options));
    client->OnConnect([this] { ++connects; });
    client->OnDisconnect([this](const std::string& why) { disconnects.push_back(why); });
    client->OnError([this](const std::string& why) { errors.push_back(why); });
    client->On("news", [this](const Event& e) { events.push_back(e); });
    return *client;
  }
  Client& Connected(LoopbackSocketIoServer& on, ClientOptions options = {}) {
    Client& c = Make(on, std::move(options));
    c.Open();
    // ASSERT_TRUE needs a function that returns void, so a failed opening is only recorded here
    // and the test runs on with a client that is not open.
    EXPECT_TRUE(Pump([&] { return c.IsOpen(); }));
    return c;
  }

  LoopbackSocketIoServer server;
  std::shared_ptr<testsupport::CapturingLogHandler> logs = std::make_shared<testsupport::CapturingLogHandler>();
  std::unique_ptr<Client> client;
  int connects = 0;
  std::vector<std::string> disconnects;
  std::vector<std::string> errors;
  std::vector<Event> events;
};

TEST_F(SocketIOClientTest, JoinsTheNamespaceWithItsQueryInOrder) {
  ClientOptions options;
  // The space in the token must survive the trip: it is escaped in the request and has to read as
  // a plain space again on the server.
  options.query = {{"x-token", "tok en"}, {"x-type", "protobuf"}};
  Client& c = Make(server, options);
  EXPECT_FALSE(c.IsOpening());
  c.Open();
  EXPECT_TRUE(c.IsOpening());
  EXPECT_EQ(connects, 0);  // never inside the call
  ASSERT_TRUE(Pump([&] { return c.IsOpen(); }));
  EXPECT_EQ(connects, 1);
  EXPECT_FALSE(c.IsOpening());

  auto shakes = server.Handshakes();
  ASSERT_EQ(shakes.size(), 1u);
  EXPECT_EQ(shakes[0].path, "/socket.io/");
  // A vector of pairs, not a map, so the comparison also fixes the order: the protocol's own two
  // parameters first, then the caller's as given.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"EIO", "4"}, {"transport", "websocket"}, {"x-token", "tok en"}, {"x-type", "protobuf"}};
  EXPECT_EQ(shakes[0].query, expected);
  EXPECT_EQ(server.Joins(), 1);
  // The address carries no query, so the token does not show up in it.
  EXPECT_EQ(c.Address(), "ws://127.0.0.1:" + std::to_string(server.Port()) + "/socket.io/");
}

TEST_F(SocketIOClientTest, OfflineOpeningFailsWithoutAConnection) {
  CorvaneKit::Network::SetOffline(true);
  Client& c = Make(server);
  c.Open();
  // Being offline is reported like other failed openings, through the error handler in a frame,
  // not by Open itself.
  ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
  EXPECT_EQ(errors, std::vector<std::string>{"offline: no network traffic"});
  EXPECT_FALSE(c.IsOpen());
  EXPECT_TRUE(server.Handshakes().empty());
}

TEST_F(SocketIOClientTest, EventsWithAttachmentsReachTheirHandlerInAFrame) {
  Connected(server);
  // One binary value sits directly in the arguments and one inside an object, so the client has to
  // put attachments back at any depth it meets here.
  server.Emit("news", Json::array({"text", Json::binary({1, 2, 3}), Json{{"inner", Json::binary({4})}}}));
  ASSERT_TRUE(Pump([&] { return !events.empty(); }));
  const Event& e = events[0];
  EXPECT_EQ(e.name, "news");
  EXPECT_EQ(e.args[0], "text");
  EXPECT_EQ(e.args[1], Json::binary({1, 2, 3}));
  EXPECT_EQ(e.args[2]["inner"], Json::binary({4}));
  // The same bytes are also listed flat, in the order they occur in the arguments.
  EXPECT_EQ(e.attachments, (std::vector<Bytes>{{1, 2, 3}, {4}}));
}

TEST_F(SocketIOClientTest, AcknowledgementsCarryBinaryBothWays) {
  server.SetAckResponder([](const LoopbackSocketIoServer::Received& got) -> std::optional<Json> {
    // No value means no acknowledgement, which is what "tell" gets.
    if (got.name != "ask") return std::nullopt;
    Bytes back = got.attachments.at(0);
    // The extra byte shows that the answer was made by the server from the bytes it received: {9,
    // 8} goes out and {9, 8, 0xFF} comes back.
    back.push_back(0xFF);
    return Json::array({0, "ok", Json::binary(back)});
  });
  Client& c = Connected(server);
  std::vector<Ack> acks;
  ASSERT_TRUE(c.Emit("ask", Json::array({Json::binary({9, 8}), true}), [&](const Ack& a) { acks.push_back(a); }));
  ASSERT_TRUE(c.Emit("tell", Json::array({1})));
  ASSERT_TRUE(Pump([&] { return !acks.empty(); }));
  EXPECT_EQ(acks[0].args[0], 0);
  EXPECT_EQ(acks[0].args[1], "ok");
  EXPECT_EQ(acks[0].attachments, (std::vector<Bytes>{{9, 8, 0xFF}}));

  // The acknowledgement of "ask" can arrive before the server has recorded "tell", so wait for
  // both before looking.
  ASSERT_TRUE(LoopbackSocketIoServer::WaitUntil([&] { return server.Events().size() == 2; }));
  auto got = server.Events();
  EXPECT_EQ(got[0].name, "ask");
  EXPECT_TRUE(got[0].ackId.has_value());
  EXPECT_EQ(got[0].args, Json::array({Json::binary({9, 8}), true}));
  EXPECT_EQ(got[1].name, "tell");
  // An id is only sent along when the caller passed a callback.
  EXPECT_FALSE(got[1].ackId.has_value());
}

TEST_F(SocketIOClientTest, AnswersPingsAndTimesOutWithoutThem) {
  // Pings come often; the time-out leaves a busy machine ample room to answer.
  LoopbackSocketIoServer fast({.pingInterval = 40ms, .pingTimeout = 3s});
  Connected(fast);
  ASSERT_TRUE(LoopbackSocketIoServer::WaitUntil([&] { return fast.Pongs() >= 3; }));
  EXPECT_TRUE(disconnects.empty());
  // By the Engine.IO rule a client waits pingInterval plus pingTimeout for the next ping, here 40
  // ms + 3 s = 3.04 s, well within the 30 s that Pump allows.
  fast.SetPingsEnabled(false);
  ASSERT_TRUE(Pump([&] { return !disconnects.empty(); }));
  EXPECT_EQ(disconnects[0], "ping timeout");
  EXPECT_FALSE(client->IsOpen());
}

TEST_F(SocketIOClientTest, EveryEndOfAConnectionIsOneDisconnect) {
  struct Case {
    std::string name;
    std::function<void(LoopbackSocketIoServer&, Client&)> end;
    // Compared as a prefix, so a dropped connection may be reported with any reason that begins
    // with "transport".
    std::string reasonPrefix;
  };
  const std::vector<Case> cases = {
      {"server leaves the namespace", [](auto& s, auto&) { s.LeaveNamespace(); }, "io server disconnect"},
      {"server closes the engine", [](auto& s, auto&) { s.SendText("1"); }, "transport close"},
      {"connection dropped", [](auto& s, auto&) { s.Drop(); }, "transport"},
      {"client closes", [](auto&, auto& c) { c.Close(); }, "io client disconnect"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    LoopbackSocketIoServer s;
    // Left over from the pass before, an entry here would end the Pump below at once and be
    // checked against the wrong reason.
    disconnects.clear();
    errors.clear();
    Client& c = Connected(s);
    test.end(s, c);
    ASSERT_TRUE(Pump([&] { return !disconnects.empty(); }));
    // rfind with position 0 can only match at the very start, so a result of 0 means "starts
    // with".
    EXPECT_EQ(disconnects[0].rfind(test.reasonPrefix, 0), 0u) << disconnects[0];
    EXPECT_FALSE(c.IsOpen());
    // One more frame gives a second report of the same end a chance to show before the count is
    // checked.
    engine::World::Step(0);
    EXPECT_EQ(disconnects.size(), 1u);
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(SocketIOClientTest, ClosingLeavesTheNamespaceAndIsNotOpenAtOnce) {
  Client& c = Connected(server);
  c.Close();
  // The state changes inside Close, while the disconnect handler still waits for a frame. Between
  // the two, Emit already refuses with false.
  EXPECT_FALSE(c.IsOpen());
  EXPECT_FALSE(c.Emit("late", Json::array()));
  ASSERT_TRUE(Pump([&] { return !disconnects.empty(); }));
  EXPECT_EQ(disconnects[0], "io client disconnect");
  // Two separate steps are checked: the client says it leaves the namespace, and then the session
  // under it ends too.
  EXPECT_TRUE(LoopbackSocketIoServer::WaitUntil([&] { return server.ClientDisconnects() == 1; }));
  EXPECT_TRUE(LoopbackSocketIoServer::WaitUntil([&] { return server.OpenSessions() == 0; }));
}

TEST_F(SocketIOClientTest, AFailedOpeningIsOneErrorAndNoDisconnect) {
  using Admission = LoopbackSocketIoServer::Admission;
  struct Case {
    Admission admission;
    std::string nsp;
    std::string reasonPrefix;
  };
  // The cases fail at different stages: the first two when joining the namespace, the third at the
  // HTTP upgrade, the last by silence until the time-out.
  const std::vector<Case> cases = {
      {Admission::RefuseNamespace, "/", "connect error: refused"},
      {Admission::Accept, "/nowhere", "connect error: Invalid namespace"},
      {Admission::RejectUpgrade, "/", "WebSocket handshake failed"},
      {Admission::Ignore, "/", "timed out opening"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.reasonPrefix);
    errors.clear();
    server.SetAdmission(test.admission);
    ClientOptions options;
    options.nsp = test.nsp;
    // Only the ignored opening may run into the time-out; the others fail first, however slow the machine.
    options.openTimeout = test.admission == Admission::Ignore ? 300ms : 30s;
    Client& c = Make(server, options);
    c.Open();
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0].rfind(test.reasonPrefix, 0), 0u) << errors[0];
    EXPECT_FALSE(c.IsOpen());
    EXPECT_FALSE(c.IsOpening());
    // Neither connects nor disconnects is cleared between passes, so a stray event in one pass
    // also fails the later ones.
    EXPECT_EQ(connects, 0);
    EXPECT_TRUE(disconnects.empty());
  }
  ClientOptions bad;
  bad.url = "ftp://127.0.0.1/socket.io/";
  errors.clear();
  Make(server, bad).Open();
  ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
  EXPECT_EQ(errors[0], "bad server address");
}

TEST_F(SocketIOClientTest, ASecureAddressSpeaksTlsFirst) {
  ClientOptions options;
  // The server's own port, which speaks no TLS, so the handshake cannot succeed.
  options.url = "wss://127.0.0.1:" + std::to_string(server.Port()) + "/socket.io/";
  options.openTimeout = 30s;  // the refusal comes first, however slow the machine
  Client& c = Make(server, options);
  EXPECT_EQ(c.Address(), options.url);
  c.Open();
  ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
  EXPECT_EQ(errors[0].rfind("TLS handshake failed", 0), 0u) << errors[0];
  EXPECT_TRUE(server.Handshakes().empty());  // no upgrade request in the clear
}

TEST_F(SocketIOClientTest, AnotherNamespaceIsJoinedByName) {
  LoopbackSocketIoServer s({.namespaces = {"/", "/admin"}});
  ClientOptions options;
  options.nsp = "/admin";
  Connected(s, options);
  s.Emit("news", Json::array({"for admin"}), "/admin");
  s.Emit("news", Json::array({"for root"}), "/");
  ASSERT_TRUE(Pump([&] { return !events.empty(); }));
  EXPECT_EQ(events[0].args[0], "for admin");
  // A frame for the root event to turn up in, should it be delivered to the wrong namespace.
  engine::World::Step(0);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(SocketIOClientTest, BadInputFromTheServerIsLoggedAndDropped) {
  Client& c = Connected(server);
  // The first digit is the Engine.IO type, 4 being a message, and the second the Socket.IO type.
  // "4399[0]" thus reads as message, acknowledgement, id 99, arguments [0], and nobody waits for
  // id 99.
  const std::vector<std::string> badText = {
      "",                                         // no Engine.IO type
      "9",                                        // unknown Engine.IO type
      "0{\"sid\":\"again\"}",                     // a second open packet
      "4",                                        // no Socket.IO type
      "42not json",
      "42{}",
      "42[17]",
      "4399[0]",                                  // acknowledges nothing
      "42[\"unheard\",1]",                        // no handler
      "42" + std::string(5000, '[') + std::string(5000, ']'),
      "451-[\"news\",{\"_placeholder\":true,\"num\":4}]",  // placeholder beyond its attachment
  };
  // The order matters: the last text announces one attachment and so must be followed directly by
  // the binary message that completes it.
  for (const std::string& frame : badText) server.SendText(frame);
  server.SendBinary({1, 2, 3});    // completes the packet above: bad placeholder
  server.SendBinary({4, 5, 6});    // a binary message with no packet
  // Sent last on the same connection, so once it arrives the bad frames before it have been dealt
  // with.
  server.Emit("news", Json::array({"still here"}));
  ASSERT_TRUE(Pump([&] { return !events.empty(); }));
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].args[0], "still here");
  EXPECT_TRUE(c.IsOpen());
  EXPECT_TRUE(disconnects.empty());
  int warnings = 0;
  for (auto& [type, text] : logs->entries)
    if (type == engine::LogType::Warning && text.find("dropped") != std::string::npos) ++warnings;
  // At least, not exactly: the 11 texts account for 11 warnings, the last of them once its
  // attachment is in, and the binary message without a packet can add another.
  EXPECT_GE(warnings, static_cast<int>(badText.size()));
}

TEST_F(SocketIOClientTest, NothingRunsAfterTheClientIsGone) {
  Connected(server);
  server.Emit("news", Json::array({1}));
  server.Drop();
  std::this_thread::sleep_for(50ms);  // let the worker hand both over
  // No frame has run since the event was sent, so nothing has reached a handler yet. Frames
  // stepped from here on must not call into the destroyed client.
  client.reset();
  for (int i = 0; i < 5; ++i) engine::World::Step(0);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(disconnects.empty());
}

}  // namespace
