#pragma once
// A small map for the generator tests, built in code:
//   foods (table order): 101 Burger = 2 x Bun + Patty (formula 1), 102 Cola,
//   103 Fries (locked until level 9999), 104 Soup, 201 Bun, 202 Patty (not servable);
//   groups: gMain (group 1, weight 3) holds Burger (2) and Soup (1),
//   gDrink (group 2, weight 1) holds Cola (1) and Fries (1);
//   expected prices: Bun 10, Patty 20, Cola 5, Soup 8 (so a Burger is 40).
// The order sizes keep their drawn order (no shuffle) unless a test says otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/Random.h"
#include "level/generator/PlayerTier.h"
#include "level/generator/TimelineManager.h"
#include "support/engine/WorldTest.h"

namespace leveltest {

using Corvane::MapConfigSet;
using Corvane::TimelineManager;
namespace Config = Corvane::Config;

class GeneratorTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    gen().SetCountShuffle([](std::vector<int>&) {});
    BuildMap();
  }

  // (Re)builds the map and the expected prices described above.
  void BuildMap() {
    map = MapConfigSet();
    map.FoodConfigs.emplace();
    AddFood(101, "Burger", 1, 0, 1, {201, 202});
    AddFood(102, "Cola", 1, 0, 0, {});
    AddFood(103, "Fries", 1, 9999, 0, {});
    AddFood(104, "Soup", 1, 0, 0, {});
    AddFood(201, "Bun", 0, 0, 0, {});
    AddFood(202, "Patty", 0, 0, 0, {});
    Groups().emplace();
    AddGroup(101, "Burger", 2, 1, "gMain", 3);
    AddGroup(104, "Soup", 1, 1, "gMain", 3);
    AddGroup(102, "Cola", 1, 2, "gDrink", 1);
    AddGroup(103, "Fries", 1, 2, "gDrink", 1);
    Formulas().emplace();
    AddFormula(1, 101, {201, 202}, {2, 1});
    expectation.FoodPriceDic = {{201, 10.f}, {202, 20.f}, {102, 5.f}, {104, 8.f}};
  }

  static TimelineManager& gen() { return *TimelineManager::Instance(); }

  // The lazily loaded tables of the set, filled in place.
  Config::Table<FoodGroupConfig>& Groups() {
    return const_cast<Config::Table<FoodGroupConfig>&>(map.FoodGroupConfigs());
  }
  Config::Table<Config::FormulaConfig>& Formulas() {
    return const_cast<Config::Table<Config::FormulaConfig>&>(map.FormulaConfigs());
  }

  std::shared_ptr<Config::FoodConfig> AddFood(int id, std::string name, int servable, int unlockLevel, int formulaId,
                                              std::vector<int> ingredients) {
    auto row = std::make_shared<Config::FoodConfig>();
    row->Id = id;
    row->Name = std::move(name);
    row->Servable = servable;
    row->UnlockLevel = unlockLevel;
    row->FormulaId = formulaId;
    row->Ingredients = std::move(ingredients);
    map.FoodConfigs->push_back(row);
    return row;
  }
  std::shared_ptr<FoodGroupConfig> AddGroup(int foodId, std::string name, int weight, int groupId,
                                            std::string groupName, int groupWeight) {
    auto row = std::make_shared<FoodGroupConfig>();
    row->Id = foodId;
    row->Name = std::move(name);
    row->Weight = weight;
    row->GroupId = groupId;
    row->GroupName = std::move(groupName);
    row->GroupWeight = groupWeight;
    Groups()->push_back(row);
    return row;
  }
  std::shared_ptr<FoodGroupConfig> GroupRow(int foodId) {
    for (const auto& row : *Groups())
      if (row->Id() == foodId) return row;
    return nullptr;
  }
  void AddFormula(int id, int output, std::vector<int> ingredients, std::vector<int> weights) {
    auto row = std::make_shared<Config::FormulaConfig>();
    row->Id = id;
    row->OutPut = output;
    row->Ingredients = std::move(ingredients);
    row->PriceWeights = std::move(weights);
    Formulas()->push_back(row);
  }

  // The tier of the hand-traced levels.
  static Config::PlayerTier Tier() {
    Config::PlayerTier tier;
    tier.ModeWeight = std::vector<int>{3, 1};
    tier.PassWeight = std::vector<int>{2, 1, 1};
    tier.FailWeight = std::vector<int>{1, 1, 1, 1, 1};
    tier.MinDensity = 1.f;
    tier.MaxDensity = 2.f;
    tier.MinCustomerCount = 2;
    tier.MaxCustomerCount = 3;
    tier.MinPatience = 20;
    tier.MaxPatience = 30;
    tier.MinSpawn = 3.f;
    tier.MaxSpawn = 5.f;
    tier.MinTimeout = 100;
    tier.MaxTimeout = 200;
    tier.TimeCoefficient = 4.f;
    tier.TipsCoefficient = 0.2f;
    tier.ComboCoefficient = 1.5f;
    return tier;
  }

  static std::vector<std::vector<int>> FoodsOf(const Config::TimelineConfig& timeline) {
    std::vector<std::vector<int>> foods;
    for (const auto& info : timeline.Infos()) foods.push_back(info.Foods());
    return foods;
  }

  MapConfigSet map;
  UpgradeExpectationConfig expectation;
};

}  // namespace leveltest
