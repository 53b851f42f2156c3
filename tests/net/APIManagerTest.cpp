// The API manager against a loopback server: the request pipeline, the one
// result per request and how results reach the main thread, error numbers,
// token expiry, unreadable replies, server time and the heartbeat.
#include "net/APIManager.h"

#include <gtest/gtest.h>

#include <google/protobuf/util/message_differencer.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "net/ApiTest.h"
#include "platform/HttpClient.h"
#include "platform/Offline.h"
#include "sdk/DeviceHelper.h"
#include "sdk/NativeBridge.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace nettest {
namespace {

using namespace std::chrono_literals;
using google::protobuf::util::MessageDifferencer;

// Keeps the headers the manager is expected to set and drops the others, such as those the HTTP
// library adds by itself. The order of arrival is kept, which lets the tests compare the sequence
// as well as the set.
std::vector<std::string> OurHeaderNames(const ApiCall& call) {
  static const std::set<std::string> ours = {
      "x-type", "content-type", "x-method", "x-accept-gzip", "x-platform", "x-client-version-name",
      "x-client-version-code", "User-Agent", "x-device-id", "x-user-group", "x-token", "x-gzip"};
  std::vector<std::string> names;
  for (const std::string& name : call.HeaderNames())
    if (ours.count(name)) names.push_back(name);
  return names;
}

using APIManagerTest = ApiTest;

// ---- The request pipeline ----

TEST_F(APIManagerTest, RequestCarriesTheClientHeadersInOrderAndItsMessage) {
  auto common = std::make_shared<CorvaneKit::Storage::StorageCommon>();
  // The user group is read from this save, so it has to be in place before the request goes out;
  // the next test runs without a save and sees no x-user-group header.
  CorvaneKit::Storage::StorageManager::Instance()->Init({common});
  common->AdsPredictUserGroup = 7;
  LogIn("token-abc");
  server->On("CBindEmail", [](const ApiCall&) {
    SBindEmail reply;
    return ApiReply::With(reply);
  });

  CBindEmail request;
  request.set_email("cook@example.invalid");
  request.set_password("pw");
  auto result = SendAs<CBindEmail, SBindEmail>(request);
  EXPECT_EQ(result->Calls(), 0);  // never inside Send
  Settle(result);
  EXPECT_EQ(result->replies, 1);

  ASSERT_EQ(server->CallCount(), 1u);
  const ApiCall call = server->Calls()[0];
  EXPECT_EQ(call.method, "POST");
  EXPECT_EQ(call.target, "/api/account/email");
  EXPECT_EQ(OurHeaderNames(call),
            (std::vector<std::string>{"x-type", "content-type", "x-method", "x-accept-gzip", "x-platform",
                                      "x-client-version-name", "x-client-version-code", "User-Agent", "x-device-id",
                                      "x-user-group", "x-token"}));
  EXPECT_EQ(call.Header("x-type"), "protobuf");
  EXPECT_EQ(call.Header("content-type"), "application/octet-stream");
  EXPECT_EQ(call.Header("x-method"), "POST");
  EXPECT_EQ(call.Header("x-accept-gzip"), "1");
  EXPECT_EQ(call.Header("x-platform"), "Google");
  EXPECT_EQ(call.Header("x-client-version-name"), CorvaneKit::DeviceHelper::GetAppVersion());
  EXPECT_EQ(call.Header("x-client-version-code"), std::to_string(CorvaneKit::CorvaneNativeBridge::GetVersionCode()));
  EXPECT_EQ(call.Header("User-Agent"), CorvaneKit::DeviceHelper::GetUserAgent());
  EXPECT_EQ(call.Header("x-device-id"), CorvaneKit::DeviceHelper::GetDeviceId());
  EXPECT_EQ(call.Header("x-user-group"), "7");
  EXPECT_EQ(call.Header("x-token"), "token-abc");
  ASSERT_NE(call.message, nullptr) << call.readError;
  EXPECT_TRUE(MessageDifferencer::Equals(*call.message, request));
}

TEST_F(APIManagerTest, LogicalMethodTravelsInAHeaderAndOptionalHeadersStayOut) {
  // Logged out and without a save: a row that needs no login goes, without token or group.
  CGetConfig config;
  config.set_route("shop");
  auto configResult = SendAs<CGetConfig, SGetConfig>(config);
  // Settled before LogIn below; a request still unsent by then could pick up the token and break
  // the check that x-token is absent.
  Settle(configResult);
  // An empty message goes as a POST without body.
  LogIn("t");
  auto emptyResult = SendAs<CGetProfile, SGetProfile>(CGetProfile{});
  Settle(emptyResult);

  const auto calls = server->Calls();
  ASSERT_EQ(calls.size(), 2u);
  // On the wire the request is a POST; the method of the row travels in x-method, so a GET row
  // shows POST here and GET in the header.
  EXPECT_EQ(calls[0].method, "POST");
  EXPECT_EQ(calls[0].Header("x-method"), "GET");
  EXPECT_FALSE(calls[0].Header("x-token"));
  EXPECT_FALSE(calls[0].Header("x-user-group"));
  EXPECT_FALSE(calls[0].Header("x-gzip"));
  EXPECT_EQ(calls[1].target, "/api/profile");
  EXPECT_EQ(calls[1].Header("x-method"), "GET");
  EXPECT_TRUE(calls[1].body.empty());
  EXPECT_EQ(calls[1].Header("Content-Length"), "0");
}

TEST_F(APIManagerTest, BodyIsCompressedOnlyAbove1024BytesOnRowsThatAllowIt) {
  LogIn("t");
  // The two sizes straddle the limit: 1024 bytes still go plain and 1025 are compressed. Both use
  // the same row, which allows gzip, so the size alone makes the difference.
  auto small = SendAs<CUpdateProfile, SUpdateProfile>(UpdateOfSize(1024));
  auto large = SendAs<CUpdateProfile, SUpdateProfile>(UpdateOfSize(1025));
  CLogin login;  // its row does not allow compression
  // Well above 1024 bytes, so only the row's gzip flag can keep this body plain.
  login.set_device_id(std::string(2000, 'd'));
  auto plain = SendAs<CLogin, SLogin>(login);
  Settle(small);
  Settle(large);
  Settle(plain);

  std::map<std::string, ApiCall> byName;
  // Two calls share a name, so the key adds the uncompressed size, as in CUpdateProfile1024. This
  // also frees the checks from the order in which the calls arrived.
  for (const ApiCall& call : server->Calls()) byName[call.requestName + std::to_string(call.plainBody.size())] = call;
  ASSERT_EQ(byName.count("CUpdateProfile1024"), 1u);
  ASSERT_EQ(byName.count("CUpdateProfile1025"), 1u);
  EXPECT_FALSE(byName["CUpdateProfile1024"].Header("x-gzip"));
  EXPECT_EQ(byName["CUpdateProfile1025"].Header("x-gzip"), "1");
  EXPECT_EQ(OurHeaderNames(byName["CUpdateProfile1025"]).back(), "x-gzip");
  EXPECT_LT(byName["CUpdateProfile1025"].body.size(), 1025u);  // what went over the wire was compressed
  EXPECT_TRUE(MessageDifferencer::Equals(*byName["CUpdateProfile1025"].message, UpdateOfSize(1025)));
  for (const ApiCall& call : server->Calls())
    if (call.requestName == "CLogin") {
      EXPECT_FALSE(call.Header("x-gzip"));
    }
}

// ---- Checks and failures before anything is sent ----

TEST_F(APIManagerTest, MismatchedTypesAndMissingEndpointsFailInsideSend) {
  // The typed Send checks that the two types pair and calls the error callback before it returns,
  // hence one error without a single frame. CLogin has a row, so it is the pairing that fails
  // here.
  auto mismatch = SendAs<CLogin, SGetProfile>(CLogin{});
  EXPECT_EQ(mismatch->errors, 1);
  EXPECT_EQ(mismatch->code, PARAMETER_ERROR);
  EXPECT_EQ(mismatch->text, "request and response type not match");

  auto noRow = SendAs<CListProfiles, SListProfiles>(CListProfiles{});
  EXPECT_EQ(noRow->errors, 1);
  EXPECT_EQ(noRow->code, API_NOT_EXISTS_ERROR);
  EXPECT_EQ(noRow->text, "api mapping dosen't contain the CListProfiles");

  // The untyped form has no early check: its failure arrives through the queue.
  int untypedErrors = 0;
  // Without a reply type there is no pairing to check, and even the missing row is reported later:
  // the count is still 0 right after Send and becomes 1 within three frames.
  Api()->Send(
      CListProfiles{}, [](const google::protobuf::Message&) { FAIL(); },
      [&](ErrorCode code, const std::string&, const google::protobuf::Message* reply) {
        EXPECT_EQ(code, API_NOT_EXISTS_ERROR);
        EXPECT_EQ(reply, nullptr);
        ++untypedErrors;
      });
  EXPECT_EQ(untypedErrors, 0);
  Step(3);
  EXPECT_EQ(untypedErrors, 1);
  EXPECT_EQ(mismatch->Calls() + noRow->Calls(), 2);
  EXPECT_EQ(server->CallCount(), 0u);
}

TEST_F(APIManagerTest, OfflineAndLoggedOutRequestsFailThroughTheQueueWithoutSending) {
  auto loggedOut = SendAs<CGetProfile, SGetProfile>(CGetProfile{});
  EXPECT_EQ(loggedOut->Calls(), 0);
  Settle(loggedOut);
  EXPECT_EQ(loggedOut->code, TOKEN_EXPIRE_ERROR);
  EXPECT_EQ(loggedOut->text, "not login");

  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Step(61);  // the reachability is read once a second
  EXPECT_FALSE(Api()->HasNetwork());
  EXPECT_EQ(CorvaneKit::DeviceHelper::GetNetworkStatus(), CorvaneKit::DeviceHelper::NetworkStatus::NoNetwork);
  // CLogin ignores authorisation, so the missing login cannot be what stops it and the error has
  // to come from the network check.
  auto offline = SendAs<CLogin, SLogin>(CLogin{});
  Settle(offline);
  EXPECT_EQ(offline->code, NETWORK_ERROR);
  EXPECT_EQ(offline->text, "no network");
  EXPECT_EQ(server->CallCount(), 0u);
}

TEST_F(APIManagerTest, OfflineSwitchStopsEveryTransferEvenWhenLoggedIn) {
  LogIn("token");
  CorvaneKit::Network::SetOffline(true);
  Step(61);  // the reachability is read once a second
  EXPECT_FALSE(Api()->HasNetwork());
  auto request = SendAs<CLogin, SLogin>(CLogin{});
  Settle(request);
  EXPECT_EQ(request->code, NETWORK_ERROR);

  // Below the manager as well: a transfer of the HTTP client fails at once.
  CorvaneKit::Network::HttpRequest plain;
  plain.url = server->Url() + "/anything";
  auto transfer = CorvaneKit::Network::HttpClient::Shared().Send(plain);
  // Already in the error state when Send returns, without a frame or a wait.
  EXPECT_EQ(transfer->State(), CorvaneKit::Network::HttpState::Error);
  EXPECT_EQ(transfer->Error(), "offline: no network traffic");
  EXPECT_EQ(server->CallCount(), 0u);

  // A world reset turns the switch off.
  engine::World::Reset();
  EXPECT_FALSE(CorvaneKit::Network::IsOffline());
}

TEST_F(APIManagerTest, RequestWaitsForTheRenewedLoginAndCarriesItsToken) {
  LogIn("old-token");
  // An expired token differs from being logged out: the request is held back until a new login
  // instead of failing with "not login".
  AccountLink::OnTokenExpire();
  ASSERT_EQ(account.LoginStatus(), AccountLink::TOKEN_EXPIRED);
  auto result = SendAs<CGetProfile, SGetProfile>(CGetProfile{});
  Step(120);  // two seconds of frames
  // Stepped frames take hardly any real time, so the pause gives a request sent too early the
  // chance to reach the server and be counted.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(server->CallCount(), 0u);
  EXPECT_EQ(result->Calls(), 0);

  LogIn("new-token");
  Settle(result);
  EXPECT_EQ(result->replies, 1);
  ASSERT_EQ(server->CallCount(), 1u);
  EXPECT_EQ(server->Calls()[0].Header("x-token"), "new-token");
}

TEST_F(APIManagerTest, LoginWaitEndsAfterTargetFrameRateTimesTimeOutFrames) {
  // The wait is counted in frames, target frame rate times the row's time-out: 60 * 10 = 600.
  // Setting the rate pins that number down whatever the default is.
  engine::Time::SetTargetFrameRate(60);
  LogIn("t");
  AccountLink::OnTokenExpire();
  auto result = SendAs<CHeartBeat, SHeartBeat>(CHeartBeat{});  // time-out 10 s: 600 frames
  const std::int64_t start = engine::Time::FrameCount();
  Step(599);
  EXPECT_EQ(result->Calls(), 0);
  // Ten more frames cover the end of the wait and the trip through the result queue; the bound of
  // 605 below keeps the delay to a few frames.
  Step(10);
  ASSERT_EQ(result->errors, 1);
  EXPECT_EQ(result->code, HTTP_TIMEOUT_ERROR);
  EXPECT_EQ(result->text, "timeout wating for login lock");
  EXPECT_LE(result->frame - start, 605);
  EXPECT_EQ(server->CallCount(), 0u);
}

// ---- Results reach the main thread one per queue per frame ----

TEST_F(APIManagerTest, RepliesThatArriveTogetherAreServedInConsecutiveFrames) {
  // The reply echoes the device id as its token, which ties each reply to the request that caused
  // it.
  server->On("CLogin", [](const ApiCall& call) {
    SLogin reply;
    reply.set_token(dynamic_cast<const CLogin&>(*call.message).device_id());
    return ApiReply::With(reply);
  });
  server->On("CGetConfig", [](const ApiCall&) { return ApiReply::Error(18, "maintaining"); });
  CLogin first, second;
  first.set_device_id("first");
  second.set_device_id("second");
  auto a = SendAs<CLogin, SLogin>(first);
  auto b = SendAs<CLogin, SLogin>(second);
  auto failing = SendAs<CGetConfig, SGetConfig>(CGetConfig{});
  // Let all three exchanges finish on the worker before any frame looks at them.
  ASSERT_TRUE(server->WaitForReplies(3));
  // The server having answered does not mean the client's worker has taken the answer in. Without
  // this second wait the next frame could find only some of the transfers finished, and the frame
  // numbers below would vary.
  ASSERT_TRUE(WaitForTransfers());
  Step();  // the routines find all three finished and queue them
  EXPECT_EQ(a->Calls() + b->Calls() + failing->Calls(), 0);
  // The reply queue and the error queue each hand out one result per frame. The first of these two
  // frames serves the first login and the configuration error, the second the other login.
  Step();
  Step();
  ASSERT_EQ(a->replies, 1);
  ASSERT_EQ(b->replies, 1);
  EXPECT_EQ(a->reply->token(), "first");
  EXPECT_EQ(b->reply->token(), "second");
  EXPECT_EQ(b->frame, a->frame + 1);
  EXPECT_EQ(failing->errors, 1);
  EXPECT_EQ(failing->frame, a->frame);  // a reply and an error share a frame
  EXPECT_EQ(failing->code, SERVER_MAINTAINING_ERROR);
  EXPECT_EQ(failing->text, "maintaining");
}

TEST_F(APIManagerTest, CallbackExceptionsAreReportedAndTheOtherQueuesGoOn) {
  std::vector<std::pair<std::string, std::string>> reports;
  APIManager::SetExceptionReporter([&](const std::exception& error, std::string_view protocol) {
    reports.emplace_back(error.what(), protocol);
  });
  server->On("CGetConfig", [](const ApiCall&) { return ApiReply::Error(5); });
  int errorsServed = 0;
  // This reply and the analytics one share the reply queue, so the analytics callback runs a frame
  // later, while the error below goes through its own queue and is served together with this one.
  Api()->Send<CLogin, SLogin>(
      CLogin{}, [](const SLogin&) { throw std::runtime_error("boom"); }, {});
  Api()->Send<CSendEvents, SSendEvents>(
      CSendEvents{}, [](const SSendEvents&) { throw std::runtime_error("analytics boom"); }, {});
  Api()->Send<CGetConfig, SGetConfig>(
      CGetConfig{}, {}, [&](ErrorCode, const std::string&, const SGetConfig*) { ++errorsServed; });
  ASSERT_TRUE(server->WaitForReplies(3));
  ASSERT_TRUE(WaitForTransfers());
  // One frame to collect the finished transfers, one to serve the head of each queue.
  Step(2);
  EXPECT_EQ(errorsServed, 1);  // served in the frame whose reply callback threw
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], (std::pair<std::string, std::string>{"boom", "CLogin"}));
  // Gives the queued analytics reply time to be served and to throw; the count of reports staying
  // at 1 shows that its exception was swallowed.
  Step(3);
  EXPECT_EQ(reports.size(), 1u);  // the analytics upload's own failure is not reported
}

