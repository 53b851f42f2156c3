/*
 * Runs the main-thread work queue, the one-shot timer and the reader-writer lock on real threads
 * with real delays. Work handed to the queue or a timer mostly captures a test's locals by
 * reference, so those locals have to outlive it: the dispatcher fixture empties the static queue
 * around each test, and timers are declared after the variables their callbacks use. Tests wait by
 * polling or on futures with long limits, so a slow machine delays a test instead of failing it.
 * Measured times are compared with lower bounds.
 */
#include "engine/Threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Polls until `done` holds or a generous time has passed.
template <class Pred>
bool WaitFor(Pred done, std::chrono::milliseconds limit = 30000ms) {
  // The condition is tested before the clock on each pass, so one that already holds succeeds even
  // with a zero limit, and one that came true during the last sleep still counts.
  auto end = SteadyClock::now() + limit;
  while (!done()) {
    if (SteadyClock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// ---- MainThreadDispatcher ----

class MainThreadDispatcherTest : public ::testing::Test {
 protected:
  // The queue and the main-thread mark are static and outlive a test, so each test starts from an
  // empty queue with its own thread marked.
  void SetUp() override {
    MainThreadDispatcher::Clear();
    MainThreadDispatcher::MarkMainThread();
  }
  // Callbacks left over hold references to locals of a test body that has ended, so they are
  // dropped without being run.
  void TearDown() override { MainThreadDispatcher::Clear(); }
};

// The first run takes the four items posted up front: 1, 2, the throwing one and 3. Item 4 is
// posted while item 2 runs and so belongs to the second run. The third run finds nothing, which
// shows that items are not repeated.
TEST_F(MainThreadDispatcherTest, RunsInOrderAndDefersWorkPostedByAnItem) {
  std::vector<int> ran;
  MainThreadDispatcher::Post([&] { ran.push_back(1); });
  MainThreadDispatcher::Post([&] {
    ran.push_back(2);
    MainThreadDispatcher::Post([&] { ran.push_back(4); });
  });
  MainThreadDispatcher::Post([&] { throw std::runtime_error("posted work failed"); });
  MainThreadDispatcher::Post([&] { ran.push_back(3); });
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));  // the throwing item did not stop the rest
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(ran.size(), 4u);
}

TEST_F(MainThreadDispatcherTest, WorkPostedFromOtherThreadsRunsOnTheMainThreadInPostOrder) {
  constexpr int kThreads = 4, kItems = 200;
  // Needs no lock: the posting threads only queue the callbacks that write it, and those run on
  // this thread after the joins.
  std::vector<std::pair<int, int>> ran;
  std::atomic<bool> offMain{false};
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      if (MainThreadDispatcher::IsMainThread()) offMain = true;
      for (int i = 0; i < kItems; ++i) {
        MainThreadDispatcher::Post([&, t, i] {
          if (!MainThreadDispatcher::IsMainThread()) offMain = true;
          ran.emplace_back(t, i);
        });
      }
    });
  }
  // Joining first puts all 800 posts before the run, so a single run has to deliver every one of
  // them.
  for (auto& p : posters) p.join();
  MainThreadDispatcher::RunPending();
  EXPECT_FALSE(offMain);
  ASSERT_EQ(ran.size(), static_cast<size_t>(kThreads * kItems));
  // Posts of different threads may interleave in any way, so order is checked for each thread by
  // itself: nextOf[t] is the item number expected next from thread t.
  std::vector<int> nextOf(kThreads, 0);
  for (auto [t, i] : ran) EXPECT_EQ(i, nextOf[t]++) << "thread " << t;
}

