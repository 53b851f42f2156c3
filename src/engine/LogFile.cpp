/*
 * Writes log entries as single lines to a size-bounded file and installs that file as the logger's
 * handler. Each entry gets a time, a level and a unit taken from its own text, and errors can also
 * go to standard error. When a line would overflow the file, the file is renamed to a ".1" sibling
 * and a fresh one begins. One mutex guards the global handler pointer, and each handler has its
 * own for its stream and size.
 */
#include "engine/LogFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// The log file `LogFile::Open` made.
std::mutex gLogFileMutex;
// Shared with the logger's slot, so the handler lives on while a logging call still uses it.
std::shared_ptr<FileLogHandler> gLogFile;

const char* LevelName(LogType type) {
  switch (type) {
    case LogType::Log: return "INFO";
    case LogType::Warning: return "WARN";
    case LogType::Error: return "ERROR";
    case LogType::Exception: return "EXCEPTION";
  }
  return "?";
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "2024-05-01 12:34:56.789", local time.
std::string NowText() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(millis));
  return text;
}

// One line: control characters escaped, so an entry never spans lines.
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    // Unsigned, so bytes from 0x80 up, as in UTF-8 text, pass through unchanged instead of
    // comparing as negative.
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (u < 0x20 || u == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", u);
      out += hex;
    } else out += c;
  }
}

}  // namespace

// ---- the log file ----

FileLogHandler::FileLogHandler(std::filesystem::path path, std::uintmax_t maxBytes, bool errorsToStderr)
    : path_(std::move(path)), maxBytes_(maxBytes), errorsToStderr_(errorsToStderr) {}

FileLogHandler::~FileLogHandler() { Close(); }

std::shared_ptr<FileLogHandler> FileLogHandler::Open(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                                     bool errorsToStderr, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<FileLogHandler> {
    if (error) *error = why;
    return nullptr;
  };
  if (path.empty()) return fail("no log file path");
  std::error_code ec;
  // The error code is not checked here: if the directory could not be made, fopen fails and
  // reports the reason.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return fail("cannot open " + path.string() + " for appending: " + std::strerror(errno));
  std::shared_ptr<FileLogHandler> handler(new FileLogHandler(path, maxBytes, errorsToStderr));
  handler->file_ = file;
  // Entries already in the file count toward the bound; a size that can't be read counts as zero.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  handler->size_ = ec ? 0 : size;
  return handler;
}

std::filesystem::path FileLogHandler::OlderPath() const {
  std::filesystem::path older = path_;
  older += ".1";
  return older;
}

void FileLogHandler::Close() {
  std::lock_guard lock(mutex_);
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

// Takes the unit from a leading "[tag]" of 1 to 31 characters, or from a leading name of at most
// 48 characters followed by '.', ':' or '('. "Player.Jump failed" gives "Player"; "Loading level"
// stops at a space and gives "game", as does an empty tag "[]".
std::string FileLogHandler::UnitOf(std::string_view message) {
  if (message.starts_with('[')) {
    const std::size_t end = message.find(']');
    if (end != std::string_view::npos && end > 1 && end <= 32) {
      // One word, so the unit never runs into the message: "[ad mediation]" gives "ad-mediation".
      std::string unit(message.substr(1, end - 1));
      std::replace(unit.begin(), unit.end(), ' ', '-');
      return unit;
    }
  }
  std::size_t n = 0;
  while (n < message.size() && n < 48 && IsNameChar(message[n])) ++n;
  if (n > 0 && n < message.size() && (message[n] == '.' || message[n] == ':' || message[n] == '('))
    return std::string(message.substr(0, n));
  return "game";
}

void FileLogHandler::LogFormat(LogType type, std::string_view message) { Write(type, UnitOf(message), message); }

void FileLogHandler::LogException(const std::exception& ex, std::string_view context) {
  std::string message = ex.what();
  if (!context.empty()) message += std::string(" in ") + std::string(context);
  // The context serves twice: as the unit of the line and, after " in ", at the end of the
  // message.
  Write(LogType::Exception, context.empty() ? std::string_view("game") : context, message);
}

void FileLogHandler::Write(LogType type, std::string_view unit, std::string_view message) {
  std::string line = NowText();
  line += ' ';
  line += LevelName(type);
  line += ' ';
  AppendEscaped(line, unit.substr(0, 64));
  line += ": ";
  // The cut below keeps at least this much. With a bound of 100, a longer line becomes 99 bytes
  // plus the newline; with a bound of 10, the time, level and unit still remain whole.
  const std::size_t head = line.size();
  // The limit counts bytes before escaping, so the written text can be longer: a 0x01 byte becomes
  // four characters.
  AppendEscaped(line, message.substr(0, kMaxMessageBytes));
  if (message.size() > kMaxMessageBytes) line += " ... (" + std::to_string(message.size()) + " bytes)";
  // A line never takes a file past its bound on its own.
  if (maxBytes_ > 0 && line.size() + 1 > maxBytes_) line.resize(std::max<std::uintmax_t>(maxBytes_, head + 1) - 1);
  line += '\n';

  // This copy is neither escaped nor shortened, and it is written even after the file is closed.
  if (errorsToStderr_ && (type == LogType::Error || type == LogType::Exception)) {
    std::fprintf(stderr, "%s: %.*s\n", type == LogType::Error ? "error" : "exception",
                 static_cast<int>(message.size()), message.data());
  }
  std::lock_guard lock(mutex_);
  if (!file_) return;
  // With a bound of 1000 and 950 bytes written, a 50-byte line still fits and a 51-byte line
  // starts a new file. An empty file is never rotated.
  if (maxBytes_ > 0 && size_ > 0 && size_ + line.size() > maxBytes_) {
    // The current file becomes the older one; the one before that goes.
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    std::filesystem::rename(path_, OlderPath(), ec);
    // If the rename failed, the old content is still at this path, so "wb" empties it to keep the
    // bound; either way the size restarts at zero.
    file_ = std::fopen(path_.c_str(), ec ? "wb" : "ab");
    size_ = 0;
    if (!file_) return;
  }
  if (std::fwrite(line.data(), 1, line.size(), file_) == line.size()) size_ += line.size();
  // Flushed per line, so entries don't wait in the stream's buffer if the process dies.
  std::fflush(file_);
}

// ---- the logger's file ----

bool LogFile::Open(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string* error) {
  // Opened before anything is replaced, so a failure leaves the current handler in place.
  std::shared_ptr<FileLogHandler> file = FileLogHandler::Open(path, maxBytes, true, error);
  if (!file) return false;
  std::shared_ptr<FileLogHandler> previous;
  {
    std::lock_guard lock(gLogFileMutex);
    previous = std::exchange(gLogFile, file);
  }
  Debug::SetHandler(file);
  // Closed only after the new handler is set. A thread still holding the previous one finds no
  // file and writes nothing to it.
  if (previous) previous->Close();
  Debug::SetEnabled(true);
  return true;
}

std::filesystem::path LogFile::Path() {
  std::lock_guard lock(gLogFileMutex);
  return gLogFile ? gLogFile->Path() : std::filesystem::path();
}

void LogFile::Close() {
  std::shared_ptr<FileLogHandler> file;
  {
    std::lock_guard lock(gLogFileMutex);
    file = std::exchange(gLogFile, nullptr);
  }
  if (!file) return;
  // A handler installed by other code since then stays; the default returns only if this file is
  // still current.
  if (Debug::Handler() == file) Debug::SetHandler(nullptr);
  file->Close();
}

}  // namespace engine
