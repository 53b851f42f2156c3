#pragma once
// The lobby pop-up queue's table "Configs/WorldCheckConfig/worldcheck": one
// row per check, walked in ascending SortOrder on every arrival in the lobby.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Singleton.h"

namespace Corvane::Config::WorldCheck {

struct WorldCheck {
  int32_t Id = 0;
  // The name of the check this row runs (looked up in the queue's registry).
  std::string FunctionName;
  int32_t SortOrder = 0;
  // Runs even after the walk was broken.
  bool ForceCheck = false;
  // A check of this row that shows something marks the walk broken.
  bool CanBreak = false;
  // Runs only once ClientMgr::MaxLevel reaches it; 0 or less: always.
  int32_t MinFinishedLevel = 0;
};

class WorldCheckConfigManager : public Manager<WorldCheckConfigManager> {
 public:
  static constexpr const char* kPath = "Configs/WorldCheckConfig/worldcheck";

  // None until a table was loaded.
  std::optional<std::vector<WorldCheck>> WorldCheckList;

  // Loads kPath through the resource manager. A missing or empty file is
  // logged and keeps the previous list.
  void InitConfig();
  // Parses a table text ({"worldcheck": [rows]}); false (logged, list kept)
  // when the text is empty or malformed. A malformed row is skipped.
  bool LoadFromText(std::string_view text);
};

}  // namespace Corvane::Config::WorldCheck