// ---- Error numbers and token expiry ----

TEST_F(APIManagerTest, ErrorNumberComesFromTheReplyHeader) {
  SLogin body;
  body.set_player_id(77);
  // A number of zero or below is a success, so "-3" passes. A missing, non-numeric or overflowing
  // text becomes UNKNOWN_ERROR: "7x" does not count as 7. A number outside the enumeration, such
  // as 1000, is handed on unchanged. An unknown error without a message from the server gets the
  // text "Unknow".
  struct Case {
    std::optional<std::string> errnoText;
    std::optional<std::string> errmsg;
    bool success;
    int code;
    std::string text;
  } cases[] = {
      {"0", "whatever it says", true, 0, ""},
      {"-3", std::nullopt, true, 0, ""},
      {std::nullopt, std::nullopt, false, UNKNOWN_ERROR, "Unknow"},
      {std::nullopt, "why", false, UNKNOWN_ERROR, "why"},
      {"abc", std::nullopt, false, UNKNOWN_ERROR, "Unknow"},
      {"", std::nullopt, false, UNKNOWN_ERROR, "Unknow"},
      {"7x", std::nullopt, false, UNKNOWN_ERROR, "Unknow"},
      {"99999999999", std::nullopt, false, UNKNOWN_ERROR, "Unknow"},  // beyond 32 bits
      {"50", "conflict", false, PROFILE_VERSION_CONFLICTION_ERROR, "conflict"},
      {"1000", "not in the enumeration", false, 1000, "not in the enumeration"},
  };
  for (const Case& c : cases) {
    // The handler borrows `c` and `body` by reference, so each round has to settle its request
    // before the loop moves on.
    server->On("CLogin", [&](const ApiCall&) {
      ApiReply reply = ApiReply::With(body);
      reply.errnoText = c.errnoText;
      reply.errmsg = c.errmsg;
      return reply;
    });
    auto result = SendAs<CLogin, SLogin>(CLogin{});
    Settle(result);
    const std::string label = c.errnoText.value_or("(none)");
    if (c.success) {
      ASSERT_EQ(result->replies, 1) << label;
      EXPECT_EQ(result->reply->player_id(), 77u);
    } else {
      ASSERT_EQ(result->errors, 1) << label;
      EXPECT_EQ(static_cast<int>(result->code), c.code) << label;
      EXPECT_EQ(result->text, c.text) << label;
      ASSERT_TRUE(result->errorReply) << label;  // the parsed reply comes along
      EXPECT_EQ(result->errorReply->player_id(), 77u);
    }
  }
}

