#pragma once
// The game's log file: a handler of the engine's logger that appends each
// entry as one line, "<local time> <LEVEL> <unit>: <message>", with control
// characters escaped. A line that would take the file past its bound first
// turns the file into "<file>.1" (replacing the older one), so the log never
// holds more than twice the bound. Errors and exceptions also go to standard
// error. Every line is flushed, so a killed process keeps its log.
//
// `LogFile::Open` makes such a handler the logger's handler (tests that read
// what the logger wrote); the game's executable opens a handler as the sink
// of its own record instead. Tests write no file unless they ask for it.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace engine {

class FileLogHandler : public LogHandler {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 1u << 20;
  // A longer message is cut (the line says how long it was).
  static constexpr std::size_t kMaxMessageBytes = 4096;

  // Opens `path` for appending, creating its folder; nullptr, with the reason
  // in `error`, when it cannot be opened. A bound of 0 means none.
  static std::shared_ptr<FileLogHandler> Open(const std::filesystem::path& path,
                                              std::uintmax_t maxBytes = kDefaultMaxBytes, bool errorsToStderr = true,
                                              std::string* error = nullptr);
  ~FileLogHandler() override;
  FileLogHandler(const FileLogHandler&) = delete;
  FileLogHandler& operator=(const FileLogHandler&) = delete;

  void LogFormat(LogType type, std::string_view message) override;
  void LogException(const std::exception& ex, std::string_view context) override;

  const std::filesystem::path& Path() const { return path_; }
  // The older file: "<file>.1".
  std::filesystem::path OlderPath() const;
  // Stops writing; later entries are dropped.
  void Close();

  // The unit an entry names, one word: "[net] ..." gives "net" ("[ad
  // mediation]" gives "ad-mediation"); a leading name followed
  // by '.', ':' or '(' ("APIConfig: ...", "SDK::Plugins() ...") gives that
  // name; anything else "game".
  static std::string UnitOf(std::string_view message);

 private:
  FileLogHandler(std::filesystem::path path, std::uintmax_t maxBytes, bool errorsToStderr);
  void Write(LogType type, std::string_view unit, std::string_view message);

  std::filesystem::path path_;
  std::uintmax_t maxBytes_;
  bool errorsToStderr_;
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
  std::uintmax_t size_ = 0;
};

class LogFile {
 public:
  // Makes a `FileLogHandler` on `path` the logger's handler and switches the
  // logger on; false (the handler unchanged, the reason in `error`) when the
  // file cannot be opened.
  static bool Open(const std::filesystem::path& path, std::uintmax_t maxBytes = FileLogHandler::kDefaultMaxBytes,
                   std::string* error = nullptr);
  // The open log file; empty when none is open.
  static std::filesystem::path Path();
  // Closes the log file and, when it is still the handler, restores the default one.
  static void Close();
};

}  // namespace engine
