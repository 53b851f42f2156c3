/*
 * Runs recording tasks through the background worker while the tests step the world frame by
 * frame. A task given to AddTask executes on the worker thread once a frame has started that
 * thread, and its finish step then runs inside Step on the test's own thread. Both halves write to
 * a Journal owned by the fixture, which the tests compare with the expected order. Waiting with
 * frames lets finish steps through, while waiting without frames lets only the worker advance.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "sdk/AsyncTaskManager.h"
#include "support/engine/WorldTest.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace {

using namespace CorvaneKit::AsyncTask;
using namespace std::chrono_literals;

// What the tasks did, shared between the worker and the main thread.
struct Journal {
  // Guards executed and executedOn, which the worker writes. The two finish lists are written
  // without it, because they grow only while the test's own thread is inside Step.
  std::mutex lock;
  std::vector<std::string> executed;
  std::vector<std::string> finished;
  std::vector<std::thread::id> executedOn;
  std::vector<bool> sawException;
  std::size_t ExecutedCount() {
    std::lock_guard g(lock);
    return executed.size();
  }
};

class RecordingTask : public Task {
 public:
  RecordingTask(std::string n, Journal& j) : name(std::move(n)), journal(j) {}
  ::CorvaneKit::AsyncTask::Priority Priority() const override { return Priority::Normal; }
  bool ThreadSafe() const override { return true; }
  void Execute() override {
    // The work runs before the lock is taken, so a slow task does not block ExecutedCount, and a
    // name in executed means that its work has ended.
    if (work) work();
    std::lock_guard g(journal.lock);
    journal.executed.push_back(name);
    // Pushed under the same lock hold as the name, so a reader who has seen a count of 3 also
    // finds three thread ids.
    journal.executedOn.push_back(std::this_thread::get_id());
    // Thrown after the entry is recorded, so a failing task still counts as executed.
    if (failExecute) throw std::runtime_error(name + " failed");
  }
  void OnFinish() override {
    journal.finished.push_back(name);
    journal.sawException.push_back(static_cast<bool>(exception));
    if (failFinish) throw std::runtime_error(name + " finish failed");
  }
  std::string name;
  // Held by reference, so the Journal must outlive the tasks that point to it.
  Journal& journal;
  std::function<void()> work;
  bool failExecute = false, failFinish = false;
};

class AsyncTaskWorkerTest : public testsupport::WorldTest {
 protected:
  // Within the fixture this name hides the task base class: Task("a") is a call that builds a
  // RecordingTask on the shared journal.
  std::shared_ptr<RecordingTask> Task(std::string name) { return std::make_shared<RecordingTask>(std::move(name), journal); }
  // Steps frames until `done`, sleeping a little so the worker gets its passes.
  template <class Pred>
  static bool StepUntil(Pred done, std::chrono::milliseconds limit = 30000ms) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step();
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }
  // Steps no frames, so the condition must be one that the worker thread can make true by itself;
  // a wait for finished tasks would run into the limit.
  static bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 30000ms) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }
  Journal journal;
};

TEST_F(AsyncTaskWorkerTest, TheWorkerIsAPersistentObjectOfItsOwn) {
  AsyncTaskManager* worker = AsyncTaskManager::Instance();
  EXPECT_EQ(worker->gameObject()->Name(), " AsyncTaskManager(Singleton)");
  EXPECT_TRUE(worker->gameObject()->IsPersistent());
  EXPECT_EQ(AsyncTaskManager::Instance(), worker);
  EXPECT_FALSE(worker->IsThreadRunning());  // nothing submitted, nothing started
}

TEST_F(AsyncTaskWorkerTest, TasksRunInOrderOnTheWorkerAndFinishOnePerFrame) {
  AsyncTaskManager* worker = AsyncTaskManager::Instance();
  for (const char* name : {"a", "b", "c"}) worker->AddTask(Task(name));
  EXPECT_FALSE(worker->IsThreadRunning());  // the start waits for the next frame
  Step();  // the start routine's frame: the worker starts after this frame's update
  ASSERT_TRUE(worker->IsThreadRunning());
  // All three tasks execute before another frame runs, so the loop below can tie each finish to
  // one Step: frame 1 gives one entry, frame 3 gives three.
  ASSERT_TRUE(WaitUntil([&] { return journal.ExecutedCount() == 3; }));
  EXPECT_EQ(journal.executed, (std::vector<std::string>{"a", "b", "c"}));
  for (auto id : journal.executedOn) EXPECT_NE(id, std::this_thread::get_id());
  EXPECT_TRUE(journal.finished.empty());
  for (std::size_t frame = 1; frame <= 3; ++frame) {
    Step();
    EXPECT_EQ(journal.finished.size(), frame);
  }
  EXPECT_EQ(journal.finished, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(AsyncTaskWorkerTest, FailuresOfEitherStepEndNothing) {
  AsyncTaskManager* worker = AsyncTaskManager::Instance();
  auto broken = Task("broken");
  broken->failExecute = true;
  auto badFinish = Task("badFinish");
  badFinish->failFinish = true;
  worker->AddTask(broken);
  worker->AddTask(badFinish);
  worker->AddTask(Task("after"));
  ASSERT_TRUE(StepUntil([&] { return journal.finished.size() == 3; }));
  EXPECT_EQ(journal.finished, (std::vector<std::string>{"broken", "badFinish", "after"}));
  // Only a throw from Execute sets the flag. The task that throws in OnFinish has already recorded
  // false by then.
  EXPECT_EQ(journal.sawException, (std::vector<bool>{true, false, false}));
}

TEST_F(AsyncTaskWorkerTest, AddTaskWhileStoppingWaitsForTheOldWorkerAndLosesNothing) {
  AsyncTaskManager* worker = AsyncTaskManager::Instance();
  std::atomic<bool> release{false};
  auto slow = Task("slow");
  slow->work = [&] {
    while (!release) std::this_thread::sleep_for(1ms);
  };
  worker->AddTask(slow);
  ASSERT_TRUE(StepUntil([&] { return worker->IsThreadRunning(); }));
  worker->StopThread();
  worker->AddTask(Task("next"));
  Step(5);  // the old worker is still inside its pass: no second one starts
  // Empty because "slow" records its name only after release, and "next" is queued behind it.
  EXPECT_TRUE(journal.executed.empty());
  release = true;
  ASSERT_TRUE(StepUntil([&] { return journal.finished.size() == 2; }));
  EXPECT_EQ(journal.finished, (std::vector<std::string>{"slow", "next"}));
  EXPECT_TRUE(worker->IsThreadRunning());
}

TEST_F(AsyncTaskWorkerTest, FiveIdleMinutesStopTheWorkerAndNewWorkStartsItAgain) {
  AsyncTaskManager* worker = AsyncTaskManager::Instance();
  worker->AddTask(Task("first"));
  ASSERT_TRUE(StepUntil([&] { return journal.finished.size() == 1; }));
  // Idle time is moved by frame length, not by real waiting: 299 s stays under the 300 s limit,
  // and the 2 s frame further down passes it.
  Step(1, 299.0);
  Step();
  EXPECT_TRUE(worker->IsThreadRunning());
  Step(1, 2.0);
  ASSERT_TRUE(WaitUntil([&] { return !worker->IsThreadRunning(); }));
  worker->AddTask(Task("second"));
  ASSERT_TRUE(StepUntil([&] { return journal.finished.size() == 2; }));
  EXPECT_TRUE(worker->IsThreadRunning());
}

TEST_F(AsyncTaskWorkerTest, DestroyingTheWorkerWaitsForItsThread) {
  AsyncTaskManager* worker = AsyncTaskManager::Instance();
  std::atomic<bool> inside{false};
  auto slow = Task("slow");
  slow->work = [&] {
    inside = true;
    std::this_thread::sleep_for(50ms);
  };
  worker->AddTask(slow);
  // Waits until the task is inside its work, so the destruction below falls in the middle of it.
  ASSERT_TRUE(StepUntil([&] { return inside.load(); }));
  // A weak pointer does not keep the worker alive, so it can show whether the memory was released.
  std::weak_ptr<engine::Object> alive = worker->shared_from_this();
  engine::DestroyImmediate(worker->gameObject());
  // The thread was joined (its task ran to the end) before the memory went.
  EXPECT_EQ(journal.ExecutedCount(), 1u);
  EXPECT_TRUE(alive.expired());
  EXPECT_NE(AsyncTaskManager::Instance(), nullptr);  // a new one on demand
}

}  // namespace
