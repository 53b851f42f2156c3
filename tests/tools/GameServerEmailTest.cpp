// The loopback server's password binding of an e-mail address: the address
// belongs to one player, the password is kept only as a salted slow hash
// (never the password, a new salt for every binding), a broken record never
// matches, the address and its password log in as its player, and unbinding
// lets the address go.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ServerStoreFixture.h"
#include "game_server/Accounts.h"
#include "game_server/Email.h"
#include "game_server/Handlers.h"
#include "game_server/Store.h"
#include "protocol/Protocol.h"

namespace game_server_email_test {

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Loopback::Handlers;

// Binds e-mail addresses with passwords, logs in with them and unbinds them, through the same
// handler entry point a client's request takes. Bind and Unbind send the requests, and Record
// fetches the stored password record so that a test can try passwords on it with
// CheckEmailPassword. The store is the shared state: a binding made there by one request decides
// the answer to later binds and logins. One test closes the store to read the database file itself
// and has to call Open() before it goes on.
class GameServerEmailTest : public toolstest::ServerStoreFixture {
 protected:
  GameServerEmailTest() : ServerStoreFixture("email") {}

  Handlers::Outcome Bind(std::uint64_t player, const std::string& email, const std::string& password) {
    P::CBindEmail request;
    request.set_email(email);
    request.set_password(password);
    return handlers->Handle("CBindEmail", request, player, 100);
  }
  Handlers::Outcome Unbind(std::uint64_t player) {
    P::CUnbindEmail request;
    request.set_device_id("alice");
    return handlers->Handle("CUnbindEmail", request, player, 100);
  }
  // The password record the binding keeps; empty when none.
  std::string Record(std::uint64_t player) {
    // For this kind of binding the name field holds the password record. A binding without a
    // password has an empty one, which looks the same here as no binding.
    auto binding = store->BindingOf(player, Loopback::kEmailKind);
    return binding ? binding->name : std::string();
  }
};

TEST_F(GameServerEmailTest, AnAddressBindsToOnePlayerWithAHashedPassword) {
  auto bound = Bind(alice, "ann@example.com", "correct horse");
  ASSERT_EQ(bound.code, P::SUCCESS) << bound.message;
  ASSERT_NE(bound.reply, nullptr);
  EXPECT_EQ(store->PlayerForOutside(Loopback::kEmailKind, "ann@example.com"), alice);
  const std::string record = Record(alice);
  // With a start position of 0, rfind can match at the beginning alone, so this asks whether the
  // record starts with the scheme's name.
  EXPECT_EQ(record.rfind("scrypt$", 0), 0u) << record;
  EXPECT_EQ(record.find("correct horse"), std::string::npos);
  EXPECT_TRUE(Loopback::CheckEmailPassword(record, "correct horse"));
  EXPECT_FALSE(Loopback::CheckEmailPassword(record, "correct horsE"));
  EXPECT_FALSE(Loopback::CheckEmailPassword(record, ""));

  // The database file holds no copy of the password.
  store.reset();
  handlers.reset();
  std::ifstream file(dir / "server.sqlite", std::ios::binary);
  // The parentheses around the first iterator are needed: without them the line would declare a
  // function and not a string.
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.find("correct horse"), std::string::npos);
  Open();

  // Another player cannot take the address; the owner can set a new password.
  EXPECT_EQ(Bind(bob, "ann@example.com", "mine").code, P::EMAIL_ALREADY_BINDED_ERROR);
  // Binding the same address again as its owner replaces the record, so from here the new password
  // matches and the old one does not.
  EXPECT_EQ(Bind(alice, "ann@example.com", "new password").code, P::SUCCESS);
  EXPECT_TRUE(Loopback::CheckEmailPassword(Record(alice), "new password"));
  EXPECT_FALSE(Loopback::CheckEmailPassword(Record(alice), "correct horse"));
  // A second address is refused and does not replace the first; alice would have to unbind before
  // taking another.
  EXPECT_EQ(Bind(alice, "other@example.com", "x").code, P::PARAMETER_ERROR) << "one address per player";

  // Unbinding lets the address go to another player.
  EXPECT_EQ(Unbind(alice).code, P::SUCCESS);
  EXPECT_FALSE(store->BindingOf(alice, Loopback::kEmailKind));
  EXPECT_EQ(Bind(bob, "ann@example.com", "mine").code, P::SUCCESS);
}

TEST_F(GameServerEmailTest, RequestsItCannotTakeAreRefused) {
  struct Case {
    const char* name;
    std::uint64_t player;
    // These are strings and not character pointers because the 5000-letter password is built at
    // run time.
    std::string email, password;
    int code;
  };
  // Each row breaks one thing and keeps the rest valid, so the code can be put down to that one
  // fault.
  const Case cases[] = {
      {"logged out", 0, "ann@example.com", "pw", P::PARAMETER_ERROR},
      {"not an address", alice, "ann.example.com", "pw", P::EMAIL_FORMAT_ERROR},
      {"no password", alice, "ann@example.com", "", P::PARAMETER_ERROR},
      {"huge password", alice, "ann@example.com", std::string(5000, 'p'), P::PARAMETER_ERROR},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bind(c.player, c.email, c.password).code, c.code) << c.name;
    // A refusal must also leave no binding behind, or the address would be taken by a request that
    // failed.
    EXPECT_FALSE(store->PlayerForOutside(Loopback::kEmailKind, c.email)) << c.name;
  }
  EXPECT_EQ(Unbind(0).code, P::PARAMETER_ERROR);
}

