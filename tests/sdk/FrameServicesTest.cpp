#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sdk/DelayActionManager.h"
#include "sdk/GeneralUpdate.h"
#include "sdk/ManagerBehaviour.h"
#include "sdk/SDKManager.h"
#include "sdk/SingleActionManager.h"
#include "sdk/TimerManager.h"
#include "sdk/Utils.h"
#include "support/engine/WorldTest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Threads.h"
#include "engine/World.h"

namespace {

using namespace CorvaneKit;
using Clock = std::chrono::steady_clock;

class FrameServicesTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::MainThreadDispatcher::MarkMainThread();
    capture = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(capture);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  // Steps 20 ms frames in real time until `done` or `limit` passes.
  template <class Pred>
  static void StepUntil(Pred done, std::chrono::milliseconds limit = std::chrono::milliseconds(30000)) {
    const auto end = Clock::now() + limit;
    while (!done() && Clock::now() < end) {
      engine::World::Step(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Steps real-time frames for `span`.
  static void StepFor(std::chrono::milliseconds span) {
    StepUntil([] { return false; }, span);
  }
  std::shared_ptr<testsupport::CapturingLogHandler> capture;
};

TEST_F(FrameServicesTest, TimerCallbacksGetTheFrameTimeInOrderAndLateOnesStartNextFrame) {
  TimerManager* timers = TimerManager::Instance();
  EXPECT_EQ(timers->gameObject()->Name(), "CorvaneKit.TimerManager (Singleton)");
  EXPECT_TRUE(timers->gameObject()->IsPersistent());
  std::vector<std::string> calls;
  auto first = [&](float dt) {
    calls.push_back("first " + std::to_string(static_cast<int>(dt * 1000 + 0.5f)));
    if (calls.size() == 1) timers->AddDelegate([&](float) { calls.push_back("late"); });
  };
  timers->AddDelegate(first);
  timers->AddDelegate(nullptr);  // ignored
  timers->AddDelegate([&](float) { calls.push_back("second"); });
  Step(1, 0.05);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 50", "second"}));
  calls.clear();
  Step(1, 0.02);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 20", "second", "late"}));
}

// Callbacks run where they are kept: one that appends many others while it
// runs still reads its own captures afterwards (small captures sit inside the
// callback, so a list that moved it would be caught by the sanitizer build),
// and every appended one starts the next frame, in order.
TEST_F(FrameServicesTest, TimerCallbacksAppendingManyWhileRunningKeepTheirOwnStateAndOrder) {
  struct State {
    TimerManager* timers;
    std::vector<int> calls;
    bool grown = false;
  } state{TimerManager::Instance(), {}};
  state.timers->AddDelegate([s = &state, tag = 7](float) {
    if (!std::exchange(s->grown, true))
      for (int i = 1; i <= 300; ++i) s->timers->AddDelegate([s, i](float) { s->calls.push_back(i); });
    s->calls.push_back(tag == 7 ? 0 : -1);
  });
  Step();
  EXPECT_EQ(state.calls, std::vector<int>{0});
  state.calls.clear();
  Step();
  ASSERT_EQ(state.calls.size(), 301u);
  for (int i = 0; i <= 300; ++i) EXPECT_EQ(state.calls[static_cast<std::size_t>(i)], i);
}

TEST_F(FrameServicesTest, AThrowingTimerCallbackEndsOnlyThatFramesStep) {
  TimerManager* timers = TimerManager::Instance();
  int frame = 0, before = 0, after = 0;
  timers->AddDelegate([&](float) { ++before; });
  timers->AddDelegate([&](float) {
    if (++frame == 1) throw std::runtime_error("timer failed");
  });
  timers->AddDelegate([&](float) { ++after; });
  Step();
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(capture->Contains("timer failed"));
  Step();
  EXPECT_EQ(before, 2);
  EXPECT_EQ(after, 1);
}

TEST_F(FrameServicesTest, ManagerBehaviourForwardsFocusAndPauseAndHostsRoutines) {
  ManagerBehaviour* host = ManagerBehaviour::Instance();
  std::vector<std::string> notices;
  host->AddApplicationFocusDelegate([&](bool f) { notices.push_back(f ? "focus" : "blur"); });
  host->AddApplicationFocusDelegate(nullptr);
  host->AddApplicationPauseDelegate([&](bool p) { notices.push_back(p ? "pause" : "resume"); });
  host->AddApplicationPauseDelegate([&](bool) { notices.push_back("pause2"); });
  Step();  // the engine's notices reach started behaviours
  engine::World::SendApplicationFocus(false);
  engine::World::SendApplicationPause(true);
  engine::World::SendApplicationPause(false);
  engine::World::SendApplicationFocus(true);
  EXPECT_EQ(notices, (std::vector<std::string>{"blur", "pause", "pause2", "resume", "pause2", "focus"}));

  int steps = 0;
  auto routine = [](int& n) -> engine::Routine {
    for (n = 1; n < 3; ++n) co_await engine::NextFrame{};
  };
  host->StartRoutine(routine(steps));
  EXPECT_EQ(steps, 1);
  Step(2);
  EXPECT_EQ(steps, 3);
}

TEST_F(FrameServicesTest, GeneralUpdateRunsItsActionsEveryFrameInOrder) {
  std::string trail;
  GeneralUpdate::Instance()->Register([&] { trail += "a"; });
  GeneralUpdate::Instance()->Register(nullptr);
  GeneralUpdate::Instance()->Register([&] { trail += "b"; });
  Step(2);
  EXPECT_EQ(trail, "abab");
}

TEST_F(FrameServicesTest, SDKManagerAttachesByName) {
  auto* go = engine::GameObject::Create("sdk");
  EXPECT_NE(dynamic_cast<SDKManager*>(go->AddComponentByName("SDKManager")), nullptr);
  Step();
}

TEST_F(FrameServicesTest, DebounceBelowOneMillisecondRunsAtOnceAndEmptyCallsDoNothing) {
  auto& delay = DelayActionManager::Instance();
  int runs = 0;
  delay.DebounceInMainThread("k", 5000, [&] { runs += 100; });
  delay.DebounceInMainThread("k", 0, [&] { ++runs; });
  EXPECT_EQ(runs, 1);  // at once; the pending entry of "k" is left alone
  delay.DebounceInMainThread("", 1, [&] { ++runs; });
  delay.DebounceInMainThread("empty", 1, nullptr);
  StepFor(std::chrono::milliseconds(200));
  EXPECT_EQ(runs, 1);
}

TEST_F(FrameServicesTest, DebounceOfOneMillisecondRunsAtTheNextCheckOnTheMainThread) {
  auto& delay = DelayActionManager::Instance();
  int runs = 0;
  std::thread::id ranOn;
  std::thread worker([&] {
    delay.DebounceInMainThread("carry", 1, [&] {
      ++runs;
      ranOn = std::this_thread::get_id();
    });
  });
  worker.join();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Checks run once 0.1 s of frame time has built up: not within 5 frames of 1/60 s.
  Step(5);
  EXPECT_EQ(runs, 0);
  Step(3);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  Step(10);
  EXPECT_EQ(runs, 1);
}

TEST_F(FrameServicesTest, ActionsNotYetDueAreSeenUntilTheirTimeHasCome) {
  auto& delay = DelayActionManager::Instance();
  EXPECT_FALSE(DelayActionManager::HasActionsNotYetDue());
  int runs = 0;
  delay.DebounceInMainThread("soon", 50, [&] { ++runs; });
  EXPECT_TRUE(DelayActionManager::HasActionsNotYetDue());
  // Frames alone do not make it due; the wall clock does.
  Step(3);
  StepUntil([&] { return !DelayActionManager::HasActionsNotYetDue(); });
  StepUntil([&] { return runs == 1; });
  EXPECT_FALSE(DelayActionManager::HasActionsNotYetDue());
}

TEST_F(FrameServicesTest, RepeatedDebounceRunsOnlyTheLastActionTimeAfterTheLastCall) {
  auto& delay = DelayActionManager::Instance();
  std::vector<int> ran;
  Clock::time_point lastCall, ranAt;
  // The calls come 150 ms apart, far inside the 2 s debounce even on a busy machine.
  for (int i = 1; i <= 3; ++i) {
    delay.DebounceInMainThread("ad", 2000, [&, i] {
      ran.push_back(i);
      ranAt = Clock::now();
    });
    lastCall = Clock::now();
    if (i < 3) StepFor(std::chrono::milliseconds(150));
  }
  StepUntil([&] { return !ran.empty(); });
  StepFor(std::chrono::milliseconds(150));
  ASSERT_EQ(ran, (std::vector<int>{3}));
  // Counted from the last call (from the first it would be about 1.7 s).
  const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(ranAt - lastCall).count();
  EXPECT_GE(late, 1995);
}

TEST_F(FrameServicesTest, AThrowingDebouncedActionRunsOnceAndOthersStillRun) {
  auto& delay = DelayActionManager::Instance();
  int throws = 0, others = 0;
  delay.DebounceInMainThread("bad", 1, [&] {
    ++throws;
    throw std::runtime_error("debounced action failed");
  });
  delay.DebounceInMainThread("good", 1, [&] { ++others; });
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  StepUntil([&] { return others == 1; });
  StepFor(std::chrono::milliseconds(300));
  EXPECT_EQ(throws, 1);
  EXPECT_EQ(others, 1);
  EXPECT_TRUE(capture->Contains("debounced action failed"));
}

TEST_F(FrameServicesTest, AnActionThatSchedulesItsOwnKeyKeepsTheNewSchedule) {
  auto& delay = DelayActionManager::Instance();
  int runs = 0;
  std::function<void()> again = [&] {
    if (++runs < 3) delay.DebounceInMainThread("loop", 1, again);
  };
  delay.DebounceInMainThread("loop", 1, again);
  StepUntil([&] { return runs == 3; });
  EXPECT_EQ(runs, 3);
}

TEST_F(FrameServicesTest, FirstUseFromAWorkerThreadRegistersOnTheMainThread) {
  std::atomic<bool> ran{false};
  std::thread worker([&] { DelayActionManager::Instance().DebounceInMainThread("w", 1, [&] { ran = true; }); });
  worker.join();
  EXPECT_FALSE(TimerManager::HasInstance());  // no engine object made off the main thread
  StepUntil([&] { return ran.load(); });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(TimerManager::HasInstance());
}

// A world reset before the main thread took over a manager first used on a
// worker takes the manager with it: the next world's manager is stepped and
// holds nothing of the old one (a frozen key, a pending action).
TEST_F(FrameServicesTest, ManagersFirstUsedOnAWorkerGoWithAResetThatComesBeforeAFrame) {
  std::atomic<int> oldRan{0};
  std::thread worker([&] {
    DelayActionManager::Instance().DebounceInMainThread("w", 1, [&] { ++oldRan; });
    SingleActionManager::Instance().ExecuteOnceInFreezeTime("k", 600000, [] {});
  });
  worker.join();
  engine::World::Reset();
  engine::MainThreadDispatcher::MarkMainThread();

  bool ran = false;
  DelayActionManager::Instance().DebounceInMainThread("w", 1, [&] { ran = true; });
  StepUntil([&] { return ran; });
  EXPECT_TRUE(ran) << "the new world's manager is stepped";
  EXPECT_EQ(oldRan, 0) << "the old world's action went with it";
  bool thawed = false;
  SingleActionManager::Instance().ExecuteOnceInFreezeTime("k", 600000, [&] { thawed = true; });
  EXPECT_TRUE(thawed) << "the old world's freeze went with it";
}

TEST_F(FrameServicesTest, ExecuteOnceInFreezeTimeDropsRepeatsUntilTheFreezeIsOverAndChecked) {
  auto& once = SingleActionManager::Instance();
  std::vector<std::string> ran;
  // A freeze far longer than the 100 ms stepped before the second try, even on a busy machine.
  once.ExecuteOnceInFreezeTime("k", 2000, [&] { ran.push_back("first"); });
  once.ExecuteOnceInFreezeTime("k", 2000, [&] { ran.push_back("dropped"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  // Not thawed before its time, thawed by the first check after it.
  StepFor(std::chrono::milliseconds(100));
  once.ExecuteOnceInFreezeTime("k", 2000, [&] { ran.push_back("still frozen"); });
  StepFor(std::chrono::milliseconds(2100));
  once.ExecuteOnceInFreezeTime("k", 2000, [&] { ran.push_back("again"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "again"}));

  // No freeze for 0 or less; empty keys and actions do nothing.
  for (int freeze : {0, -5}) {
    const std::string key = "free" + std::to_string(freeze);
    once.ExecuteOnceInFreezeTime(key, freeze, [&] { ran.push_back(key); });
    once.ExecuteOnceInFreezeTime(key, freeze, [&] { ran.push_back(key); });
  }
  once.ExecuteOnceInFreezeTime("", 100, [&] { ran.push_back("empty"); });
  once.ExecuteOnceInFreezeTime("x", 100, nullptr);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "again", "free0", "free0", "free-5", "free-5"}));
}

}  // namespace
