/*
 * Loads the endless treasure's tables and resolves which chain of chests the player gets.
 * InitConfigs parses the text and derives the chest ranges; the lookups then go from payer figures
 * to a segment, from the segment to a chain definition, and from its ids to chests. The chest list
 * and the id map share the same chest objects, so a box level written during a lookup shows
 * through both. InitConfigs has to run first, as the lookups find nothing in empty tables.
 */
#include "activity/treasure/EndlessTreasureConfig.h"

#include <algorithm>
#include <utility>

#include "config/ReplaceLocalConfigManager.h"
#include "engine/Log.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageManager;

// Without a loaded common save, the figures keep their default values.
PayerFigures SavedFigures() {
  PayerFigures figures;
  if (auto* common = StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>()) {
    figures.revenueUSDCents = common->RevenueUSDCents();
    figures.lastRevenueTimeMs = common->LastRevenueTime();
    figures.revenueCount = common->RevenueCount();
  }
  return figures;
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Chain {1, 2, 3, 4, 5} with marked chests {2, 4} gives positions {1, 3} and ranges 2: {3} and 4:
// {5}. Chest 1 stands before the first marked chest and belongs to no range. Both results are
// cleared first, so running it again does not add to old ones.
void DeriveRanges(EndlessTreasureActivityConfig& def) {
  def.RewardIdIndex.clear();
  def.ChestControlRangeDic.clear();
  if (def.RewardId().empty()) return;
  std::vector<int>* range = nullptr;
  const auto& line = def.RewardLines();
  for (size_t i = 0; i < line.size(); ++i) {
    const int chest = line[i];
    if (Contains(def.RewardId(), chest)) {
      if (!Contains(def.RewardIdIndex, static_cast<int>(i))) def.RewardIdIndex.push_back(static_cast<int>(i));
      if (!def.ChestControlRangeDic.contains(chest)) {
        // The pointer stays valid while later ranges are added, because a std::map does not move
        // its elements on insertion.
        range = &def.ChestControlRangeDic[chest];
        continue;
      }
    }
    // Also reached by a marked chest that appears again: its position is recorded, but it joins
    // the running range instead of starting a new one.
    if (range) range->push_back(chest);
  }
  std::sort(def.RewardIdIndex.begin(), def.RewardIdIndex.end());
}

}  // namespace

int64_t EndlessTreasureActivityConfigManager::DeviceNowMs() const {
  return deviceNowMs ? deviceNowMs() : CorvaneKit::Utils::GetTimeStamp();
}

void EndlessTreasureActivityConfigManager::InitConfigs(const std::string& configJson, const std::string& activityId) {
  // Set before parsing, so the new id applies even when the text is rejected and the earlier rows
  // stay.
  currentActivityId = activityId;
  // Exceptions are switched off; malformed text gives a discarded value, which the next check
  // catches.
  const Config::Json root = Config::Json::parse(configJson, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Debug::LogError("activity config error! the endless treasure configuration is not a JSON object");
    return;
  }
  auto defs = Config::ReadSharedTable<EndlessTreasureActivityConfig>(root, "activityconfig");
  // Unlike the segments and chests, a missing definition table empties the list, and no chain is
  // found afterwards.
  _activityConfigList = defs ? std::move(*defs) : Config::Rows<EndlessTreasureActivityConfig>{};
  if (auto groups = Config::ReadTable<UserGroupConfig>(root, "usergroup")) _allUserGroupConfigs = std::move(*groups);
  if (auto chests = Config::ReadSharedTable<EndlessTreasureChestsConfig>(root, "chests")) {
    _chestsConfigList = std::move(*chests);
    // Chests are merged by id: a new row replaces the one with the same id, and ids absent from
    // this table stay in the map.
    for (const auto& chest : _chestsConfigList) _chestsDic[chest->Id()] = chest;
  }
  if (auto i18n = Config::ReadTable<Config::AddedI18nConfig>(root, "i18n"))
    ReplaceLocalConfigManager::Instance().AddedI18nConfigs(*i18n);
  for (const auto& def : _activityConfigList) DeriveRanges(*def);
}

std::shared_ptr<EndlessTreasureActivityConfig> EndlessTreasureActivityConfigManager::GetActivityAnyConfig() const {
  return _activityConfigList.empty() ? nullptr : _activityConfigList.front();
}

