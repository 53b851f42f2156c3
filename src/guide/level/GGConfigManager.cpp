/*
 * Loads the in-level tutorial table into two public lists, groups and steps, and answers lookups
 * on them by linear scan. ReadData fetches the text and hands it to ReadText, which parses it
 * before touching either list, so text that does not parse to an object leaves the old rows in
 * place.
 */
#include "guide/level/GGConfigManager.h"

#include <algorithm>
#include <string>

#include "config/ConfigText.h"
#include "engine/Log.h"
#include "engine/Singleton.h"

namespace Corvane {

GGConfigManager& GGConfigManager::Instance() { return Singleton<GGConfigManager>::Instance(); }

void GGConfigManager::ReadData() {
  std::optional<std::string> text = Config::LoadConfigResource(kConfigPath);
  if (!text) {
    engine::Debug::LogError("Load gameguide config error!");
    return;
  }
  ReadText(*text);
}

bool GGConfigManager::ReadText(std::string_view text, std::string_view source) {
  if (text.empty()) {
    engine::Debug::LogError("Load gameguide config error!");
    return false;
  }
  Config::Json file = Config::Json::parse(text, nullptr, false);
  if (!file.is_object()) {
    Config::ConfigIssues::Report(std::string(source), "text is not a JSON object; the tutorial keeps its tables");
    return false;
  }
  auto groups = Config::ReadTable<Config::GGGroup>(file, "group");
  auto steps = Config::ReadTable<Config::GGStep>(file, "step");
  // From here both lists are replaced; a table that ReadTable does not return becomes an empty
  // list, not the previous rows.
  GuideGroups = groups ? std::move(*groups) : std::vector<Config::GGGroup>{};
  GuideSteps = steps ? std::move(*steps) : std::vector<Config::GGStep>{};
  return true;
}

const Config::GGGroup* GGConfigManager::FindGroup(int id) const {
  for (const Config::GGGroup& group : GuideGroups)
    if (group.Id() == id) return &group;
  return nullptr;
}

std::vector<Config::GGStep> GGConfigManager::StepsOfGroup(int groupId) const {
  std::vector<Config::GGStep> steps;
  for (const Config::GGStep& step : GuideSteps)
    if (step.GroupId() == groupId) steps.push_back(step);
  // Stable, so steps that share a StepId keep their table order.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const Config::GGStep& a, const Config::GGStep& b) { return a.StepId() < b.StepId(); });
  return steps;
}

}  // namespace Corvane
