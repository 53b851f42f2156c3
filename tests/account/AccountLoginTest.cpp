// The login sequence against a loopback API server: which login is sent for
// which stored state, what a successful reply changes, refused tokens, the
// automatic re-login and the active-day count.
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountEvents.h"
#include "account/AccountManager.h"
#include "account/SignInServices.h"
#include "app/Sha1.h"
#include "config/ABTestManager.h"
#include "config/ChangeableConfig.h"
#include "config/ConfigHubManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "protocol/Protocol.h"
#include "sdk/DeviceHelper.h"
#include "sdk/EventManager.h"
#include "sdk/SystemInfomation.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"

using namespace CorvaneKit;
using namespace CorvaneKit::Account;
namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;
using engine::Preferences;
using testsupport::ApiCall;
using testsupport::ApiReply;

namespace {

constexpr const char* kAccountLoginSecret = "account-test-secret";
constexpr const char* kDevice = "device-A";
constexpr std::uint64_t kAccountLoginHour = 3'600'000;

P::SLogin LoginReply(const std::string& token, const std::string& refresh, std::uint64_t playerId = 77) {
  P::SLogin reply;
  reply.set_player_id(playerId);
  reply.set_token(token);
  reply.set_refresh_token(refresh);
  reply.set_expire(kAccountLoginHour);
  reply.set_timestamp(1'600'000'000'000);
  return reply;
}

struct AccountLoginFakeFacebook : FacebookSignIn {
  bool loggedIn = false;
  std::optional<User> user;
  std::optional<SignInError> error;  // the answer to Login and ReauthFacebookToken
  int asked = 0;
  bool IsLoggedIn() override {
    ++asked;
    return loggedIn;
  }
  std::optional<User> GetUserInfo() override { return user; }
  void Login(Callback cb) override {
    ++asked;
    error ? cb(std::nullopt, error) : cb(user, std::nullopt);
  }
  void ReauthFacebookToken(Callback cb) override { Login(std::move(cb)); }
};

struct AccountLoginFakeApple : AppleSignIn {
  std::optional<User> user;
  bool IsCurrentPlatformSupported() override { return true; }
  bool IsLoggedIn() override { return user.has_value(); }
  std::optional<User> GetUserInfo() override { return user; }
};

// What reached a login callback.
struct AccountLoginOutcome {
  int calls = 0, cancels = 0;
  bool result = false;
};

class AccountLoginTest : public testsupport::WorldTest {
 public:
  void SetUp() override {
    WorldTest::SetUp();
    Asset::ChangeableConfig::Instance().SetGroupId("");
    server = std::make_unique<testsupport::LoopbackApiServer>(kAccountLoginSecret);
    testsupport::UseApiServer(*server);
    engine::SystemInfo::SetDeviceUniqueIdentifier(kDevice);
    server->On("CLogin", [](const ApiCall&) { return ApiReply::With(LoginReply("tok-new", "ref-new")); });
    server->On("CUpdateProfile", [](const ApiCall& call) {
      P::SUpdateProfile reply;
      if (auto* update = dynamic_cast<const P::CUpdateProfile*>(call.message.get())) *reply.mutable_profile() = update->profile();
      return ApiReply::With(reply);
    });
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<Storage::StorageCook>()});
  }
  void TearDown() override {
    Asset::ChangeableConfig::Instance().SetGroupId("");
    SignInServices::SetFacebook(nullptr);
    SignInServices::SetApple(nullptr);
    WorldTest::TearDown();
    server.reset();
  }

  static AccountManager& M() { return *AccountManager::Instance(); }
  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }

  // Frames wait while a request is on the wire, so the machine's speed adds no game time.
  static bool StepUntil(const std::function<bool()>& done, double frame = 1.0 / 60) {
    return testsupport::StepUntilDone(done, frame);
  }
  std::shared_ptr<AccountLoginOutcome> StartLogin() {
    auto outcome = std::make_shared<AccountLoginOutcome>();
    M().Login(
        [outcome](bool result) {
          ++outcome->calls;
          outcome->result = result;
        },
        [outcome] { ++outcome->cancels; });
    return outcome;
  }
  // Steps until the login ended and the requests it caused were answered.
  void Finish(const std::shared_ptr<AccountLoginOutcome>& outcome) {
    ASSERT_TRUE(StepUntil([&] { return outcome->calls + outcome->cancels > 0; })) << "the login never ended";
    Step(3);
  }
  std::vector<P::CLogin> Logins() const {
    std::vector<P::CLogin> logins;
    for (const ApiCall& call : server->Calls())
      if (auto* login = dynamic_cast<const P::CLogin*>(call.message.get())) logins.push_back(*login);
    return logins;
  }
  std::vector<std::string> CallNames() const {
    std::vector<std::string> names;
    for (const ApiCall& call : server->Calls())
      if (call.requestName != "CSendEvents") names.push_back(call.requestName);
    return names;
  }
  std::size_t CountOf(const std::string& name) const {
    std::size_t n = 0;
    for (const ApiCall& call : server->Calls()) n += call.requestName == name;
    return n;
  }
  // Waits (without frames) for the worker and the server.
  static bool WaitFor(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Steps `seconds` of game time in half-second frames, each settled: the
  // requests it sends are answered before game time moves on.
  static void StepSeconds(double seconds) {
    ASSERT_TRUE(testsupport::StepSettled(static_cast<int>(seconds * 2), 0.5)) << "a request is still on the wire";
  }

  std::unique_ptr<testsupport::LoopbackApiServer> server;
};

