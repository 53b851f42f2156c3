// Degenerate inputs: every generation ends, stays inside its lists and logs
// what it left out.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "level/generator/GeneratorFixture.h"

namespace leveltest {
namespace {

using Vec = std::vector<int>;

// Feeds the schedule, order-size and level-row generators missing tables, zero or negative
// weights, reversed ranges and int and NaN extremes, and checks that each call returns something
// bounded. Each test walks a table of cases and reseeds the random generator where draws matter,
// so a case does not depend on the ones before it. A capturing log handler takes over after the
// base set-up and is removed before the base tear-down. The shared soundness check looks foods up
// in the fixture's current map, so it must run before that map is rebuilt.
class GeneratorFallbackTest : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    GeneratorTest::TearDown();
  }
  // Every customer has 1..max foods of the map, and no more customers than asked.
  void ExpectSound(const Config::TimelineConfig& timeline, int customers, int maxFoods, const std::string& name) {
    // A negative request counts as zero customers here, while a maximum of 0 or less still allows
    // one food, because a customer without food would break the lower bound below.
    EXPECT_LE(static_cast<int>(timeline.Infos().size()), std::max(customers, 0)) << name;
    for (const auto& info : timeline.Infos()) {
      EXPECT_GE(info.Foods().size(), 1u) << name;
      EXPECT_LE(static_cast<int>(info.Foods().size()), std::max(maxFoods, 1)) << name;
      for (int food : info.Foods()) EXPECT_TRUE(map.GetFoodConfigByFoodId(food)) << name << ": " << food;
    }
  }
  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

TEST_F(GeneratorFallbackTest, DegenerateSchedulesEndWithinTheirLists) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The food total is round(customers x density), and each customer needs at least one food. So 4
  // customers at density 0.5 give 2 foods and a schedule of 2, while a NaN or negative density
  // gives no foods and an empty schedule. At density 100, 2 customers ask for 200 foods but have
  // room for 2 x 3 = 6.
  struct Case {
    std::string name;
    std::function<void()> setUp;
    int customers, maxFoods;
    float density;
    size_t infos;     // customers in the schedule
    // Null means that the log is not checked, not that it must stay empty.
    const char* log;  // part of the logged fallback, or null
  } cases[] = {
      {"no food rows", [this] { map.FoodConfigs.reset(); }, 3, 3, 2, 0, "one customer a food"},
      {"no group rows", [this] { Groups().reset(); }, 3, 3, 2, 0, "no food-group row"},
      {"zero group weights", [this] { for (auto& r : *Groups()) r->GroupWeight = 0; }, 3, 3, 2, 0, "positive weight"},
      {"zero food weights", [this] { for (auto& r : *Groups()) r->Weight = 0; }, 3, 3, 2, 0, "positive weight"},
      {"no servable food", [this] { for (auto& f : *map.FoodConfigs) f->Servable = 0; }, 3, 3, 2, 0, "one customer a food"},
      {"no customers", [] {}, 0, 3, 2, 0, nullptr},
      {"negative customers", [] {}, -5, 3, 2, 0, "below 0"},
      {"density above the maximum", [] {}, 2, 3, 100, 2, "left out"},
      {"huge density", [] {}, 2, 3, 1e9f, 2, "capped"},
      {"NaN density", [] {}, 3, 3, nan, 0, "one customer a food"},
      {"negative density", [] {}, 3, 3, -2, 0, "one customer a food"},
      {"fewer foods than customers", [] {}, 4, 3, 0.5f, 2, "one customer a food"},
      {"maximum of 0", [] {}, 3, 0, 2, 3, "1 instead"},
      {"maximum below 0", [] {}, 3, -4, 1, 3, "1 instead"},
      {"huge maximum", [] {}, 3, INT_MAX, 2, 3, nullptr},
      {"too many customers", [] {}, INT_MAX, 3, 0.001f, TimelineManager::kMaxCustomers / 1000, "capped"},
  };
  for (const Case& c : cases) {
    // The case lambdas change the fixture's map in place, some through shared row objects, so the
    // map is rebuilt before each one. Clearing the log keeps a message of an earlier case from
    // satisfying this one.
    BuildMap();
    log->entries.clear();
    c.setUp();
    engine::Random::InitState(11);
    const auto timeline =
        gen().GenerateTimelineConfig(3011, {}, c.customers, c.maxFoods, map.FoodConfigs, map.FoodGroupConfigs(),
                                     TimelineManager::kNormalCustomer, 0, c.density, 1, 2, {});
    EXPECT_EQ(timeline->Infos().size(), c.infos) << c.name;
    ExpectSound(*timeline, std::min(c.customers, TimelineManager::kMaxCustomers), c.maxFoods, c.name);
    if (c.log) {
      EXPECT_TRUE(log->Contains(c.log)) << c.name;
    }
  }
}

