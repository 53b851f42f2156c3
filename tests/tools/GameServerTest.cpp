// The loopback game server in process, on an ephemeral port, spoken to by a
// raw client that enciphers and compresses on its own.
#include "game_server/GameServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_server/Handlers.h"
#include "game_server/Wire.h"
#include "tools/GameServerClient.h"

namespace game_server_test {
using namespace GameServerTesting;

namespace {

using Loopback::GameServer;

// Starts the server on a temporary database with a clock that the tests move by hand, and sends it
// requests through a RawClient over the loopback port. The fixture's helpers wrap single requests,
// so a test reads as a series of logins, profile writes and time steps, while server->Data() shows
// what was stored. The tests cover sessions, profile versions, compression, malformed input,
// analytics and persistence. Tokens and versions link the calls: most requests need the token of
// an earlier login, and a profile update must name the version it replaces.
constexpr const char* kSecret = "test-only-loopback-secret";
// The refresh lifetime is ten times the token lifetime, which leaves room for a test to let the
// token expire while its refresh token still works.
constexpr std::int64_t kTokenLifetimeMs = 60'000, kRefreshLifetimeMs = 600'000;

class GameServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/game_server_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    StartServer();
  }
  void TearDown() override {
    client.reset();
    server.reset();
    std::filesystem::remove_all(dir);
  }

  // Kept apart from SetUp so that a restart can run it again on the same directory, and so on the
  // same database file.
  void StartServer() {
    GameServer::Options options;
    options.settings.port = 0;
    options.settings.databasePath = (dir / "server.sqlite").string();
    options.settings.apiSecret = kSecret;
    options.settings.tokenLifetimeMs = kTokenLifetimeMs;
    options.settings.refreshTokenLifetimeMs = kRefreshLifetimeMs;
    // The server reads the test's clock through this callback, possibly from its own threads,
    // which is why now is atomic. The callback holds a pointer to the fixture, so the server must
    // not outlive it.
    options.clock = [this] { return now.load(); };
    std::string error;
    server = GameServer::Create(options, error);
    ASSERT_NE(server, nullptr) << error;
    const int port = server->Start();
    ASSERT_GT(port, 0);
    // The port is chosen anew at each start, so every server needs a new client.
    client = std::make_unique<RawClient>(port, kSecret);
  }
  // The old server is destroyed before the new one opens the same database. The clock keeps its
  // value, so tokens do not age through a restart.
  void RestartServer() {
    client.reset();
    server.reset();
    StartServer();
  }

  P::SLogin Login(const std::string& deviceId) {
    Reply reply = client->Send(DeviceLogin(deviceId, kSecret));
    EXPECT_EQ(reply.code, 0) << reply.errmsg;
    return reply.As<P::SLogin>();
  }
  P::Profile MakeProfile(const std::string& json, std::uint64_t version) {
    P::Profile profile;
    profile.set_json(json);
    profile.set_version(version);
    return profile;
  }
  // oldVersion is the version the caller claims to hold; the server compares it with the stored
  // one.
  Reply GetProfile(const std::string& token, std::uint64_t oldVersion) {
    P::CGetProfile request;
    request.set_old_version(oldVersion);
    return client->Send(request, token);
  }
  // The new version travels inside the profile and the replaced one beside it, so a test can
  // choose them freely, with gaps or out of date.
  Reply UpdateProfile(const std::string& token, const P::Profile& profile, std::uint64_t oldVersion,
                      bool gzip = false) {
    P::CUpdateProfile request;
    *request.mutable_profile() = profile;
    request.set_old_version(oldVersion);
    return client->Send(request, token, gzip);
  }
  Reply CreateProfile(const std::string& token, const P::Profile& profile) {
    P::CCreateProfile request;
    *request.mutable_profile() = profile;
    return client->Send(request, token);
  }
  Reply HeartBeat(const std::string& token) { return client->Send(P::CHeartBeat(), token); }

  std::filesystem::path dir;
  // A fixed start in milliseconds. Time moves only when a test changes it, so expiry can be
  // checked to the millisecond.
  std::atomic<std::int64_t> now{1'700'000'000'000};
  std::unique_ptr<GameServer> server;
  std::unique_ptr<RawClient> client;
};