TEST_F(APIManagerTest, ExpiredTokensMakeTheAccountReactBeforeTheCallback) {
  LogIn("access");
  server->On("CGetProfile", [](const ApiCall&) { return ApiReply::Error(16, "token expired"); });
  auto expired = SendAs<CGetProfile, SGetProfile>(CGetProfile{});
  // Stops at the first frame in which the account's status has changed; checking the callback
  // count right there proves the order, which a full Settle would hide.
  ASSERT_TRUE(StepUntil([&] { return account.LoginStatus() != AccountLink::LOGIN; }));
  EXPECT_EQ(expired->Calls(), 0);  // the account reacted first
  EXPECT_EQ(account.LoginStatus(), AccountLink::TOKEN_EXPIRED);
  EXPECT_TRUE(account.Token().empty());
  Settle(expired);
  EXPECT_EQ(expired->code, TOKEN_EXPIRE_ERROR);
  EXPECT_EQ(expired->text, "token expired");
  EXPECT_TRUE(expired->errorReply);

  LogIn("access");
  // Number 16 leaves the account in TOKEN_EXPIRED, where requests wait for a new login; 17, the
  // refresh token's expiry, ends in LOGOUT. Both clear the token, which is why each part logs in
  // again first.
  server->On("CGetProfile", [](const ApiCall&) { return ApiReply::Error(17, "elsewhere"); });
  auto elsewhere = SendAs<CGetProfile, SGetProfile>(CGetProfile{});
  ASSERT_TRUE(StepUntil([&] { return account.LoginStatus() != AccountLink::LOGIN; }));
  EXPECT_EQ(elsewhere->Calls(), 0);  // the account reacted first
  Settle(elsewhere);
  EXPECT_EQ(elsewhere->code, REFRESH_TOKEN_EXPIRE_ERROR);
  EXPECT_EQ(account.LoginStatus(), AccountLink::LOGOUT);
  EXPECT_TRUE(account.Token().empty());

  // An expired Facebook authorisation has a reaction on the push socket only.
  LogIn("access");
  server->On("CGetProfile", [](const ApiCall&) { return ApiReply::Error(32, "facebook expired"); });
  auto facebook = SendAs<CGetProfile, SGetProfile>(CGetProfile{});
  Settle(facebook);
  EXPECT_EQ(facebook->code, FACEBOOK_AUTH_EXPIRE_ERROR);
  EXPECT_EQ(facebook->text, "facebook expired");
  EXPECT_EQ(account.FacebookAuthExpiries(), 0);
  EXPECT_EQ(account.LoginStatus(), AccountLink::LOGIN);
}

