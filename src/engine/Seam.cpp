#include "engine/Seam.h"

#include <atomic>
#include <cstdint>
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
  // Counts the resets that cleared `seams`.
  std::atomic<std::uint64_t> clears{0};
};
Warned& TheWarned() {
  static Warned warned;
  return warned;
}

}  // namespace

void WarnSeamUnfilled(std::string_view seam, std::string_view fallback) {
  Warned& warned = TheWarned();
  // Some seams are asked every frame: the last one this thread found warned
  // already answers again without the lock while no reset came between.
  thread_local std::string lastSeam;
  thread_local std::uint64_t lastClears = ~std::uint64_t{0};
  const std::uint64_t clears = warned.clears.load(std::memory_order_acquire);
  if (clears == lastClears && seam == lastSeam) return;
  {
    std::lock_guard guard(warned.lock);
    const bool known = warned.seams.contains(seam);
    lastSeam.assign(seam);
    lastClears = warned.clears.load(std::memory_order_relaxed);
    if (known) return;
    if (warned.seams.empty())
      engine::World::AddResetHook([] {
        std::lock_guard again(TheWarned().lock);
        TheWarned().seams.clear();
        TheWarned().clears.fetch_add(1, std::memory_order_release);
      });
    warned.seams.emplace(seam);
  }
  engine::Debug::LogWarning(std::string(seam) + " is not connected: " + std::string(fallback));
}

}  // namespace engine