TEST_F(GameServerTest, DeviceLoginCreatesTheAccountOnceAndIssuesFreshTokens) {
  const P::SLogin first = Login("device-a");
  EXPECT_GT(first.player_id(), 0u);
  EXPECT_EQ(first.token().size(), 64u);
  EXPECT_EQ(first.refresh_token().size(), 64u);
  EXPECT_NE(first.token(), first.refresh_token());
  // expire is a duration, 60,000 here, and not a point in time; timestamp is the server's clock.
  EXPECT_EQ(first.expire(), static_cast<std::uint64_t>(kTokenLifetimeMs));
  EXPECT_EQ(first.timestamp(), static_cast<std::uint64_t>(now.load()));
  EXPECT_TRUE(first.secret().empty());

  const P::SLogin again = Login("device-a");
  EXPECT_EQ(again.player_id(), first.player_id());
  EXPECT_NE(again.token(), first.token());
  EXPECT_EQ(HeartBeat(first.token()).code, 0) << "an earlier session stays valid";
  EXPECT_EQ(HeartBeat(again.token()).code, 0);

  EXPECT_NE(Login("device-b").player_id(), first.player_id());
}

TEST_F(GameServerTest, ChecksumIsSha1OfDeviceIdAndSecretInLowerHex) {
  // The expected digest is written out instead of computed, so a change to the formula shows even
  // if client and server were changed together.
  EXPECT_EQ(Loopback::Handlers::DeviceChecksum("device-42", "DEV-ONLY-beta-api-secret"),
            "15a4b57b106491e79d0c8044953733875e643448");
}

TEST_F(GameServerTest, RefusedLoginsCreateNoAccount) {
  struct Case {
    const char* what;
    P::CLogin request;
    int code;
  };
  P::CLogin wrongChecksum = DeviceLogin("device-x", "another-secret");
  P::CLogin upperCase = DeviceLogin("device-x", kSecret);
  // Changes the checksum in place. The cast to unsigned char is needed because toupper is
  // undefined for negative values.
  for (auto& c : *upperCase.mutable_checksum()) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  P::CLogin noChecksum = DeviceLogin("device-x", kSecret);
  noChecksum.clear_checksum();
  // The checksum is made for the empty id with the right secret, so the missing id itself is what
  // gets refused.
  P::CLogin noDevice = DeviceLogin("", kSecret);
  P::CLogin facebook;
  facebook.set_device_id("device-x");
  facebook.set_facebook_token("fb-token");
  P::CLogin unknownRefresh;
  unknownRefresh.set_device_id("device-x");
  unknownRefresh.set_refresh_token("not-a-token");
  const std::vector<Case> cases = {
      {"checksum under another secret", wrongChecksum, P::CHECKSUM_ERROR},
      {"checksum in upper case", upperCase, P::CHECKSUM_ERROR},
      {"no checksum", noChecksum, P::CHECKSUM_ERROR},
      {"no device id", noDevice, P::PARAMETER_ERROR},
      {"Facebook token it cannot check", facebook, P::FACEBOOK_AUTH_EXPIRE_ERROR},
      {"unknown refresh token", unknownRefresh, P::REFRESH_TOKEN_EXPIRE_ERROR},
  };
  for (const auto& c : cases) {
    Reply reply = client->Send(c.request);
    EXPECT_EQ(reply.code, c.code) << c.what;
    EXPECT_TRUE(reply.hasErrmsg) << c.what;
    // A refused login returns a code and an error text but no message body, so no token can slip
    // out with it.
    EXPECT_TRUE(reply.message.empty()) << c.what;
  }
  // Relies on the fresh database: account ids start at 1, so any account made by the cases above
  // would have taken that number.
  EXPECT_EQ(Login("device-y").player_id(), 1u) << "no refused login made an account";
}