TEST_F(APIManagerTest, HttpStatusDecidesWhetherTheReplyIsRead) {
  struct Case {
    int status;
    bool success;
    std::string text;
  } cases[] = {{200, true, ""}, {304, true, ""}, {404, false, "404"}, {500, false, "500"}};
  for (const Case& c : cases) {
    server->On("CLogin", [&](const ApiCall&) {
      ApiReply reply = ApiReply::With(SLogin{});
      reply.status = c.status;
      reply.alterPlain = [](testsupport::Bytes) { return testsupport::Bytes{0x0f, 0x0f}; };  // unreadable
      // Only status 200 gets a readable body back. A 304 therefore succeeds with unreadable bytes,
      // which shows that its body is not parsed, and 404 and 500 report HTTP_ERROR with the status
      // as the text.
      if (c.status == 200) reply.alterPlain = nullptr;
      return reply;
    });
    auto result = SendAs<CLogin, SLogin>(CLogin{});
    Settle(result);
    if (c.success) {
      EXPECT_EQ(result->replies, 1) << c.status;
    } else {
      EXPECT_EQ(result->code, HTTP_ERROR) << c.status;
      EXPECT_EQ(result->text, c.text);
      EXPECT_FALSE(result->errorReply);
    }
  }
}

// ---- Replies that cannot be read ----

