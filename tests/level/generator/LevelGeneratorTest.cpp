// Generated level rows: seeded golden rows (one traced by hand over the
// generator's raw stream, one pinned), a schedule handed in by the caller,
// the pass-type pair and the targets.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

#include "level/generator/GeneratorFixture.h"

namespace leveltest {
namespace {

using Vec = std::vector<int>;
using Foods = std::vector<std::vector<int>>;

// Seed 2, traced by hand over the generator's raw stream (each integer draw
// takes one 32-bit value modulo its span; each float draw lerps by the top 24 bits):
//   mode: [3,1] draws 2 -> 0 (customer mode)     pass: [2,1,1] draws 0 -> 0 (coin)
//   second: [1,1] draws 0 -> 0, not below 0 -> 1 (dish)    fail: 5 x 1 draws 3 -> 3
//   density 1.9326396   customers 2 + 1 = 3   patience 28   spawn 3.3909662
//   foods: round(5.7979188) = 6 draws of (group, food):
//     (2 -> gMain, 0 -> Burger) (1 -> gMain, 1 -> Burger) (3 -> gDrink, 0 -> Cola)
//     (1, 1 -> Burger) (1, 0 -> Burger) (2, 0 -> Burger)
//   order sizes: [1,1,1], 3 left: first +1 (draw 1 of [1,3)), second +2 (draw 2) -> [2,3,1]
//   three arrival gaps, all the spawn
//   coin: (5 x 40 + 5) x 1.2 + (6 x 6 - 22) x 1.5 x 0.4 (ratio 0.57) = 254.4 -> 250
//   dish: trunc(3 x 1.9326396) = 5 -> second target trunc(5 x 0.9) = 4
TEST_F(GeneratorTest, ASeedGivesTheHandTracedCustomerModeLevel) {
  engine::Random::InitState(2);
  Config::PlayerTier tier = Tier();
  std::shared_ptr<Config::TimelineConfig> timeline;
  const auto row = gen().GenerateLevelConfig(map, 3011, &expectation, tier, timeline);

  EXPECT_EQ(row->LevelId(), 3011);
  EXPECT_EQ(row->LevelPassType(), 0);
  EXPECT_EQ(row->SecondLevelPassType(), 1);
  EXPECT_EQ(row->LevelFailType(), 3);
  EXPECT_FLOAT_EQ(row->MaxDensity(), 1.9326396f);
  EXPECT_EQ(row->MinDensity(), 0.f);
  EXPECT_EQ(row->CustomerCount(), 3);
  EXPECT_EQ(row->OverlappedDefaultPatience(), 28);
  EXPECT_FLOAT_EQ(row->MinSpawn(), 3.3909662f);
  EXPECT_EQ(row->MaxSpawn(), row->MinSpawn());
  EXPECT_EQ(row->TimeOut(), 0);
  EXPECT_EQ(row->LevelPassValue(), 250);
  EXPECT_EQ(row->SecondLevelPassValue(), 4);
  EXPECT_EQ(row->MapId(), "3");
  EXPECT_EQ(row->ShuffleTimeline(), 1);
  EXPECT_EQ(row->BonusDiamond(), 0);
  EXPECT_TRUE(row->FoodWeightFix().empty());
  EXPECT_TRUE(row->PatientTime().empty());
  EXPECT_EQ(tier.PassWeight(), (Vec{1, 1})) << "the first pass type's weight is consumed";

  ASSERT_TRUE(timeline) << "the generated schedule is handed back";
  EXPECT_EQ(timeline->LevelId(), 3011);
  EXPECT_EQ(FoodsOf(*timeline), (Foods{{101, 101}, {102, 101, 101}, {101}}));
  for (const auto& info : timeline->Infos()) {
    EXPECT_FLOAT_EQ(info.Time(), 3.3909662f);
    EXPECT_EQ(info.GameCustomerType(), TimelineManager::kNormalCustomer);
    EXPECT_EQ(info.RelatedFoodIndex1(), -1);
    EXPECT_EQ(info.RelatedFoodIndex2(), -1);
  }
}

// The same draws with the timed mode drawn (mode weights [1,3]: draw 2 -> 1):
// the clock is drawn after the schedule, 100 + 67 = 167 s; expected customers
// floor(161 / max(4, 3.39)) = 40, the 3-entry schedule cycled 13 times and once
// more: (13 x 205 + 80) x 1.2 + 8.4 = 3302.4 -> 3300; dish trunc(40 x 1.93) = 77 -> 69.
TEST_F(GeneratorTest, TheTimedModeDrawsItsClockLastAndCyclesTheScheduleForItsTargets) {
  engine::Random::InitState(2);
  Config::PlayerTier tier = Tier();
  tier.ModeWeight = Vec{1, 3};
  std::shared_ptr<Config::TimelineConfig> timeline;
  const auto row = gen().GenerateLevelConfig(map, 3011, &expectation, tier, timeline);

  EXPECT_EQ(row->TimeOut(), 167);
  EXPECT_EQ(row->LevelPassType(), 0);
  EXPECT_EQ(row->LevelPassValue(), 3300);
  EXPECT_EQ(row->SecondLevelPassType(), 1);
  EXPECT_EQ(row->SecondLevelPassValue(), 69);
  EXPECT_EQ(FoodsOf(*timeline), (Foods{{101, 101}, {102, 101, 101}, {101}}));
}

// A larger map and tier, pinned: any change of draw order or rounding shows here.
TEST_F(GeneratorTest, ALargerSeededLevelIsReproduced) {
  AddFood(105, "Tea", 1, 0, 0, {});
  AddFood(106, "Pie", 1, 3000, 0, {});
  AddGroup(105, "Tea", 4, 2, "gDrink", 9);
  AddGroup(106, "Pie", 2, 3, "gSweet", 2);
  expectation.FoodPriceDic[105] = 3.f;
  expectation.FoodPriceDic[106] = 12.f;
  Config::PlayerTier tier = Tier();
  tier.MinDensity = 1.5f;
  tier.MaxDensity = 2.5f;
  tier.MinCustomerCount = 8;
  tier.MaxCustomerCount = 12;
  tier.MinSpawn = 2.f;
  tier.MaxSpawn = 6.f;
  tier.FailWeight = Vec{1, 2, 3, 4, 5};
  tier.ModeWeight = Vec{1, 1};
  tier.PassWeight = Vec{3, 1, 1, 1};

  auto generate = [&](int seed) {
    engine::Random::InitState(seed);
    Config::PlayerTier copy = tier;
    std::shared_ptr<Config::TimelineConfig> timeline;
    auto row = gen().GenerateLevelConfig(map, 3012, &expectation, copy, timeline);
    return std::make_pair(row, timeline);
  };
  const auto [row, timeline] = generate(8);
  const auto [again, againTimeline] = generate(8);
  EXPECT_EQ(FoodsOf(*timeline), FoodsOf(*againTimeline));
  EXPECT_EQ(row->LevelPassValue(), again->LevelPassValue());

  EXPECT_EQ(row->LevelPassType(), 0);
  EXPECT_EQ(row->SecondLevelPassType(), 1);
  EXPECT_EQ(row->LevelFailType(), 3);
  EXPECT_EQ(row->CustomerCount(), 10);
  EXPECT_EQ(row->OverlappedDefaultPatience(), 23);
  EXPECT_EQ(row->TimeOut(), 199);
  EXPECT_EQ(row->LevelPassValue(), 2270);
  EXPECT_EQ(row->SecondLevelPassValue(), 96);
  EXPECT_EQ(FoodsOf(*timeline), (Foods{{104, 105, 106},
                                       {101, 106, 104},
                                       {102, 106, 101},
                                       {101, 105, 104},
                                       {105, 101, 106},
                                       {104, 104, 106},
                                       {106},
                                       {101},
                                       {101},
                                       {106}}));
  int foods = 0;
  for (const auto& info : timeline->Infos()) {
    EXPECT_GE(info.Time(), 2.f);
    EXPECT_LE(info.Time(), 6.f);
    foods += static_cast<int>(info.Foods().size());
  }
  EXPECT_EQ(foods, TimelineManager::RoundHalfToEven(row->MaxDensity() * static_cast<float>(row->CustomerCount())));
}

TEST_F(GeneratorTest, AScheduleFromTheCallerIsKeptAndOnlyTheTargetsComeFromIt) {
  auto given = std::make_shared<Config::TimelineConfig>();
  given->LevelId = 77;
  for (int i = 0; i < 105; ++i) {
    Config::TimelineCustomerInfo info;
    info.Foods = Vec{i % 2 ? 102 : 101};
    given->Infos.Mutable().push_back(info);
  }
  const auto before = FoodsOf(*given);
  Config::PlayerTier tier = Tier();
  tier.ModeWeight = Vec{1, 0};
  tier.PassWeight = Vec{0, 0, 0};  // no positive weight: first type 0, second 1
  tier.MinDensity = tier.MaxDensity = 1.f;
  engine::Random::InitState(5);
  std::shared_ptr<Config::TimelineConfig> timeline = given;
  const auto row = gen().GenerateLevelConfig(map, 3011, &expectation, tier, timeline);

  EXPECT_EQ(timeline, given);
  EXPECT_EQ(FoodsOf(*timeline), before);
  EXPECT_EQ(timeline->LevelId(), 77);
  ASSERT_EQ(row->TimeOut(), 0) << "customer mode";
  // Coin over the 105 given customers: (53 x 40 + 52 x 5) x 1.2 = 2856 -> 2855 (a
  // multiple of 5), no combo below 6 foods (density 1 x at most 3 customers).
  EXPECT_EQ(row->LevelPassType(), 0);
  EXPECT_EQ(row->LevelPassValue(), 2855);
  // Dish: trunc(105 x 1) = 105, second target trunc(105 x 0.9) = 94.
  EXPECT_EQ(row->SecondLevelPassType(), 1);
  EXPECT_EQ(row->SecondLevelPassValue(), 94);
}

TEST_F(GeneratorTest, TheSecondPassTypeIsAnIndexOfTheFullListAndNeverTheFirst) {
  struct Case {
    Vec weights;
    int first, second;
    Vec left;
  } cases[] = {
      {{5}, 0, 1, {}},            // one entry: first 0, second 1
      {{}, 0, 1, {}},             // none: the same, nothing removed
      {{0, 0, 7}, 2, 0, {0, 0}},  // second drawn on [0,0] is 0, below 2
      {{0, 7, 0, 0}, 1, 0, {0, 0, 0}},  // second 0 is below 1: 0
      {{7, 0, 0}, 0, 1, {0, 0}},        // second 0 is not below 0: 0 + 1
  };
  for (const Case& c : cases) {
    engine::Random::InitState(1);
    Config::PlayerTier tier = Tier();
    tier.PassWeight = c.weights;
    std::shared_ptr<Config::TimelineConfig> timeline;
    const auto row = gen().GenerateLevelConfig(map, 3011, &expectation, tier, timeline);
    EXPECT_EQ(row->LevelPassType(), c.first) << ::testing::PrintToString(c.weights);
    EXPECT_EQ(row->SecondLevelPassType(), c.second) << ::testing::PrintToString(c.weights);
    EXPECT_EQ(tier.PassWeight(), c.left) << ::testing::PrintToString(c.weights);
  }
}

}  // namespace
}  // namespace leveltest
