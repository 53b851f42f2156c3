#include "level/ui/LevelUpgradeMarks.h"

#include <memory>

#include "config/MapTables.h"
#include "world/upgrade/UpgradeShopItemModel.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace Corvane {

LevelUpgradeMark FindLevelUpgradeMark(int mapId, int levelId) {
  const std::shared_ptr<UpgradeShopModel> shop = UpgradeShopModel::ForMap(mapId);
  for (const auto& item : shop->ShopItemList)
    if (item && item->HasEnoughExp()) return LevelUpgradeMark::Notice;
  if (shop->FindRecommendUpgradeConfigId(Config::UpgradeConfigType::Food, levelId) >= 0 ||
      shop->FindRecommendUpgradeConfigId(Config::UpgradeConfigType::Cooker, levelId) >= 0)
    return LevelUpgradeMark::RedPoint;
  return LevelUpgradeMark::None;
}

}  // namespace Corvane
