// Coupons from links against a scripted server: when a claim goes out (the
// link, the kept raw query, the login), what each answer leaves waiting, and
// the reward window that grants a coupon's rewards once.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "account/coupon/CouponController.h"
#include "account/coupon/DeepLinkModel.h"
#include "account/mail/MailFixture.h"
#include "config/LocalizationManager.h"
#include "protocol/coupon.proto.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "protocol/error_code.proto.h"
#include "sdk/SDKEvents.h"
#include "sdk/Utils.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace coupontest {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Corvane::CouponController;
using Corvane::DeepLinkModel;
using testsupport::ApiCall;
using testsupport::ApiReply;

// Builds a successful answer. Rewards come as a list of pairs rather than a map, so a test can
// repeat a kind and fix the order. The coupon is present even with no rewards, unlike in a bare
// SClaimCoupon.
P::SClaimCoupon Reply(std::vector<std::pair<std::string, int>> rewards) {
  P::SClaimCoupon reply;
  reply.mutable_coupon()->set_title("A gift");
  for (const auto& [kind, amount] : rewards) {
    auto* reward = reply.mutable_coupon()->add_rewards();
    reward->set_reward_type(kind);
    reward->set_reward_value(static_cast<uint32_t>(amount));
  }
  return reply;
}

// Adds a coupon answer to the mail fixture's server and login. A test sets the answer, sends a
// link, settles, and then reads the model: `couponId` is the coupon still waiting, `CouponList`
// the outcomes not shown yet.
class DeepLinkCouponTest : public mailtest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    // The model falls back on this saved query when it has no coupon, so one left by an earlier
    // test would cause an extra claim.
    engine::Preferences::DeleteKey(DeepLinkModel::kRawQueryKey);
    D().Reset();
    // The id is recorded before the answer goes out, so refused claims are counted too. `lock` is
    // the mail fixture's mutex, shared by all its handlers.
    server.On("CClaimCoupon", [this](const ApiCall& call) {
      const auto& request = dynamic_cast<const P::CClaimCoupon&>(*call.message);
      std::lock_guard guard(lock);
      couponClaims.push_back(request.coupon_id());
      return answer;
    });
  }
  static DeepLinkModel& D() { return DeepLinkModel::Instance(); }
  // The answer stays in force for every later claim until it is replaced.
  void Answer(ApiReply reply) {
    std::lock_guard guard(lock);
    answer = std::move(reply);
  }
  std::vector<std::string> CouponClaims() {
    std::lock_guard guard(lock);
    return couponClaims;
  }
  // Calls the model's link handler directly with the parsed query. The event is given the address
  // of a local, so it must be handled before this function returns.
  static void Link(const std::string& query) {
    CorvaneKit::DeepLinkEvent e;
    auto parsed = CorvaneKit::Utils::ParseQueryString(query);
    e.Data(&parsed);
    D().OnWorking(e);
  }
  // Null when no window is open, and also when the top one is of another kind.
  static ::NoticeController* TopNotice() {
    auto& stack = Corvane::UIManager::Instance()->mStackWindows;
    return stack.empty() ? nullptr : dynamic_cast<::NoticeController*>(stack.back().Get());
  }

  ApiReply answer = ApiReply::With(Reply({{kGem, 5}}));
  std::vector<std::string> couponClaims;
};

TEST_F(DeepLinkCouponTest, ALinkClaimsOnlyWhenLoggedInAndTheNextTryAfterLoginClaimsIt) {
  // The mail fixture starts logged in, so the login has to be taken away first.
  CorvaneKit::Account::AccountManager::Instance()->Clear();
  Link("route=coupon&couponId=C1");
  Settle();
  EXPECT_TRUE(CouponClaims().empty()) << "logged out: the coupon waits";
  EXPECT_EQ(D().couponId, "C1");

  P::SLogin login;
  login.set_token("token");
  login.set_expire(3'600'000);
  CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
  // No new link is sent: the claim uses the id kept from the one that arrived while logged out.
  D().TryClaimCoupon();
  Settle();
  EXPECT_EQ(CouponClaims(), std::vector<std::string>{"C1"});
  ASSERT_EQ(D().CouponList.size(), 1u);
  // Once rewarded, the coupon is no longer waiting; it has moved into the list of outcomes.
  EXPECT_TRUE(D().couponId.empty());
}

