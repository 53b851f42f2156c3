#include "config/ConfigText.h"

#include "config/ChangeableConfig.h"
#include "engine/Resources.h"
#include "sdk/DebugUtil.h"

namespace Corvane::Config {

std::optional<std::string> LoadConfigResource(std::string_view path) {
  std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text || text->empty()) return std::nullopt;
  return text;
}

namespace {
bool HasShape(const Json& j, JsonShape shape) { return shape == JsonShape::Object ? j.is_object() : j.is_array(); }
const char* ShapeName(JsonShape shape) { return shape == JsonShape::Object ? "a JSON object" : "a JSON array"; }
}  // namespace

std::optional<Json> ParseConfigText(const std::string& key, const std::string& localText, std::string_view source,
                                    JsonShape shape) {
  std::optional<std::string> text;
  if (!key.empty()) text = CorvaneKit::Asset::ChangeableConfig::Instance().AddChangeableConfig(key, localText);
  if (!text) text = localText;
  if (*text != localText) {
    Json remote = Json::parse(*text, nullptr, false);
    if (HasShape(remote, shape)) return remote;
    ConfigIssues::Report(key, std::string("remote override is not ") + ShapeName(shape) + "; the local text is used");
  }
  Json local = Json::parse(localText, nullptr, false);
  if (HasShape(local, shape)) return local;
  ConfigIssues::Report(std::string(source),
                       std::string("text is not ") + ShapeName(shape) + "; the tables keep their previous contents");
  return std::nullopt;
}

std::optional<Json> LoadConfigFile(std::string_view path, const std::string& key, std::string_view errorMessage,
                                   JsonShape shape) {
  std::optional<std::string> text = LoadConfigResource(path);
  if (!text) {
    CorvaneKit::DebugUtil::LogError(errorMessage);
    ConfigIssues::Report(std::string(path), std::string(errorMessage));
    return std::nullopt;
  }
  return ParseConfigText(key, *text, path, shape);
}

}  // namespace Corvane::Config
