// The loopback server's mail: sent from the store or the mail file, listed
// for its player (or every player), claimed once, and a broken mail file is
// reported rather than read as an empty mailbox.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ServerStoreFixture.h"
#include "game_server/Handlers.h"
#include "game_server/Mails.h"
#include "game_server/Settings.h"
#include "game_server/Store.h"
#include "protocol/Protocol.h"

namespace game_server_mail_test {

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Loopback::Handlers;
using Loopback::Store;

// Puts mail into the store or a mail file and checks what each player is shown and may claim. Put
// and the file are the two sources; List and Claim go through the handlers as a given player and
// report ids and codes. Claims are kept in the store per player and apart from the mail itself, so
// they outlast both a restart through Open() and a rewritten file. List asks at time 100 by
// default and Claim at 200, which decides whether an expiry has passed.
class GameServerMailTest : public toolstest::ServerStoreFixture {
 protected:
  GameServerMailTest() : ServerStoreFixture("mail") {}

  // Player 0 addresses the mail to everybody, and an expiry of 0 means it has no end. Both values
  // are written twice, in the message and in the store's record beside it.
  void Put(const std::string& id, std::uint64_t player, P::Mail::MailType type = P::Mail::NORMAL,
           std::uint64_t expire = 0) {
    P::Mail mail;
    mail.set_mail_id(id);
    mail.set_player_id(player);
    mail.set_mail_type(type);
    mail.set_expire(expire);
    auto* reward = mail.add_rewards();
    reward->set_reward_type("Diamond");
    reward->set_reward_value(5);
    store->PutMail({id, player, expire, mail.SerializeAsString()});
  }
  std::vector<std::string> List(std::uint64_t player, std::int64_t now = 100) {
    auto outcome = handlers->Handle("CListMail", P::CListMail{}, player, now);
    EXPECT_EQ(outcome.code, P::SUCCESS) << outcome.message;
    std::vector<std::string> ids;
    // A reply of another type gives an empty list here, so a test that expects mail fails on the
    // comparison.
    if (auto* reply = dynamic_cast<P::SListMail*>(outcome.reply.get()))
      for (const auto& m : reply->mails()) ids.push_back(m.mail_id());
    return ids;
  }
  Handlers::Outcome Claim(std::uint64_t player, const std::string& id) {
    P::CClaimMail request;
    request.set_mail_id(id);
    return handlers->Handle("CClaimMail", request, player, 200);
  }
};

TEST_F(GameServerMailTest, MailIsListedForItsPlayerAndClaimedOnceEvenAfterARestart) {
  Put("all", 0);
  Put("alice-only", alice, P::Mail::QUESTIONNAIRE);
  // An expiry of 50 is past for the listing at 100 and for the claim at 200, so this mail is
  // neither shown nor given out.
  Put("expired", 0, P::Mail::NORMAL, 50);
  EXPECT_EQ(List(alice), (std::vector<std::string>{"all", "alice-only"}));
  EXPECT_EQ(List(bob), (std::vector<std::string>{"all"}));

  auto first = Claim(alice, "alice-only");
  ASSERT_EQ(first.code, P::SUCCESS) << first.message;
  auto* reply = dynamic_cast<P::SClaimMail*>(first.reply.get());
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->mail_id(), "alice-only");
  EXPECT_NE(Claim(alice, "alice-only").code, P::SUCCESS) << "a questionnaire too is claimed once";
  // The mail is still in the store, so the refusal must come from bob not being its receiver.
  EXPECT_NE(Claim(bob, "alice-only").code, P::SUCCESS) << "another player's mail";
  EXPECT_NE(Claim(alice, "expired").code, P::SUCCESS);
  EXPECT_NE(Claim(alice, "nothing").code, P::SUCCESS);

  EXPECT_EQ(Claim(bob, "all").code, P::SUCCESS);
  // "alice-only" has left the list because she claimed it, while "all" stays although bob has
  // claimed it.
  EXPECT_EQ(List(alice), (std::vector<std::string>{"all"})) << "bob's claim is his own";
  Open();
  // Nothing is left for bob: "all" is claimed, "alice-only" is not his and "expired" is over.
  EXPECT_TRUE(List(bob).empty());
  EXPECT_NE(Claim(bob, "all").code, P::SUCCESS);
}

TEST_F(GameServerMailTest, TheMailFileReplacesTheListOnEveryRequestAndKeepsClaims) {
  settings.mailsFile = (dir / "mails.json").string();
  // Each call replaces the whole file and closes it within the statement, so the next request
  // reads complete text.
  auto write = [&](const std::string& text) { std::ofstream(settings.mailsFile, std::ios::trunc) << text; };
  // Bob's id is known only at run time and is spliced in, in quotes, which the JSON form of a
  // 64-bit number allows. The first mail names no player and so is for everybody.
  write(R"({"mails": [
    {"mailId": "gift", "mailType": "NORMAL", "mailInfo": {"title": "Hello"},
     "rewards": [{"rewardType": "Diamond", "rewardValue": 50}]},
    {"mailId": "bob", "playerId": ")" + std::to_string(bob) + R"("}]})");
  EXPECT_EQ(List(alice), (std::vector<std::string>{"gift"}));
  ASSERT_EQ(Claim(alice, "gift").code, P::SUCCESS);

  write(R"({"mails": [{"mailId": "gift"}, {"mailId": "news", "mailType": "ANNOUNCEMENT"}]})");
  EXPECT_EQ(List(alice), (std::vector<std::string>{"news"})) << "the claim outlives the file's change";
  // The mail addressed to bob is gone with the old text: what the file no longer lists is not kept
  // from the earlier request.
  EXPECT_EQ(List(bob), (std::vector<std::string>{"gift", "news"}));

  write(R"({"mails": [{"mailId": "news",)");
  // The handler is called directly because List expects success.
  auto broken = handlers->Handle("CListMail", P::CListMail{}, alice, 100);
  EXPECT_NE(broken.code, P::SUCCESS) << "a half-written file is not an empty mailbox";
}

TEST_F(GameServerMailTest, MalformedMailFilesAreRefusedWithAReason) {
  // Each broken text is paired with words that its error must contain. Entries are counted from 0,
  // so the first mail is "mail 0". In the last two cases the entry's number is enough, whatever
  // the rest of the message says.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[]", "\"mails\" list"},
      {R"({"mails": [1]})", "mail 0 is not an object"},
      {R"({"mails": [{"mailType": "NORMAL"}]})", "\"mailId\" is missing"},
      {R"({"mails": [{"mailId": "a"}, {"mailId": "a"}]})", "listed twice"},
      {R"({"mails": [{"mailId": "a", "rewards": "many"}]})", "mail 0"},
      {R"({"mails": [{"mailId": "a", "colour": "red"}]})", "mail 0"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(Loopback::ParseMails(text, error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << text << " gave: " << error;
  }
}

}  // namespace

}  // namespace game_server_mail_test
