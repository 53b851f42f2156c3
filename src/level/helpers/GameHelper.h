#pragma once
// Small questions the level parts and windows ask: whether a desk area is
// open and at which level, the level-node switches of upgrade visuals, the
// coin reward of a combo, boost counts, in-level prices and unlocks, which
// boost a failed level may offer, and the per-level records in the save
// (entry counts, in-level guide flags). No state of its own.
#include <string>

#include "economy/LevelEnums.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class LevelCollection;

class GameHelper {
 public:
  // The area supplies some unlocked food (cook and food-spot rows) and its
  // opening rule holds at its saved level.
  static bool CheckAreaUnlockForDecoration(const LevelCollection& level, int areaId);
  // -1 when the area is locked in this level; else its AreaLevels entry, 0 when absent.
  static int GetAreaLevel(const LevelCollection& level, int areaId, bool appearanceOnly = false);
  // The area's opening rule (regionunlock) holds at `areaLevel`; no rule: open.
  static bool CheckRegionUnlockByAreaId(const LevelCollection& level, int areaId, int areaLevel);

  // Children "Level0".."Level2": active exactly when `show` and n == level.
  // Returns the child of `level`, else the last "Level"+n found, else null.
  static engine::GameObject* GetCurrentLevelNodeByUpgradeLevel(engine::GameObject* node, int level, bool show);
  // Every child whose name contains "Level" is active exactly when `show` and
  // its name is "Level" + level + postfix.
  static void RefreshByUpgradeLevel(engine::GameObject* node, int level, bool show, const std::string& postfix = "");
  // The same with "Level" + foodLevel + postfix + "_" + linkedLevel.
  static void RefreshLinkFoodUpgradeLevel(engine::GameObject* node, int foodLevel, int linkedLevel, bool show,
                                          const std::string& postfix = "");

  // The combo row's Score times the world-map row's ComboMultiplier; 0 without a row.
  static int GetComboReward(const LevelCollection& level, int comboCount);

  // Boosts of the type the player owns.
  static int GetBoostCount(BoostTypeEnum type);
  // Diamonds for one boost bought in a level: ceil(CostDiamond / BuyCount) of
  // the level's row. -1 (logged) when the level has no row of the type, so no
  // caller sells a boost it cannot price; a BuyCount below 1 reads as 1.
  static int GetBoostPriceInGame(const LevelCollection& level, BoostTypeEnum type);
  // Seconds of the level's boost row of the type (the more-time boost gives
  // them back); 0, logged once, when the level has no such row.
  static int GetBoostDuration(const LevelCollection& level, BoostTypeEnum type);
  static bool CheckIsBoostUnlock(const LevelCollection& level, BoostTypeEnum type);
  static bool CheckIfCanUseBoostWhenFailed(const LevelCollection& level);
  // Held boost: raises "UseBoost" on the level bus and returns true.
  static bool UseBoost(BoostTypeEnum type);

  // Saved entries of the level (0 when none).
  static int GetLevelEnterTime(int levelId);
  // Counts one entry of the level in its map's record (created when absent).
  static void AddLevelEnterTime(int levelId);
  // The saved done flag of an in-level guide group; a group without an entry
  // is recorded as not done.
  static bool GetGameGuideState(int guideGroupId);
  static void SaveGameGuide(int guideGroupId, bool done);
};

}  // namespace Corvane
