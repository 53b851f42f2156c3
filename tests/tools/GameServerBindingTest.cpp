// The loopback server's outside accounts: Facebook and Apple tokens checked
// against its own table (store or accounts file), logins that reach the bound
// player or create one, bindings owned by one player, unbinding, and e-mail
// binding with a code kept in the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GameServerClient.h"
#include "ServerStoreFixture.h"
#include "game_server/Accounts.h"
#include "game_server/GameServer.h"
#include "game_server/Handlers.h"
#include "game_server/Settings.h"
#include "game_server/Store.h"
#include "protocol/Protocol.h"

namespace game_server_binding_test {

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Loopback::Handlers;
using Loopback::Store;

// Exercises binding, login and unbinding of outside accounts by passing protocol messages straight
// to the handlers, with the acting player's id and a fixed clock as plain arguments. The setup
// seeds the account table with token digests, the helpers send the matching clear tokens, and each
// outcome is checked through its code, its reply and what the store then holds. Steps within a
// test build on the bindings left by earlier steps, so their order matters. The wire test instead
// starts a server of its own, where the player comes from a session token.
class GameServerBindingTest : public toolstest::ServerStoreFixture {
 protected:
  GameServerBindingTest() : ServerStoreFixture("binding") {}

  // The base setup goes first because the lines after it already use the store. Only digests are
  // stored, so a test sends "fb-token-A" and the lookup has to hash it to find "fb-A". The second
  // Facebook account has no e-mail, and the Apple one has neither name nor e-mail.
  void SetUp() override {
    ServerStoreFixture::SetUp();
    store->PutOutsideAccount({"facebook", Loopback::TokenDigest("fb-token-A"), "fb-A", "Ann", "ann@example.com"});
    store->PutOutsideAccount({"facebook", Loopback::TokenDigest("fb-token-B"), "fb-B", "Bo", ""});
    store->PutOutsideAccount({"apple", Loopback::TokenDigest("apple-token-A"), "apple-A", "", ""});
  }