TEST_F(APIManagerTest, UnreadableRepliesEndInTheErrorCallback) {
  std::vector<std::string> reported;
  APIManager::SetExceptionReporter([&](const std::exception&, std::string_view protocol) {
    reported.emplace_back(protocol);
  });
  SLogin body;
  // Long enough that cutting the message in half ends inside the token, so the remainder cannot
  // pass as a shorter valid message.
  body.set_token(std::string(300, 't'));
  body.set_player_id(5);
  auto half = [](testsupport::Bytes bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
  };
  // Each case spoils a good reply in its own way. `reported` separates replies that arrived but
  // could not be decoded, which also go to the exception reporter, from broken transfers, which
  // reach the error callback alone.
  struct Case {
    const char* what;
    std::function<void(ApiReply&)> spoil;
    bool reported;  // the reply arrived but could not be read
  } cases[] = {
      {"not a protocol-buffer message",
       [](ApiReply& r) { r.alterPlain = [](testsupport::Bytes) { return testsupport::Bytes{0x0f, 0x0f, 0x0f}; }; },
       true},
      {"enciphered body cut short", [&](ApiReply& r) { r.alterWire = half; }, true},
      {"enciphered under another key", [](ApiReply& r) { r.cipherKey = "some other key"; }, true},
      {"flagged gzip but not compressed", [](ApiReply& r) { r.gzipHeader = true; }, true},
      {"compressed stream cut short", [&](ApiReply& r) { r.compress = true, r.alterPlain = half; }, true},
      {"compressed but not flagged", [](ApiReply& r) { r.compress = true, r.gzipHeader = false; }, true},
      {"garbage instead of a body", [](ApiReply& r) { r.rawBody = testsupport::Bytes(64, 0xa5); }, true},
      {"transfer cut short", [](ApiReply& r) { r.cut = ApiReply::Cut::TruncateBody; }, false},
      {"connection closed without reply", [](ApiReply& r) { r.cut = ApiReply::Cut::CloseWithoutReply; }, false},
  };
  for (const Case& c : cases) {
    reported.clear();
    server->On("CLogin", [&](const ApiCall&) {
      ApiReply reply = ApiReply::With(body);
      c.spoil(reply);
      return reply;
    });
    auto result = SendAs<CLogin, SLogin>(CLogin{});
    Settle(result);
    ASSERT_EQ(result->errors, 1) << c.what;
    EXPECT_EQ(result->code, UNKNOWN_ERROR) << c.what;
    EXPECT_FALSE(result->text.empty()) << c.what;
    EXPECT_FALSE(result->errorReply) << c.what;
    EXPECT_EQ(reported, c.reported ? std::vector<std::string>{"CLogin"} : std::vector<std::string>{}) << c.what;
  }
  // Nothing is left broken: the next good reply reads.
  server->On("CLogin", [&](const ApiCall&) { return ApiReply::With(body); });
  auto good = SendAs<CLogin, SLogin>(CLogin{});
  Settle(good);
  EXPECT_EQ(good->replies, 1);
  EXPECT_EQ(good->reply->player_id(), 5u);
}

