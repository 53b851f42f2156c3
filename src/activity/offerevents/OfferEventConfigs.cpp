/*
 * Turns a server entry's JSON text into tables of typed records and answers the lookups the event
 * models make on them. InitConfigs changes no table until the text has proved to be a JSON object,
 * so a refused text leaves the old rows in use. Raw pointers returned by the lookups aim into
 * these tables, and a later InitConfigs can leave them dangling. The payer-group lookups also
 * depend on the loaded save and on the event key, so SetEventKey has to run before them.
 */
#include "activity/offerevents/OfferEventConfigs.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>

#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageManager;

std::string Lower(std::string text) {
  // tolower is undefined for a negative char, so each byte passes through unsigned char first.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The text as a JSON object; nullopt (logged) for anything else.
// An empty text is logged with `emptyError` (silently refused when null).
std::optional<Config::Json> ParseObject(const std::string& configJson, const char* emptyError) {
  if (configJson.empty()) {
    if (emptyError) engine::Debug::LogError(emptyError);
    return std::nullopt;
  }
  // With exceptions switched off, malformed text comes back as a discarded value, which is no
  // object either. Broken text, an array and a bare number therefore all end in the refusal below.
  Config::Json json = Config::Json::parse(configJson, nullptr, false);
  if (!json.is_object()) {
    engine::Debug::LogError("offer event configuration is no JSON object; the previous one stays");
    return std::nullopt;
  }
  return json;
}

CorvaneKit::Storage::StorageCookActivity* ActivityHolder() {
  auto* cook = StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  // Null until StorageCook is loaded; the group lookups then hand ChooseUserGroup a null map.
  return cook ? &cook->ActivityDataNew.Get() : nullptr;
}

// Rows whose bounds are no numbers could match by accident; they are left out.
std::vector<UserGroupConfig> NumericGroups(std::vector<UserGroupConfig> rows) {
  std::vector<UserGroupConfig> kept;
  for (auto& row : rows) {
    if (!row.HasNumericBounds()) {
      engine::Debug::LogError("offer payer group " + std::to_string(row.Id()) + " has a bound that is no number; left out");
      continue;
    }
    kept.push_back(std::move(row));
  }
  return kept;
}

}  // namespace

// ---- normalconfig and the offer section ----

bool OfferSectionsConfig::InitConfigs(const std::string& configJson) {
  auto json = ParseObject(configJson, emptyError_);
  if (!json) return false;
  // From here on the old rows are gone: an object without "normalconfig" leaves both lists empty.
  mains_ = Config::ReadTable<OfferMainConfig>(*json, "normalconfig").value_or(std::vector<OfferMainConfig>{});
  // Cleared even when no main record names a section, so offers cannot outlive the main record
  // they belonged to. A ConfigKeyName of "PackA" reads the section "packa".
  offers_.clear();
  if (!mains_.empty()) {
    const std::string section = Lower(mains_.front().ConfigKeyName());
    offers_ = Config::ReadTable<OfferRewardsConfig>(*json, section).value_or(std::vector<OfferRewardsConfig>{});
  }
  return true;
}

const OfferRewardsConfig* OfferSectionsConfig::GetRewardsConfig(int id) const {
  // The first row wins if an Id occurs twice.
  for (const auto& offer : offers_)
    if (offer.Id() == id) return &offer;
  return nullptr;
}

// ---- five offers 2022 ----

bool FiveOffers2022ConfigManager::InitConfigs(const std::string& configJson) {
  auto json = ParseObject(configJson, "FiveOffers2022Config activity config error!");
  if (!json) return false;
  // All three tables are replaced together, an absent section becoming an empty table. Groups
  // point to links by PiggyListId and links to packages by ConfigId, so rows from two texts must
  // not mix.
  fiveOffers2022Configs_ = Config::ReadTable<FiveOffers2022ActivityConfig>(*json, FiveOffers2022Define::CONFIG_NAME_ACTIVITYCONFIG)
                  .value_or(std::vector<FiveOffers2022ActivityConfig>{});
  _allActivityListConfigs = Config::ReadTable<FiveOffers2022ActivityList>(*json, FiveOffers2022Define::CONFIG_NAME_ACTIVITYLIST)
               .value_or(std::vector<FiveOffers2022ActivityList>{});
  _allUserGroupConfigs = NumericGroups(Config::ReadTable<UserGroupConfig>(*json, FiveOffers2022Define::CONFIG_NAME_USERGROUP)
                              .value_or(std::vector<UserGroupConfig>{}));
  // The built chain holds copies of the old packages; GetActivityConfigsByUserGroup builds it
  // anew.
  _activityConfigs.clear();
  return true;
}

const FiveOffers2022ActivityConfig* FiveOffers2022ConfigManager::GetFiveOffersConfigByID(int id) const {
  for (const auto& p : fiveOffers2022Configs_)
    if (p.Id() == id) return &p;
  return nullptr;
}

const FiveOffers2022ActivityConfig* FiveOffers2022ConfigManager::GetFiveOffersConfigByShopID(int shopItemId) const {
  for (const auto& p : fiveOffers2022Configs_)
    if (p.ShopItemId() == shopItemId) return &p;
  return nullptr;
}

const UserGroupConfig* FiveOffers2022ConfigManager::GetUserGroupConfig() {
  auto* holder = ActivityHolder();
  return ChooseUserGroup(_allUserGroupConfigs, holder ? &holder->ActivityFiveOffers2022Group : nullptr, eventKey_, payer,
                         ClockBeforePayment::CountsNegative);
}