TEST_F(GameServerTest, ProfileGetCreateUpdateAndConflicts) {
  const std::string token = Login("device-a").token();
  EXPECT_EQ(GetProfile(token, 0).code, P::PROFILE_NOT_EXISTS_ERROR);
  // An update never creates a profile; only a create request does.
  EXPECT_EQ(UpdateProfile(token, MakeProfile("{}", 2), 0).code, P::PROFILE_NOT_EXISTS_ERROR);

  ASSERT_EQ(CreateProfile(token, MakeProfile(R"({"a":1})", 3)).code, 0);
  // A higher version does not help a second create. The get that follows still finds the first
  // text.
  EXPECT_EQ(CreateProfile(token, MakeProfile(R"({"a":9})", 9)).code, P::PROFILE_EXISTS_ERROR);

  Reply same = GetProfile(token, 3);
  ASSERT_EQ(same.code, 0);
  EXPECT_EQ(same.As<P::SGetProfile>().profile().json(), R"({"a":1})");
  // The client takes a successful get as "in sync": another version is a conflict.
  Reply behind = GetProfile(token, 1);
  // This error does carry a body: the server's copy, which the client needs to settle the
  // conflict.
  ASSERT_EQ(behind.code, P::PROFILE_VERSION_CONFLICTION_ERROR);
  EXPECT_EQ(behind.As<P::SGetProfile>().profile().version(), 3u);
  EXPECT_EQ(behind.As<P::SGetProfile>().profile().json(), R"({"a":1})");

  // Version 3 is stored and 3 is named as replaced, so the update passes. The new version may skip
  // ahead, here to 5.
  Reply updated = UpdateProfile(token, MakeProfile(R"({"a":2})", 5), 3);
  ASSERT_EQ(updated.code, 0) << updated.errmsg;
  EXPECT_EQ(updated.As<P::SUpdateProfile>().profile().version(), 5u);

  // The other device still names version 3 while 5 is stored, so its update is refused and
  // answered with the stored copy.
  Reply stale = UpdateProfile(token, MakeProfile(R"({"a":"other device"})", 4), 3);
  ASSERT_EQ(stale.code, P::PROFILE_VERSION_CONFLICTION_ERROR);
  EXPECT_FALSE(stale.errmsg.empty());
  const P::Profile serverCopy = stale.As<P::SUpdateProfile>().profile();
  EXPECT_EQ(serverCopy.version(), 5u);
  EXPECT_EQ(serverCopy.json(), R"({"a":2})");
  EXPECT_FALSE(serverCopy.force());

  Reply after = GetProfile(token, 5);
  ASSERT_EQ(after.code, 0);
  EXPECT_EQ(after.As<P::SGetProfile>().profile().json(), R"({"a":2})") << "the stale update changed nothing";

  // Profiles belong to accounts.
  EXPECT_EQ(GetProfile(Login("device-b").token(), 0).code, P::PROFILE_NOT_EXISTS_ERROR);
}

TEST_F(GameServerTest, LargeBodiesTravelGzippedBothWays) {
  const std::string token = Login("device-a").token();
  ASSERT_EQ(CreateProfile(token, MakeProfile("{}", 1)).code, 0);
  // Repeated characters compress well and put the reply far above the size from which the server
  // compresses.
  std::string json = R"({"blob":")" + std::string(5000, 'x') + R"("})";
  Reply updated = UpdateProfile(token, MakeProfile(json, 2), 1, /*gzip=*/true);
  ASSERT_EQ(updated.code, 0) << updated.errmsg;
  EXPECT_TRUE(updated.gzipped);
  EXPECT_EQ(updated.As<P::SUpdateProfile>().profile().json(), json);

  P::CGetProfile get;
  get.set_old_version(2);
  // The two flags turn off compression of the request and the offer to accept a compressed reply.
  Reply plain = client->Send(get, token, false, false);
  ASSERT_EQ(plain.code, 0);
  EXPECT_FALSE(plain.gzipped) << "only clients that accept gzip get it";
  EXPECT_EQ(plain.As<P::SGetProfile>().profile().json(), json);

  // The threshold: replies above 1024 bytes are compressed, 1024 is not.
  std::uint64_t version = 2;
  // Each round builds the exact reply it expects, stores that profile and reads it back, once at
  // the limit and once a byte above it.
  for (std::size_t size : {std::size_t{1024}, std::size_t{1025}}) {
    P::SGetProfile expected;
    expected.mutable_profile()->set_version(version + 1);
    std::string pad;
    auto fill = [&] { expected.mutable_profile()->set_json(R"({"b":")" + pad + R"("})"); };
    // Adds one character at a time until the message has the wanted size. Near 1024 bytes both
    // length prefixes already take two bytes and stay that way, so each character adds exactly one
    // byte and the target cannot be jumped over.
    for (fill(); expected.ByteSizeLong() < size; fill()) pad.push_back('j');
    ASSERT_EQ(expected.ByteSizeLong(), size);
    ASSERT_EQ(UpdateProfile(token, expected.profile(), version).code, 0);
    // The increment happens before the request is sent: the first round stores 3 over 2 and gets
    // 3, the second stores 4 over 3 and gets 4.
    Reply got = GetProfile(token, ++version);
    ASSERT_EQ(got.code, 0);
    EXPECT_EQ(got.gzipped, size > 1024) << size;
    // Comparing the whole message proves that the size measured above is the size the server
    // weighed.
    EXPECT_EQ(got.message, expected.SerializeAsString()) << size;
  }
}

