#pragma once
// The in-level tutorial table: every group and step of
// "Configs/GuideConfig/gameguide", read once while the game loads. A missing,
// empty or malformed table logs and keeps the lists as they were, so no
// tutorial starts from a half-read table. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "guide/level/GGConfig.h"

namespace Corvane {

class GGConfigManager {
 public:
  static constexpr const char* kConfigPath = "Configs/GuideConfig/gameguide";

  static GGConfigManager& Instance();

  // Loads the table from the resources.
  void ReadData();
  // Replaces both lists from a table's text; false (logged) when the text is
  // empty or not an object, and the lists stay. Rows of the wrong shape are
  // skipped and reported.
  bool ReadText(std::string_view text, std::string_view source = kConfigPath);

  // The group with that id (the first one); null when none.
  const Config::GGGroup* FindGroup(int id) const;
  // The steps of a group, in ascending StepId.
  std::vector<Config::GGStep> StepsOfGroup(int groupId) const;

  std::vector<Config::GGGroup> GuideGroups;
  std::vector<Config::GGStep> GuideSteps;
};

}  // namespace Corvane
