#include "activity/streak/WinStreakActivityModel.h"

#include <algorithm>
#include <utility>

#include "activity/ActivityModel.h"
#include "activity/ActivityRecords.h"
#include "activity/streak/StreakWindows.h"
#include "analytics/RMBI.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StorageStreakPassRecords.h"

namespace Corvane {
namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageCookWinStreakActivity;
using CorvaneKit::Storage::StorageManager;
using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;

}  // namespace

void WinStreakActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                                uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                                bool manualEnd, const std::string& configJson,
                                                const std::string& activitySubType) {
  if (!IsSafeResFolderPart(activitySubType)) {
    LogError("WinStreak: entry {0} refused: its sub type may hold only letters, digits and _", activityId);
    return;
  }
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  Tables().InitConfigs(configJson);
  if (const auto* row = Tables().GetWinStreakConfig()) MAX_LEVEL_MARK = row->MinWinLevelAmout();
}

bool WinStreakActivityModel::IsActivityOpened() {
  if (!ActivityEntity::IsActivityOpened(false)) return false;
  if (SubActivityType == ActivityModel::WINSTREAK_ACTIVITY_SUBTYPE) return false;
  return IsMeetActivityOpenCondition();
}

std::string WinStreakActivityModel::OpenCheckLabel(int rowId) { return "连续通关" + std::to_string(rowId); }

bool WinStreakActivityModel::IsMeetActivityOpenCondition() {
  const auto* row = Tables().GetWinStreakConfig();
  if (!row) return false;
  if (ActivityModel::Instance()->CheckOpenType(row->OpenType(), row->OpenTypeParam(),
                                               OpenCheckLabel(row->Id()), true))
    return true;
  const StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  return cook && !ActivityId.empty() &&
         CorvaneKit::Storage::FindActivityRecord<StorageCookWinStreakActivity>(cook->ActivityDataNew.Get(), ActivityId);
}

WinStreakActivityModel::Record& WinStreakActivityModel::GetStorageActivityData() {
  return WritableActivityRecord<StorageCookWinStreakActivity>(ActivityId);
}

const WinStreakActivityModel::Record& WinStreakActivityModel::ReadRecord() const {
  return ReadOrCreateActivityRecord<StorageCookWinStreakActivity>(ActivityId);
}

uint32_t WinStreakActivityModel::GetWinLevelContinuousAmount() const {
  return CurrentWinCount != 0 ? CurrentWinCount : ReadRecord().WinLevelContinuousAmount.Get();
}

void WinStreakActivityModel::SetWinLevelContinuousAmount(uint32_t count) {
  Log("SetWinLevelContinuousAmount : {0}", count);
  GetStorageActivityData().WinLevelContinuousAmount.Set(count);
}

void WinStreakActivityModel::IncreaseWinLevelContinuousAmount() {
  SetWinLevelContinuousAmount(ReadRecord().WinLevelContinuousAmount.Get() + 1);
}

int WinStreakActivityModel::GetLevelCountLimitWithReward() {
  if (!IsActivityOpened()) return 0;
  const auto* row = Tables().GetWinStreakConfig();
  return row ? row->MinWinLevelAmout() : 0;
}

bool WinStreakActivityModel::IsComplete() {
  const auto* row = Tables().GetWinStreakConfig();
  return row && IsActivityOpened() &&
         static_cast<int64_t>(GetWinLevelContinuousAmount()) >= static_cast<int64_t>(row->MinWinLevelAmout());
}

float WinStreakActivityModel::GetActivedPercent() {
  const auto* row = Tables().GetWinStreakConfig();
  if (!row || !IsActivityOpened()) return 0.f;
  const int64_t count = GetWinLevelContinuousAmount();
  if (count >= row->MinWinLevelAmout()) return 1.f;
  return static_cast<float>(count) / static_cast<float>(row->MinWinLevelAmout());
}

bool WinStreakActivityModel::IsHaveBuff(int boostType) {
  if (!IsComplete()) return false;
  const auto& buffs = Tables().GetWinStreakConfig()->BuffReward();
  return std::find(buffs.begin(), buffs.end(), boostType) != buffs.end();
}

std::vector<int> WinStreakActivityModel::GetActivedBuffs() {
  if (!IsComplete()) return {};
  return Tables().GetWinStreakConfig()->BuffReward();
}

void WinStreakActivityModel::SaveCurrentWinCount() {
  if (!IsActivityOpened()) return;
  CurrentWinCount = GetWinLevelContinuousAmount();
  SetWinLevelContinuousAmount(0);
}

// A win in a level whose entry kept no count (0 in memory) stores 1.
void WinStreakActivityModel::RecoveryWinCount() {
  if (!IsActivityOpened()) return;
  SetWinLevelContinuousAmount(CurrentWinCount + 1);
  CurrentWinCount = 0;
}

void WinStreakActivityModel::ResetSaveWinCount() { CurrentWinCount = 0; }

bool WinStreakActivityModel::CheckActivityNoticePop(std::function<void()> next) {
  if (!IsActivityOpened() || Poped) return false;
  Poped = true;
  StreakWindows::OpenWinStreakNotice(std::move(next));
  BI::OpsEvent event;
  event.set_event_id(ActivityId);
  event.set_event_type(BI::OPS_EVENT_TYPE_WIN_STREAK);
  event.set_event_action(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION);
  event.set_is_auto(true);
  event.set_data1("lobby");
  RMBI::SendEvent(event);
  return true;
}

}  // namespace Corvane
