#pragma once
// The coupons the server redeems (CClaimCoupon), as a person or a test
// writes them in the coupon file:
//
//   {"coupons": [
//     {"couponId": "SPRING-GIFT", "title": "Spring", "message": "A gift for you",
//      "rewards": [{"rewardType": "REWARD_gem_name", "rewardValue": 50}],
//      "expire": "1900000000000", "maxClaims": 100}
//   ]}
//
// Each entry is a Coupon in the protocol's JSON form, plus "maxClaims" (how
// many players may redeem it; none: no limit). "expire" is in ms, 0 or none
// never expires. The file is re-read on every coupon request and put into
// the store; claims stay recorded, so each player redeems a coupon once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_server/Store.h"

namespace Loopback {

// The file's coupons; no value with the reason in `error` when the text is
// not such a list (an unknown key, a wrong type, an entry without id, an id
// listed twice).
std::optional<std::vector<Store::CouponEntry>> ParseCoupons(std::string_view jsonText, std::string& error);
std::optional<std::vector<Store::CouponEntry>> LoadCoupons(const std::string& path, std::string& error);

}  // namespace Loopback
