/*
 * Answers questions about a level's foods (what they may do, their level, their price) and dresses
 * the nodes that picture them. Both GetFoodPrice overloads fill a PriceRules and share PriceOf,
 * which follows recipes down to foods with a price list of their own. GetFoodLevel feeds the
 * level-based prices as well as the pictures, with -1 for a locked food. InitFoodNode dresses a
 * raw food itself, hands a composed one to DressComposedFood and ends with RefreshDependOn. Later
 * steps override the visibility set by earlier ones, so their order matters.
 */
#include "level/helpers/FoodHelper.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "app/AudioManager.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "level/core/LevelCollection.h"
#include "level/helpers/GameHelper.h"
#include "level/helpers/HelperLog.h"
#include "level/pool/GameItemPool.h"

namespace Corvane {

namespace {

// Looks for `letters` as one connected piece of the type, so more than one letter would have to
// stand together in that order.
bool Has(const std::string& type, const char* letters) { return type.find(letters) != std::string::npos; }

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Joins the kind of problem and an id, as in "price-no-row:12", so different problems of one food
// get different keys.
std::string Key(std::string_view kind, int id) { return std::string(kind) + ":" + std::to_string(id); }

// ---- prices ----

// How one pricing differs from the other: the level a food is priced at (-1:
// worth nothing) and whether a food priced by the formula that makes it sums
// all the formula's parts or takes the first only.
struct PriceRules {
  // Held by reference, as are the captures in `levelOf`; a PriceRules must not outlive the call
  // that builds it.
  MapConfigSet& set;
  std::function<int(int foodId)> levelOf;
  bool formulaSumsAllParts;
};

// Prices add up in 64 bits and stay within int, so a table of huge prices or
// weights gives a capped price instead of an overflow.
int Capped(int64_t value, int foodId) {
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  constexpr int64_t kMin = std::numeric_limits<int>::min();
  if (value <= kMax && value >= kMin) return static_cast<int>(value);
  HelperLog::ErrorOnce(Key("price-overflow", foodId), "[level] the price of food {0} is out of range; capped", foodId);
  return static_cast<int>(std::clamp(value, kMin, kMax));
}

// `chain` holds the foods being priced above this one: meeting one of them
// again means the table makes a food of itself, and that part is worth 0.
int PriceOf(const PriceRules& rules, int foodId, std::vector<int>& chain) {
  if (Contains(chain, foodId)) {
    HelperLog::ErrorOnce(Key("price-cycle", foodId),
                         "[level] food {0} is made of itself through its ingredients; that part is priced 0", foodId);
    return 0;
  }
  auto row = rules.set.GetFoodConfigByFoodId(foodId);
  if (!row) {
    HelperLog::ErrorOnce(Key("price-no-row", foodId), "[level] food {0} has no row; priced 0", foodId);
    return 0;
  }
  chain.push_back(foodId);
  // Takes the food off the chain on every way out, including the early returns below. Without it a
  // food used in two branches would be taken for a cycle the second time.
  struct Pop {
    std::vector<int>& chain;
    ~Pop() { chain.pop_back(); }
  } pop{chain};

  const auto& ingredients = row->Ingredients();
  // A formula named by the row wins over the row's own price list. The sum runs over the food's
  // ingredients; the formula only supplies their weights, found by position.
  if (!ingredients.empty() && row->FormulaId() > 0) {
    auto formula = rules.set.GetFormulaConfigById(row->FormulaId());
    if (!formula) {
      HelperLog::ErrorOnce(Key("price-no-formula", foodId),
                           "[level] food {0} names formula {1}, which has no row; priced 0", foodId, row->FormulaId());
      return 0;
    }
    const auto& parts = formula->Ingredients();
    const auto& weights = formula->PriceWeights();
    if (weights.size() != parts.size())
      HelperLog::ErrorOnce(Key("price-weights", formula->Id()),
                           "[level] formula {0} has {1} price weights for {2} ingredients; missing weights count 1",
                           formula->Id(), static_cast<int>(weights.size()), static_cast<int>(parts.size()));
    int64_t price = 0;
    for (int ingredient : ingredients) {
      int weight = 1;
      auto at = std::find(parts.begin(), parts.end(), ingredient);
      if (at != parts.end()) {
        const auto index = static_cast<size_t>(at - parts.begin());
        if (index < weights.size()) weight = weights[index];
      }
      // Capping after each ingredient keeps the running sum within int, so adding one more
      // int-by-int product always fits in 64 bits.
      price = Capped(price + static_cast<int64_t>(PriceOf(rules, ingredient, chain)) * weight, foodId);
    }
    return static_cast<int>(price);
  }

  // A composed food with neither a formula id nor a price is priced through the first formula that
  // outputs it. Later formulas with the same output are not looked at, even if the first has no
  // parts.
  if (!ingredients.empty() && row->Price().empty()) {
    const auto& formulas = rules.set.FormulaConfigs();
    if (!formulas) return 0;
    for (const auto& formula : *formulas) {
      if (!formula || formula->OutPut() != foodId) continue;
      const auto& parts = formula->Ingredients();
      if (parts.empty()) return 0;
      // With parts priced 10 and 4, this rule gives 10, and the sum below gives 14.
      if (!rules.formulaSumsAllParts) return PriceOf(rules, parts.front(), chain);
      int64_t price = 0;
      for (int part : parts) price = Capped(price + PriceOf(rules, part, chain), foodId);
      return static_cast<int>(price);
    }
    return 0;
  }

  // Reached by raw foods and by composed ones that have their own price list and no formula id.
  // The level is the index: prices {10, 15, 20} at level 1 give 15, and at level 5 the last one,
  // 20.
  const int n = rules.levelOf(foodId);
  if (n < 0) return 0;
  const auto& prices = row->Price();
  if (prices.empty()) {
    HelperLog::ErrorOnce(Key("price-none", foodId), "[level] food {0} has no price; priced 0", foodId);
    return 0;
  }
  if (static_cast<size_t>(n) >= prices.size()) {
    // An upgrade level past the list sells at the highest price listed.
    HelperLog::ErrorOnce(Key("price-level", foodId),
                         "[level] food {0} has {1} prices but is at level {2}; priced at its last", foodId,
                         static_cast<int>(prices.size()), n);
    return prices.back();
  }
  return prices[static_cast<size_t>(n)];
}

// ---- picture nodes ----

engine::GameObject* Child(const engine::GameObject* node, std::string_view name) {
  // Searches direct children only and skips destroyed ones. The pointer is borrowed from the node,
  // and null is an ordinary answer that callers test or pass to SetActive.
  if (!node) return nullptr;
  for (const auto& child : node->Children())
    if (child && !child->IsDestroyed() && child->Name() == name) return child.get();
  return nullptr;
}

bool NameContains(const engine::GameObject* node, std::string_view part) {
  return node && node->Name().find(part) != std::string::npos;
}

// Accepts null, so the result of Child can be passed straight in and a missing node is simply
// skipped.
void SetActive(engine::GameObject* node, bool active) {
  if (node) node->SetActive(active);
}

// Drops empty parts and trims nothing: "a,,b" gives "a" and "b", and an empty text gives no parts.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const size_t end = comma == std::string::npos ? text.size() : comma;
    if (end > start) parts.push_back(text.substr(start, end - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

// "_" + level for each food the row binds, in order.
std::string LevelSuffix(const LevelCollection& level, const Config::FoodConfig& row) {
  // Bound foods at level 2 and still locked give "_2_-1"; a row that binds none gives an empty
  // suffix.
  std::string suffix;
  for (int bound : row.BindExtraFoodIds()) suffix += "_" + std::to_string(FoodHelper::GetFoodLevel(level, bound));
  return suffix;
}

// The level a static-sprites root follows: the bound food's, else the bound area's; none when neither is set.
bool BoundLevel(const LevelCollection& level, int bindFood, int bindArea, int& out) {
  // The food binding wins when both are set. `out` is left untouched on false, so callers may use
  // it only after true.
  if (bindFood > 0) {
    out = FoodHelper::GetFoodLevel(level, bindFood);
    return true;
  }
  if (bindArea > 0) {
    out = GameHelper::GetAreaLevel(level, bindArea, false);
    return true;
  }
  return false;
}

// The first plate row that lists the food decides; null means no plate supplies it or there is no
// plate table.
std::shared_ptr<Config::PlateRegionConfig> PlateSupplying(const LevelCollection& level, int foodId) {
  const auto& plates = level.MapConfigSet.PlateRegionConfigs;
  if (!plates) return nullptr;
  for (const auto& row : *plates)
    if (row && Contains(row->SupplyMaterials(), foodId)) return row;
  return nullptr;
}

void DressComposedFood(const LevelCollection& level, const Config::FoodConfig& food, engine::GameObject* scale) {
  // 1. Start from nothing shown but the static parts and an empty layout holder.
  for (const auto& child : scale->Children()) {
    if (!child || child->IsDestroyed()) continue;
    // Static parts are refreshed instead of hidden. The other children are switched off, so
    // nothing stays visible from a dish this node showed before.
    if (NameContains(child.get(), "StaticSprites")) {
      FoodHelper::RefreshStaticSprites(level, food.Id(), child.get());
    } else if (child->Name() == "layout") {
      child->SetActive(true);
      for (const auto& inner : child->Children())
        if (inner) inner->SetActive(false);
    } else {
      child->SetActive(false);
    }
  }

  // 2. The parts of the dish's own family, each at its level.
  std::vector<std::string> shown;
  const MapConfigSet& set = level.MapConfigSet;
  for (int ingredient : food.Ingredients()) {
    auto row = set.GetFoodConfigByFoodId(ingredient);
    // Only ingredients that share the dish's prefab have nodes in this picture; the others are
    // passed over.
    if (!row || row->OrderPrefab() != food.OrderPrefab()) continue;
    const std::string suffix = LevelSuffix(level, *row);
    const int lv = FoodHelper::GetFoodLevel(level, ingredient);
    // One ingredient may fill several nodes. Each one found is noted in `shown`, which step 3 uses
    // to tell present parts from absent ones.
    for (const std::string& name : Split(row->OrderHungPoint())) {
      engine::GameObject* part = Child(scale, name);
      if (!part) continue;
      shown.push_back(name);
      part->SetActive(true);
      // A part linked to another food is refreshed with both levels, its own and that of the
      // linked food.
      if (row->MatchLevelFoodId() > 0)
        GameHelper::RefreshLinkFoodUpgradeLevel(part, lv, FoodHelper::GetFoodLevel(level, row->MatchLevelFoodId()),
                                                true, suffix);
      else
        GameHelper::RefreshByUpgradeLevel(part, lv, true, suffix);
    }
  }

  // 3. Stand-ins for absent parts, and nodes a present part hides.
  for (const auto& child : scale->Children()) {
    if (!child || child->IsDestroyed() || NameContains(child.get(), "StaticSprites")) continue;
    std::shared_ptr<Config::FoodConfig> owner;
    if (set.FoodConfigs)
      for (const auto& row : *set.FoodConfigs)
        if (row && row->OrderHungPoint() == child->Name()) {
          owner = row;
          break;
        }
    if (!owner) continue;
    if (!owner->MutexHungPoint().empty())
      if (engine::GameObject* mutex = Child(scale, owner->MutexHungPoint())) {
        if (std::find(shown.begin(), shown.end(), child->Name()) != shown.end()) {
          mutex->SetActive(false);
        } else {
          mutex->SetActive(true);
          GameHelper::RefreshByUpgradeLevel(mutex, FoodHelper::GetFoodLevel(level, owner->Id()), true,
                                            LevelSuffix(level, *owner));
        }
      }
    // Tests the node's current state, which an earlier child in this loop may have changed, so the
    // order of the children can affect the result.
    if (!owner->HideHungPoint().empty() && child->ActiveSelf())
      SetActive(Child(scale, owner->HideHungPoint()), false);
  }

  // 4. Ingredients that hide several nodes while they are on the dish.
  for (int ingredient : food.Ingredients()) {
    auto row = set.GetFoodConfigByFoodId(ingredient);
    if (!row || row->HideHungPoint().find(',') == std::string::npos) continue;
    for (const std::string& name : Split(row->HideHungPoint())) SetActive(Child(scale, name), false);
  }
}

}  // namespace

// These tests read letters of Type, and one food can pass several: with Servable 1, type "bcf"
// passes this one, CheckIfCanMerge, CheckIfCanProvide and CheckIsOrderFood.
bool FoodHelper::CheckIfCanProcess(const Config::FoodConfig& row) { return Has(row.Type(), "b"); }
bool FoodHelper::CheckIfCanMerge(const Config::FoodConfig& row) { return Has(row.Type(), "c"); }
// Takes a pointer so that the result of a failed lookup can be passed in; null gives false. It is
// wider than CheckIsOrderFood, which accepts "f" but not "e".
bool FoodHelper::CheckIfCanProvide(const Config::FoodConfig* row) {
  return row && row->Servable() == 1 && (Has(row->Type(), "e") || Has(row->Type(), "f"));
}
bool FoodHelper::CheckIsOrderFood(const Config::FoodConfig& row) {
  return row.Servable() == 1 && Has(row.Type(), "f");
}
// The whole type must be "ab"; a longer type that contains those letters does not count.
bool FoodHelper::CheckIsSaladChild(const Config::FoodConfig& row) { return row.Type() == "ab"; }
bool FoodHelper::CheckIsFoodScorched(const Config::FoodConfig& row) { return Has(row.Type(), "d"); }

// A food unlocks at its UnlockLevel itself, not the level after. A food without a row counts as
// locked.
bool FoodHelper::CheckFoodUnlock(const LevelCollection& level, int foodId) {
  auto row = level.MapConfigSet.GetFoodConfigByFoodId(foodId);
  return row && level.LevelId >= row->UnlockLevel();
}

// Returns -1 for a locked or unknown food and 0 for an unlocked one without an entry. PriceOf
// relies on the difference: -1 is worth nothing, 0 selects the first price.
int FoodHelper::GetFoodLevel(const LevelCollection& level, int foodId) {
  if (!CheckFoodUnlock(level, foodId)) return -1;
  auto it = level.FoodLevels.find(foodId);
  return it == level.FoodLevels.end() ? 0 : it->second;
}

// A part may go in once every ingredient of higher priority is present. With ingredients {10, 11,
// 12} and priorities {2, 1, 1}, 11 is refused until 10 is there, but 12 does not wait for 11
// because equal priorities do not block.
bool FoodHelper::CheckIfCanInsertChildFood(const Config::FormulaConfig& formula, const std::vector<int>& children,
                                           int childFoodId) {
  const auto& ingredients = formula.Ingredients();
  const auto& priority = formula.Priority();
  auto last = std::find(ingredients.rbegin(), ingredients.rend(), childFoodId);
  if (last == ingredients.rend()) return false;
  // Turns the reverse iterator into a forward index. For {3, 4, 3} and food 3 the search stops at
  // once, and 3 - 0 - 1 gives index 2, the last occurrence.
  const auto at = static_cast<size_t>(ingredients.rend() - last - 1);
  if (priority.size() != ingredients.size())
    HelperLog::ErrorOnce(Key("priority-length", formula.Id()),
                         "[level] formula {0} has {1} priorities for {2} ingredients; missing ones read as 0, "
                         "extra ones are ignored",
                         formula.Id(), static_cast<int>(priority.size()), static_cast<int>(ingredients.size()));
  auto priorityAt = [&](size_t i) { return i < priority.size() ? priority[i] : 0; };
  const int p = priorityAt(at);
  // The shorter length keeps both lists in range. Ingredients without a priority cannot block
  // anything, since a missing one reads as 0 only for the part being inserted.
  const size_t paired = std::min(priority.size(), ingredients.size());
  for (size_t i = 0; i < paired; ++i)
    if (priority[i] > p && !Contains(children, ingredients[i])) return false;
  return true;
}

// Looks one way only: the mutex lists of the dish's ingredients are searched for the child, while
// the child's own list is not consulted.
bool FoodHelper::CheckIsMutexFood(const LevelCollection& level, int dishFoodId, int childFoodId) {
  auto dish = level.MapConfigSet.GetFoodConfigByFoodId(dishFoodId);
  if (!dish) return false;
  for (int ingredient : dish->Ingredients()) {
    auto row = level.MapConfigSet.GetFoodConfigByFoodId(ingredient);
    if (row && Contains(row->MutexFoodId(), childFoodId)) return true;
  }
  return false;
}

// Prices at the level's own upgrade levels, so a locked food adds 0. A food priced through its
// maker formula sums all parts, unlike the overload below.
int FoodHelper::GetFoodPrice(LevelCollection& level, int foodId) {
  const PriceRules rules{level.MapConfigSet, [&level](int food) { return GetFoodLevel(level, food); }, true};
  std::vector<int> chain;
  return PriceOf(rules, foodId, chain);
}

// Prices from a given level map instead of a running level, so unlocking is not checked. A food
// absent from the map is priced at level 0, and a negative entry makes it worth 0.
int FoodHelper::GetFoodPrice(MapConfigSet& set, int foodId, const std::map<int, int>& levels) {
  const PriceRules rules{set,
                         [&levels](int food) {
                           auto it = levels.find(food);
                           if (it != levels.end()) return it->second;
                           HelperLog::ErrorOnce(Key("price-given-level", food),
                                                "[level] no level given for food {0}; priced at level 0", food);
                           return 0;
                         },
                         false};
  std::vector<int> chain;
  return PriceOf(rules, foodId, chain);
}

void FoodHelper::PlayFoodSound(const LevelCollection& level, int foodId) {
  auto row = level.MapConfigSet.GetFoodConfigByFoodId(foodId);
  if (row && !row->Audio().empty()) AudioManager::PlaySound(row->Audio());
}

void FoodHelper::InitFoodNode(const LevelCollection& level, int foodId, engine::GameObject* node) {
  if (!node) return;
  // "Checked" goes off and "Scale" goes on before the row is looked up, so this much happens even
  // when the food is unknown.
  SetActive(Child(node, "Checked"), false);
  engine::GameObject* scale = Child(node, "Scale");
  SetActive(scale, true);
  auto food = level.MapConfigSet.GetFoodConfigByFoodId(foodId);
  if (!food) {
    HelperLog::ErrorOnce(Key("node-no-row", foodId), "[level] food {0} has no row; its picture is left as it is",
                         foodId);
    return;
  }
  if (!scale) {
    HelperLog::ErrorOnce(Key("node-no-scale", foodId), "[level] the picture of food {0} has no \"Scale\" node",
                         foodId);
    return;
  }
  if (food->Ingredients().empty()) {
    const int n = GetFoodLevel(level, foodId);
    GameHelper::RefreshByUpgradeLevel(scale, n, true, "");
    // Comes after the refresh of the whole "Scale" node, so static parts end up active and, where
    // a plate or spot binds them, at the bound level instead of the food's own.
    for (const auto& child : scale->Children())
      if (child && !child->IsDestroyed() && NameContains(child.get(), "StaticSprites"))
        RefreshStaticSprites(level, foodId, child.get());
    if (engine::GameObject* raw = Child(scale, "food")) {
      raw->SetActive(true);
      GameHelper::RefreshByUpgradeLevel(raw, n, true, "");
    }
  } else {
    DressComposedFood(level, *food, scale);
  }
  // Has to come last: DressComposedFood switches off all non-static children but "layout", which
  // would undo the visibility set here.
  RefreshDependOn(level, foodId, scale);
}

void FoodHelper::RefreshDependOn(const LevelCollection& level, int foodId, engine::GameObject* node) {
  auto plate = PlateSupplying(level, foodId);
  if (!plate || plate->DependOnFoodNode().empty()) return;
  engine::GameObject* target = Child(node, plate->DependOnFoodNode());
  if (!target) return;
  // Shown only where the row lists the foods (an empty list counts as met).
  auto food = level.MapConfigSet.GetFoodConfigByFoodId(foodId);
  const auto& list = plate->DependOnFoodList();
  // An absent list hides the node, while an empty one shows it. For the list {5, 6}, ingredients
  // {5, 6, 9} show the node and {5} alone hides it.
  bool met = food != nullptr && list.has_value();
  if (met)
    for (int needed : *list)
      if (!Contains(food->Ingredients(), needed)) met = false;
  target->SetActive(met);
}

void FoodHelper::RefreshStaticSprites(const LevelCollection& level, int foodId, engine::GameObject* root) {
  if (!root) return;
  root->SetActive(true);
  int n = 0;
  // The plate is applied first and the food spot second, so when both bind a level the spot's
  // refresh is the later one. Without a binding the root is only switched on.
  if (auto plate = PlateSupplying(level, foodId))
    if (BoundLevel(level, plate->StaticSpritesBindFood(), plate->StaticSpritesBindArea(), n))
      GameHelper::RefreshByUpgradeLevel(root, n, true, "");
  if (const auto& spots = level.MapConfigSet.FoodRegionConfigs)
    for (const auto& row : *spots) {
      if (!row || row->SupplyMaterial() != foodId) continue;
      if (BoundLevel(level, row->StaticSpritesBindFood(), row->StaticSpritesBindArea(), n))
        GameHelper::RefreshByUpgradeLevel(root, n, true, "");
      // The first spot supplying this food ends the search, whether or not it binds a level.
      break;
    }
}

engine::GameObject* FoodHelper::GenerateFlyFoodNodeFromPool(const LevelCollection& level, int foodId,
                                                            const engine::Vector3& worldPosition) {
  auto food = level.MapConfigSet.GetFoodConfigByFoodId(foodId);
  if (!food) {
    HelperLog::ErrorOnce(Key("fly-no-row", foodId), "[level] food {0} has no row; no flying copy", foodId);
    return nullptr;
  }
  // Copies are requested by prefab name, so foods sharing a prefab ask for the same kind of copy;
  // InitFoodNode then dresses it for this food.
  engine::GameObject* copy = Manager<GameItemPool>::Instance()->GetFlyFoodClone(food->OrderPrefab());
  if (!copy) {
    HelperLog::ErrorOnce(Key("fly-no-pool", foodId), "[level] the pool has no flying copy \"{0}\" for food {1}",
                         food->OrderPrefab(), foodId);
    return nullptr;
  }
  copy->transform()->SetPosition(worldPosition);
  InitFoodNode(level, foodId, copy);
  // The copy is handed back dressed and in place but inactive; it shows only once the caller
  // activates it.
  copy->SetActive(false);
  return copy;
}

}  // namespace Corvane
