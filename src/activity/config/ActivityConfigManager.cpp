#include "activity/config/ActivityConfigManager.h"

#include <algorithm>
#include <set>

#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/ReplaceLocalConfigManager.h"
#include "engine/Log.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

using Config::ConfigConst;
using Config::Json;
using Config::RewardsConfig;

int ActivityConfig::DefaultCurrency(CurrencyType ct) const {
  switch (ct) {
    case CurrencyType::ThanksgivingLeaf: return FreeLeaf();
    case CurrencyType::XmasSnow: return FreeSnow();
    case CurrencyType::XmasBell: return FreeBell();
    case CurrencyType::FreeToken: return FreeToken();
    default: return 0;
  }
}

std::optional<std::vector<int>> ActivityLevelProbability::Expectation(ActivityConfig::CurrencyType ct) const {
  using CT = ActivityConfig::CurrencyType;
  switch (ct) {
    case CT::HalloweenCandy: return SugarExpectation();
    case CT::ThanksgivingLeaf: return LeafExpectation();
    case CT::XmasSnow: return SnowExpectation();
    case CT::XmasBell:
    case CT::FreeToken: return BellExpectation();
    default: return std::nullopt;
  }
}

bool ActivityLevelProbability::Matches(int levelId) const {
  const std::vector<int>& range = LevelRange();
  if (range.size() < 2) return false;
  return range[0] <= levelId && (range[1] >= levelId || range[1] == -1);
}

namespace {

template <class T>
Config::Rows<T> KeepConfigId(const Config::Rows<T>& rows, int id) {
  Config::Rows<T> kept;
  for (const auto& row : rows)
    if (row && row->ActivityConfigId() == id) kept.push_back(row);
  return kept;
}

// A present section that is not an array of objects fails the whole read.
void RequireRowsOfObjects(const Json& root, std::string_view name) {
  const Json* section = Config::Member(root, name);
  if (!section || section->is_null()) return;
  if (!section->is_array())
    throw ActivityConfigError("ActivityConfigManager: the section " + std::string(name) + " is not an array");
  for (const Json& row : *section)
    if (!row.is_object())
      throw ActivityConfigError("ActivityConfigManager: a row of the section " + std::string(name) +
                                " is not an object");
}

}  // namespace