TEST_F(APIManagerTest, RepliesBeyondTheSettingsLimitsFailWithAClearError) {
  // Small limits in the settings the manager reads on first use.
  const auto file = engine::Resources::DownloadedRoot() / "Settings" / "ConfigurationController.json";
  nlohmann::json settings = nlohmann::json::parse(std::ifstream(file));
  settings["API_Reply_Max_Bytes"] = 4096;
  settings["API_Reply_Max_Inflated_Bytes"] = 65536;
  // The other settings are kept, and the file is rewritten before the first request, because the
  // manager reads its limits on first use and a later change would come too late.
  std::ofstream(file) << settings.dump();
  engine::Resources::UnloadUnusedAssets();

  // The encoded reply is slightly longer than the token: one byte of tag and a length of two bytes
  // make 8003 bytes of an 8000-byte token, the number in the expected log line. In the same way
  // 4000 gives 4003, under the limit of 4096, and 60000, whose length takes three bytes, gives
  // 60004, under 65536.
  auto login = [](std::size_t tokenLength) {
    SLogin reply;
    reply.set_token(std::string(tokenLength, 't'));
    return reply;
  };
  // A run of one letter compresses to a small fraction, so the token of 1 << 20 bytes passes the
  // first limit on the wire and is refused by its inflated size alone.
  struct Case {
    const char* what;
    SLogin body;
    bool compress;
    std::string error;    // empty: the reply reads
    std::string logLine;  // what the one warning of a refused reply says
  } cases[] = {
      {"plain body beyond the limit", login(8000), false, "reply body larger than 4096 bytes",
       "[net] reply to CLogin refused: its body of at least 8003 bytes, over the cap of 4096 bytes "
       "(API_Reply_Max_Bytes)"},
      {"small body that inflates beyond the limit", login(1 << 20), true, "inflates to more than 65536 bytes",
       "[net] reply to CLogin refused: it inflates to at least "},
      {"plain body within the limit", login(4000), false, "", ""},
      {"compressed body within both limits", login(60000), true, "", ""},
  };
  // A refused reply writes one warning of its own to the game's log; neither
  // the access token nor anything of the reply goes into the log.
  LogIn("access-token-kept-out-of-the-log");
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // The old handler and switch are captured when the object is built, so it has to exist before
  // SetHandler below. The destructor puts them back even when a failed ASSERT leaves the test
  // early.
  struct RestoreLog {
    std::shared_ptr<engine::LogHandler> handler = engine::Debug::Handler();
    bool on = engine::Debug::IsEnabled();
    ~RestoreLog() {
      engine::Debug::SetHandler(handler);
      engine::Debug::SetEnabled(on);
    }
  } restoreLog;
  engine::Debug::SetHandler(log);
  engine::Debug::SetEnabled(true);
  for (const Case& c : cases) {
    server->On("CLogin", [&](const ApiCall&) {
      ApiReply reply = ApiReply::With(c.body);
      reply.compress = c.compress;
      return reply;
    });
    log->entries.clear();
    auto result = SendAs<CLogin, SLogin>(CLogin{});
    Settle(result);
    std::vector<std::pair<engine::LogType, std::string>> refusals;
    for (const auto& entry : log->entries) {
      EXPECT_EQ(entry.second.find("access-token-kept-out-of-the-log"), std::string::npos) << entry.second;
      // The tokens are runs of 't', so 64 of them in a row in the log would mean that part of the
      // reply was written out.
      EXPECT_EQ(entry.second.find(std::string(64, 't')), std::string::npos) << c.what << ": reply bytes logged";
      if (entry.second.find("refused") != std::string::npos) refusals.push_back(entry);
    }
    if (c.logLine.empty()) {
      // The message is built only when the check fails, so front() is not called on an empty list.
      EXPECT_TRUE(refusals.empty()) << c.what << ": " << refusals.front().second;
    } else {
      ASSERT_EQ(refusals.size(), 1u) << c.what;
      EXPECT_EQ(refusals[0].first, engine::LogType::Warning) << c.what;
      EXPECT_EQ(refusals[0].second.rfind(c.logLine, 0), 0u) << c.what << ": " << refusals[0].second;
      EXPECT_NE(refusals[0].second.find("cap of "), std::string::npos) << refusals[0].second;
    }
    if (c.error.empty()) {
      ASSERT_EQ(result->replies, 1) << c.what << ": " << result->text;
      EXPECT_EQ(result->reply->token(), c.body.token()) << c.what;
    } else {
      ASSERT_EQ(result->errors, 1) << c.what;
      EXPECT_EQ(result->code, UNKNOWN_ERROR) << c.what;
      EXPECT_NE(result->text.find(c.error), std::string::npos) << c.what << ": " << result->text;
      EXPECT_FALSE(result->errorReply) << c.what;
    }
  }
}

