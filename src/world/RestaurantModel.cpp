#include "world/RestaurantModel.h"

#include <string>
#include <utility>

#include "assets/FilePathTools.h"
#include "config/GameTables.h"
#include "config/WorldConfig.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "world/ProgressRecords.h"
#include "world/RoundModel.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace Corvane {
namespace {

using CorvaneKit::Storage::StorageCook;

StorageCook* Cook() { return CorvaneKit::Storage::StorageManager::LoadedStorage<StorageCook>(); }

std::string Bundle(const char* prefix, int mapId, const char* suffix) {
  return prefix + std::to_string(mapId) + suffix;
}

}  // namespace

RestaurantModel::RestaurantModel(std::shared_ptr<Config::WorldMapConfig> row,
                                 const std::vector<std::shared_ptr<RoundModel>>& worldRounds,
                                 const std::vector<std::shared_ptr<RestaurantModel>>& before, int worldId)
    : WorldId(worldId), StaticData(std::move(row)) {
  const int mapId = MapId();
  for (const auto& round : worldRounds) {
    if (!round || !round->StaticData || round->StaticData->MapId() != mapId) continue;
    Rounds.push_back(round);
    KeysProduced = ProgressRecords::AddKeys(KeysProduced, round->KeysProduced());
  }
  for (const auto& restaurant : before)
    if (restaurant) AllKeysRecord = ProgressRecords::AddKeys(AllKeysRecord, restaurant->KeysProduced);
  if (!before.empty() && before.back()) KeysCost = before.back()->KeysProduced;
  // Map 1 ships with the game and is always open.
  if (mapId == 1) ProgressRecords::UnlockMap(1);
  Refresh();
}

int RestaurantModel::MapId() const { return StaticData ? StaticData->MapId() : 0; }

int RestaurantModel::AnimationStorageKey() const { return MapId() + WorldId * 10000; }

void RestaurantModel::Link(const std::shared_ptr<RestaurantModel>& preModel,
                           const std::shared_ptr<RestaurantModel>& nextModel) {
  pre_ = preModel;
  next_ = nextModel;
}

void RestaurantModel::Refresh() {
  const int mapId = MapId();
  auto upgradeState = [mapId] {
    if (UpgradeShopModel::HasNewItem(mapId)) return RestaurantState::HasNewUnlockItem;
    if (UpgradeShopModel::IsAll3Star(mapId)) return RestaurantState::All3Star;
    return RestaurantState::Unlocked;
  };
  if (mapId == 1) {
    RestauResState = DownloadContentState::Downloaded;
    RestauState = ProgressRecords::IsMapUnlocked(1) ? upgradeState() : RestaurantState::Unlocked;
    SaveOpenAnimationPlayed(true);
    return;
  }
  RestauResState = IsResDownloaded(mapId) ? DownloadContentState::Downloaded : DownloadContentState::NeedDownload;
  if (!ProgressRecords::IsMapUnlocked(mapId)) {
    RestauState = RestaurantState::Locked;
    SaveOpenAnimationPlayed(false);
  } else {
    RestauState = upgradeState();
  }
}

bool RestaurantModel::IsAvailable() const {
  return RestauResState != DownloadContentState::NeedDownload &&
         RestauResState != DownloadContentState::Downloading && RestauState != RestaurantState::Locked;
}

bool RestaurantModel::IsOpenAnimationPlayed() {
  StorageCook* cook = Cook();
  if (!cook) return false;
  // A missing record reads as not played; reading never writes the save.
  std::shared_ptr<CorvaneKit::Storage::StorageRestaurantData> record;
  if (!cook->RestaurantData.TryGetValue(AnimationStorageKey(), record) || !record) return false;
  return record->IsOpenAnimationPlayed();
}

void RestaurantModel::SaveOpenAnimationPlayed(bool hasPlayed) {
  StorageCook* cook = Cook();
  if (!cook) {
    engine::Debug::LogError("[world] no save record for the opening of map " + std::to_string(MapId()));
    return;
  }
  // Only a change is written: a missing record already reads as false.
  if (IsOpenAnimationPlayed() == hasPlayed) return;
  CorvaneKit::Storage::GetOrCreateEntry(cook->RestaurantData, AnimationStorageKey())->IsOpenAnimationPlayed = hasPlayed;
}

std::vector<std::string> RestaurantModel::AllRes(int mapId) {
  std::vector<std::string> bundles{Bundle("ui/map", mapId, ".ab"), Bundle("audios/bgm/bgm_map", mapId, ".ab"),
                                   Bundle("spriteatlas/map", mapId, "gameatlas.ab"),
                                   Bundle("spriteatlas/map", mapId, "atlas.ab"),
                                   Bundle("spriteatlas/map", mapId, "achievementatlas.ab")};
  if (mapId <= 16) bundles.push_back(Bundle("spriteatlas/map", mapId, "cardshadowatlas.ab"));
  return bundles;
}

std::vector<std::string> RestaurantModel::AllResInGameScene(int mapId) {
  return {Bundle("ui/map", mapId, ".ab"), Bundle("audios/bgm/bgm_map", mapId, ".ab"),
          Bundle("spriteatlas/map", mapId, "gameatlas.ab")};
}

bool RestaurantModel::IsResDownloaded(int mapId) {
  for (const std::string& bundle : AllRes(mapId))
    if (!CorvaneKit::Asset::FilePathTools::IsFileExists(bundle)) return false;
  return true;
}

}  // namespace Corvane
