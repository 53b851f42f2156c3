/*
 * Reads the event's configuration text into tables and works out which chain of piggies the player
 * gets. InitConfigs fills the tables and drops the cached results; the next request for the chain
 * picks the player's segment from the payment figures, follows that segment's list row by row and
 * caches the outcome. The chosen segment is also written to the save, and while its id is still
 * configured it wins over newer figures, so payments made later do not move the player to another
 * chain. Pointers and references handed out lead into these tables and caches and must not be kept
 * across a reload.
 */
#include "activity/piggybank/PiggyBankConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/ReplaceLocalConfigManager.h"
#include "engine/Log.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageManager;

// A decimal number text; nullopt for an empty or malformed one.
std::optional<double> ParseNumber(const std::string& text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  while (first < last && *first == ' ') ++first;
  while (last > first && last[-1] == ' ') --last;
  if (first == last) return std::nullopt;
  // from_chars does not accept a leading plus, so it is skipped by hand.
  if (*first == '+') ++first;
  double value = 0;
  const auto [end, ec] = std::from_chars(first, last, value);
  // The whole text must be used up: " +2.5 " gives 2.5, but "2.5x" gives nothing. from_chars also
  // reads "inf" and "nan", which the finite test turns away.
  if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A malformed text counts as 0 here. InitConfigs leaves out segment rows with such bounds, so in
// its tables a 0 is a configured 0.
double Number(const std::string& text) { return ParseNumber(text).value_or(0.0); }

}  // namespace

// Without a loaded save the figures keep their defaults.
PayerFigures SavedPayerFigures() {
  PayerFigures figures;
  if (auto* common = StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>()) {
    figures.revenueUSDCents = common->RevenueUSDCents();
    figures.lastRevenueTimeMs = common->LastRevenueTime();
    figures.revenueCount = common->RevenueCount();
  }
  return figures;
}

// A stored id that is no longer among the groups falls through to a new choice, which then
// overwrites it. With null segments the choice is made but not kept. The result points into
// `groups`; it is null only when that is empty.
const UserGroupConfig* ChooseUserGroup(const std::vector<UserGroupConfig>& groups,
                                       CorvaneKit::Storage::StorageDictionary<std::string, int>* segments,
                                       const std::string& storageKey, const PayerSource& source,
                                       ClockBeforePayment clock) {
  if (groups.empty()) return nullptr;
  int stored = 0;
  if (segments && segments->TryGetValue(storageKey, stored))
    for (const auto& group : groups)
      if (group.Id() == stored) return &group;
  const PayerFigures figures = source.figures ? source.figures() : SavedPayerFigures();
  const int64_t now = source.deviceNowMs ? source.deviceNowMs() : CorvaneKit::Utils::GetTimeStamp();
  const double paid = static_cast<double>(figures.revenueUSDCents);
  // Calculated in doubles, so a payment time later than now gives a negative span unless the clock
  // mode below replaces it.
  double since = static_cast<double>(now) - static_cast<double>(figures.lastRevenueTimeMs);
  if (clock == ClockBeforePayment::CountsAsJustPaid) {
    const uint64_t nowMs = now > 0 ? static_cast<uint64_t>(now) : 0;
    // The comparison guards the unsigned subtraction: with now at 1000 and the last payment at
    // 1500 the span is 0, where the bare difference would wrap round to a huge number.
    since = static_cast<double>(nowMs > figures.lastRevenueTimeMs ? nowMs - figures.lastRevenueTimeMs : 0);
  }
  // 3000 cents over 4 payments give 750. With no payments, dividing 0 by 0 would give NaN, which
  // fails every range test in PickUserGroup.
  const double average = figures.revenueCount == 0 ? 0.0 : paid / figures.revenueCount;
  const UserGroupConfig* chosen = &PickUserGroup(groups, paid, since, average);
  if (segments) segments->Set(storageKey, chosen->Id());
  return chosen;
}

// Stricter than ParseNumber: no spaces and no plus sign. "-7" gives -7, while " 7", "7a" and a
// number too large for int give nothing.
std::optional<int> ParseWholeNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Writes the shortest text that reads back as the same float, whatever the locale: 4.99f gives
// "4.99" and 5.0f gives "5".
std::string PriceText(float price) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, price);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::shared_ptr<Config::ShopConfig> PiggyBankActivityConfig::GetShopConfig() const {
  return GameConfigManager::Instance()->GetShopConfig(ShopItemId());
}

std::optional<int> PiggyBankActivityConfig::NumericId() const { return ParseWholeNumber(Id()); }

