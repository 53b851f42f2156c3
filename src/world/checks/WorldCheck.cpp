/*
 * Reads the lobby pop-up table from JSON text into WorldCheckList. InitConfig fetches the text
 * through the resource manager and passes it to LoadFromText, which has ReadRow check each row and
 * collects the good ones in a local list. That list replaces WorldCheckList only at the end, so a
 * text that fails as a whole leaves the earlier table in place.
 */
#include "world/checks/WorldCheck.h"

#include <nlohmann/json.hpp>

#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "engine/Log.h"

namespace Corvane::Config::WorldCheck {

namespace {

using Json = nlohmann::json;

// One row; false (with the reason) when a key has the wrong type. Absent
// keys keep their defaults.
bool ReadRow(const Json& in, WorldCheck& out, std::string& why) {
  if (!in.is_object()) {
    why = "a row is not an object";
    return false;
  }
  auto readInt = [&](const char* key, int32_t& field) {
    auto it = in.find(key);
    // An explicit null is treated like an absent key.
    if (it == in.end() || it->is_null()) return true;
    if (!it->is_number_integer()) {
      why = std::string("'") + key + "' is not an integer";
      return false;
    }
    // Read as 64 bits first, so that 3000000000 fails the range test instead of being cut to 32
    // bits.
    const auto value = it->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) {
      why = std::string("'") + key + "' is out of range";
      return false;
    }
    field = static_cast<int32_t>(value);
    return true;
  };
  auto readBool = [&](const char* key, bool& field) {
    auto it = in.find(key);
    if (it == in.end() || it->is_null()) return true;
    if (!it->is_boolean()) {
      why = std::string("'") + key + "' is not a boolean";
      return false;
    }
    field = it->get<bool>();
    return true;
  };
  // The chain stops at the first bad key, so `why` names that one.
  if (!readInt("Id", out.Id) || !readInt("SortOrder", out.SortOrder) ||
      !readInt("MinFinishedLevel", out.MinFinishedLevel) || !readBool("ForceCheck", out.ForceCheck) ||
      !readBool("CanBreak", out.CanBreak))
    return false;
  // The only required key: a row without a check name could run nothing.
  auto name = in.find("FunctionName");
  if (name == in.end() || !name->is_string()) {
    why = "'FunctionName' is missing or not a text";
    return false;
  }
  out.FunctionName = name->get<std::string>();
  return true;
}

}  // namespace

void WorldCheckConfigManager::InitConfig() {
  auto* resources = CorvaneKit::Asset::ResourcesManager::Instance();
  auto asset = resources->LoadResource<CorvaneKit::Asset::TextAsset>(kPath, false, true);
  if (!asset || !asset->text || asset->text->empty()) {
    engine::Debug::LogError(std::string("Load ") + kPath + " error!");
    return;
  }
  LoadFromText(*asset->text);
}

bool WorldCheckConfigManager::LoadFromText(std::string_view text) {
  if (text.empty()) {
    engine::Debug::LogError(std::string("Load ") + kPath + " error!");
    return false;
  }
  // The last argument turns exceptions off; bad text comes back as a discarded value.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Debug::LogError(std::string(kPath) + ": not a JSON object; the pop-up table is kept as it was");
    return false;
  }
  auto rows = root.find("worldcheck");
  if (rows == root.end() || !rows->is_array()) {
    engine::Debug::LogError(std::string(kPath) + ": no \"worldcheck\" array; the pop-up table is kept as it was");
    return false;
  }
  std::vector<WorldCheck> list;
  list.reserve(rows->size());
  for (std::size_t i = 0; i < rows->size(); ++i) {
    WorldCheck row;
    std::string why;
    // ReadRow may have filled some fields before it fails; `row` is local to the loop and is
    // dropped whole.
    if (!ReadRow((*rows)[i], row, why)) {
      engine::Debug::LogError(std::string(kPath) + ": row " + std::to_string(i) + " skipped: " + why);
      continue;
    }
    list.push_back(std::move(row));
  }
  // An empty array also gets here and gives an empty list, which is not the same as no table
  // loaded.
  WorldCheckList = std::move(list);
  return true;
}

}  // namespace Corvane::Config::WorldCheck
