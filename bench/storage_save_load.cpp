// Local save and load of a long-played save: the save map (a few hundred KB of
// JSON) serialised, enciphered and committed to the preferences store, and read
// back into the records. Each figure runs beside its floor, the same work done
// with the bare libraries (nlohmann dumping or parsing the same document, the
// same cipher, one SQLite transaction), and the pair is reported as a ratio.
// A save that also writes the last good copy is timed on its own (most saves
// do not write it); its floor adds the same bytes written to a temporary
// file, synced and renamed with bare system calls.
// The JSON-only halves show what the cipher and the store add.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "sdk/Ciphers.h"
#include "sdk/settings/ConfigurationController.h"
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

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Each iteration times the project's path and its floor back to back, so that
// both see the same machine load; the manual time is the project's, and the
// counters give the floor and the ratio.
void ReportPair(benchmark::State& state, double project, double floor) {
  state.counters["floor_ms"] = benchmark::Counter(floor * 1e3 / static_cast<double>(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(floor > 0 ? project / floor : 0);
}

// The bare write: the same document, dumped by nlohmann, enciphered by the same
// cipher and committed with its three version entries in one SQLite
// transaction to a WAL store with full syncs beside the preferences file.
class FloorStore {
 public:
  FloorStore() {
    path_ = engine::Application::PersistentDataPath() / "floor.sqlite";
    std::filesystem::remove(path_);
    std::filesystem::remove(path_.string() + "-wal");
    std::filesystem::remove(path_.string() + "-shm");
    sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, 2, ?2)", -1, &upsert_,
                       nullptr);
  }
  ~FloorStore() {
    sqlite3_finalize(upsert_);
    sqlite3_close_v2(db_);
  }
  bool Write(const nlohmann::ordered_json& doc, uint64_t version, const CorvaneKit::Util::RijndaelManager& cipher) {
    std::string entries[4] = {doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                              std::to_string(version), "0", "0"};
    static const char* keys[4] = {"StorageData", "StorageVersion", "RemoteStorageVersion", "RemoteVersionLocal"};
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (int i = 0; ok && i < 4; ++i) {
      auto bytes = cipher.EncryptStringToBytes(entries[i]);
      if (!bytes) return false;
      texts_[i] = CorvaneKit::Base64::Encode(*bytes);
      sqlite3_reset(upsert_);
      sqlite3_bind_text(upsert_, 1, keys[i], -1, SQLITE_STATIC);
      sqlite3_bind_text(upsert_, 2, texts_[i].data(), static_cast<int>(texts_[i].size()), SQLITE_TRANSIENT);
      ok = sqlite3_step(upsert_) == SQLITE_DONE;
    }
    return sqlite3_exec(db_, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
  }

  // The entries of the last Write in a file beside the store: a temporary
  // file written and synced, renamed over the old one, the folder synced.
  bool WriteCopy() {
    std::string text;
    for (const std::string& entry : texts_) text.append(entry).append("\n");
    const std::string file = path_.string() + ".copy";
    const std::string temp = file + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    const int folder = ::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
    return ok;
  }

 private:
  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::string texts_[4];
};

CorvaneKit::Util::RijndaelManager BenchCipher() {
  const ConfigurationController& settings = ConfigurationController::Instance();
  return CorvaneKit::Util::RijndaelManager(settings.RijndaelKey(), settings.RijndaelIV());
}

// Saves in quick succession (no game time between them), as the timed save and
// the game's own saves make them; with `writeCopy` every save also writes the
// last good copy, as the first save of a run, the save after the copy's
// interval and the save at quitting do.
void SaveToLocal(benchmark::State& state, bool writeCopy) {
  StorageManager* manager = SetUpSave();
  if (writeCopy) manager->SetLastGoodCopyInterval(0);
  auto& cook = manager->GetStorage<StorageCook>();
  FloorStore floorStore;
  const auto cipher = BenchCipher();
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(manager->ToJson());
  double project = 0, floor = 0;
  for (auto _ : state) {
    cook.MaxLevel = cook.MaxLevel() + 1;
    auto t0 = Clock::now();
    if (!manager->SaveToLocal()) state.SkipWithError("save failed");
    auto t1 = Clock::now();
    doc["StorageCook"]["maxLevel"] = cook.MaxLevel();
    if (!floorStore.Write(doc, manager->LocalVersion(), cipher)) state.SkipWithError("floor write failed");
    if (writeCopy && !floorStore.WriteCopy()) state.SkipWithError("floor copy failed");
    auto t2 = Clock::now();
    project += Seconds(t1 - t0);
    floor += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t1 - t0));
  }
  ReportPair(state, project, floor);
  SetSaveMapBytes(state, manager);
  engine::World::Reset();
}

void BM_SaveToLocal(benchmark::State& state) { SaveToLocal(state, false); }
BENCHMARK(BM_SaveToLocal)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SaveToLocalWritingTheCopy(benchmark::State& state) { SaveToLocal(state, true); }
BENCHMARK(BM_SaveToLocalWritingTheCopy)->UseManualTime()->Unit(benchmark::kMillisecond);

// Reading the stored save back into the registered records (Release, which
// saves, is left out of the timing). The floor deciphers the same stored entry
// and parses it with nlohmann into its plain (unordered) type.
void BM_LoadFromLocal(benchmark::State& state) {
  StorageManager* manager = SetUpSave();
  const auto cipher = BenchCipher();
  double project = 0, floor = 0;
  for (auto _ : state) {
    manager->Release();
    std::string stored = engine::Preferences::GetString(StorageManager::storageKey);
    auto t0 = Clock::now();
    manager->Reload();
    auto t1 = Clock::now();
    auto bytes = CorvaneKit::Base64::Decode(stored);
    bool read = false;
    if (bytes) {
      if (auto text = cipher.DecryptStringFromBytes(*bytes)) {
        benchmark::DoNotOptimize(nlohmann::json::parse(*text));
        read = true;
      }
    }
    if (!read) state.SkipWithError("floor decipher failed");
    auto t2 = Clock::now();
    project += Seconds(t1 - t0);
    floor += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t1 - t0));
  }
  if (manager->GetStorage<StorageCook>().MaxLevel() != 2400) state.SkipWithError("load lost data");
  ReportPair(state, project, floor);
  SetSaveMapBytes(state, manager);
  engine::World::Reset();
}
BENCHMARK(BM_LoadFromLocal)->UseManualTime()->Unit(benchmark::kMillisecond);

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
