#include "engine/Threads.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace engine {

// ---- MainThreadDispatcher ----

namespace {

struct DispatchQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> items;
  // An emptied batch kept with its storage for the next run; a run nested in
  // a callback finds it taken and uses a buffer of its own.
  std::vector<std::function<void()>> spare;
  // The size of `items`, written under the mutex: a frame with nothing posted
  // reads it without taking the lock.
  std::atomic<std::size_t> pending{0};
};

DispatchQueue& Queue() {
  static DispatchQueue queue;
  return queue;
}

void RunGuarded(const std::function<void()>& work, const char* context) {
  try {
    work();
  } catch (const std::exception& ex) {
    Debug::LogException(ex, context);
  } catch (...) {
    Debug::LogError(std::string("unknown exception in ") + context);
  }
}

}  // namespace

void MainThreadDispatcher::Post(std::function<void()> work) {
  if (!work) return;
  DispatchQueue& q = Queue();
  std::lock_guard lock(q.mutex);
  q.items.push_back(std::move(work));
  q.pending.store(q.items.size(), std::memory_order_release);
}

namespace {
[[gnu::noinline]] void RunBatch(DispatchQueue& q) {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(q.mutex);
    if (q.items.empty()) return;
    batch.swap(q.spare);
    batch.swap(q.items);  // the queue goes on in the kept storage
    q.pending.store(0, std::memory_order_release);
  }
  for (auto& work : batch) RunGuarded(work, "main-thread work");
  batch.clear();
  std::lock_guard lock(q.mutex);
  if (batch.capacity() > q.spare.capacity()) batch.swap(q.spare);
}
}  // namespace

void MainThreadDispatcher::RunPending() {
  DispatchQueue& q = Queue();
  if (q.pending.load(std::memory_order_acquire) != 0) RunBatch(q);
}

void MainThreadDispatcher::Clear() {
  DispatchQueue& q = Queue();
  std::vector<std::function<void()>> dropped;
  std::lock_guard lock(q.mutex);
  dropped.swap(q.items);
  q.pending.store(0, std::memory_order_release);
}

// ---- OneShotTimer ----

using TimerClock = std::chrono::steady_clock;

struct OneShotTimer::State {
  explicit State(std::function<void()> cb) : callback(std::move(cb)) {}
  const std::function<void()> callback;
  std::mutex mutex;
  std::condition_variable idle;  // signalled when a callback run ends
  uint64_t generation = 0;       // raised by every Start and Stop; a queued run of an older one is void
  bool armed = false;
  int runningCallbacks = 0;
  // Guarded by the service's mutex: this timer's place in the deadline queue.
  bool queued = false;
  std::multimap<TimerClock::time_point, std::pair<std::shared_ptr<State>, uint64_t>>::iterator entry;
};

namespace {

using State = OneShotTimer::State;

// The timer whose callback the current worker thread is running.
thread_local const State* tCurrentTimer = nullptr;

// One thread waits for deadlines; a small pool runs the callbacks, so that a
// slow callback does not hold up the other timers.
class TimerService {
 public:
  static TimerService& Instance() {
    static TimerService service;
    return service;
  }

  void Schedule(const std::shared_ptr<State>& state, uint64_t generation, TimerClock::time_point when) {
    std::lock_guard lock(mutex_);
    if (state->queued) deadlines_.erase(state->entry);
    state->entry = deadlines_.emplace(when, std::make_pair(state, generation));
    state->queued = true;
    wake_.notify_one();
  }

  void Cancel(State& state) {
    std::lock_guard lock(mutex_);
    if (state.queued) deadlines_.erase(state.entry);
    state.queued = false;
  }

  ~TimerService() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    work_.notify_all();
    for (auto& t : threads_) {
      if (t.get_id() == std::this_thread::get_id()) t.detach();  // exit() called from a callback
      else t.join();
    }
  }

 private:
  static constexpr int kWorkers = 4;

  TimerService() {
    threads_.emplace_back([this] { WaitForDeadlines(); });
    for (int i = 0; i < kWorkers; ++i) threads_.emplace_back([this] { RunCallbacks(); });
  }

