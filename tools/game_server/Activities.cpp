#include "game_server/Activities.h"

#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

#include "protocol/activity.proto.h"

namespace Loopback {

namespace P = CorvaneKit::Network::API::Protocol;

std::optional<std::vector<Store::Activity>> ParseActivities(std::string_view jsonText, std::string& error) {
  auto root = nlohmann::json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("activities") || !root["activities"].is_array()) {
    error = "the activities file is not an object with an \"activities\" list";
    return std::nullopt;
  }
  std::vector<Store::Activity> list;
  std::set<std::string> ids;
  int index = 0;
  for (auto& item : root["activities"]) {
    const std::string where = "activity " + std::to_string(index++);
    if (!item.is_object()) {
      error = where + " is not an object";
      return std::nullopt;
    }
    bool enabled = true;
    if (item.contains("enabled")) {
      if (!item["enabled"].is_boolean()) {
        error = where + ": \"enabled\" must be true or false";
        return std::nullopt;
      }
      enabled = item["enabled"].get<bool>();
      item.erase("enabled");
    }
    P::ResActivity entry;
    const auto status = google::protobuf::util::JsonStringToMessage(item.dump(), &entry);
    if (!status.ok()) {
      error = where + ": " + std::string(status.message());
      return std::nullopt;
    }
    if (entry.activity_id().empty()) {
      error = where + ": \"activityId\" is missing";
      return std::nullopt;
    }
    if (!ids.insert(entry.activity_id()).second) {
      error = where + ": \"activityId\" " + entry.activity_id() + " is listed twice";
      return std::nullopt;
    }
    list.push_back({entry.activity_id(), entry.SerializeAsString(), enabled});
  }
  return list;
}

std::optional<std::vector<Store::Activity>> LoadActivities(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read activities file " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  auto list = ParseActivities(text.str(), error);
  if (!list) error = path + ": " + error;
  return list;
}

}  // namespace Loopback
