#pragma once
// The mystery box (server type 26): won levels in a row count up as for the
// win streak; the win that completes the configured length draws one boost by
// weight among the table's unlocked boosts, and that boost is free in every
// level the player starts while the streak holds. A later completed streak
// draws again. The draw happens only on that win (or, when a completed streak
// found nothing unlocked, at the next level entry): asking never draws or
// saves, and boost 0 (nothing drawn) is never granted. A win in a level whose
// entry kept no count leaves the saved streak as it was. Queries create no
// record. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/streak/StreakConfig.h"

namespace CorvaneKit::Storage {
class StorageCookMysteryBoxActivity;
}

namespace Corvane {

class MysteryBoxActivityModel : public ActivityEntityBaseModel<MysteryBoxActivityModel> {
 public:
  using Record = CorvaneKit::Storage::StorageCookMysteryBoxActivity;
  static constexpr EActivityType kType = static_cast<EActivityType>(26);
  static constexpr const char* kFolder = "MysteryBox";

  MysteryBoxActivityModel() { activityName = kFolder; }

  // A sub type that cannot be part of a resource folder refuses the entry (logged).
  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  bool IsActivityOpened() override;
  bool IsMeetActivityOpenCondition();
  // The label the open check logs a refusal under: the event's name and the row id.
  static std::string OpenCheckLabel(int rowId);

  static Config::MysteryBoxConfigManager& Tables() { return Config::MysteryBoxConfigManager::instance(); }

  Record& GetStorageActivityData();
  // The record for readers: created on the first reading (see the win streak).
  const Record& ReadRecord() const;

  uint32_t GetWinLevelContinuousAmount() const;
  void SetWinLevelContinuousAmount(uint32_t count);
  int GetLevelCountLimitWithReward();
  float GetActivedPercent();

  // The unlocked boosts of the weight table with their running weight totals, in order.
  std::vector<std::pair<int, int>> DrawCandidates() const;
  // The first candidate whose running total reaches r; 0 when none does.
  static int PickCandidate(const std::vector<std::pair<int, int>>& candidates, int r);
  // Draws the boost (saved); nothing without a weight table, 0 without a candidate.
  void GeneralBoostBuff();
  bool IsHaveBuff(int boostType);
  std::vector<int> GetActivedBuffs();

  void SaveCurrentWinCount();
  void RecoveryWinCount();
  void ResetSaveWinCount();

  bool CheckActivityNoticePop(std::function<void()> next);
  std::string GetResFolder() const { return kFolder + SubActivityType; }
  std::string GetAtlas() const { return GetResFolder() + "Atlas/" + GetResFolder() + "Atlas"; }
  // Sprite and name key of a boost type; empty for a type without them.
  static std::string BoostIconName(int boostType);
  static std::string BoostNameKey(int boostType);
  // Of the granted boost; empty when none is granted.
  std::string GetActivedBoostIconName();
  std::string GetActivedBoostName();

  int MAX_LEVEL_MARK = 0;
  bool Poped = false;
  uint32_t CurrentWinCount = 0;

 private:
  bool IsComplete();
};

}  // namespace Corvane
