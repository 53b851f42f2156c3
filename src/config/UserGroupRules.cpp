/*
 * Reads the rule rows of a module's local JSON text to pick a default group and to check whether a
 * group exists. The two uses keep separate caches: localRules_ is sorted and may come from a text
 * the caller passed, while rulesList_ comes only from the local file. ReadUserGroupRules throws on
 * bad input, and the class methods catch that, log it and fall back to group 0 or false.
 */
#include "config/UserGroupRules.h"

#include "config/ConfigText.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/Log.h"
#include "sdk/GameLog.h"

namespace Corvane::ConfigHub {

using Json = nlohmann::json;

namespace {

// Comparing sizes first keeps std::equal from reading past b. The casts matter because
// std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// The result points into the given object, so it must not outlive it. If several names differ only
// in case, the first in iteration order wins.
const Json* MemberIgnoringCase(const Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  for (auto it = object.begin(); it != object.end(); ++it)
    if (SameName(it.key(), name)) return &it.value();
  return nullptr;
}

// An empty list is returned rather than thrown; DefaultMetaData rejects it, while HasGroup takes
// it as having no groups.
std::vector<Rules> ReadUserGroupRules(std::string_view text) {
  const Json doc = Json::parse(text);
  const Json* list = MemberIgnoringCase(doc, "rules");
  if (!list || list->is_null()) throw std::invalid_argument("no rules");
  auto rows = Config::ReadRecords<Rules>(list, "rules", true);
  if (!rows) throw std::invalid_argument("rules is not a list");
  return std::move(*rows);
}

std::string UserGroupRules::LocalText() const {
  auto text = Corvane::Config::LoadConfigResource(localFile_);
  return text ? *text : std::string();
}

MetaData UserGroupRules::DefaultMetaData(std::string_view text, std::int32_t versionIOS,
                                         std::int32_t versionAndroid) {
  try {
    auto rules = ReadUserGroupRules(text);
    if (rules.empty()) throw std::invalid_argument("the rules are empty");
    std::stable_sort(rules.begin(), rules.end(),
                     [](const Rules& a, const Rules& b) { return a.GroupId() < b.GroupId(); });
    // Reached only after a successful read, so a bad text leaves the groups kept earlier in place.
    // Rows with groups 3, 1, 2 make 1 the default.
    localRules_ = std::move(rules);
    return {versionIOS, versionAndroid, localRules_.front().GroupId()};
  } catch (const std::exception& e) {
    CorvaneKit::GameLog::LogError(std::string("Error when GetRMSpecialDataDefault:") + e.what());
    return {versionIOS, versionAndroid, 0};
  }
}

MetaData UserGroupRules::DefaultMetaData(std::int32_t versionIOS, std::int32_t versionAndroid) {
  if (!localRules_.empty()) return {versionIOS, versionAndroid, localRules_.front().GroupId()};
  const std::string text = LocalText();
  if (text.empty()) {
    CorvaneKit::GameLog::LogError(LoadError());
    return {versionIOS, versionAndroid, 0};
  }
  return DefaultMetaData(text, versionIOS, versionAndroid);
}

bool UserGroupRules::HasGroup(std::int32_t groupId) {
  // An empty list counts as not loaded, so the file is read again on the next call, as it is after
  // a failed read.
  if (!rulesList_ || rulesList_->empty()) {
    const std::string text = LocalText();
    if (text.empty()) {
      CorvaneKit::GameLog::LogError(LoadError());
      return false;
    }
    try {
      rulesList_ = ReadUserGroupRules(text);
    } catch (const std::exception& e) {
      CorvaneKit::GameLog::LogError(std::string("Error when parse json:") + e.what());
      return false;
    }
  }
  return std::any_of(rulesList_->begin(), rulesList_->end(), [&](const Rules& r) { return r.GroupId() == groupId; });
}

}  // namespace Corvane::ConfigHub
