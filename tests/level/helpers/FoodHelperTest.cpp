// Food rules: roles from the type letters, unlock and level, ingredient
// priorities and exclusions, and in-level prices of composite foods.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "level/core/LevelModelFixture.h"
#include "level/helpers/FoodHelper.h"

namespace leveltest {
namespace {

// Sets FoodHelper to work on small config rows laid over a sample level and compares its answers
// with figures that can be worked out from those rows. A pricing test opens a level, adds foods
// and formulas to its MapConfigSet, sets upgrade levels in FoodLevels and then asks for a price.
// Two price overloads are used: one reads unlocks and levels from the level, the other takes the
// config set and a map of levels. The captured log starts empty for a test, and its counts cover
// the calls made so far in that test.
class FoodHelperTest : public LevelModelTest {
 protected:
  void SetUp() override {
    LevelModelTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    LevelModelTest::TearDown();
  }
  // Counts entries, not occurrences, so a test can tell a message logged once from one repeated on
  // a later call.
  int LogCount(const std::string& text) const {
    int n = 0;
    for (const auto& entry : log->entries)
      if (entry.second.find(text) != std::string::npos) ++n;
    return n;
  }
  // A dish made by formula `formulaId` of `ingredients`, weighted by `weights`.
  static void AddDish(MapConfigSet& set, int id, int formulaId, std::vector<int> ingredients,
                      std::vector<int> weights) {
    // The dish gets an empty price list, so its price has to come from its parts. The ingredients
    // are copied into the row before the same vector is moved into the formula; the other order
    // would leave the dish without parts.
    auto dish = AddFood(set, id, {});
    dish->Ingredients = ingredients;
    dish->FormulaId = formulaId;
    AddFormula(set, formulaId, id, std::move(ingredients), std::move(weights));
  }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
  static Config::FoodConfig Row(std::string type, int servable) {
    Config::FoodConfig row;
    row.Type = std::move(type);
    row.Servable = servable;
    return row;
  }
  static std::shared_ptr<Config::FormulaConfig> AddFormula(MapConfigSet& set, int id, int output,
                                                           std::vector<int> ingredients, std::vector<int> weights) {
    auto row = std::make_shared<Config::FormulaConfig>();
    row->Id = id;
    row->OutPut = output;
    row->Ingredients = std::move(ingredients);
    row->PriceWeights = std::move(weights);
    // The accessor gives a const table, and the cast lets a test add to it. The table is optional,
    // so it must be created before the insert.
    auto& table = const_cast<Config::Table<Config::FormulaConfig>&>(set.FormulaConfigs());
    if (!table) table.emplace();
    table->insert(table->begin(), row);
    return row;
  }
};

TEST_F(FoodHelperTest, RolesFollowTheTypeLettersAndTheServableFlag) {
  // A role can depend on a set of letters: "ab" is a salad child, while "abc" is not but can be
  // merged. Both "ef" and "e" can be provided, yet of these two just "ef" is order food.
  struct Case {
    const char* type;
    int servable;
    bool process, merge, provide, order, salad, scorched;
  } cases[] = {
      {"ab", 0, true, false, false, false, true, false},
      {"abc", 0, true, true, false, false, false, false},  // not a salad child, but processed and merged
      {"ef", 1, false, false, true, true, false, false},
      {"e", 1, false, false, true, false, false, false},
      {"f", 0, false, false, false, false, false, false},  // not servable
      {"d", 0, false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    const auto row = Row(c.type, c.servable);
    EXPECT_EQ(FoodHelper::CheckIfCanProcess(row), c.process) << c.type;
    EXPECT_EQ(FoodHelper::CheckIfCanMerge(row), c.merge) << c.type;
    EXPECT_EQ(FoodHelper::CheckIfCanProvide(&row), c.provide) << c.type;
    EXPECT_EQ(FoodHelper::CheckIsOrderFood(row), c.order) << c.type;
    EXPECT_EQ(FoodHelper::CheckIsSaladChild(row), c.salad) << c.type;
    EXPECT_EQ(FoodHelper::CheckIsFoodScorched(row), c.scorched) << c.type;
  }
  EXPECT_FALSE(FoodHelper::CheckIfCanProvide(nullptr));
}

TEST_F(FoodHelperTest, AFoodIsLockedWithoutARowOrBeforeItsUnlockLevel) {
  auto level = Level(1021);  // Cola 106 unlocks at 1021, Lettuce 107 at 1022
  level->FoodLevels[106] = 2;
  EXPECT_EQ(FoodHelper::GetFoodLevel(*level, 106), 2) << "unlocked at its own level";
  // -1 stands both for a locked food and for one without a row, so a caller must test for it
  // before using the level as an index.
  EXPECT_EQ(FoodHelper::GetFoodLevel(*level, 107), -1);
  EXPECT_EQ(FoodHelper::GetFoodLevel(*level, 101), 0) << "no entry: level 0";
  EXPECT_EQ(FoodHelper::GetFoodLevel(*level, 5555), -1);
  EXPECT_FALSE(FoodHelper::CheckFoodUnlock(*level, 5555));
}

// An ingredient has to wait while another of higher priority is still absent from the dish. With
// priorities {2, 1, 1}, food 2 waits for food 1, but foods 2 and 3 rank alike and go on in either
// order.
TEST_F(FoodHelperTest, HigherPriorityIngredientsGoOnTheDishFirst) {
  Config::FormulaConfig formula;
  formula.Ingredients = std::vector<int>{1, 2, 3};  // X, Y, Z
  formula.Priority = std::vector<int>{2, 1, 1};
  EXPECT_TRUE(FoodHelper::CheckIfCanInsertChildFood(formula, {}, 1));
  EXPECT_FALSE(FoodHelper::CheckIfCanInsertChildFood(formula, {}, 2));
  EXPECT_TRUE(FoodHelper::CheckIfCanInsertChildFood(formula, {1}, 2));
  EXPECT_TRUE(FoodHelper::CheckIfCanInsertChildFood(formula, {1}, 3));
  EXPECT_TRUE(FoodHelper::CheckIfCanInsertChildFood(formula, {1, 3}, 2));
  EXPECT_FALSE(FoodHelper::CheckIfCanInsertChildFood(formula, {1, 2, 3}, 4)) << "not an ingredient";

  // A repeated child counts at its last position.
  formula.Ingredients = std::vector<int>{1, 2, 1};
  // Food 1 sits at two positions, with priorities 0 and 2. Counted at the last it has 2 and beats
  // food 2's 1; counted at the first it would have 0 and have to wait.
  formula.Priority = std::vector<int>{0, 1, 2};
  EXPECT_TRUE(FoodHelper::CheckIfCanInsertChildFood(formula, {}, 1));

  // A priority list shorter than the ingredients does not read past its end.
  formula.Ingredients = std::vector<int>{1, 2, 3};
  formula.Priority = std::vector<int>{1};
  EXPECT_FALSE(FoodHelper::CheckIfCanInsertChildFood(formula, {}, 3));
  EXPECT_TRUE(FoodHelper::CheckIfCanInsertChildFood(formula, {1}, 3));
  // Priorities past the ingredients stand for nothing and block nothing.
  formula.Priority = std::vector<int>{1, 1, 1, 9};
  // The 9 has no ingredient beside it. Were it counted, it would outrank food 2 and no child could
  // satisfy it.
  EXPECT_TRUE(FoodHelper::CheckIfCanInsertChildFood(formula, {}, 2));
}

TEST_F(FoodHelperTest, ADishRefusesAChildThatOneOfItsIngredientsExcludes) {
  auto level = Level(1011);
  auto& set = level->MapConfigSet;
  AddFood(set, 901, {1})->MutexFoodId = std::vector<int>{903};
  AddFood(set, 902, {1});
  // The excluding food 901 sits second, so a search that stopped at the first ingredient would
  // miss it. The query for 902 finds no match and has to get past 9999 as well.
  AddFood(set, 910, {})->Ingredients = std::vector<int>{902, 901, 9999};  // 9999 has no row
  EXPECT_TRUE(FoodHelper::CheckIsMutexFood(*level, 910, 903));
  EXPECT_FALSE(FoodHelper::CheckIsMutexFood(*level, 910, 902));
  EXPECT_FALSE(FoodHelper::CheckIsMutexFood(*level, 4242, 903)) << "a dish without a row excludes nothing";
}

TEST_F(FoodHelperTest, CompositeFoodsArePricedFromTheirPartsAtTheirLevels) {
  auto level = Level(1011);
  auto& set = level->MapConfigSet;
  AddFood(set, 901, {10, 11, 12});
  AddFood(set, 902, {20, 21, 22});
  AddFood(set, 903, {5, 5, 5});
  AddFood(set, 904, {7, 8, 9})->UnlockLevel = 5000;  // locked in this level

  auto weighted = AddFood(set, 920, {});
  weighted->Ingredients = std::vector<int>{901, 902};
  weighted->FormulaId = 50;
  AddFormula(set, 50, 920, {901, 902}, {2, 1});
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 920), 40);
  level->FoodLevels[901] = 2;
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 920), 44) << "parts at their current levels";

  auto missingWeight = AddFood(set, 921, {});
  missingWeight->Ingredients = std::vector<int>{903, 902, 903};
  missingWeight->FormulaId = 51;
  AddFormula(set, 51, 921, {902}, {3});
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 921), 5 + 60 + 5) << "an ingredient missing from the formula weighs 1";

  auto byOutput = AddFood(set, 922, {});
  byOutput->Ingredients = std::vector<int>{903};
  // The dish lists 903 once and the formula lists it three times. The price of 3 * 5 = 15 shows
  // that the parts come from the formula, and that empty weights count as 1.
  AddFormula(set, 52, 922, {903, 903, 903}, {});
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 922), 15) << "no formula id, no price: the formula making it";

  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 904), 0) << "a locked food is worth nothing";
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 105), 12) << "sample burger: bun 0 + patty 12";
}