// Runs of different sizes one after another, a run called from inside a
// callback, and the callbacks' captures released once a run has finished.
TEST_F(MainThreadDispatcherTest, EachRunTakesWhatWasPostedBeforeItAndKeepsNoCallbacks) {
  std::vector<int> ran;
  auto capture = std::make_shared<int>(0);
  int next = 0;
  // The sizes grow, shrink and include an empty run. The first run covers numbers 0 to 2, the
  // second 3 to 42, and so on, so a stale or lost callback shifts the sequence.
  for (int size : {3, 40, 1, 0, 17, 2}) {
    const int first = next;
    for (int i = 0; i < size; ++i) MainThreadDispatcher::Post([&ran, capture, n = next++] { ran.push_back(n); });
    MainThreadDispatcher::RunPending();
    // Stops the test on a wrong size, because the loop below indexes up to next - 1.
    ASSERT_EQ(ran.size(), static_cast<size_t>(next)) << "run of " << size;
    for (int n = first; n < next; ++n) EXPECT_EQ(ran[static_cast<size_t>(n)], n);
    // A count of 1 leaves only the local pointer, so no executed callback is still stored
    // anywhere.
    EXPECT_EQ(capture.use_count(), 1) << "run of " << size;
  }

  // A nested run takes what the outer run's callbacks posted so far; the outer
  // run then finishes its own batch; what the nested run's callbacks post waits.
  ran.clear();
  // The outer batch is the items for 1 and 4. The nested run picks up 3, which was posted by 1,
  // and 5 is posted too late for either, giving 1, 3, 4 and then 5.
  MainThreadDispatcher::Post([&] {
    ran.push_back(1);
    MainThreadDispatcher::Post([&] {
      ran.push_back(3);
      MainThreadDispatcher::Post([&] { ran.push_back(5); });
    });
    MainThreadDispatcher::RunPending();
  });
  MainThreadDispatcher::Post([&, capture] { ran.push_back(4); });
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(capture.use_count(), 1);
}

