/*
 * Loads the game-wide tables, the special offers and the achievement rows, and answers lookups on
 * them. In GameConfigManager::InitConfigs the game text passes the override gate and is parsed to
 * one object, from which the game tables are read; the indexes by id share their rows with the
 * lists. The special offers come after the game tables and are not reached when the game text
 * gives nothing. AchievementConfigTable loads its own file separately.
 */
#include "config/GameConfig.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "config/ChangeableConfig.h"
#include "config/ConfigText.h"
#include "sdk/DebugUtil.h"
#include "storage/StorageCook.h"

namespace Corvane {

using namespace Config;
using CorvaneKit::DebugUtil;
using CorvaneKit::Asset::ChangeableConfig;

namespace {

// Blank text is false; otherwise surrounding whitespace and letter case are ignored, so " True "
// reads as true while "1" and "yes" do not.
bool ReadsTrue(std::string text) {
  auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return false;
  text = text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text == "true";
}

// emplace leaves an existing key alone, so the first of two rows with id 7 stays. `key` names the
// column to index by; a table that is none gives an empty index.
template <class R, class K>
std::map<int, std::shared_ptr<R>> IndexFirstWins(const Table<R>& table, K R::*key) {
  std::map<int, std::shared_ptr<R>> index;
  if (table)
    for (const auto& row : *table) index.emplace(((*row).*key)(), row);
  return index;
}

template <class R, class K>
std::map<int, std::shared_ptr<R>> IndexLastWins(const Table<R>& table, K R::*key) {
  std::map<int, std::shared_ptr<R>> index;
  if (table)
    for (const auto& row : *table) index[((*row).*key)()] = row;
  return index;
}

}  // namespace

void GameConfigManager::InitConfigs() {
  std::optional<std::string> local = LoadConfigResource(kGamePath);
  // Without the game text nothing is touched: the tables, the indexes and both switches keep their
  // values, and the special offers are not read.
  if (!local) {
    DebugUtil::LogError("Load game config error!");
    ConfigIssues::Report(kGamePath, "Load game config error!");
    return;
  }
  ChangeableConfig& gate = ChangeableConfig::Instance();
  std::string text = gate.AddChangeableConfig("game", *local).value_or(*local);
  _newShop = "";
  // The new-shop switch is asked with the game text already overridden, and it is set even if that
  // text then fails to parse.
  _newShop = gate.AddChangeableConfig("NewShop", text).value_or("");

  // A remote game text that does not parse falls back to the local one.
  std::optional<Json> file;
  ConfigOrigin origin = ConfigOrigin::BuiltIn;
  // A gate result equal to the local text counts as built-in, so its row issues are still filed as
  // faults.
  if (text != *local) {
    Json remote = Json::parse(text, nullptr, false);
    if (remote.is_object()) {
      file = std::move(remote);
      origin = ConfigOrigin::Remote;
    } else {
      // The remote scope keeps this issue from being filed as a built-in fault, which could stop
      // the boot.
      ConfigReadScope scope(ConfigOrigin::Remote, "game");
      ConfigIssues::Report("game", "remote override is not a JSON object; the local text is used");
    }
  }
  if (!file) {
    file = ParseBuiltInText(*local, kGamePath);
    if (!file) return;
  }
  // Held in an optional so that it can end before the special offers are loaded; their issues
  // would otherwise be judged by the game file's origin.
  std::optional<ConfigReadScope> scope;
  scope.emplace(origin, kGamePath);

  ShopConfigs = ReadSharedTable<ShopConfig>(*file, ConfigConst::C_ShopTableName);
  // Rebuilt right after its list, so that lookups by id do not return rows of an earlier load.
  ShopConfigsDic = IndexFirstWins(ShopConfigs, &ShopConfig::Id);
  auto global = ReadSharedTable<Config::GlobalConfig>(*file, ConfigConst::C_GlobalTableName);
  // The first row holds the global values. A file without one leaves the old row in place, so
  // after a good load GlobalConfig does not fall back to null.
  if (global && !global->empty()) GlobalConfig = global->front();
  else ConfigIssues::Report("game", "table \"global\" is missing or empty; the previous values stay");
  RewardsConfigs = ReadSharedTable<RewardsConfig>(*file, ConfigConst::C_RewardMapTableName);
  RewardsConfigDic = IndexFirstWins(RewardsConfigs, &RewardsConfig::Id);
  RecommendedLevelConfigs = ReadSharedTable<RecommendedLevelConfig>(*file, ConfigConst::C_RecommendLevelTableName);
  RemoveAdBundleConfigs = ReadSharedTable<RemoveAdBundleConfig>(*file, ConfigConst::C_RemoveAdsTableName);
  DailyBonusConfigs = ReadSharedTable<DailyBonusConfig>(*file, ConfigConst::C_DailyBonusTableName);
  HourlyBonusConfigs = ReadSharedTable<HourlyBonusConfig>(*file, ConfigConst::C_HourlyBonusTableName);
  HourlyBonusPriceConfigs = ReadSharedTable<HourlyBonusPriceConfig>(*file, ConfigConst::C_HourlyBonusPriceTableName);
  BoostConfigs = ReadSharedTable<BoostConfig>(*file, ConfigConst::C_BoostTableName);
  BoostConfigDic = IndexLastWins(BoostConfigs, &BoostConfig::Id);
  RoundConfigs = ReadSharedTable<RoundConfig>(*file, ConfigConst::C_RoundTableName);
  TutorialConfigs = ReadSharedTable<TutorialConfig>(*file, ConfigConst::C_TutorialTableName);
  NewChefConfigs = ReadSharedTable<NewChefConfig>(*file, ConfigConst::C_NewChefTableName);
  NewChefConfigsDic = IndexFirstWins(NewChefConfigs, &NewChefConfig::ShopItemId);
  // Unlike the lists, the ad row and the ad settings keep their earlier values when the file lacks
  // their table.
  if (auto ad = ReadSharedTable<Config::AdConfig>(*file, ConfigConst::C_ADTableName); ad && !ad->empty())
    AdConfig = ad->front();
  if (auto ads = ReadSharedTable<AdSettingConfig>(*file, ConfigConst::C_ADSettingTableName))
    AdSettingConfigs = IndexFirstWins(Table<AdSettingConfig>(std::move(ads)), &AdSettingConfig::PlaceId);
  ComboConfigs = ReadSharedTable<ComboConfig>(*file, ConfigConst::C_ComboTableName);
  CustomerTypeConfigs = ReadSharedTable<CustomerTypeConfig>(*file, ConfigConst::C_CustomerTableName);
  NotificationConfigs = ReadSharedTable<NotificationConfig>(*file, "pushnotification_new");
  TaskConfigs = ReadSharedTable<TaskConfig>(*file, ConfigConst::C_TaskTableName);
  BlazePointConfigs = ReadSharedTable<BlazePointConfig>(*file, ConfigConst::C_BlazePointTableName);
  TaskBonusConfigs = ReadSharedTable<TaskBonusConfig>(*file, ConfigConst::C_TaskBonusTableName);
  BundleConfigs = ReadSharedTable<BundleConfig>(*file, ConfigConst::C_BundleTableName);
  ReturnBonusConfigs = ReadSharedTable<ReturnBonusConfig>(*file, ConfigConst::C_ReturnBonusTableName);
  AutoCandyConfigs = ReadSharedTable<AutoCandyConfig>(*file, ConfigConst::C_AutoCandyConfigTableName);
  scope.reset();

  // The special offers always come from the local file; a remote text under
  // its key only turns the new-offer switch on.
  std::optional<std::string> offers = LoadConfigResource(kSpecialOfferPath);
  _newSpecialOffer = "";
  if (offers) _newSpecialOffer = gate.AddChangeableConfig("NewSpecialOffer", *offers).value_or("");
  // The offer and user-group lists of an earlier load stay when their file is missing or does not
  // parse.
  if (!offers) {
    DebugUtil::LogError("Load specialoffer config error!");
    ConfigIssues::Report(kSpecialOfferPath, "Load specialoffer config error!");
    return;
  }
  std::optional<Json> offerFile = ParseBuiltInText(*offers, kSpecialOfferPath);
  if (!offerFile) return;
  ConfigReadScope offerScope(ConfigOrigin::BuiltIn, kSpecialOfferPath);
  SpecialOfferConfigs = ReadSharedTable<SpecialOfferConfig>(*offerFile, ConfigConst::C_SpecialOfferTableName);
  IAPUserGroupConfigs = ReadSharedTable<IAPUserGroup>(*offerFile, ConfigConst::C_IAPUserGroupTableName);
}

bool GameConfigManager::IsNewShop() const { return ReadsTrue(_newShop); }
bool GameConfigManager::IsNewSpecialOffer() const { return ReadsTrue(_newSpecialOffer); }

std::shared_ptr<ShopConfig> GameConfigManager::GetShopConfig(int id) const {
  auto it = ShopConfigsDic.find(id);
  return it == ShopConfigsDic.end() ? nullptr : it->second;
}

std::shared_ptr<RewardsConfig> GameConfigManager::GetRewardConfig(int id) const {
  return FindFirst(RewardsConfigs, &RewardsConfig::Id, id);
}

std::shared_ptr<RemoveAdBundleConfig> GameConfigManager::GetReomveAdsConfigByShopItemID(int shopItemId) const {
  return FindFirst(RemoveAdBundleConfigs, &RemoveAdBundleConfig::ShopItemId, shopItemId);
}

// Without a global row the initial amounts and the energy limit keep the defaults of
// FirstStartValues. Boosts are added in row order, repeated ids included.
CorvaneKit::Storage::FirstStartValues GameConfigManager::FirstStartValues(int64_t nowMs) const {
  CorvaneKit::Storage::FirstStartValues values;
  values.nowMs = nowMs;
  if (GlobalConfig) {
    values.gemInitialAmount = GlobalConfig->GemInitialAmount();
    values.coinInitialAmount = GlobalConfig->CoinInitialAmount();
    values.maxUserEnergy = GlobalConfig->MaxUserEnergy();
  }
  if (BoostConfigs)
    for (const auto& boost : *BoostConfigs) values.boostInitAmounts.emplace_back(boost->Id(), boost->InitAmount());
  return values;
}

void AchievementConfigTable::InitConfigs() {
  ConfigOrigin origin{};
  std::optional<Json> file = LoadConfigFile(kPath, "gallery", "Load gallery config error!", JsonShape::Object, &origin);
  if (!file) return;
  ConfigReadScope scope(origin, kPath);
  AchievementConfigs = ReadSharedTable<AchievementConfig>(*file, ConfigConst::C_AchievementTableName);
  // emplace does not replace, so without the clear a reload would keep rows of the old table.
  AchievementConfigDic.clear();
  if (AchievementConfigs)
    for (const auto& row : *AchievementConfigs) AchievementConfigDic.emplace(std::to_string(row->Id()), row);
}

// Ids come in row order and a repeated id appears twice, while the dictionary holds it once.
std::vector<std::string> AchievementConfigTable::ConfiguredIds() const {
  std::vector<std::string> ids;
  if (AchievementConfigs)
    for (const auto& row : *AchievementConfigs) ids.push_back(std::to_string(row->Id()));
  return ids;
}

}  // namespace Corvane
