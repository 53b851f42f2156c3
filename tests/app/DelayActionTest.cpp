/*
 * Checks how keyed calls are held back: Debounce waits until calls for a key have paused and then
 * runs on a timer thread, while Throttle runs the first call at once on the caller's thread and
 * drops others within its window. Callbacks record themselves in a locked Runs object, which the
 * test thread waits on and then copies. Lower time bounds are strict, but waits allow up to 30
 * seconds, so a slow machine does not fail them. The last tests cover handing debounced work to
 * the main thread and the stored actions of TaskManager.
 */
#include "app/DelayAction.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/TaskManager.h"
#include "support/engine/WorldTest.h"
#include "engine/Log.h"
#include "engine/Threads.h"

namespace delay_action_test {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using Corvane::DelayAction;

// Keys are process-wide: every test uses its own.
std::string UniqueKey(const std::string& base) {
  // The counter is shared by all bases, so two calls never give the same key: "a#1" may be
  // followed by "b#2". It is atomic, so calls from several threads are fine too.
  static std::atomic<int> next{0};
  return base + "#" + std::to_string(next++);
}

// Records callback runs from any thread and lets the test wait for them.
class Runs {
 public:
  // Time and thread are taken on the calling thread, which is how the tests learn where and when a
  // callback ran.
  void Add(std::string what) {
    std::lock_guard lock(mutex_);
    runs_.push_back({std::move(what), Clock::now(), std::this_thread::get_id()});
    changed_.notify_all();
  }
  // Waits until at least `count` runs happened, at most `timeout`.
  bool WaitFor(size_t count, milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // The condition is checked before waiting, so runs that came earlier count and a stray wake-up
    // does no harm. The result is false if the time runs out first.
    return changed_.wait_for(lock, timeout, [&] { return runs_.size() >= count; });
  }
  struct Run {
    std::string what;
    Clock::time_point at;
    std::thread::id thread;
  };
  // Returns a copy made under the lock, so the test can read it while timer threads go on adding
  // runs.
  std::vector<Run> Snapshot() {
    std::lock_guard lock(mutex_);
    return runs_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Run> runs_;
};

// Cuts fractions of a millisecond off: 1000.9 ms becomes 1000, which still passes a check for at
// least 1000.
long long MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration_cast<milliseconds>(to - from).count();
}

// A log handler that may be called from timer threads.
class QuietHandler : public engine::LogHandler {
 public:
  void LogFormat(engine::LogType, std::string_view) override {}
  void LogException(const std::exception&, std::string_view) override { ++exceptions; }
  std::atomic<int> exceptions{0};
};

TEST(DelayActionTest, ABurstRunsOnceTheFirstCallbackAfterTheLastCall) {
  const std::string key = UniqueKey("burst");
  // The callbacks share ownership of the record, so one that runs late still has somewhere to
  // write.
  auto runs = std::make_shared<Runs>();
  Clock::time_point lastCall;
  for (int i = 0; i < 3; ++i) {
    // Each pause of 400 ms is shorter than the 1000 ms delay, so every further call restarts the
    // wait. With calls at about 0, 400 and 800 ms, the run comes at about 1800 ms.
    if (i > 0) std::this_thread::sleep_for(milliseconds(400));
    // Taken before the call, so the measured gap cannot come out shorter than the real delay.
    lastCall = Clock::now();
    DelayAction::Debounce(key, 1000, [runs, i] { runs->Add("call " + std::to_string(i)); });
  }
  ASSERT_TRUE(runs->WaitFor(1, milliseconds(30000)));
  const auto snapshot = runs->Snapshot();
  ASSERT_EQ(snapshot.size(), 1u) << "one run for the whole burst";
  // Later calls move the time but do not replace the work: the callback of the first call is the
  // one that runs.
  EXPECT_EQ(snapshot[0].what, "call 0");
  EXPECT_GE(MsBetween(lastCall, snapshot[0].at), 1000) << "counted from the last call";
  EXPECT_NE(snapshot[0].thread, std::this_thread::get_id()) << "debounced work runs on a timer thread";
}

TEST(DelayActionTest, KeysAreIndependent) {
  const std::string a = UniqueKey("a");
  const std::string b = UniqueKey("b");
  auto runs = std::make_shared<Runs>();
  const auto start = Clock::now();
  // a's time leaves a busy machine ample room for the 50 ms pause before its restart.
  DelayAction::Debounce(a, 1000, [runs] { runs->Add("a"); });
  DelayAction::Debounce(b, 100, [runs] { runs->Add("b"); });
  std::this_thread::sleep_for(milliseconds(50));
  DelayAction::Debounce(a, 1000, [runs] { runs->Add("a again"); });  // restarts a only
  ASSERT_TRUE(runs->WaitFor(2, milliseconds(30000)));
  const auto snapshot = runs->Snapshot();
  ASSERT_EQ(snapshot.size(), 2u);
  EXPECT_EQ(snapshot[0].what, "b");
  EXPECT_EQ(snapshot[1].what, "a");
  EXPECT_GE(MsBetween(start, snapshot[0].at), 100);
  // The second call at 50 ms or later restarts the 1000 ms, which gives at least 1050 ms from the
  // start. Key b is not held back by it and runs first.
  EXPECT_GE(MsBetween(start, snapshot[1].at), 1050);
}

// The test tools' frame stepper waits while a debounce counts or its callback
// runs (the download-finish refresh hops to the main thread from there).
TEST(DelayActionTest, ADebounceIsPendingUntilItsCallbackHasReturned) {
  EXPECT_FALSE(DelayAction::AnyDebouncePending());
  // Two promises hold the callback at a known point: entered tells the test that it is running,
  // and release lets it return. Without them the test could look too late.
  std::promise<void> entered;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> pendingInside{false};
  DelayAction::Debounce(UniqueKey("pending"), 10, [&, released] {
    pendingInside = DelayAction::AnyDebouncePending();
    entered.set_value();
    released.wait();
  });
  EXPECT_TRUE(DelayAction::AnyDebouncePending()) << "counting";
  ASSERT_EQ(entered.get_future().wait_for(milliseconds(30000)), std::future_status::ready);
  EXPECT_TRUE(pendingInside) << "its key has gone, its callback still runs";
  release.set_value();
  // The callback returns some time after release, so the test polls for the end. This wait also
  // keeps the locals that the callback uses by reference alive until it is done.
  const auto end = Clock::now() + milliseconds(30000);
  while (DelayAction::AnyDebouncePending() && Clock::now() < end) std::this_thread::sleep_for(milliseconds(1));
  EXPECT_FALSE(DelayAction::AnyDebouncePending());
}

TEST(DelayActionTest, ACallbackThatThrowsDoesNotRunAgainAndTheKeyStartsAfresh) {
  auto quiet = std::make_shared<QuietHandler>();
  // The handler is global, so the earlier one is kept and put back before the checks.
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(quiet);
  const std::string key = UniqueKey("throws");
  auto runs = std::make_shared<Runs>();
  DelayAction::Debounce(key, 20, [runs] {
    runs->Add("throwing");
    throw std::runtime_error("debounced work failed");
  });
  ASSERT_TRUE(runs->WaitFor(1, milliseconds(30000)));
  // The record is written before the throw, so the first callback may still be unwinding here. Its
  // key is already free, and this call starts a new wait with its own callback.
  DelayAction::Debounce(key, 20, [runs] { runs->Add("next"); });
  ASSERT_TRUE(runs->WaitFor(2, milliseconds(30000)));
  // Several times the 20 ms delay, so a wrongly repeated run would show up in the snapshot.
  std::this_thread::sleep_for(milliseconds(150));
  engine::Debug::SetHandler(previous);
  const auto snapshot = runs->Snapshot();
  ASSERT_EQ(snapshot.size(), 2u);
  EXPECT_EQ(snapshot[1].what, "next");
  EXPECT_EQ(quiet->exceptions.load(), 1) << "the failure is reported once";
}

TEST(DelayActionTest, ThrottleRunsTheFirstCallAtOnceAndDropsTheRestOfTheWindow) {
  const std::string key = UniqueKey("throttle");
  auto runs = std::make_shared<Runs>();
  DelayAction::Throttle(key, 200, [runs] { runs->Add("first"); });
  // Ran before Throttle returned, on this thread.
  auto snapshot = runs->Snapshot();
  ASSERT_EQ(snapshot.size(), 1u);
  EXPECT_EQ(snapshot[0].thread, std::this_thread::get_id());
  DelayAction::Throttle(key, 200, [runs] { runs->Add("dropped"); });
  // Well past the 200 ms window. The dropped call does not catch up when the window ends: the
  // snapshot below holds just two runs.
  std::this_thread::sleep_for(milliseconds(600));
  DelayAction::Throttle(key, 200, [runs] { runs->Add("after the window"); });
  snapshot = runs->Snapshot();
  ASSERT_EQ(snapshot.size(), 2u);
  EXPECT_EQ(snapshot[1].what, "after the window");
}

// Hands work to the main thread (the frame loop's) and waits for it.
class MainThreadInvoker : public Corvane::IActionInvoker {
 public:
  bool InvokeRequired() const override { return !engine::MainThreadDispatcher::IsMainThread(); }
  // Blocks the timer thread until the main thread has run the action, or for 30 seconds at most.
  // The posted work shares ownership of the promise, so it can still set it after the wait has
  // given up.
  void Invoke(const std::function<void()>& action) override {
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    engine::MainThreadDispatcher::Post([action, done] {
      action();
      done->set_value();
    });
    finished.wait_for(std::chrono::seconds(30));
  }
};

class DelayActionWorldTest : public testsupport::WorldTest {};

TEST_F(DelayActionWorldTest, AnInvokerRunsDebouncedWorkOnTheMainThread) {
  // Makes the test thread the main thread, so that InvokeRequired is true on the timer thread and
  // the work is posted over.
  engine::MainThreadDispatcher::MarkMainThread();
  const std::string key = UniqueKey("invoker");
  auto runs = std::make_shared<Runs>();
  DelayAction::ForDebounce(key)->Debounce(key, 20, std::make_shared<MainThreadInvoker>(), [runs] { runs->Add("main"); });
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  // The posted work needs the frame loop to run, so the test keeps stepping. Blocking in WaitFor
  // would stop the very thread that has to do the work.
  while (runs->Snapshot().empty() && Clock::now() < deadline) {
    Step();
    std::this_thread::sleep_for(milliseconds(5));
  }
  const auto snapshot = runs->Snapshot();
  ASSERT_EQ(snapshot.size(), 1u);
  EXPECT_EQ(snapshot[0].thread, std::this_thread::get_id());
}

// ---- the task queue ----

class CountingTask : public TaskBaseActoin {
 public:
  // The counter is borrowed, not owned, so it has to outlive the stored task.
  explicit CountingTask(int* runs, bool fail = false) : runs(runs), fail(fail) {}
  void Execute() override {
    // Counted before the throw, so failed attempts show up in the tests as well.
    ++*runs;
    if (fail) throw std::runtime_error("task failed");
  }
  int* runs;
  bool fail;
};

class TaskManagerTest : public testsupport::WorldTest {};

// With two actions under one key, the first runs once and leaves the key empty. The second
// ExecuteActions call finds nothing to do, and the second action never runs.
TEST_F(TaskManagerTest, TheFirstStoredActionRunsOnceAndIsRemoved) {
  TaskManager& tasks = TaskManager::Instance();
  const std::string key = "OPS_EVENT_TYPE_HALLOWEEN2021";
  EXPECT_FALSE(tasks.CanExecuteActions(key));
  int first = 0, second = 0;
  tasks.AddAction(key, std::make_shared<CountingTask>(&first));
  tasks.AddAction(key, std::make_shared<CountingTask>(&second));
  EXPECT_TRUE(tasks.CanExecuteActions(key));
  tasks.ExecuteActions(key);
  tasks.ExecuteActions(key);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(tasks.CanExecuteActions(key));
}

// An action is removed only after it has finished without an exception. A failing one passes its
// exception to the caller and can be tried again, so two attempts give two runs.
TEST_F(TaskManagerTest, AFailingActionStaysStored) {
  TaskManager& tasks = TaskManager::Instance();
  int runs = 0;
  tasks.AddAction("k", std::make_shared<CountingTask>(&runs, true));
  EXPECT_THROW(tasks.ExecuteActions("k"), std::runtime_error);
  EXPECT_TRUE(tasks.CanExecuteActions("k"));
  EXPECT_THROW(tasks.ExecuteActions("k"), std::runtime_error);
  EXPECT_EQ(runs, 2);
}

}  // namespace

}  // namespace delay_action_test