const std::vector<FiveOffers2022ActivityConfig>& FiveOffers2022ConfigManager::GetActivityConfigsByUserGroup() {
  // The caller gets a reference to this member list, so a second call changes it under anyone
  // still iterating. Without a group the list is empty.
  _activityConfigs.clear();
  if (const UserGroupConfig* group = GetUserGroupConfig()) AddActivtiyListConfigByNextID(group->PiggyListId());
  return _activityConfigs;
}

// Links 1 to 2 to -1 append two packages. If 2 points back to 1 instead, the second insert of 1
// fails and the same two remain. A missing link or package also ends the walk, keeping what was
// appended before it. Clearing the list first is up to the caller.
void FiveOffers2022ConfigManager::AddActivtiyListConfigByNextID(int id) {
  std::set<int> visited;  // a link seen twice ends the chain
  while (id >= 0 && visited.insert(id).second) {
    const FiveOffers2022ActivityList* link = FindLink(id);
    if (!link) return;
    const FiveOffers2022ActivityConfig* package = GetFiveOffersConfigByID(link->ConfigId());
    if (!package) return;
    // A copy, because the shown name comes from the link: two links may show one package under
    // different names, and the table row must keep its own.
    FiveOffers2022ActivityConfig shown = *package;
    shown.ShowName = link->Name();
    _activityConfigs.push_back(std::move(shown));
    id = link->NextId();
  }
}

const FiveOffers2022ActivityList* FiveOffers2022ConfigManager::FindLink(int id) const {
  for (const auto& l : _allActivityListConfigs)
    if (l.Id() == id) return &l;
  return nullptr;
}

const FiveOffers2022ActivityList* FiveOffers2022ConfigManager::GetActivityListConfig() {
  // Looks at the link alone, so the result can be non-null while its package is missing and the
  // built chain is empty.
  const UserGroupConfig* group = GetUserGroupConfig();
  return group ? FindLink(group->PiggyListId()) : nullptr;
}

// ---- magic box ----

std::shared_ptr<Config::ShopConfig> MagicBoxActivityConfig::GetShopConfig() const {
  return Config::FindFirst(GameConfigManager::Instance()->ShopConfigs, &Config::ShopConfig::Id, ShopItemId());
}

bool MagicBoxActivityConfigManager::InitConfigs(const std::string& configJson) {
  auto json = ParseObject(configJson, "activity config error!");
  if (!json) return false;
  _allActivityConfigs = Config::ReadTable<MagicBoxActivityConfig>(*json, Config::ConfigConst::C_ActivityTableName)
                .value_or(std::vector<MagicBoxActivityConfig>{});
  // For a repeated Id the last row stays in the map, whereas the scan in GetMineActivityConfig
  // stops at the first.
  for (const auto& offer : _allActivityConfigs) DicAllActivityConfig[offer.Id()] = offer;
  if (auto rows = Config::ReadTable<UserGroupConfig>(*json, Config::ConfigConst::C_UserGroupTableName))
    _allUserGroupConfigs = NumericGroups(std::move(*rows));
  if (auto rows = Config::ReadTable<MagicBoxPackageListConfig>(*json, "packagelist")) _allPackageListConfigs = std::move(*rows);
  return true;
}

const UserGroupConfig* MagicBoxActivityConfigManager::GetUserGroupConfig() {
  auto* holder = ActivityHolder();
  return ChooseUserGroup(_allUserGroupConfigs, holder ? &holder->ActivityUpgradePackageUserGroup : nullptr, eventKey_,
                         payer, ClockBeforePayment::CountsNegative);
}

const MagicBoxActivityConfig* MagicBoxActivityConfigManager::GetMineActivityConfig() {
  // PiggyListId is the Id of an offer here, not of a chain link as in the 2022 edition. Having no
  // group gives a silent null; a group naming an unknown offer is logged.
  const UserGroupConfig* group = GetUserGroupConfig();
  if (!group) return nullptr;
  for (const auto& offer : _allActivityConfigs)
    if (offer.Id() == group->PiggyListId()) return &offer;
  engine::Debug::LogError("GetMineActivityConfig is null");
  return nullptr;
}

const MagicBoxActivityConfig* MagicBoxActivityConfigManager::GetActivityConfigByID(int activityConfigId) const {
  // A std::map keeps its nodes in place, so this pointer survives a later InitConfigs, though the
  // row behind it may be overwritten.
  auto it = DicAllActivityConfig.find(activityConfigId);
  if (it == DicAllActivityConfig.end()) {
    engine::Debug::LogError("GetActivityConfigByID is null,id=" + std::to_string(activityConfigId));
    return nullptr;
  }
  return &it->second;
}

std::vector<MagicBoxPackageListConfig> MagicBoxActivityConfigManager::GetPackageListConfigByActivityConfigID(
    int activityConfigId) const {
  // Returned by value, so the rows outlast a reload. They keep the table order, the same order in
  // which GetPackageConfig counts levels.
  std::vector<MagicBoxPackageListConfig> rows;
  for (const auto& row : _allPackageListConfigs)
    if (row.PackageId() == activityConfigId) rows.push_back(row);
  return rows;
}

const MagicBoxPackageListConfig* MagicBoxActivityConfigManager::GetPackageConfig(int activityConfigId,
                                                                                 int levelIndex) const {
  if (levelIndex < 0) return nullptr;
  // Counts the rows of this package alone: with PackageId values 7, 8, 7 in the table, package 7
  // at level 1 is the third row.
  int index = 0;
  for (const auto& row : _allPackageListConfigs) {
    if (row.PackageId() != activityConfigId) continue;
    if (index == levelIndex) return &row;
    ++index;
  }
  return nullptr;
}

}  // namespace Corvane
