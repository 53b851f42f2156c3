#pragma once
// The one implementation of the streak events' models. StreakCountModel is
// the part all three share: the instance's record, the count of levels won in
// a row (kept in memory while a level runs), the open check of the settings
// row and the record that keeps a player who has met the event. StreakLengthModel
// adds the single-length rules of the win streak and the mystery box: the
// streak completes at the row's length, the notice pops once per run.
//
// An edition is a StreakEdition over its save record, table manager and the
// manager's getter of the settings row (SettingsRow(): the row, or null), with
// its StreakEditionInfo row kInfo (see WinStreakActivityModel.h) and, for
// StreakLengthModel, OpenNotice(next) and BiEventType(). Its model derives
// from the template and adds only its own rules. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "activity/ActivityEntityBaseModel.h"

namespace Corvane {

// What a streak edition names.
struct StreakEditionInfo {
  const char* folder;     // resource folder
  const char* openLabel;  // the open check's label, before the row's id
  bool logsCountChange;   // whether a saved count is logged
};

template <class Rec, class TablesT, auto RowGetter>
struct StreakEdition {
  using Record = Rec;
  using Tables = TablesT;
  static auto SettingsRow() { return (Tables::instance().*RowGetter)(); }
};

template <class Derived, class Edition>
class StreakCountModel : public ActivityEntityBaseModel<Derived> {
 public:
  using Record = typename Edition::Record;
  static constexpr const char* kFolder = Edition::kInfo.folder;

  static typename Edition::Tables& Tables() { return Edition::Tables::instance(); }

  // The instance's record, created on first use (writers).
  Record& GetStorageActivityData();
  // The record for readers: created on the first reading, so that a player
  // who has met the event keeps it; blank without a save or an instance id.
  const Record& ReadRecord() const;

  // The count kept in memory while a level runs, else the saved one.
  uint32_t GetWinLevelContinuousAmount() const;
  void SetWinLevelContinuousAmount(uint32_t count);
  // Level entry: the saved count moves into memory and 0 is saved.
  void SaveCurrentWinCount();

  uint32_t CurrentWinCount = 0;

 protected:
  // The settings row's open types hold, or the player already has a record
  // of this instance; false without a row.
  bool OpenConditionHolds();
};

template <class Derived, class Edition>
class StreakLengthModel : public StreakCountModel<Derived, Edition> {
 public:
  // A sub type that cannot be part of a resource folder refuses the entry (logged).
  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  bool IsMeetActivityOpenCondition() { return this->OpenConditionHolds(); }
  // The label the open check logs a refusal under: the event's name and the row id.
  static std::string OpenCheckLabel(int rowId) { return Edition::kInfo.openLabel + std::to_string(rowId); }

  // The row's length while the event is open, else 0.
  int GetLevelCountLimitWithReward();
  // The count's share of the length, 1 from the length on; 0 while closed.
  float GetActivedPercent();

  void ResetSaveWinCount() { this->CurrentWinCount = 0; }
  // A won level while open: the kept count + 1 is saved (1 after an entry that
  // kept none, 0 in memory) and the memory forgotten. The win that completes
  // the row's length first calls the model's OnStreakCompleting().
  void RecoveryWinCount();

  // Pops the notice once per run; `next` runs when it is closed with its close button.
  bool CheckActivityNoticePop(std::function<void()> next);
  std::string GetResFolder() const { return this->kFolder + this->SubActivityType; }
  // The event's sprite atlas, under its resource folder.
  std::string GetAtlas() const { return GetResFolder() + "Atlas/" + GetResFolder() + "Atlas"; }

  int MAX_LEVEL_MARK = 0;
  bool Poped = false;

 protected:
  // Open, with a row, and the count at or past the row's length.
  bool IsComplete();
  // The hook of the completing win; a model may hide it with its own.
  void OnStreakCompleting() {}
};

}  // namespace Corvane
