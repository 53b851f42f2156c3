/*
 * Provides the event's two process-wide configuration objects and loads the egg table, which the
 * model walks in Id order to find and claim eggs.
 */
#include "activity/easter2020/Easter2020ActivityConfigManager.h"

#include <algorithm>

namespace Corvane {

Easter2020ActivityConfigManager& Easter2020ActivityConfigManager::instance() {
  static Easter2020ActivityConfigManager manager;
  return manager;
}

Easter2020LevelConfigManager::Easter2020LevelConfigManager()
    : EventMapLevelConfig("Easter2020LevelConfigManager", WorldId, MapId, "audios/bgm/bgm_easter.ab") {}

Easter2020LevelConfigManager& Easter2020LevelConfigManager::instance() {
  static Easter2020LevelConfigManager manager;
  return manager;
}

void Easter2020ActivityConfigManager::ReadSections(const Config::Json& root) {
  _eggs.clear();
  if (root.is_object()) _eggs = ActivityConfigManager::ParseJson<Easter2020LevelPassBonusConfig>(root, "levelpassbonus");
  // Null rows must go before the sort, since its comparison dereferences both sides; the model's
  // egg lookups rely on this as well.
  _eggs.erase(std::remove(_eggs.begin(), _eggs.end(), nullptr), _eggs.end());
  std::stable_sort(_eggs.begin(), _eggs.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
}

}  // namespace Corvane
