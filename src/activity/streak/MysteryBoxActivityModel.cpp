#include "activity/streak/MysteryBoxActivityModel.h"

#include <utility>

#include "activity/ActivityModel.h"
#include "activity/ActivityRecords.h"
#include "activity/streak/StreakWindows.h"
#include "analytics/RMBI.h"
#include "config/LocalizationManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Random.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StorageStreakPassRecords.h"

namespace Corvane {
namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageCookMysteryBoxActivity;
using CorvaneKit::Storage::StorageManager;
using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;

}  // namespace

void MysteryBoxActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                                 uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                                 bool manualEnd, const std::string& configJson,
                                                 const std::string& activitySubType) {
  if (!IsSafeResFolderPart(activitySubType)) {
    LogError("MysteryBox: entry {0} refused: its sub type may hold only letters, digits and _", activityId);
    return;
  }
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  Tables().InitConfigs(configJson);
  if (const auto* row = Tables().GetMysteryBoxConfig()) MAX_LEVEL_MARK = row->MinWinLevelAmout();
}

bool MysteryBoxActivityModel::IsActivityOpened() {
  return ActivityEntity::IsActivityOpened(false) && IsMeetActivityOpenCondition();
}

std::string MysteryBoxActivityModel::OpenCheckLabel(int rowId) { return "随机连赢" + std::to_string(rowId); }

bool MysteryBoxActivityModel::IsMeetActivityOpenCondition() {
  const auto* row = Tables().GetMysteryBoxConfig();
  if (!row) return false;
  if (ActivityModel::Instance()->CheckOpenType(row->OpenType(), row->OpenTypeParam(),
                                               OpenCheckLabel(row->Id()), true))
    return true;
  const StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  return cook && !ActivityId.empty() &&
         CorvaneKit::Storage::FindActivityRecord<StorageCookMysteryBoxActivity>(cook->ActivityDataNew.Get(), ActivityId);
}

MysteryBoxActivityModel::Record& MysteryBoxActivityModel::GetStorageActivityData() {
  return WritableActivityRecord<StorageCookMysteryBoxActivity>(ActivityId);
}

const MysteryBoxActivityModel::Record& MysteryBoxActivityModel::ReadRecord() const {
  return ReadOrCreateActivityRecord<StorageCookMysteryBoxActivity>(ActivityId);
}

uint32_t MysteryBoxActivityModel::GetWinLevelContinuousAmount() const {
  return CurrentWinCount != 0 ? CurrentWinCount : ReadRecord().WinLevelContinuousAmount.Get();
}

void MysteryBoxActivityModel::SetWinLevelContinuousAmount(uint32_t count) {
  LogError("SetWinLevelContinuousAmount : {0}", count);
  GetStorageActivityData().WinLevelContinuousAmount.Set(count);
}

int MysteryBoxActivityModel::GetLevelCountLimitWithReward() {
  if (!IsActivityOpened()) return 0;
  const auto* row = Tables().GetMysteryBoxConfig();
  return row ? row->MinWinLevelAmout() : 0;
}

bool MysteryBoxActivityModel::IsComplete() {
  const auto* row = Tables().GetMysteryBoxConfig();
  return row && IsActivityOpened() &&
         static_cast<int64_t>(GetWinLevelContinuousAmount()) >= static_cast<int64_t>(row->MinWinLevelAmout());
}

float MysteryBoxActivityModel::GetActivedPercent() {
  const auto* row = Tables().GetMysteryBoxConfig();
  if (!row || !IsActivityOpened()) return 0.f;
  const int64_t count = GetWinLevelContinuousAmount();
  if (count >= row->MinWinLevelAmout()) return 1.f;
  return static_cast<float>(count) / static_cast<float>(row->MinWinLevelAmout());
}

std::vector<std::pair<int, int>> MysteryBoxActivityModel::DrawCandidates() const {
  std::vector<std::pair<int, int>> candidates;
  const auto* table = Tables().GetMysteryBoxRandomConfig();
  if (!table) return candidates;
  const auto& types = table->ItemType();
  const auto& weights = table->ItemWeight();
  int total = 0;
  // A type without a weight has none and cannot be drawn.
  for (size_t i = 0; i < types.size() && i < weights.size(); ++i) {
    if (!StoreUIModel::Instance()->IsBoostUnlocked(types[i])) continue;
    total += weights[i];
    candidates.emplace_back(types[i], total);
  }
  return candidates;
}