void ActivityConfigManager::InitConfigs(const std::string& configJson) {
  if (configJson.empty()) {
    engine::Debug::LogError("ActivityConfigManager config error!");
    return;
  }
  const Json root = Json::parse(configJson, nullptr, false);
  if (root.is_discarded() || !root.is_object())
    throw ActivityConfigError("ActivityConfigManager: the configuration is not a JSON object");

  // Everything is read first; the tables change only once the whole text was read.
  for (const std::string_view name :
       {std::string_view(ConfigConst::C_I18nTableName), std::string_view(ConfigConst::C_ActivityTableName),
        std::string_view("cardconfig"), std::string_view("levelprobability"), std::string_view("stage"),
        std::string_view("npclist"), std::string_view("multiplierconfig"), std::string_view("prizepool"),
        std::string_view("prizeweights"), std::string_view("cardresult"), std::string_view("consume"),
        std::string_view("recycle")})
    RequireRowsOfObjects(root, name);
  auto i18n = Config::ReadTable<Config::AddedI18nConfig>(root, ConfigConst::C_I18nTableName);
  auto activityConfigs = ParseJson<ActivityConfig>(root, ConfigConst::C_ActivityTableName);
  auto cards = ParseJson<ActivityCardConfig>(root, "cardconfig");
  auto levelProbabilities = ParseJson<ActivityLevelProbability>(root, "levelprobability");
  auto stages = ParseJson<ActivityStage>(root, "stage");
  auto npcNames = ParseJson<ActivityNPCList>(root, "npclist");
  auto multipliers = ParseJson<ActivityMultiplierConfig>(root, "multiplierconfig");
  auto prizePool = Config::ReadSharedTable<ActivityPrizePool>(root, "prizepool");
  auto prizeWeights = Config::ReadSharedTable<ActivityPrizeWeights>(root, "prizeweights");
  auto cardResult = Config::ReadSharedTable<ActivityCardResult>(root, "cardresult");
  auto consume = Config::ReadSharedTable<ActivityConsume>(root, "consume");
  auto recycle = Config::ReadSharedTable<Recycle>(root, "recycle");
  const bool tokenBundlesOpen =
      !activityConfigs.empty() && activityConfigs.front() && activityConfigs.front()->IsOpenTokenBundle() == 1;

  if (i18n) ReplaceLocalConfigManager::Instance().AddedI18nConfigs(*i18n);
  activityConfigs_ = std::move(activityConfigs);
  cards_ = std::move(cards);
  levelProbabilities_ = std::move(levelProbabilities);
  stages_ = std::move(stages);
  npcNames_ = std::move(npcNames);
  multipliers_ = std::move(multipliers);
  prizePool_ = std::move(prizePool);
  prizeWeights_ = std::move(prizeWeights);
  cardResult_ = std::move(cardResult);
  consume_ = std::move(consume);
  recycle_ = std::move(recycle);

  // Without the token store the two token tables keep what an earlier
  // configuration gave them, and its reward rows stay resolvable.
  if (!tokenBundlesOpen) return;
  RequireRowsOfObjects(root, ConfigConst::C_TokenBundle);
  RequireRowsOfObjects(root, ConfigConst::C_TokenReward);
  tokenBundles_ = ParseJson<ActivityTokenBundleConfig>(root, ConfigConst::C_TokenBundle);
  tokenRewards_ = ParseJson<RewardsConfig>(root, ConfigConst::C_TokenReward);
  AddTokenRewards();
}

void ActivityConfigManager::AddTokenRewards() {
  // The rows join the game's reward table so their ids resolve like any
  // other; the rows an earlier call added go first, so no stale copy is found.
  WithdrawTokenRewards();
  auto& table = GameConfigManager::Instance()->RewardsConfigs;
  if (!table) table.emplace();
  std::set<int> ids;
  for (const auto& row : *table)
    if (row) ids.insert(row->Id());
  for (const auto& row : tokenRewards_) {
    if (!row) continue;
    if (!ids.insert(row->Id()).second) {
      engine::Debug::LogWarning("ActivityConfigManager: token reward " + std::to_string(row->Id()) +
                                " is already in the reward table; the row is left out");
      continue;
    }
    table->push_back(row);
    addedRewards_.push_back(row);
  }
}

void ActivityConfigManager::WithdrawTokenRewards() {
  if (addedRewards_.empty()) return;
  auto& table = GameConfigManager::Instance()->RewardsConfigs;
  if (table) {
    std::erase_if(*table, [this](const std::shared_ptr<RewardsConfig>& row) {
      return std::find(addedRewards_.begin(), addedRewards_.end(), row) != addedRewards_.end();
    });
  }
  addedRewards_.clear();
}

void ActivityConfigManager::CheckAndSetAllConfigs(int activityConfigId) {
  cards_ = KeepConfigId(cards_, activityConfigId);
  levelProbabilities_ = KeepConfigId(levelProbabilities_, activityConfigId);
  stages_ = KeepConfigId(stages_, activityConfigId);
  npcNames_ = KeepConfigId(npcNames_, activityConfigId);
  multipliers_ = KeepConfigId(multipliers_, activityConfigId);
}

std::shared_ptr<ActivityLevelProbability> ActivityConfigManager::GetActivityLevelProbabilityConfigById(int levelId) const {
  for (const auto& row : levelProbabilities_)
    if (row && row->Matches(levelId)) return row;
  return nullptr;
}

std::shared_ptr<ActivityLevelProbability> ActivityConfigManager::GetActivityLevelProbabilityConfig(const LevelCollection& lc) {
  return GetActivityLevelProbabilityConfigById(lc.LevelId);
}

}  // namespace Corvane
