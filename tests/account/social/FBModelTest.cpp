// The friends and gifts model: how a gift list fills the send, ask and gift
// lists, sending and asking, the daily claim cap by UTC day, claim and answer
// replies checked against their requests, and the prompt rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FBModelFixture.h"
#include "account/mail/MailModel.h"
#include "app/RedPointCenter.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace fbtest {
namespace {

using Corvane::UIManager;
using Strings = std::vector<std::string>;

class FBModelTest : public FBModelFixture {};

TEST_F(FBModelTest, EachListedGiftChangesTheListsByWhoSentItItsStatusAndDay) {
  // The three flags are the expected state once the friend list and the gift list have both
  // arrived.
  struct Case {
    const char* what;
    P::Gift gift;
    bool canSendToAnn, canAskAnn, listed;
  };
  // The table sets out the rule: a gift of mine blocks sending and an ask of mine blocks asking,
  // each only while it is marked as today's. What others sent me blocks neither, and is listed
  // only while SENT or ASKED, whatever its day.
  const std::vector<Case> cases = {
      {"own gift today", MakeGift("g", "me", "ann", P::SENT), false, true, false},
      {"own gift claimed today", MakeGift("g", "me", "ann", P::CLAIMED), false, true, false},
      {"own gift claimed earlier", MakeGift("g", "me", "ann", P::CLAIMED, false), true, true, false},
      {"own ask today", MakeGift("g", "me", "ann", P::ASKED), true, false, false},
      {"own ask answered today", MakeGift("g", "me", "ann", P::HELPED), true, false, false},
      {"own ask answered earlier", MakeGift("g", "me", "ann", P::HELPED, false), true, true, false},
      {"received gift", MakeGift("g", "ann", "me", P::SENT, false), true, true, true},
      {"received ask", MakeGift("g", "ann", "me", P::ASKED), true, true, true},
      {"received gift claimed", MakeGift("g", "ann", "me", P::CLAIMED), true, true, false},
      {"received ask answered", MakeGift("g", "ann", "me", P::HELPED), true, true, false},
      {"between two others", MakeGift("g", "ann", "bob", P::SENT), true, true, false},
  };
  // The rows share one model and one gift id, so they also show that a new list replaces the old
  // state: "own gift claimed earlier" expects ann to be open again straight after two rows that
  // blocked her.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ServeGifts({c.gift});
    // The events of the previous row must go, since the check below compares the whole sequence.
    events.clear();
    Friends({"ann", "bob"});
    EXPECT_EQ(M().IsCanSendingTo("ann"), c.canSendToAnn);
    EXPECT_EQ(M().IsCanAskingFor("ann"), c.canAskAnn);
    // A gift that touches ann leaves bob open, even in the last row, where he is the receiver of a
    // gift from someone else.
    EXPECT_TRUE(M().IsCanSendingTo("bob") && M().IsCanAskingFor("bob"));
    EXPECT_EQ(M().FBGifts().contains("g"), c.listed);
    // The exact order is checked, and that each refresh is sent once for one friend list.
    EXPECT_EQ(events, (Strings{"REFRESH_FRIEND_MAIL", "REFRESH_FACEBOOK_FRIENDS", "REFRESH_MAILBOX_VISIBLE"}));
  }
}

