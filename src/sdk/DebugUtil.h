#pragma once
// The one log facade of the game and its SDK. In this build every logging
// operation accepts its message and arguments and discards them: nothing
// reaches the engine's log, a file or the device log, so no token, password or
// key handed to it can leak. Call sites still build their texts before calling.
//
//   DebugUtil::Log("[net] sent {0} in {1} ms", name, ms);
//   DebugUtil::LogError(exception);
#include <cstdint>
#include <ctime>
#include <memory>
#include <source_location>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>
#include "engine/Object.h"

namespace engine {
class Object;
}

namespace CorvaneKit {

// Names the log module of a class; a class carries it as a static member:
//   static inline const DebugLogModuleFlag LogModule{"Storage"};
// Nothing reads it in this build.
struct DebugLogModuleFlag {
  explicit DebugLogModuleFlag(std::string moduleFlag) : ModuleFlag(std::move(moduleFlag)) {}
  std::string ModuleFlag;
};

// One argument of a composite format text ("{0}", "{1,5}", "{0:D2}").
struct FormatArg {
  enum class Kind { Signed, Unsigned, Real, Text };
  Kind kind = Kind::Text;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  double d = 0;
  std::string text;

  template <class T>
  static FormatArg From(const T& value) {
    FormatArg a;
    if constexpr (std::is_same_v<T, bool>) {
      a.text = value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
      a.text = std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
      return From(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
      a.kind = Kind::Signed, a.i = value;
    } else if constexpr (std::is_integral_v<T>) {
      a.kind = Kind::Unsigned, a.u = value;
    } else if constexpr (std::is_floating_point_v<T>) {
      a.kind = Kind::Real, a.d = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
      if (value) a.text = value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      a.text = std::string(std::string_view(value));
    } else {
      std::ostringstream s;
      s << value;
      a.text = s.str();
    }
    return a;
  }
};

// Composite formatting: "{index[,alignment][:format]}" with the formats D, X, F
// and N (and their digit counts); "{{" and "}}" give braces. A placeholder
// whose index has no argument, or that is malformed, is kept as written.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

class DebugUtil {
 public:
  // True at start; the debug panel may clear it. Nothing reads it in this build.
  static inline bool LogEnable = true;

  // Each takes a format text (or any object) and its arguments; all do nothing.
  template <class Message, class... Args>
  static void Log(const Message&, const Args&...) {}
  template <class Message, class... Args>
  static void LogWarning(const Message&, const Args&...) {}
  template <class Message, class... Args>
  static void LogError(const Message&, const Args&...) {}
  // A false condition is not reported and nothing stops.
  static void Assert(bool, std::string_view) {}
  // Nothing is thrown.
  template <class... Args>
  static void ThrowException(std::string_view, const Args&...) {}
  static void LogG(std::string_view, std::string_view = std::source_location::current().function_name()) {}
  static void LogP(std::string_view, std::string_view = std::source_location::current().function_name()) {}
  static void LogY(std::string_view, std::string_view = std::source_location::current().function_name()) {}
  template <class... Args>
  static void LogPjTransTip(std::string_view, const Args&...) {}
  // An editor-only repair; nothing to do here.
  static void FixMaterialInEditor(engine::Object*) {}

  // The local time as "HH:mm:ss.fff", a blank, then the formatted message.
  template <class... Args>
  static std::string GetLogString(std::string_view format, const Args&... args) {
    const std::vector<FormatArg> list{FormatArg::From(args)...};
    return LogStringNow(format, list);
  }
  // The same at a given local time of day (`milliseconds` 0..999).
  static std::string LogStringAt(const std::tm& localTime, int milliseconds, std::string_view format,
                                 std::span<const FormatArg> args);

 private:
  static std::string LogStringNow(std::string_view format, std::span<const FormatArg> args);
};

// The debug settings object, loaded from the resource "Settings/DebugConfigController".
class DebugConfigController {
 public:
  static inline const std::string DebugConfigControllerPath = "Settings/DebugConfigController";

  // The loaded settings; nullptr while the resource is missing or unreadable
  // (a later call tries again).
  static DebugConfigController* Instance();

  int _maxEnergy = 5;  // nothing reads it in this build

 private:
  static std::unique_ptr<DebugConfigController>& Slot();
};

}  // namespace CorvaneKit
