#pragma once
// Threading primitives: the main-thread work queue, one-shot worker timers and
// a reader-writer lock with timed entry.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <thread>

namespace engine {

// Work handed to the main thread. The frame loop calls RunPending once a frame.
class MainThreadDispatcher {
 public:
  // Safe from any thread.
  static void Post(std::function<void()> work);
  // Runs, in order, everything posted before the call; work posted meanwhile
  // waits for the next call. An item that throws is logged and the rest run.
  static void RunPending();
  static void MarkMainThread() { mainThread_.store(std::this_thread::get_id()); }
  // False on every thread until MarkMainThread was called. Inline: manager
  // lookups ask it many times a frame.
  static bool IsMainThread() { return mainThread_.load() == std::this_thread::get_id(); }
  // Drops everything pending.
  static void Clear();

 private:
  // One for the process (an inline member is shared by every library).
  static inline std::atomic<std::thread::id> mainThread_{};
};

// Runs its callback once on a worker thread when the time elapses. Callbacks
// of all timers share a small pool of worker threads.
class OneShotTimer {
 public:
  explicit OneShotTimer(std::function<void()> callback);
  // Stops the timer and waits until a running callback of it has returned
  // (unless the callback itself is destroying the timer).
  ~OneShotTimer();
  OneShotTimer(const OneShotTimer&) = delete;
  OneShotTimer& operator=(const OneShotTimer&) = delete;

  // Starts the countdown from now; a running timer starts over. A callback may
  // Start or Stop its own timer.
  void Start(int64_t milliseconds);
  // Cancels a pending run; a callback already running is not interrupted.
  void Stop();
  // True from Start until the callback is handed to a worker, or Stop.
  bool IsRunning() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// A reader-writer lock without recursion: entering it again on a thread that
// holds the write side throws std::system_error (resource_deadlock_would_occur).
class ReaderWriterLock {
 public:
  void EnterReadLock();
  bool TryEnterReadLock(std::chrono::milliseconds timeout);
  void ExitReadLock();
  void EnterWriteLock();
  bool TryEnterWriteLock(std::chrono::milliseconds timeout);
  void ExitWriteLock();
  // Whether the calling thread holds the write side.
  bool IsWriteLockHeld() const { return writer_.load() == std::this_thread::get_id(); }

 private:
  void CheckNotWriter() const {
    if (IsWriteLockHeld()) [[unlikely]] ThrowDeadlock();
  }
  [[noreturn]] static void ThrowDeadlock();
  std::shared_timed_mutex mutex_;
  std::atomic<std::thread::id> writer_{};
};

// Holds the read side for its scope; the timed form may fail, see Owns().
class ReadGuard {
 public:
  explicit ReadGuard(ReaderWriterLock& lock) : lock_(lock), owns_(true) { lock.EnterReadLock(); }
  ReadGuard(ReaderWriterLock& lock, std::chrono::milliseconds timeout)
      : lock_(lock), owns_(lock.TryEnterReadLock(timeout)) {}
  ~ReadGuard() {
    if (owns_) lock_.ExitReadLock();
  }
  ReadGuard(const ReadGuard&) = delete;
  ReadGuard& operator=(const ReadGuard&) = delete;
  bool Owns() const { return owns_; }
  explicit operator bool() const { return owns_; }

 private:
  ReaderWriterLock& lock_;
  bool owns_;
};

// Holds the write side for its scope; the timed form may fail, see Owns().
class WriteGuard {
 public:
  explicit WriteGuard(ReaderWriterLock& lock) : lock_(lock), owns_(true) { lock.EnterWriteLock(); }
  WriteGuard(ReaderWriterLock& lock, std::chrono::milliseconds timeout)
      : lock_(lock), owns_(lock.TryEnterWriteLock(timeout)) {}
  ~WriteGuard() {
    if (owns_) lock_.ExitWriteLock();
  }
  WriteGuard(const WriteGuard&) = delete;
  WriteGuard& operator=(const WriteGuard&) = delete;
  bool Owns() const { return owns_; }
  explicit operator bool() const { return owns_; }

 private:
  ReaderWriterLock& lock_;
  bool owns_;
};

}  // namespace engine
