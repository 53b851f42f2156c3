#include "activity/seasonal/SeasonalHubModel.h"

#include "activity/config/ActivityTableRecords.h"
#include "config/GameConfig.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"

namespace Corvane::SeasonalHub {

std::shared_ptr<const Config::GalleryActivityConfig> AlbumRowOf(const std::string& typeName) {
  for (const auto& row : GalleryConfigManager::Instance()->ActivityConfigs)
    if (row && row->ActivityType() == typeName) return row;
  return nullptr;
}

std::shared_ptr<Config::ShopConfig> ShopItem(int id) { return GameConfigManager::Instance()->GetShopConfig(id); }

bool OpenTypeMet(const std::shared_ptr<ActivityConfig>& row, const std::string& key) {
  if (!row) return false;
  return ActivityModel::Instance()->CheckOpenType(row->OpenType(), row->OpenTypeParam(), key, true);
}

}  // namespace Corvane::SeasonalHub
