/*
 * Keeps the event's single sheet manager, built on the first instance() call, and adds the ghost
 * rows and a warning for a missing event row to the shared sheets.
 */
#include "activity/halloween2020/Halloween2020ActivityConfigManager.h"

#include "engine/Log.h"

namespace Corvane {

Halloween2020ActivityConfigManager& Halloween2020ActivityConfigManager::instance() {
  static Halloween2020ActivityConfigManager manager;
  return manager;
}

std::shared_ptr<ActivityConfig> Halloween2020ActivityConfigManager::GetActivityConfig() const {
  // Named with its class because an unqualified call would be this method again.
  auto row = LevelEventSheets::GetActivityConfig();
  if (!row) engine::Debug::LogWarning("Halloween2020ActivityModel: Activity list is empty.");
  return row;
}

void Halloween2020ActivityConfigManager::ReadOwnSections(const Config::Json& root) {
  SpriteConfigList = ActivityConfigManager::ParseJson<ActivitySpriteConfig>(root, "spriteconfig");
}

}  // namespace Corvane