TEST_F(GameServerTest, TokenExpiryAndRefreshTokenLogin) {
  const P::SLogin login = Login("device-a");
  // The token works at 59,999 ms and is refused at 60,000, so the end of its lifetime is
  // exclusive.
  now += kTokenLifetimeMs - 1;
  EXPECT_EQ(HeartBeat(login.token()).code, 0);
  now += 1;
  EXPECT_EQ(HeartBeat(login.token()).code, P::TOKEN_EXPIRE_ERROR);

  P::CLogin refresh;
  refresh.set_device_id("device-a");
  refresh.set_refresh_token(login.refresh_token());
  Reply renewed = client->Send(refresh);
  // The token has expired by now, but its refresh token has used only 60,000 of its 600,000 ms.
  ASSERT_EQ(renewed.code, 0) << renewed.errmsg;
  const auto next = renewed.As<P::SLogin>();
  EXPECT_EQ(next.player_id(), login.player_id());
  EXPECT_EQ(next.expire(), static_cast<std::uint64_t>(kTokenLifetimeMs));
  EXPECT_NE(next.refresh_token(), login.refresh_token());
  EXPECT_EQ(HeartBeat(next.token()).code, 0);
  EXPECT_EQ(client->Send(refresh).code, P::REFRESH_TOKEN_EXPIRE_ERROR) << "a refresh token is used once";

  // The second refresh token was issued at the present time, so this step lands exactly on the end
  // of its life, which already counts as expired.
  now += kRefreshLifetimeMs;
  refresh.set_refresh_token(next.refresh_token());
  EXPECT_EQ(client->Send(refresh).code, P::REFRESH_TOKEN_EXPIRE_ERROR);
  EXPECT_EQ(HeartBeat(next.token()).code, P::TOKEN_EXPIRE_ERROR);
}

TEST_F(GameServerTest, RequestsThatNeedALoginAreRefusedWithoutALiveToken) {
  const std::string token = Login("device-a").token();
  ASSERT_EQ(CreateProfile(token, MakeProfile("{}", 1)).code, 0);
  // The last value is a live token with one character added, which catches a comparison that looks
  // only at the beginning.
  for (const std::string& bad : {std::string(), std::string("unknown-token"), token + "0"}) {
    EXPECT_EQ(HeartBeat(bad).code, P::TOKEN_EXPIRE_ERROR) << bad;
    EXPECT_EQ(GetProfile(bad, 1).code, P::TOKEN_EXPIRE_ERROR) << bad;
    EXPECT_EQ(UpdateProfile(bad, MakeProfile("hacked", 2), 1).code, P::TOKEN_EXPIRE_ERROR) << bad;
    EXPECT_EQ(client->Send(P::CListMail(), bad).code, P::TOKEN_EXPIRE_ERROR) << bad;
  }
  // Rows without login take no token, and ignore a bad one.
  EXPECT_EQ(client->Send(P::CSendEvents(), "unknown-token").code, 0);
  // A known endpoint that this server has no handler for.
  EXPECT_EQ(client->Send(P::CCheckClaimMail(), token).code, P::API_NOT_EXISTS_ERROR);
  // None of the refused updates reached the stored profile.
  EXPECT_EQ(GetProfile(token, 1).As<P::SGetProfile>().profile().json(), "{}");
}

