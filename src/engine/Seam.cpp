#include "engine/Seam.h"

#include <atomic>
#include <cstdint>
#include <cstring>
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

// The seams one thread found warned last. The names are kept in place (plain
// data, so reaching it costs one thread-local lookup); a longer name takes
// the lock each time.
struct SeenSeams {
  struct Seen {
    bool kept;
    std::uint8_t size;
    std::uint64_t clears;
    char seam[62];
  };
  Seen seen[4];
  std::size_t next;
};
// Not inlined: in a shared library each use of a thread-local in the caller
// would look its address up again.
[[gnu::noinline]] SeenSeams& ThisThreadsSeen() {
  thread_local SeenSeams seen{};
  return seen;
}

}  // namespace

void WarnSeamUnfilled(std::string_view seam, std::string_view fallback) {
  Warned& warned = TheWarned();
  // Some seams are asked every frame, a few in turn: the last ones this
  // thread found warned already answer again without the lock while no reset
  // came between.
  SeenSeams& recent = ThisThreadsSeen();
  const std::uint64_t clears = warned.clears.load(std::memory_order_acquire);
  for (const SeenSeams::Seen& s : recent.seen)
    if (s.kept && s.clears == clears && s.size == seam.size() && std::memcmp(s.seam, seam.data(), s.size) == 0)
      return;
  {
    std::lock_guard guard(warned.lock);
    const bool known = warned.seams.contains(seam);
    if (seam.size() <= sizeof(SeenSeams::Seen::seam)) {
      SeenSeams::Seen& slot = recent.seen[recent.next++ % std::size(recent.seen)];
      slot.kept = true;
      slot.size = static_cast<std::uint8_t>(seam.size());
      slot.clears = warned.clears.load(std::memory_order_relaxed);
      std::memcpy(slot.seam, seam.data(), seam.size());
    }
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
