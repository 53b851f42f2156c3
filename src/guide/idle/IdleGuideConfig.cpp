/*
 * Parses the idle-hint table and swaps its contents into the lists that the level and lobby hints
 * read. InitConfig fetches the text and hands it to ReadText, which also accepts a text passed in
 * directly. A load that fails before the swap leaves the earlier lists as they were.
 */
#include "guide/idle/IdleGuideConfig.h"

#include <string>

#include "config/ConfigText.h"
#include "engine/Log.h"
#include "engine/Singleton.h"

namespace Corvane {

namespace {

// Records whose Time list is empty cannot be evaluated: they are dropped.
template <class R>
std::vector<R> WithTimes(std::vector<R> rows, std::string_view table) {
  std::vector<R> kept;
  for (R& row : rows) {
    if (row.Time().empty()) {
      Config::ConfigIssues::Report(std::string(table),
                                   "record " + std::to_string(row.Id()) + " has no Time values; skipped");
      continue;
    }
    kept.push_back(std::move(row));
  }
  return kept;
}

}  // namespace

IdleGuideConfigManager& IdleGuideConfigManager::Instance() { return Singleton<IdleGuideConfigManager>::Instance(); }

void IdleGuideConfigManager::InitConfig() {
  std::optional<std::string> text = Config::LoadConfigResource(kConfigPath);
  // A missing resource and an empty one end alike, before any list is touched.
  if (!text || text->empty()) {
    engine::Debug::LogError("Load Configs/IdleGuideConfig/idleguide error!");
    return;
  }
  ReadText(*text);
}

bool IdleGuideConfigManager::ReadText(std::string_view text, std::string_view source) {
  // Parses without exceptions: malformed text gives a value that is not an object, so the check
  // below catches it too.
  Config::Json file = Config::Json::parse(text, nullptr, false);
  if (!file.is_object()) {
    Config::ConfigIssues::Report(std::string(source), "text is not a JSON object; the idle hints keep their tables");
    return false;
  }
  using namespace Config::IdleGuide;
  // Past this point the old rows go: a table that ReadTable can't deliver becomes an empty list,
  // not a kept one.
  WorldList = WithTimes(Config::ReadTable<World>(file, "world").value_or(std::vector<World>{}), "world");
  LevelList = WithTimes(Config::ReadTable<Level>(file, "level").value_or(std::vector<Level>{}), "level");
  UserGroupList = Config::ReadTable<UserGroup>(file, "usergroup").value_or(std::vector<UserGroup>{});
  ReturnConfigList = Config::ReadTable<ReturnConfig>(file, "returnconfig").value_or(std::vector<ReturnConfig>{});
  return true;
}

}  // namespace Corvane
