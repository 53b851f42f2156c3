/*
 * Turns a hub's configuration text into one JSON object, or logs an error under the manager's name
 * and returns nothing.
 */
#include "activity/seasonal/SeasonalHubConfig.h"

#include "engine/Log.h"

namespace Corvane::SeasonalHubSheets {

std::optional<Config::Json> Parse(const std::string& json, const char* manager) {
  if (json.find_first_not_of(" \t\r\n") == std::string::npos) {
    engine::Debug::LogError(std::string(manager) + ": Initialize failed, json source is empty.");
    return std::nullopt;
  }
  // With exceptions switched off, malformed text gives a discarded value, which is_object()
  // rejects like an array or a number.
  Config::Json root = Config::Json::parse(json, nullptr, false);
  if (!root.is_object()) {
    engine::Debug::LogError(std::string(manager) + ": Initialize failed, exception occured. (not a JSON object)");
    return std::nullopt;
  }
  return root;
}

}  // namespace Corvane::SeasonalHubSheets