TEST_F(AccountLoginTest, LoginOrder) {
  enum class Kind { None, Refresh, Facebook, Apple, DeviceId };
  struct Case {
    const char* name;
    std::function<void(AccountLoginTest&)> given;
    Kind sent;
    bool result;
    LoginStatus status;
  };
  auto refreshHeld = [](AccountLoginTest&) {
    M().AdoptTokens(LoginReply("tok-old", "ref-1"));
    M().OnTokenExpire();
  };
  auto facebookSignedIn = [](const std::string& token) {
    auto fb = std::make_shared<AccountLoginFakeFacebook>();
    fb->loggedIn = true;
    fb->user = FacebookSignIn::User{token, 1};
    SignInServices::SetFacebook(fb);
    return fb;
  };
  const std::vector<Case> cases = {
      {"live token", [](auto&) { M().AdoptTokens(LoginReply("tok-live", "ref-1")); }, Kind::None, true,
       LoginStatus::LOGIN},
      {"live token, Facebook re-authorisation asked and granted",
       [&](auto&) {
         M().AdoptTokens(LoginReply("tok-live", "ref-1"));
         Preferences::SetInt("FBAccessTokenReauth", 1);
         facebookSignedIn("fb-reauth");
       },
       Kind::Facebook, true, LoginStatus::LOGIN},
      {"live token, Facebook re-authorisation refused",
       [](auto&) {
         M().AdoptTokens(LoginReply("tok-live", "ref-1"));
         Preferences::SetInt("FBAccessTokenReauth", 1);
       },
       Kind::None, false, LoginStatus::LOGIN},
      {"refresh token", refreshHeld, Kind::Refresh, true, LoginStatus::LOGIN},
      {"refresh token wins over a bound Facebook account",
       [&](auto& t) {
         refreshHeld(t);
         Common().FacebookId = "fb-1";
         facebookSignedIn("fb-token");
       },
       Kind::Refresh, true, LoginStatus::LOGIN},
      {"bound Facebook account",
       [&](auto&) {
         Common().FacebookId = "fb-1";
         facebookSignedIn("fb-token");
       },
       Kind::Facebook, true, LoginStatus::LOGIN},
      {"bound Facebook account, not signed in", [](auto&) { Common().FacebookId = "fb-1"; }, Kind::None, false,
       LoginStatus::LOGOUT},
      {"bound Apple account where Apple sign-in is not offered",
       [](auto&) { Common().AppleAccountId = "apple-1"; }, Kind::DeviceId, true, LoginStatus::LOGIN},
      {"bound Apple account",
       [](auto&) {
         Common().AppleAccountId = "apple-1";
         auto apple = std::make_shared<AccountLoginFakeApple>();
         apple->user = AppleSignIn::User{"apple-id-token", "apple-code"};
         SignInServices::SetApple(apple);
       },
       Kind::Apple, true, LoginStatus::LOGIN},
      {"nothing bound", [](auto&) {}, Kind::DeviceId, true, LoginStatus::LOGIN},
      {"server refuses the login",
       [](auto& t) { t.server->On("CLogin", [](const ApiCall&) { return ApiReply::Error(P::CHECKSUM_ERROR, "bad"); }); },
       Kind::DeviceId, false, LoginStatus::LOGOUT},
      {"reply without a token",
       [](auto& t) { t.server->On("CLogin", [](const ApiCall&) { return ApiReply::With(LoginReply("", "ref")); }); },
       Kind::DeviceId, false, LoginStatus::LOGOUT},
      {"profile fetch fails after the login",
       [](auto& t) {
         t.server->On("CGetProfile", [](const ApiCall&) { return ApiReply::Error(P::UNKNOWN_ERROR, "db down"); });
       },
       Kind::DeviceId, false, LoginStatus::LOGIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.given(*this);
    auto outcome = StartLogin();
    Finish(outcome);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->result, c.result);
    EXPECT_EQ(M().GetLoginStatus(), c.status);
    EXPECT_TRUE(M().LoginCalled());

    const auto logins = Logins();
    if (c.sent == Kind::None) {
      EXPECT_TRUE(logins.empty());
      continue;
    }
    ASSERT_EQ(logins.size(), 1u);
    const P::CLogin& login = logins[0];
    EXPECT_EQ(login.device_id(), kDevice) << "every login carries the device id";
    EXPECT_EQ(login.platform(), P::PLATFORM_GOOGLE);
    EXPECT_EQ(login.refresh_token(), c.sent == Kind::Refresh ? "ref-1" : "");
    EXPECT_EQ(login.checksum(), c.sent == Kind::DeviceId ? Sha1::HashEx(std::string(kDevice) + kAccountLoginSecret) : "");
    const bool reauth = std::string(c.name).find("re-authorisation") != std::string::npos;
    EXPECT_EQ(login.facebook_token(), c.sent != Kind::Facebook ? "" : reauth ? "fb-reauth" : "fb-token");
    EXPECT_EQ(login.is_facebook_limited_mode(), c.sent == Kind::Facebook);
    EXPECT_EQ(login.apple_identity_token(), c.sent == Kind::Apple ? "apple-id-token" : "");
    EXPECT_EQ(login.apple_authorization_code(), c.sent == Kind::Apple ? "apple-code" : "");
    if (c.status == LoginStatus::LOGIN) {
      EXPECT_EQ(M().Token(), "tok-new");
      EXPECT_EQ(M().RefreshToken(), "ref-new");
      EXPECT_EQ(*Utils::ReadFromLocal("token", {}), "tok-new") << "stored enciphered";
      // After the login: the heartbeat and the profile fetch. Both are sent in
      // the same frame on parallel connections, so they may reach the server
      // in either order.
      auto names = CallNames();
      ASSERT_GE(names.size(), 3u);
      EXPECT_EQ(names[0], "CLogin");
      std::vector<std::string> after(names.begin() + 1, names.begin() + 3);
      std::sort(after.begin(), after.end());
      EXPECT_EQ(after, (std::vector<std::string>{"CGetProfile", "CHeartBeat"}));
    }
  }
  // A granted re-authorisation clears the flag; a refused one leaves it.
  TearDown();
  SetUp();
  M().AdoptTokens(LoginReply("tok-live", "ref-1"));
  Preferences::SetInt("FBAccessTokenReauth", 1);
  facebookSignedIn("fb-reauth");
  Finish(StartLogin());
  EXPECT_EQ(Preferences::GetInt("FBAccessTokenReauth"), 0);
  TearDown();
  SetUp();
  M().AdoptTokens(LoginReply("tok-live", "ref-1"));
  Preferences::SetInt("FBAccessTokenReauth", 1);
  Finish(StartLogin());
  EXPECT_EQ(Preferences::GetInt("FBAccessTokenReauth"), 1);
}

