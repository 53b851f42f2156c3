// The loopback server keeps each player's latest messaging token.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game_server/Handlers.h"
#include "game_server/Settings.h"
#include "game_server/Store.h"
#include "protocol/Protocol.h"

namespace game_server_firebase_test {

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Loopback::Handlers;
using Loopback::Store;

// Binds messaging tokens for two players through the handlers and reads them back from the store,
// where a later token replaces the earlier one and a refused one changes nothing.
TEST(GameServerFirebaseTest, TheLatestTokenOfEachPlayerIsKeptAndAnEmptyOneRefused) {
  // mkdtemp writes the name it has chosen over the X's, so this must be an array that can be
  // changed.
  char pattern[] = "/tmp/game_server_firebase.XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  {
    std::string error;
    auto store = Store::Open((dir / "server.sqlite").string(), error);
    ASSERT_NE(store, nullptr) << error;
    Loopback::Settings settings;
    Handlers handlers(*store, settings);
    const auto alice = store->AccountForDevice("alice", 1), bob = store->AccountForDevice("bob", 1);
    // Returns the bare code, so accepted and refused binds can be compared alike; the reply's type
    // is checked on success alone.
    auto bind = [&](std::uint64_t player, const std::string& token) {
      P::CBindFirebase request;
      request.set_firebase_instance_id(token);
      auto outcome = handlers.Handle("CBindFirebase", request, player, 5);
      if (outcome.code == P::SUCCESS) {
        EXPECT_NE(dynamic_cast<P::SBindFirebase*>(outcome.reply.get()), nullptr);
      }
      return outcome.code;
    };
    EXPECT_EQ(bind(alice, "a-1"), P::SUCCESS);
    EXPECT_EQ(bind(alice, "a-2"), P::SUCCESS);
    EXPECT_EQ(bind(bob, "b-1"), P::SUCCESS);
    EXPECT_EQ(bind(bob, ""), P::PARAMETER_ERROR);
    EXPECT_EQ(store->FirebaseToken(alice), "a-2");
    // The refused empty token came after "b-1" and must not have wiped it.
    EXPECT_EQ(store->FirebaseToken(bob), "b-1");
    // An id the store has not given out yields no value, not an empty token.
    EXPECT_EQ(store->FirebaseToken(bob + 100), std::nullopt);
  }
  // The store and the handlers ended with the block above, so the database is closed before its
  // directory is removed.
  std::filesystem::remove_all(dir);
}

}  // namespace

}  // namespace game_server_firebase_test