TEST_F(FBModelTest, AGiftsOrderCountsEveryListedGiftAndAGiftWithoutStatusIsAGift) {
  // Built by hand because MakeGift would set a status; leaving it out is the point of this entry.
  P::Gift noStatus;
  noStatus.set_gift_id("plain");
  noStatus.set_sender_facebook_id("bob");
  noStatus.set_receiver_facebook_id("me");
  ServeGifts({MakeGift("done", "ann", "me", P::CLAIMED), MakeGift("mine", "me", "bob", P::SENT),
              MakeGift("ask", "ann", "me", P::ASKED), noStatus});
  Friends({"ann", "bob"});
  // The claimed gift and my own gift are dropped from the list.
  ASSERT_EQ(GiftKeys(), (Strings{"ask", "plain"}));
  // Order is the position in the server's list before dropping: done 0, mine 1, ask 2, plain 3.
  // Numbering only the kept gifts would give 0 and 1 here.
  EXPECT_EQ(M().FBGifts().at("ask").Order, 2);
  EXPECT_EQ(M().FBGifts().at("plain").Order, 3);
  EXPECT_EQ(M().FBGifts().at("plain").Gift.gift_status(), P::SENT);
  // Friends are numbered from zero as well, in the order they were delivered, so bob comes after
  // ann with 1.
  EXPECT_EQ(M().FBFriends().at("bob").Order, 1);
  EXPECT_EQ(M().FBFriends().at("bob").Info.Name, "name of bob");
}

TEST_F(FBModelTest, WithoutAFriendListNothingIsListedAndSendingToAllSendsNothing) {
  // The server does have a gift, so the empty lists below come from the absent friend list and not
  // from an empty reply.
  ServeGifts({MakeGift("g", "ann", "me", P::SENT)});
  M().RequestGifts();
  Settle();
  EXPECT_TRUE(M().FBFriendsSendingTo().empty());
  EXPECT_TRUE(M().FBFriendsAskingFor().empty());
  M().SendAllGifts();
  M().AskAllGifts();
  // An explicit empty list of ids is treated like having no friends: no request goes out, so the
  // server never has to answer one without ids.
  M().SendGifts({});
  M().ClaimGifts({});
  M().ReplyGifts({});
  Settle();
  EXPECT_TRUE(Requests<P::CSendGifts>("CSendGifts").empty());
  EXPECT_TRUE(Requests<P::CAskGifts>("CAskGifts").empty());
  EXPECT_TRUE(Requests<P::CClaimGifts>("CClaimGifts").empty());
  EXPECT_TRUE(Requests<P::CReplyGifts>("CReplyGifts").empty());
}

TEST_F(FBModelTest, SendingOrAskingAllIsOneRequestAndItsReplyTakesTheFriendsOffTheList) {
  // Sending and asking go through the same steps and must not disturb each other: after one, the
  // other list still holds all three friends.
  for (const bool ask : {false, true}) {
    SCOPED_TRACE(ask ? "ask" : "send");
    // The second pass delivers the friends again with an empty gift list. That puts back the ones
    // the first pass took off the send list, which the ask pass then expects to be full.
    Friends({"ann", "bob", "cy"});
    if (ask) M().AskAllGifts();
    else M().SendAllGifts();
    Settle();
    const Strings all{"ann", "bob", "cy"};
    if (ask) {
      auto sent = Requests<P::CAskGifts>("CAskGifts");
      // Still one request on the second pass, because each kind of request is sent in its own pass
      // only.
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(Strings(sent[0].target_facebook_ids().begin(), sent[0].target_facebook_ids().end()), all);
      EXPECT_TRUE(sent[0].has_gift_info()) << "an empty gift info goes with every ask";
      EXPECT_TRUE(M().FBFriendsAskingFor().empty());
      EXPECT_EQ(Keys(M().FBFriendsSendingTo()), all);
      // One event carries all three ids.
      EXPECT_EQ(askedFor, std::vector<Strings>{all});
    } else {
      auto sent = Requests<P::CSendGifts>("CSendGifts");
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(Strings(sent[0].target_facebook_ids().begin(), sent[0].target_facebook_ids().end()), all);
      EXPECT_TRUE(sent[0].has_gift_info());
      EXPECT_TRUE(M().FBFriendsSendingTo().empty());
      EXPECT_EQ(Keys(M().FBFriendsAskingFor()), all);
      EXPECT_EQ(sentTo, std::vector<Strings>{all});
    }
  }
}

