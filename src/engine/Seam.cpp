#include "engine/Seam.h"

#include <atomic>
#include <cstdint>
#include <iterator>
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
  // Some seams are asked every frame, a few in turn: the last ones this
  // thread found warned already answer again without the lock while no reset
  // came between.
  struct Seen {
    std::string seam;
    std::uint64_t clears = ~std::uint64_t{0};
  };
  thread_local Seen seen[4];
  thread_local std::size_t nextSeen = 0;
  const std::uint64_t clears = warned.clears.load(std::memory_order_acquire);
  for (const Seen& s : seen)
    if (s.clears == clears && s.seam == seam) return;
  {
    std::lock_guard guard(warned.lock);
    const bool known = warned.seams.contains(seam);
    Seen& slot = seen[nextSeen++ % std::size(seen)];
    slot.seam.assign(seam);
    slot.clears = warned.clears.load(std::memory_order_relaxed);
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
