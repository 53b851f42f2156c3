#pragma once
// The shared event sheets of the Halloween 2020 configuration text (event
// row, album cards, stages, customers, multipliers; filtered by the first
// event row's Id) and the event's level sheets: the designed levels
// ("levelconfig", in play order), the difficulty cycle of the replay levels
// ("randomconfig") and the ghost rows ("spriteconfig"). Main thread only.
#include "activity/level/LevelEventSheets.h"
#include "level/core/ActivitySpriteConfig.h"

namespace Corvane {

using Halloween2020RandomConfig = LevelEventRandomConfig;

class Halloween2020ActivityConfigManager : public LevelEventSheets {
 public:
  Halloween2020ActivityConfigManager() : LevelEventSheets("Halloween2020ConfigManager") {}
  static Halloween2020ActivityConfigManager& instance();

  Config::Rows<ActivitySpriteConfig> SpriteConfigList;
  // The first shared event row; null, logged as "Activity list is empty.", without one.
  std::shared_ptr<ActivityConfig> GetActivityConfig() const;

 protected:
  void ReadOwnSections(const Config::Json& root) override;
};

}  // namespace Corvane