// No seed is set because each expected list is the only possible outcome. For 2 customers, 50
// foods and a maximum of 3, both fill up to 3 and 44 foods are dropped.
TEST_F(GeneratorFallbackTest, OrderSizesEndForCountsNoCustomerCanTake) {
  struct Case {
    int customers, foods, maximum;
    Vec counts;
  } cases[] = {
      {0, 5, 3, {}},          // foods but no customer
      {-2, 5, 3, {}},         //
      {3, 0, 3, {}},          // no foods: no customer
      {3, -4, 3, {}},         //
      {3, 2, 3, {1, 1}},      // fewer foods than customers
      {2, 50, 3, {3, 3}},     // the surplus is left out
      {2, 5, 0, {1, 1}},      // no room beyond the first food
      {1, INT_MAX, 2, {2}},   //
  };
  for (const Case& c : cases)
    EXPECT_EQ(gen().GenerateFoodCountForCustomer(c.customers, c.foods, c.maximum), c.counts)
        << c.customers << " customers, " << c.foods << " foods, at most " << c.maximum;
}

// Mode weights {0, 1} force the timed mode, whose expected customers are (clock - 6) / max(time
// coefficient, spawn). The cases drive that divisor to 0, the clock below 6 and the subtraction to
// INT_MIN.
TEST_F(GeneratorFallbackTest, DegenerateTiersStillGiveALevel) {
  struct Case {
    std::string name;
    std::function<void(Config::PlayerTier&)> change;
  } cases[] = {
      {"empty tier", [](Config::PlayerTier& t) { t = Config::PlayerTier(); }},
      {"zero weights", [](Config::PlayerTier& t) {
         t.ModeWeight = Vec{0, 0};
         t.PassWeight = Vec{0};
         t.FailWeight = Vec{0, 0};
       }},
      {"negative weights", [](Config::PlayerTier& t) {
         t.ModeWeight = Vec{-3, -1};
         t.PassWeight = Vec{-1, -1};
         t.FailWeight = Vec{-5};
       }},
      {"timed without a time per customer", [](Config::PlayerTier& t) {
         t.ModeWeight = Vec{0, 1};
         t.TimeCoefficient = 0;
         t.MinSpawn = t.MaxSpawn = 0;
       }},
      {"timed shorter than 6 s", [](Config::PlayerTier& t) {
         t.ModeWeight = Vec{0, 1};
         t.MinTimeout = t.MaxTimeout = 2;
       }},
      {"reversed ranges", [](Config::PlayerTier& t) {
         t.MinCustomerCount = 9;
         t.MaxCustomerCount = 1;
         t.MinPatience = 40;
         t.MaxPatience = 10;
         t.MinDensity = 3;
         t.MaxDensity = 0.5f;
       }},
      {"int extremes", [](Config::PlayerTier& t) {
         t.ModeWeight = Vec{0, 1};
         t.MinCustomerCount = INT_MAX - 1;
         t.MaxCustomerCount = INT_MAX;
         t.MinPatience = INT_MAX;
         t.MaxPatience = INT_MAX;
         t.MinTimeout = INT_MIN;
         t.MaxTimeout = INT_MIN;
         // With the customer count at its cap, the tiny density keeps the schedule to about one
         // food per hundred customers.
         t.MinDensity = t.MaxDensity = 0.01f;
       }},
      {"NaN ranges", [](Config::PlayerTier& t) {
         const float nan = std::numeric_limits<float>::quiet_NaN();
         t.MinDensity = t.MaxDensity = nan;
         t.MinSpawn = t.MaxSpawn = nan;
         t.ModeWeight = Vec{0, 1};
       }},
  };
  for (const Case& c : cases) {
    engine::Random::InitState(3);
    // A fresh tier is needed for each case, since generating a level removes the drawn pass type's
    // weight from the tier it is given.
    Config::PlayerTier tier = Tier();
    c.change(tier);
    // Starts null so that the generator builds a schedule; one passed in would be kept as it is.
    std::shared_ptr<Config::TimelineConfig> timeline;
    const auto row = gen().GenerateLevelConfig(map, 3011, &expectation, tier, timeline);
    ASSERT_TRUE(row) << c.name;
    ASSERT_TRUE(timeline) << c.name;
    EXPECT_GE(row->CustomerCount(), 0) << c.name;
    EXPECT_LE(row->CustomerCount(), TimelineManager::kMaxCustomers) << c.name;
    EXPECT_NE(row->LevelPassType(), row->SecondLevelPassType()) << c.name;
    EXPECT_GE(row->LevelPassValue(), 0) << c.name;
    EXPECT_GE(row->SecondLevelPassValue(), 0) << c.name;
    ExpectSound(*timeline, row->CustomerCount(), 3, c.name);
  }
}

}  // namespace
}  // namespace leveltest
