// The HTTP client on its own: request shape on the wire, ranges, streaming,
// and the outcomes it must tell apart (finished, error, aborted, connection
// time-out, request time-out).
#include "platform/HttpClient.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <span>
#include <string>
#include <thread>

#include "support/platform/LoopbackHttpServer.h"

using namespace CorvaneKit::Network;
using testsupport::HttpCall;
using testsupport::HttpReply;
using testsupport::LoopbackHttpServer;
using namespace std::chrono_literals;

namespace {

// The server is declared before the client, so the client is destroyed first and ends what it
// still has in flight while the server is there to answer.
class HttpClientTest : public ::testing::Test {
 protected:
  LoopbackHttpServer server;
  HttpClient client;

  // Takes the request by value, so a test can send the same one twice or compare against it
  // afterwards. The check is EXPECT because an ASSERT cannot be used in a function that returns a
  // value; if the 30 s run out, the transfer comes back still unfinished and the caller's check of
  // its state fails too.
  std::shared_ptr<HttpTransfer> SendAndWait(HttpRequest request) {
    auto transfer = client.Send(std::move(request));
    EXPECT_TRUE(transfer->WaitFor(30s));
    return transfer;
  }
};

TEST_F(HttpClientTest, SendsMethodHeadersInOrderAndBody) {
  server.OnPath("/echo", [](const HttpCall& call) { return HttpReply::Raw(201, call.body, {{"x-reply", "yes"}}); });
  HttpRequest request;
  request.method = "PUT";
  request.url = server.Url() + "/echo";
  request.headers = {{"x-b", "2"}, {"x-a", "1"}, {"User-Agent", "Game/Google/1.0"}, {"x-c", "3"}};
  // The zero byte would cut the body short if it were handled as C text, and 255 would show a sign
  // error.
  request.body = {1, 2, 3, 0, 255};
  auto transfer = SendAndWait(request);

  ASSERT_EQ(transfer->State(), HttpState::Finished) << transfer->Error();
  EXPECT_EQ(transfer->Response()->status, 201);
  EXPECT_EQ(transfer->Response()->body, request.body);
  // The reply sent "x-reply"; asking in capitals checks that header names are matched without
  // regard to case.
  EXPECT_EQ(HeaderValues(transfer->Response()->headers, "X-REPLY"), std::vector<std::string>{"yes"});

  const HttpCall call = server.Calls().at(0);
  EXPECT_EQ(call.method, "PUT");
  // Headers the client adds by itself, such as Host, are filtered out, so the comparison covers
  // just the caller's four and their order.
  std::vector<std::string> ours;
  for (const auto& name : call.HeaderNames())
    if (name.starts_with("x-") || name == "User-Agent") ours.push_back(name);
  EXPECT_EQ(ours, (std::vector<std::string>{"x-b", "x-a", "User-Agent", "x-c"}));
  EXPECT_EQ(call.Header("user-agent"), "Game/Google/1.0");  // ours replaces the client's own
  // With "Expect: 100-continue" a client holds the body back until the server agrees, which would
  // add a round trip or a wait.
  EXPECT_FALSE(call.Header("Expect"));
}

TEST_F(HttpClientTest, TheDefaultUserAgentGoesWithRequestsThatHaveNoneOfTheirOwn) {
  // The default is static: it applies to whatever client sends next, not just this fixture's. That
  // is why the test changes it again before the third request instead of leaving it set for later
  // tests.
  HttpClient::SetDefaultUserAgent("Game/Device/2.0");
  HttpRequest plain;
  plain.url = server.Url() + "/plain";
  HttpRequest own;
  own.url = server.Url() + "/own";
  // Spelt in lower case on purpose: the client has to see it as the same header as its own
  // "User-Agent", or both would go out.
  own.headers = {{"user-agent", "Caller/1.0"}};
  SendAndWait(plain);
  SendAndWait(own);
  HttpClient::SetDefaultUserAgent("");
  HttpRequest none;
  none.url = server.Url() + "/none";
  SendAndWait(none);

  const auto calls = server.Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].Header("User-Agent"), "Game/Device/2.0");
  EXPECT_EQ(calls[1].Header("User-Agent"), "Caller/1.0");  // the caller's own, not both
  const auto names = calls[1].HeaderNames();
  // Header() gives a single value and would hide a duplicate, so the names are counted in both
  // spellings.
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [](const std::string& n) { return n == "user-agent" || n == "User-Agent"; }),
            1);
  EXPECT_FALSE(calls[2].Header("User-Agent"));
}

