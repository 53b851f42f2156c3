#pragma once
// The engine's logger: an on/off switch and a replaceable handler that receives
// formatted entries and exceptions.
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

class LogHandler {
 public:
  virtual ~LogHandler() = default;
  virtual void LogFormat(LogType type, std::string_view message) = 0;
  virtual void LogException(const std::exception& ex, std::string_view context) = 0;
};

class Debug {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& ex, std::string_view context = {});

  // When off, nothing reaches the handler.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Replaces the handler; nullptr restores the default one (standard error).
  static void SetHandler(std::shared_ptr<LogHandler> handler);
  static std::shared_ptr<LogHandler> Handler();
  static std::shared_ptr<LogHandler> DefaultHandler();
};

}  // namespace engine
