/*
 * Turns a sale activity's JSON into an ordered chain of products and keeps the finished sale
 * records by client bundle id. InitServerConfigs reads the sections into the manager's members,
 * picks the player's payer segment and follows the list that segment names, link by link, into
 * serverSaleConfigs. The list lookups read those members, so they give nothing until an activity
 * has been read. Elsewhere a product and the UI record are put together in a SaleBundleModel;
 * InitConfigs flattens that into a SaleConfig, which GetConfig hands out. The segment choice is
 * saved in the cook storage, so it outlives the manager's own state.
 */
#include "activity/storesale/SaleConfig.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "activity/offers/OfferSupport.h"
#include "protocol/bundle_activity.proto.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/ReplaceLocalConfigManager.h"
#include "engine/Log.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"

namespace Corvane::Config {
namespace {

using Json = nlohmann::json;

constexpr int kGem = static_cast<int>(RewardType::Gem);
constexpr int kInfinityEnergy = static_cast<int>(RewardType::InfinityEnergy);

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char holds for non-ASCII bytes.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Gives the first matching member, or null when there is none or the value is not an object. The
// pointer leads into the given object and is valid only as long as that lives.
const Json* FindIgnoringCase(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  for (auto it = object.begin(); it != object.end(); ++it)
    if (SameIgnoringCase(it.key(), key)) return &*it;
  return nullptr;
}

// The rows of a list section; entries that are not objects are skipped (logged).
template <class R>
std::vector<std::shared_ptr<R>> ReadList(const Json& object, const char* key) {
  std::vector<std::shared_ptr<R>> rows;
  auto it = object.find(key);
  // An absent or null section counts as an empty list and is not logged; only a section of the
  // wrong type is.
  if (it == object.end() || it->is_null()) return rows;
  if (!it->is_array()) {
    engine::Debug::LogError(std::string("[sale] config: \"") + key + "\" is not a list");
    return rows;
  }
  for (const Json& row : *it) {
    if (!row.is_object()) {
      engine::Debug::LogError(std::string("[sale] config: an entry of \"") + key + "\" is not an object");
      continue;
    }
    auto record = std::make_shared<R>();
    record->FromJson(row, key, true);
    rows.push_back(std::move(record));
  }
  return rows;
}

// Index of the first diamond reward, -1 without one; shared by the server's product record and the
// finished SaleConfig.
int GemIndexOf(const std::vector<int>& rewards) {
  for (size_t i = 0; i < rewards.size(); ++i)
    if (Offers::RewardIdIsType(rewards[i], kGem)) return static_cast<int>(i);
  return -1;
}

// A decimal text; NaN (never matching) for anything else.
double Number(const std::string& text) {
  if (text.empty()) return std::nan("");
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole text has to be consumed: "4.5" gives 4.5, while "4.5x" stops early and gives NaN.
  // The finite check also turns away "inf" and "nan", which strtod itself accepts.
  if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return std::nan("");
  return value;
}

}  // namespace

int ServerSaleConfig::GetGemIndex() const { return GemIndexOf(RewardItemList()); }

// Amounts are written in whole currency units and compared in cents: "5" becomes 500. A NaN stays
// NaN through the multiplication.
double SaleUserGroupConfig::RevenueUSDCentsMin() const { return Number(PaymentAmountMin()) * 100; }
double SaleUserGroupConfig::RevenueUSDCentsMax() const { return Number(PaymentAmountMax()) * 100; }
// Times are written in days and compared in milliseconds: "7" becomes 604800000.
double SaleUserGroupConfig::RevenueTimeMin() const { return Number(LastPaymentTimeMin()) * 86400000.0; }
double SaleUserGroupConfig::RevenueTimeMax() const { return Number(LastPaymentTimeMax()) * 86400000.0; }
double SaleUserGroupConfig::AvgRevenueUSDCentsMin() const { return Number(AvgPaymentMin()) * 100; }
double SaleUserGroupConfig::AvgRevenueUSDCentsMax() const { return Number(AvgPaymentMax()) * 100; }

// Product and UiConfig are each optional here; a missing one leaves its fields at their defaults.
// Plain values are copied, but Single and Double still point to the same list records as the
// product.
std::shared_ptr<SaleConfig> SaleBundleModel::ToSaleConfig() const {
  auto cfg = std::make_shared<SaleConfig>();
  cfg->ServerActivityBundleId = ServerBundleId;
  cfg->ActivityBundleId = ClientBundleId;
  cfg->StartTime = StartTime;
  cfg->EndTime = EndTime;
  cfg->ManualEnd = ManualEnd;
  if (Product) {
    const auto& p = *Product;
    cfg->Id = p.Id();
    cfg->ShopItemId = p.ShopItemId();
    cfg->MaxBuyCount = p.MaxBuyCount();
    cfg->OpenType = p.OpenType();
    cfg->OpenTypeParam = p.OpenTypeParam();
    cfg->Discount = p.Discount();
    cfg->Price = p.Price();
    cfg->CurPrice = p.CurPrice();
    cfg->RewardItemList = p.RewardItemList();
    cfg->RewardItemCountList = p.RewardItemCountList();
    cfg->Single = p.Single;
    cfg->Double = p.Double;
  }
  if (UiConfig) {
    cfg->Name = UiConfig->Name();
    cfg->ShowUI = UiConfig->ShowUI();
    cfg->MainUIButton = UiConfig->MainUIButton();
    cfg->Atlas = UiConfig->Atlas();
  }
  cfg->RewardItemPic = RewardItemPic;
  return cfg;
}

int SaleConfig::GetGemIndex() const { return GemIndexOf(RewardItemList); }

bool SaleConfig::IsInfinityEnergy(int rewardIndex) const {
  // The index is tested for being negative before the cast, which would turn -1 into a huge size.
  return rewardIndex >= 0 && static_cast<size_t>(rewardIndex) < RewardItemList.size() &&
         Offers::RewardIdIsType(RewardItemList[static_cast<size_t>(rewardIndex)], kInfinityEnergy);
}

std::shared_ptr<ShopConfig> SaleConfig::GetShopConfig() const {
  return FindFirst(GameConfigManager::Instance()->ShopConfigs, &ShopConfig::Id, ShopItemId);
}

std::string SaleConfig::ParseRewardNumText(int rewardIndex, int num, bool useX) const {
  if (IsInfinityEnergy(rewardIndex)) {
    const auto& texts = LocalizationManager::Instance();
    // Only exact hours are shown as hours: 7200 gives 2 with the hour unit, 5400 gives 90 with the
    // minute unit. Seconds beyond a whole minute are dropped, and useX has no effect on these
    // rewards.
    if (num % 3600 != 0) return std::to_string(num / 60) + texts.GetLocalizedString("&key.UI_common_time_m");
    return std::to_string(num / 3600) + texts.GetLocalizedString("&key.UI_common_time_h");
  }
  return (useX ? "x" : "") + std::to_string(num);
}

int SaleConfig::GetMaxSellCount() const {
  // InitServerConfigs clears one list whenever it sets the other, so the order of these two tests
  // does not matter for its products.
  if (Single) return Single->MaxBuyCount();
  if (Double) return Double->MaxBuyCount();
  return MaxBuyCount;
}

std::string SaleI18nConfig::GetI18nString(std::string_view language) const {
  if (language == "cn") return Cn();
  if (language == "en") return En();
  if (language == "de") return De();
  if (language == "fr") return Fr();
  if (language == "kr") return Kr();
  if (language == "jp") return Jp();
  return {};
}

// ---- the manager ----

SaleConfigManager& SaleConfigManager::Instance() {
  static SaleConfigManager manager;
  return manager;
}

// Assigns a new state to the same object, so references got from Instance stay valid. Records that
// others hold through shared pointers live on.
void SaleConfigManager::Reset() { *this = SaleConfigManager{}; }

bool SaleConfigManager::InitServerConfigs(const CorvaneKit::Network::API::Protocol::BundleResActivity& activity) {
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so ends in the error below.
  const Json root = Json::parse(activity.config(), nullptr, false);
  if (!root.is_object()) {
    engine::Debug::LogError("[sale] config of " + activity.bundle_id() + " is not a JSON object");
    return false;
  }
  // Extra texts are optional, and they are handed over before the other sections are checked, so
  // they are added even if the activity is then refused.
  if (auto i18n = root.find("i18n"); i18n != root.end() && i18n->is_array()) {
    std::vector<AddedI18nConfig> rows;
    for (const Json& row : *i18n) {
      if (!row.is_object()) continue;
      rows.emplace_back().FromJson(row, "i18n", true);
    }
    ReplaceLocalConfigManager::Instance().AddedI18nConfigs(rows);
  }
  auto config = root.find("config");
  if (config == root.end() || !config->is_object()) {
    engine::Debug::LogError("[sale] config of " + activity.bundle_id() + " has no \"config\"");
    return false;
  }
  // The object "config" has a list of the same name inside it, holding the products. That list
  // stays local, while the other three become members because the segment and list lookups read
  // them from there.
  auto products = ReadList<ServerSaleConfig>(*config, "config");
  serverDoubleSaleListConfigs = ReadList<DoubleSaleListConfig>(*config, "doublesalelist");
  serverSingleSaleListConfigs = ReadList<SingleSaleListConfig>(*config, "singlesalelist");
  serverUserGroupConfigs = ReadList<SaleUserGroupConfig>(*config, "usergroup");
  auto ui = root.find("uiconfig");
  if (ui == root.end() || !ui->is_object()) {
    engine::Debug::LogError("[sale] config of " + activity.bundle_id() + " has no \"uiconfig\"");
    return false;
  }
  // A new record for each activity, so a bundle still holding the previous one keeps its values.
  serverSaleUIConfig = std::make_shared<ServerSaleUIConfig>();
  serverSaleUIConfig->FromJson(*ui, "uiconfig", true);
  // Icons is a plain vector rather than a Column, so it is filled by hand, again without regard to
  // the key's case.
  if (const Json* icons = FindIgnoringCase(*ui, "Icons"); icons && icons->is_array())
    for (const Json& icon : *icons)
      if (icon.is_object()) serverSaleUIConfig->Icons.emplace_back().FromJson(icon, "Icons", true);

  const std::string& bundleId = activity.bundle_id();
  // Called for its side effect: the segment is chosen and saved here even if the list sections are
  // empty, a case in which the lookups below return before asking for it.
  GetUserGroupConfig(bundleId);
  serverSaleConfigs.clear();
  auto product = [&](int id) -> std::shared_ptr<ServerSaleConfig> {
    for (const auto& p : products)
      if (p->Id() == id) return p;
    return nullptr;
  };
  // A chain that leads back to a list already walked ends there.
  std::set<int> walked;
  // A sale of two items follows the double lists; any other count follows the single ones.
  if (serverSaleUIConfig->ItemCount() == 2) {
    // Suppose list 1 holds products 10 and 11 and leads to list 2, which holds 12 and 13 and leads
    // back to 1. The result is 10, 11, 12, 13, and the walk stops because inserting 1 a second
    // time fails.
    for (auto list = GetDoubleSaleListConfig(bundleId); list && walked.insert(list->Id()).second;) {
      for (int id : list->SaleConfigId()) {
        auto p = product(id);
        // An id without a product is passed over; the rest of the list and the chain still count.
        if (!p) continue;
        p->Single = nullptr;
        p->Double = list;
        serverSaleConfigs.push_back(p);
      }
      // Stays null when no list has the wanted id, which is how a chain normally ends.
      std::shared_ptr<DoubleSaleListConfig> next;
      for (const auto& l : serverDoubleSaleListConfigs)
        if (l->Id() == list->NextSaleId()) {
          next = l;
          break;
        }
      list = next;
    }
  } else {
    for (auto list = GetSingleSaleListConfig(bundleId); list && walked.insert(list->Id()).second;) {
      // Same walk as above, with one product per list; a list whose product is unknown adds
      // nothing but still leads on to the next.
      if (auto p = product(list->SaleConfigId())) {
        p->Single = list;
        p->Double = nullptr;
        serverSaleConfigs.push_back(p);
      }
      std::shared_ptr<SingleSaleListConfig> next;
      for (const auto& l : serverSingleSaleListConfigs)
        if (l->Id() == list->NextSaleId()) {
          next = l;
          break;
        }
      list = next;
    }
  }
  // When no chain yields a product, all products are offered in their written order. They carry
  // neither list, so GetMaxSellCount falls back to their own limit.
  if (serverSaleConfigs.empty()) serverSaleConfigs = products;
  return true;
}

std::shared_ptr<SaleUserGroupConfig> SaleConfigManager::GetUserGroupConfig(const std::string& serverBundleId) {
  if (serverUserGroupConfigs.empty()) return nullptr;
  auto* cook = Offers::Cook();
  // A saved choice wins over the current payment figures, so a player stays in one segment for the
  // whole activity even after paying. If the saved id is no longer among the groups, a new choice
  // is made and replaces it.
  if (cook && cook->SaleDataGroupUser.ContainsKey(serverBundleId)) {
    const int saved = cook->SaleDataGroupUser.operator[](serverBundleId);
    for (const auto& group : serverUserGroupConfigs)
      if (group->Id() == saved) return group;
  }
  // These zeros stand when there is no common storage or no payment. The average is in cents per
  // payment: 1500 cents over 3 payments give 500.
  double paid = 0, since = 0, average = 0;
  if (auto* common = Offers::Common()) {
    paid = static_cast<double>(common->RevenueUSDCents());
    since = static_cast<double>(static_cast<uint64_t>(Offers::DeviceNowMs()) - common->LastRevenueTime());
    if (common->RevenueCount() != 0) average = paid / common->RevenueCount();
  }
  std::shared_ptr<SaleUserGroupConfig> chosen;
  for (const auto& g : serverUserGroupConfigs) {
    // Groups are tried in order and the first full match wins. With payment bounds "0" and "5",
    // totals from 1 to 500 cents match and 501 does not. A total of 0 never exceeds a minimum of 0
    // or more, so players who have not paid match nothing here.
    if (g->RevenueUSDCentsMin() >= 0 && paid > g->RevenueUSDCentsMin() && paid <= g->RevenueUSDCentsMax() &&
        since > g->RevenueTimeMin() && since <= g->RevenueTimeMax() && average > g->AvgRevenueUSDCentsMin() &&
        average <= g->AvgRevenueUSDCentsMax()) {
      chosen = g;
      break;
    }
  }
  // A negative minimum marks the group for everyone left over, including those without payments.
  if (!chosen)
    for (const auto& g : serverUserGroupConfigs)
      if (g->RevenueUSDCentsMin() < 0) {
        chosen = g;
        break;
      }
  // The last resort is the first group; front() is valid because an empty list returned at the
  // top.
  if (!chosen) chosen = serverUserGroupConfigs.front();
  if (cook) cook->SaleDataGroupUser.Set(serverBundleId, chosen->Id());
  return chosen;
}

// Goes through the player's segment, so a first call may choose and save one. Null if there are no
// lists, no segment, or no list with the id the segment names.
std::shared_ptr<SingleSaleListConfig> SaleConfigManager::GetSingleSaleListConfig(const std::string& serverBundleId) {
  if (serverSingleSaleListConfigs.empty()) return nullptr;
  auto group = GetUserGroupConfig(serverBundleId);
  if (!group) return nullptr;
  for (const auto& l : serverSingleSaleListConfigs)
    if (l->Id() == group->SingleSaleListId()) return l;
  return nullptr;
}

// The counterpart for double lists, using the segment's other list id under the same conditions.
std::shared_ptr<DoubleSaleListConfig> SaleConfigManager::GetDoubleSaleListConfig(const std::string& serverBundleId) {
  if (serverDoubleSaleListConfigs.empty()) return nullptr;
  auto group = GetUserGroupConfig(serverBundleId);
  if (!group) return nullptr;
  for (const auto& l : serverDoubleSaleListConfigs)
    if (l->Id() == group->DoubleSaleListId()) return l;
  return nullptr;
}

void SaleConfigManager::InitConfigs(const SaleBundleModel& bundle) {
  if (!bundle.Product || !bundle.UiConfig) {
    engine::Debug::LogError("[sale] bundle " + bundle.ClientBundleId + " is incomplete; not stored");
    return;
  }
  // This test has to precede the assignment below, which adds the key. Storing an id again
  // replaces its record but keeps its place, so the order list holds no duplicates.
  if (!SaleConfigs.contains(bundle.ClientBundleId)) SaleConfigOrder.push_back(bundle.ClientBundleId);
  SaleConfigs[bundle.ClientBundleId] = bundle.ToSaleConfig();
}

std::shared_ptr<SaleConfig> SaleConfigManager::GetConfig(const std::string& clientBundleId) const {
  auto it = SaleConfigs.find(clientBundleId);
  if (it == SaleConfigs.end()) {
    engine::Debug::LogError("[sale] config " + clientBundleId + " is unknown");
    return nullptr;
  }
  return it->second;
}

}  // namespace Corvane::Config
