/*
 * Counts the won first, second and third sub-levels of each world and decides which of the three
 * rewards is due. ChooseWorldModel::InitFromStorage builds one WorldProgress per world row; the
 * constructor takes the amounts once, while the claim tests ask for the claimed state again on
 * each call. HasReward rebuilds the list before it looks, and GetReward records a claim and grants
 * its entries without touching the list.
 */
#include "world/WorldProgress.h"

#include "analytics/RMBI.h"
#include "config/CommonUtilsLevels.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/Log.h"
#include "world/ClientMgr.h"

namespace Corvane {

std::vector<WorldProgress> ChooseWorldModel::worlds;

WorldProgress::WorldProgress(const Config::WorldConfig& wconfig)
    : worldID(wconfig.WorldId()), totalLevelAmount(wconfig.MaxLevelAmount()) {
  isUnlock = ClientMgr::Instance()->WorldIdMax() >= worldID;
  const auto& sets = MapConfigManager::Instance()->MapConfigDict();
  for (const auto& map : wconfig.MapConfigs) {
    if (!map) continue;
    auto set = sets.find(map->MapId());
    if (set == sets.end() || !set->second || !set->second->CopyConfigs) continue;
    for (const auto& row : *set->second->CopyConfigs) {
      // Each row is one sub-level and raises a single amount: a passed row whose id reads as
      // sub-level 2 adds to twoStarAmount alone.
      if (!row || !CommonUtils::IsPassedLevel(row->LevelId())) continue;
      switch (CommonUtils::GetSubLevelFromLevelId(row->LevelId())) {
        case 1: ++oneStarAmount; break;
        case 2: ++twoStarAmount; break;
        case 3: ++threeStarAmount; break;
        default: break;
      }
    }
  }
}

bool WorldProgress::Claimed(int step) const { return CommonUtils::HasClaimedWorldProgressReward(worldID, step); }

// With 40 levels, 40 first and 12 second sub-levels won, the bar stays at step 1 until reward 1 is
// claimed and then shows step 2.
int WorldProgress::GetCurrStarStep() const {
  if (oneStarAmount < totalLevelAmount || !Claimed(1)) return 1;
  if (twoStarAmount < totalLevelAmount || !Claimed(2)) return 2;
  if (threeStarAmount < totalLevelAmount) return 3;
  return Claimed(3) ? -1 : 3;
}

// Looks at the first unclaimed step alone, so a later step that is already full waits for the
// claims before it.
bool WorldProgress::CanCliamReward() const {
  if (!Claimed(1)) return oneStarAmount >= totalLevelAmount;
  if (!Claimed(2)) return twoStarAmount >= totalLevelAmount;
  if (!Claimed(3)) return threeStarAmount >= totalLevelAmount;
  return false;
}

void ChooseWorldModel::InitFromStorage() {
  worlds.clear();
  for (const auto& [id, row] : WorldConfigManager::Instance()->WorldConfigMap)
    if (row) worlds.emplace_back(*row);
}

bool ChooseWorldModel::HasReward() {
  // The rebuild replaces every entry, so pointers or references into `worlds` do not outlive this
  // call.
  InitFromStorage();
  for (const auto& world : worlds)
    if (world.CanCliamReward()) return true;
  return false;
}

void ChooseWorldModel::GetReward(int worldid, int sublevel, const std::string& rewardStr) {
  CommonUtils::ClaimWorldProgressReward(worldid, sublevel);
  CommonUtils::RewardDic rewards;
  if (!CommonUtils::RewardStringToData(rewardStr, rewards, '#', ',')) {
    engine::Debug::LogError("[world] progress reward of world " + std::to_string(worldid) + " step " +
                            std::to_string(sublevel) + " does not parse: \"" + rewardStr + "\"");
    return;
  }
  for (const auto& [index, count] : rewards) {
    if (count < 1) continue;
    RMBI::ItemChangeReasonArgs args(RMBI::BiEventRM9::ITEM_CHANGE_REASON_WORLD_BONUS);
    args.data1 = std::to_string(worldid);
    args.data2 = std::to_string(sublevel);
    CommonUtils::AddReward(index, static_cast<uint32_t>(count), args, nullptr, GetWay::Free);
  }
}

}  // namespace Corvane