TEST_F(GameServerEmailTest, TheAddressAndItsPasswordLogInAsTheirPlayer) {
  ASSERT_EQ(Bind(alice, "ann@example.com", "correct horse").code, P::SUCCESS);
  // An address bound by code has no password.
  store->BindOutside(bob, Loopback::kEmailKind, "bo@example.com", {}, "bo@example.com", 100);
  // Player 0 is passed because nobody is logged in yet. The device is called carol, so an answer
  // of alice has to come from the address and not from the device.
  auto login = [&](const std::string& email, const std::string& password) {
    P::CLogin request;
    request.set_email(email);
    request.set_password(password);
    request.set_device_id("carol");
    return handlers->Handle("CLogin", request, 0, 200);
  };
  auto ok = login("ann@example.com", "correct horse");
  ASSERT_EQ(ok.code, P::SUCCESS) << ok.message;
  // The cast to a reference throws if the reply has another type, which fails the test at once.
  const auto& reply = dynamic_cast<const P::SLogin&>(*ok.reply);
  EXPECT_EQ(reply.player_id(), alice);
  EXPECT_EQ(reply.email(), "ann@example.com");
  EXPECT_FALSE(reply.token().empty());
  // The token is tried at 300, after the login at 200, to show that the login opened a session
  // that can be used.
  EXPECT_EQ(handlers->Authenticate(reply.token(), 300), alice) << "the session is alice's";

  struct Case {
    const char* name;
    std::string email, password;
    int code;
  };
  // The address bound by code has an empty record, and neither an empty password nor any text
  // tried may match it. The empty password is turned away as a bad parameter, before it could be
  // compared with that record. The 5000-letter password gets the same code as a wrong one here,
  // although binding with it is a parameter error.
  const Case refused[] = {
      {"wrong password", "ann@example.com", "correct horsE", P::EMAIL_VERIFY_ERROR},
      {"unknown address", "nobody@example.com", "correct horse", P::EMAIL_VERIFY_ERROR},
      {"bound by code", "bo@example.com", "", P::PARAMETER_ERROR},
      {"bound by code, any password", "bo@example.com", "x", P::EMAIL_VERIFY_ERROR},
      {"huge password", "ann@example.com", std::string(5000, 'p'), P::EMAIL_VERIFY_ERROR},
  };
  for (const Case& c : refused) {
    auto outcome = login(c.email, c.password);
    EXPECT_EQ(outcome.code, c.code) << c.name;
    EXPECT_EQ(outcome.reply, nullptr) << c.name;
  }
  // The refusals say the same whichever part was wrong.
  EXPECT_EQ(login("ann@example.com", "no").message, login("nobody@example.com", "no").message);

  // Unbound, the address no longer logs in.
  ASSERT_EQ(Unbind(alice).code, P::SUCCESS);
  // The password is still the right one, yet the code is that of an unknown address, because the
  // binding was what tied the two together.
  EXPECT_EQ(login("ann@example.com", "correct horse").code, P::EMAIL_VERIFY_ERROR);
}

TEST_F(GameServerEmailTest, EveryRecordHasItsOwnSaltAndABrokenOneNeverMatches) {
  // The same password is hashed twice: the records must differ, and each must still be usable,
  // since the salt needed for checking is kept in the record.
  const std::string a = Loopback::HashEmailPassword("same");
  const std::string b = Loopback::HashEmailPassword("same");
  // The cut-off record in the list below is made from this one, so it has to be a real record
  // first.
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b) << "a new salt each time";
  EXPECT_TRUE(Loopback::CheckEmailPassword(b, "same"));
  const std::string good = a;
  // In order: nothing, no fields, another scheme's name, a good record short of its last
  // character, a first number of 3, a field that is not hex, a first number of 1099511627776 where
  // the others have 16384, a missing last field and an empty last field. The empty one matters
  // because a comparison over zero bytes would succeed for every password.
  for (const std::string& broken :
       {std::string(), std::string("same"), std::string("pbkdf2$16384$8$1$00$00"), good.substr(0, good.size() - 1),
        std::string("scrypt$3$8$1$00ff$00ff"), std::string("scrypt$16384$8$1$zz$00ff"),
        std::string("scrypt$1099511627776$8$1$00ff$00ff"), std::string("scrypt$16384$8$1$00ff"),
        std::string("scrypt$16384$8$1$00ff$") })
    EXPECT_FALSE(Loopback::CheckEmailPassword(broken, "same")) << broken;
}

}  // namespace

}  // namespace game_server_email_test