TEST_F(GameServerTest, BadInputIsRefusedAndLeavesTheDataIntact) {
  const std::string token = Login("device-a").token();
  ASSERT_EQ(CreateProfile(token, MakeProfile(R"({"v":"kept"})", 1)).code, 0);

  // This update is valid as it stands, 2 over 1. Each case below spoils one thing about the
  // request around it, so the refusal can be traced to that.
  P::CUpdateProfile update;
  *update.mutable_profile() = MakeProfile(R"({"v":"overwritten"})", 2);
  update.set_old_version(1);
  const std::string plain = update.SerializeAsString();
  const std::string gzipped = CorvaneKit::ToString(CorvaneKit::Network::API::Gzip(AsBytes(plain)));
  // One zero byte more than the limit shrinks to a small body, so only the expanded size can give
  // it away. The server has to count while it inflates.
  const std::string bomb = CorvaneKit::ToString(
      CorvaneKit::Network::API::Gzip(AsBytes(std::string(Loopback::kMaxMessageBytes + 1, '\0'))));
  // The method that counts is in the x-method header, because the requests themselves all travel
  // as POST.
  const httplib::Headers put = {{"x-method", "PUT"}, {"x-token", token}};
  const httplib::Headers putGzip = {{"x-method", "PUT"}, {"x-token", token}, {"x-gzip", "1"}};
  struct Case {
    const char* what;
    std::string path;
    httplib::Headers headers;
    std::string body;
    int code;
  };
  // RC4 carries no integrity check, so a wrong key or a plain body shows up only as bytes that do
  // not parse. Cutting six bytes from the gzip body hits just its eight-byte trailer: the data is
  // all there, but the stream must still be refused as incomplete.
  const std::vector<Case> cases = {
      {"unknown path", "/api/nothing", put, Rc4(kSecret, plain), P::API_NOT_EXISTS_ERROR},
      {"method the path has not", "/api/profile", {{"x-method", "DELETE"}, {"x-token", token}}, Rc4(kSecret, plain),
       P::API_NOT_EXISTS_ERROR},
      {"no logical method", "/api/profile", {{"x-token", token}}, Rc4(kSecret, plain), P::API_NOT_EXISTS_ERROR},
      {"enciphered under another key", "/api/profile", put, Rc4("wrong-key", plain), P::PARAMETER_ERROR},
      {"not enciphered", "/api/profile", put, plain, P::PARAMETER_ERROR},
      {"bytes that are no message", "/api/profile", put, Rc4(kSecret, std::string("\xff\xff\xff\xff", 4)),
       P::PARAMETER_ERROR},
      {"flagged gzip but plain", "/api/profile", putGzip, Rc4(kSecret, plain), P::PARAMETER_ERROR},
      {"gzip cut short", "/api/profile", putGzip, Rc4(kSecret, gzipped.substr(0, gzipped.size() - 6)),
       P::PARAMETER_ERROR},
      {"gzip expanding past the limit", "/api/profile", putGzip, Rc4(kSecret, bomb), P::PARAMETER_ERROR},
  };
  for (const auto& c : cases) {
    Reply reply = client->Post(c.path, c.headers, c.body);
    // Refusals also come with HTTP status 200; the outcome is in the error code header.
    EXPECT_EQ(reply.status, 200) << c.what;
    EXPECT_EQ(reply.code, c.code) << c.what;
    EXPECT_TRUE(reply.hasErrmsg) << c.what;
    EXPECT_FALSE(reply.serverTime.empty()) << c.what;
  }
  // A genuine GET is refused even though its x-method and token are right for this path.
  auto other = client->http.Get("/api/profile", {{"x-method", "GET"}, {"x-token", token}});
  ASSERT_TRUE(other);
  EXPECT_EQ(other->get_header_value("x-errno"), "4") << "requests travel as POST only";

  Reply kept = GetProfile(token, 1);
  ASSERT_EQ(kept.code, 0);
  EXPECT_EQ(kept.As<P::SGetProfile>().profile().json(), R"({"v":"kept"})");
  // The same update, well formed, still goes through.
  EXPECT_EQ(client->Post("/api/profile", putGzip, Rc4(kSecret, gzipped)).code, 0);
}

