// Generated schedules: named food lists, the food draw by group and food
// weight, weight fixes, order sizes, rounding, prices and the combo factor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <climits>
#include <limits>
#include <numeric>
#include <vector>

#include "level/generator/GeneratorFixture.h"

namespace leveltest {
namespace {

using Vec = std::vector<int>;
using Foods = std::vector<std::vector<int>>;

// Checks how a schedule is put together: which foods are drawn, how they are dealt out to
// customers, and what prices and targets follow from them. Most tests seed the random generator
// and compare with exact lists, or pick weights that leave one food to draw. The fixture's set-up
// replaces the shuffle of order sizes with a no-op before each test, and a test that wants the
// real one passes a null hook. Weight changes act on the map's shared rows, so later steps in a
// test build on earlier ones.
TEST_F(GeneratorTest, ANamedFoodListSkipsEmptyAndUnknownNames) {
  engine::Random::InitState(3);
  const auto timeline = gen().GenerateTimelineConfig(9, {}, 2, 3, map.FoodConfigs, map.FoodGroupConfigs(),
                                                     TimelineManager::kSuperCustomer, 0, 5, 1.5f, 2.5f,
                                                     "Burger,,Cola,Nope");
  EXPECT_EQ(timeline->LevelId(), 9);
  EXPECT_EQ(FoodsOf(*timeline), (Foods{{101}, {102}}));
  for (const auto& info : timeline->Infos()) {
    EXPECT_EQ(info.GameCustomerType(), TimelineManager::kSuperCustomer);
    EXPECT_GE(info.Time(), 1.5f);
    EXPECT_LE(info.Time(), 2.5f);
  }

  // The ghost's case: one customer takes the whole list, up to its maximum.
  const auto ghost = gen().GenerateTimelineConfig(9, {}, 1, 4, map.FoodConfigs, map.FoodGroupConfigs(),
                                                  TimelineManager::kSuperCustomer, 4, 4, 0, 0,
                                                  "Soup,Burger,Soup,Cola");
  // The single customer gets the names in list order, and the repeated Soup is kept as a second
  // food rather than merged.
  EXPECT_EQ(FoodsOf(*ghost), (Foods{{104, 101, 104, 102}}));
}

// Seeding twice alike compares the bare food draw with the full schedule. They match only while
// the foods are drawn before the order sizes and arrival times; a draw moved ahead of them would
// shift the random stream. The shuffle may reorder sizes, but the foods are dealt out in drawn
// order.
TEST_F(GeneratorTest, TheFoodsOfASeededScheduleAreTheDrawnListInOrderWhateverTheShuffle) {
  gen().SetCountShuffle(nullptr);  // the real shuffle
  for (int seed : {1, 7, 99}) {
    engine::Random::InitState(seed);
    const Vec drawn = gen().GeneralFoodList(3011, 1.7f, {}, 9, map.FoodConfigs, map.FoodGroupConfigs());
    engine::Random::InitState(seed);
    const auto timeline = gen().GenerateTimelineConfig(3011, {}, 9, 3, map.FoodConfigs, map.FoodGroupConfigs(),
                                                       TimelineManager::kNormalCustomer, 0, 1.7f, 1, 2, {});
    Vec joined;
    for (const auto& foods : FoodsOf(*timeline)) {
      EXPECT_GE(foods.size(), 1u);
      EXPECT_LE(foods.size(), 3u);
      joined.insert(joined.end(), foods.begin(), foods.end());
    }
    EXPECT_EQ(drawn.size(), 15u) << "round(9 x 1.7) = 15";
    EXPECT_EQ(joined, drawn) << "seed " << seed;
    EXPECT_EQ(timeline->Infos().size(), 9u);
    // Fries is locked at this level, and Bun and Patty have no group row, which leaves Burger,
    // Cola and Soup.
    for (int food : drawn) EXPECT_TRUE(food == 101 || food == 102 || food == 104) << food;
  }
}

// Densities 0.5 and 0.375 are exact in binary, so the products are true halves: 5 x 0.5 = 2.5 goes
// to 2, 7 x 0.5 = 3.5 to 4 and 4 x 0.375 = 1.5 to 2. A single customer at 0.5 therefore gets no
// food at all.
TEST_F(GeneratorTest, TheFoodCountIsRoundedHalfToEven) {
  struct Case {
    int customers;
    float density;
    size_t foods;
  } cases[] = {{5, 0.5f, 2}, {7, 0.5f, 4}, {5, 0.52f, 3}, {1, 0.5f, 0}, {3, 0.5f, 2}, {4, 0.375f, 2}, {0, 9, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(gen().GeneralFoodList(3011, c.density, {}, c.customers, map.FoodConfigs, map.FoodGroupConfigs()).size(),
              c.foods)
        << c.customers << " x " << c.density;

  // Values outside the int range saturate at its ends and NaN gives 0, so the result can be used
  // as a count without an undefined conversion.
  struct Round {
    double value;
    int rounded;
  } rounds[] = {{2.5, 2},  {3.5, 4},  {2.6, 3},         {0.5, 0},
                {-2.5, -2}, {-3.5, -4}, {-0.4, 0},      {1e20, INT_MAX},
                {-1e20, INT_MIN}, {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const Round& r : rounds) EXPECT_EQ(TimelineManager::RoundHalfToEven(r.value), r.rounded) << r.value;
}

TEST_F(GeneratorTest, AGroupWeighsWhatItsFirstEligibleFoodSays) {
  // gMain's first eligible food (Burger) gives the group 0; Soup's row says 50.
  GroupRow(101)->GroupWeight = 0;
  GroupRow(104)->GroupWeight = 50;
  engine::Random::InitState(4);
  const Vec drawn = gen().GeneralFoodList(3011, 2, {}, 10, map.FoodConfigs, map.FoodGroupConfigs());
  EXPECT_EQ(drawn, Vec(20, 102)) << "only gDrink is drawn, and Fries is still locked";

  // Unlocked at its level, Fries shares gDrink by its weight.
  engine::Random::InitState(4);
  // The unlock level is inclusive: at exactly 9999 Fries can be drawn. Cola and Fries weigh 1
  // each, and 50 x 2 = 100 draws leave ample room for both to appear.
  const Vec late = gen().GeneralFoodList(9999, 2, {}, 50, map.FoodConfigs, map.FoodGroupConfigs());
  EXPECT_NE(std::find(late.begin(), late.end(), 103), late.end());
  EXPECT_EQ(std::count(late.begin(), late.end(), 101), 0);
}

// Entries are split at # and their parts at commas, and the integer is added to the present
// weight. A group name changes the group weight on all rows of that group, a food name that food's
// own weight. gMain goes 3 + 5 + 1 = 9 over two entries, Cola 1 + 2 = 3 and gDrink 1 + 3 = 4.
// Patty has no group row, so its entry changes nothing.
TEST_F(GeneratorTest, WeightFixesChangeTheCallersRowsAndSkipMalformedEntries) {
  const auto rows = gen().FixWeights("gMain,5#Cola,2#junk#Soup,x#gDrink,3,9#Patty, -1#gMain,1", map.FoodGroupConfigs());
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], GroupRow(101)) << "the same row objects";
  EXPECT_EQ(GroupRow(101)->GroupWeight(), 9);
  EXPECT_EQ(GroupRow(104)->GroupWeight(), 9);
  EXPECT_EQ(GroupRow(101)->Weight(), 2);
  EXPECT_EQ(GroupRow(104)->Weight(), 1) << "a part that is not an integer is ignored";
  EXPECT_EQ(GroupRow(102)->Weight(), 3);
  EXPECT_EQ(GroupRow(102)->GroupWeight(), 4) << "the second part is the integer";
  EXPECT_EQ(GroupRow(103)->GroupWeight(), 4);

  // A fix that empties a group steers the draw away from it.
  engine::Random::InitState(6);
  // The -9 cancels exactly the 9 left on the rows by the fix above, so this step depends on that
  // call having changed them in place. With gMain at 0 and Fries locked, all 12 draws are Cola.
  const Vec drawn = gen().GeneralFoodList(3011, 1, "gMain,-9", 12, map.FoodConfigs, map.FoodGroupConfigs());
  EXPECT_EQ(drawn, Vec(12, 102));
}

TEST_F(GeneratorTest, OrderSizesStayWithinTheMaximumAndAddUpToTheFoods) {
  gen().SetCountShuffle(nullptr);
  for (int seed = 0; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    // After one food each, 4 of the 7 remain and each customer has room for 2 more, so the sizes
    // are 3, 3, 1 or 3, 2, 2 in some order.
    const Vec counts = gen().GenerateFoodCountForCustomer(3, 7, 3);
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 7);
    for (int c : counts) {
      EXPECT_GE(c, 1);
      EXPECT_LE(c, 3);
    }
  }
  // Unshuffled, the first customers fill up first: 9 foods for 3 of at most 3.
  gen().SetCountShuffle([](Vec&) {});
  EXPECT_EQ(gen().GenerateFoodCountForCustomer(3, 9, 3), (Vec{3, 3, 3}));
  EXPECT_EQ(gen().GenerateFoodCountForCustomer(4, 4, 3), (Vec{1, 1, 1, 1}));
}

TEST_F(GeneratorTest, PricesFollowFormulasAndGuardMissingRowsAndCycles) {
  AddFood(301, "Combo", 0, 0, 2, {101, 102, 102, 104});  // Soup is not listed in formula 2
  AddFormula(2, 301, {101, 102}, {1, 3});
  AddFood(302, "Wrap", 0, 0, 0, {201});  // no formula id: the first formula making it
  AddFormula(3, 302, {202, 201}, {});
  AddFood(303, "Loop", 0, 0, 4, {304});
  AddFood(304, "Pool", 0, 0, 4, {303});
  AddFormula(4, 303, {304}, {1});
  AddFood(305, "Short", 0, 0, 5, {201, 202});
  AddFormula(5, 305, {201, 202}, {4});  // no weight for Patty
  AddFood(306, "Ghost", 0, 0, 99, {201});

  // Combo comes to 40 + 15 + 15 + 8 = 78, with Soup counting once because its formula gives it no
  // weight. Wrap's own row lists Bun, yet its price is Patty's 20, taken from the formula.
  struct Case {
    int food;
    float price;
  } cases[] = {
      {201, 10}, {101, 40},                 // 2 x 10 + 1 x 20
      {301, 40 + 3 * 5 + 3 * 5 + 8},        // a repeated ingredient counts each time
      {302, 20},                            // first ingredient of its formula (Patty)
      {303, 0},                             // the recipe leads back to itself
      {305, 4 * 10 + 20},                   // a missing weight counts 1
      {306, 0},                             // formula without a row
      {999, 0},                             // food without a row
      {103, 0},                             // raw food without an expected price
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(gen().GetFoodPrice(map, c.food, &expectation), c.price) << c.food;
  EXPECT_FLOAT_EQ(gen().GetFoodPrice(map, 101, nullptr), 0) << "no expectation row";
}

TEST_F(GeneratorTest, CoinTargetsAddTipsAndAComboPartFromSixFoods) {
  Config::PlayerTier tier = Tier();  // tips 0.2, combo 1.5
  std::vector<Config::TimelineCustomerInfo> infos(1);
  infos[0].Foods = Vec{101, 104};  // 48 a customer
  // The one-entry schedule is cycled to cover the customers asked for, so 2 customers are worth 2
  // x 48 = 96. The ratio is density / spawn, and the combo base for 6 foods is 6 x 6 - 22 = 14. At
  // ratio 1.5 the sum is 115.2 + 21 = 136.2, which is cut down to 135.
  auto coin = [&](int foods, float density, float spawn, int customers) {
    return gen().GeneralLevelPassValue(0, map, tier, &expectation, foods, density, spawn, infos, customers);
  };
  EXPECT_EQ(coin(5, 3, 2, 2), 115) << "96 x 1.2 = 115.2, no combo part below 6 foods";
  EXPECT_EQ(coin(6, 3, 2, 2), 135) << "115.2 + 14 x 1.5 x 1 (ratio 1.5)";
  EXPECT_EQ(coin(6, 2, 2, 2), 130) << "115.2 + 14 x 1.5 x 0.75 (ratio 1)";
  EXPECT_EQ(coin(6, 1, 2, 2), 120) << "115.2 + 14 x 1.5 x 0.4 (ratio 0.5)";
  EXPECT_EQ(coin(6, 0.98f, 2, 2), 115) << "ratio 0.49: no combo factor";
  EXPECT_EQ(coin(5, 3, 0, 0), 0) << "no customer, a spawn of 0";

  tier.TipsCoefficient = 0;
  expectation.FoodPriceDic[104] = 83.9f;  // one customer of 40 + 83.9 = 123.9
  EXPECT_EQ(coin(5, 1, 1, 1), 120) << "123.9 truncates to 123, then down to a multiple of 5";

  // Type 2 returns the customer count itself, type 1 truncates 7 x 1.9 = 13.3 to 13 dishes, and
  // types outside the known range give 0.
  EXPECT_EQ(gen().GeneralLevelPassValue(2, map, tier, &expectation, 5, 1.9f, 2, infos, 7), 7);
  EXPECT_EQ(gen().GeneralLevelPassValue(1, map, tier, &expectation, 5, 1.9f, 2, infos, 7), 13);
  EXPECT_EQ(gen().GeneralLevelPassValue(3, map, tier, &expectation, 5, 1.9f, 2, infos, 7), 0);
  EXPECT_EQ(gen().GeneralLevelPassValue(-1, map, tier, &expectation, 5, 1.9f, 2, infos, 7), 0);

  // Each step includes its lower bound: 1.5, 1.0 and 0.5 already earn the higher factor, and just
  // below 0.5 it falls to 0.
  struct Fix {
    float rate, factor;
  } fixes[] = {{1.5f, 1}, {9, 1}, {1.49f, 0.75f}, {1.0f, 0.75f}, {0.5f, 0.4f}, {0.49f, 0}, {-1, 0},
               {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Fix& f : fixes) EXPECT_EQ(TimelineManager::getComboFix(f.rate), f.factor) << f.rate;
}

}  // namespace
}  // namespace leveltest