TEST_F(HttpClientTest, PostWithoutBodySendsNoBytes) {
  HttpRequest request;
  request.method = "POST";
  request.url = server.Url() + "/nothing";
  auto transfer = SendAndWait(request);
  ASSERT_EQ(transfer->State(), HttpState::Finished);
  // No handler is set for this path, hence the 404. An HTTP error status still counts as Finished;
  // Error is kept for transfers that did not complete.
  EXPECT_EQ(transfer->Response()->status, 404);
  const HttpCall call = server.Calls().at(0);
  EXPECT_EQ(call.method, "POST");
  EXPECT_TRUE(call.body.empty());
  // The explicit zero tells the server that no body follows, so it does not wait for one.
  EXPECT_EQ(call.Header("Content-Length"), "0");
}

TEST_F(HttpClientTest, RangeGetAsksForTheRange) {
  server.OnPath("/file", [](const HttpCall& call) {
    EXPECT_EQ(call.method, "GET");
    // The handler sends the Range header it received back as a reply header, which lets the test
    // read what went over the wire.
    return HttpReply::Raw(206, {5, 6, 7}, {{"x-range-asked", call.Header("Range").value_or("none")}});
  });
  HttpRequest request;
  request.url = server.Url() + "/file";
  request.rangeFirst = 5;
  request.rangeLast = 7;
  // Both ends are inclusive, as in HTTP: 5 to 7 asks for three bytes, not two.
  auto bounded = SendAndWait(request);
  ASSERT_EQ(bounded->State(), HttpState::Finished);
  EXPECT_EQ(bounded->Response()->status, 206);
  EXPECT_EQ(HeaderValues(bounded->Response()->headers, "x-range-asked").at(0), "bytes=5-7");

  // Without a last byte the range runs to the end of the file, and nothing may follow the dash.
  request.rangeLast.reset();
  auto open = SendAndWait(request);
  EXPECT_EQ(HeaderValues(open->Response()->headers, "x-range-asked").at(0), "bytes=5-");
}

TEST_F(HttpClientTest, StreamedGetHandsOverPiecesAndCanStop) {
  testsupport::Bytes big(300 * 1024);
  // The values count 0 to 255 and start over, so pieces delivered out of order would generally
  // break the pattern. The size, 307200 bytes, is meant to be too large for one piece.
  std::iota(big.begin(), big.end(), std::uint8_t{0});
  server.OnPath("/big", [&](const HttpCall&) { return HttpReply::Raw(200, big); });

  std::vector<std::uint8_t> received;
  int pieces = 0;
  HttpRequest request;
  request.url = server.Url() + "/big";
  // The callback writes to the test's locals by reference. They have to outlive the transfer and
  // are read once the wait is over.
  request.onData = [&](std::span<const std::uint8_t> piece) {
    received.insert(received.end(), piece.begin(), piece.end());
    ++pieces;
    return true;
  };
  auto whole = SendAndWait(request);
  ASSERT_EQ(whole->State(), HttpState::Finished);
  EXPECT_TRUE(whole->Response()->body.empty());
  EXPECT_EQ(received, big);
  EXPECT_GT(pieces, 1);

  // Refusing a piece ends the transfer in the same state as a call to Abort(), not as an Error.
  request.onData = [](std::span<const std::uint8_t>) { return false; };
  EXPECT_EQ(SendAndWait(request)->State(), HttpState::Aborted);
}