TEST_F(MainThreadDispatcherTest, ClearDropsPendingWork) {
  bool ran = false;
  MainThreadDispatcher::Post([&] { ran = true; });
  MainThreadDispatcher::Clear();
  MainThreadDispatcher::RunPending();
  EXPECT_FALSE(ran);

  // What is posted after a clear, also by an item that clears the queue, runs.
  std::vector<int> order;
  // This item's batch has already been taken when it clears the queue. The clear therefore drops
  // the 0 posted just before it, while the 2 posted after it waits for the next run.
  MainThreadDispatcher::Post([&] {
    order.push_back(1);
    MainThreadDispatcher::Post([&] { order.push_back(0); });
    MainThreadDispatcher::Clear();
    MainThreadDispatcher::Post([&] { order.push_back(2); });
  });
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(order, (std::vector<int>{1}));
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// ---- OneShotTimer ----

TEST(OneShotTimerTest, FiresOnceOnAWorkerThread) {
  std::atomic<int> count{0};
  std::promise<std::thread::id> firedOn;
  OneShotTimer timer([&] {
    // A promise can be set only once and throws the second time, so a repeated firing is left to
    // show in the count.
    if (count++ == 0) firedOn.set_value(std::this_thread::get_id());
  });
  EXPECT_FALSE(timer.IsRunning());
  timer.Start(10);
  EXPECT_TRUE(timer.IsRunning());
  auto fired = firedOn.get_future();
  ASSERT_EQ(fired.wait_for(30000ms), std::future_status::ready);
  EXPECT_NE(fired.get(), std::this_thread::get_id());
  // The promise is set inside the callback, which may not have returned yet, so the end of the run
  // is polled for.
  EXPECT_TRUE(WaitFor([&] { return !timer.IsRunning(); }));
  std::this_thread::sleep_for(60ms);
  EXPECT_EQ(count, 1);
}

TEST(OneShotTimerTest, RestartCountsFromTheRestart) {
  std::atomic<int> count{0};
  std::atomic<SteadyClock::rep> firedAt{0};
  OneShotTimer timer([&] {
    // The time is stored before the count goes up, so a waiter that sees count > 0 also reads a
    // valid time.
    firedAt = SteadyClock::now().time_since_epoch().count();
    ++count;
  });
  // The restart comes 100 ms in, far inside the first 1.5 s even on a busy machine.
  timer.Start(1500);
  std::this_thread::sleep_for(100ms);
  // Taken before the second start, so the measured span can only be longer than the timer's own. A
  // first deadline that survived the restart would give about 1400 ms and fail.
  auto restarted = SteadyClock::now();
  timer.Start(1500);
  ASSERT_TRUE(WaitFor([&] { return count > 0; }));
  // A timer never fires early, so only a lower bound is checked.
  EXPECT_GE(SteadyClock::time_point(SteadyClock::duration(firedAt.load())) - restarted, 1500ms);
  std::this_thread::sleep_for(60ms);
  EXPECT_EQ(count, 1);
}

TEST(OneShotTimerTest, StopPreventsTheRunAndTheTimerCanStartAgain) {
  std::atomic<int> count{0};
  OneShotTimer timer([&] { ++count; });
  timer.Start(40);
  timer.Stop();
  EXPECT_FALSE(timer.IsRunning());
  // Three times the 40 ms delay, so a firing that Stop failed to cancel has time to show.
  std::this_thread::sleep_for(120ms);
  EXPECT_EQ(count, 0);
  timer.Start(1);
  EXPECT_TRUE(WaitFor([&] { return count == 1; }));
}

TEST(OneShotTimerTest, DestructorWaitsForARunningCallback) {
  std::atomic<bool> started{false}, finished{false};
  auto timer = std::make_unique<OneShotTimer>([&] {
    started = true;
    std::this_thread::sleep_for(100ms);
    finished = true;
  });
  timer->Start(0);
  ASSERT_TRUE(WaitFor([&] { return started.load(); }));
  // The callback is still inside its 100 ms sleep here, so finished can be true on the next line
  // only if the destructor waited.
  timer.reset();
  EXPECT_TRUE(finished);
}

TEST(OneShotTimerTest, CallbackMayRestartOrDestroyItsOwnTimer) {
  std::atomic<int> count{0};
  std::unique_ptr<OneShotTimer> timer;
  std::atomic<bool> destroyed{false};
  timer = std::make_unique<OneShotTimer>([&] {
    // Runs 1 and 2 start the timer again from inside its callback; run 3 destroys it.
    if (++count < 3) {
      timer->Start(1);
    } else {
      timer.reset();  // must neither deadlock nor free what is still running
      destroyed = true;
    }
  });
  timer->Start(20);
  // Waits for the flag and not for the count, which reaches 3 before the reset. After setting the
  // flag the callback touches no local.
  ASSERT_TRUE(WaitFor([&] { return destroyed.load(); }));
  EXPECT_EQ(count, 3);
}

TEST(OneShotTimerTest, SlowCallbackDoesNotHoldUpOtherTimers) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> slowStarted{false}, fastRan{false};
  OneShotTimer slow([&] {
    slowStarted = true;
    released.wait_for(30000ms);
  });
  OneShotTimer fast([&] { fastRan = true; });
  slow.Start(0);
  ASSERT_TRUE(WaitFor([&] { return slowStarted.load(); }));
  fast.Start(5);
  // Shorter than the 30 s the slow callback may wait, so a fast timer that ran only after the slow
  // one gave up counts as a failure.
  EXPECT_TRUE(WaitFor([&] { return fastRan.load(); }, 20000ms));
  // Lets the slow callback end before the timers are destroyed, since the destructor waits for it.
  release.set_value();
}

// Collects log lines under a mutex, because timer callbacks log from a worker thread while the
// test reads on its own.
class RecordingHandler : public LogHandler {
 public:
  void LogFormat(LogType, std::string_view message) override {
    std::lock_guard lock(mutex);
    lines.emplace_back(message);
  }
  void LogException(const std::exception& ex, std::string_view) override {
    std::lock_guard lock(mutex);
    lines.emplace_back(ex.what());
  }
  std::mutex mutex;
  std::vector<std::string> lines;
};

