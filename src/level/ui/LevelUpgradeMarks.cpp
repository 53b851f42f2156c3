#include "level/ui/LevelUpgradeMarks.h"

#include <memory>

#include "config/MapTables.h"
#include "world/ClientMgr.h"
#include "world/upgrade/UpgradeShopItemModel.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace Corvane {

LevelUpgradeMark FindLevelUpgradeMark(int mapId, int levelId) {
  // The failed and retry windows enter the map's shop like the restaurant
  // window, so later readers of the current shop see this map.
  ClientMgr* mgr = ClientMgr::Instance();
  mgr->EneterUpgradeShop(mapId);
  const std::shared_ptr<UpgradeShopModel> shop = mgr->UpgradeShopModel();
  if (!shop) return LevelUpgradeMark::None;
  for (const auto& item : shop->ShopItemList)
    if (item && item->HasEnoughExp()) return LevelUpgradeMark::Notice;
  if (shop->FindRecommendUpgradeConfigId(Config::UpgradeConfigType::Food, levelId) >= 0 ||
      shop->FindRecommendUpgradeConfigId(Config::UpgradeConfigType::Cooker, levelId) >= 0)
    return LevelUpgradeMark::RedPoint;
  return LevelUpgradeMark::None;
}

}  // namespace Corvane
