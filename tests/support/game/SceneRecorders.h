#pragma once
// Test stand-ins that keep what the game hands them: the Loading scene
// state's entries and the engine's log lines.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/FsmStateMachine.h"
#include "app/SceneFsm.h"
#include "engine/Log.h"

namespace testsupport {

// The Loading scene state: keeps what each entry carried.
class RecordingLoading : public FsmState<SceneFsm> {
 public:
  explicit RecordingLoading(std::vector<ObjectArray>* entries) : entries_(entries) {}
  void Enter(const ObjectArray& objs) override { entries_->push_back(objs); }

 private:
  std::vector<ObjectArray>* entries_;
};

// Keeps every line the engine logs.
class KeptLog : public engine::LogHandler {
 public:
  void LogFormat(engine::LogType, std::string_view message) override { lines.emplace_back(message); }
  void LogException(const std::exception& ex, std::string_view) override { lines.emplace_back(ex.what()); }
  bool Has(const std::string& part) const {
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

}  // namespace testsupport
