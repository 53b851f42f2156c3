#pragma once
// The food rules of a level: which role a food plays (from its row's Type
// letters and Servable flag), whether it is unlocked and at which upgrade
// level, whether a child food may go onto a dish now, what a food sells for,
// and how a food's picture node is dressed for the food and its levels. No
// state: every answer comes from the configuration and the level at the time
// of the call. A missing row or formula reads as locked, not insertable, or
// worth 0, and is logged once per kind of fault and food.
#include <map>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
struct Vector3;
}  // namespace engine

namespace Corvane {
namespace Config {
class FoodConfig;
class FormulaConfig;
}  // namespace Config

class LevelCollection;
class MapConfigSet;

class FoodHelper {
 public:
  // Type letters: "b" processed by a device, "c" merged into a dish, "d" burnt,
  // "e"/"f" servable from a plate (with Servable 1), "f" an order food, "ab" a salad child.
  static bool CheckIfCanProcess(const Config::FoodConfig& row);
  static bool CheckIfCanMerge(const Config::FoodConfig& row);
  static bool CheckIfCanProvide(const Config::FoodConfig* row);
  static bool CheckIsOrderFood(const Config::FoodConfig& row);
  static bool CheckIsSaladChild(const Config::FoodConfig& row);
  static bool CheckIsFoodScorched(const Config::FoodConfig& row);

  // The food has a row and the level's id reaches its UnlockLevel.
  static bool CheckFoodUnlock(const LevelCollection& level, int foodId);
  // -1 when locked; else the level's FoodLevels entry, 0 when absent.
  static int GetFoodLevel(const LevelCollection& level, int foodId);
  // Ingredients of a higher priority number must be on the dish first.
  static bool CheckIfCanInsertChildFood(const Config::FormulaConfig& formula, const std::vector<int>& children,
                                        int childFoodId);
  // Some ingredient of the dish excludes the child.
  static bool CheckIsMutexFood(const LevelCollection& level, int dishFoodId, int childFoodId);
  // The in-level price (composite foods from their parts at their current
  // levels). A food made of itself, directly or through other foods, prices
  // the repeated part at 0 (logged) instead of recursing without end.
  static int GetFoodPrice(LevelCollection& level, int foodId);
  // The price for the given levels (food id -> level), no unlock test; a food
  // made by a formula without its own price is worth the formula's first part.
  static int GetFoodPrice(MapConfigSet& set, int foodId, const std::map<int, int>& levels);
  // Plays the row's Audio when it is not empty.
  static void PlayFoodSound(const LevelCollection& level, int foodId);

  // Dresses a food picture node ("Checked", "Scale" with its hang points,
  // "layout", "food", "StaticSprites" children): exactly the parts the food
  // has show, each in the variant of its current upgrade level.
  static void InitFoodNode(const LevelCollection& level, int foodId, engine::GameObject* node);
  // The plate's depend-on node under `node`: shown when the dish holds every
  // food of the plate row's DependOnFoodList.
  static void RefreshDependOn(const LevelCollection& level, int foodId, engine::GameObject* node);
  // Shows `root` and picks its "Level" child by the bound food's or area's level
  // of the plate row, then of the food-spot row, that supplies the food.
  static void RefreshStaticSprites(const LevelCollection& level, int foodId, engine::GameObject* root);
  // A pooled flying copy of the food placed at `worldPosition`, dressed by
  // InitFoodNode and still hidden; null (logged) without a row or a pool.
  static engine::GameObject* GenerateFlyFoodNodeFromPool(const LevelCollection& level, int foodId,
                                                         const engine::Vector3& worldPosition);
};

}  // namespace Corvane
