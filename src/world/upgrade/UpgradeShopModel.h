#pragma once
// The upgrade shop of one map: its foods and cookers (three upgrade rows per
// item), in display order, with the questions the restaurant, level tips,
// failed and retry windows and the upgrade guides ask: which item to
// recommend, which to scroll to, whether any can level up, whether the map is
// complete or has an item whose unlock was not shown.
#include <memory>
#include <vector>

#include "world/upgrade/UpgradeShopItemModel.h"

namespace Corvane::Config {
class UpgradeConfig;
enum class UpgradeConfigType;
}  // namespace Corvane::Config

namespace Corvane {

class UpgradeShopModel {
 public:
  // Rows are cut into groups of three from the start; a remainder is ignored.
  UpgradeShopModel(const std::vector<std::shared_ptr<Config::UpgradeConfig>>& configs, int mapid);

  // The shop of a loaded map from its upgrade rows; a map no world lists (an
  // event's map) reads its own tables; one without an upgrade table gives an
  // empty shop (logged).
  static std::shared_ptr<UpgradeShopModel> ForMap(int mapid);

  int MapId = 0;
  std::vector<std::shared_ptr<UpgradeShopItemModel>> ShopItemList;

  // Every item of the map at the top level; true for a map id outside the maps.
  static bool IsAll3Star(int mapid);
  // An item unlocked by the highest level won whose unlock was not shown;
  // false for a map id outside the maps.
  static bool HasNewItem(int mapid);

  // The item to recommend of the type up to `recommendLevel`: not locked,
  // below the top level, its recommend level reached and at most
  // `recommendLevel`; the lowest recommend level, then the highest priority.
  int FindRecommendUpgradeConfigId(Config::UpgradeConfigType upgradeConfigType, int recommendLevel) const;
  std::shared_ptr<UpgradeShopItemModel> FindRecommendUpgradeItem(Config::UpgradeConfigType upgradeConfigType,
                                                                 int recommendLevel) const;
  // The item the upgrade list scrolls to; -1 when none.
  int GetItemIdOfAutoScrollTo(Config::UpgradeConfigType upgradeConfigType, int recommendLevel) const;
  bool HasItemCanLevelUp() const;
};

}  // namespace Corvane