int MysteryBoxActivityModel::PickCandidate(const std::vector<std::pair<int, int>>& candidates, int r) {
  for (const auto& [type, total] : candidates)
    if (total >= r) return type;
  return 0;
}

void MysteryBoxActivityModel::GeneralBoostBuff() {
  if (!Tables().GetMysteryBoxRandomConfig()) return;
  const auto candidates = DrawCandidates();
  if (candidates.empty()) {
    GetStorageActivityData().ActivedBoostId.Set(0);
    return;
  }
  const int last = candidates.back().second;
  const int r = last == 1 ? 1 : engine::Random::Range(1, last);
  if (const int picked = PickCandidate(candidates, r); picked != 0) GetStorageActivityData().ActivedBoostId.Set(picked);
}

bool MysteryBoxActivityModel::IsHaveBuff(int boostType) {
  if (boostType == 0 || !IsComplete()) return false;
  // A complete streak whose draw found nothing unlocked draws again on asking,
  // so a boost unlocked in between can be won.
  if (ReadRecord().ActivedBoostId.Get() <= 0) GeneralBoostBuff();
  return ReadRecord().ActivedBoostId.Get() == boostType;
}

// Exactly the drawn boost once the streak is complete, also 0 when nothing
// could be drawn (no boost is granted then).
std::vector<int> MysteryBoxActivityModel::GetActivedBuffs() {
  if (!IsComplete()) return {};
  return {ReadRecord().ActivedBoostId.Get()};
}

void MysteryBoxActivityModel::SaveCurrentWinCount() {
  if (!IsActivityOpened()) return;
  CurrentWinCount = GetWinLevelContinuousAmount();
  SetWinLevelContinuousAmount(0);
}

// The win that completes the streak draws its boost; a win in a level whose
// entry kept no count (0 in memory) stores 1.
void MysteryBoxActivityModel::RecoveryWinCount() {
  if (!IsActivityOpened()) return;
  const auto* row = Tables().GetMysteryBoxConfig();
  if (row && static_cast<int64_t>(CurrentWinCount) == static_cast<int64_t>(row->MinWinLevelAmout()) - 1)
    GeneralBoostBuff();
  SetWinLevelContinuousAmount(CurrentWinCount + 1);
  CurrentWinCount = 0;
}

void MysteryBoxActivityModel::ResetSaveWinCount() { CurrentWinCount = 0; }

bool MysteryBoxActivityModel::CheckActivityNoticePop(std::function<void()> next) {
  if (!IsActivityOpened() || Poped) return false;
  Poped = true;
  StreakWindows::OpenMysteryBoxNotice(std::move(next));
  BI::OpsEvent event;
  event.set_event_id(ActivityId);
  event.set_event_type(BI::OPS_EVENT_TYPE_MYSTERIOUS_BOX);
  event.set_event_action(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION);
  event.set_is_auto(true);
  event.set_data1("lobby");
  RMBI::SendEvent(event);
  return true;
}

std::string MysteryBoxActivityModel::BoostIconName(int boostType) {
  switch (boostType) {
    case 1: return "MysteryBox_game_icon_buff_1";
    case 2: return "MysteryBox_game_icon_buff_2";
    case 3: return "MysteryBox_game_icon_buff_3";
    case 9: return "MysteryBox_game_icon_buff_4";
    default: return {};
  }
}

std::string MysteryBoxActivityModel::BoostNameKey(int boostType) {
  switch (boostType) {
    case 1: return "&key.UI_boost_name_1";
    case 2: return "&key.UI_boost_name_2";
    case 3: return "&key.UI_boost_name_3";
    case 9: return "&key.UI_boost_name_9";
    default: return {};
  }
}

std::string MysteryBoxActivityModel::GetActivedBoostIconName() {
  const auto buffs = GetActivedBuffs();
  return buffs.empty() ? std::string() : BoostIconName(buffs.front());
}

std::string MysteryBoxActivityModel::GetActivedBoostName() {
  const auto buffs = GetActivedBuffs();
  if (buffs.empty()) return {};
  const std::string key = BoostNameKey(buffs.front());
  return key.empty() ? std::string() : LocalizationManager::Instance().GetLocalizedString(key);
}

}  // namespace Corvane
