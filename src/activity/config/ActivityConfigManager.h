#pragma once
// The sections that several events share in their configuration text, read
// into typed tables. Each event's own configuration manager owns one, hands it
// the entry's `config` text and answers its queries from these tables.
//
// InitConfigs reads the whole text before it changes anything: text that is
// not a JSON object throws ActivityConfigError and leaves every table as it
// was; a section that is not a list, or a row that is not an object, is
// skipped and logged. With token bundles open, the token reward rows join the
// game's reward table so their ids resolve like any other reward; a later
// InitConfigs first takes out the rows the earlier one added, so the table
// never holds a stale copy, and a row whose id the game's own table already
// has is left out (logged). Main thread only.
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
  ActivityConfigManager() = default;
  ActivityConfigManager(const ActivityConfigManager&) = delete;
  ActivityConfigManager& operator=(const ActivityConfigManager&) = delete;

  // An empty text logs "ActivityConfigManager config error!" and changes nothing.
  void InitConfigs(const std::string& configJson) override;
  // Keeps only the rows of that configuration id in Cards, LevelProbabilities,
  // Stages, NPCNames and Multipliers.
  void CheckAndSetAllConfigs(int activityConfigId);

  // The first row whose range holds the level; nullptr when none does. Valid
  // until the next InitConfigs or CheckAndSetAllConfigs.
  const ActivityLevelProbability* GetActivityLevelProbabilityConfigById(int levelId) const;
  const ActivityLevelProbability* GetActivityLevelProbabilityConfig(const LevelCollection& lc) const override;
  ActivityConfig::CurrencyType CurrencyType() const override { return ActivityConfig::CurrencyType::None; }
  const std::vector<ActivityNPCList>& GetNPCNames() const override { return NPCNames; }

  // The section `tableName` of `root` as a list of T; an empty list when absent.
  template <class T>
  static std::vector<T> ParseJson(const Config::Json& root, std::string_view tableName) {
    auto rows = Config::ReadTable<T>(root, tableName);
    return rows ? std::move(*rows) : std::vector<T>{};
  }

  std::vector<ActivityConfig> ActivityConfigs;
  std::vector<ActivityCardConfig> Cards;
  std::vector<ActivityLevelProbability> LevelProbabilities;
  std::vector<ActivityStage> Stages;
  std::vector<ActivityNPCList> NPCNames;
  std::vector<ActivityMultiplierConfig> Multipliers;
  // Absent (not empty) when the text has no such section.
  std::optional<std::vector<ActivityPrizePool>> PrizePoolList;
  std::optional<std::vector<ActivityPrizeWeights>> PrizeWeightsList;
  std::optional<std::vector<ActivityCardResult>> CardResultList;
  std::optional<std::vector<ActivityConsume>> ConsumeList;
  std::optional<std::vector<Recycle>> RecycleList;
  std::vector<ActivityTokenBundleConfig> TokenBundles;
  // Shared with the game's reward table while they are in it.
  Config::Rows<Config::RewardsConfig> TokenRewards;

 private:
  // Takes the rows this manager added out of the game's reward table again.
  void WithdrawTokenRewards();
  void AddTokenRewards();
  // The rows this manager put into the game's reward table.
  Config::Rows<Config::RewardsConfig> addedRewards_;
};

}  // namespace Corvane