TEST_F(DeepLinkCouponTest, LinksThatNameNoCouponOnlyClearTheKeptQueryAndTheKeptQueryIsAFallback) {
  // Another route, a missing id and an empty id. A query is saved afresh for each, so every round
  // shows by itself that the link removes it, and none of the three may lead to a claim.
  for (const char* query : {"route=other&couponId=C1", "route=coupon", "route=coupon&couponId="}) {
    SCOPED_TRACE(query);
    engine::Preferences::SetString(DeepLinkModel::kRawQueryKey, "couponId=X");
    Link(query);
    Settle();
    EXPECT_FALSE(engine::Preferences::HasKey(DeepLinkModel::kRawQueryKey));
  }
  EXPECT_TRUE(CouponClaims().empty());

  // Here no link arrives and no id is waiting, so the saved query is the only source of the
  // coupon.
  engine::Preferences::SetString(DeepLinkModel::kRawQueryKey, "route=coupon&couponId=KEPT");
  D().TryClaimCoupon();
  Settle();
  EXPECT_EQ(CouponClaims(), std::vector<std::string>{"KEPT"});
  EXPECT_FALSE(engine::Preferences::HasKey(DeepLinkModel::kRawQueryKey)) << "the rewarded claim ends it";
}

TEST_F(DeepLinkCouponTest, TheSameLinkTwiceBeforeItsAnswerIsClaimedOnce) {
  Link("route=coupon&couponId=C1");
  // Sent before any Settle, so the first answer has not been handled yet and the id is still
  // waiting when the second link comes.
  Link("route=coupon&couponId=C1");
  Settle();
  EXPECT_EQ(CouponClaims().size(), 1u);
  EXPECT_EQ(D().CouponList.size(), 1u);
}

