/*
 * Keeps the rules of the candy event: candies from levels add to a saved total, the total decides
 * which stage boxes can be claimed, and claimed boxes add up to the pumpkin's water. Box states,
 * water and claimable answers are never cached; they are worked out from the save record and the
 * config on every call. Saving candies, marking a stage and taking the final reward each finish
 * with UpdateRemind, so the badge follows them. A stage is marked and paid by two separate calls,
 * which the caller has to pair, while the final reward does both in one.
 */
#include "activity/halloweencandy/HalloweenCandyModel.h"

#include <algorithm>
#include <limits>

#include "activity/ActivityModel.h"
#include "activity/ActivityRecords.h"
#include "analytics/RMBI.h"
#include "app/RedPointCenter.h"
#include "engine/Log.h"
#include "economy/CommonUtilsRewards.h"
#include "level/core/LevelCollection.h"
#include "level/customers/AvatarConfig.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StorageStreakPassRecords.h"

namespace Corvane {

namespace {
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
}  // namespace

void HalloweenCandyModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                             uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                             bool manualEnd, const std::string& configJson,
                                             const std::string& activitySubType) {
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  // The rows must be read before UpdateRemind at the end, because the open check, the box states
  // and the claim test all depend on them.
  Config().InitConfigs(configJson);
  // The level hooks know the event by its type name, whatever text the entry carried.
  AvatarConfig::InitActivity(kTypeName, AvatarName);
  UpdateRemind();
}

// Only the first row counts. Null means the config has none, and then the event is neither open
// nor in its reward period, whatever its times say.
std::shared_ptr<Config::HalloweenCandyActivityConfig> HalloweenCandyModel::GetActivityConfig() const {
  const auto& rows = Config().HalloweenCandyActivityConfigs;
  return rows.empty() ? nullptr : rows.front();
}

bool HalloweenCandyModel::IsActivityOpened() {
  if (!ActivityEntity::IsActivityOpened(false)) return false;
  auto row = GetActivityConfig();
  // The base check covers the event's running state; the row can still refuse through its open
  // type and parameter.
  return row && ActivityModel::Instance()->CheckOpenType(row->OpenType(), row->OpenTypeParam(), "万圣节糖果", true);
}

bool HalloweenCandyModel::IsActivityInReward() {
  // This turns false once the last claimable thing is taken, even if the base still reports the
  // reward period. The lobby button hides itself on that answer.
  return ActivityEntity::IsActivityInReward() && GetActivityConfig() && HasClaimingBox();
}

// ---- the record ------------------------------------------------------------------------------

HalloweenCandyModel::Record& HalloweenCandyModel::GetStorageActivityData() {
  return WritableActivityRecord<Record>(ActivityId);
}

const HalloweenCandyModel::Record& HalloweenCandyModel::ReadRecord() const {
  return ReadOrCreateActivityRecord<Record>(ActivityId);
}

// The returned reference is dropped; the call is made for its effect of creating the record.
void HalloweenCandyModel::InitStorageActivityData() { GetStorageActivityData(); }

void HalloweenCandyModel::ResetStorageActivityData() {
  auto& cook = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  // Puts a fresh record under the instance's key, so the candy total, the claimed stages, the
  // final reward and the first-opening mark all go back together. The badge stays as it was until
  // the next UpdateRemind.
  cook.ActivityDataNew.Get().ActivityHalloweenCandy.Set(CorvaneKit::Storage::ActivityRecordKey<Record>(ActivityId),
                                                        std::make_shared<Record>());
}

int HalloweenCandyModel::CandyCount() const { return ReadRecord().CandyCount(); }

// ---- levels ------------------------------------------------------------------------------------

void HalloweenCandyModel::SaveResult(LevelCollection& lc) {
  const int add = lc.GetCurrentActivityCount(kType);
  // A level without candies leaves before the writable record is asked for, so it changes and logs
  // nothing.
  if (add <= 0) return;
  Record& r = GetStorageActivityData();
  // The sum is made in 64 bits and capped at 2147483647. With 2147483640 saved, adding 20 stores
  // the cap instead of wrapping to a negative total.
  const int64_t total = static_cast<int64_t>(r.CandyCount()) + add;
  r.CandyCount = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
  engine::Debug::Log("HalloweenCandy: level " + std::to_string(lc.LevelId) + " adds " + std::to_string(add) +
                     " candies, " + std::to_string(r.CandyCount()) + " in all");
  UpdateRemind();
}

void HalloweenCandyModel::Prepare2PlayLevel(LevelCollection& /*lc*/, bool /*isActivityOpened*/) {}

bool HalloweenCandyModel::IsGalleryUnlocked() {
  // The candy event has no gallery: an error, never an exception through the game.
  engine::Debug::LogError("HalloweenCandyModel.IsGalleryUnlocked is not implemented");
  return false;
}

// ---- stages -----------------------------------------------------------------------------------

bool HalloweenCandyModel::GetOneStageClaimedState(int stageId) const {
  bool claimed = false;
  // Stages are keyed by their id as decimal text, so stage 3 is found under "3". A stage with no
  // entry counts as not claimed.
  return ReadRecord().ClaimedStage.TryGetValue(std::to_string(stageId), claimed) && claimed;
}

