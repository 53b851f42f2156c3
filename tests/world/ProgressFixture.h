#pragma once
// Fixture of the world progress tests: the level boot (save, analytics,
// sample configuration of world 1: maps 1 and 2, six rounds of one level
// each), a recording stand-in for the lobby, and helpers
// that replace the sample's level and round tables or add a world, so a test
// can lay out exactly the progress it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "assets/FilePathTools.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/RestaurantModel.h"
#include "world/RoundModel.h"
#include "world/WorldModel.h"
#include "world/WorldSeams.h"

namespace worldtest {

using namespace Corvane;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

class RecordingLobby : public IWorldLobby {
 public:
  void RefreshRestaurantControllers() override { ++refreshes; }
  bool NeedCheckActityRecommendedNextLevel() override { return needCheck; }
  void GetAcitvityRecommendLevel() override { ++recommendations; }
  int refreshes = 0;
  int recommendations = 0;
  bool needCheck = false;
};

class ProgressFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    BeforeBoot();
    testsupport::BootLevelServices(0);
    KeepOnlyTheFirstWorld();
    // The invite report is done, so no test reaches the network.
    Cook().IsSentBeInvited = true;
    WorldServices::SetLobby(&lobby);
  }
  void TearDown() override {
    WorldServices::SetLobby(nullptr);
    WorldServices::SetEvents(nullptr);
    WorldTest::TearDown();
  }

  // What must be in place before the services start (e.g. the API settings).
  virtual void BeforeBoot() {}

  // The game reads its assets from bundles, as a phone build does, so every
  // map but the first must be downloaded (the shipped settings read the
  // game's own files, where every map with a desk is there already).
  static void ReadBundles() {
    CorvaneKit::Asset::ResourcesManager::Instance();  // installs the settings' own answer first
    CorvaneKit::Asset::FilePathTools::SetUseAssetBundleSource([] { return true; });
  }

  static StorageCook& Cook() { return *StorageManager::LoadedStorage<StorageCook>(); }
  static ClientMgr& Mgr() { return *ClientMgr::Instance(); }
  static uint64_t Version() { return StorageManager::Instance()->LocalVersion(); }

  // Reads the save and builds the world models, as entering the map does.
  static std::shared_ptr<WorldModel> Enter(int worldId = 1) {
    Mgr().ReadStorage();
    Mgr().EnterWorld(worldId);
    return Mgr().WorldModel();
  }

  static std::shared_ptr<Config::CopyConfig> LevelRow(int levelId, int unlockFragment = 0, bool invalidExtra = false) {
    auto row = std::make_shared<Config::CopyConfig>();
    row->LevelId = levelId;
    row->MapId = std::to_string(levelId / 1000);
    row->UnlockFragment = unlockFragment;
    row->InvalidExtraLevel = invalidExtra;
    return row;
  }
  // The rows 1 to 3 of `levels` levels of a map, from level number `first`.
  static std::vector<std::shared_ptr<Config::CopyConfig>> Levels(int mapId, int first, int levels) {
    std::vector<std::shared_ptr<Config::CopyConfig>> rows;
    for (int level = first; level < first + levels; ++level)
      for (int sub = 1; sub <= 3; ++sub) rows.push_back(LevelRow(mapId * 1000 + level * 10 + sub));
    return rows;
  }
  // Replaces the level table of a loaded map, numbering the levels as the
  // loader does (three rows a level).
  static void SetMapLevels(int mapId, std::vector<std::shared_ptr<Config::CopyConfig>> rows) {
    auto set = MapConfigManager::Instance()->GetMapConfigSet(mapId);
    ASSERT_TRUE(set) << "map " << mapId << " is not loaded";
    set->CopyConfigDic.clear();
    for (size_t n = 0; n < rows.size(); ++n) {
      const int idx = static_cast<int>(n) / 3 + 1;
      rows[n]->SetIdx(idx, idx);
      set->CopyConfigDic[rows[n]->LevelId()] = rows[n];
    }
    set->CopyConfigs = std::move(rows);
  }
  static std::shared_ptr<Config::RoundConfig> RoundRow(int id, const std::string& range, int mapId, int worldId = 1,
                                                       int keys = 1) {
    auto row = std::make_shared<Config::RoundConfig>();
    row->Id = id;
    row->LevelRegion = range;
    row->UnlockFragmentCount = keys;
    row->MapId = mapId;
    row->WorldId = worldId;
    return row;
  }
  static void SetRounds(std::vector<std::shared_ptr<Config::RoundConfig>> rows) {
    GameConfigManager::Instance()->RoundConfigs = std::move(rows);
  }
  // The sample's later worlds and their rounds are dropped: a test adds the
  // worlds it needs (AddWorld).
  static void KeepOnlyTheFirstWorld() {
    auto& manager = *WorldConfigManager::Instance();
    if (manager.WorldConfigs) {
      auto& worlds = *manager.WorldConfigs;
      worlds.erase(std::remove_if(worlds.begin(), worlds.end(), [](const auto& w) { return !w || w->WorldId() != 1; }),
                   worlds.end());
    }
    for (auto it = manager.WorldConfigMap.begin(); it != manager.WorldConfigMap.end();)
      it = it->first != 1 ? manager.WorldConfigMap.erase(it) : std::next(it);
    if (auto& rounds = GameConfigManager::Instance()->RoundConfigs)
      rounds->erase(std::remove_if(rounds->begin(), rounds->end(), [](const auto& r) { return !r || r->WorldId() != 1; }),
                    rounds->end());
  }
  // Adds a world whose maps are `mapIds` (no level tables needed).
  static void AddWorld(int worldId, const std::vector<int>& mapIds) {
    auto world = std::make_shared<Config::WorldConfig>();
    world->WorldId = worldId;
    for (int mapId : mapIds) {
      auto map = std::make_shared<Config::WorldMapConfig>();
      map->MapId = mapId;
      world->MapConfigs.push_back(map);
      world->MapConfigMap[mapId] = map;
    }
    auto& manager = *WorldConfigManager::Instance();
    manager.WorldConfigs->push_back(world);
    manager.WorldConfigMap[worldId] = world;
  }

  // Marks a level won (or played and lost) in its map's record.
  static void SetResult(int levelId, bool success) {
    auto record = Cook().UpgradeData->MapData(levelId / 1000);
    CorvaneKit::Storage::GetOrCreateEntry(record->LevelResults, std::to_string(levelId))->Success = success;
  }
  static void WinSubLevels(int firstLevelId, int count) {
    for (int sub = 0; sub < count; ++sub) SetResult(firstLevelId + sub, true);
  }
  static std::vector<std::string> Reunlocked() {
    std::vector<std::string> ids;
    for (const auto& id : Cook().ReunlockLevelIds) ids.push_back(id);
    return ids;
  }

  RecordingLobby lobby;
};

}  // namespace worldtest
