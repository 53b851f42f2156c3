// Binding and unbinding outside accounts against a loopback API server: which
// requests go out for which state, what the save record keeps, the switch to
// the owner's player when the account belongs to someone else, and that a
// failed or cancelled binding leaves everything as it was (a failed switch
// leaves the player logged out).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/SignInServices.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "protocol/Protocol.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"

using namespace CorvaneKit;
using namespace CorvaneKit::Account;
namespace P = CorvaneKit::Network::API::Protocol;
using engine::Preferences;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;
using testsupport::ApiCall;
using testsupport::ApiReply;

namespace {

constexpr const char* kSecret = "binding-test-secret";
// The capitals are a marker: BindingFlows searches every captured log entry for them to prove that
// the token is never logged.
constexpr const char* kFacebookToken = "fb-token-SECRET";
// Counted in milliseconds, 60 * 60 * 1000, and used as the expiry value of the login replies.
constexpr std::uint64_t kHour = 3'600'000;

// The refresh token is derived from the access token, so "tok-88" comes with "ref-tok-88" and the
// two can be told apart.
P::SLogin LoginReply(const std::string& token, std::uint64_t playerId) {
  P::SLogin reply;
  reply.set_player_id(playerId);
  reply.set_token(token);
  reply.set_refresh_token("ref-" + token);
  reply.set_expire(kHour);
  return reply;
}

// Sign-in services whose answers a test poses; they count what they were asked.
struct FakeFacebook : FacebookSignIn {
  std::optional<User> user;
  std::optional<SignInError> loginError;  // answered instead of the user
  std::optional<SignInError> logOutError;
  int logins = 0, logOuts = 0;
  // Answers inside the call itself, before Login returns. A posed loginError wins over the user,
  // so a case can set the error and leave the default user in place.
  void Login(Callback cb) override {
    ++logins;
    loginError ? cb(std::nullopt, loginError) : cb(user, std::nullopt);
  }
  void LogOut(Callback cb) override {
    ++logOuts;
    // An empty logOutError stands for a successful sign-out, as there is no user to report either
    // way.
    cb(std::nullopt, logOutError);
  }
};

struct FakeApple : AppleSignIn {
  std::optional<User> user;
  std::optional<SignInError> loginError;
  std::optional<SignInError> logOutError;
  // Turned off by the unbinding case in which Apple sign-in is not offered on the platform.
  bool supported = true;
  int logins = 0, logOuts = 0;
  bool IsCurrentPlatformSupported() override { return supported; }
  void Login(Callback cb) override {
    ++logins;
    loginError ? cb(std::nullopt, loginError) : cb(user, std::nullopt);
  }
  void LogOut(Callback cb) override {
    ++logOuts;
    cb(std::nullopt, logOutError);
  }
};

// Counters rather than flags, so that a callback that fires twice is noticed. The result has a
// meaning only when calls is above zero.
struct Outcome {
  int calls = 0, cancels = 0;
  bool result = false;
};

// Starts each test logged in as player 77 against a server that answers logins as player 88, so
// the token and the player id show whether a switch took place. The table tests call TearDown and
// SetUp themselves between cases, so both must stay repeatable within one test.
class AccountBindingTest : public testsupport::WorldTest {
 public:
  void SetUp() override {
    WorldTest::SetUp();
    server = std::make_unique<testsupport::LoopbackApiServer>(kSecret);
    testsupport::UseApiServer(*server);
    // The e-mail unbinding request is expected to carry this id.
    engine::SystemInfo::SetDeviceUniqueIdentifier("device-B");
    // Has to come before the first use of Common(), which fetches the save record from this
    // manager.
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<Storage::StorageCook>()});
    facebook = std::make_shared<FakeFacebook>();
    // The second value is the sign-in mode; BindingFlows later sets it to 1 to see the
    // limited-mode flag in the request.
    facebook->user = FacebookSignIn::User{kFacebookToken, 0};
    apple = std::make_shared<FakeApple>();
    apple->user = AppleSignIn::User{"apple-id-token", "apple-code"};
    // The fixture keeps its own pointers to the fakes, so a test can change their answers after
    // they are installed.
    SignInServices::SetFacebook(facebook);
    SignInServices::SetApple(apple);
    // This device is logged in as player 77.
    M().AdoptTokens(LoginReply("tok-77", 77));
    // Cases that keep the session expect 77 to remain here, and so does the one whose switch
    // fails; a completed switch replaces it with 88.
    Common().PlayerId = 77;
    // One reply carries both outside ids, so the same handler serves the Facebook and the Apple
    // logins.
    server->On("CLogin", [](const ApiCall&) {
      P::SLogin reply = LoginReply("tok-88", 88);
      reply.set_facebook_id("fb-1");
      reply.set_apple_account_id("apple-1");
      return ApiReply::With(reply);
    });
    // A default that agrees to the binding; a test poses a refusal by registering another handler
    // under the same request name.
    server->On("CBindFacebook", [](const ApiCall&) {
      P::SBindFacebook reply;
      reply.set_facebook_id("fb-1");
      reply.set_facebook_name("Fay");
      reply.set_facebook_email("fay@example.com");
      return ApiReply::With(reply);
    });
    server->On("CBindApple", [](const ApiCall&) {
      P::SBindApple reply;
      reply.set_apple_account_id("apple-1");
      return ApiReply::With(reply);
    });
  }
  void TearDown() override {
    // The services are static, so the fakes are taken out to keep them from reaching the next
    // test.
    SignInServices::SetFacebook(nullptr);
    SignInServices::SetApple(nullptr);
    WorldTest::TearDown();
    // The server goes last, so that it is still there during the world's own teardown.
    server.reset();
  }

  static AccountManager& M() { return *AccountManager::Instance(); }
  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }

  // Runs `start` with a result and a cancel callback and waits for one of them.
  std::shared_ptr<Outcome> Run(const std::function<void(AccountManager::Callback, AccountManager::CancelCallback)>& start) {
    // Shared with both callbacks, so an answer that comes after Run gave up waiting still writes
    // to a live object.
    auto outcome = std::make_shared<Outcome>();
    start(
        [outcome](bool result) {
          ++outcome->calls;
          outcome->result = result;
        },
        [outcome] { ++outcome->cancels; });
    EXPECT_TRUE(testsupport::StepUntilDone([&] { return outcome->calls + outcome->cancels > 0; }, 1.0 / 60))
        << "the operation never ended";
    // A few more steps after the first answer give a second callback or a further request time to
    // show up before the caller checks the counts.
    EXPECT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
    return outcome;
  }
  // The account requests the server received, in order.
  std::vector<std::string> AccountCalls() const {
    // Other requests may reach the server too; filtering by name lets the tests compare the
    // complete list of account requests, order included.
    static const std::set<std::string> kAccount = {"CLogin",         "CBindFacebook",  "CBindApple",
                                                   "CUnbindFacebook", "CUnbindApple",  "CSendEmailVerify",
                                                   "CBindEmailVerify", "CUnbindEmailVerify"};
    std::vector<std::string> names;
    for (const ApiCall& call : server->Calls())
      if (kAccount.count(call.requestName)) names.push_back(call.requestName);
    return names;
  }
  template <class T>
  std::optional<T> LastOf(const std::string& name) const {
    // Each match overwrites the one before, which leaves the last. It stays empty when no such
    // request came, so callers check it before reading where that could happen.
    std::optional<T> found;
    for (const ApiCall& call : server->Calls())
      if (call.requestName == name)
        if (auto* typed = dynamic_cast<const T*>(call.message.get())) found = *typed;
    return found;
  }

  std::unique_ptr<testsupport::LoopbackApiServer> server;
  std::shared_ptr<FakeFacebook> facebook;
  std::shared_ptr<FakeApple> apple;
};