// Amounts are configured in whole currency units and compared in cents: "2.5" becomes 250. A
// negative minimum stays negative, which PickUserGroup uses to recognise its fallback group.
double UserGroupConfig::RevenueUSDCentsMin() const { return Number(PaymentAmountMin()) * 100; }
double UserGroupConfig::RevenueUSDCentsMax() const { return Number(PaymentAmountMax()) * 100; }
// Days become milliseconds, the unit of the span in ChooseUserGroup: "7" gives 604800000.
double UserGroupConfig::RevenueTimeMin() const { return Number(LastPaymentTimeMin()) * 86400000.0; }
double UserGroupConfig::RevenueTimeMax() const { return Number(LastPaymentTimeMax()) * 86400000.0; }
double UserGroupConfig::AvgRevenueUSDCentsMin() const { return Number(AvgPaymentMin()) * 100; }
double UserGroupConfig::AvgRevenueUSDCentsMax() const { return Number(AvgPaymentMax()) * 100; }

bool UserGroupConfig::HasNumericBounds() const {
  for (const std::string* text : {&AvgPaymentMax(), &AvgPaymentMin(), &LastPaymentTimeMax(), &LastPaymentTimeMin(),
                                  &PaymentAmountMax(), &PaymentAmountMin()})
    if (!ParseNumber(*text)) return false;
  return true;
}

// An empty text or one that is no JSON object returns before any table is touched, so the previous
// load stays in force.
void PiggyBankConfigTables::InitConfigs(const std::string& configJson) {
  if (configJson.empty()) {
    engine::Debug::LogError("activity config error!");
    return;
  }
  // With exceptions off, malformed text yields a value that is no object, so the test below
  // catches it too.
  const Config::Json json = Config::Json::parse(configJson, nullptr, false);
  if (!json.is_object()) {
    engine::Debug::LogError("activity config error! the piggy bank configuration is no JSON object");
    return;
  }
  if (auto rows = Config::ReadTable<UserGroupConfig>(json, Config::ConfigConst::C_UserGroupTableName)) {
    userGroups_.clear();
    for (auto& row : *rows) {
      // The rule needs all six bounds; a row without them could match by accident.
      if (!row.HasNumericBounds()) {
        engine::Debug::LogError("piggy bank segment " + std::to_string(row.Id()) +
                                " has a bound that is no number; left out");
        continue;
      }
      userGroups_.push_back(std::move(row));
    }
  }
  if (auto rows = Config::ReadTable<PiggyListConfig>(json, Config::ConfigConst::C_PiggyListTableName))
    piggyLists_ = std::move(*rows);
  // The piggies are read always: a text without them leaves the event without
  // a piggy table (the other sections keep the previous load's rows).
  piggies_.clear();
  // Tells a missing piggy table from one that is present but empty; GetConfig logs the two
  // differently.
  piggiesRead_ = false;
  if (auto rows = Config::ReadTable<PiggyBankActivityConfig>(json, Config::ConfigConst::C_ActivityTableName)) {
    piggiesRead_ = true;
    for (auto& row : *rows) {
      // Later code relies on this filter: the chain walk matches piggies by number, and fills are
      // compared with these bounds.
      if (!row.NumericId() || row.LiveTime() < 0 || row.RewardUp() < 0 || row.RewardDown() < 0) {
        engine::Debug::LogError("piggy \"" + row.Id() + "\" has no numeric id or a negative life or bound; left out");
        continue;
      }
      piggies_.push_back(std::move(row));
    }
  }
  if (auto rows = Config::ReadTable<Config::AddedI18nConfig>(json, Config::ConfigConst::C_I18nTableName))
    ReplaceLocalConfigManager::Instance().AddedI18nConfigs(*rows);
  ReadOwnTables(json);
  // Must come after the piggies are read, because it builds the id list from them and drops the
  // chain cached from the previous load.
  InitIdList();
}

void PiggyBankConfigTables::InitIdList() {
  ResetUserGroup();
  idList_.clear();
  for (const auto& piggy : piggies_) idList_.push_back(piggy.Id());
  // Sorted as text, so "10" comes before "9".
  std::sort(idList_.begin(), idList_.end());
}

// Both caches go together because the ids are derived from the chain. The segment stored in the
// save stays.
void PiggyBankConfigTables::ResetUserGroup() {
  configs_.reset();
  ids_.reset();
}

