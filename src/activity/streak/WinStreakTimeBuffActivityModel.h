#pragma once
// The win streak's timed-buff edition (server type 12, sub type
// "TimeLimitedBoosters"): won levels in a row raise a count capped at the last
// threshold; at the start of every level the count's tier (the last threshold
// at or below it) grants its rewards row's boosts as timed buffs
// (BoostBuffModel), dormant until the level's intro starts them. Only target
// levels raise the count: every level but re-unlocked ones while some level
// lacks three stars, else the levels of the highest won level's map. The
// level flow's streak calls move the count as for the plain win streak; a win
// in a level whose entry kept no count leaves the saved streak as it was.
// Queries create no record. Main thread only.
#include <cstdint>
#include <string>

#include "activity/streak/StreakConfig.h"
#include "activity/streak/StreakCountModel.h"

namespace CorvaneKit::Storage {
class StorageCookWinStreakActivity;
}

namespace Corvane {

struct WinStreakTimeBuffEdition
    : StreakEdition<CorvaneKit::Storage::StorageCookWinStreakActivity, Config::WinStreakTimeBuffConfigManager,
                    &Config::WinStreakTimeBuffConfigManager::GetConfig> {
  static constexpr StreakEditionInfo kInfo{
      .folder = "WinStreakTimeBuff", .openLabel = "WinStreakTimeBuff", .logsCountChange = false};
};

class WinStreakTimeBuffActivityModel
    : public StreakCountModel<WinStreakTimeBuffActivityModel, WinStreakTimeBuffEdition> {
 public:
  static constexpr EActivityType kType = static_cast<EActivityType>(12);
  static constexpr const char* kSubType = "TimeLimitedBoosters";

  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  bool IsActivityOpened() override;
  bool IsActivityOpenCondition() { return OpenConditionHolds(); }

  // Capped at the last threshold and raised on target levels only; a level
  // whose entry kept no count (0 in memory) restarts the streak at 1.
  void RecoveryWinCount(int levelId);
  void ResetSaveWinCount();
  bool IsTargetLevel(int levelId) const;
  bool IsHasStarInLevels() const;

  // The reward id of the count's tier, -1 without a tier.
  int TierRewardId(uint32_t count) const;
  // Level start: creates the tier's buffs (and sends the reward event at an exact threshold).
  void ChcekBoostBuff();
  // The rewards row of the current count's tier, or null.
  const Config::WinStreakTimeBuffRewardsConfig* GetNextRreward() const;
  bool IsHaveBuff();
  void SetActivityButtonTime();
  static std::string GetAtlas() { return std::string(kFolder) + "Atlas/" + kFolder + "Atlas"; }
  // The event atlas sprite of a boost type; empty for a type without one.
  static std::string BoostIconName(int boostType);
};

}  // namespace Corvane