  // Player 0 stands for a request without a session, as a login comes before there is one. The
  // clock stays at 100 so that results don't depend on real time.
  Handlers::Outcome FacebookLogin(const std::string& token) {
    P::CLogin login;
    login.set_facebook_token(token);
    return handlers->Handle("CLogin", login, 0, 100);
  }
  // The authorization code has a default because most callers care only about the token; passing
  // "" produces the request without a code.
  Handlers::Outcome AppleLogin(const std::string& token, const std::string& code = "code") {
    P::CLogin login;
    login.set_apple_identity_token(token);
    login.set_apple_authorization_code(code);
    return handlers->Handle("CLogin", login, 0, 100);
  }
  // Check the outcome's code before calling this: a refused request has a null reply, which must
  // not be dereferenced. A reply of another type makes the reference cast throw std::bad_cast. The
  // result points into the outcome's reply, so for a temporary outcome it may be used only within
  // the same expression.
  static const P::SLogin& LoginOf(const Handlers::Outcome& outcome) {
    return dynamic_cast<const P::SLogin&>(*outcome.reply);
  }
  // The player is given directly instead of being resolved from a token; 0 means that nobody is
  // logged in.
  Handlers::Outcome BindFacebook(std::uint64_t player, const std::string& token) {
    P::CBindFacebook bind;
    bind.set_facebook_token(token);
    return handlers->Handle("CBindFacebook", bind, player, 100);
  }
  Handlers::Outcome BindApple(std::uint64_t player, const std::string& token, const std::string& code = "code") {
    P::CBindApple bind;
    bind.set_apple_identity_token(token);
    bind.set_apple_authorization_code(code);
    return handlers->Handle("CBindApple", bind, player, 100);
  }
  // The message type has to go with the handler name, so the name selects it: Apple and e-mail get
  // their own messages, and any other name is sent with the Facebook one. The player argument says
  // whose binding is to go.
  Handlers::Outcome Unbind(const char* name, std::uint64_t player) {
    P::CUnbindFacebook unbind;  // every unbind request is one device id
    unbind.set_device_id("alice");
    // Wrapped in std::string so that the text is compared; two C strings would compare their
    // addresses.
    if (std::string(name) == "CUnbindApple") {
      P::CUnbindApple apple;
      return handlers->Handle(name, apple, player, 100);
    }
    if (std::string(name) == "CUnbindEmailVerify") {
      P::CUnbindEmailVerify email;
      return handlers->Handle(name, email, player, 100);
    }
    return handlers->Handle(name, unbind, player, 100);
  }
};

// Walks one account through its whole life: bound to alice, refused to bob, used for a login,
// released, then taken by bob. The last step can succeed only because the unbinding came before
// it.
TEST_F(GameServerBindingTest, AFacebookBindingBelongsToOnePlayerAndItsLoginReachesThatPlayer) {
  auto bound = BindFacebook(alice, "fb-token-A");
  ASSERT_EQ(bound.code, P::SUCCESS) << bound.message;
  const auto& reply = dynamic_cast<const P::SBindFacebook&>(*bound.reply);
  EXPECT_EQ(reply.facebook_id(), "fb-A");
  EXPECT_EQ(reply.facebook_name(), "Ann");
  EXPECT_EQ(reply.facebook_email(), "ann@example.com");
  EXPECT_EQ(BindFacebook(alice, "fb-token-A").code, P::SUCCESS) << "binding it again changes nothing";

  // Two different refusals: here the account is taken by another player, while on the next line
  // "fb-B" is free but alice already holds "fb-A".
  EXPECT_EQ(BindFacebook(bob, "fb-token-A").code, P::FACEBOOK_ALREADY_BINDED_ERROR);
  EXPECT_EQ(BindFacebook(alice, "fb-token-B").code, P::PARAMETER_ERROR) << "one Facebook account per player";

  auto login = FacebookLogin("fb-token-A");
  ASSERT_EQ(login.code, P::SUCCESS) << login.message;
  EXPECT_EQ(LoginOf(login).player_id(), alice);
  EXPECT_EQ(LoginOf(login).facebook_id(), "fb-A");
  EXPECT_EQ(LoginOf(login).facebook_name(), "Ann");
  // The login must also open a session: its token, looked up at the same clock value, leads back
  // to alice.
  EXPECT_EQ(handlers->Authenticate(LoginOf(login).token(), 100), alice) << "a live session of that player";

  ASSERT_EQ(Unbind("CUnbindFacebook", alice).code, P::SUCCESS);
  EXPECT_EQ(Unbind("CUnbindFacebook", alice).code, P::SUCCESS) << "unbinding twice is not an error";
  EXPECT_FALSE(store->BindingOf(alice, "facebook"));
  EXPECT_EQ(BindFacebook(bob, "fb-token-A").code, P::SUCCESS) << "free again after the unbinding";
}

// The first login with an unbound account makes a player and ties the account to it, so the second
// login has to return the same id rather than make another. The Apple login gets a player of its
// own, as nothing links it to the Facebook account.
TEST_F(GameServerBindingTest, ALoginOfAnUnboundAccountCreatesItsPlayerOnce) {
  auto first = FacebookLogin("fb-token-B");
  ASSERT_EQ(first.code, P::SUCCESS) << first.message;
  const std::uint64_t player = LoginOf(first).player_id();
  EXPECT_NE(player, alice);
  EXPECT_NE(player, bob);
  EXPECT_EQ(LoginOf(first).facebook_id(), "fb-B");
  auto again = FacebookLogin("fb-token-B");
  EXPECT_EQ(LoginOf(again).player_id(), player);

  auto apple = AppleLogin("apple-token-A");
  ASSERT_EQ(apple.code, P::SUCCESS) << apple.message;
  EXPECT_EQ(LoginOf(apple).apple_account_id(), "apple-A");
  EXPECT_NE(LoginOf(apple).player_id(), player);
}

TEST_F(GameServerBindingTest, TokensItCannotCheckAreRefused) {
  struct Case {
    const char* name;
    Handlers::Outcome outcome;
    std::int32_t code;
  };
  // All requests run while this array is being filled, in the order listed and before the loop
  // starts. The store checks after the loop therefore see the combined effect of every refused
  // request.
  const Case cases[] = {
      {"unknown Facebook login", FacebookLogin("made-up"), P::FACEBOOK_AUTH_EXPIRE_ERROR},
      {"a Facebook token used as an Apple one", AppleLogin("fb-token-A"), P::APPLE_ID_AUTH_EXPIRE_ERROR},
      {"Apple login without a code", AppleLogin("apple-token-A", ""), P::PARAMETER_ERROR},
      {"unknown Facebook bind", BindFacebook(alice, "made-up"), P::FACEBOOK_AUTH_EXPIRE_ERROR},
      {"empty Facebook bind", BindFacebook(alice, ""), P::PARAMETER_ERROR},
      {"unknown Apple bind", BindApple(alice, "made-up"), P::APPLE_ID_AUTH_EXPIRE_ERROR},
      {"Apple bind without a code", BindApple(alice, "apple-token-A", ""), P::PARAMETER_ERROR},
      {"bind without a login", BindFacebook(0, "fb-token-A"), P::PARAMETER_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.outcome.code, c.code) << c.outcome.message;
    // A refusal carries only a code and a message, never a partly filled reply.
    EXPECT_EQ(c.outcome.reply, nullptr);
  }
  EXPECT_FALSE(store->BindingOf(alice, "facebook"));
  EXPECT_FALSE(store->BindingOf(alice, "apple"));
  // The token of "fb-A" was sent twice above, once as an Apple token and once by player 0, and
  // neither request may have tied the account to a player.
  EXPECT_FALSE(store->PlayerForOutside("facebook", "fb-A")) << "no player was made for a refused token";
}

// The one-owner rule for Apple accounts, with bob as the owner: alice is refused until bob
// unbinds, and meanwhile the account's login leads to bob.
TEST_F(GameServerBindingTest, AnAppleBindingBelongsToOnePlayer) {
  auto bound = BindApple(bob, "apple-token-A");
  ASSERT_EQ(bound.code, P::SUCCESS) << bound.message;
  EXPECT_EQ(dynamic_cast<const P::SBindApple&>(*bound.reply).apple_account_id(), "apple-A");
  EXPECT_EQ(BindApple(alice, "apple-token-A").code, P::APPLE_ID_ALREADY_BINDED_ERROR);
  EXPECT_EQ(LoginOf(AppleLogin("apple-token-A")).player_id(), bob);
  ASSERT_EQ(Unbind("CUnbindApple", bob).code, P::SUCCESS);
  EXPECT_EQ(BindApple(alice, "apple-token-A").code, P::SUCCESS);
}

TEST_F(GameServerBindingTest, EmailBindsWithTheCodeItSent) {
  // Both helpers run at clock 100, which keeps a code that was just sent within its lifetime; the
  // expiry check further down builds its request by hand to use a later time.
  auto send = [&](std::uint64_t player, const std::string& email) {
    P::CSendEmailVerify request;
    request.set_email(email);
    return handlers->Handle("CSendEmailVerify", request, player, 100);
  };
  auto verify = [&](std::uint64_t player, const std::string& email, const std::string& code) {
    P::CBindEmailVerify request;
    request.set_email(email);
    request.set_verify(code);
    return handlers->Handle("CBindEmailVerify", request, player, 100);
  };
  // Refused before anything is sent: the mailbox count below is 2, from the two accepted requests
  // only.
  EXPECT_EQ(send(alice, "not-an-address").code, P::EMAIL_FORMAT_ERROR);
  ASSERT_EQ(send(alice, "ann@example.com").code, P::SUCCESS);
  auto code = store->EmailCode(alice, "ann@example.com", 100);
  ASSERT_TRUE(code);
  // The code is text of exactly six digits, so leading zeros count: "004217" is valid, "4217" is
  // not.
  EXPECT_EQ(code->size(), 6u);
  EXPECT_EQ(code->find_first_not_of("0123456789"), std::string::npos);
  ASSERT_EQ(send(alice, "ann@example.com").code, P::SUCCESS);
  // Read again after the second request, since the code that has to work is the one the store
  // holds now, whatever the first one was.
  const std::string latest = *store->EmailCode(alice, "ann@example.com", 100);
  // The code reaches the player's mailbox (the last one sent last), and no one else's.
  const auto mails = store->OpenMails(alice, 100);
  ASSERT_EQ(mails.size(), 2u);
  P::Mail mail;
  // The store keeps a mail as serialized message bytes, so it has to be parsed before its fields
  // can be checked.
  ASSERT_TRUE(mail.ParseFromString(mails.back().wire));
  EXPECT_EQ(mail.player_id(), alice);
  EXPECT_NE(mail.mail_info().message().find(latest), std::string::npos) << mail.mail_info().message();
  EXPECT_NE(mail.mail_info().message().find("ann@example.com"), std::string::npos);
  EXPECT_TRUE(store->OpenMails(bob, 100).empty());
  // 31 minutes are 1,860,000 ms, so this looks at clock 1,860,100, when both mails must have
  // expired.
  EXPECT_TRUE(store->OpenMails(alice, 100 + 31LL * 60 * 1000).empty()) << "gone with the code";

  // Has the right shape but can never equal the real code: if that happens to be "000000",
  // "111111" is used instead.
  const std::string wrong = latest == "000000" ? "111111" : "000000";
  // These three failures must not use up the code, because the correct attempt after them still
  // has to succeed.
  EXPECT_EQ(verify(alice, "ann@example.com", wrong).code, P::EMAIL_VERIFY_ERROR);
  EXPECT_EQ(verify(alice, "ann@example.com", "").code, P::EMAIL_VERIFY_ERROR);
  EXPECT_EQ(verify(bob, "ann@example.com", latest).code, P::EMAIL_VERIFY_ERROR) << "the code is alice's";
  auto bound = verify(alice, "ann@example.com", latest);
  ASSERT_EQ(bound.code, P::SUCCESS) << bound.message;
  EXPECT_EQ(dynamic_cast<const P::SBindEmailVerify&>(*bound.reply).email(), "ann@example.com");
  EXPECT_EQ(verify(alice, "ann@example.com", latest).code, P::EMAIL_VERIFY_ERROR) << "a code binds once";
  // Once alice has bound the address, bob is turned away when he asks for a code, before there is
  // anything to verify.
  EXPECT_EQ(send(bob, "ann@example.com").code, P::EMAIL_ALREADY_BINDED_ERROR);

  // A code past its lifetime no longer binds.
  ASSERT_EQ(send(bob, "bo@example.com").code, P::SUCCESS);
  const std::string bobs = *store->EmailCode(bob, "bo@example.com", 100);
  P::CBindEmailVerify late;
  late.set_email("bo@example.com");
  late.set_verify(bobs);
  // The code and player are right and only the clock differs, so the refusal can come only from
  // the code's age.
  EXPECT_EQ(handlers->Handle("CBindEmailVerify", late, bob, 100 + 31LL * 60 * 1000).code, P::EMAIL_VERIFY_ERROR);

  ASSERT_EQ(Unbind("CUnbindEmailVerify", alice).code, P::SUCCESS);
  EXPECT_FALSE(store->BindingOf(alice, "email"));
}

TEST_F(GameServerBindingTest, TheAccountsFile) {
  const auto path = dir / "accounts.json";
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next request. Each call replaces the previous content.
  auto write = [&](const std::string& text) { std::ofstream(path) << text; };
  settings.accountsFile = path.string();
  // The path is set before Open, but the file is written after it and again between two logins, so
  // a login has to see the file's current content.
  Open();
  write(R"({"accounts":[{"kind":"facebook","tokenSha256":")" + Loopback::TokenDigest("file-token") +
        R"(","id":"fb-file","name":"Filed"}]})");
  auto login = FacebookLogin("file-token");
  ASSERT_EQ(login.code, P::SUCCESS) << login.message;
  EXPECT_EQ(LoginOf(login).facebook_id(), "fb-file");

  // A broken file is reported, not read as "unknown token".
  write("{\"accounts\": [");
  auto broken = FacebookLogin("file-token");
  EXPECT_EQ(broken.code, P::UNKNOWN_ERROR);
  EXPECT_NE(broken.message.find("accounts"), std::string::npos) << broken.message;

  struct Case {
    const char* name;
    std::string text;
  };
  // A well-formed digest shared by the rows below, so that a row fails for the fault in its name
  // and not for a bad digest.
  const std::string digest = Loopback::TokenDigest("t");
  const Case bad[] = {
      {"no list", R"({"accounts":{}})"},
      {"unknown kind", R"({"accounts":[{"kind":"google","tokenSha256":")" + digest + R"(","id":"x"}]})"},
      {"clear token instead of a digest", R"({"accounts":[{"kind":"facebook","token":"t","id":"x"}]})"},
      {"short digest", R"({"accounts":[{"kind":"facebook","tokenSha256":"abc","id":"x"}]})"},
      {"no id", R"({"accounts":[{"kind":"facebook","tokenSha256":")" + digest + R"("}]})"},
      {"number as name", R"({"accounts":[{"kind":"facebook","tokenSha256":")" + digest + R"(","id":"x","name":5}]})"},
      {"token twice", R"({"accounts":[{"kind":"apple","tokenSha256":")" + digest + R"(","id":"x"},)" +
                          R"({"kind":"apple","tokenSha256":")" + digest + R"(","id":"y"}]})"},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.name);
    // Declared inside the loop so that a message left by an earlier row can't satisfy the check.
    std::string error;
    EXPECT_FALSE(Loopback::ParseOutsideAccounts(c.text, error));
    EXPECT_FALSE(error.empty());
  }
}

