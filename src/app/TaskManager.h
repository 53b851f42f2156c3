#pragma once
// One-shot actions stored under a key by one part of the game and run later by
// another (main thread only). The first action stored under a key wins.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Singleton.h"

class TaskBaseActoin {
 public:
  virtual ~TaskBaseActoin() = default;
  virtual void Execute() = 0;
};

class TaskManager : public Singleton<TaskManager> {
 public:
  // Stores `ac` unless an action is already stored under `key`.
  void AddAction(const std::string& key, std::shared_ptr<TaskBaseActoin> ac);
  bool CanExecuteActions(const std::string& key) const;
  // Runs the action under `key`, then removes it. An action that throws stays stored.
  void ExecuteActions(const std::string& key);

 private:
  std::unordered_map<std::string, std::shared_ptr<TaskBaseActoin>> _actionList;
};
