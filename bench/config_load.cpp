// Loading the whole configuration tree at boot (every table of the shipped
// sample data, typed and indexed) beside the bare floor: reading the same
// files and parsing them with nlohmann::json, nothing more. The ratio of the
// two is what the typed records, lookups and checks add.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RatioReporter.h"
#include "engine/BuildPaths.h"
#include "config/ConfigLoader.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace {

// The files the first configuration step reads (map 1's other file is read
// for its alternative level tables).
const std::vector<std::string> kFiles = {
    "Configs/CommonConfig/game.json",          "Configs/SpecialOfferConfig/specialoffer.json",
    "Configs/WorldConfig/world.json",          "Configs/NPCConfig/npc.json",
    "Configs/MapConfigHub/levelgroupconfig.json", "Configs/Map1Config/minimumdemandconfigs.json",
    "Configs/Map1Config/otherconfigs.json",    "Configs/Map2Config/minimumdemandconfigs.json",
    "Configs/CommonConfig/conflict.json",      "Configs/GalleryConfig/gallery.json",
};

std::string ReadFile(const std::string& path) {
  std::ifstream file(std::string(build_paths::ResourcesDir()) + "/" + path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void BM_BareParseOfTheTree(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const auto& path : kFiles) {
      std::string text = ReadFile(path);
      bytes += text.size();
      nlohmann::json parsed = nlohmann::json::parse(text);
      benchmark::DoNotOptimize(parsed);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_BareParseOfTheTree)->Unit(benchmark::kMicrosecond);

void BM_ConfigLoaderFirstRun(benchmark::State& state) {
  engine::Debug::SetEnabled(false);  // the unset hooks' one-time warnings
  for (auto _ : state) {
    state.PauseTiming();
    engine::World::Reset();  // fresh managers and resource cache: a first run
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    state.ResumeTiming();
    Corvane::ConfigLoader::Load(1);
    benchmark::DoNotOptimize(Corvane::ConfigLoader::LoadedTableCount());
  }
}
BENCHMARK(BM_ConfigLoaderFirstRun)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return benchutil::RunWithRatios(argc, argv, {{"BM_ConfigLoaderFirstRun", "BM_BareParseOfTheTree"}});
}
