// E-mail binding end to end in this process, against the loopback game
// server: the account manager binds an address with the code the server
// "mailed" (kept in the server's outbox) and unbinds it, and a password
// binding reaches the server, which keeps only a salted slow hash of the
// password and lets the address go again on unbinding.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "LoopbackLobbyFixture.h"
#include "account/AccountManager.h"
#include "game_server/Accounts.h"
#include "game_server/Email.h"
#include "net/APIManager.h"
#include "protocol/Protocol.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace email_binding_test {

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Account::AccountManager;
using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;

constexpr const char* kSecret = "email-e2e-secret";
constexpr const char* kAddress = "pat@example.org";

// Milliseconds since the Unix epoch, handed to the server's code lookup as the current time.
std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class EmailBindingTest : public e2e::LoopbackLobbyFixture {
 protected:
  EmailBindingTest() : LoopbackLobbyFixture("email", kSecret) {}
  // A failed ASSERT in the base SetUp only returns from that function, so the failure has to be
  // checked here before Login runs on a half-built fixture.
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    Login();
  }
  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }
  std::uint64_t Player() { return Common().PlayerId(); }

  // Sends `request` and waits for its answer: 0 on success, else the server's error code.
  template <class Request, class Reply>
  int Send(const Request& request) {
    // Stays empty until one of the two callbacks runs, which keeps "no answer yet" apart from the
    // 0 of a success.
    std::optional<int> code;
    APIManager::Instance()->Send<Request, Reply>(
        request, [&](const Reply&) { code = 0; },
        [&](auto error, const std::string&, const Reply*) { code = static_cast<int>(error); });
    // EXPECT does not leave the function, so a request without an answer goes on to return -1,
    // which matches neither success nor an expected server error.
    EXPECT_TRUE(StepUntil([&] { return code.has_value(); })) << request.GetTypeName() << " got no answer";
    return code.value_or(-1);
  }
};

TEST_F(EmailBindingTest, TheAccountManagerBindsAnAddressWithTheMailedCodeAndUnbindsIt) {
  ASSERT_NE(Player(), 0u);
  AccountManager* accounts = AccountManager::Instance();
  ASSERT_FALSE(accounts->HasBindEmail());

  // Holds the callback's two arguments; the steps below run until it is filled.
  std::optional<std::pair<bool, int>> sent;
  accounts->EmailAccountC2SSendAddress(kAddress, [&](bool ok, int code) { sent = {ok, code}; });
  ASSERT_TRUE(StepUntil([&] { return sent.has_value(); }));
  ASSERT_EQ(sent, (std::pair<bool, int>{true, 0}));
  // The server runs in this process, so the code is read straight from its data under the same
  // player and address the request used.
  const auto mailed = server->Data().EmailCode(Player(), kAddress, NowMs());
  ASSERT_TRUE(mailed) << "the server's outbox holds the code";

  // A wrong code is refused with its error and binds nothing.
  std::optional<std::pair<bool, int>> bound;
  // The wrong code must differ from the mailed one: a mailed "000000" is answered with "111111",
  // any other code with "000000".
  accounts->EmailAccountBindEmailVerify(kAddress, *mailed == "000000" ? "111111" : "000000",
                                        [&](bool ok, int code) { bound = {ok, code}; });
  ASSERT_TRUE(StepUntil([&] { return bound.has_value(); }));
  EXPECT_EQ(bound, (std::pair<bool, int>{false, P::EMAIL_VERIFY_ERROR}));
  EXPECT_FALSE(accounts->HasBindEmail());

  // Without the reset the refused answer would still be in place, and the wait below would end at
  // once on the old result.
  bound.reset();
  accounts->EmailAccountBindEmailVerify(kAddress, *mailed, [&](bool ok, int code) { bound = {ok, code}; });
  ASSERT_TRUE(StepUntil([&] { return bound.has_value(); }));
  EXPECT_EQ(bound, (std::pair<bool, int>{true, 0}));
  // Both sides are checked: the client's storage holds the address, and the server maps it back to
  // this player.
  EXPECT_EQ(Common().Email(), kAddress);
  EXPECT_EQ(server->Data().PlayerForOutside(Loopback::kEmailKind, kAddress), Player());

  std::optional<bool> unbound;
  accounts->LogoutWithEmailAccount([&](bool ok) { unbound = ok; });
  ASSERT_TRUE(StepUntil([&] { return unbound.has_value(); }));
  EXPECT_EQ(unbound, true);
  EXPECT_EQ(Common().Email(), "");
  EXPECT_FALSE(server->Data().PlayerForOutside(Loopback::kEmailKind, kAddress));
}

TEST_F(EmailBindingTest, APasswordBindingKeepsOnlyASaltedHashOnTheServer) {
  ASSERT_NE(Player(), 0u);
  P::CBindEmail bind;
  bind.set_email(kAddress);
  bind.set_password("pat's long password");
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  ASSERT_EQ((Send<P::CBindEmail, P::SBindEmail>(bind)), 0);
  auto binding = server->Data().BindingOf(Player(), Loopback::kEmailKind);
  ASSERT_TRUE(binding);
  EXPECT_EQ(binding->outsideId, kAddress);
  EXPECT_EQ(binding->name.find("pat's long password"), std::string::npos) << "never the password itself";
  // The binding's name field holds the hash, so the password is checked against it; the second try
  // differs only in its last letter and must fail.
  EXPECT_TRUE(Loopback::CheckEmailPassword(binding->name, "pat's long password"));
  EXPECT_FALSE(Loopback::CheckEmailPassword(binding->name, "pat's long passwore"));

  // Sent while the first binding stands; the refusal must leave that one in place for the
  // unbinding below to remove.
  P::CBindEmail malformed;
  malformed.set_email("not an address");
  malformed.set_password("x");
  EXPECT_EQ((Send<P::CBindEmail, P::SBindEmail>(malformed)), P::EMAIL_FORMAT_ERROR);

  P::CUnbindEmail unbind;
  unbind.set_device_id("this device");
  ASSERT_EQ((Send<P::CUnbindEmail, P::SUnbindEmail>(unbind)), 0);
  EXPECT_FALSE(server->Data().BindingOf(Player(), Loopback::kEmailKind));
}

}  // namespace

}  // namespace email_binding_test