TEST_F(APIManagerTest, GeneralReplyTypeSkipsThePairingAndStillParsesTheReply) {
  SLogin body;
  body.set_player_id(9);
  server->On("CLogin", [&](const ApiCall&) { return ApiReply::With(body); });
  std::string replyType;
  std::uint64_t playerId = 0;
  // With the base class as reply type there is no fixed partner to compare, so the manager picks
  // the concrete reply itself; the callback sees an SLogin behind the general reference.
  Api()->Send<CLogin, google::protobuf::Message>(
      CLogin{},
      [&](const google::protobuf::Message& reply) {
        replyType = reply.GetDescriptor()->name();
        if (const auto* login = dynamic_cast<const SLogin*>(&reply)) playerId = login->player_id();
      },
      {});
  ASSERT_TRUE(StepUntil([&] { return !replyType.empty(); }));
  EXPECT_EQ(replyType, "SLogin");
  EXPECT_EQ(playerId, 9u);
}

// ---- Server time and heartbeat ----

TEST_F(APIManagerTest, ServerTimeComesFromReplyHeadersLastValueWins) {
  // One hour ahead of the local clock, so a synchronised time cannot be mistaken for the local one
  // despite the tolerances of a few seconds below.
  const std::uint64_t serverNow = CorvaneKit::DeviceHelper::CurrentTimeMillis() + 3'600'000;
  server->On("CLogin", [&](const ApiCall&) {
    ApiReply reply = ApiReply::Error(1000, "also on errors");
    // The text in the middle is skipped without ending the search, and of the two numbers the
    // later wins: serverNow, not serverNow - 5000. The reply is an error, so the sync does not
    // depend on success.
    reply.serverTimes = {std::to_string(serverNow - 5000), "not a time", std::to_string(serverNow)};
    return reply;
  });
  EXPECT_EQ(Api()->GetLastSyncLocalTime(), 0u);
  const std::uint64_t before = CorvaneKit::DeviceHelper::CurrentTimeMillis();
  EXPECT_NEAR(static_cast<double>(Api()->GetServerTime()), static_cast<double>(before), 1000);  // never synced
  Settle(SendAs<CLogin, SLogin>(CLogin{}));
  EXPECT_EQ(Api()->GetLastSyncServerTime(), serverNow);
  EXPECT_NEAR(static_cast<double>(Api()->GetServerTimeOffset()), 3'600'000.0, 5000);
  EXPECT_GE(Api()->GetServerTime(), serverNow);
  EXPECT_LT(Api()->GetServerTime(), serverNow + 5000);

  server->On("CLogin", [&](const ApiCall&) {
    ApiReply reply;
    // A negative number and a number with trailing letters are both refused, so the sync from the
    // first reply stays in force.
    reply.serverTimes = {"-1", "12abc"};
    return reply;
  });
  Settle(SendAs<CLogin, SLogin>(CLogin{}));
  EXPECT_EQ(Api()->GetLastSyncServerTime(), serverNow);  // nothing numeric: no sync
}

