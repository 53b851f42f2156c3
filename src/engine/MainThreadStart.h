#pragma once
// Starting on the main thread something first made on another thread.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/Threads.h"

namespace engine {

// Runs `start` now on the main thread, or else posts it there. A posted start
// that a world reset drops before it ran (the queue is cleared) calls
// `dropped` instead, so what waited for it goes with its world rather than
// outliving it unstarted. Exactly one of the two runs (unless the process
// ends first, when `dropped` runs as the queue goes).
inline void StartOnMainThread(std::function<void()> start, std::function<void()> dropped) {
  if (MainThreadDispatcher::IsMainThread()) {
    if (start) start();
    return;
  }
  struct Pending {
    std::function<void()> start, dropped;
    ~Pending() {
      if (dropped) dropped();
    }
  };
  auto pending = std::make_shared<Pending>();
  pending->start = std::move(start);
  pending->dropped = std::move(dropped);
  MainThreadDispatcher::Post([pending] {
    pending->dropped = nullptr;
    if (auto run = std::exchange(pending->start, nullptr)) run();
  });
}

// The `dropped` of a process-wide instance kept in `slot` under `lock`:
// deletes `created` while it is still the kept one.
template <class T>
std::function<void()> DeleteIfStillKept(std::atomic<T*>& slot, std::mutex& lock, T* created) {
  return [&slot, &lock, created] {
    std::lock_guard guard(lock);
    T* expected = created;
    if (slot.compare_exchange_strong(expected, nullptr)) delete created;
  };
}

}  // namespace engine