// Facebook and Apple bindings from every starting state.
TEST_F(AccountBindingTest, BindingFlows) {
  enum class Ends { True, False, Cancelled };
  struct Case {
    const char* name;
    bool apple;
    std::function<void(AccountBindingTest&)> given;
    Ends ends;
    std::vector<std::string> calls;
    std::string token;     // the access token afterwards
    std::uint64_t player;  // the save record's player afterwards
    std::string boundId;   // the save record's Facebook or Apple id afterwards
  };
  // Refuses both kinds of binding, so the same helper fits Facebook and Apple rows and the error
  // code alone makes the difference.
  auto refuseBind = [](P::ErrorCode code) {
    return [code](AccountBindingTest& t) {
      for (const char* name : {"CBindFacebook", "CBindApple"})
        t.server->On(name, [code](const ApiCall&) { return ApiReply::Error(code, "bind refused"); });
    };
  };
  // Each row gives the starting change, the ending, the exact requests, and then the token, player
  // and bound id left behind. In "bound to another player: logged in as that player" the bind
  // request is refused with the already-bound code, a CLogin follows, and its reply leaves tok-88,
  // player 88 and fb-1, which counts as success. Rows with an empty request list must end before
  // anything is sent.
  const std::vector<Case> cases = {
      {"bound", false, [](auto&) {}, Ends::True, {"CBindFacebook"}, "tok-77", 77, "fb-1"},
      {"already bound", false, [](auto&) { Common().FacebookId = "fb-saved"; }, Ends::True, {}, "tok-77", 77,
       "fb-saved"},
      {"logged out: a Facebook login instead", false, [](auto&) { M().Clear(); }, Ends::True, {"CLogin"}, "tok-88",
       88, "fb-1"},
      {"sign-in fails", false, [](auto& t) { t.facebook->loginError = SignInError{8, "no network"}; }, Ends::False,
       {}, "tok-77", 77, ""},
      {"sign-in gives an empty token", false, [](auto& t) { t.facebook->user->token.clear(); }, Ends::False, {},
       "tok-77", 77, ""},
      {"sign-in cancelled", false, [](auto& t) { t.facebook->loginError = SignInError{kSignInCancelledCode, "no"}; },
       Ends::Cancelled, {}, "tok-77", 77, ""},
      {"server refuses", false, refuseBind(P::UNKNOWN_ERROR), Ends::False, {"CBindFacebook"}, "tok-77", 77, ""},
      {"bound to another player: logged in as that player", false, refuseBind(P::FACEBOOK_ALREADY_BINDED_ERROR),
       Ends::True, {"CBindFacebook", "CLogin"}, "tok-88", 88, "fb-1"},
      {"bound to another player, whose login fails: logged out", false,
       [&](auto& t) {
         // Builds on the already-bound refusal and makes the login that follows fail as well. The
         // token is then empty while the save record still names player 77.
         refuseBind(P::FACEBOOK_ALREADY_BINDED_ERROR)(t);
         t.server->On("CLogin", [](const ApiCall&) { return ApiReply::Error(P::UNKNOWN_ERROR, "down"); });
       },
       Ends::False, {"CBindFacebook", "CLogin"}, "", 77, ""},
      {"Apple bound", true, [](auto&) {}, Ends::True, {"CBindApple"}, "tok-77", 77, "apple-1"},
      {"Apple logged out: an Apple login instead", true, [](auto&) { M().Clear(); }, Ends::True, {"CLogin"},
       "tok-88", 88, "apple-1"},
      {"Apple without an authorisation code", true, [](auto& t) { t.apple->user->authorizationCode.clear(); },
       Ends::False, {}, "tok-77", 77, ""},
      {"Apple bound to another player", true, refuseBind(P::APPLE_ID_ALREADY_BINDED_ERROR), Ends::True,
       {"CBindApple", "CLogin"}, "tok-88", 88, "apple-1"},
      {"Apple sign-in cancelled", true, [](auto& t) { t.apple->loginError = SignInError{kSignInCancelledCode, "no"}; },
       Ends::Cancelled, {}, "tok-77", 77, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the fixture left by the framework or by the previous case and builds a new one, so no
    // token, saved id or request carries over. The last SetUp is matched by the framework's own
    // TearDown.
    TearDown();
    SetUp();
    // A new handler for each case, in place before the operation runs, so the entries searched
    // below belong to this case.
    auto log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    c.given(*this);
    // Read after the starting change, since some rows log the player out there.
    const bool wasLoggedIn = M().HasLogin();
    auto outcome = Run([&](auto done, auto cancel) {
      c.apple ? M().BindApple(done, cancel) : M().BindFacebook(done, cancel);
    });
    // Exactly one of the two callbacks may fire, once; a result followed by a cancel would add up
    // to 2.
    EXPECT_EQ(outcome->calls + outcome->cancels, 1);
    if (c.ends == Ends::Cancelled) {
      EXPECT_EQ(outcome->cancels, 1);
    } else {
      EXPECT_EQ(outcome->result, c.ends == Ends::True);
    }
    EXPECT_EQ(AccountCalls(), c.calls);
    // An empty request list alone would not show that the player was spared the sign-in, so the
    // fake's counter is checked too.
    if (std::string(c.name) == "already bound") {
      EXPECT_EQ(facebook->logins, 0) << "no sign-in window";
    }
    EXPECT_EQ(M().Token(), c.token);
    EXPECT_EQ(Common().PlayerId(), c.player);
    EXPECT_EQ(c.apple ? Common().AppleAccountId() : Common().FacebookId(), c.boundId);
    if (c.token == "tok-77" && wasLoggedIn) {
      EXPECT_TRUE(M().HasLogin()) << "this device's session stays";
    }
    // An empty expected token marks the logged-out row: the session must be gone from the manager
    // and from the stored preferences, or a restart could pick it up again.
    if (c.token.empty()) {
      EXPECT_EQ(M().GetLoginStatus(), LoginStatus::LOGOUT);
      EXPECT_TRUE(M().RefreshToken().empty());
      for (const char* key : {"token", "refreshToken", "tokenExpire"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key << " is forgotten";
    }
    // Neither provider's token may appear in a log line, in success or failure.
    for (const auto& entry : log->entries) {
      EXPECT_EQ(entry.second.find("SECRET"), std::string::npos) << entry.second;
      EXPECT_EQ(entry.second.find("apple-id-token"), std::string::npos) << entry.second;
    }
  }
  // What the requests carried.
  TearDown();
  SetUp();
  // A mode of 1 has to reach the server as the limited-mode flag, next to the unchanged token.
  facebook->user->mode = 1;
  Run([](auto done, auto cancel) { M().BindFacebook(done, cancel); });
  auto bind = LastOf<P::CBindFacebook>("CBindFacebook");
  // Stops the test here if no request was found, because the next lines dereference it.
  ASSERT_TRUE(bind);
  EXPECT_EQ(bind->facebook_token(), kFacebookToken);
  EXPECT_TRUE(bind->is_facebook_limited_mode());
}

// Checks the rule once through a real request and then by calling the update functions directly,
// which makes it easy to pose a second reply with different values.
TEST_F(AccountBindingTest, BindRepliesFillOnlyEmptyFields) {
  Common().FacebookName = "Saved Name";
  server->On("CBindFacebook", [](const ApiCall&) {
    P::SBindFacebook reply;
    reply.set_facebook_id("fb-1");
    reply.set_facebook_name("Reply Name");
    return ApiReply::With(reply);  // no e-mail
  });
  Common().FacebookEmail = "";
  auto outcome = Run([](auto done, auto) { M().BindFacebookWithServer("t", 0, done); });
  EXPECT_TRUE(outcome->result);
  EXPECT_EQ(Common().FacebookId(), "fb-1");
  EXPECT_EQ(Common().FacebookName(), "Saved Name") << "a saved name is never overwritten";
  EXPECT_EQ(Common().FacebookEmail(), "") << "an empty reply value leaves the field";

  // This reply meets a record with an id but no e-mail: the id must stay while the e-mail is
  // taken, so each field is decided on its own.
  P::SBindFacebook other;
  other.set_facebook_id("fb-other");
  other.set_facebook_email("other@example.com");
  M().UpdateStorageAfterBindFacebook(other);
  EXPECT_EQ(Common().FacebookId(), "fb-1") << "a saved id is never overwritten";
  EXPECT_EQ(Common().FacebookEmail(), "other@example.com");

  Common().AppleAccountId = "apple-saved";
  P::SBindApple apple;
  apple.set_apple_account_id("apple-other");
  M().UpdateStorageAfterBindApple(apple);
  EXPECT_EQ(Common().AppleAccountId(), "apple-saved");

  // The same message is applied twice with different addresses: the first fills the empty field,
  // the second must leave it alone.
  P::SBindEmailVerify email;
  email.set_email("new@example.com");
  M().UpdateStorageAfterBindEmailVerify(email);
  EXPECT_EQ(Common().Email(), "new@example.com");
  email.set_email("other@example.com");
  M().UpdateStorageAfterBindEmailVerify(email);
  EXPECT_EQ(Common().Email(), "new@example.com");
}

// The id is cleared only once the server and the sign-in service both confirmed.
TEST_F(AccountBindingTest, Unbinding) {
  enum class Kind { Facebook, Apple, Email };
  struct Case {
    const char* name;
    Kind kind;
    std::function<void(AccountBindingTest&)> given;
    bool result;
    std::vector<std::string> calls;
    // Zero in the row refused by the server shows that the sign-in service is asked only after the
    // server has agreed.
    int signOuts;
    bool idKept;
  };
  auto serverRefuses = [](const char* name) {
    return [name](AccountBindingTest& t) {
      t.server->On(name, [](const ApiCall&) { return ApiReply::Error(P::UNKNOWN_ERROR, "no"); });
    };
  };
  // The rows follow the order of the operation: request, sign-out, clearing of the id. When the
  // Facebook sign-out fails, the request has gone out and one sign-out was asked for, yet the
  // result is false and the id stays. Where Apple is not offered, not even the request is sent.
  // E-mail has no sign-in service, so its sign-out count is 0.
  const std::vector<Case> cases = {
      {"Facebook", Kind::Facebook, [](auto&) {}, true, {"CUnbindFacebook"}, 1, false},
      {"Facebook sign-out fails", Kind::Facebook, [](auto& t) { t.facebook->logOutError = SignInError{8, "x"}; },
       false, {"CUnbindFacebook"}, 1, true},
      {"Facebook refused by the server", Kind::Facebook, serverRefuses("CUnbindFacebook"), false,
       {"CUnbindFacebook"}, 0, true},
      {"Apple", Kind::Apple, [](auto&) {}, true, {"CUnbindApple"}, 1, false},
      {"Apple sign-out fails", Kind::Apple, [](auto& t) { t.apple->logOutError = SignInError{5, "x"}; }, false,
       {"CUnbindApple"}, 1, true},
      {"Apple where it is not offered", Kind::Apple, [](auto& t) { t.apple->supported = false; }, false, {}, 0, true},
      {"e-mail", Kind::Email, [](auto&) {}, true, {"CUnbindEmailVerify"}, 0, false},
      {"e-mail refused by the server", Kind::Email, serverRefuses("CUnbindEmailVerify"), false,
       {"CUnbindEmailVerify"}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // All the fields are filled for every kind, so the checks on the name and e-mail below have
    // something to lose.
    Common().FacebookId = "fb-1";
    Common().FacebookName = "Fay";
    Common().FacebookEmail = "fay@example.com";
    Common().AppleAccountId = "apple-1";
    Common().Email = "me@example.com";
    c.given(*this);
    auto outcome = Run([&](auto done, auto) {
      if (c.kind == Kind::Facebook) M().LogoutWithFacebook(done);
      else if (c.kind == Kind::Apple) M().LogoutWithApple(done);
      else M().LogoutWithEmailAccount(done);
    });
    EXPECT_EQ(outcome->result, c.result);
    EXPECT_EQ(AccountCalls(), c.calls);
    // E-mail rows fall to the Facebook counter, which must stay at 0 for them.
    EXPECT_EQ((c.kind == Kind::Apple ? apple->logOuts : facebook->logOuts), c.signOuts);
    const std::string id = c.kind == Kind::Facebook ? Common().FacebookId()
                           : c.kind == Kind::Apple  ? Common().AppleAccountId()
                                                    : Common().Email();
    EXPECT_EQ(id.empty(), !c.idKept);
    EXPECT_EQ(Common().FacebookName(), "Fay") << "unbinding keeps the name";
    EXPECT_EQ(Common().FacebookEmail(), "fay@example.com") << "and the e-mail";
  }
  // Reads from the server of the last case, as each SetUp makes a new one. The table therefore has
  // to end with a row that sends this request.
  auto unbind = LastOf<P::CUnbindEmailVerify>("CUnbindEmailVerify");
  ASSERT_TRUE(unbind);
  EXPECT_EQ(unbind->device_id(), "device-B");
}

TEST_F(AccountBindingTest, EmailBindingInTwoSteps) {
  // Empty means not answered yet; the waits below step the engine until a callback fills them.
  std::optional<std::pair<bool, int>> sent, bound;
  M().EmailAccountC2SSendAddress("me@example.com", [&](bool ok, int code) { sent = {ok, code}; });
  ASSERT_TRUE(testsupport::StepUntilDone([&] { return sent.has_value(); }, 1.0 / 60));
  // Success is reported with code 0, whereas a refusal passes on the server's error code, as the
  // wrong code below shows.
  EXPECT_EQ(sent, std::make_pair(true, 0));
  EXPECT_EQ(LastOf<P::CSendEmailVerify>("CSendEmailVerify")->email(), "me@example.com");

  server->On("CBindEmailVerify",
             [](const ApiCall&) { return ApiReply::Error(P::EMAIL_VERIFY_ERROR, "wrong code"); });
  M().EmailAccountBindEmailVerify("me@example.com", "000000", [&](bool ok, int code) { bound = {ok, code}; });
  ASSERT_TRUE(testsupport::StepUntilDone([&] { return bound.has_value(); }, 1.0 / 60));
  EXPECT_EQ(bound, std::make_pair(false, static_cast<int>(P::EMAIL_VERIFY_ERROR)));
  // A refused code must not leave the address in the save record.
  EXPECT_EQ(Common().Email(), "");

  // Takes the place of the refusing handler, so the second attempt shows that a wrong code does
  // not block a later right one.
  server->On("CBindEmailVerify", [](const ApiCall&) {
    P::SBindEmailVerify reply;
    reply.set_email("me@example.com");
    return ApiReply::With(reply);
  });
  // Without this the wait would end at once on the answer of the first attempt.
  bound.reset();
  M().EmailAccountBindEmailVerify("me@example.com", "123456", [&](bool ok, int code) { bound = {ok, code}; });
  ASSERT_TRUE(testsupport::StepUntilDone([&] { return bound.has_value(); }, 1.0 / 60));
  EXPECT_EQ(bound, std::make_pair(true, 0));
  EXPECT_EQ(Common().Email(), "me@example.com");
  // Two such requests were sent by now; the last one must carry the second code, not "000000".
  auto verify = LastOf<P::CBindEmailVerify>("CBindEmailVerify");
  EXPECT_EQ(verify->verify(), "123456");
}

}  // namespace
