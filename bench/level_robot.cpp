// One whole sample level (1011, 90 s of level time at 60 frames a second)
// played headless by the auto-play robot on the real customers, desk, HUD and
// level driver, nothing drawn: processor time per level (with its build) and
// per frame (without it). The floor is the same number of engine frames of an
// empty world, in the same run. The set-up of each level (configuration, save,
// pool) is not timed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/BuildPaths.h"
#include "RatioReporter.h"
#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "app/SceneFsm.h"
#include "assets/ResourcesManager.h"
#include "boot/LevelServices.h"
#include "config/ConfigLoader.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/EconomyClock.h"
#include "economy/currency/EnergyModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Threads.h"
#include "engine/World.h"
#include "level/SceneFsmGame.h"
#include "level/core/LevelRandom.h"
#include "level/pool/GameItemPool.h"
#include "level/robot/RobotAutoplay.h"
#include "protocol/Protocol.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "world/EnterGameParm.h"

namespace {

using namespace Corvane;

constexpr double kFrame = 1.0 / 60;
constexpr int kLevel = 1011;
// 90 s of level time and the frames of the set-up and the end.
constexpr int kFloorFrames = 5402;
// The longest level of the maps (140 s of level time), and its floor.
constexpr int kLongestLevel = 1033;
constexpr int kLongestFloorFrames = 8402;
// Every run plays the same draws, so that runs and builds compare like for
// like (the game's --seed does the same for an autoplay run).
constexpr uint32_t kSeed = 1;

void PrepareWorld() {
  engine::World::Reset();
  Corvane::LevelRandom::SetSeed(kSeed);
  engine::Debug::SetEnabled(false);
  engine::MainThreadDispatcher::MarkMainThread();
  const std::uint64_t now = CorvaneKit::DeviceHelper::CurrentTimeMillis();
  engine::Preferences::SetString(CorvaneKit::BIManager::SESSION_STATE_KEY,
                                 CorvaneKit::BIManager::SessionState{now, now}.ToJson());
  engine::GameObject::Create("Analytics")->AddComponent<RMBI>();
  CorvaneKit::BIManager::Instance();
  CorvaneKit::Storage::StorageManager::Instance()->Init({std::make_shared<CorvaneKit::Storage::StorageCommon>(),
                                                         std::make_shared<CorvaneKit::Storage::StorageCook>()});
  Economy::SetClock([] { return int64_t{1'700'000'000'000}; });
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  ConfigLoader::Load(1);
  SceneFsmGame::Register();
  app::InstallLevelServices();
  GameItemPool::Instance()->TryInit();
  EnergyModel::Instance()->SetEnergy(
      5, GetWay::Free,
      RMBI::ItemChangeReasonArgs(CorvaneKit::Network::API::Protocol::BiEventRM9::ITEM_CHANGE_REASON_DEBUG));
}

// One frame of the level as the game runs it; kept out of line so that a
// profiler can count the frames' work apart from the build.
[[gnu::noinline]] void PlayFrame(SceneFsmGame& game, RobotAutoplay& autoplay) {
  engine::World::Step(kFrame);
  game.Update(static_cast<float>(kFrame));
  autoplay.AfterFrame(&game);
}

// The level's build: entering the scene and the first frame, which runs its
// set-up; out of line for the same reason.
[[gnu::noinline]] void EnterLevel(SceneFsmGame& game, const EnterGameParm& p) {
  game.Enter({SceneType::Game, p});
  engine::World::Step(kFrame);
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void PlayLevels(benchmark::State& state, int level) {
  double cpu = 0;
  double build = 0;
  int64_t frames = 0;
  int ended = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PrepareWorld();
    auto game = std::make_unique<SceneFsmGame>();
    auto autoplay = std::make_unique<RobotAutoplay>();
    EnterGameParm p;
    p.LevelID = level;
    state.ResumeTiming();
    const double start = CpuSeconds();
    EnterLevel(*game, p);
    build += CpuSeconds() - start;
    for (int frame = 0; frame < 20 * 60 * 60 && !autoplay->Ended(); ++frame) {
      PlayFrame(*game, *autoplay);
      ++frames;
    }
    cpu += CpuSeconds() - start;
    state.PauseTiming();
    ended += autoplay->Ended() ? 1 : 0;
    autoplay.reset();
    if (game->IsInit()) game->Exit();
    game.reset();
    SceneFsmGame::SetServices({});
    engine::World::Reset();
    state.ResumeTiming();
  }
  const double levels = static_cast<double>(state.iterations());
  state.counters["cpu_ms_per_level"] = cpu / levels * 1e3;
  state.counters["cpu_ms_building"] = build / levels * 1e3;
  state.counters["cpu_us_per_frame"] = frames > 0 ? (cpu - build) / static_cast<double>(frames) * 1e6 : 0;
  state.counters["frames_per_level"] = static_cast<double>(frames) / levels;
  state.counters["levels_ended"] = ended / levels;
  if (ended < state.iterations()) state.SkipWithError("a level did not end: the figures are not a level's");
}

void BM_RobotPlaysALevel(benchmark::State& state) { PlayLevels(state, kLevel); }
BENCHMARK(BM_RobotPlaysALevel)->Unit(benchmark::kMillisecond)->Iterations(5);
void BM_RobotPlaysTheLongestLevel(benchmark::State& state) { PlayLevels(state, kLongestLevel); }
BENCHMARK(BM_RobotPlaysTheLongestLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor: as many engine frames of an empty world.
void EmptyWorldFrames(benchmark::State& state, int frames) {
  engine::World::Reset();
  for (auto _ : state)
    for (int frame = 0; frame < frames; ++frame) engine::World::Step(kFrame);
  engine::World::Reset();
}
void BM_EmptyWorldFrames(benchmark::State& state) { EmptyWorldFrames(state, kFloorFrames); }
BENCHMARK(BM_EmptyWorldFrames)->Unit(benchmark::kMillisecond);
void BM_EmptyWorldFramesOfTheLongestLevel(benchmark::State& state) { EmptyWorldFrames(state, kLongestFloorFrames); }
BENCHMARK(BM_EmptyWorldFramesOfTheLongestLevel)->Unit(benchmark::kMillisecond);

// The build alone, as the level above does it (Enter and the first frame):
// /0 the first build of a run, /1 a build of the same level after one was
// built and left in the same run (a retry or the next level), which finds the
// layouts already loaded.
double BuildLevel(benchmark::State& state, bool timed) {
  auto game = std::make_unique<SceneFsmGame>();
  EnterGameParm p;
  p.LevelID = kLevel;
  if (timed) state.ResumeTiming();
  const double start = CpuSeconds();
  EnterLevel(*game, p);
  const double took = CpuSeconds() - start;
  if (timed) state.PauseTiming();
  if (!game->IsInit()) state.SkipWithError("the level did not build");
  else game->Exit();
  return took;
}

void BM_LevelBuild(benchmark::State& state) {
  const bool again = state.range(0) != 0;
  double build = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PrepareWorld();
    if (again) BuildLevel(state, false);
    build += BuildLevel(state, true);
    SceneFsmGame::SetServices({});
    engine::World::Reset();
    state.ResumeTiming();
  }
  state.counters["cpu_ms_building"] = build / static_cast<double>(state.iterations()) * 1e3;
}
BENCHMARK(BM_LevelBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  // The levels read the checkout's resources as the tests do: the game's
  // bundles (a data folder's copy of the packed set) are not set up here, and
  // without them a level has nothing to play.
  ::setenv(CorvaneKit::Asset::ResourcesManager::kPlainResourcesVariable, "1", 1);
  return benchutil::RunWithRatios(argc, argv,
                                  {{"BM_RobotPlaysALevel/iterations:5", "BM_EmptyWorldFrames"},
                                   {"BM_RobotPlaysTheLongestLevel/iterations:5", "BM_EmptyWorldFramesOfTheLongestLevel"}});
}

// Reading the level's largest layout (the map, 125 KB) into the kept form:
// /0 from its text as the game does, /1 through a document as before; the
// floor is the document parser alone on the same text.
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/Layout.h"

namespace {

std::string MapLayoutText() {
  std::ifstream in(std::string(build_paths::ResourcesDir()) + "/UI/Map1/map1.json", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_LayoutRead(benchmark::State& state) {
  const std::string text = MapLayoutText();
  const bool viaDocument = state.range(0) != 0;
  for (auto _ : state) {
    auto layout = viaDocument ? engine::LayoutTemplate::Compile(nlohmann::json::parse(text))
                              : engine::LayoutTemplate::Parse(text);
    benchmark::DoNotOptimize(layout.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LayoutRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LayoutDocumentFloor(benchmark::State& state) {
  const std::string text = MapLayoutText();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LayoutDocumentFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
