/*
 * Turns a saved count of won levels into timed boosts. InitFromServerData fills the tables that
 * the other methods read, RecoveryWinCount saves the count after a level, and ChcekBoostBuff uses
 * that count at a level's start to pick a tier and create its buffs. TierRewardId is the one place
 * where a count becomes a reward id, so granting and display agree on the tier.
 */
#include "activity/streak/WinStreakTimeBuffActivityModel.h"

#include <algorithm>

#include "activity/streak/StreakBI.h"
#include "analytics/RMBI.h"
#include "config/CommonUtilsLevels.h"
#include "level/robot/BoostBuffModel.h"
#include "config/CommonUtilsTime.h"
#include "storage/StorageStreakPassRecords.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/WorldModel.h"

namespace Corvane {
namespace {

using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;

}  // namespace

void WinStreakTimeBuffActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                                        uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                                        bool manualEnd, const std::string& configJson,
                                                        const std::string& activitySubType) {
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  Tables().InitConfigs(configJson);
}

bool WinStreakTimeBuffActivityModel::IsActivityOpened() {
  return ActivityEntity::IsActivityOpened(false) && SubActivityType == kSubType && IsActivityOpenCondition();
}

// The kept count goes up by one on a target level below the last threshold, and is otherwise saved
// unchanged. With thresholds 3, 5, 10 a kept 9 is saved as 10 and a kept 10 stays 10. An empty
// list makes the cap 0, so the count never rises.
void WinStreakTimeBuffActivityModel::RecoveryWinCount(int levelId) {
  if (!IsActivityOpened()) return;
  const auto& thresholds = Tables().GetConfig()->MinWinLevelAmout();
  const int64_t last = thresholds.empty() ? 0 : thresholds.back();
  uint32_t count = CurrentWinCount;
  if (IsTargetLevel(levelId) && static_cast<int64_t>(CurrentWinCount) < last) count = CurrentWinCount + 1;
  SetWinLevelContinuousAmount(count);
  // Comes after the save because it zeroes CurrentWinCount; it also clears the buffs of the level
  // just played.
  ResetSaveWinCount();
}

void WinStreakTimeBuffActivityModel::ResetSaveWinCount() {
  BoostBuffModel::Instance()->ClearBuffs();
  CurrentWinCount = 0;
}

// True while some level is in neither the Star3 nor the Reunlock state. Null worlds and levels are
// skipped, and with no worlds the answer is false.
bool WinStreakTimeBuffActivityModel::IsHasStarInLevels() const {
  for (const auto& [id, world] : ClientMgr::Instance()->WorldModels()) {
    if (!world) continue;
    for (const auto& level : world->Levels)
      if (level && level->LevelState != LevelState::Star3 && level->LevelState != LevelState::Reunlock) return true;
  }
  return false;
}

bool WinStreakTimeBuffActivityModel::IsTargetLevel(int levelId) const {
  if (IsHasStarInLevels()) return !CommonUtils::IsReunlockLevel(levelId);
  return CommonUtils::GetMapIdByLevelId(levelId) == CommonUtils::GetMapIdByLevelId(ClientMgr::Instance()->MaxLevel());
}

// Keeps the last match, which relies on thresholds in ascending order. With 3, 5, 10 a count of 7
// gives the second reward and a count of 2 gives -1. Entries without a partner in the other list
// are ignored.
int WinStreakTimeBuffActivityModel::TierRewardId(uint32_t count) const {
  const auto* row = Tables().GetConfig();
  if (!row) return -1;
  const auto& thresholds = row->MinWinLevelAmout();
  const auto& rewards = row->BuffReward();
  int id = -1;
  for (size_t i = 0; i < thresholds.size() && i < rewards.size(); ++i)
    if (static_cast<int64_t>(thresholds[i]) <= static_cast<int64_t>(count)) id = rewards[i];
  return id;
}

void WinStreakTimeBuffActivityModel::ChcekBoostBuff() {
  const auto* row = Tables().GetConfig();
  if (!row) return;
  const uint32_t count = GetWinLevelContinuousAmount();
  const auto& thresholds = row->MinWinLevelAmout();
  const auto& rewards = row->BuffReward();
  for (size_t i = 0; i < thresholds.size() && i < rewards.size(); ++i) {
    // Only an exact hit is reported: with thresholds 3 and 5, a count of 4 still gets the first
    // tier's buffs below but sends no event.
    if (static_cast<int64_t>(thresholds[i]) != static_cast<int64_t>(count)) continue;
    StreakBI::Send(ActivityId, BI::OPS_EVENT_TYPE_WIN_STREAK, BI::OPS_EVENT_ACTION_POP_REWARD, false,
                   std::to_string(rewards[i]));
  }
  const int rewardId = TierRewardId(count);
  if (rewardId < 0) return;
  const auto* reward = Tables().GetRewardsConfig(rewardId);
  if (!reward) {
    LogError("WinStreakTimeBuff: tier reward {0} has no rewards row; no buff is granted", rewardId);
    return;
  }
  // Every boost of the row gets the same duration.
  for (int boost : reward->ItemType()) BoostBuffModel::Instance()->CreateBoostBuff(boost, static_cast<float>(reward->ItemTime()));
}

const Config::WinStreakTimeBuffRewardsConfig* WinStreakTimeBuffActivityModel::GetNextRreward() const {
  const int rewardId = TierRewardId(GetWinLevelContinuousAmount());
  return rewardId < 0 ? nullptr : Tables().GetRewardsConfig(rewardId);
}

bool WinStreakTimeBuffActivityModel::IsHaveBuff() {
  return IsActivityOpened() && Tables().GetConfig() && BoostBuffModel::Instance()->HasAnyBoostBuff();
}

// Each call overwrites the stamp, so only the latest one is kept.
void WinStreakTimeBuffActivityModel::SetActivityButtonTime() {
  GetStorageActivityData().ClickButtonTime.Set(static_cast<uint64_t>(CommonUtils::GetTimeStamp()));
}

// Sprite numbers do not follow the boost types: type 1 takes the sprite ending in 3, type 2 the
// one ending in 1.
std::string WinStreakTimeBuffActivityModel::BoostIconName(int boostType) {
  switch (boostType) {
    case 1: return "WinStreak_game_icon_buff_3";
    case 2: return "WinStreak_game_icon_buff_1";
    case 3: return "WinStreak_game_icon_buff_2";
    case 9: return "WinStreak_game_icon_Dynamic";
    default: return {};
  }
}

}  // namespace Corvane
