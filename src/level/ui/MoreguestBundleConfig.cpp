/*
 * Loads the bundle rows once and answers lookups by a linear scan, so when two rows share a boost
 * type or a store item the earlier one in the table wins. Both lookups call InitConfigs first,
 * which returns at once while rows are held.
 */
#include "level/ui/MoreguestBundleConfig.h"

#include <optional>

#include "config/ConfigText.h"
#include "engine/Log.h"

namespace Corvane {

void MoreguestBundleConfigManager::InitConfigs() {
  if (!configs.empty()) return;
  std::optional<Config::Json> file =
      Config::LoadConfigFile(kPath, kKey, "MoreguestBundle: the bundle table is missing or empty");
  if (!file) return;
  const Config::Json* table = Config::Member(*file, kKey);
  if (!table) {
    engine::Debug::LogError(std::string("MoreguestBundle: the bundle table has no \"") + kKey + "\" list");
    return;
  }
  auto rows = Config::ReadRecords<MoreguestBundleConfig>(table, kPath);
  if (!rows) return;
  configs.clear();
  // Rows are held by shared_ptr, so a row that a caller keeps stays valid apart from this list.
  for (MoreguestBundleConfig& row : *rows) configs.push_back(std::make_shared<MoreguestBundleConfig>(std::move(row)));
}

std::shared_ptr<MoreguestBundleConfig> MoreguestBundleConfigManager::GetConfig(BoostTypeEnum boostType) {
  InitConfigs();
  for (const auto& row : configs)
    if (row->OriginalItem() == static_cast<int>(boostType)) return row;
  return nullptr;
}

std::shared_ptr<MoreguestBundleConfig> MoreguestBundleConfigManager::GetConfigByShopitemID(int shopItemId) {
  InitConfigs();
  for (const auto& row : configs)
    if (row->ShopItemId() == shopItemId) return row;
  return nullptr;
}

}  // namespace Corvane
