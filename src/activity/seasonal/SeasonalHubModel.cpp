/*
 * Looks up config rows and keeps avatar names in step for the seasonal hubs; living here, it lets
 * the header's templates get by with forward declarations of the config row types.
 */
#include "activity/seasonal/SeasonalHubModel.h"

#include "config/GameConfig.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"

namespace Corvane::SeasonalHub {

// A linear scan: if two rows share a type, the first wins.
std::shared_ptr<const Config::GalleryActivityConfig> AlbumRowOf(const std::string& typeName) {
  for (const auto& row : GalleryConfigManager::Instance()->ActivityConfigs)
    if (row && row->ActivityType() == typeName) return row;
  return nullptr;
}

// TrackSettingsOf passes id 0 when it has no settings row, so the lookup runs even then.
std::shared_ptr<Config::ShopConfig> ShopItem(int id) { return GameConfigManager::Instance()->GetShopConfig(id); }

void PrepareAvatars(const std::vector<std::string>& names, const std::string& typeName, bool open) {
  // Clearing goes by type alone; `names` is not read here.
  if (!open) {
    AvatarConfig::ClearCollectionAvatarNames(typeName);
    return;
  }
  // With an empty list, an open event changes nothing.
  for (const std::string& name : names) AvatarConfig::InitActivity(typeName, name);
}

}  // namespace Corvane::SeasonalHub