// A segment saved for this instance wins as long as its row still exists. Otherwise one is chosen
// from the payment figures, then the first row with a negative revenue minimum, then simply the
// first row. The returned pointer refers into the segment list, so it must not be held across an
// InitConfigs that replaces the rows.
const UserGroupConfig* EndlessTreasureActivityConfigManager::GetUserGroupConfig() {
  if (_allUserGroupConfigs.empty()) return nullptr;
  auto* cook = StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  if (cook) {
    int stored = 0;
    if (cook->ActivityDataNew->ActivityEndlessTreasureUserGroup.TryGetValue(currentActivityId, stored))
      for (const auto& group : _allUserGroupConfigs)
        if (group.Id() == stored) return &group;
  }
  const PayerFigures figures = payerFigures ? payerFigures() : SavedFigures();
  const int64_t now = DeviceNowMs();
  const double usd = static_cast<double>(figures.revenueUSDCents);
  const double ms = static_cast<double>(now) - static_cast<double>(figures.lastRevenueTimeMs);
  // Average cents per payment: 1500 cents over 3 payments give 500. The count check avoids a
  // division by zero.
  const double avg = figures.revenueCount > 0 ? usd / figures.revenueCount : 0.0;
  engine::Debug::Log("GetUserGroupConfig: " + std::to_string(usd) + " " + std::to_string(ms) + " " +
                     std::to_string(avg));
  const UserGroupConfig* chosen = nullptr;
  // Lower bounds are exclusive and upper ones inclusive, so adjoining ranges do not overlap: with
  // 0 to 500 and 500 to 1000, 500 cents fall in the first. A player with 0 cents matches no row
  // here and takes the fallback below.
  for (const auto& g : _allUserGroupConfigs)
    if (g.RevenueUSDCentsMin() >= 0 && g.RevenueUSDCentsMin() < usd && usd <= g.RevenueUSDCentsMax() &&
        g.RevenueTimeMin() < ms && ms <= g.RevenueTimeMax() && g.AvgRevenueUSDCentsMin() < avg &&
        avg <= g.AvgRevenueUSDCentsMax()) {
      chosen = &g;
      break;
    }
  if (!chosen)
    for (const auto& g : _allUserGroupConfigs)
      if (g.RevenueUSDCentsMin() < 0) {
        chosen = &g;
        break;
      }
  if (!chosen) chosen = &_allUserGroupConfigs.front();
  // Saving the choice keeps the player in one segment for the whole instance, even if new payments
  // change the figures. Without a loaded save, the choice is worked out again on each call.
  if (cook) cook->ActivityDataNew->ActivityEndlessTreasureUserGroup.Set(currentActivityId, chosen->Id());
  return chosen;
}

std::shared_ptr<EndlessTreasureActivityConfig> EndlessTreasureActivityConfigManager::GetActivitConfigWithUserGroup() {
  const UserGroupConfig* group = GetUserGroupConfig();
  if (!group) return nullptr;
  // The first definition with the matching id is used.
  for (const auto& def : _activityConfigList)
    if (def->Id() == group->PiggyListId()) return def;
  return nullptr;
}

std::vector<std::shared_ptr<EndlessTreasureChestsConfig>>
EndlessTreasureActivityConfigManager::GetChestsListWithUserGroup() {
  std::vector<std::shared_ptr<EndlessTreasureChestsConfig>> chain;
  auto def = GetActivitConfigWithUserGroup();
  if (!def) return chain;
  for (int id : def->RewardLines()) {
    auto it = _chestsDic.find(id);
    if (it == _chestsDic.end()) {
      engine::Debug::LogError("activityConfig[" + std::to_string(def->Id()) + "] rewardLine id not in Chests[" +
                              std::to_string(id) + "].");
      continue;
    }
    const auto& marked = def->RewardId();
    if (auto pos = std::find(marked.begin(), marked.end(), id); pos != marked.end()) {
      const size_t j = static_cast<size_t>(pos - marked.begin());
      // RewardLevel is matched to RewardId by position and may be shorter: with marked {3, 7, 9}
      // and levels {2, 4}, chest 7 gets level 4 and chest 9 keeps the level it has.
      if (j < def->RewardLevel().size()) it->second->BoxLevel = def->RewardLevel()[j];
    }
    chain.push_back(it->second);
  }
  return chain;
}

// Finds the chest in the whole map, even when it is not part of the player's chain; the chain
// definition merely refreshes its box level.
std::shared_ptr<EndlessTreasureChestsConfig> EndlessTreasureActivityConfigManager::GetChestsByIDWithUserGroup(int id) {
  auto it = _chestsDic.find(id);
  if (it == _chestsDic.end()) return nullptr;
  if (auto def = GetActivitConfigWithUserGroup()) {
    const auto& marked = def->RewardId();
    if (auto pos = std::find(marked.begin(), marked.end(), id); pos != marked.end()) {
      const size_t j = static_cast<size_t>(pos - marked.begin());
      if (j < def->RewardLevel().size()) it->second->BoxLevel = def->RewardLevel()[j];
    }
  }
  return it->second;
}

// Leaves the box level untouched, unlike the lookup above.
std::shared_ptr<EndlessTreasureChestsConfig> EndlessTreasureActivityConfigManager::GetChestsByID(int id) const {
  auto it = _chestsDic.find(id);
  return it == _chestsDic.end() ? nullptr : it->second;
}

std::shared_ptr<EndlessTreasureChestsConfig> EndlessTreasureActivityConfigManager::GetChestByShopId(int shopId) const {
  for (const auto& chest : _chestsConfigList)
    if (chest->ShopId() == shopId) return chest;
  // The map can still hold chests from an earlier load that the current list lacks, so it is
  // searched second, in id order.
  for (const auto& [id, chest] : _chestsDic)
    if (chest->ShopId() == shopId) return chest;
  return nullptr;
}

}  // namespace Corvane