TEST_F(HttpClientTest, RequestTimeOutCountsFromTheConnection) {
  server.OnPath("/slow", [](const HttpCall&) {
    HttpReply reply = HttpReply::Raw(200, {1});
    reply.delay = 3s;
    return reply;
  });
  HttpRequest request;
  request.url = server.Url() + "/slow";
  // The three times are far apart so that the outcome is clear: 200 ms for the request, 3 s for
  // the reply, 30 s for the wait in SendAndWait.
  request.timeout = 200ms;
  auto transfer = SendAndWait(request);
  // The reply would have come after 3 s and finished the transfer.
  EXPECT_EQ(transfer->State(), HttpState::TimedOut);
}

TEST_F(HttpClientTest, AbortStopsATransferInFlight) {
  server.OnPath("/slow", [](const HttpCall&) {
    HttpReply reply = HttpReply::Raw(200, {1});
    reply.delay = 3s;
    return reply;
  });
  HttpRequest request;
  request.url = server.Url() + "/slow";
  // Sent without the helper, because the test has to act while the transfer is still running.
  auto transfer = client.Send(request);
  // Waits until the server has the request; an earlier abort might hit a transfer that had not
  // even connected. The 3 s delay then leaves ample time to abort before the reply.
  ASSERT_TRUE(server.WaitForCalls(1));
  transfer->Abort();
  ASSERT_TRUE(transfer->WaitFor(30s));
  EXPECT_EQ(transfer->State(), HttpState::Aborted);
}

TEST_F(HttpClientTest, FailuresAreToldApart) {
  // Nothing listens on a port that was just released: the connection is refused.
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, so the system picks a free one, which getsockname then writes into the same
  // struct.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);

  HttpRequest refused;
  refused.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
  auto transfer = SendAndWait(refused);
  EXPECT_EQ(transfer->State(), HttpState::Error);
  EXPECT_FALSE(transfer->Error().empty());

  HttpRequest notWeb;
  // A client that followed this scheme would finish with the contents of a local file; it has to
  // report an error instead.
  notWeb.url = "file:///etc/hostname";
  EXPECT_EQ(SendAndWait(notWeb)->State(), HttpState::Error);

  // A reply that ends before its announced length must not pass as Finished with the part that
  // arrived.
  server.OnPath("/cut", [](const HttpCall&) {
    HttpReply reply = HttpReply::Raw(200, testsupport::Bytes(100, 7));
    reply.cut = HttpReply::Cut::TruncateBody;
    return reply;
  });
  HttpRequest cut;
  cut.url = server.Url() + "/cut";
  EXPECT_EQ(SendAndWait(cut)->State(), HttpState::Error);
}