// A save that stands in for a damaged one waits for the account's copy, and
// its uploads are held until then. A start whose stored token is alive (its
// login's run ended before the fetch's answer) fetches the copy before the
// login's result; a fetch that fails is tried again every 30 s while online;
// once the copy is taken the login answers at once again.
TEST_F(AccountLoginTest, ASaveWaitingForTheAccountsCopyFetchesItAtALiveTokensLogin) {
  M().AdoptTokens(LoginReply("tok-live", "ref-1"));
  Preferences::SetString(StorageManager::awaitsServerCopyKey, "True");
  ASSERT_TRUE(Preferences::Save());
  engine::DestroyImmediate(StorageManager::Instance()->gameObject());
  StorageManager* save = StorageManager::Instance();
  save->Init({std::make_shared<StorageCommon>(), std::make_shared<Storage::StorageCook>()});
  ASSERT_TRUE(save->AwaitingServerCopy());
  auto& cook = save->GetStorage<Storage::StorageCook>();

  server->On("CGetProfile", [](const ApiCall&) { return ApiReply::Error(P::UNKNOWN_ERROR, "db down"); });
  auto failed = StartLogin();
  Finish(failed);
  EXPECT_EQ(failed->result, false) << "the account's copy did not come";
  EXPECT_EQ(CountOf("CGetProfile"), 1u);
  EXPECT_TRUE(Logins().empty()) << "no new login: the token is live";

  // The stand-in is played meanwhile; the next try brings the account's progress down.
  cook.MaxLevel = 2;
  server->On("CGetProfile", [](const ApiCall&) {
    P::SGetProfile reply;
    reply.mutable_profile()->set_version(20);
    reply.mutable_profile()->set_json(R"({"StorageCook":{"maxLevel":30}})");
    return ApiReply::With(reply);
  });
  StepSeconds(31);
  EXPECT_EQ(CountOf("CGetProfile"), 2u);
  EXPECT_EQ(cook.MaxLevel(), 30);
  EXPECT_FALSE(save->AwaitingServerCopy());
  EXPECT_FALSE(Preferences::HasKey(StorageManager::awaitsServerCopyKey));
  StepSeconds(31);
  EXPECT_EQ(CountOf("CGetProfile"), 2u) << "taken: no more fetches";

  auto done = StartLogin();
  EXPECT_EQ(done->calls, 1);
  EXPECT_EQ(done->result, true);
  EXPECT_EQ(CountOf("CGetProfile"), 2u);
}

