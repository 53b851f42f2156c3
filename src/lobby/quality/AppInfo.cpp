/*
 * Reads the build information from a JSON resource into one constant object, field by field.
 */
#include "lobby/quality/AppInfo.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Corvane {

const AppInfo& AppInfo::Instance() {
  // The static initialiser runs once, even with several threads calling. A failed load is kept as
  // well, so the resource is not tried again.
  static const std::unique_ptr<const AppInfo> info = [] {
    auto loaded = std::make_unique<AppInfo>();
    auto json = engine::Resources::LoadJson(kPath);
    if (!json || !json->is_object()) {
      engine::Debug::LogWarning(std::string("AppInfo: \"") + kPath + "\" cannot be read; the defaults stand");
      return loaded;
    }
    // A missing key keeps its default silently; a value of another type keeps it with a warning.
    auto text = [&](const char* key, std::string& field) {
      auto it = json->find(key);
      if (it == json->end()) return;
      if (it->is_string()) field = it->get<std::string>();
      else engine::Debug::LogWarning(std::string("AppInfo: \"") + key + "\" is not a text; the default stands");
    };
    text("JenkinsBuildNumber", loaded->JenkinsBuildNumber);
    text("GitBranchName", loaded->GitBranchName);
    return loaded;
  }();
  return *info;
}

}  // namespace Corvane
