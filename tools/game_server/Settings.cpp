/*
 * Builds a Settings value from JSON text, checking each known key before storing it. A missing
 * optional key leaves the member at its default, while apiSecret must be present. The first bad
 * value stops the parse with a reason in `error`, and the partly filled settings are dropped, so a
 * caller gets a complete value or none. LoadSettings reads the file, hands its text to
 * ParseSettings and puts the path before the reason.
 */
#include "game_server/Settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Loopback {
namespace {

// Comes to 315360000 seconds; times 1000 that still fits easily in 64 bits, so the conversion to
// milliseconds cannot overflow.
constexpr std::int64_t kMaxLifetimeSeconds = 10LL * 365 * 24 * 3600;

// True means "go on", also when the key is absent and `targetMs` keeps its value; false means
// `error` is set. A value of 3600 is stored as 3600000.
bool ReadLifetime(const nlohmann::json& root, const char* key, std::int64_t& targetMs, std::string& error) {
  if (!root.contains(key)) return true;
  const auto& value = root[key];
  // The type test must come first, because get throws on a value that is not a number. A fraction
  // is refused, and so is 3600.0, which JSON parsing keeps as floating point.
  if (!value.is_number_integer() || value.get<std::int64_t>() <= 0 || value.get<std::int64_t>() > kMaxLifetimeSeconds) {
    error = std::string("\"") + key + "\" must be a whole number of seconds between 1 and " +
            std::to_string(kMaxLifetimeSeconds);
    return false;
  }
  targetMs = value.get<std::int64_t>() * 1000;
  return true;
}

}  // namespace

std::optional<Settings> ParseSettings(std::string_view jsonText, std::string& error) {
  const auto root = nlohmann::json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "settings are not a JSON object";
    return std::nullopt;
  }
  Settings settings;
  if (root.contains("port")) {
    const auto& port = root["port"];
    // Both ends of the range are accepted, so 0 and 65535 pass while -1 and 65536 are refused.
    if (!port.is_number_integer() || port.get<std::int64_t>() < 0 || port.get<std::int64_t>() > 65535) {
      error = "\"port\" must be a whole number from 0 to 65535";
      return std::nullopt;
    }
    settings.port = port.get<int>();
  }
  if (root.contains("resourceRoot")) {
    if (!root["resourceRoot"].is_string()) {
      error = "\"resourceRoot\" must be a folder path";
      return std::nullopt;
    }
    settings.resourceRoot = root["resourceRoot"].get<std::string>();
  }
  if (root.contains("activitiesFile")) {
    if (!root["activitiesFile"].is_string()) {
      error = "\"activitiesFile\" must be a file path";
      return std::nullopt;
    }
    settings.activitiesFile = root["activitiesFile"].get<std::string>();
  }
  // These keys share one check, with a member pointer naming the field each one fills; another
  // plain path setting can be added as one more pair. Empty text is accepted here, unlike for
  // "database" and "uploadFolder" below.
  for (const auto& [key, field] : {std::pair{"shopConfigFile", &Settings::shopConfigFile},
                                    std::pair{"saleBundlesFile", &Settings::saleBundlesFile},
                                    std::pair{"clientConfigsFile", &Settings::clientConfigsFile}}) {
    if (!root.contains(key)) continue;
    if (!root[key].is_string()) {
      error = std::string("\"") + key + "\" must be a file path";
      return std::nullopt;
    }
    settings.*field = root[key].get<std::string>();
  }
  if (root.contains("mailsFile")) {
    if (!root["mailsFile"].is_string()) {
      error = "\"mailsFile\" must be a file path";
      return std::nullopt;
    }
    settings.mailsFile = root["mailsFile"].get<std::string>();
  }
  if (root.contains("couponsFile")) {
    if (!root["couponsFile"].is_string()) {
      error = "\"couponsFile\" must be a file path";
      return std::nullopt;
    }
    settings.couponsFile = root["couponsFile"].get<std::string>();
  }
  if (root.contains("giftsFile")) {
    if (!root["giftsFile"].is_string()) {
      error = "\"giftsFile\" must be a file path";
      return std::nullopt;
    }
    settings.giftsFile = root["giftsFile"].get<std::string>();
  }
  if (root.contains("accountsFile")) {
    if (!root["accountsFile"].is_string()) {
      error = "\"accountsFile\" must be a file path";
      return std::nullopt;
    }
    settings.accountsFile = root["accountsFile"].get<std::string>();
  }
  if (root.contains("database")) {
    // is_string guards the get behind it, which would throw on another type.
    if (!root["database"].is_string() || root["database"].get<std::string>().empty()) {
      error = "\"database\" must be a file path";
      return std::nullopt;
    }
    settings.databasePath = root["database"].get<std::string>();
  }
  if (root.contains("uploadFolder")) {
    if (!root["uploadFolder"].is_string() || root["uploadFolder"].get<std::string>().empty()) {
      error = "\"uploadFolder\" must be a folder path";
      return std::nullopt;
    }
    settings.uploadFolder = root["uploadFolder"].get<std::string>();
  }
  if (root.contains("uploadBaseUrl")) {
    const auto& url = root["uploadBaseUrl"];
    // Shared links are opened only over https.
    if (!url.is_string() || !url.get<std::string>().starts_with("https://") || url.get<std::string>().size() <= 8) {
      error = "\"uploadBaseUrl\" must be an https address";
      return std::nullopt;
    }
    settings.uploadBaseUrl = url.get<std::string>();
    // Ensures the stored address ends in a slash, so a name can be appended directly: an ending of
    // "files" becomes "files/", and one already there is not doubled.
    if (!settings.uploadBaseUrl.ends_with('/')) settings.uploadBaseUrl += '/';
  }
  // Tested after the optional keys above, so a file with both a bad port and no secret reports the
  // port.
  if (!root.contains("apiSecret") || !root["apiSecret"].is_string() || root["apiSecret"].get<std::string>().empty()) {
    error = "\"apiSecret\" must be a non-empty text";
    return std::nullopt;
  }
  settings.apiSecret = root["apiSecret"].get<std::string>();
  // The || stops at the first failure, so `error` keeps the reason for the first bad lifetime.
  if (!ReadLifetime(root, "tokenLifetimeSeconds", settings.tokenLifetimeMs, error) ||
      !ReadLifetime(root, "refreshTokenLifetimeSeconds", settings.refreshTokenLifetimeMs, error))
    return std::nullopt;
  return settings;
}

std::optional<Settings> LoadSettings(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read settings file " + path;
    return std::nullopt;
  }
  // An empty file gives empty text, which ParseSettings refuses as not being a JSON object.
  std::ostringstream text;
  text << file.rdbuf();
  auto settings = ParseSettings(text.str(), error);
  if (!settings) error = path + ": " + error;
  return settings;
}

}  // namespace Loopback
