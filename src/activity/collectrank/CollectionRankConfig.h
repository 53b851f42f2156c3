#pragma once
// The collection-rank event's configuration: its settings row, the robot name
// rows and the robot behaviour rows, read from the event's server entry.
//
// The text is one JSON object with "activityconfig", "robot", "robotbehavior"
// and an optional "i18n" (added localized texts). An empty text keeps the
// tables as they are (logged); text that is not an object also keeps them
// (logged); every table is read before any of them changes.
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "config/ConfigRecord.h"

namespace Corvane {

// What the event counts; levels act on Smile only.
enum class CollectionRankCollectionType : int { Smile = 1, Food = 2, Drink = 3 };

class CollectionRankActivityConfig : public Config::ConfigRecord<CollectionRankActivityConfig> {
 public:
  Config::Column<std::string> ActivityAssetName{this, "ActivityAssetName"};
  Config::Column<int> PlayerMinLevel{this, "PlayerMinLevel"};
  Config::Column<std::vector<int>> OpenType{this, "OpenType"};
  Config::Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Config::Column<int> CollectionType{this, "CollectionType"};
  // The lowest patience ratio (0 to 1) of a served customer that earns a smile.
  Config::Column<std::string> CollectionParam{this, "CollectionParam", "0.5"};
  Config::Column<std::string> QuestBox{this, "QuestBox"};        // "#"-separated box numbers
  Config::Column<std::string> QuestNum{this, "QuestNum"};        // "#"-separated stage targets
  Config::Column<std::string> QuestReward{this, "QuestReward"};  // ";"-separated reward texts
  Config::Column<std::string> RankReward1{this, "RankReward1"};
  Config::Column<std::string> RankReward2{this, "RankReward2"};
  Config::Column<std::string> RankReward3{this, "RankReward3"};
  Config::Column<std::string> RankReward11{this, "RankReward11"};  // ranks 4 to 10

  // Derived from CollectionParam on load.
  float CollectionSmileRatio = 0.5f;
};

// One robot name; a robot with user id u uses the row at position u - 1.
class RobotConfig : public Config::ConfigRecord<RobotConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<std::string> Firstname{this, "Firstname"};
  Config::Column<std::string> Lastname{this, "Lastname"};

  // "Firstname Lastname", the first letter of each raised to upper case.
  std::string DisplayName() const;
};

// One robot behaviour; a robot with behaviour id b uses the row at position b - 1.
class RobotBehaviorConfig : public Config::ConfigRecord<RobotBehaviorConfig> {
 public:
  static constexpr int kHourColumns = 24;

  Config::Column<int> Id{this, "Id"};
  Config::Column<int> Number{this, "Number"};  // robots of this behaviour
  Config::Column<int> Max{this, "Max"};        // most points gained in one day
  Config::Column<std::string> Default{this, "Default"};  // start score "lo,hi"
  // Points "lo,hi" gained in the hourly step that starts at that UTC hour.
  Config::Column<std::string> Time0{this, "Time0"}, Time1{this, "Time1"}, Time2{this, "Time2"},
      Time3{this, "Time3"}, Time4{this, "Time4"}, Time5{this, "Time5"}, Time6{this, "Time6"}, Time7{this, "Time7"},
      Time8{this, "Time8"}, Time9{this, "Time9"}, Time10{this, "Time10"}, Time11{this, "Time11"},
      Time12{this, "Time12"}, Time13{this, "Time13"}, Time14{this, "Time14"}, Time15{this, "Time15"},
      Time16{this, "Time16"}, Time17{this, "Time17"}, Time18{this, "Time18"}, Time19{this, "Time19"},
      Time20{this, "Time20"}, Time21{this, "Time21"}, Time22{this, "Time22"}, Time23{this, "Time23"};

  // The text of column "Time<hour>"; empty outside 0..23.
  const std::string& TimeText(int hour) const;
};

// "lo,hi": split at ","; fewer than two parts or a first or second part that
// is not an integer gives nothing. Both bounds are kept as written.
std::optional<std::pair<int, int>> ParseCollectionRankRange(std::string_view text);
// A uniform draw from lo to hi, both included (hi below lo draws from hi to lo).
int DrawCollectionRankRange(std::pair<int, int> range);

class CollectionRankActivityConfigManager : public ActivityBaseConfigManager<CollectionRankActivityConfigManager> {
 public:
  void InitConfigs(const std::string& configJson);
  // The first settings row; nullptr (logged) when there is none.
  std::shared_ptr<const CollectionRankActivityConfig> GetCollectionRankConfig() const;
  // The same without the log line (per-frame questions).
  std::shared_ptr<const CollectionRankActivityConfig> FirstConfig() const;

  Config::Rows<CollectionRankActivityConfig> CollectionRankActivityConfigs;
  Config::Rows<RobotConfig> CollectionRankRobotConfigs;
  Config::Rows<RobotBehaviorConfig> CollectionRankRobotBehaviorConfigs;
};

}  // namespace Corvane
