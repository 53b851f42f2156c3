/*
 * Passes log entries through one switch and one shared handler slot. The static methods check the
 * switch, copy the current handler out under a mutex, then call it with that mutex released. The
 * fallback handler writes to standard error and takes its own lock, so entries from several
 * threads don't mix.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

class StderrHandler : public LogHandler {
 public:
  void LogFormat(LogType type, std::string_view message) override {
    static const char* const kPrefix[] = {"", "warning: ", "error: ", "exception: "};
    std::lock_guard lock(mutex_);
    // A string_view need not end in a null byte, so the length goes in as the precision.
    std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(type)], static_cast<int>(message.size()),
                 message.data());
  }
  void LogException(const std::exception& ex, std::string_view context) override {
    std::lock_guard lock(mutex_);
    std::fprintf(stderr, "exception: %s%s%.*s\n", ex.what(), context.empty() ? "" : " in ",
                 static_cast<int>(context.size()), context.data());
  }

 private:
  std::mutex mutex_;
};

std::atomic<bool> gEnabled{true};
std::mutex gHandlerMutex;

// Callers hold gHandlerMutex. The slot fills on first use, so logging works before a handler is
// set.
std::shared_ptr<LogHandler>& HandlerSlot() {
  static std::shared_ptr<LogHandler> handler = Debug::DefaultHandler();
  return handler;
}

void Emit(LogType type, std::string_view message) {
  if (!gEnabled) return;
  // The copied pointer keeps the handler alive for this call even if another thread replaces it
  // meanwhile.
  std::shared_ptr<LogHandler> handler = Debug::Handler();
  if (handler) handler->LogFormat(type, message);
}

}  // namespace

void Debug::Log(std::string_view message) { Emit(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Emit(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Emit(LogType::Error, message); }

void Debug::LogException(const std::exception& ex, std::string_view context) {
  if (!gEnabled) return;
  std::shared_ptr<LogHandler> handler = Handler();
  if (handler) handler->LogException(ex, context);
}

void Debug::SetEnabled(bool enabled) { gEnabled = enabled; }
bool Debug::IsEnabled() { return gEnabled; }

void Debug::SetHandler(std::shared_ptr<LogHandler> handler) {
  std::lock_guard lock(gHandlerMutex);
  // DefaultHandler must not take gHandlerMutex, since it runs here with that lock held.
  HandlerSlot() = handler ? std::move(handler) : DefaultHandler();
}

std::shared_ptr<LogHandler> Debug::Handler() {
  std::lock_guard lock(gHandlerMutex);
  return HandlerSlot();
}

std::shared_ptr<LogHandler> Debug::DefaultHandler() {
  static std::shared_ptr<LogHandler> handler = std::make_shared<StderrHandler>();
  return handler;
}

}  // namespace engine
