/*
 * Stores actions by key and runs each on request, removing it afterwards.
 */
#include "app/TaskManager.h"

void TaskManager::AddAction(const std::string& key, std::shared_ptr<TaskBaseActoin> ac) {
  if (!ac) return;
  _actionList.try_emplace(key, std::move(ac));
}

bool TaskManager::CanExecuteActions(const std::string& key) const { return _actionList.contains(key); }

void TaskManager::ExecuteActions(const std::string& key) {
  auto it = _actionList.find(key);
  if (it == _actionList.end()) return;
  // Held here: Execute may reach the task list again.
  std::shared_ptr<TaskBaseActoin> task = it->second;
  task->Execute();
  // Erased by key, since Execute may have changed the map and left `it` invalid.
  _actionList.erase(key);
}
