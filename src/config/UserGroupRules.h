#pragma once
// What the config hub's modules with a local file by user group share: the
// file's "rules" (one row per user group), the default meta data they give,
// the group check, and JSON member lookup without regard to case (the
// modules' member names match that way). Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/ConfigHubManager.h"
#include "config/ConfigRecord.h"

namespace Corvane::ConfigHub {

// A user group definition of a module's local file.
class Rules : public Config::ConfigRecord<Rules> {
 public:
  Config::Column<std::string> GroupName{this, "GroupName"};
  Config::Column<std::int32_t> GroupId{this, "GroupId"};
  Config::Column<std::string> DataKey{this, "DataKey"};
  Config::Column<std::string> Operator{this, "Operator"};
  Config::Column<std::string> DataType{this, "DataType"};
  Config::Column<std::string> DataValue{this, "DataValue"};
  Config::Column<std::string> Desc{this, "Desc"};
};

// The member of a JSON object whose name matches `name` without regard to
// case; nothing for a value that is no object or has no such member.
const nlohmann::json* MemberIgnoringCase(const nlohmann::json& object, std::string_view name);

// The groups of a local file's text; throws when the text is no JSON object
// with a "rules" list.
std::vector<Rules> ReadUserGroupRules(std::string_view text);

// One module's view of its local file's groups.
class UserGroupRules {
 public:
  explicit UserGroupRules(std::string localFile) : localFile_(std::move(localFile)) {}

  // The local file's text; empty when it cannot be read.
  std::string LocalText() const;
  // The meta data of the text's lowest group (group 0, logged, when the text
  // has no groups), keeping the groups for the next call without a text.
  MetaData DefaultMetaData(std::string_view text, std::int32_t versionIOS, std::int32_t versionAndroid);
  // The same from the groups kept, else from the local file.
  MetaData DefaultMetaData(std::int32_t versionIOS, std::int32_t versionAndroid);
  // Whether the local file defines the group (read on first ask; false and
  // logged when the file cannot be read).
  bool HasGroup(std::int32_t groupId);
  // The error logged when the local file cannot be read.
  std::string LoadError() const { return "Load " + localFile_ + " error!"; }

 private:
  std::string localFile_;
  std::optional<std::vector<Rules>> rulesList_;  // for HasGroup
  std::vector<Rules> localRules_;                // sorted by group, for the defaults
};

}  // namespace Corvane::ConfigHub
