/*
 * Answers questions about the player's progress straight from the loaded save, keeping no copy, so
 * a change to the save shows in the next call. Each function fetches the record anew and copes
 * with its absence.
 */
#include "world/ProgressRecords.h"

#include <memory>
#include <string>

#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane::ProgressRecords {
namespace {

using CorvaneKit::Storage::StorageCook;

StorageCook* Cook() { return CorvaneKit::Storage::StorageManager::LoadedStorage<StorageCook>(); }

}  // namespace

LevelResult ResultOf(int levelId) {
  StorageCook* cook = Cook();
  if (!cook) return LevelResult::None;
  std::shared_ptr<CorvaneKit::Storage::StorageCookUpgradeData> record;
  // The map id is the level id without its last three digits: level 12031 is looked up under map
  // "12", then under "12031" in that map's results.
  if (!cook->UpgradeData->MapUpgradeData.TryGetValue(std::to_string(levelId / 1000), record) || !record)
    return LevelResult::None;
  std::shared_ptr<CorvaneKit::Storage::StorageCookLevelResult> result;
  if (!record->LevelResults.TryGetValue(std::to_string(levelId), result) || !result) return LevelResult::None;
  // An existing record without success means the level was played and lost, which callers tell
  // apart from None.
  return result->Success() ? LevelResult::Won : LevelResult::Lost;
}

bool IsMapUnlocked(int mapId) {
  StorageCook* cook = Cook();
  return cook && cook->UpgradeData->MapUnlockOrder.Contains(mapId);
}

void UnlockMap(int mapId) {
  StorageCook* cook = Cook();
  if (!cook) {
    engine::Debug::LogError("[world] no save record to unlock map " + std::to_string(mapId));
    return;
  }
  if (!cook->UpgradeData->MapUnlockOrder.Contains(mapId)) cook->UpgradeData->MapUnlockOrder.Add(mapId);
}

bool IsReunlockLevel(int levelId) {
  StorageCook* cook = Cook();
  return cook && cook->ReunlockLevelIds.Contains(std::to_string(levelId));
}

int MaxUnlockRoundId() {
  StorageCook* cook = Cook();
  return cook ? cook->MaxUnlockRoundId() : 0;
}

void OpenFirstRoundOfNewSave() {
  StorageCook* cook = Cook();
  const auto& rounds = GameConfigManager::Instance()->RoundConfigs;
  if (!cook || !rounds || rounds->empty()) return;
  const int first = ::CommonUtils::GetFirstRoundIdInWorld(1);
  // An id below 1 means that no first round was found. The comparison also keeps the round from
  // ever being lowered.
  if (first < 1 || cook->MaxUnlockRoundId() >= first) return;
  cook->MaxUnlockRoundId = first;
  CorvaneKit::Storage::StorageManager::Instance()->SaveToLocal();
}

}  // namespace Corvane::ProgressRecords