TEST(OneShotTimerTest, ExceptionInACallbackIsLoggedAndTheTimerStaysUsable) {
  auto handler = std::make_shared<RecordingHandler>();
  Debug::SetHandler(handler);
  std::atomic<int> count{0};
  OneShotTimer timer([&] {
    if (count++ == 0) throw std::runtime_error("boom in timer");
  });
  timer.Start(1);
  ASSERT_TRUE(WaitFor([&] { return count == 1; }));
  timer.Start(1);
  EXPECT_TRUE(WaitFor([&] { return count == 2; }));
  Debug::SetHandler(nullptr);
  std::lock_guard lock(handler->mutex);
  ASSERT_EQ(handler->lines.size(), 1u);
  EXPECT_EQ(handler->lines[0], "boom in timer");
}

// ---- ReaderWriterLock ----

// Holds the read side on another thread until released.
class ReaderThread {
 public:
  // Returns only once the other thread holds the read lock, so a test can rely on it from the next
  // line on.
  explicit ReaderThread(ReaderWriterLock& lock)
      : thread_([this, &lock] {
          ReadGuard guard(lock);
          held_.set_value();
          release_.get_future().wait();
        }) {
    held_.get_future().wait();
  }
  ~ReaderThread() { Release(); }
  void Release() {
    // Makes a second call harmless: the destructor calls this again after a manual release, and
    // setting the promise twice would throw.
    if (!thread_.joinable()) return;
    release_.set_value();
    thread_.join();
  }

 private:
  // Declared before the thread, because members are built in this order and the thread uses both
  // promises at once.
  std::promise<void> held_, release_;
  std::thread thread_;
};

TEST(ReaderWriterLockTest, WriteTryEnterTimesOutWhileAReaderHolds) {
  ReaderWriterLock lock;
  ReaderThread reader(lock);
  auto start = SteadyClock::now();
  EXPECT_FALSE(lock.TryEnterWriteLock(50ms));
  EXPECT_GE(SteadyClock::now() - start, 45ms);
  {
    WriteGuard guard(lock, 10ms);
    EXPECT_FALSE(guard.Owns());
  }
  EXPECT_TRUE(lock.TryEnterReadLock(10ms));  // readers share
  // Given back by hand, as no guard owns it; kept, it would block the writer below.
  lock.ExitReadLock();
  reader.Release();
  WriteGuard guard(lock, 30000ms);  // the reader lets go at once; the limit is for a busy machine
  EXPECT_TRUE(guard.Owns());
  EXPECT_TRUE(lock.IsWriteLockHeld());
}

TEST(ReaderWriterLockTest, WriterExcludesOthersAndRefusesRecursion) {
  ReaderWriterLock lock;
  {
    WriteGuard guard(lock);
    EXPECT_TRUE(lock.IsWriteLockHeld());
    // A thread that already holds the write lock gets an exception where waiting for itself would
    // never end.
    EXPECT_THROW(lock.EnterWriteLock(), std::system_error);
    EXPECT_THROW(lock.TryEnterWriteLock(1ms), std::system_error);
    EXPECT_THROW(lock.EnterReadLock(), std::system_error);
    std::thread other([&] {
      // Asks about the calling thread, so it is false here although the lock is held elsewhere.
      EXPECT_FALSE(lock.IsWriteLockHeld());
      EXPECT_FALSE(lock.TryEnterReadLock(20ms));
      EXPECT_FALSE(lock.TryEnterWriteLock(20ms));
    });
    other.join();
  }
  EXPECT_FALSE(lock.IsWriteLockHeld());
  EXPECT_THROW(lock.ExitWriteLock(), std::system_error);  // not held
  // Shows that the refused and timed-out attempts left nothing behind that keeps a new writer out.
  std::thread other([&] {
    EXPECT_TRUE(lock.TryEnterWriteLock(100ms));
    lock.ExitWriteLock();
  });
  other.join();
}

}  // namespace
}  // namespace engine
