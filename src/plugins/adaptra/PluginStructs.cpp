/*
 * Converts records to and from text: string arrays become user and product records, login and
 * purchase records become JSON, and several records have a bracketed form for display. The two
 * decoders treat bad input differently. UserInfo keeps whatever it can read and logs the rest,
 * while ProductInfo rejects a whole group if one number is bad. Both rely on ParseInt, which
 * reports failure as an empty optional.
 */
#include "plugins/adaptra/PluginStructs.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "plugins/adaptra/Constants.h"

namespace Adaptra::PluginStructs {
namespace {

// Accepts a whole decimal int with spaces or tabs around it: " +12 " gives 12, while "12a", an
// empty text or a number beyond the int range gives nothing.
std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars does not accept a leading plus sign, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must have reached the end of the text; otherwise "12a" would pass as 12.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Joined on the first call and then reused, for example "p@n" for parameter "p" and name "n". Once
// set, the key is not rebuilt here, so both parts should be final before the first call. The "@"
// keeps it non-empty even if both parts are empty.
const std::string& AdsUnitDefine::GetKey() {
  if (_key.empty()) _key = m_PluginParam + "@" + m_PluginName;
  return _key;
}

// The Adaptra:: qualifier is needed because the member ToString hides the free function for
// AD_Type.
std::string AdsUnitDefine::ToString() const {
  return "[AdsUnitDefine pluginParam(" + m_PluginParam + "), pluginName(" + m_PluginName + "), placement(" +
         m_Placement + "), type(" + Adaptra::ToString(m_Type) + ")]";
}

std::string SDKError::ToString() const {
  return "[SDKPluginError err(" + std::to_string(err) + "), channelErrno(" + std::to_string(channelErrno) +
         "), errmsg(" + errmsg + ")]";
}

std::string PluginDefine::ToString() const {
  return "[PluginDefine pluginId(" + m_PluginParam + "), pluginType(" + m_PluginName + "), pluginVersion(" +
         m_PluginVersion + "))]";
}

// A startIndex past the end of a non-empty array still gives a record, with every field at its
// default. The Apple fields and facebookMode are not part of the array and are left untouched.
std::optional<UserInfo> UserInfo::Decode(const std::vector<std::string>& str, std::size_t startIndex) {
  if (str.empty()) return std::nullopt;
  UserInfo info;
  std::size_t i = startIndex;
  // Moves forward only while texts remain, so a short array leaves the later fields at their
  // defaults.
  auto next = [&]() -> const std::string* { return i < str.size() ? &str[i++] : nullptr; };
  if (auto* s = next()) info.userId = *s;
  if (auto* s = next()) info.userName = *s;
  if (auto* s = next()) info.userToken = *s;
  if (auto* s = next()) info.email = *s;
  if (auto* s = next()) {
    // An unreadable status stays 0 and is logged; an empty text also leaves 0 but is not logged.
    if (auto status = ParseInt(*s))
      info.status = *status;
    else if (!s->empty())
      engine::Debug::LogWarning("UserInfo.Create ----> " + *s + " is not a valid login status");
  }
  if (auto* s = next()) {
    std::string_view rest = *s;
    // For "1,,x,3" the entries are "1", "", "x" and "3": 1 and 3 are kept, the empty one is
    // skipped silently and "x" is logged.
    while (!rest.empty()) {
      const auto comma = rest.find(',');
      const std::string_view entry = rest.substr(0, comma);
      if (auto number = ParseInt(entry))
        info.userPermissions.push_back(*number);
      else if (!entry.empty())
        engine::Debug::LogWarning("UserInfo.Create ----> " + std::string(entry) +
                                  " is not a valid permission number:" + *s);
      // The last entry has no comma. Without this break, npos + 1 would wrap to 0, nothing would
      // be removed and the loop would never end.
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  return info;
}

// Writes the five texts in the order Decode reads them. localePrice is left out, so it is lost in
// a round trip.
std::vector<std::string> ProductInfo::Encode() const {
  return {productId, std::to_string(productType), std::to_string(price), description, title};
}

std::optional<ProductInfo> ProductInfo::Decode(const std::vector<std::string>& str, std::size_t startIndex) {
  // With startIndex 2 at least 7 texts are needed. Checking first keeps the indexing below in
  // range.
  if (str.size() < startIndex + 5) return std::nullopt;
  const auto type = ParseInt(str[startIndex + 1]);
  const auto price = ParseInt(str[startIndex + 2]);
  if (!type || !price) {
    engine::Debug::LogWarning("ProductInfo.Decode: product type or price is not a number");
    return std::nullopt;
  }
  ProductInfo info;
  info.productId = str[startIndex];
  info.productType = *type;
  info.price = *price;
  info.description = str[startIndex + 3];
  info.title = str[startIndex + 4];
  return info;
}

// Twelve texts from index 0 give two products: the group at 10 would need 15 texts, so the last
// two are ignored. A bad number also ends the loop, and later groups are not tried.
std::vector<ProductInfo> ProductInfo::DecodeMany(const std::vector<std::string>& str, std::size_t startIndex) {
  std::vector<ProductInfo> out;
  for (std::size_t i = startIndex;; i += 5) {
    auto info = Decode(str, i);
    if (!info) break;
    out.push_back(std::move(*info));
  }
  return out;
}

std::string ProductInfo::ToString() const {
  return "[ProductInfo id:" + productId + " title:" + title + " price:" + std::to_string(price) +
         " localePrice:" + localePrice + " type:" + std::to_string(productType) + " description:" + description + "]";
}

// The double braces make an object with one member; single braces would make a two-element array.
// The strings must be valid UTF-8, because dump throws on other bytes by default.
std::string ToJson(const DataStatLogin& login) { return nlohmann::json{{"userId", login.userId}}.dump(); }

// nlohmann::json sorts object keys by default, so the output is in alphabetical order, not in the
// order listed here.
std::string ToJson(const DataStatPurchase& p) {
  return nlohmann::json{{"productId", p.productId},
                        {"payload", p.payload},
                        {"desc", p.desc},
                        {"paymentId", p.paymentId},
                        {"count", p.count},
                        {"productType", p.productType},
                        {"purchaseReceipt", p.purchaseReceipt},
                        {"purchaseSignature", p.purchaseSignature},
                        {"purchaseInfo", p.purchaseInfo},
                        {"userId", p.userId},
                        {"revenue", p.revenue}}
      .dump();
}

}  // namespace Adaptra::PluginStructs

namespace Adaptra {

// With no default case, a compiler can warn when a new enumerator is not handled.
const char* ToString(AD_Type type) {
  switch (type) {
    case AD_Type::Unknown: return "Unknown";
    case AD_Type::Interstitial: return "Interstitial";
    case AD_Type::RewardVideo: return "RewardVideo";
    case AD_Type::CrossPromotion: return "CrossPromotion";
    case AD_Type::Banner: return "Banner";
    case AD_Type::OfferWall: return "OfferWall";
    case AD_Type::Mrec: return "Mrec";
    case AD_Type::Count: return "Count";
  }
  // Reached only for a value that matches no enumerator, such as one cast from an integer.
  return "Unknown";
}

}  // namespace Adaptra