TEST_F(FoodHelperTest, BrokenPriceRowsPriceZeroInsteadOfFailing) {
  auto level = Level(1011);
  auto& set = level->MapConfigSet;
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 7777), 0) << "no row";
  auto noFormula = AddFood(set, 930, {});
  noFormula->Ingredients = std::vector<int>{101};
  noFormula->FormulaId = 999;
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 930), 0) << "a formula id without a row";
  AddFood(set, 931, {});
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 931), 0) << "no price at its level";
  auto cycle = AddFood(set, 932, {});
  // The food is its own sole ingredient. Met again while it is being priced, it counts 0, so the
  // recursion ends with 0 * 1 = 0.
  cycle->Ingredients = std::vector<int>{932};
  cycle->FormulaId = 60;
  AddFormula(set, 60, 932, {932}, {1});
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 932), 0) << "a food made of itself";
}

TEST_F(FoodHelperTest, UpgradeLevelsPickThePriceAndALevelPastTheListSellsAtTheLast) {
  auto level = Level(1011);
  auto& set = level->MapConfigSet;
  AddFood(set, 940, {10, 15, 25});
  AddFood(set, 941, {4, 6});
  AddDish(set, 942, 70, {940, 941}, {2, 1});
  // Food 940 weighs 2 and food 941 weighs 1: 10 * 2 + 4 = 24, 15 * 2 + 4 = 34, 25 * 2 + 6 = 56.
  // Level 7 is past the three prices of 940, so the last one, 25, is used and gives 56 again.
  struct Case {
    int level940, level941, price;
  } cases[] = {{0, 0, 24}, {1, 0, 34}, {2, 1, 56}, {7, 1, 56}};
  for (const Case& c : cases) {
    level->FoodLevels[940] = c.level940;
    level->FoodLevels[941] = c.level941;
    EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 942), c.price) << c.level940 << "/" << c.level941;
  }
  EXPECT_EQ(LogCount("food 940 has 3 prices but is at level 7"), 1);

  // Fewer weights than ingredients: the unweighted ones count once.
  AddDish(set, 943, 71, {940, 941}, {3});
  // Puts both foods back at level 0. With the levels left by the last case the price would be 25 *
  // 3 + 6 = 81.
  level->FoodLevels = {};
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 943), 30 + 4);
  EXPECT_EQ(LogCount("formula 71 has 1 price weights for 2 ingredients"), 1);
}

