/*
 * Fills the league's tables from one JSON file and answers lookups by phase, task id and task set.
 * InitConfigs fetches the file and hands it to InitFromJson, which empties the old tables before
 * reading each section. The row lists and the two id indexes hold the same shared rows, so a row
 * found through either is the same object. Until a load succeeds, the lookups give an empty list,
 * null or 0.
 */
#include "config/LeaderBoardConfig.h"

#include <optional>

#include "config/ConfigText.h"
#include "engine/Log.h"
#include "sdk/GameLog.h"

namespace Corvane {

using namespace Config;

void LeaderBoardConfigManager::Clear() {
  ActivityConfig.reset();
  ListConfigs.reset();
  DicListConfigs.clear();
  DataConfigs.reset();
  TaskConfigs.reset();
  DicTaskConfigs.clear();
  RewardConfigs.reset();
}

void LeaderBoardConfigManager::InitConfigs() {
  ConfigOrigin origin{};
  std::optional<Json> file = LoadConfigFile(kPath, /*no remote override*/ "", "Load Configs/LeaderBoardConfig/leaderboard error!",
                                            JsonShape::Object, &origin);
  // Returning here comes before Clear, so a failed reload keeps the tables of the previous load.
  if (!file) return;
  ConfigReadScope scope(origin, kPath);
  InitFromJson(*file);
}

void LeaderBoardConfigManager::InitFromJson(const Json& file) {
  Clear();
  // Just the first record counts; an empty section leaves ActivityConfig null, which keeps
  // IsLoaded false.
  if (auto activity = PraseJson<LeaderBoardActivityConfig>(file, "activityconfig"); activity && !activity->empty()) {
    ActivityConfig = activity->front();
    if (ActivityConfig->LiveTime() < 0) {
      CorvaneKit::GameLog::LogError("LeaderBoardConfigManager: LiveTime " + std::to_string(ActivityConfig->LiveTime()) +
                              " is negative; read as 0");
      ActivityConfig->LiveTime = 0;
    }
  }
  ListConfigs = PraseJson<LeaderBoardListConfig>(file, "listconfig");
  if (ListConfigs)
    for (const auto& row : *ListConfigs) {
      // The index being built is its own duplicate check, so the first row wins: ids 1, 2, 1 give
      // two index entries while ListConfigs keeps three rows.
      if (GetListConfig(row->Id())) {
        CorvaneKit::GameLog::LogError("LeaderBoardConfigManager: listconfig repeats Id " + std::to_string(row->Id()) +
                                "; the later row is skipped");
        continue;
      }
      DicListConfigs.emplace_back(row->Id(), row);
    }
  DataConfigs = PraseJson<LeaderBoardDataConfig>(file, "data");
  TaskConfigs = PraseJson<LeaderBoardTaskConfig>(file, "task");
  if (TaskConfigs)
    for (const auto& row : *TaskConfigs)
      if (!DicTaskConfigs.emplace(row->Id(), row).second)
        CorvaneKit::GameLog::LogError("LeaderBoardConfigManager: task repeats Id " + std::to_string(row->Id()) +
                                "; the later row is skipped");
  RewardConfigs = PraseJson<LeaderBoardRewardConfig>(file, "reward");
}

bool LeaderBoardConfigManager::IsLoaded() const {
  // The phase list must hold a row; the data, task and reward tables may be empty as long as their
  // sections were read.
  return ActivityConfig && ListConfigs && !ListConfigs->empty() && DataConfigs && TaskConfigs && RewardConfigs;
}

std::vector<std::shared_ptr<LeaderBoardDataConfig>> LeaderBoardConfigManager::GetPhaseDataConfig(int phaseID) const {
  std::vector<std::shared_ptr<LeaderBoardDataConfig>> out;
  if (DataConfigs)
    for (const auto& row : *DataConfigs)
      if (row->Id() == phaseID) out.push_back(row);
  return out;
}

std::vector<std::shared_ptr<LeaderBoardTaskConfig>> LeaderBoardConfigManager::GetTaskConfigs(int set) const {
  std::vector<std::shared_ptr<LeaderBoardTaskConfig>> out;
  if (TaskConfigs)
    for (const auto& row : *TaskConfigs)
      if (row->Set() == set) out.push_back(row);
  return out;
}

// Despite the name, the given set is included: 2 returns the rows of sets 1 and 2, in file order.
std::vector<std::shared_ptr<LeaderBoardTaskConfig>> LeaderBoardConfigManager::GetTaskConfigsBefore(int set) const {
  std::vector<std::shared_ptr<LeaderBoardTaskConfig>> out;
  if (TaskConfigs)
    for (const auto& row : *TaskConfigs)
      if (row->Set() <= set) out.push_back(row);
  return out;
}

std::shared_ptr<LeaderBoardTaskConfig> LeaderBoardConfigManager::GetTaskConfigByTaskID(int taskID) const {
  auto it = DicTaskConfigs.find(taskID);
  return it == DicTaskConfigs.end() ? nullptr : it->second;
}

std::shared_ptr<LeaderBoardListConfig> LeaderBoardConfigManager::GetListConfig(int phaseID) const {
  for (const auto& [id, row] : DicListConfigs)
    if (id == phaseID) return row;
  return nullptr;
}

int64_t LeaderBoardConfigManager::LiveTimeMs() const {
  // Widening comes before the multiplication: 30 days are 2,592,000 s, and 2,592,000,000 ms would
  // overflow a 32-bit int.
  return ActivityConfig ? static_cast<int64_t>(ActivityConfig->LiveTime()) * 1000 : 0;
}

}  // namespace Corvane
