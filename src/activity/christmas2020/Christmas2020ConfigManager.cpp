/*
 * Parses the configuration text once, fills the sheets shared with the other seasonal hubs and
 * then the three read only here; a failed parse returns before a sheet is touched.
 */
#include "activity/christmas2020/Christmas2020ConfigManager.h"

#include <optional>

#include "engine/Log.h"

namespace Corvane {

using SeasonalHubSheets::Sheet;

bool Christmas2020ConfigManager::Initialize(const std::string& json) {
  const std::optional<Config::Json> parsed = SeasonalHubSheets::Parse(json, "Christmas2020ConfigManager");
  if (!parsed) return false;
  // Refers into `parsed`, so it must not be kept beyond this call.
  const Config::Json& root = *parsed;
  // Without a settings row `activity` keeps its previous value.
  ReadTrackSheets(root, true);
  winStreakConfig = Sheet<Christmas2020WinStreakConfig>(root, "winstreakconfig");
  winStreakLevelRewardConfig = Sheet<Christmas2020WinStreakLevelRewardConfig>(root, "winstreaklevelrewardconfig");
  ComboConfigs = Sheet<Config::ComboConfig>(root, "comboconfig");
  engine::Debug::Log("Christmas2020ConfigManager: Initialize completed.");
  return true;
}

}  // namespace Corvane
