// The loopback server's gifts between Facebook friends: sent and asked only
// to the named ids, listed for both players with "today" by the server's UTC
// day, claimed and answered only by their receiver with the right status and
// once, and put in by a test or a person through the store or the gift file.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ServerStoreFixture.h"
#include "game_server/Accounts.h"
#include "game_server/Gifts.h"
#include "game_server/Handlers.h"
#include "game_server/Store.h"
#include "protocol/gift.proto.h"
#include "protocol/Protocol.h"

namespace game_server_gift_test {

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Loopback::Handlers;
using Loopback::Store;
using Strings = std::vector<std::string>;

// Sends, asks for, lists, claims and answers gifts between players who are known to each other by
// their Facebook ids. SetUp ties alice and bob to such ids; Create makes gifts by request and Put
// writes them straight into the store, while List, Claim and Reply show what a player sees and may
// close. A gift moves from SENT to CLAIMED or from ASKED to HELPED, and this is kept in the store
// even when a gift file is read again. Times are milliseconds passed in by the test, so "today"
// does not depend on when it runs.
constexpr std::int64_t kDay = 86'400'000;
// A whole number of days, so it falls exactly on a UTC midnight. Noon is half a day further on,
// which keeps the default time well away from either change of day.
constexpr std::int64_t kMidnight = 20'000 * kDay;
constexpr std::int64_t kNoon = kMidnight + kDay / 2;

class GameServerGiftTest : public toolstest::ServerStoreFixture {
 protected:
  GameServerGiftTest() : ServerStoreFixture("gift") {}
  // The base set-up comes first because it provides the store and the two players. Without the
  // bindings after it, each gift request here would be refused.
  void SetUp() override {
    ServerStoreFixture::SetUp();
    ASSERT_EQ(store->BindOutside(alice, Loopback::kFacebookKind, "fb-alice", "Alice", "", 1), Store::BindResult::Bound);
    ASSERT_EQ(store->BindOutside(bob, Loopback::kFacebookKind, "fb-bob", "Bob", "", 1), Store::BindResult::Bound);
  }
  void Unbind(std::uint64_t player) { ASSERT_TRUE(store->UnbindOutside(player, Loopback::kFacebookKind)); }

