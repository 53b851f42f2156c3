#pragma once
// One upgradable food or cooker of a map, through the levels 0, 1 and 2: its
// three rows, its saved level and experience, and whether it is unlocked and
// its unlock shown. Every change is written to the save at once and followed
// by Refresh; level-ups raise "REFRESH_UPGRADE_SHOP" with the item id.
//
// A saved level outside 0..2 (a damaged save) reads as the nearest valid
// level (logged); the save is left as it is.
#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::Config {
class UpgradeConfig;
}

namespace Corvane {

enum class UpgradeShopItemState : int { Locked = 0, WillUnlock = 1, Unlock = 2 };

class UpgradeShopItemModel {
 public:
  // `configs` holds the rows of the item's levels 0, 1 and 2.
  UpgradeShopItemModel(std::vector<std::shared_ptr<Config::UpgradeConfig>> configs, int mapid);

  int ID = 0;
  int Mapid = 0;
  std::vector<std::shared_ptr<Config::UpgradeConfig>> Configs;
  int Level = 0;
  int CookerExp = 0;
  std::shared_ptr<Config::UpgradeConfig> StaticData;  // the row of Level
  int UnlockLevelId = 0;
  UpgradeShopItemState ItemState = UpgradeShopItemState::Locked;

  bool IsMaxLevel() const;

  void Refresh();
  // Below the top level, the row's need is above 0 and the experience reaches it.
  bool HasEnoughExp() const;
  bool CanUseExp2LevelUp() const;
  const std::shared_ptr<Config::UpgradeConfig>& GetNextConfig() const;
  // The missing experience times the diamond price of one point; INT32_MAX
  // (a price nobody can pay) when nothing is missing.
  int GetUpgradeDiamondCount() const;
  // Levels up by spending the need of the current level from the saved
  // experience (the rest carries over). Does nothing (logged) at the top
  // level, for a need of 0 or less, without saved experience or short of it.
  void UpgradeWithCookerExp();
  // Levels up for the diamonds of the missing experience; the saved
  // experience becomes 0. True and no change at the top level; false, with no
  // change, when the player cannot pay.
  bool UpgradeWithDiamond();
  bool IsIntroduced() const;
  void SaveIntroduced();
  int GetUnlockLevelId() const;
  int GetUnlockLevelIdByFoodId(int foodid) const;

 private:
  void SaveLevel(int level);
  void AfterLevelUp();
};

}  // namespace Corvane
