#include "activity/halloween2020/Halloween2020ActivityConfigManager.h"

namespace Corvane {

Halloween2020ActivityConfigManager& Halloween2020ActivityConfigManager::instance() {
  static Halloween2020ActivityConfigManager manager;
  return manager;
}

void Halloween2020ActivityConfigManager::ReadOwnSections(const Config::Json& root) {
  SpriteConfigList = ActivityConfigManager::ParseJson<ActivitySpriteConfig>(root, "spriteconfig");
}

}  // namespace Corvane
