/*
 * Links hooks into the engine's chain of log handlers and turns Exception records into error
 * events. Both log entry points try Report where it applies and then hand the record to previous_.
 * Report sends only if the process-wide atomic names this hook and the thread's own flag shows no
 * send in progress.
 */
#include "analytics/ExceptionLogHook.h"

#include <atomic>
#include <mutex>
#include <string>

#include "analytics/BIManager.h"

namespace CorvaneKit {
namespace {

std::mutex gInstallLock;
std::weak_ptr<ExceptionLogHook> gNewest;                 // under gInstallLock
// Compared by address and never dereferenced, so Report can read it without gInstallLock.
std::atomic<const ExceptionLogHook*> gNewestHook{nullptr};  // the one that sends
// Set while this thread sends a record's event.
thread_local bool tReporting = false;

}  // namespace

void ExceptionLogHook::Install() {
  std::lock_guard guard(gInstallLock);
  std::shared_ptr<engine::LogHandler> current = engine::Debug::Handler();
  // If another handler was set on top since, the two differ and a fresh hook goes in front of it.
  if (std::shared_ptr<ExceptionLogHook> newest = gNewest.lock(); newest && newest == current) return;
  auto hook = std::make_shared<ExceptionLogHook>(std::move(current));
  gNewest = hook;
  gNewestHook = hook.get();
  engine::Debug::SetHandler(std::move(hook));
}

ExceptionLogHook::ErrorEvent ExceptionLogHook::ErrorEventOf(std::string_view message, std::string_view stackTrace) {
  ErrorEvent error;
  error.set_errmsg(std::string(message));
  error.set_log_type("Exception");
  if (!stackTrace.empty()) {
    std::size_t begin = 0;
    while (true) {
      const std::size_t end = stackTrace.find('\n', begin);
      // "a\nb\n" gives "a", "b" and a last empty entry: begin then equals the length, which substr
      // accepts.
      error.add_stacks(std::string(stackTrace.substr(begin, end == std::string_view::npos ? end : end - begin)));
      if (end == std::string_view::npos) break;
      begin = end + 1;
    }
  }
  return error;
}

void ExceptionLogHook::Report(std::string_view message, std::string_view stackTrace) const {
  if (tReporting || gNewestHook.load() != this) return;
  tReporting = true;
  // An exception leaving this block would keep tReporting true, and this thread would never send
  // again.
  try {
    BIManager::Instance().SendErrorEvent(ErrorEventOf(message, stackTrace));
  } catch (...) {
    // a record that cannot be sent is still logged below
  }
  tReporting = false;
}

void ExceptionLogHook::LogFormat(engine::LogType type, std::string_view message) {
  if (type == engine::LogType::Exception) Report(message, {});
  if (previous_) previous_->LogFormat(type, message);
}

void ExceptionLogHook::LogException(const std::exception& ex, std::string_view context) {
  Report(ex.what(), context);
  if (previous_) previous_->LogException(ex, context);
}

}  // namespace CorvaneKit
