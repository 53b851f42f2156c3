#include "level/helpers/FoodHelper.h"

#include <algorithm>
#include <string>

#include "app/AudioManager.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "level/core/LevelCollection.h"
#include "sdk/DebugUtil.h"

namespace Corvane {

using CorvaneKit::DebugUtil;

namespace {

bool Has(const std::string& type, const char* letters) { return type.find(letters) != std::string::npos; }

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Composite foods nest a few levels at most; a deeper chain is a cycle in the table.
constexpr int kMaxPriceDepth = 16;

int PriceOf(LevelCollection& level, int foodId, int depth) {
  if (depth > kMaxPriceDepth) {
    DebugUtil::LogError("[level] the ingredients of food {0} form a cycle; priced 0", foodId);
    return 0;
  }
  MapConfigSet& set = level.MapConfigSet;
  auto row = set.GetFoodConfigByFoodId(foodId);
  if (!row) {
    DebugUtil::LogError("[level] food {0} has no row; priced 0", foodId);
    return 0;
  }
  const auto& ingredients = row->Ingredients();
  if (!ingredients.empty() && row->FormulaId() > 0) {
    auto formula = set.GetFormulaConfigById(row->FormulaId());
    if (!formula) {
      DebugUtil::LogError("[level] food {0} names formula {1}, which has no row; priced 0", foodId, row->FormulaId());
      return 0;
    }
    const auto& parts = formula->Ingredients();
    const auto& weights = formula->PriceWeights();
    int price = 0;
    for (int ingredient : ingredients) {
      int weight = 1;
      auto at = std::find(parts.begin(), parts.end(), ingredient);
      if (at != parts.end()) {
        const auto index = static_cast<size_t>(at - parts.begin());
        if (index < weights.size()) weight = weights[index];
      }
      price += PriceOf(level, ingredient, depth + 1) * weight;
    }
    return price;
  }
  if (!ingredients.empty() && row->Price().empty()) {
    const auto& formulas = set.FormulaConfigs();
    if (!formulas) return 0;
    for (const auto& formula : *formulas) {
      if (!formula || formula->OutPut() != foodId) continue;
      int price = 0;
      for (int part : formula->Ingredients()) price += PriceOf(level, part, depth + 1);
      return price;
    }
    return 0;
  }
  const int n = FoodHelper::GetFoodLevel(level, foodId);
  if (n < 0) return 0;
  const auto& prices = row->Price();
  if (static_cast<size_t>(n) >= prices.size()) {
    DebugUtil::LogError("[level] food {0} has no price at level {1}; priced 0", foodId, n);
    return 0;
  }
  return prices[static_cast<size_t>(n)];
}

}  // namespace

bool FoodHelper::CheckIfCanProcess(const Config::FoodConfig& row) { return Has(row.Type(), "b"); }
bool FoodHelper::CheckIfCanMerge(const Config::FoodConfig& row) { return Has(row.Type(), "c"); }
bool FoodHelper::CheckIfCanProvide(const Config::FoodConfig* row) {
  return row && row->Servable() == 1 && (Has(row->Type(), "e") || Has(row->Type(), "f"));
}
bool FoodHelper::CheckIsOrderFood(const Config::FoodConfig& row) {
  return row.Servable() == 1 && Has(row.Type(), "f");
}
bool FoodHelper::CheckIsSaladChild(const Config::FoodConfig& row) { return row.Type() == "ab"; }
bool FoodHelper::CheckIsFoodScorched(const Config::FoodConfig& row) { return Has(row.Type(), "d"); }

bool FoodHelper::CheckFoodUnlock(const LevelCollection& level, int foodId) {
  auto row = level.MapConfigSet.GetFoodConfigByFoodId(foodId);
  return row && level.LevelId >= row->UnlockLevel();
}

int FoodHelper::GetFoodLevel(const LevelCollection& level, int foodId) {
  if (!CheckFoodUnlock(level, foodId)) return -1;
  auto it = level.FoodLevels.find(foodId);
  return it == level.FoodLevels.end() ? 0 : it->second;
}

bool FoodHelper::CheckIfCanInsertChildFood(const Config::FormulaConfig& formula, const std::vector<int>& children,
                                           int childFoodId) {
  const auto& ingredients = formula.Ingredients();
  const auto& priority = formula.Priority();
  auto last = std::find(ingredients.rbegin(), ingredients.rend(), childFoodId);
  if (last == ingredients.rend()) return false;
  const auto at = static_cast<size_t>(ingredients.rend() - last - 1);
  // A priority list shorter than the ingredients reads the missing entries as 0.
  auto priorityAt = [&](size_t i) { return i < priority.size() ? priority[i] : 0; };
  const int p = priorityAt(at);
  for (size_t i = 0; i < priority.size(); ++i) {
    if (priority[i] <= p) continue;
    if (i >= ingredients.size() || !Contains(children, ingredients[i])) return false;
  }
  return true;
}

bool FoodHelper::CheckIsMutexFood(const LevelCollection& level, int dishFoodId, int childFoodId) {
  auto dish = level.MapConfigSet.GetFoodConfigByFoodId(dishFoodId);
  if (!dish) return false;
  for (int ingredient : dish->Ingredients()) {
    auto row = level.MapConfigSet.GetFoodConfigByFoodId(ingredient);
    if (row && Contains(row->MutexFoodId(), childFoodId)) return true;
  }
  return false;
}

int FoodHelper::GetFoodPrice(LevelCollection& level, int foodId) { return PriceOf(level, foodId, 0); }

void FoodHelper::PlayFoodSound(const LevelCollection& level, int foodId) {
  auto row = level.MapConfigSet.GetFoodConfigByFoodId(foodId);
  if (row && !row->Audio().empty()) AudioManager::PlaySound(row->Audio());
}

}  // namespace Corvane
