// The loopback server's coupons: put in the store or read from the coupon
// file, redeemed once per player (also after a restart), and each refusal
// answered with its own error code; a broken file is reported, not read as
// "no such coupon".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game_server/Coupons.h"
#include "ServerStoreFixture.h"
#include "game_server/Handlers.h"
#include "game_server/Settings.h"
#include "game_server/Store.h"
#include "protocol/Protocol.h"

namespace game_server_coupon_test {

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Loopback::Handlers;
using Loopback::Store;

// Sends coupon claims through Handlers::Handle and checks the answer's code and rewards. Put
// writes a coupon straight into the store, or a test names a coupon file in settings, and Claim
// then asks as a given player. Store, handlers, settings, directory and the players alice and bob
// come from the fixture, and Open() brings the store up again in the middle of a test. The time is
// an argument of each claim, so expiry depends on the numbers in the test and not on the clock.
class GameServerCouponTest : public toolstest::ServerStoreFixture {
 protected:
  GameServerCouponTest() : ServerStoreFixture("coupon") {}

  // The id, the expiry and the claim limit go into the store's record, while the rewards travel
  // inside the serialized message. With the defaults a coupon has no end and no limit: "GIFT" is
  // claimed at time 200 by both players.
  void Put(const std::string& id, std::uint64_t expire = 0, std::int64_t maxClaims = -1) {
    P::Coupon coupon;
    coupon.set_coupon_id(id);
    // Two rewards of one type with different amounts, so that merging them or dropping one would
    // show in the reply.
    for (int amount : {5, 7}) {
      auto* reward = coupon.add_rewards();
      reward->set_reward_type("REWARD_gem_name");
      reward->set_reward_value(static_cast<uint32_t>(amount));
    }
    store->PutCoupon({id, expire, maxClaims, coupon.SerializeAsString()});
  }
  // The default time of 200 lies after the expiry of 100 that "OLD" is given, and an expiry of 0
  // does not count as past.
  Handlers::Outcome Claim(std::uint64_t player, const std::string& id, std::int64_t now = 200) {
    P::CClaimCoupon request;
    request.set_coupon_id(id);
    return handlers->Handle("CClaimCoupon", request, player, now);
  }
};

TEST_F(GameServerCouponTest, ACouponIsRedeemedOncePerPlayerWithEveryRewardEvenAfterARestart) {
  Put("GIFT");
  auto first = Claim(alice, "GIFT");
  ASSERT_EQ(first.code, P::SUCCESS) << first.message;
  // The pointer cast gives null for a reply of another type, and the assertion then stops the test
  // before the reply is used.
  auto* reply = dynamic_cast<P::SClaimCoupon*>(first.reply.get());
  ASSERT_NE(reply, nullptr);
  ASSERT_EQ(reply->coupon().rewards_size(), 2) << "repeated kinds are sent as stored";
  EXPECT_EQ(reply->coupon().rewards(1).reward_value(), 7u);
  EXPECT_EQ(Claim(alice, "GIFT").code, P::COUPON_ALREADY_CLAIMED_ERROR);
  Open();
  Put("GIFT");  // put again: the claims stay
  EXPECT_EQ(Claim(alice, "GIFT").code, P::COUPON_ALREADY_CLAIMED_ERROR);
  EXPECT_EQ(Claim(bob, "GIFT").code, P::SUCCESS) << "another player's claim is his own";
}

TEST_F(GameServerCouponTest, EachRefusalHasItsCode) {
  Put("OLD", 100);
  Put("ONE", 0, 1);
  // Bob takes the single claim of "ONE" first. Alice is then told that none are left, while bob,
  // for the same used-up coupon, is told that he has claimed it already.
  ASSERT_EQ(Claim(bob, "ONE").code, P::SUCCESS);
  struct Case {
    const char* id;
    std::uint64_t player;
    int code;
  } const cases[] = {
      {"NONE", 1, P::COUPON_NOT_EXISTS_ERROR},
      {"OLD", 1, P::COUPON_EXPIRE_ERROR},
      {"ONE", 1, P::COUPON_NO_MORE_ERROR},
      {"ONE", 2, P::COUPON_ALREADY_CLAIMED_ERROR},
  };
  for (const Case& c : cases) {
    // The table's 1 means alice and its 2 means bob; the real ids are known only once the fixture
    // has run.
    const std::uint64_t player = c.player == 1 ? alice : bob;
    EXPECT_EQ(Claim(player, c.id).code, c.code) << c.id << " for player " << c.player;
  }
  EXPECT_NE(Claim(0, "ONE").code, P::SUCCESS) << "login required";
}

TEST_F(GameServerCouponTest, TheCouponFileIsReadOnEachClaimAndABrokenOneIsReported) {
  const auto path = dir / "coupons.json";
  // The path is set without calling Open(), so the next claim has to pick it up from the settings
  // by itself.
  settings.couponsFile = path.string();
  // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
  // file before the claim reads it.
  std::ofstream(path) << R"({"coupons": [{"couponId": "FILE", "title": "T", "message": "M",
      "rewards": [{"rewardType": "REWARD_gem_name", "rewardValue": 3}], "maxClaims": 5}]})";
  auto claimed = Claim(alice, "FILE");
  ASSERT_EQ(claimed.code, P::SUCCESS) << claimed.message;
  EXPECT_EQ(dynamic_cast<P::SClaimCoupon&>(*claimed.reply).coupon().title(), "T");
  EXPECT_EQ(Claim(alice, "FILE").code, P::COUPON_ALREADY_CLAIMED_ERROR);

  // In order: text cut off, no id, an unknown key, one id twice, and a limit below the -1 that
  // means none.
  for (const char* bad : {"{", R"({"coupons": [{"title": "no id"}]})", R"({"coupons": [{"couponId": "A", "x": 1}]})",
                          R"({"coupons": [{"couponId": "A"}, {"couponId": "A"}]})",
                          R"({"coupons": [{"couponId": "A", "maxClaims": -2}]})"}) {
    std::string error;
    EXPECT_FALSE(Loopback::ParseCoupons(bad, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  // Opening the stream empties the file first, so a lone brace is left. Bob has not claimed
  // "FILE", so an earlier claim cannot explain the refusal.
  std::ofstream(path) << "{";
  EXPECT_EQ(Claim(bob, "FILE").code, P::UNKNOWN_ERROR) << "a half-written file is not \"no such coupon\"";
}

}  // namespace

}  // namespace game_server_coupon_test