// Over the wire, with the routes the client uses: binding needs a session,
// logging in with Facebook does not.
TEST_F(GameServerBindingTest, OverTheWire) {
  // This server has its own database and secret, apart from the fixture's store. Port 0 lets the
  // system choose a free port, which Start returns.
  Loopback::GameServer::Options options;
  options.settings.port = 0;
  options.settings.databasePath = (dir / "wire.sqlite").string();
  options.settings.apiSecret = "wire-secret";
  const auto path = dir / "accounts.json";
  std::ofstream(path) << R"({"accounts":[{"kind":"facebook","tokenSha256":")" + Loopback::TokenDigest("wire-fb") +
                             R"(","id":"fb-wire","name":"Wendy"}]})";
  options.settings.accountsFile = path.string();
  std::string error;
  auto server = Loopback::GameServer::Create(options, error);
  ASSERT_NE(server, nullptr) << error;
  const int port = server->Start();
  ASSERT_GT(port, 0);
  GameServerTesting::RawClient client(port, "wire-secret");

  P::CBindFacebook bind;
  bind.set_facebook_token("wire-fb");
  // The same message is sent three times: refused here without a token, accepted with alice's,
  // then refused with bob's because alice owns the account by then.
  EXPECT_EQ(client.Send(bind).code, P::TOKEN_EXPIRE_ERROR) << "binding needs a session";

  auto alice = client.Send(GameServerTesting::DeviceLogin("wire-alice", "wire-secret"));
  ASSERT_EQ(alice.code, 0) << alice.errmsg;
  const auto aliceLogin = alice.As<P::SLogin>();
  auto bound = client.Send(bind, aliceLogin.token());
  ASSERT_EQ(bound.code, 0) << bound.errmsg;
  EXPECT_EQ(bound.As<P::SBindFacebook>().facebook_name(), "Wendy");

  auto bob = client.Send(GameServerTesting::DeviceLogin("wire-bob", "wire-secret"));
  EXPECT_EQ(client.Send(bind, bob.As<P::SLogin>().token()).code, P::FACEBOOK_ALREADY_BINDED_ERROR);

  P::CLogin facebook;
  facebook.set_facebook_token("wire-fb");
  auto login = client.Send(facebook);
  ASSERT_EQ(login.code, 0) << login.errmsg;
  EXPECT_EQ(login.As<P::SLogin>().player_id(), aliceLogin.player_id());
  facebook.set_facebook_token("wire-unknown");
  auto refused = client.Send(facebook);
  EXPECT_EQ(refused.code, P::FACEBOOK_AUTH_EXPIRE_ERROR);
  // A refusal travels in the error code alone, with an empty body.
  EXPECT_TRUE(refused.message.empty());

  // The binding was made after alice's first device login, so only a new login can show that the
  // account is reported back.
  auto again = client.Send(GameServerTesting::DeviceLogin("wire-alice", "wire-secret"));
  EXPECT_EQ(again.As<P::SLogin>().facebook_id(), "fb-wire") << "a device login learns the bound account";
  server->Stop();
}

TEST_F(GameServerBindingTest, TheSettingsNameTheAccountsFile) {
  std::string error;
  auto read = Loopback::ParseSettings(R"({"apiSecret":"s","accountsFile":"/tmp/a.json"})", error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->accountsFile, "/tmp/a.json");
  // A number in place of the path is refused rather than converted, and the error has to name the
  // setting.
  EXPECT_FALSE(Loopback::ParseSettings(R"({"apiSecret":"s","accountsFile":5})", error));
  EXPECT_NE(error.find("accountsFile"), std::string::npos);
}

}  // namespace

}  // namespace game_server_binding_test
