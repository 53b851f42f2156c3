#include "game_server/Coupons.h"

#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

#include "protocol/coupon.proto.h"

namespace Loopback {

namespace P = CorvaneKit::Network::API::Protocol;

std::optional<std::vector<Store::CouponEntry>> ParseCoupons(std::string_view jsonText, std::string& error) {
  const auto root = nlohmann::json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("coupons") || !root["coupons"].is_array()) {
    error = "the coupon file is not an object with a \"coupons\" list";
    return std::nullopt;
  }
  std::vector<Store::CouponEntry> list;
  std::set<std::string> ids;
  int index = 0;
  for (auto item : root["coupons"]) {
    const std::string where = "coupon " + std::to_string(index++);
    if (!item.is_object()) {
      error = where + " is not an object";
      return std::nullopt;
    }
    std::int64_t maxClaims = -1;
    if (item.contains("maxClaims")) {
      if (!item["maxClaims"].is_number_integer() || item["maxClaims"].get<std::int64_t>() < 0) {
        error = where + ": \"maxClaims\" must be a whole number from 0";
        return std::nullopt;
      }
      maxClaims = item["maxClaims"].get<std::int64_t>();
      item.erase("maxClaims");
    }
    P::Coupon coupon;
    const auto status = google::protobuf::util::JsonStringToMessage(item.dump(), &coupon);
    if (!status.ok()) {
      error = where + ": " + std::string(status.message());
      return std::nullopt;
    }
    if (coupon.coupon_id().empty()) {
      error = where + ": \"couponId\" is missing";
      return std::nullopt;
    }
    if (!ids.insert(coupon.coupon_id()).second) {
      error = where + ": \"couponId\" " + coupon.coupon_id() + " is listed twice";
      return std::nullopt;
    }
    list.push_back({coupon.coupon_id(), coupon.expire(), maxClaims, coupon.SerializeAsString()});
  }
  return list;
}

std::optional<std::vector<Store::CouponEntry>> LoadCoupons(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read coupon file " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  auto list = ParseCoupons(text.str(), error);
  if (!list) error = path + ": " + error;
  return list;
}

}  // namespace Loopback
