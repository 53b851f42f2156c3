// Local save and load of a long-played save: the save map (a few hundred KB of
// JSON) serialised, enciphered and committed to the preferences store, and read
// back into the records. The JSON-only halves show what the cipher and the
// store add.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/World.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace {

using namespace CorvaneKit::Storage;

// 64 maps of upgrades, level results and counters, 300 restaurants and 60
// cached configuration modules.
void FillLongPlayedSave(StorageCommon& common, StorageCook& cook) {
  for (int map = 1; map <= 64; ++map) {
    auto data = cook.UpgradeData->MapData(map);
    for (int i = 0; i < 30; ++i) {
      std::string item = "item_" + std::to_string(map) + "_" + std::to_string(i);
      data->UpgradeLevels.Set(item, i % 3);
      data->CookerExps.Set(item, i * 37);
      data->NewUpgradeIntroduce.Set(item, i % 2 == 0);
    }
    for (int level = 0; level < 60; ++level) {
      std::string id = std::to_string(map * 1000 + level);
      auto result = std::make_shared<StorageCookLevelResult>();
      result->Success = true;
      data->LevelResults.Set(id, result);
      data->LevelEnterTime.Set(id, level % 7 + 1);
    }
    for (int food = 0; food < 20; ++food) data->FoodCount.Set("food_" + std::to_string(food), food * 11);
  }
  for (int r = 0; r < 300; ++r) {
    auto restaurant = std::make_shared<StorageRestaurantData>();
    restaurant->IsOpenAnimationPlayed = true;
    cook.RestaurantData.Set((r / 10 + 1) * 10000 + r, restaurant);
  }
  for (int m = 0; m < 60; ++m) {
    auto hub = std::make_shared<StorageConfigHub>();
    hub->Module = "module_" + std::to_string(m);
    hub->VersionAndroid = m;
    hub->CreateTime = 1700000000000 + m;
    hub->Duration = 86400000;
    common.ConfigHub.Set(hub->Module(), hub);
    common.RemoteGroupIdDatas.Set(hub->Module(), static_cast<uint32_t>(m % 5));
  }
  cook.MaxLevel = 2400;
  common.PlayerId = 1234567890123ull;
}

StorageManager* SetUpSave() {
  engine::World::Reset();
  StorageManager* manager = StorageManager::Instance();
  auto common = std::make_shared<StorageCommon>();
  auto cook = std::make_shared<StorageCook>();
  manager->Init({common, cook});
  FillLongPlayedSave(*common, *cook);
  manager->SaveToLocal();
  return manager;
}

void SetSaveMapBytes(benchmark::State& state, StorageManager* manager) {
  state.counters["save_map_bytes"] = static_cast<double>(manager->ToJson().size());
}

void BM_SaveToLocal(benchmark::State& state) {
  StorageManager* manager = SetUpSave();
  auto& cook = manager->GetStorage<StorageCook>();
  for (auto _ : state) {
    cook.MaxLevel = cook.MaxLevel() + 1;
    if (!manager->SaveToLocal()) state.SkipWithError("save failed");
  }
  SetSaveMapBytes(state, manager);
  engine::World::Reset();
}
BENCHMARK(BM_SaveToLocal)->Unit(benchmark::kMillisecond);

// Reading the stored save back into the registered records (Release, which
// saves, is left out of the timing).
void BM_LoadFromLocal(benchmark::State& state) {
  StorageManager* manager = SetUpSave();
  for (auto _ : state) {
    state.PauseTiming();
    manager->Release();
    state.ResumeTiming();
    manager->Reload();
  }
  if (manager->GetStorage<StorageCook>().MaxLevel() != 2400) state.SkipWithError("load lost data");
  SetSaveMapBytes(state, manager);
  engine::World::Reset();
}
BENCHMARK(BM_LoadFromLocal)->Unit(benchmark::kMillisecond);

void BM_SaveMapToJson(benchmark::State& state) {
  StorageManager* manager = SetUpSave();
  for (auto _ : state) benchmark::DoNotOptimize(manager->ToJson());
  SetSaveMapBytes(state, manager);
  engine::World::Reset();
}
BENCHMARK(BM_SaveMapToJson)->Unit(benchmark::kMillisecond);

void BM_SaveMapFromJson(benchmark::State& state) {
  StorageManager* manager = SetUpSave();
  std::string json = manager->ToJson();
  for (auto _ : state) benchmark::DoNotOptimize(manager->FromJson(json));
  SetSaveMapBytes(state, manager);
  engine::World::Reset();
}
BENCHMARK(BM_SaveMapFromJson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