TEST_F(FoodHelperTest, AFoodMadeOfItselfPricesTheRepeatedPartAtZeroAndLogsOnce) {
  auto level = Level(1011);
  auto& set = level->MapConfigSet;
  AddFood(set, 972, {7});
  // 970 is made of 971 and 972, and 971 of 970 and 972: 971 = 0 + 7, 970 = 7 + 7.
  AddDish(set, 970, 80, {971, 972}, {});
  AddDish(set, 971, 81, {970, 972}, {});
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 970), 14);
  // The repeat shows two lifetimes: what was logged is remembered between calls, while the mark on
  // a food being priced must be gone by now, or 970 would count 0 this time.
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 970), 14);
  EXPECT_EQ(LogCount("food 970 is made of itself"), 1) << "logged once, not per order";

  // A wide self-reference at every step ends at once instead of branching on.
  AddDish(set, 975, 82, {975, 975, 975, 975, 975, 975, 975, 975, 972}, {});
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 975), 7);

  // The same guard holds for a food priced by the formula that makes it.
  auto byOutput = AddFood(set, 976, {});
  byOutput->Ingredients = std::vector<int>{972};
  AddFormula(set, 83, 976, {976, 972}, {});
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 976), 7);
  std::map<int, int> levels{{972, 0}};
  EXPECT_EQ(FoodHelper::GetFoodPrice(set, 970, levels), 14);
}

