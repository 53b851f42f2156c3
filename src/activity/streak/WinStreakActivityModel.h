#pragma once
// The win streak (server type 12, any sub type but "TimeLimitedBoosters"):
// consecutive won levels count up; from the configured length on, the
// configured boosts are free in every level the player starts. The level
// flow's streak calls move the count: a plain or league level's entry moves
// the saved count into memory and saves 0, a win saves the kept count + 1,
// the failed window and leaving the scene drop the memory, so a lost, quit
// or killed level ends the streak. A win in a level whose entry kept no count
// leaves the saved streak as it was. Queries create no record; the record
// (one per event instance) also marks the player as taking part, which keeps
// the event open when its open conditions stop holding. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/streak/StreakConfig.h"

namespace CorvaneKit::Storage {
class StorageCookWinStreakActivity;
}

namespace Corvane {

class WinStreakActivityModel : public ActivityEntityBaseModel<WinStreakActivityModel> {
 public:
  using Record = CorvaneKit::Storage::StorageCookWinStreakActivity;
  static constexpr EActivityType kType = static_cast<EActivityType>(12);
  static constexpr const char* kFolder = "WinStreak";

  WinStreakActivityModel() { activityName = kFolder; }

  // A sub type that cannot be part of a resource folder refuses the entry (logged).
  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  bool IsActivityOpened() override;
  bool IsMeetActivityOpenCondition();
  // The label the open check logs a refusal under: the event's name and the row id.
  static std::string OpenCheckLabel(int rowId);

  static Config::WinStreakConfigManager& Tables() { return Config::WinStreakConfigManager::instance(); }

  // The instance's record, created on first use (writers).
  Record& GetStorageActivityData();
  // The record for readers: created on the first reading, so that a player
  // who has met the event keeps it; blank without a save or an instance id.
  const Record& ReadRecord() const;

  uint32_t GetWinLevelContinuousAmount() const;
  void SetWinLevelContinuousAmount(uint32_t count);
  void IncreaseWinLevelContinuousAmount();
  int GetLevelCountLimitWithReward();
  float GetActivedPercent();
  bool IsHaveBuff(int boostType);
  std::vector<int> GetActivedBuffs();

  void SaveCurrentWinCount();
  void RecoveryWinCount();
  void ResetSaveWinCount();

  // Pops the notice once per run; `next` runs when it is closed with its close button.
  bool CheckActivityNoticePop(std::function<void()> next);
  std::string GetResFolder() const { return kFolder + SubActivityType; }

  int MAX_LEVEL_MARK = 0;
  bool Poped = false;
  uint32_t CurrentWinCount = 0;

 private:
  bool IsComplete();
};

}  // namespace Corvane