// An unknown or empty id gives the first piggy, not null; a caller that needs an exact match must
// compare the ids itself. Null means there are no piggies at all.
const PiggyBankActivityConfig* PiggyBankConfigTables::GetConfig(const std::string& configId) const {
  if (!piggiesRead_) {
    engine::Debug::LogError("GetConfig cfgs is null");
    return nullptr;
  }
  if (piggies_.empty()) {
    engine::Debug::LogError("GetConfig cfgs.Count == 0");
    return nullptr;
  }
  for (const auto& piggy : piggies_)
    if (piggy.Id() == configId) return &piggy;
  return &piggies_.front();
}

const UserGroupConfig* PiggyBankConfigTables::GetUserGroupConfig() {
  if (userGroups_.empty()) return nullptr;
  auto* cook = StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  auto* segments = cook ? (store_ == SegmentStore::Edition2022 ? &cook->ActivityDataNew->ActivityPiggyBankUserGroup2022
                                                               : &cook->ActivityDataNew->ActivityPiggyBankUserGroup)
                        : nullptr;
  // A payment time later than now (a clock set back) counts as just now.
  return ChooseUserGroup(userGroups_, segments, eventKey_, {payerFigures, deviceNowMs},
                         ClockBeforePayment::CountsAsJustPaid);
}

// Needs at least one group. The first group matching on all three figures wins, so row order
// decides where ranges overlap.
const UserGroupConfig& PickUserGroup(const std::vector<UserGroupConfig>& groups, double paid, double since,
                                     double average) {
  engine::Debug::Log("GetUserGroupConfig: " + std::to_string(paid) + " " + std::to_string(since) + " " +
                     std::to_string(average));
  // Lower bounds are exclusive and upper bounds inclusive: a range from 0 to 500 cents takes 500
  // but not 0.
  for (const auto& g : groups)
    if (g.RevenueUSDCentsMin() >= 0 && g.RevenueUSDCentsMin() < paid && paid <= g.RevenueUSDCentsMax() &&
        g.RevenueTimeMin() < since && since <= g.RevenueTimeMax() && g.AvgRevenueUSDCentsMin() < average &&
        average <= g.AvgRevenueUSDCentsMax())
      return g;
  // Groups with a negative minimum amount are barred from the loop above and serve as the
  // fallback. A player who has paid 0 lands here, since no minimum of 0 or more lies below 0.
  for (const auto& g : groups)
    if (g.RevenueUSDCentsMin() < 0) return g;
  return groups.front();
}

const PiggyListConfig* PiggyBankConfigTables::GetPiggyListConfig(int id) const {
  for (const auto& row : piggyLists_)
    if (row.Id() == id) return &row;
  return nullptr;
}

// Null when there are no list rows, no segment or no row with the segment's list id; the chain is
// then the whole piggy table.
const PiggyListConfig* PiggyBankConfigTables::GetPiggyListConfig() {
  if (piggyLists_.empty()) return nullptr;
  const UserGroupConfig* group = GetUserGroupConfig();
  return group ? GetPiggyListConfig(group->PiggyListId()) : nullptr;
}

// With row 1 (piggy 101, next 2) and row 2 (piggy 102, next 2) the chain is 101, 102: a row that
// names itself as next ends the walk, as does a next id without a row. A row whose piggy is not in
// the table adds nothing, but the walk goes on. The reference holds until ResetUserGroup.
const std::vector<PiggyBankActivityConfig>& PiggyBankConfigTables::GetPiggyBankActivityConfigs() {
  if (configs_) return *configs_;
  std::vector<PiggyBankActivityConfig> chain;
  const PiggyListConfig* row = GetPiggyListConfig();
  if (!row) {
    chain = piggies_;
  } else {
    // A walk that comes back to a row it passed ends there.
    std::set<int> visited;
    while (row && visited.insert(row->Id()).second) {
      for (const auto& piggy : piggies_)
        if (piggy.NumericId() == row->PiggyConfigId()) {
          chain.push_back(piggy);
          break;
        }
      const PiggyListConfig* next = nullptr;
      for (const auto& candidate : piggyLists_)
        if (candidate.Id() == row->NextPiggyId() && candidate.Id() != row->Id()) {
          next = &candidate;
          break;
        }
      row = next;
    }
  }
  configs_ = std::move(chain);
  return *configs_;
}

// Sorting as text loses the chain's order: a chain of 9 then 10 comes out as "10", "9". Take the
// order from GetPiggyBankActivityConfigs instead.
const std::vector<std::string>& PiggyBankConfigTables::GetPiggyBankActivityConfigIDs() {
  if (ids_) return *ids_;
  std::vector<std::string> ids;
  for (const auto& piggy : GetPiggyBankActivityConfigs()) ids.push_back(piggy.Id());
  std::sort(ids.begin(), ids.end());
  ids_ = std::move(ids);
  return *ids_;
}

}  // namespace Corvane