  // Holds the fields of a listed gift that the tests compare. The defaulted comparison covers
  // every field, so one gift seen by its sender and by its receiver can be checked as a whole.
  struct Listed {
    std::string id, sender, receiver;
    P::GiftStatus status;
    bool today;
    bool operator==(const Listed&) const = default;
  };
  // Gifts keep the order of the reply, which the tests rely on when they pick them by index. The
  // time matters because "today" is worked out for the moment of the request.
  std::vector<Listed> List(std::uint64_t player, std::int64_t now = kNoon) {
    auto outcome = handlers->Handle("CListGifts", P::CListGifts{}, player, now);
    EXPECT_EQ(outcome.code, P::SUCCESS) << outcome.message;
    std::vector<Listed> out;
    if (auto* reply = dynamic_cast<P::SListGifts*>(outcome.reply.get()))
      for (const auto& g : reply->gifts())
        out.push_back({g.gift_id(), g.sender_facebook_id(), g.receiver_facebook_id(), g.gift_status(), g.is_today()});
    return out;
  }
  // Sending and asking take requests of the same shape, so one template serves both; the request
  // type and the name must be passed as a matching pair.
  template <class Request>
  Handlers::Outcome Create(const char* name, std::uint64_t player, const Strings& targets) {
    Request request;
    for (const auto& t : targets) request.add_target_facebook_ids(t);
    // Marks the gift info as present in the request while leaving its fields at their defaults.
    request.mutable_gift_info();
    return handlers->Handle(name, request, player, kNoon);
  }
  // The ids a claim or answer closed; none when it was refused.
  template <class Request, class Reply>
  std::optional<Strings> Close(const char* name, std::uint64_t player, const Strings& ids) {
    Request request;
    for (const auto& id : ids) request.add_gift_ids(id);
    auto outcome = handlers->Handle(name, request, player, kNoon);
    // A refused request gives no value, while an accepted one that closed nothing gives an empty
    // list. The tests depend on telling these two apart.
    if (outcome.code != P::SUCCESS) return std::nullopt;
    const auto& reply = dynamic_cast<const Reply&>(*outcome.reply);
    return Strings(reply.gift_ids().begin(), reply.gift_ids().end());
  }
  // Claiming closes gifts that were SENT to the player; Reply below closes those that were ASKED
  // of him.
  std::optional<Strings> Claim(std::uint64_t player, const Strings& ids) {
    return Close<P::CClaimGifts, P::SClaimGifts>("CClaimGifts", player, ids);
  }
  std::optional<Strings> Reply(std::uint64_t player, const Strings& ids) {
    return Close<P::CReplyGifts, P::SReplyGifts>("CReplyGifts", player, ids);
  }
  void Put(const std::string& id, const std::string& from, const std::string& to, int status,
           std::int64_t at = kNoon) {
    // The store reports how many gifts it added, so anything but 1 means that the test's own data
    // did not go in.
    ASSERT_EQ(store->PutGifts({{id, from, to, status, at, 0}}), 1);
  }
};

TEST_F(GameServerGiftTest, GiftsAndAsksGoOnlyToTheNamedIdsAndAreListedForBothPlayers) {
  // Three targets with one repeated make two gifts. The ask that follows makes the third in
  // alice's list.
  auto sent = Create<P::CSendGifts>("CSendGifts", alice, {"fb-bob", "fb-cy", "fb-bob"});
  ASSERT_EQ(sent.code, P::SUCCESS) << sent.message;
  EXPECT_NE(dynamic_cast<P::SSendGifts*>(sent.reply.get()), nullptr);
  ASSERT_EQ(Create<P::CAskGifts>("CAskGifts", alice, {"fb-bob"}).code, P::SUCCESS);

  const auto mine = List(alice);
  ASSERT_EQ(mine.size(), 3u) << "one gift per friend and request";
  EXPECT_EQ(mine[0].receiver, "fb-bob");
  // No player is bound to "fb-cy", yet the gift is made and its sender sees it.
  EXPECT_EQ(mine[1].receiver, "fb-cy");
  EXPECT_EQ(mine[2].status, P::ASKED);
  for (const auto& g : mine) {
    EXPECT_EQ(g.sender, "fb-alice");
    EXPECT_TRUE(g.today);
  }
  const auto bobs = List(bob);
  ASSERT_EQ(bobs.size(), 2u);
  // Bob sees the first and third of alice's entries, equal in every field including the id; the
  // one for "fb-cy" is missing from his list.
  EXPECT_EQ(bobs[0], mine[0]);
  EXPECT_EQ(bobs[1], mine[2]);
  EXPECT_NE(mine[0].id, mine[1].id);

  // Refused, and nothing made: no target, the player's own id, an empty id, no Facebook account, no login.
  EXPECT_EQ(Create<P::CSendGifts>("CSendGifts", alice, {}).code, P::PARAMETER_ERROR);
  // One bad target refuses the whole request: "fb-bob" alone would be fine, but no gift is made
  // for him either, as the unchanged count of 3 at the end shows.
  EXPECT_EQ(Create<P::CAskGifts>("CAskGifts", alice, {"fb-bob", "fb-alice"}).code, P::PARAMETER_ERROR);
  EXPECT_EQ(Create<P::CSendGifts>("CSendGifts", alice, {""}).code, P::PARAMETER_ERROR);
  Unbind(bob);
  EXPECT_EQ(Create<P::CSendGifts>("CSendGifts", bob, {"fb-alice"}).code, P::PARAMETER_ERROR);
  EXPECT_TRUE(List(bob).empty()) << "without Facebook nobody's gifts are the player's";
  EXPECT_EQ(Create<P::CSendGifts>("CSendGifts", 0, {"fb-alice"}).code, P::PARAMETER_ERROR);
  EXPECT_EQ(List(alice).size(), 3u);
}

TEST_F(GameServerGiftTest, ClaimsAndAnswersCloseOnlyTheReceiversOpenGiftsOnceAndSayWhich) {
  // The four gifts differ in status, receiver and sender, so each rule for closing has one that
  // breaks it.
  Put("sent", "fb-alice", "fb-bob", P::SENT);
  Put("asked", "fb-alice", "fb-bob", P::ASKED);
  Put("to-cy", "fb-alice", "fb-cy", P::SENT);
  Put("by-bob", "fb-bob", "fb-alice", P::SENT);

  // Of the six ids, "asked" has the wrong status, "to-cy" is for somebody else, "by-bob" is one he
  // sent himself, and "nothing" does not exist. That leaves "sent", which is named twice and
  // closed once. The wrong ids are passed over and do not make the request fail.
  EXPECT_EQ(Claim(bob, {"asked", "to-cy", "by-bob", "nothing", "sent", "sent"}), Strings{"sent"});
  EXPECT_EQ(Claim(bob, {"sent"}), Strings{}) << "a second claim closes nothing";
  // By now "sent" is CLAIMED, and it was not an ask in the first place, so "asked" is the one id
  // that comes back.
  EXPECT_EQ(Reply(bob, {"sent", "asked", "asked"}), Strings{"asked"});
  EXPECT_EQ(Reply(bob, {"asked"}), Strings{});
  EXPECT_EQ(Claim(bob, {}), std::nullopt) << "an empty claim is refused";
  EXPECT_EQ(Claim(0, {"to-cy"}), std::nullopt);
  Unbind(bob);
  // Without a Facebook binding the claim is refused outright; bound, the same claim was accepted
  // above with an empty list.
  EXPECT_EQ(Claim(bob, {"sent"}), std::nullopt);

  Open();  // a restart keeps what was closed
  const auto alices = List(alice);
  ASSERT_EQ(alices.size(), 4u);
  // The claim left CLAIMED and the answer left HELPED, while the two gifts nobody closed are still
  // SENT. Alice sees all four, three as sender and "by-bob" as receiver.
  EXPECT_EQ(alices[0].status, P::CLAIMED);
  EXPECT_EQ(alices[1].status, P::HELPED);
  EXPECT_EQ(alices[2].status, P::SENT);
  EXPECT_EQ(alices[3].status, P::SENT);
}

TEST_F(GameServerGiftTest, TodayIsTheServersUtcDay) {
  Put("late", "fb-bob", "fb-alice", P::SENT, kMidnight + kDay - 60'000);  // 23:59
  // The last millisecond of the same day still counts as today.
  EXPECT_TRUE(List(alice, kMidnight + kDay - 1)[0].today);
  // A rule of "within the last 24 hours" would pass the check above and fail here.
  EXPECT_FALSE(List(alice, kMidnight + kDay + 60'000)[0].today) << "00:01 the next day, two minutes on";
  // One millisecond before midnight belongs to the day before, so a gift dated later than the
  // request is not today's either.
  EXPECT_FALSE(List(alice, kMidnight - 1)[0].today);
}

TEST_F(GameServerGiftTest, TheGiftFileAddsNewGiftsAndNeverReopensAClaimedOne) {
  const auto path = dir / "gifts.json";
  settings.giftsFile = path.string();
  // The creation time is spliced in as a number between two raw strings, one second after
  // midnight. The second gift has no time and is accepted all the same.
  std::ofstream(path) << R"({"gifts": [
      {"giftId": "file-1", "senderFacebookId": "fb-cy", "receiverFacebookId": "fb-alice", "giftStatus": "SENT",
       "createdAt": )" << kMidnight + 1000 << R"(},
      {"giftId": "file-2", "senderFacebookId": "fb-cy", "receiverFacebookId": "fb-alice", "giftStatus": "ASKED"}]})";
  auto listed = List(alice);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].id, "file-1");
  EXPECT_TRUE(listed[0].today);
  EXPECT_FALSE(List(alice, kMidnight + 2 * kDay)[0].today);
  EXPECT_EQ(listed[1].status, P::ASKED);
  EXPECT_EQ(Claim(alice, {"file-1"}), Strings{"file-1"});
  // The file still says SENT, so the status must come from the store, where the claim was saved.
  EXPECT_EQ(List(alice)[0].status, P::CLAIMED) << "read again, the file does not reopen it";
  EXPECT_EQ(Claim(alice, {"file-1"}), Strings{});

  // In order: text cut off, an object in place of the list, an entry that is not an object, no
  // gift id, no sender, an unknown key, "isToday", a time given as text, and one id twice.
  // "isToday" is refused although replies carry it, because it is worked out for each request and
  // cannot be set.
  for (const char* bad : {"{", R"({"gifts": {}})", R"({"gifts": [7]})",
                          R"({"gifts": [{"senderFacebookId": "a", "receiverFacebookId": "b"}]})",
                          R"({"gifts": [{"giftId": "x", "receiverFacebookId": "b"}]})",
                          R"({"gifts": [{"giftId": "x", "senderFacebookId": "a", "receiverFacebookId": "b", "y": 1}]})",
                          R"({"gifts": [{"giftId": "x", "senderFacebookId": "a", "receiverFacebookId": "b",
                              "isToday": true}]})",
                          R"({"gifts": [{"giftId": "x", "senderFacebookId": "a", "receiverFacebookId": "b",
                              "createdAt": "soon"}]})",
                          R"({"gifts": [{"giftId": "x", "senderFacebookId": "a", "receiverFacebookId": "b"},
                                        {"giftId": "x", "senderFacebookId": "a", "receiverFacebookId": "c"}]})"}) {
    std::string error;
    EXPECT_FALSE(Loopback::ParseGifts(bad, kNoon, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  std::ofstream(path) << "{";
  // The handler is called directly because List expects success.
  auto outcome = handlers->Handle("CListGifts", P::CListGifts{}, alice, kNoon);
  EXPECT_EQ(outcome.code, P::UNKNOWN_ERROR) << "a half-written file is not \"no gifts\"";
  // With a good file this claim would give an empty list, since "file-2" is an ask; no value shows
  // that the broken file refused the request.
  EXPECT_EQ(Claim(alice, {"file-2"}), std::nullopt);
}

}  // namespace

}  // namespace game_server_gift_test
