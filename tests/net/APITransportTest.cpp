// The wire side of a request: body transforms and the reading of a finished
// exchange into one result.
#include "net/APITransport.h"

#include <gtest/gtest.h>

#include <functional>

#include <google/protobuf/util/message_differencer.h>

#include "ApiTest.h"
#include "net/Gzip.h"
#include "protocol/Protocol.h"
#include "support/game/LoopbackApiServer.h"

using namespace CorvaneKit;
using namespace CorvaneKit::Network;
using namespace CorvaneKit::Network::API;
using namespace CorvaneKit::Network::API::Protocol;
using namespace std::chrono_literals;
using testsupport::ApiCall;
using testsupport::ApiReply;
using nettest::UpdateOfSize;

namespace {

const std::string kSecret = "transport-secret";

// The threshold sits at 1024 bytes: a body of 1024 stays plain and one of 1025 is compressed. When
// compression is not allowed, size stops mattering, which the 300'000 byte case shows.
TEST(APITransportTest, BodyIsCompressedOnlyAboveTheThresholdWhereAllowed) {
  struct Case {
    std::size_t size;
    bool allowed;
    bool compressed;
  } cases[] = {{1024, true, false}, {1025, true, true}, {1025, false, false}, {300'000, false, false}};
  for (const Case& c : cases) {
    const CUpdateProfile update = UpdateOfSize(c.size);
    // The cases lie one byte apart, so a message that missed its size by one would silently test
    // the other side of the threshold.
    ASSERT_EQ(update.ByteSizeLong(), c.size);
    const EncodedBody body = EncodeRequestBody(update, c.allowed, AsBytes(kSecret));
    EXPECT_EQ(body.compressed, c.compressed) << c.size;

    // The server's reading: RC4 under the secret, gunzip when flagged, parse.
    Bytes plain = *RC4::Decrypt(AsBytes(kSecret), body.bytes).value;
    // Decoding undoes the steps in reverse: the body is compressed first and enciphered second, so
    // the gzip stream only appears after RC4 is removed.
    if (body.compressed) plain = Gunzip(plain);
    EXPECT_EQ(CorvaneKit::ToString(plain), update.SerializeAsString());
  }
}

TEST(APITransportTest, EmptyMessageGivesEmptyBodyAndEmptyReplyGivesDefaults) {
  // A message with no fields set serialises to zero bytes. Although compression is allowed here,
  // the body must stay empty rather than become a gzip wrapper around nothing.
  EXPECT_TRUE(EncodeRequestBody(CHeartBeat{}, true, AsBytes(kSecret)).bytes.empty());
  // The compressed flag is set on purpose. Gunzip raises GzipError for an empty buffer, so an
  // empty reply has to be recognised before the flag is acted on.
  auto reply = DecodeReplyBody({}, true, AsBytes(kSecret), "SHeartBeat");
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(dynamic_cast<const SHeartBeat&>(*reply).timestamp(), 0u);
}

TEST(APITransportTest, ReplyBodyDecodesAndFailuresThrow) {
  SLogin login;
  login.set_token("abc");
  login.set_player_id(42);
  const std::string plain = login.SerializeAsString();
  const Bytes wire = *RC4::Encrypt(AsBytes(kSecret), AsBytes(plain)).value;
  auto decoded = DecodeReplyBody(wire, false, AsBytes(kSecret), "SLogin");
  EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*decoded, login));

  const Bytes packed = *RC4::Encrypt(AsBytes(kSecret), Gzip(AsBytes(plain))).value;
  EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(
      *DecodeReplyBody(packed, true, AsBytes(kSecret), "SLogin"), login));

  EXPECT_THROW(DecodeReplyBody(wire, false, AsBytes(kSecret), "SNoSuchReply"), ReplyReadError);
  // The wire bytes decipher to a plain message, so trusting the wrong flag fails in the inflater.
  // That error type passes through as it is, not turned into a ReplyReadError.
  EXPECT_THROW(DecodeReplyBody(wire, true, AsBytes(kSecret), "SLogin"), GzipError);
  EXPECT_THROW(DecodeReplyBody(wire, false, {}, "SLogin"), ReplyReadError);  // no secret
}