TEST_F(APIManagerTest, HeartbeatGoesOutOnceMoreThanSixtySecondsOfFrameTimePassed) {
  LogIn("t");
  int tracked = 0;
  APIManager::SetAttributionTracker([&](std::string_view name, std::string_view parameters) {
    EXPECT_EQ(name, "heart_beat");
    EXPECT_EQ(parameters, "{}");
    ++tracked;
  });
  const std::uint64_t beat = 1'234'567'890'123;
  server->On("CHeartBeat", [&](const ApiCall&) {
    SHeartBeat reply;
    reply.set_timestamp(beat);
    return ApiReply::With(reply);
  });
  Api();
  // The limit has to be exceeded, not reached: 60 frames of one second add up to exactly 60 and
  // send nothing, and the 61st triggers the heartbeat.
  Step(60, 1.0);  // exactly 60 s
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(server->CallCount(), 0u);
  EXPECT_EQ(tracked, 0);
  Step(1, 1.0);
  EXPECT_EQ(tracked, 1);
  ASSERT_TRUE(server->WaitForCalls(1));
  EXPECT_EQ(server->Calls()[0].requestName, "CHeartBeat");
  EXPECT_EQ(server->Calls()[0].Header("x-method"), "GET");
  ASSERT_TRUE(StepUntil([&] { return Api()->GetLastSyncServerTime() == beat; }));

  // The next one once another 60 s have been exceeded (the short frames above count too).
  const std::size_t sent = server->CallCount();
  // Bounded at 62 so that a missing heartbeat fails the test instead of hanging it. The short
  // frames spent waiting for the reply already count towards the next limit, so the 60th full
  // second may pass it.
  int seconds = 0;
  while (tracked == 1 && seconds < 62) Step(1, 1.0), ++seconds;
  EXPECT_EQ(tracked, 2);
  EXPECT_GE(seconds, 60);
  EXPECT_TRUE(server->WaitForCalls(sent + 1));
}

TEST_F(APIManagerTest, HeartbeatWhileLoggedOutIsTrackedButNotSent) {
  int tracked = 0;
  APIManager::SetAttributionTracker([&](std::string_view, std::string_view) { ++tracked; });
  // Starts as true, so the false expected below proves that the callback ran.
  bool finished = true;
  Api()->HeartBeatWithCallback([&](bool ok) { finished = ok; });
  EXPECT_EQ(tracked, 1);
  Step(3);
  EXPECT_FALSE(finished);
  EXPECT_EQ(Api()->GetLastSyncLocalTime(), 0u);
  EXPECT_EQ(server->CallCount(), 0u);
}

TEST_F(APIManagerTest, ARequestInFlightWhenTheWorldResetsIsDroppedQuietly) {
  server->On("CLogin", [](const ApiCall&) {
    ApiReply reply;
    // Far longer than the rest of the test takes, so the reply is still outstanding when the world
    // is reset.
    reply.delay = 3s;
    return reply;
  });
  auto result = SendAs<CLogin, SLogin>(CLogin{});
  // The request has to be with the server before the reset; otherwise the test would cover one
  // that was never sent.
  ASSERT_TRUE(server->WaitForCalls(1));
  engine::World::Reset();
  Step(3);
  EXPECT_EQ(result->Calls(), 0);
}

}  // namespace
}  // namespace nettest