TEST_F(FBModelTest, AFailedSendKeepsTheFriendsOnTheList) {
  Friends({"ann"});
  // Set after the friends have arrived, so only the send itself fails.
  server.On("CSendGifts", [](const ApiCall&) { return ApiReply::Error(P::UNKNOWN_ERROR, "down"); });
  M().SendGifts({"ann"});
  Settle();
  EXPECT_TRUE(M().IsCanSendingTo("ann"));
  // No event either: listeners hear of a gift only once the server has accepted it.
  EXPECT_TRUE(sentTo.empty());
}

// ---- the daily claim cap ----

class FBModelCapTest : public FBModelFixture {
 protected:
  // Three gifts from three different friends, so that claiming one changes the send list for its
  // own sender and leaves the others' gifts in place.
  void SetUp() override {
    FBModelFixture::SetUp();
    // The counts in the tests below are chosen around a cap of 5. A fatal failure in SetUp keeps
    // the test body from running, so another cap shows up here and not as a row of odd numbers.
    ASSERT_EQ(FBModel::DailyClaimLimit(), 5) << "the shipped configuration's cap";
    ServeGifts({MakeGift("g1", "ann", "me", P::SENT), MakeGift("g2", "bob", "me", P::SENT),
                MakeGift("g3", "cy", "me", P::SENT)});
    Friends({"ann", "bob", "cy"});
  }
  void ClaimedToday(int count, int64_t at) {
    // Writes the save directly, as if claims had been made earlier. The count weighs on the cap
    // only if the time falls on the same UTC day as now.
    Cook().LastAcceptEnergyCount = count;
    Cook().LastAcceptEnergyTime = at;
  }
  // Null while no limit notice is open, which is how a test tells that a claim was not refused.
  static NoticeController* Notice() { return UIManager::Instance()->GetUIWindow<NoticeController>(); }
};

TEST_F(FBModelCapTest, AClaimOverTheDaysCapShowsTheLimitAndOneWithinItReachesTheCap) {
  // With 4 used, a claim for two would reach 6 and is refused whole, while a claim for one reaches
  // exactly 5 and is let through.
  ClaimedToday(4, now - 3'600'000);
  const int energy = Energy();
  M().ClaimGifts({"g1", "g2"});
  Settle();
  ASSERT_NE(Notice(), nullptr) << "the limit notice";
  const std::string text = Notice()->Data.DescString;
  // The cap is looked for between spaces, so that a 5 inside a longer number does not count.
  EXPECT_NE(text.find(" 5 "), std::string::npos) << text;
  EXPECT_EQ(text.find("&key"), std::string::npos) << "localized: " << text;
  // The refusal is made before anything is sent, and the model does not cut the claim down to the
  // one gift that would still fit.
  EXPECT_TRUE(Requests<P::CClaimGifts>("CClaimGifts").empty());
  EXPECT_EQ(Cook().LastAcceptEnergyCount(), 4);

  M().ClaimGifts({"g1"});
  Settle();
  // One gift is worth one energy.
  EXPECT_EQ(Energy(), energy + 1);
  EXPECT_EQ(Cook().LastAcceptEnergyCount(), 5);
  // The time of the claim is saved with the count, since the next claim needs both to tell whether
  // the count is still today's.
  EXPECT_EQ(Cook().LastAcceptEnergyTime(), now);
  EXPECT_EQ(GiftKeys(), (Strings{"g2", "g3"}));
  EXPECT_FALSE(M().IsCanSendingTo("ann")) << "the sender of a claimed gift leaves the send list";
  EXPECT_EQ(claimedIds, Strings{"g1"});
}