TEST(APITransportTest, ExceptionTextNamesTheInnermostException) {
  try {
    try {
      throw GzipError("inner trouble");
    } catch (...) {
      // std::throw_with_nested attaches the exception being handled, so it has to be called inside
      // the catch block. ExceptionText must then follow the chain past "outer".
      std::throw_with_nested(std::runtime_error("outer"));
    }
  } catch (const std::exception& error) {
    EXPECT_EQ(ExceptionText(error), "CorvaneKit::Network::API::GzipError: inner trouble");
  }
}

// Each way a transfer can end, read for a login request.
TEST(APITransportTest, EveryTransferOutcomeGetsItsCode) {
  testsupport::LoopbackApiServer server(kSecret);
  HttpClient client;
  SLogin login;
  login.set_token("t");
  // The 3 s delay outlasts the 200 ms time-out of the first case and leaves the second case time
  // to abort a transfer that is still waiting.
  server.OnPath("/slow", [](const ApiCall&) {
    ApiReply reply = ApiReply::Raw(200, {});
    reply.delay = 3s;
    return reply;
  });
  server.OnPath("/missing", [](const ApiCall&) { return ApiReply::Raw(404, {1, 2, 3}); });
  server.OnPath("/cached", [](const ApiCall&) { return ApiReply::Raw(304, {}, {{"x-errno", "0"}}); });
  server.OnPath("/cut", [&](const ApiCall&) {
    ApiReply reply = ApiReply::Raw(200, Bytes(64, 1));
    reply.cut = ApiReply::Cut::TruncateBody;
    return reply;
  });

  // Runs one whole exchange and returns only after it has ended, because ReadOutcome reads a
  // finished transfer. The reply type is not passed: it follows from the request name, CLogin
  // giving SLogin.
  auto send = [&](const std::string& path, std::chrono::milliseconds timeout = 0ms, bool abort = false,
                  std::function<bool(const google::protobuf::Message&)> isReplyType = {}) {
    HttpRequest request;
    request.method = "POST";
    request.url = server.Url() + path;
    request.timeout = timeout;
    // Counted before sending: a fast server may see the call before Send returns.
    const auto callsBefore = server.CallCount();
    auto transfer = client.Send(request);
    if (abort) {
      // Waiting until the server has counted the call makes the abort hit a request that is really
      // under way, not one still being set up.
      server.WaitForCalls(callsBefore + 1);
      transfer->Abort();
    }
    EXPECT_TRUE(transfer->WaitFor(30s));
    return ReadOutcome(*transfer, AsBytes(kSecret), "CLogin", isReplyType);
  };

  // The four exchanges run one after another while this array is being filled. An empty text means
  // the wording is left open, but the loop still requires some text.
  struct Case {
    const char* what;
    ReplyOutcome outcome;
    ErrorCode code;
    std::string text;
  } cases[] = {
      {"timed out", send("/slow", 200ms), HTTP_TIMEOUT_ERROR, "http request timeout"},
      {"aborted", send("/slow", 0ms, true), HTTP_ERROR, "http request aborted"},
      {"status 404", send("/missing"), HTTP_ERROR, "404"},
      {"body cut short", send("/cut"), UNKNOWN_ERROR, ""},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.outcome.success) << c.what;
    EXPECT_EQ(c.outcome.code, c.code) << c.what;
    if (!c.text.empty()) {
      EXPECT_EQ(c.outcome.text, c.text) << c.what;
    }
    EXPECT_FALSE(c.outcome.text.empty()) << c.what;
    EXPECT_EQ(c.outcome.message, nullptr) << c.what;
  }
  const ReplyOutcome cached = send("/cached");
  EXPECT_TRUE(cached.success) << cached.text;  // 304 is read like 200
  ASSERT_NE(cached.message, nullptr);
  EXPECT_EQ(cached.message->GetDescriptor()->name(), "SLogin");

  // A reply the caller does not take is named by its bare type name, as everywhere outside the process.
  const ReplyOutcome refused = send("/cached", 0ms, false, [](const google::protobuf::Message&) { return false; });
  EXPECT_FALSE(refused.success);
  EXPECT_EQ(refused.code, UNKNOWN_ERROR);
  EXPECT_NE(refused.text.find("reply SLogin is not of the requested reply type"), std::string::npos) << refused.text;
  EXPECT_EQ(refused.text.find("CorvaneKit.Network"), std::string::npos) << refused.text;
}

}  // namespace
