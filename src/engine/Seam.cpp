#include "engine/Seam.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

struct Warned {
  std::mutex lock;
  std::set<std::string, std::less<>> seams;
};
Warned& TheWarned() {
  static Warned warned;
  return warned;
}

}  // namespace

void WarnSeamUnfilled(std::string_view seam, std::string_view fallback) {
  Warned& warned = TheWarned();
  {
    std::lock_guard guard(warned.lock);
    if (warned.seams.contains(seam)) return;
    if (warned.seams.empty())
      engine::World::AddResetHook([] {
        std::lock_guard again(TheWarned().lock);
        TheWarned().seams.clear();
      });
    warned.seams.emplace(seam);
  }
  engine::Debug::LogWarning(std::string(seam) + " is not connected: " + std::string(fallback));
}

}  // namespace engine
