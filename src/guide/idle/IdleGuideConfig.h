#pragma once
// The idle-hint table "Configs/IdleGuideConfig/idleguide": player groups by
// current level, the level hint per map, the lobby hints per point type, and
// the returning-player rule. Field names are the JSON keys.
#include <string_view>
#include <vector>

#include "config/ConfigRecord.h"

namespace Corvane::Config::IdleGuide {

class UserGroup : public ConfigRecord<UserGroup> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> MinLevel{this, "MinLevel", -1};  // inclusive; -1: no bound
  Column<int> MaxLevel{this, "MaxLevel", -1};  // exclusive; -1: no bound
  Column<std::vector<int>> Priority{this, "Priority"};
};

class Level : public ConfigRecord<Level> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> UserGroupId{this, "UserGroupId"};
  Column<int> MapId{this, "MapId"};
  Column<std::vector<int>> Time{this, "Time"};
  Column<int> PointCount{this, "PointCount"};
  Column<int> NewPointCount{this, "NewPointCount"};
  Column<int> Swtich{this, "Swtich"};
};

class World : public ConfigRecord<World> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> UserGroupID{this, "UserGroupID"};
  Column<int> PointType{this, "PointType"};
  Column<std::vector<int>> Time{this, "Time"};
  Column<int> Duration{this, "Duration"};
  Column<int> Swtich{this, "Swtich"};
};

class ReturnConfig : public ConfigRecord<ReturnConfig> {
 public:
  Column<int> OfflineDays{this, "OfflineDays"};
  Column<int> ReturnPointCount{this, "ReturnPointCount"};
};

}  // namespace Corvane::Config::IdleGuide

namespace Corvane {

class IdleGuideConfigManager {
 public:
  static constexpr const char* kConfigPath = "Configs/IdleGuideConfig/idleguide";
  static IdleGuideConfigManager& Instance();

  // Loads the table from the resources; missing or empty: logged, lists kept.
  void InitConfig();
  // Replaces the four lists from a table's text; false (logged) when the
  // text is not an object. Records with an empty Time list are skipped
  // (logged): they cannot be evaluated.
  bool ReadText(std::string_view text, std::string_view source = kConfigPath);

  std::vector<Config::IdleGuide::UserGroup> UserGroupList;
  std::vector<Config::IdleGuide::Level> LevelList;
  std::vector<Config::IdleGuide::World> WorldList;
  std::vector<Config::IdleGuide::ReturnConfig> ReturnConfigList;
};

}  // namespace Corvane
