#pragma once
// The league's tables, read once per process from
// "Configs/LeaderBoardConfig/leaderboard": the league as a whole, its ladder
// of phases, the simulated opponents of each phase, its tasks and the boxes
// of its task-stage bar. The rows are shared and never changed after a load.
//
// A repeated phase or task id is logged and its later row is left out of the
// lookups (the lists keep it); the live time's milliseconds are worked out in
// 64 bits, and a negative live time is logged and read as 0. A missing file
// or section leaves that table absent: the league then stays closed.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "engine/Singleton.h"

namespace Corvane {

namespace Config {

class LeaderBoardActivityConfig : public ConfigRecord<LeaderBoardActivityConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> LiveTime{this, "LiveTime"};  // seconds from joining
  Column<int> UnlockLevel{this, "UnlockLevel"};
  Column<int> LimitLevel{this, "LimitLevel"};
};

class LeaderBoardDataConfig : public ConfigRecord<LeaderBoardDataConfig> {
 public:
  Column<int> Id{this, "Id"};  // the phase the opponent plays in
  Column<int> Top{this, "Top"};
  Column<int> GuestNumber{this, "GuestNumber"};  // the opponent's fixed score
};

class LeaderBoardListConfig : public ConfigRecord<LeaderBoardListConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> Schedule{this, "Schedule"};  // score that reaches the phase
  Column<std::vector<int>> RewardIdList{this, "RewardIdList"};
  Column<std::vector<int>> RewardCountList{this, "RewardCountList"};
  Column<std::string> ListName{this, "ListName"};
  Column<std::string> Bg1{this, "Bg1"};
  Column<std::string> Bg2{this, "Bg2"};
  Column<std::string> Bg3{this, "Bg3"};
  Column<std::string> Bg4{this, "Bg4"};
  Column<std::string> Bg5{this, "Bg5"};
  Column<std::string> Bg6{this, "Bg6"};
  Column<std::string> Text{this, "Text"};
};

class LeaderBoardRewardConfig : public ConfigRecord<LeaderBoardRewardConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> Schedule{this, "Schedule"};  // task-stage points that open the box
  Column<std::vector<int>> Reward{this, "Reward"};
  Column<std::vector<int>> RewardCount{this, "RewardCount"};
  Column<std::string> OpenIcon{this, "OpenIcon"};
};

class LeaderBoardTaskConfig : public ConfigRecord<LeaderBoardTaskConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> Set{this, "Set"};  // league day (1..3) from which it is offered
  Column<int> Type{this, "Type"};
  Column<int> Count{this, "Count"};
  Column<std::string> Desc{this, "Desc"};
  Column<std::vector<int>> Reward{this, "Reward"};
  Column<std::vector<int>> RewardCount{this, "RewardCount"};
  Column<std::string> EventKey{this, "EventKey"};
  Column<int> param{this, "param"};
};

}  // namespace Config

class LeaderBoardConfigManager : public Manager<LeaderBoardConfigManager> {
 public:
  static constexpr const char* kPath = "Configs/LeaderBoardConfig/leaderboard";

  // Loads every table; a later call reloads.
  void InitConfigs();
  // Reads the tables from an already parsed file (tests, tools).
  void InitFromJson(const Config::Json& file);
  // All five tables are present and the league has its first record.
  bool IsLoaded() const;

  // One section of the parsed file as rows; nothing when the section is absent.
  template <class T>
  static Config::Table<T> PraseJson(const Config::Json& table, const std::string& tableName) {
    return Config::ReadSharedTable<T>(table, tableName);
  }

  std::vector<std::shared_ptr<Config::LeaderBoardDataConfig>> GetPhaseDataConfig(int phaseID) const;
  std::vector<std::shared_ptr<Config::LeaderBoardTaskConfig>> GetTaskConfigs(int set) const;
  std::vector<std::shared_ptr<Config::LeaderBoardTaskConfig>> GetTaskConfigsBefore(int set) const;
  std::shared_ptr<Config::LeaderBoardTaskConfig> GetTaskConfigByTaskID(int taskID) const;
  // The phase row of an id, or null.
  std::shared_ptr<Config::LeaderBoardListConfig> GetListConfig(int phaseID) const;
  // The live time in milliseconds (0 before a load).
  int64_t LiveTimeMs() const;

  std::shared_ptr<Config::LeaderBoardActivityConfig> ActivityConfig;
  Config::Table<Config::LeaderBoardListConfig> ListConfigs;
  // In table order (rows are never removed): the phase walk relies on it.
  std::vector<std::pair<int, std::shared_ptr<Config::LeaderBoardListConfig>>> DicListConfigs;
  Config::Table<Config::LeaderBoardDataConfig> DataConfigs;
  Config::Table<Config::LeaderBoardTaskConfig> TaskConfigs;
  std::map<int, std::shared_ptr<Config::LeaderBoardTaskConfig>> DicTaskConfigs;
  Config::Table<Config::LeaderBoardRewardConfig> RewardConfigs;

 private:
  void Clear();
};

}  // namespace Corvane