TEST_F(AccountLoginTest, EveryLoginPathTellsTheConfigurationHubAndStartsTheABTests) {
  struct Case {
    const char* name;
    std::function<void(AccountLoginTest&)> given;
    std::size_t hubRequests;  // one per adopted login, one more when a live token is used
    bool abTests;
  };
  auto live = [](AccountLoginTest&) { M().AdoptTokens(LoginReply("tok-live", "ref-1")); };
  const std::vector<Case> cases = {
      {"already logged in", live, 1, true},
      {"already logged in, Facebook re-authorised",
       [&](auto& t) {
         live(t);
         Preferences::SetInt("FBAccessTokenReauth", 1);
         auto fb = std::make_shared<AccountLoginFakeFacebook>();
         fb->user = FacebookSignIn::User{"fb-reauth", 0};
         SignInServices::SetFacebook(fb);
       },
       2, true},
      // The refresh login hands its result to the caller directly, not through
      // the sequence's wrapper that starts the AB tests.
      {"refresh token",
       [](auto&) {
         M().AdoptTokens(LoginReply("tok-old", "ref-1"));
         M().OnTokenExpire();
       },
       1, false},
      {"device id", [](auto&) {}, 1, true},
      {"refused device-id login",
       [](auto& t) { t.server->On("CLogin", [](const ApiCall&) { return ApiReply::Error(P::CHECKSUM_ERROR, "bad"); }); },
       0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.given(*this);
    const std::size_t before = CountOf("CGetSegmentationConfig");
    ASSERT_FALSE(Network::ABTest::ABTestManager::HasInstance());
    Corvane::ConfigHub::ConfigHubManager::Instance()->AutoSync = true;
    Finish(StartLogin());
    ASSERT_TRUE(testsupport::StepSettled(4, 1.0 / 60)) << "a request is still on the wire";
    EXPECT_EQ(CountOf("CGetSegmentationConfig") - before, c.hubRequests);
    EXPECT_EQ(Network::ABTest::ABTestManager::HasInstance(), c.abTests);
  }
}

TEST_F(AccountLoginTest, TheLoginSendsTheGroupAndKeepsTheOneTheReplyGives) {
  auto& groups = Asset::ChangeableConfig::Instance();
  std::string replyGroup = "B";
  server->On("CLogin", [&replyGroup](const ApiCall&) {
    P::SLogin reply = LoginReply("tok-new", "ref-new");
    reply.set_group_id(replyGroup);
    return ApiReply::With(reply);
  });

  // No group yet: none is sent; the server's is taken and stored.
  Finish(StartLogin());
  ASSERT_EQ(Logins().size(), 1u);
  EXPECT_EQ(Logins()[0].group_id(), "");
  EXPECT_EQ(groups.GetGroups(), "B");
  EXPECT_EQ(Preferences::GetString("group"), "B");
  EXPECT_TRUE(groups.IsTargetPlayer());

  // The group held is sent; the server's answer replaces it.
  replyGroup = "C";
  M().OnTokenExpire();
  ASSERT_TRUE(StepUntil([&] { return Logins().size() == 2 && M().HasLogin(); }));
  Step(3);
  EXPECT_EQ(Logins()[1].group_id(), "B");
  EXPECT_EQ(groups.GetGroups(), "C");

  // A reply without a group leaves the player in none.
  replyGroup.clear();
  M().OnTokenExpire();
  ASSERT_TRUE(StepUntil([&] { return Logins().size() == 3 && M().HasLogin(); }));
  Step(3);
  EXPECT_EQ(Logins()[2].group_id(), "C");
  EXPECT_EQ(groups.GetGroups(), "");
  EXPECT_FALSE(Preferences::HasKey("group"));
}

TEST_F(AccountLoginTest, CancelledSignInRunsOnlyTheCancelCallback) {
  Common().FacebookId = "fb-1";
  auto fb = std::make_shared<AccountLoginFakeFacebook>();
  fb->error = SignInError{kSignInCancelledCode, "cancelled"};
  SignInServices::SetFacebook(fb);
  auto outcome = StartLogin();
  Finish(outcome);
  EXPECT_EQ(outcome->cancels, 1);
  EXPECT_EQ(outcome->calls, 0);
  EXPECT_EQ(M().GetLoginStatus(), LoginStatus::LOGOUT);

  // Another sign-in error ends the login with false and its message.
  fb->error = SignInError{7, "sign-in broke"};
  outcome = StartLogin();
  Finish(outcome);
  EXPECT_EQ(outcome->calls, 1);
  EXPECT_FALSE(outcome->result);
  EXPECT_EQ(M().LastErrorMessage(), "sign-in broke");
  EXPECT_TRUE(Logins().empty());
}

TEST_F(AccountLoginTest, ASecondLoginWhileOneIsInFlightIsRefused) {
  server->On("CLogin", [](const ApiCall&) {
    ApiReply reply = ApiReply::With(LoginReply("tok-new", "ref-new"));
    reply.delay = std::chrono::milliseconds(200);
    return reply;
  });
  auto first = StartLogin();
  EXPECT_EQ(M().GetLoginStatus(), LoginStatus::LOGIN_LOCKING);
  auto second = StartLogin();
  EXPECT_EQ(second->calls, 1) << "refused at once";
  EXPECT_FALSE(second->result);
  Finish(first);
  EXPECT_TRUE(first->result);
  EXPECT_EQ(Logins().size(), 1u);
}

TEST_F(AccountLoginTest, AutomaticLoginEvery30SecondsWhileLoggedOutAndOnline) {
  server->On("CLogin", [](const ApiCall&) { return ApiReply::Error(P::HTTP_ERROR, "down"); });
  StepSeconds(70);
  EXPECT_EQ(CountOf("CLogin"), 0u) << "no automatic login before the sequence was asked for";

  Finish(StartLogin());
  ASSERT_EQ(CountOf("CLogin"), 1u);
  StepSeconds(29.5);
  EXPECT_EQ(CountOf("CLogin"), 1u);
  StepSeconds(1);
  EXPECT_TRUE(WaitFor([&] { return CountOf("CLogin") == 2; }));

  // Offline for two minutes: no attempt, then one on the first frame with a network.
  ASSERT_TRUE(StepUntil([&] { return M().GetLoginStatus() == LoginStatus::LOGOUT; }));
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  StepSeconds(120);
  EXPECT_EQ(CountOf("CLogin"), 2u);
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(StepUntil([&] { return CountOf("CLogin") == 3; }, 0.1));
  EXPECT_LE(engine::Time::GameTime(), 70 + 31 + 120 + 2.0) << "at once, not 30 s later";
  StepSeconds(5);
  EXPECT_EQ(CountOf("CLogin"), 3u) << "one attempt";

  // Logged in: no more automatic logins.
  server->On("CLogin", [](const ApiCall&) { return ApiReply::With(LoginReply("tok-new", "ref-new")); });
  StepSeconds(30);
  ASSERT_TRUE(StepUntil([&] { return M().HasLogin(); }));
  const std::size_t logins = CountOf("CLogin");
  StepSeconds(65);
  EXPECT_EQ(CountOf("CLogin"), logins);
}

TEST_F(AccountLoginTest, RefusedAccessTokenLogsInAgainWithTheRefreshToken) {
  M().AdoptTokens(LoginReply("tok-old", "ref-1"));
  int fetches = 0;
  server->On("CGetProfile", [&fetches](const ApiCall&) {
    return ++fetches == 1 ? ApiReply::Error(P::TOKEN_EXPIRE_ERROR, "expired") : ApiReply::With(P::SGetProfile());
  });
  std::optional<bool> first;
  StorageManager::Instance()->GetOrCreateProfile([&](bool r) { first = r; });
  ASSERT_TRUE(StepUntil([&] { return M().HasLogin() && M().Token() == "tok-new"; }))
      << static_cast<int>(M().GetLoginStatus()) << " " << Logins().size() << " " << fetches;
  EXPECT_EQ(first, false) << "the refused request fails";
  const auto logins = Logins();
  ASSERT_EQ(logins.size(), 1u) << "one re-login per expiry";
  EXPECT_EQ(logins[0].refresh_token(), "ref-1");
  ASSERT_TRUE(StepUntil([&] { return fetches == 2; })) << "the re-login fetches the profile again";
}

TEST_F(AccountLoginTest, RefusedRefreshTokenLogsOutAndTheNextLoginUsesTheDeviceId) {
  M().AdoptTokens(LoginReply("tok-old", "ref-1"));
  M().OnTokenExpire();
  int otherDevice = 0;
  auto handler = EventManager::Instance().Subscribe<AccountLoginOtherDeviceEvent>(
      [&](AccountLoginOtherDeviceEvent&) { ++otherDevice; });
  server->On("CLogin", [](const ApiCall& call) {
    auto* login = dynamic_cast<const P::CLogin*>(call.message.get());
    if (login && !login->refresh_token().empty()) return ApiReply::Error(P::REFRESH_TOKEN_EXPIRE_ERROR, "elsewhere");
    return ApiReply::With(LoginReply("tok-new", "ref-new"));
  });
  ASSERT_TRUE(StepUntil([&] { return otherDevice == 1 && M().GetLoginStatus() == LoginStatus::LOGOUT; }));
  EXPECT_EQ(M().RefreshToken(), "");
  EXPECT_FALSE(Preferences::HasKey("refreshToken"));
  StepSeconds(40);
  EXPECT_EQ(Logins().size(), 1u) << "no automatic login before the sequence was asked for";

  auto outcome = StartLogin();
  Finish(outcome);
  EXPECT_TRUE(outcome->result);
  const auto logins = Logins();
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_FALSE(logins[1].checksum().empty()) << "device-id login";
}

TEST_F(AccountLoginTest, LoginReplyFillsTheCommonRecord) {
  StorageCommon& c = Common();
  c.PlayerId = 5;
  c.Extensions.Set("k", "v");
  c.FacebookId = "fb-old";
  c.Email = "old@example.com";
  c.Country = "DE";
  c.InstalledAt = 0;

  P::SLogin reply = LoginReply("t", "r", 5);
  reply.set_facebook_id("fb-new");
  reply.set_facebook_name("Ann");
  reply.mutable_region()->set_country_code("FR");
  reply.mutable_region()->set_region_code("IDF");
  reply.mutable_region()->set_time_zone("Europe/Paris");
  reply.set_apple_account_id("apple-1");
  M().UpdateStorageAfterLogin(reply);
  EXPECT_EQ(c.Extensions.Count(), 1) << "same player: extensions kept";
  EXPECT_EQ(c.FacebookId(), "fb-new") << "overwritten when the reply has one";
  EXPECT_EQ(c.FacebookName(), "Ann");
  EXPECT_EQ(c.Email(), "old@example.com") << "an empty reply value keeps the saved one";
  EXPECT_EQ(c.Country(), "DE") << "written only while empty";
  EXPECT_EQ(c.Region(), "IDF");
  EXPECT_EQ(c.TimeZone(), "Europe/Paris");
  EXPECT_EQ(c.InstalledAt(), 1'600'000'000'000u);
  EXPECT_EQ(c.AppleAccountId(), "apple-1");
  EXPECT_EQ(c.Adid(), "") << "the device has no advertising id";

  // The advertising id the device information holds fills an empty one, once.
  engine::SystemInfo::SetAdvertisingIdentifier("ad-42");
  CorvaneKit::SystemInfomation::BeforeFirstScene();
  M().UpdateStorageAfterLogin(reply);
  EXPECT_EQ(c.Adid(), "ad-42");
  c.Adid = "ad-saved";
  M().UpdateStorageAfterLogin(reply);
  EXPECT_EQ(c.Adid(), "ad-saved") << "written only while empty";

  P::SLogin other = LoginReply("t", "r", 6);
  other.set_timestamp(1);
  other.set_apple_account_id("apple-2");
  M().UpdateStorageAfterLogin(other);
  EXPECT_EQ(c.Extensions.Count(), 0) << "another player: extensions cleared";
  EXPECT_EQ(c.PlayerId(), 6u);
  EXPECT_EQ(c.InstalledAt(), 1'600'000'000'000u);
  EXPECT_EQ(c.AppleAccountId(), "apple-1");
  EXPECT_EQ(c.Region(), "IDF") << "a reply without a region changes none";
}

TEST_F(AccountLoginTest, ActiveDays) {
  const std::uint64_t today = DeviceHelper::CurrentTimeMillis() / 86'400'000;
  struct Case {
    const char* name;
    std::uint64_t lastDay;  // day of lastActiveTime
    std::uint32_t total, continuous;
    std::uint32_t wantTotal, wantContinuous;
  } cases[] = {
      {"same day counts once", today, 4, 2, 4, 2},
      {"next day raises both", today - 1, 4, 2, 5, 3},
      {"a gap resets the continuous count", today - 3, 4, 2, 5, 1},
      {"first day ever", 0, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& active = Common().ActiveData.Get();
    active.LastActiveTime = c.lastDay * 86'400 + 3600;
    active.TotalActiveDays = c.total;
    active.ContinuousActiveDays = c.continuous;
    M().RefreshActiveDays();
    EXPECT_EQ(active.TotalActiveDays(), c.wantTotal);
    EXPECT_EQ(active.ContinuousActiveDays(), c.wantContinuous);
    EXPECT_EQ(active.LastActiveTime() / 86'400, today);
  }
  // The frame step checks every 20 s of game time.
  auto& active = Common().ActiveData.Get();
  active.LastActiveTime = (today - 1) * 86'400;
  Step(39, 0.5);
  EXPECT_EQ(active.LastActiveTime() / 86'400, today - 1);
  Step(2, 0.5);
  EXPECT_EQ(active.LastActiveTime() / 86'400, today);
}

}  // namespace