TEST_F(HttpClientTest, BodyBeyondTheLimitFailsTheTransfer) {
  constexpr std::size_t kLimit = 1000;
  // Chunked framing: the length is not announced, so the limit must hold while the body arrives.
  auto chunked = [](std::size_t chunks, std::size_t each) {
    std::string text;
    char size[16];
    // A chunk is its size in hex, CRLF, the data and CRLF; a chunk of size zero ends the body. 600
    // bytes are announced as "258", 300 as "12c".
    std::snprintf(size, sizeof size, "%zx\r\n", each);
    for (std::size_t i = 0; i < chunks; ++i) text += size + std::string(each, 'c') + "\r\n";
    text += "0\r\n\r\n";
    return testsupport::Bytes(text.begin(), text.end());
  };
  // The limit itself is allowed: 1000 bytes pass and 1001 fail. In chunks, 3 x 600 = 1800 is too
  // much although no single chunk is, while 3 x 300 = 900 fits.
  struct Case {
    const char* what;
    HttpReply reply;
    bool fits;
  } cases[] = {
      {"exactly the limit", HttpReply::Raw(200, testsupport::Bytes(kLimit, 1)), true},
      {"one byte more, announced", HttpReply::Raw(200, testsupport::Bytes(kLimit + 1, 1)), false},
      {"far more, announced", HttpReply::Raw(200, testsupport::Bytes(50 * kLimit, 1)), false},
      {"more in chunks", HttpReply::Raw(200, chunked(3, 600), {{"Transfer-Encoding", "chunked"}}), false},
      {"less in chunks", HttpReply::Raw(200, chunked(3, 300), {{"Transfer-Encoding", "chunked"}}), true},
  };
  for (const Case& c : cases) {
    // Setting the path again replaces the handler of the previous case. It holds a reference to
    // the case, which is good as long as the transfer ends within this round.
    server.OnPath("/big", [&](const HttpCall&) { return c.reply; });
    HttpRequest request;
    request.url = server.Url() + "/big";
    request.maxBodyBytes = kLimit;
    auto transfer = SendAndWait(request);
    if (c.fits) {
      EXPECT_EQ(transfer->State(), HttpState::Finished) << c.what << ": " << transfer->Error();
    } else {
      EXPECT_EQ(transfer->State(), HttpState::Error) << c.what;
      // The text contains the value of kLimit, so the two have to change together.
      EXPECT_NE(transfer->Error().find("reply body larger than 1000 bytes"), std::string::npos)
          << c.what << ": " << transfer->Error();
    }
  }
  // A streamed body is not kept, so the limit does not apply to it.
  server.OnPath("/big", [](const HttpCall&) { return HttpReply::Raw(200, testsupport::Bytes(5 * kLimit, 1)); });
  HttpRequest streamed;
  streamed.url = server.Url() + "/big";
  streamed.maxBodyBytes = kLimit;
  std::size_t seen = 0;
  streamed.onData = [&](std::span<const std::uint8_t> piece) {
    seen += piece.size();
    return true;
  };
  EXPECT_EQ(SendAndWait(streamed)->State(), HttpState::Finished);
  // All 5000 bytes reach the callback, five times the limit.
  EXPECT_EQ(seen, 5 * kLimit);
}

TEST_F(HttpClientTest, ConnectionTimeOutIsNotARequestTimeOut) {
  // A listener whose accept queue is full lets new connection attempts hang.
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Nothing here calls accept, so connections that complete stay in the queue and keep it full.
  ASSERT_EQ(::listen(listener, 0), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  std::vector<int> fillers;
  for (int i = 0; i < 4; ++i) {
    // Non-blocking, since a connect that finds the queue full would otherwise hang the test
    // itself.
    int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    fillers.push_back(filler);
  }
  // Gives the fillers time to take their places before the client tries to connect.
  std::this_thread::sleep_for(50ms);

  HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
  // Whichever limit runs out first decides the state: 300 ms for connecting against 10 s for the
  // request.
  request.connectTimeout = 300ms;
  request.timeout = 10s;
  auto transfer = SendAndWait(request);
  EXPECT_EQ(transfer->State(), HttpState::ConnectionTimedOut) << transfer->Error();
  for (int fd : fillers) ::close(fd);
  ::close(listener);
}

// Uses no fixture, because a client held as a member would live until the test is over, and here
// it has to be destroyed in the middle.
TEST(HttpClientStop, StoppingTheClientAbortsWhatIsLeft) {
  LoopbackHttpServer server;
  server.OnPath("/slow", [](const HttpCall&) {
    HttpReply reply = HttpReply::Raw(200, {1});
    reply.delay = 3s;
    return reply;
  });
  std::shared_ptr<HttpTransfer> transfer;
  {
    HttpClient client;
    HttpRequest request;
    request.url = server.Url() + "/slow";
    transfer = client.Send(request);
    ASSERT_TRUE(server.WaitForCalls(1));
  }
  // There is no wait before this check: the client's destructor must have brought the transfer to
  // its final state before it returned.
  EXPECT_EQ(transfer->State(), HttpState::Aborted);
}

}  // namespace
