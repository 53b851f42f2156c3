/*
 * Carries a streak's count through a level as a move between the save record and memory. Level
 * entry takes the saved count into CurrentWinCount and saves 0; a win writes the kept count plus
 * one back, so a level that ends without a win leaves 0 in the record. The length model builds on
 * that count to tell how far the streak is and when it completes, with the length read from the
 * edition's settings row on each call. Methods that need the row treat a null one as a closed
 * event.
 */
#include "activity/streak/StreakCountModel.h"

#include <utility>

#include "activity/ActivityModel.h"
#include "activity/ActivityRecords.h"
#include "activity/streak/MysteryBoxActivityModel.h"
#include "activity/streak/StreakBI.h"
#include "activity/streak/StreakConfig.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "activity/streak/WinStreakTimeBuffActivityModel.h"
#include "analytics/RMBI.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StorageStreakPassRecords.h"

namespace Corvane {

template <class Derived, class Edition>
typename StreakCountModel<Derived, Edition>::Record& StreakCountModel<Derived, Edition>::GetStorageActivityData() {
  return WritableActivityRecord<Record>(this->ActivityId);
}

template <class Derived, class Edition>
const typename StreakCountModel<Derived, Edition>::Record& StreakCountModel<Derived, Edition>::ReadRecord() const {
  return ReadOrCreateActivityRecord<Record>(this->ActivityId);
}

template <class Derived, class Edition>
uint32_t StreakCountModel<Derived, Edition>::GetWinLevelContinuousAmount() const {
  // Zero in memory stands for "nothing kept", so a kept count of 0 also falls through to the
  // record. Both sources then agree, as entry has saved 0.
  return CurrentWinCount != 0 ? CurrentWinCount : ReadRecord().WinLevelContinuousAmount.Get();
}

template <class Derived, class Edition>
void StreakCountModel<Derived, Edition>::SetWinLevelContinuousAmount(uint32_t count) {
  // Decided at compile time, so an edition that does not log carries no logging code.
  if constexpr (Edition::kInfo.logsCountChange) this->Log("SetWinLevelContinuousAmount : {0}", count);
  GetStorageActivityData().WinLevelContinuousAmount.Set(count);
}

template <class Derived, class Edition>
void StreakCountModel<Derived, Edition>::SaveCurrentWinCount() {
  if (!this->IsActivityOpened()) return;
  // Must be read before the record is cleared on the next line. A second entry without a win in
  // between keeps the count: with 3 in memory and 0 saved, the getter answers 3 again.
  CurrentWinCount = GetWinLevelContinuousAmount();
  SetWinLevelContinuousAmount(0);
}

template <class Derived, class Edition>
bool StreakCountModel<Derived, Edition>::OpenConditionHolds() {
  const auto* row = Edition::SettingsRow();
  if (!row) return false;
  if (ActivityModel::Instance()->CheckOpenType(row->OpenType(), row->OpenTypeParam(),
                                               Edition::kInfo.openLabel + std::to_string(row->Id()), true))
    return true;
  using CorvaneKit::Storage::StorageCook;
  const StorageCook* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<StorageCook>();
  // The record is looked up here without ReadRecord(), which creates it on first reading and would
  // make the condition hold for anyone who was merely checked.
  return cook && !this->ActivityId.empty() &&
         CorvaneKit::Storage::FindActivityRecord<Record>(cook->ActivityDataNew.Get(), this->ActivityId);
}

template <class Derived, class Edition>
void StreakLengthModel<Derived, Edition>::InitFromServerData(const std::string& activityId,
                                                             const std::string& activityType, uint64_t startTime,
                                                             uint64_t endTime, uint64_t rewardEndTime, bool manualEnd,
                                                             const std::string& configJson,
                                                             const std::string& activitySubType) {
  // Checked before anything is stored, because GetResFolder() later joins the sub type to the
  // folder name. A refused entry leaves the instance's fields and tables as they were.
  if (!IsSafeResFolderPart(activitySubType)) {
    this->LogError(std::string(Edition::kInfo.folder) +
                       ": entry {0} refused: its sub type may hold only letters, digits and _",
                   activityId);
    return;
  }
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  // The tables are filled before the row is read from them on the next line. Without a row
  // MAX_LEVEL_MARK keeps its former value.
  this->Tables().InitConfigs(configJson);
  if (const auto* row = Edition::SettingsRow()) MAX_LEVEL_MARK = row->MinWinLevelAmout();
}

template <class Derived, class Edition>
int StreakLengthModel<Derived, Edition>::GetLevelCountLimitWithReward() {
  if (!this->IsActivityOpened()) return 0;
  const auto* row = Edition::SettingsRow();
  return row ? row->MinWinLevelAmout() : 0;
}

template <class Derived, class Edition>
bool StreakLengthModel<Derived, Edition>::IsComplete() {
  const auto* row = Edition::SettingsRow();
  // The count is unsigned, so both sides are widened to int64_t and compare by value. A count past
  // the length still counts as complete.
  return row && this->IsActivityOpened() &&
         static_cast<int64_t>(this->GetWinLevelContinuousAmount()) >= static_cast<int64_t>(row->MinWinLevelAmout());
}

template <class Derived, class Edition>
float StreakLengthModel<Derived, Edition>::GetActivedPercent() {
  const auto* row = Edition::SettingsRow();
  if (!row || !this->IsActivityOpened()) return 0.f;
  const int64_t count = this->GetWinLevelContinuousAmount();
  // Also guards the division below: past this line the length is greater than a count of at least
  // 0, so it cannot be zero. With a length of 5, a count of 2 gives 0.4 and a count of 7 gives 1.
  if (count >= row->MinWinLevelAmout()) return 1.f;
  return static_cast<float>(count) / static_cast<float>(row->MinWinLevelAmout());
}

template <class Derived, class Edition>
bool StreakLengthModel<Derived, Edition>::CheckActivityNoticePop(std::function<void()> next) {
  // When the notice does not pop, `next` is dropped without being run, so the caller has to go on
  // by itself on false.
  if (!this->IsActivityOpened() || Poped) return false;
  // Set before the window opens, so a call made while it is opening already gets false.
  Poped = true;
  Edition::OpenNotice(std::move(next));
  StreakBI::Send(this->ActivityId, Edition::BiEventType(),
                 CorvaneKit::Network::API::Protocol::BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, true, "lobby");
  return true;
}

template <class Derived, class Edition>
void StreakLengthModel<Derived, Edition>::RecoveryWinCount() {
  if (!this->IsActivityOpened()) return;
  const auto* row = Edition::SettingsRow();
  // True for one win only: with a length of 5 the hook runs when the kept count is 4, and not at 5
  // or later. It is called through Derived because it is not virtual; a model's own version hides
  // the empty one. It runs before the new count is saved, so it still sees the kept count in
  // memory.
  if (row && static_cast<int64_t>(this->CurrentWinCount) == static_cast<int64_t>(row->MinWinLevelAmout()) - 1)
    static_cast<Derived*>(this)->OnStreakCompleting();
  // A full round with 4 saved: entry keeps 4 and saves 0, the win saves 5, and clearing the memory
  // afterwards makes the getter read that 5 from the record.
  this->SetWinLevelContinuousAmount(this->CurrentWinCount + 1);
  this->CurrentWinCount = 0;
}

// The member bodies live in this source file, so each pair of model and edition has to be
// instantiated here or its users fail to link. The base is listed separately because instantiating
// the length model does not instantiate its base's members explicitly. The timed edition takes the
// count part alone.
template class StreakCountModel<WinStreakActivityModel, WinStreakEdition>;
template class StreakLengthModel<WinStreakActivityModel, WinStreakEdition>;
template class StreakCountModel<MysteryBoxActivityModel, MysteryBoxEdition>;
template class StreakLengthModel<MysteryBoxActivityModel, MysteryBoxEdition>;
template class StreakCountModel<WinStreakTimeBuffActivityModel, WinStreakTimeBuffEdition>;

}  // namespace Corvane