TEST_F(FBModelCapTest, ANewUtcDayStartsTheCountAgainEvenWithinADay) {
  // The saved 5 would fill the cap if the rule were 24 hours. Since midnight has passed, counting
  // starts at 0 and the two gifts make 2.
  ClaimedToday(5, kMidnight + kDay - 60'000);  // 23:59
  now = kMidnight + kDay + 60'000;              // 00:01, two minutes later
  M().ClaimGifts({"g1", "g2"});
  Settle();
  EXPECT_EQ(Notice(), nullptr);
  EXPECT_EQ(Cook().LastAcceptEnergyCount(), 2);

  // The opposite case: 23 hours and 58 minutes apart but on one UTC day, so the 4 still counts and
  // one more makes 5.
  ClaimedToday(4, kMidnight + 60'000);  // 00:01
  now = kMidnight + kDay - 60'000;      // 23:59 the same day
  M().ClaimGifts({"g3"});
  Settle();
  EXPECT_EQ(Cook().LastAcceptEnergyCount(), 5);
}

TEST_F(FBModelCapTest, ClaimsStillUnderWayCountAgainstTheCap) {
  // One place is left. The first claim takes it while its reply is still out, so the second is
  // weighed as 4 saved plus 1 pending plus 1 new, which is 6.
  ClaimedToday(4, now);
  M().ClaimGifts({"g1"});
  M().ClaimGifts({"g2"});  // before the first reply
  // Checked before settling: the second claim is refused during the call itself, without waiting
  // for the first reply.
  ASSERT_NE(Notice(), nullptr);
  Settle();
  EXPECT_EQ(Requests<P::CClaimGifts>("CClaimGifts").size(), 1u);
  EXPECT_EQ(Cook().LastAcceptEnergyCount(), 5);
  // Once the reply is in, the claim has moved from pending to the saved count and must not be
  // counted in both.
  EXPECT_EQ(M().PendingClaims(), 0);
}

TEST_F(FBModelCapTest, AFailedClaimKeepsTheGiftAndTheCount) {
  ClaimedToday(1, now);
  // The server refuses the claim, so the energy, the saved count and the gift must all stay as
  // they were before it.
  claimAnswer = [](const P::CClaimGifts&) { return ApiReply::Error(P::UNKNOWN_ERROR, "down"); };
  const int energy = Energy();
  M().ClaimGifts({"g1"});
  Settle();
  EXPECT_EQ(Energy(), energy);
  EXPECT_EQ(Cook().LastAcceptEnergyCount(), 1);
  EXPECT_TRUE(M().FBGifts().contains("g1"));
  EXPECT_EQ(M().PendingClaims(), 0) << "a failed claim no longer holds its place under the cap";
}

TEST_F(FBModelCapTest, AClaimReplyGrantsOnlyForIdsItsRequestAskedEachOnce) {
  claimAnswer = [](const P::CClaimGifts&) {
    P::SClaimGifts reply;
    for (const char* id : {"g1", "g1", "g3"}) reply.add_gift_ids(id);  // g2 left out, g1 twice, g3 not asked
    return ApiReply::With(reply);
  };
  const int energy = Energy();
  M().ClaimGifts({"g1", "g2"});
  Settle();
  // Three ids come back but only g1 was both asked for and granted, and its repeat is ignored, so
  // energy and count rise by 1, not by 2 or 3.
  EXPECT_EQ(Energy(), energy + 1);
  EXPECT_EQ(Cook().LastAcceptEnergyCount(), 1);
  // g2 stays because the reply left it out, and g3 stays although the reply names it, because this
  // request did not ask for it.
  EXPECT_EQ(GiftKeys(), (Strings{"g2", "g3"}));
  EXPECT_EQ(claimedIds, Strings{"g1"});
}

TEST_F(FBModelTest, AnAnswerReplyRemovesOnlyAskedIdsAndGrantsNothing) {
  ServeGifts({MakeGift("a1", "ann", "me", P::ASKED), MakeGift("a2", "bob", "me", P::ASKED)});
  Friends({"ann", "bob"});
  replyAnswer = [](const P::CReplyGifts&) {
    P::SReplyGifts reply;
    // a2 is a real entry in the gift list but was not part of the request, so it must survive the
    // reply.
    for (const char* id : {"a1", "a2"}) reply.add_gift_ids(id);
    return ApiReply::With(reply);
  };
  const int energy = Energy();
  M().ReplyGifts({"a1"});
  Settle();
  EXPECT_EQ(GiftKeys(), Strings{"a2"});
  EXPECT_EQ(repliedIds, Strings{"a1"});
  // Answering a friend's ask gives energy to the friend, not to this player.
  EXPECT_EQ(Energy(), energy);
  EXPECT_EQ(Cook().LastAcceptEnergyCount(), 0) << "answers have no cap";
}

TEST_F(FBModelTest, TheFriendBadgeShowsUnreadGiftsOnlyWithFriends) {
  RedPointCenter::Instance()->Init();
  ServeGifts({MakeGift("g1", "ann", "me", P::SENT)});
  // The gift reaches the model, but without friends neither the check nor the badge may show it.
  M().RequestGifts();  // no friend list yet
  Settle();
  EXPECT_FALSE(M().CheckIsNoReadHaveFriendGifts());
  EXPECT_EQ(RedPointCenter::Instance()->Get("mailbox.friend"), 0);
  Friends({"ann"});
  EXPECT_TRUE(M().CheckIsNoReadHaveFriendGifts());
  EXPECT_EQ(RedPointCenter::Instance()->Get("mailbox.friend"), 1);
  // Read state lives in the mail model and is looked up by gift id.
  Corvane::MailModel::Instance()->SetIsReadStateById("g1", true);
  EXPECT_FALSE(M().CheckIsNoReadHaveFriendGifts());
  // No settling in between: the badge follows the read mark at once.
  EXPECT_EQ(RedPointCenter::Instance()->Get("mailbox.friend"), 0);
}

TEST_F(FBModelTest, TheFriendListComesFromItsSourceOnlyWhileFacebookIsBound) {
  int asked = 0;
  // Counts its calls and delivers during the call, so a source that was never consulted can be
  // told from one that delivered nobody.
  FBModel::SetFriendListSource([&](auto deliver) {
    ++asked;
    deliver({{"ann", "Ann", ""}, {"bob", "Bob", ""}});
  });
  // While unbound the source is not even asked, so no list can arrive for a player without a
  // Facebook id.
  Bind("");
  M().RequestFacebookFriendsList();
  Settle();
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(M().FBFriends().empty());

  Bind("me");
  // Nothing below requests gifts by itself, so g1 can only come in as a result of the friend list.
  ServeGifts({MakeGift("g1", "ann", "me", P::SENT)});
  M().RequestFacebookFriendsList();
  Settle();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Keys(M().FBFriends()), (Strings{"ann", "bob"}));
  EXPECT_EQ(GiftKeys(), Strings{"g1"}) << "the friend list asks for the gifts";
}

// ---- prompt rules ----

class FBModelPromptTest : public FBModelFixture {
 protected:
  // The levels are read from the configuration, so the tests keep working when the unlock levels
  // change there.
  static void Unlock() {
    const auto& global = Corvane::GameConfigManager::Instance()->GlobalConfig;
    ASSERT_TRUE(global);
    CommonUtils::LevelPassed(global->LikeUsUnlockLevel());
    CommonUtils::LevelPassed(global->FacebookLoginUnlockLevel());
  }
  // Both prompts depend on the last level having been won, a flag kept outside the model.
  static void Won(bool won) { ::ClientMgr::Instance()->SetIsLastLevelSuccess(won); }
  static bool WonFlag() { return ::ClientMgr::Instance()->GetLastLevelSuccess(); }
};

TEST_F(FBModelPromptTest, EachPromptComesBackAfterUtcMidnightNotWithinTheSameDay) {
  Unlock();
  const int64_t lateEvening = kMidnight + kDay - 60'000;  // 23:59
  const int64_t nextMorning = kMidnight + kDay + 60'000;  // 00:01

  // Like-our-page, for a bound player.
  Cook().LikeUsData->Dt = lateEvening;
  Won(true);
  // Half a minute after the recorded time and still before midnight, so the prompt counts as shown
  // today.
  now = lateEvening + 30'000;
  EXPECT_FALSE(M().ShouldPopUpFBLikeUs()) << "shown today";
  now = nextMorning;
  EXPECT_TRUE(M().ShouldPopUpFBLikeUs()) << "a new UTC day, two minutes on";
  M().RecordLikeUsPopToday();
  EXPECT_EQ(Cook().LikeUsData->Dt(), nextMorning);
  EXPECT_FALSE(M().ShouldPopUpFBLikeUs());
  // A full day on, the once-a-day rule would allow the prompt again, which leaves the like as the
  // only reason for the refusal.
  now = nextMorning + kDay;
  M().LikeUs();
  EXPECT_FALSE(M().ShouldPopUpFBLikeUs()) << "never again once liked";

  // The binding prompt, for a player not bound.
  Bind("");
  // The clock goes back to the evening, as the binding prompt keeps a time of its own that nothing
  // above has set.
  now = lateEvening;
  EXPECT_TRUE(M().IsShouldPopFBLoginFirst()) << "never offered";
  // Asking the rule also sets this flag when no offer was ever recorded.
  EXPECT_TRUE(M().IsFirstBindPop);
  // Cleared by hand so the check after midnight shows that a later yes does not set it again.
  M().IsFirstBindPop = false;
  // Records the offer under the current clock, and from here on the day rule applies.
  M().PopFBLoginFirst();
  EXPECT_EQ(Cook().FacebookLoginLastPopTime(), lateEvening);
  now = lateEvening + 30'000;
  EXPECT_FALSE(M().IsShouldPopFBLoginFirst());
  now = nextMorning;
  EXPECT_TRUE(M().IsShouldPopFBLoginFirst());
  EXPECT_FALSE(M().IsFirstBindPop) << "only a player never offered is a first offer";
  EXPECT_TRUE(M().ShouldShowFBBindingIcon());

  Bind("me");
  // The clock has not moved since the same call said yes, so only the binding can have changed the
  // answer.
  EXPECT_FALSE(M().IsShouldPopFBLoginFirst()) << "binding stops the prompt at once";
  EXPECT_FALSE(M().ShouldShowFBBindingIcon());
}

TEST_F(FBModelPromptTest, ARulesCheckLeavesTheWonLevelFlagAsItFoundIt) {
  Unlock();
  struct Case {
    const char* what;
    bool bound, won, answer;
    // A pointer to the rule lets one table cover both prompts.
    bool (FBModel::*rule)();
  };
  // The two prompts want opposite binding: the like prompt needs a bound player, the binding
  // prompt an unbound one, and each also needs a win.
  const std::vector<Case> cases = {
      {"like after a win", true, true, true, &FBModel::ShouldPopUpFBLikeUs},
      {"like without a win", true, false, false, &FBModel::ShouldPopUpFBLikeUs},
      {"like unbound", false, true, false, &FBModel::ShouldPopUpFBLikeUs},
      {"binding after a win", false, true, true, &FBModel::IsShouldPopFBLoginFirst},
      {"binding without a win", false, false, false, &FBModel::IsShouldPopFBLoginFirst},
      {"binding while bound", true, true, false, &FBModel::IsShouldPopFBLoginFirst},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bind(c.bound ? "me" : "");
    Won(c.won);
    EXPECT_EQ((M().*c.rule)(), c.answer);
    // Asking must not use up the win, or whichever rule is asked first would silence the other.
    EXPECT_EQ(WonFlag(), c.won);
  }
}

TEST_F(FBModelPromptTest, APromptWaitsForItsUnlockLevel) {
  // Bound and with a win, the like prompt lacks only its unlock level; after unbinding, the same
  // is true of the binding prompt.
  Won(true);
  EXPECT_FALSE(M().ShouldPopUpFBLikeUs());
  Bind("");
  EXPECT_FALSE(M().IsShouldPopFBLoginFirst());
  Unlock();
  // Nothing but the levels changed since the refusal above.
  EXPECT_TRUE(M().IsShouldPopFBLoginFirst());
}

}  // namespace
}  // namespace fbtest