  void WaitForDeadlines() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (deadlines_.empty()) {
        wake_.wait(lock);
        continue;
      }
      auto first = deadlines_.begin();
      if (TimerClock::time_point due = first->first; due > TimerClock::now()) {
        wake_.wait_until(lock, due);  // a copy: the entry may go while waiting
        continue;
      }
      auto [state, generation] = std::move(first->second);
      state->queued = false;
      deadlines_.erase(first);
      lock.unlock();
      bool fire = false;
      {
        std::lock_guard stateLock(state->mutex);
        if (state->armed && state->generation == generation) {
          state->armed = false;
          ++state->runningCallbacks;
          fire = true;
        }
      }
      lock.lock();
      if (fire) {
        ready_.push_back(std::move(state));
        work_.notify_one();
      }
    }
  }

  void RunCallbacks() {
    std::unique_lock lock(mutex_);
    for (;;) {
      work_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
      if (stopping_) {
        // Shutting down: the runs still waiting are dropped.
        std::deque<std::shared_ptr<State>> dropped;
        dropped.swap(ready_);
        lock.unlock();
        for (auto& state : dropped) {
          std::lock_guard stateLock(state->mutex);
          --state->runningCallbacks;
          state->idle.notify_all();
        }
        return;
      }
      std::shared_ptr<State> state = std::move(ready_.front());
      ready_.pop_front();
      lock.unlock();
      tCurrentTimer = state.get();
      RunGuarded(state->callback, "timer callback");
      tCurrentTimer = nullptr;
      {
        std::lock_guard stateLock(state->mutex);
        --state->runningCallbacks;
      }
      // The shared_ptr keeps the state alive past a destructor woken here.
      state->idle.notify_all();
      state.reset();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;  // deadline thread: the queue changed
  std::condition_variable work_;  // workers: a run is ready
  std::multimap<TimerClock::time_point, std::pair<std::shared_ptr<State>, uint64_t>> deadlines_;
  std::deque<std::shared_ptr<State>> ready_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

OneShotTimer::OneShotTimer(std::function<void()> callback) : state_(std::make_shared<State>(std::move(callback))) {
  // Creating the service first makes it outlive timers with static storage.
  TimerService::Instance();
}

OneShotTimer::~OneShotTimer() {
  Stop();
  std::unique_lock lock(state_->mutex);
  int self = tCurrentTimer == state_.get() ? 1 : 0;
  state_->idle.wait(lock, [&] { return state_->runningCallbacks <= self; });
}

void OneShotTimer::Start(int64_t milliseconds) {
  if (milliseconds < 0) milliseconds = 0;
  std::lock_guard lock(state_->mutex);
  ++state_->generation;
  state_->armed = true;
  TimerService::Instance().Schedule(state_, state_->generation, TimerClock::now() + std::chrono::milliseconds(milliseconds));
}

void OneShotTimer::Stop() {
  std::lock_guard lock(state_->mutex);
  ++state_->generation;
  state_->armed = false;
  TimerService::Instance().Cancel(*state_);
}

bool OneShotTimer::IsRunning() const {
  std::lock_guard lock(state_->mutex);
  return state_->armed;
}

// ---- ReaderWriterLock ----

void ReaderWriterLock::ThrowDeadlock() {
  throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
}

void ReaderWriterLock::EnterReadLock() {
  CheckNotWriter();
  mutex_.lock_shared();
}

// The timed forms try without a deadline first: an uncontended lock (the
// usual case, taken every frame) then costs no clock read.
bool ReaderWriterLock::TryEnterReadLock(std::chrono::milliseconds timeout) {
  CheckNotWriter();
  return mutex_.try_lock_shared() || mutex_.try_lock_shared_for(timeout);
}

void ReaderWriterLock::ExitReadLock() { mutex_.unlock_shared(); }

void ReaderWriterLock::EnterWriteLock() {
  CheckNotWriter();
  mutex_.lock();
  writer_ = std::this_thread::get_id();
}

bool ReaderWriterLock::TryEnterWriteLock(std::chrono::milliseconds timeout) {
  CheckNotWriter();
  if (!mutex_.try_lock() && !mutex_.try_lock_for(timeout)) return false;
  writer_ = std::this_thread::get_id();
  return true;
}

void ReaderWriterLock::ExitWriteLock() {
  if (!IsWriteLockHeld()) throw std::system_error(std::make_error_code(std::errc::operation_not_permitted));
  writer_ = std::thread::id();
  mutex_.unlock();
}

}  // namespace engine
