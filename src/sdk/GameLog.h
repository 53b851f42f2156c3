#pragma once
// The game's own record of outside data it could not take as given: a damaged
// save and the copy played instead, a refused table, a broken reply, a stop
// at start. It is not the engine's logger, which the entry object switches
// off at start: the boot gives it a sink (the log file in the data folder).
// Without a sink (tests and tools that open none) entries go to the engine's
// logger, so a test's capturing handler sees them.
//
//   GameLog::LogWarning("[storage] StorageCook: damaged, the last good copy is played");
#include <memory>
#include <string_view>

#include "engine/Log.h"

namespace CorvaneKit {

class GameLog {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  // Where entries go from now on; nullptr hands them to the engine's logger again.
  static void SetSink(std::shared_ptr<engine::LogHandler> sink);
  static std::shared_ptr<engine::LogHandler> Sink();
};

}  // namespace CorvaneKit