TEST_F(FoodHelperTest, ThePriceForGivenLevelsSkipsTheUnlockAndTakesTheFormulasFirstPart) {
  auto level = Level(1011);
  auto& set = level->MapConfigSet;
  AddFood(set, 903, {5, 6, 7});
  AddFood(set, 904, {7, 8, 9})->UnlockLevel = 5000;
  auto byOutput = AddFood(set, 922, {});
  byOutput->Ingredients = std::vector<int>{903};
  AddFormula(set, 52, 922, {903, 903, 903}, {});
  EXPECT_EQ(FoodHelper::GetFoodPrice(*level, 922), 15);
  // The overload above adds up three parts; this one, for a formula found by its output, takes one
  // part at the level given for it: 5 at level 0, 7 at level 2.
  EXPECT_EQ(FoodHelper::GetFoodPrice(set, 922, {{903, 0}}), 5) << "the first part only";
  EXPECT_EQ(FoodHelper::GetFoodPrice(set, 922, {{903, 2}}), 7);
  EXPECT_EQ(FoodHelper::GetFoodPrice(set, 904, {{904, 1}}), 8) << "locked in the level, priced all the same";
  // GetFoodLevel reports a locked food as -1, so its result can be passed on here and gives 0.
  EXPECT_EQ(FoodHelper::GetFoodPrice(set, 904, {{904, -1}}), 0);
  EXPECT_EQ(FoodHelper::GetFoodPrice(set, 904, {}), 7) << "no level given: level 0";
  EXPECT_EQ(LogCount("no level given for food 904"), 1);
  // A dish with its own formula weighs its parts, each at its given level.
  AddDish(set, 923, 53, {903, 904}, {2, 1});
  // A dish with its own formula id is summed in this overload too: 12 + 9 = 21, with 904 counted
  // although the level has it locked.
  EXPECT_EQ(FoodHelper::GetFoodPrice(set, 923, {{903, 1}, {904, 2}}), 6 * 2 + 9);
}

}  // namespace
}  // namespace leveltest
