#pragma once
// The food rules of a level: which role a food plays (from its row's Type
// letters and Servable flag), whether it is unlocked and at which upgrade
// level, whether a child food may go onto a dish now, and what a food sells
// for. No state: every answer comes from the configuration and the level at
// the time of the call. A missing row or formula reads as locked, not
// insertable, or worth 0 (logged once per kind of fault).
#include <map>
#include <memory>
#include <vector>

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
  // The in-level price (composite foods from their parts at their current levels).
  static int GetFoodPrice(LevelCollection& level, int foodId);
  // Plays the row's Audio when it is not empty.
  static void PlayFoodSound(const LevelCollection& level, int foodId);
};

}  // namespace Corvane