TEST_F(GameServerTest, AnalyticsBatchesAreStoredInOrder) {
  // Builds one batch. The sequence is the number of events after adding, so it runs from 1 in
  // every batch, and the payload type depends on size only to give the batches a mix of both.
  auto batch = [](std::uint64_t sentAt, const std::vector<std::string>& payloads) {
    P::CSendEvents request;
    request.set_sent_at(sentAt);
    for (const auto& payload : payloads) {
      auto* event = request.add_bi_events();
      event->set_payload_type(payload.size() > 100 ? "BiEventRM9" : "BiEventCommon");
      event->set_payload(payload);
      event->mutable_common()->set_sequence(static_cast<std::uint64_t>(request.bi_events_size()));
    }
    return request;
  };
  const auto first = batch(111, {"one", "two", "three"});
  const auto second = batch(222, {std::string(3000, 'L'), "five"});
  ASSERT_EQ(client->Send(first).code, 0);
  Reply reply = client->Send(second, {}, true);  // as the client sends large batches
  ASSERT_EQ(reply.code, 0) << reply.errmsg;
  EXPECT_TRUE(reply.message.empty()) << "the reply has no fields";

  const auto events = server->Data().Events();
  ASSERT_EQ(events.size(), 5u);
  // Points into the two requests in sending order; both outlive the loop that compares them with
  // the stored rows.
  std::vector<const P::BiEvent*> sent;
  for (const auto& e : first.bi_events()) sent.push_back(&e);
  for (const auto& e : second.bi_events()) sent.push_back(&e);
  for (std::size_t i = 0; i < events.size(); ++i) {
    P::BiEvent stored;
    // The stored envelope is the whole event, so fields outside the payload, such as the sequence,
    // can be read back too.
    ASSERT_TRUE(stored.ParseFromString(events[i].envelope));
    EXPECT_EQ(stored.payload(), sent[i]->payload()) << i;
    EXPECT_EQ(stored.common().sequence(), sent[i]->common().sequence()) << i;
    EXPECT_EQ(events[i].payloadType, sent[i]->payload_type()) << i;
    // Positions restart with each batch: the fourth event, i = 3, is at position 0 of the second
    // one.
    EXPECT_EQ(events[i].position, static_cast<std::int32_t>(i < 3 ? i : i - 3));
    EXPECT_EQ(events[i].sentAt, i < 3 ? 111u : 222u);
  }
  EXPECT_LT(events[0].batch, events[3].batch);
}

TEST_F(GameServerTest, EveryReplyCarriesServerTimeAndErrno) {
  // Set before the login, so that the token's life is counted from this time.
  now = 1'712'345'678'901;
  const std::string token = Login("device-a").token();
  Reply beat = HeartBeat(token);
  ASSERT_EQ(beat.code, 0);
  EXPECT_FALSE(beat.hasErrmsg);
  EXPECT_EQ(beat.serverTime, "1712345678901");
  EXPECT_EQ(beat.As<P::SHeartBeat>().timestamp(), 1'712'345'678'901u);

  now += 5;
  Reply refused = HeartBeat("");
  EXPECT_EQ(refused.code, P::TOKEN_EXPIRE_ERROR);
  // Five milliseconds later, and on a refusal: the time header follows the clock whether or not
  // the request succeeds.
  EXPECT_EQ(refused.serverTime, "1712345678906");
}

TEST_F(GameServerTest, DataSurvivesARestartOnTheSameDatabase) {
  const P::SLogin login = Login("device-a");
  ASSERT_EQ(CreateProfile(login.token(), MakeProfile(R"({"v":"saved"})", 7)).code, 0);
  P::CSendEvents events;
  events.add_bi_events()->set_payload("before restart");
  ASSERT_EQ(client->Send(events).code, 0);

  RestartServer();
  EXPECT_EQ(HeartBeat(login.token()).code, 0) << "sessions persist";
  Reply profile = GetProfile(login.token(), 7);
  ASSERT_EQ(profile.code, 0);
  EXPECT_EQ(profile.As<P::SGetProfile>().profile().json(), R"({"v":"saved"})");
  EXPECT_EQ(Login("device-a").player_id(), login.player_id());
  // The same request sent again is stored a second time; identical events are not merged.
  ASSERT_EQ(client->Send(events).code, 0);
  const auto stored = server->Data().Events();
  ASSERT_EQ(stored.size(), 2u);
  // Batch numbers go on rising after the restart, so events from before and after keep their
  // order.
  EXPECT_LT(stored[0].batch, stored[1].batch);
}

}  // namespace

}  // namespace game_server_test
