// Generating one whole level (row, schedule, targets and prices) on a map of
// 24 foods in 4 groups, beside the bare floor: the same number of weighted
// and uniform draws from the standard library into plain vectors, without
// records, weight fixes or prices. The ratio is what the generator's records,
// lookups and checks add to its draws.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "level/generator/PlayerTier.h"
#include "level/generator/TimelineManager.h"

namespace {

// These sizes feed both the generated map and the bare draws, so the two sides stay comparable
// when one is changed. 24 foods in 4 groups gives 6 foods a group.
constexpr int kFoods = 24;
constexpr int kGroups = 4;
constexpr int kCustomers = 12;
constexpr float kDensity = 2.2f;

struct Map {
  Corvane::MapConfigSet set;
  UpgradeExpectationConfig expectation;
  Corvane::Config::PlayerTier tier;
};

// Built once, on the first call, and shared by later runs of the benchmark, so its cost stays out
// of the timed loop. The generator is handed this same object each time, not a copy.
Map& TheMap() {
  static Map map = [] {
    Map m;
    m.set.FoodConfigs.emplace();
    // The accessors give const tables; the casts let this builder create and fill them in place.
    // Both must be emplaced before the loop pushes records into them.
    auto& groups = const_cast<Corvane::Config::Table<FoodGroupConfig>&>(m.set.FoodGroupConfigs());
    auto& formulas = const_cast<Corvane::Config::Table<Corvane::Config::FormulaConfig>&>(m.set.FormulaConfigs());
    groups.emplace();
    formulas.emplace();
    for (int i = 0; i < kFoods; ++i) {
      // Dishes and plain foods take ids 100 to 123, while parts take 901 to 923 and 951 to 973, so
      // no two records share an id.
      const int id = 100 + i;
      auto food = std::make_shared<Corvane::Config::FoodConfig>();
      food->Id = id;
      std::string name = "food";
      name += std::to_string(i);
      food->Name = name;
      food->Servable = 1;
      if (i % 2) {  // every other food is a dish of two raw parts
        food->FormulaId = id;
        food->Ingredients = std::vector<int>{900 + i, 950 + i};
        auto formula = std::make_shared<Corvane::Config::FormulaConfig>();
        formula->Id = id;
        formula->OutPut = id;
        formula->Ingredients = std::vector<int>{900 + i, 950 + i};
        formula->PriceWeights = std::vector<int>{2, 1};
        formulas->push_back(formula);
        for (int part : {900 + i, 950 + i}) {
          auto raw = std::make_shared<Corvane::Config::FoodConfig>();
          raw->Id = part;
          m.set.FoodConfigs->push_back(raw);
          // Only the parts of a dish get a price here, not the dish itself: for i = 1, parts 901
          // and 951 are each 5 and food 101 has no entry.
          m.expectation.FoodPriceDic[part] = 4.f + static_cast<float>(i);
        }
      } else {
        m.expectation.FoodPriceDic[id] = 6.f + static_cast<float>(i);
      }
      m.set.FoodConfigs->push_back(food);
      auto group = std::make_shared<FoodGroupConfig>();
      group->Id = id;
      group->Name = food->Name();
      group->Weight = 1 + i % 3;
      // Since i % 4 picks the group and odd i are dishes, groups 1 and 3 hold only dishes and
      // groups 0 and 2 only plain foods.
      group->GroupId = i % kGroups;
      std::string groupName = "g";
      groupName += std::to_string(i % kGroups);
      group->GroupName = groupName;
      // Depends on the group number alone, so all six records of a group agree on its weight, from
      // 2 to 5.
      group->GroupWeight = 2 + i % kGroups;
      groups->push_back(group);
    }
    auto& t = m.tier;
    t.ModeWeight = std::vector<int>{1, 1};
    t.FailWeight = std::vector<int>{1, 1, 1, 1, 1};
    // Equal bounds pin density and customer count, so every level has the size that BM_BareDraws
    // computes from the same constants.
    t.MinDensity = t.MaxDensity = kDensity;
    t.MinCustomerCount = t.MaxCustomerCount = kCustomers;
    t.MinPatience = 20;
    t.MaxPatience = 30;
    t.MinSpawn = 2;
    t.MaxSpawn = 5;
    t.MinTimeout = 120;
    t.MaxTimeout = 180;
    t.TimeCoefficient = 4;
    t.TipsCoefficient = 0.2f;
    t.ComboCoefficient = 1.5f;
    return m;
  }();
  return map;
}

void BM_GenerateLevel(benchmark::State& state) {
  engine::Debug::SetEnabled(false);
  engine::World::Reset();
  Map& map = TheMap();
  auto* generator = Corvane::TimelineManager::Instance();
  int seed = 0;
  for (auto _ : state) {
    // Seeds run 1, 2, 3 and so on: iterations differ from each other, yet every run of the
    // benchmark repeats the same series.
    engine::Random::InitState(++seed);
    // A copy per iteration leaves the shared tier as it was built; PassWeight is set on the copy
    // alone. Both steps are inside the timing.
    Corvane::Config::PlayerTier tier = map.tier;
    tier.PassWeight = std::vector<int>{1, 1, 1, 1};
    std::shared_ptr<Corvane::Config::TimelineConfig> timeline;
    auto row = generator->GenerateLevelConfig(map.set, 3011, &map.expectation, tier, timeline);
    benchmark::DoNotOptimize(row);
    benchmark::DoNotOptimize(timeline);
  }
}
BENCHMARK(BM_GenerateLevel)->Unit(benchmark::kMicrosecond);

// The same draws into plain vectors: the level's eight weighted and uniform
// draws, a group and a food per food, order sizes, one gap per customer.
void BM_BareDraws(benchmark::State& state) {
  std::vector<int> groupWeights;
  std::vector<std::vector<int>> foodWeights(kGroups);
  for (int g = 0; g < kGroups; ++g) groupWeights.push_back(2 + g);
  // The same weights as the map's records: group 0 gets foods 0, 4, 8, 12, 16 and 20, hence 1, 2,
  // 3, 1, 2, 3.
  for (int i = 0; i < kFoods; ++i) foodWeights[i % kGroups].push_back(1 + i % 3);
  std::mt19937 random(1);
  for (auto _ : state) {
    std::vector<int> level;
    for (int i = 0; i < 8; ++i) level.push_back(static_cast<int>(random() % 5));
    // Rounds to the nearest whole: 12 * 2.2 + 0.5 = 26.9, cut to 26 foods.
    const int foods = static_cast<int>(kCustomers * kDensity + 0.5f);
    std::discrete_distribution<int> pickGroup(groupWeights.begin(), groupWeights.end());
    std::vector<int> drawn;
    for (int i = 0; i < foods; ++i) {
      const int g = pickGroup(random);
      // Rebuilt for each food because the weights depend on the group just drawn, so its
      // construction is part of the floor.
      std::discrete_distribution<int> pickFood(foodWeights[g].begin(), foodWeights[g].end());
      drawn.push_back(pickFood(random));
    }
    // Every customer starts with one food, which leaves 26 - 12 = 14 to hand out.
    std::vector<int> counts(kCustomers, 1);
    int remaining = foods - kCustomers;
    for (int& c : counts) {
      // Adds 1 or 2, capped at what remains so the total cannot pass 26. If all twelve draws are
      // 1, the orders sum to 24.
      const int r = std::min(static_cast<int>(random() % 2) + 1, remaining);
      c += r;
      remaining -= r;
      if (remaining < 1) break;
    }
    // The same 2 to 5 range as the tier's MinSpawn and MaxSpawn.
    std::uniform_real_distribution<float> gap(2, 5);
    std::vector<float> gaps;
    for (int i = 0; i < kCustomers; ++i) gaps.push_back(gap(random));
    // Without these the compiler could drop vectors that nothing reads, and the draws' work with
    // them.
    benchmark::DoNotOptimize(level);
    benchmark::DoNotOptimize(drawn);
    benchmark::DoNotOptimize(counts);
    benchmark::DoNotOptimize(gaps);
  }
}
BENCHMARK(BM_BareDraws)->Unit(benchmark::kMicrosecond);

}  // namespace

// Neither benchmark takes an argument, so the bare names are the full run names the reporter looks
// up.
int main(int argc, char** argv) { return benchutil::RunWithRatios(argc, argv, {{"BM_GenerateLevel", "BM_BareDraws"}}); }
