/*
 * Turns an event's JSON text into typed tables and answers lookups from them. InitConfigs works in
 * two phases: it reads the sections into locals, where a misfit throws, and then moves them into
 * the members. Token reward rows go one step further, into the reward table of GameConfigManager.
 * CheckAndSetAllConfigs belongs after InitConfigs, because it narrows the loaded tables in place,
 * and the level lookup then searches what is left. The record methods at the top pick the column
 * that belongs to a currency or test a level against a range.
 */
#include "activity/config/ActivityConfigManager.h"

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

// A currency with a column gives a list even when the row leaves that column out; the list is then
// empty. Callers can thus tell "no such currency here" (nullopt) from "nothing configured".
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
  // Both ends are inclusive: [5, 10] holds 5 and 10 but not 11, while [11, -1] holds 11 and
  // everything above. A list with fewer than two entries matches no level, which also keeps the
  // indexing in bounds.
  const std::vector<int>& range = LevelRange();
  if (range.size() < 2) return false;
  return range[0] <= levelId && (range[1] >= levelId || range[1] == -1);
}

namespace {

// Builds a new list in the old order and drops null rows on the way. The caller assigns it over
// the source, so the rows left out are gone from that table.
template <class T>
Config::Rows<T> KeepConfigId(const Config::Rows<T>& rows, int id) {
  Config::Rows<T> kept;
  for (const auto& row : rows)
    if (row && row->ActivityConfigId() == id) kept.push_back(row);
  return kept;
}

}  // namespace

void ActivityConfigManager::ThrowSectionError(std::string_view tableName) {
  throw ActivityConfigError("ActivityConfigManager: the section \"" + std::string(tableName) +
                            "\" does not fit its record");
}

void ActivityConfigManager::InitConfigs(const std::string& configJson) {
  if (configJson.empty()) {
    engine::Debug::LogError("ActivityConfigManager config error!");
    return;
  }
  // The last argument turns parse exceptions off, so malformed text comes back as a discarded
  // value and leaves here as ActivityConfigError, like the other failures.
  const Json root = Json::parse(configJson, nullptr, false);
  if (root.is_discarded() || !root.is_object())
    throw ActivityConfigError("ActivityConfigManager: the configuration is not a JSON object");

  // Every section is read first, the token sections too; the tables change
  // only once the whole text has read.
  std::optional<std::vector<Config::AddedI18nConfig>> i18n;
  {
    // A bad value shows up as a rise in the issue count, not in the returned table, so the count
    // is taken before the read and compared after it. ReadSection does the same for the other
    // sections.
    const std::size_t before = Config::ConfigIssues::ReportedOnThisThread();
    i18n = Config::ReadTable<Config::AddedI18nConfig>(root, ConfigConst::C_I18nTableName);
    if (Config::ConfigIssues::ReportedOnThisThread() != before) ThrowSectionError(ConfigConst::C_I18nTableName);
  }
  auto activityConfigs = ParseJson<ActivityConfig>(root, ConfigConst::C_ActivityTableName);
  auto cards = ParseJson<ActivityCardConfig>(root, "cardconfig");
  auto levelProbabilities = ParseJson<ActivityLevelProbability>(root, "levelprobability");
  auto stages = ParseJson<ActivityStage>(root, "stage");
  auto npcNames = ParseJson<ActivityNPCList>(root, "npclist");
  auto multipliers = ParseJson<ActivityMultiplierConfig>(root, "multiplierconfig");
  auto prizePool = ReadSection<ActivityPrizePool>(root, "prizepool");
  auto prizeWeights = ReadSection<ActivityPrizeWeights>(root, "prizeweights");
  auto cardResult = ReadSection<ActivityCardResult>(root, "cardresult");
  auto consume = ReadSection<ActivityConsume>(root, "consume");
  auto recycle = ReadSection<Recycle>(root, "recycle");
  // Decided by the first row alone, and by the value 1 exactly. It has to be worked out before
  // activityConfigs is moved from below.
  const bool tokenBundlesOpen =
      !activityConfigs.empty() && activityConfigs.front() && activityConfigs.front()->IsOpenTokenBundle() == 1;
  // Ignored, even when present, while the event has no token bundles.
  Rows<ActivityTokenBundleConfig> tokenBundles;
  Rows<RewardsConfig> tokenRewards;
  if (tokenBundlesOpen) {
    tokenBundles = ParseJson<ActivityTokenBundleConfig>(root, ConfigConst::C_TokenBundle);
    tokenRewards = ParseJson<RewardsConfig>(root, ConfigConst::C_TokenReward);
  }

  // The first change to shared state. A section read added below this point could throw with half
  // of the tables replaced.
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
  if (!tokenBundlesOpen) return;
  tokenBundles_ = std::move(tokenBundles);
  tokenRewards_ = std::move(tokenRewards);
  AddTokenRewards();
}

void ActivityConfigManager::AddTokenRewards() {
  // The rows join the game's reward table, in order, so their ids resolve like
  // any other; they stay for the process. A row whose id is already there is
  // left out: the game's own row keeps its meaning, and a reload of the same
  // rows adds no second copy.
  auto& table = GameConfigManager::Instance()->RewardsConfigs;
  // The reward table may not exist yet; an empty one is made so the rows have somewhere to go.
  if (!table) table.emplace();
  std::set<int> ids;
  for (const auto& row : *table)
    if (row) ids.insert(row->Id());
  for (const auto& row : tokenRewards_) {
    if (!row) continue;
    // The set also grows with each row added, so repeats within the token rows are caught too:
    // with 1 and 2 in the table, token rows 2, 3, 3 add a single 3.
    if (!ids.insert(row->Id()).second) {
      engine::Debug::Log("ActivityConfigManager: token reward " + std::to_string(row->Id()) +
                         " is already in the reward table; the row is not added again");
      continue;
    }
    table->push_back(row);
  }
}

void ActivityConfigManager::CheckAndSetAllConfigs(int activityConfigId) {
  // The filter works in one direction: after a call with id 7, a call with id 8 finds nothing
  // until InitConfigs reads the text again.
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
  // Looks up by LevelId, the level's own id, and not by ActivityLevelId, which the event models
  // use as the key of their results.
  return GetActivityLevelProbabilityConfigById(lc.LevelId);
}

}  // namespace Corvane