TEST_F(DeepLinkCouponTest, EachAnswerLeavesWhatItShould) {
  // In every row exactly one of `waitingAfter` and `outcome` is true: a coupon is either kept for
  // another try or finished with something to show.
  struct Case {
    const char* name;
    ApiReply reply;
    bool waitingAfter;     // the id stays for the next loading
    bool outcome;          // something is queued to show
    bool isError;
    std::string desc;
  };
  // The four coupon errors are final and queue a text. PARAMETER_ERROR says nothing about the
  // coupon, so the id is kept. A reply whose reward kinds are all unknown is treated like one
  // without a coupon: nothing to show, and the id stays.
  const std::vector<Case> cases = {
      {"rewards", ApiReply::With(Reply({{kGem, 3}})), false, true, false, ""},
      {"only unknown kinds", ApiReply::With(Reply({{"REWARD_no_such_name", 3}})), true, false, false, ""},
      {"no coupon at all", ApiReply::With(P::SClaimCoupon()), true, false, false, ""},
      {"not exists", ApiReply::Error(P::COUPON_NOT_EXISTS_ERROR), false, true, true, "UI_errmsg_coupon_not_exists_error"},
      {"claimed", ApiReply::Error(P::COUPON_ALREADY_CLAIMED_ERROR), false, true, true,
       "UI_errmsg_coupon_already_claimed_error"},
      {"expired", ApiReply::Error(P::COUPON_EXPIRE_ERROR), false, true, true, "UI_errmsg_coupon_expire_error"},
      {"no more", ApiReply::Error(P::COUPON_NO_MORE_ERROR), false, true, true, "UI_errmsg_coupon_no_more_error"},
      {"another refusal", ApiReply::Error(P::PARAMETER_ERROR), true, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An id or outcome left from the row before would spoil both checks below, which expect an
    // exact state.
    D().Reset();
    Answer(c.reply);
    Link("route=coupon&couponId=C-" + std::string(c.name));
    Settle();
    EXPECT_EQ(!D().couponId.empty(), c.waitingAfter);
    // Fatal on purpose: front() on an empty list would be undefined behaviour.
    ASSERT_EQ(D().CouponList.size(), c.outcome ? 1u : 0u);
    if (!c.outcome) continue;
    EXPECT_EQ(D().CouponList.front().IsError, c.isError);
    if (c.isError) {
      EXPECT_EQ(D().CouponList.front().desc, c.desc);
    }
  }
}

TEST_F(DeepLinkCouponTest, ARefusalShowsItsTextWithoutCloseButtonAndDoesNotHoldTheQueue) {
  Answer(ApiReply::Error(P::COUPON_EXPIRE_ERROR));
  Link("route=coupon&couponId=OLD");
  Settle();
  // False means that no reward window was opened; the refusal is still shown and leaves the list.
  EXPECT_FALSE(D().GiveCoupon());
  Step(2);
  auto* notice = TopNotice();
  ASSERT_NE(notice, nullptr);
  // The outcome holds the bare key, while the notice holds the finished text, so the expected
  // value is localized with the "&key." prefix added.
  EXPECT_EQ(notice->Data.DescString, Corvane::UIRoot::LocalizePlainText("&key.UI_errmsg_coupon_expire_error"));
  EXPECT_FALSE(notice->Data.HasCloseButton);
  EXPECT_TRUE(D().CouponList.empty());
}

TEST_F(DeepLinkCouponTest, ARepeatedKindKeepsItsLastAmountAndTheButtonGrantsOnce) {
  // Amounts of one kind are not added up: 5 and then 7 give 7, not 12. The unknown kind between
  // them is skipped without spoiling the rest.
  Answer(ApiReply::With(Reply({{kGem, 5}, {"REWARD_no_such_name", 9}, {kGem, 7}})));
  Link("route=coupon&couponId=TWICE");
  Settle();
  ASSERT_EQ(D().CouponList.size(), 1u);
  const int gem = Corvane::MailModel::ParseRewardId(kGem);
  EXPECT_EQ(D().CouponList.front().Items, (std::map<int, int>{{gem, 7}})) << "the later amount replaces the earlier";

  // Read after the claim has settled, so the difference at the end comes from the window alone.
  const int before = Diamonds();
  ASSERT_TRUE(D().GiveCoupon());
  Step(2);
  auto& stack = Corvane::UIManager::Instance()->mStackWindows;
  ASSERT_FALSE(stack.empty());
  auto* window = dynamic_cast<CouponController*>(stack.back().Get());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->view.ContentNode);
  // One row per kind left in `Items`, not per reward in the reply, which had three.
  EXPECT_EQ(window->view.ContentNode->ChildCount(), 1);
  EXPECT_EQ(Diamonds(), before) << "nothing before the button";
  // The handler is then called a second time, before any frame lets the window finish closing. The
  // balance must rise by 7, not 14.
  window->view.Button->Press();
  window->OnButtonClick();  // a second press on the closing window
  Step(3);
  EXPECT_EQ(Diamonds(), before + 7);
  EXPECT_FALSE(D().GiveCoupon()) << "the outcome was shown once";
}

TEST_F(DeepLinkCouponTest, TwoOutcomesShowOnePerCallOldestFirst) {
  Answer(ApiReply::With(Reply({{kGem, 1}})));
  Link("route=coupon&couponId=FIRST");
  // The first claim has to be answered before the scripted answer changes, or it could receive the
  // refusal. It also fixes the order in the list.
  Settle();
  Answer(ApiReply::Error(P::COUPON_NOT_EXISTS_ERROR));
  Link("route=coupon&couponId=SECOND");
  Settle();
  ASSERT_EQ(D().CouponList.size(), 2u);
  // The return value tells the two apart: true for the reward window, false for the notice. Each
  // call takes one outcome off the front.
  EXPECT_TRUE(D().GiveCoupon()) << "the rewards first";
  EXPECT_FALSE(D().GiveCoupon()) << "then the refusal";
  EXPECT_TRUE(D().CouponList.empty());
}

}  // namespace
}  // namespace coupontest
