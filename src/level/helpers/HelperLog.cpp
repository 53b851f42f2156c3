/*
 * Logs an error the first time its key is seen, keeping seen keys in one mutex-guarded set until a
 * world reset clears it.
 */
#include "level/helpers/HelperLog.h"

#include <mutex>
#include <set>

#include "engine/Log.h"
#include "engine/World.h"

namespace Corvane::HelperLog {
namespace {

struct Reported {
  std::mutex lock;
  std::set<std::string, std::less<>> keys;
};
Reported& TheReported() {
  static Reported reported;
  return reported;
}

}  // namespace

void ErrorOnce(std::string_view key, const std::string& message) {
  Reported& reported = TheReported();
  {
    std::lock_guard guard(reported.lock);
    if (reported.keys.contains(key)) return;
    if (reported.keys.empty())
      engine::World::AddResetHook([] {
        std::lock_guard again(TheReported().lock);
        TheReported().keys.clear();
      });
    reported.keys.emplace(key);
  }
  // Runs after the lock is released, so a log handler that reports again cannot deadlock.
  engine::Debug::LogError(message);
}

}  // namespace Corvane::HelperLog
