// The loopback server's account deletion: the deletion question of the
// automatic support message marks the account, the check reports the mark,
// a decline clears it and a confirmation closes the account (its data gone,
// its device starting a new account), each for the asking player only.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ServerStoreFixture.h"
#include "game_server/Deletion.h"
#include "game_server/Handlers.h"
#include "game_server/Store.h"
#include "protocol/Protocol.h"

namespace game_server_deletion_test {

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Loopback::Handlers;

// Walks an account through being marked for deletion, asked about, and then kept or closed. Ask
// sends the support question that sets the mark, Marked reads it back, and Confirm answers yes or
// no; an answer is accepted only while the mark stands. The helpers pass rising times of 100, 110
// and 120, and the tests look into the fixture's store to see what a closed account leaves behind.
class GameServerDeletionTest : public toolstest::ServerStoreFixture {
 protected:
  GameServerDeletionTest() : ServerStoreFixture("deletion") {}

  // The default question is the one that marks the account; a test passes another id to show that
  // it does not.
  Handlers::Outcome Ask(std::uint64_t player, std::uint32_t question = Loopback::kDeletionQuestionId) {
    P::CAutoSendUserComplainMessage request;
    request.set_id(question);
    request.set_locale("en");
    return handlers->Handle("CAutoSendUserComplainMessage", request, player, 100);
  }
  // A reply of another type is recorded as a failure and read as "not marked", so no null pointer
  // is followed.
  bool Marked(std::uint64_t player) {
    auto outcome = handlers->Handle("CCheckDeleteAccount", P::CCheckDeleteAccount{}, player, 110);
    EXPECT_EQ(outcome.code, P::SUCCESS) << outcome.message;
    auto* reply = dynamic_cast<P::SCheckDeleteAccount*>(outcome.reply.get());
    EXPECT_NE(reply, nullptr);
    return reply && reply->result();
  }
  Handlers::Outcome Confirm(std::uint64_t player, bool yes) {
    P::CDeleteAccount request;
    request.set_confirm(yes);
    return handlers->Handle("CDeleteAccount", request, player, 120);
  }
};

TEST_F(GameServerDeletionTest, TheDeletionQuestionMarksOnlyTheAskingPlayerAndIsAnsweredWithItsId) {
  // Other questions are answered with their own id too, so the answer alone does not show a mark;
  // the check after the loop does.
  for (std::uint32_t other : {1u, 2u, 6u}) {
    auto outcome = Ask(alice, other);
    ASSERT_EQ(outcome.code, P::SUCCESS) << outcome.message;
    EXPECT_EQ(dynamic_cast<P::SAutoSendUserComplainMessage&>(*outcome.reply).id(), other);
  }
  EXPECT_FALSE(Marked(alice));
  auto outcome = Ask(alice);
  ASSERT_EQ(outcome.code, P::SUCCESS) << outcome.message;
  EXPECT_EQ(dynamic_cast<P::SAutoSendUserComplainMessage&>(*outcome.reply).id(), Loopback::kDeletionQuestionId);
  EXPECT_TRUE(Marked(alice));
  EXPECT_FALSE(Marked(bob));
  Open();  // the mark survives a restart
  EXPECT_TRUE(Marked(alice));
}

TEST_F(GameServerDeletionTest, ADeclineClearsTheMarkAndKeepsEverything) {
  // The profile is there to be lost: without it the test could not tell clearing the mark from
  // deleting the data.
  ASSERT_TRUE(store->CreateProfile(alice, {R"({"StorageCook":{"maxLevel":1013}})", 3}, 50));
  Ask(alice);
  ASSERT_EQ(Confirm(alice, false).code, P::SUCCESS);
  EXPECT_FALSE(Marked(alice));
  EXPECT_TRUE(store->GetProfile(alice).has_value());
  // A device that is already known gets its existing account back, so the same id shows that the
  // account is still open.
  EXPECT_EQ(store->AccountForDevice("alice", 130), alice);
  // Asked again, the account is marked again.
  Ask(alice);
  EXPECT_TRUE(Marked(alice));
}

TEST_F(GameServerDeletionTest, AConfirmationClosesTheAccountAndTheDeviceStartsANewOne) {
  ASSERT_TRUE(store->CreateProfile(alice, {R"({"StorageCook":{"maxLevel":1013}})", 3}, 50));
  // Bob's version 4 differs from alice's 3, so the check at the end also shows that the profile
  // found is his own.
  ASSERT_TRUE(store->CreateProfile(bob, {R"({"StorageCook":{"maxLevel":1050}})", 4}, 50));
  store->PutFirebaseToken(alice, "push-token", 50);
  // The session's times of 10'000 and 20'000 lie far beyond the lookup at 60, so the token must
  // stop working because the account closed and not because of its age.
  store->AddSession(alice, {"token-digest", "refresh-digest", 10'000, 20'000}, 50);
  Ask(alice);
  ASSERT_EQ(Confirm(alice, true).code, P::SUCCESS);
  EXPECT_TRUE(store->IsAccountClosed(alice));
  EXPECT_FALSE(Marked(alice));
  EXPECT_FALSE(store->GetProfile(alice).has_value());
  EXPECT_FALSE(store->FirebaseToken(alice).has_value());
  EXPECT_FALSE(store->PlayerForToken("token-digest", 60).has_value());
  // The same device name now leads to another id, and that account starts without a profile
  // instead of inheriting the old one.
  const auto fresh = store->AccountForDevice("alice", 130);
  EXPECT_NE(fresh, alice);
  EXPECT_FALSE(store->GetProfile(fresh).has_value());
  // Another player's data is untouched.
  ASSERT_TRUE(store->GetProfile(bob).has_value());
  EXPECT_EQ(store->GetProfile(bob)->version, 4u);
  // A closed account is not marked again, nor closed twice.
  Ask(alice);
  // Asking has no effect on a closed account, so the second confirmation finds no mark and is
  // refused like one that was never asked for.
  EXPECT_FALSE(Marked(alice));
  EXPECT_EQ(Confirm(alice, true).code, P::PARAMETER_ERROR);
}

TEST_F(GameServerDeletionTest, NothingIsDeletedOrClearedWithoutAMarkOrALogin) {
  ASSERT_TRUE(store->CreateProfile(bob, {R"({"StorageCook":{}})", 1}, 50));
  // Bob has not asked, so both answers are refused, the decline as well: there is no mark for it
  // to clear.
  EXPECT_EQ(Confirm(bob, true).code, P::PARAMETER_ERROR);
  EXPECT_EQ(Confirm(bob, false).code, P::PARAMETER_ERROR);
  EXPECT_TRUE(store->GetProfile(bob).has_value());
  EXPECT_FALSE(store->IsAccountClosed(bob));
  // Player 0 is a request without a login; asking, checking and confirming each refuse it.
  EXPECT_EQ(Confirm(0, true).code, P::PARAMETER_ERROR);
  EXPECT_EQ(Ask(0).code, P::PARAMETER_ERROR);
  EXPECT_EQ(handlers->Handle("CCheckDeleteAccount", P::CCheckDeleteAccount{}, 0, 110).code, P::PARAMETER_ERROR);
}

}  // namespace

}  // namespace game_server_deletion_test
