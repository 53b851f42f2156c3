#pragma once
// The sections that several events share in their configuration text, read
// into typed tables. Each event's own configuration manager owns one, hands it
// the entry's `config` text and answers its queries from these tables.
//
// InitConfigs reads the whole text before it changes anything: text that is
// not a JSON object, a section that is not an array of objects, or a value of
// the wrong type for its property throws ActivityConfigError to the caller
// (the event's server-data handling) and leaves every table as it was. With
// token bundles open, the token reward rows join the game's reward table so
// their ids resolve like any other reward; the rows stay there for the
// process, and a row whose id the table already holds (the game's own, or one
// an earlier call added) is left out, so a reload never doubles them. Without
// token bundles the token tables keep their earlier values.
// Main thread only.
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "activity/ActivityModelInterface.h"
#include "activity/config/ActivityTableRecords.h"
#include "config/ConfigRecord.h"

namespace Corvane::Config {
class RewardsConfig;
}

namespace Corvane {

class LevelCollection;

// The configuration text could not be read; the tables are unchanged.
class ActivityConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ActivityConfigManager : public ActivityConfigManagerInterface {
 public:
  template <class T>
  using Rows = Config::Rows<T>;
  template <class T>
  using Table = Config::Table<T>;

  ActivityConfigManager() = default;
  ActivityConfigManager(const ActivityConfigManager&) = delete;
  ActivityConfigManager& operator=(const ActivityConfigManager&) = delete;

  // An empty text logs "ActivityConfigManager config error!" and changes nothing.
  void InitConfigs(const std::string& configJson) override;
  // Keeps only the rows of that configuration id in Cards, LevelProbabilities,
  // Stages, NPCNames and Multipliers.
  void CheckAndSetAllConfigs(int activityConfigId);

  // The first row whose range holds the level; nullptr when none does.
  std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfigById(int levelId) const;
  std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfig(const LevelCollection& lc) override;
  ActivityCurrencyType CurrencyType() const override { return ActivityCurrencyType::None; }
  const Rows<ActivityNPCList>& NPCNames() const override { return npcNames_; }

  // The section `tableName` of `root` as a list of T; an empty list when
  // absent. A section whose rows do not fit T throws ActivityConfigError.
  template <class T>
  static Rows<T> ParseJson(const Config::Json& root, std::string_view tableName) {
    auto rows = ReadSection<T>(root, tableName);
    return rows ? std::move(*rows) : Rows<T>{};
  }
  // The same, absent (not empty) when the text has no such section.
  template <class T>
  static Table<T> ReadSection(const Config::Json& root, std::string_view tableName) {
    const std::size_t before = Config::ConfigIssues::ReportedOnThisThread();
    auto rows = Config::ReadSharedTable<T>(root, tableName);
    if (Config::ConfigIssues::ReportedOnThisThread() != before) ThrowSectionError(tableName);
    return rows;
  }

  const Rows<ActivityConfig>& ActivityConfigs() const { return activityConfigs_; }
  const Rows<ActivityCardConfig>& Cards() const { return cards_; }
  const Rows<ActivityLevelProbability>& LevelProbabilities() const { return levelProbabilities_; }
  const Rows<ActivityStage>& Stages() const { return stages_; }
  const Rows<ActivityMultiplierConfig>& Multipliers() const { return multipliers_; }
  // Absent (not empty) when the text has no such section.
  const Table<ActivityPrizePool>& PrizePoolList() const { return prizePool_; }
  const Table<ActivityPrizeWeights>& PrizeWeightsList() const { return prizeWeights_; }
  const Table<ActivityCardResult>& CardResultList() const { return cardResult_; }
  const Table<ActivityConsume>& ConsumeList() const { return consume_; }
  const Table<Recycle>& RecycleList() const { return recycle_; }
  const Rows<ActivityTokenBundleConfig>& TokenBundles() const { return tokenBundles_; }
  void TokenBundles(Rows<ActivityTokenBundleConfig> rows) { tokenBundles_ = std::move(rows); }
  const Rows<Config::RewardsConfig>& TokenRewards() const { return tokenRewards_; }
  void TokenRewards(Rows<Config::RewardsConfig> rows) { tokenRewards_ = std::move(rows); }

 private:
  [[noreturn]] static void ThrowSectionError(std::string_view tableName);
  void AddTokenRewards();

  Rows<ActivityConfig> activityConfigs_;
  Rows<ActivityCardConfig> cards_;
  Rows<ActivityLevelProbability> levelProbabilities_;
  Rows<ActivityStage> stages_;
  Rows<ActivityNPCList> npcNames_;
  Rows<ActivityMultiplierConfig> multipliers_;
  Table<ActivityPrizePool> prizePool_;
  Table<ActivityPrizeWeights> prizeWeights_;
  Table<ActivityCardResult> cardResult_;
  Table<ActivityConsume> consume_;
  Table<Recycle> recycle_;
  Rows<ActivityTokenBundleConfig> tokenBundles_;
  Rows<Config::RewardsConfig> tokenRewards_;
};

}  // namespace Corvane