void HalloweenCandyModel::SetOneStageClamedState(int stageId, bool claimed) {
  GetStorageActivityData().ClaimedStage.Set(std::to_string(stageId), claimed);
  UpdateRemind();
}

int HalloweenCandyModel::GetOneStageCandyProgress(int stageId) const {
  auto stage = Config().GetStageConfig(stageId);
  // With 72 candies, a stage needing 50 reports 50 and one needing 100 reports 72. Claiming spends
  // no candies, so every stage is measured against the same total.
  return stage ? std::min(CandyCount(), stage->NeedCandy()) : 0;
}

HalloweenCandyStageBoxState HalloweenCandyModel::GetStageBoxState(int stageId) const {
  // Claimed is tested first, because a claimed stage still has enough candies and would otherwise
  // read as claimable again. An id with neither a mark nor a config row stays DOING.
  if (GetOneStageClaimedState(stageId)) return HalloweenCandyStageBoxState::CLAIMED;
  auto stage = Config().GetStageConfig(stageId);
  if (stage && GetOneStageCandyProgress(stageId) >= stage->NeedCandy()) return HalloweenCandyStageBoxState::FIHISH;
  return HalloweenCandyStageBoxState::DOING;
}

bool HalloweenCandyModel::HasClaimingBox() const {
  const auto& stages = Config().HalloweenCandyStateConfigs;
  size_t opened = 0;
  for (const auto& stage : stages) {
    const HalloweenCandyStageBoxState s = GetStageBoxState(stage->Id());
    if (s == HalloweenCandyStageBoxState::FIHISH) return true;
    if (s == HalloweenCandyStageBoxState::CLAIMED) ++opened;
  }
  // Reached only when no box is claimable. With six stages and five claimed, 5 is not 6 and the
  // answer is false; at six the final reward decides.
  return opened == stages.size() && !GetFinalRewardClaimedState();
}

int HalloweenCandyModel::GetClaimStageCount() const {
  int opened = 0;
  // Walks the config rows rather than the saved marks, so a mark for a stage the config no longer
  // lists is not counted.
  for (const auto& stage : Config().HalloweenCandyStateConfigs)
    if (GetOneStageClaimedState(stage->Id())) ++opened;
  return opened;
}

int HalloweenCandyModel::GetHasWater() const {
  // Water is not saved but summed from the claimed stages, so a changed Water value in the config
  // also changes what past claims are worth. The 64-bit sum is clamped to the int range.
  int64_t water = 0;
  for (const auto& stage : Config().HalloweenCandyStateConfigs)
    if (GetOneStageClaimedState(stage->Id())) water += stage->Water();
  return static_cast<int>(
      std::clamp<int64_t>(water, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The collection window's get button follows this water test, whereas HasClaimingBox, which drives
// the badge, counts opened boxes.
bool HalloweenCandyModel::IsFullWater() const { return GetHasWater() >= Config().GetWaterLimit(); }

void HalloweenCandyModel::Grant(const std::string& rewardText) const {
  CommonUtils::RewardDic rewards;
  if (!CommonUtils::RewardStringToData(rewardText, rewards)) {
    LogError("HalloweenCandy: reward text \"{0}\" does not read; nothing granted", rewardText);
    return;
  }
  for (const auto& [index, amount] : rewards) {
    // The amount is cast to unsigned below, where -1 would become 4294967295. A bad entry is left
    // out alone and the others are still paid.
    if (amount <= 0) {
      LogWarning("HalloweenCandy: reward index {0} has amount {1}; left out", index, amount);
      continue;
    }
    RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
    reason.data1 = ActivityId;
    CommonUtils::AddReward(index, static_cast<uint32_t>(amount), reason, nullptr, GetWay::Free);
  }
}

void HalloweenCandyModel::ClaimStageReward(int stageId) {
  if (auto stage = Config().GetStageConfig(stageId)) Grant(stage->Reward());
}

// Does not test whether the reward was already taken, so the caller has to ask
// GetFinalRewardClaimedState first.
void HalloweenCandyModel::ClaimFinalReward() {
  if (auto row = GetActivityConfig()) Grant(row->FinalReward());
  GetStorageActivityData().ClaimedFinalReward = true;
  UpdateRemind();
}

bool HalloweenCandyModel::GetFinalRewardClaimedState() const { return ReadRecord().ClaimedFinalReward(); }

// The flag lives in memory only, so the window may open by itself again after a restart.
bool HalloweenCandyModel::GetAutoOpenState() { return IsActivityOpened() && !IsAotuOpenWindow; }

void HalloweenCandyModel::UpdateRemind() {
  // Before the badge tree is built (an entry read while the game boots) the lobby button sets it later.
  RedPointCenter* badges = RedPointCenter::Instance();
  if (!badges->RedPointCfgs) return;
  // IsActivityInReward already includes the claim test; the last condition matters for the open
  // state.
  const bool waiting = (IsActivityOpened() || IsActivityInReward()) && HasClaimingBox();
  badges->Set(kBadge, waiting ? 1 : 0);
}

}  // namespace Corvane
