// Routine waits and lifetimes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "support/engine/WorldTest.h"
#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

class RoutineTest : public testsupport::WorldTest {
 public:
  Host* MakeHost(const char* name = "Host") { return GameObject::Create(name)->AddComponent<Host>(); }
  std::vector<std::string> log;
  void Note(const std::string& s) { log.push_back(s + "@" + std::to_string(Time::FrameCount())); }
};

Routine Steps(RoutineTest* t, std::function<void(const std::string&)> note) {
  note("begin");
  co_await NextFrame{};
  note("next");
  co_await EndOfFrame{};
  note("end");
  (void)t;
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNextFrameWaitsAFrame) {
  Host* h = MakeHost();
  auto note = [this](const std::string& s) { Note(s); };
  h->StartRoutine(Steps(this, note));
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0"}));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0", "next@1", "end@1"}));
}

TEST_F(RoutineTest, EndOfFrameComesAfterUpdateAndLateUpdate) {
  struct Probe : Behaviour {
    RoutineTest* t;
    void Update() override { t->log.push_back("Update"); }
    void LateUpdate() override { t->log.push_back("LateUpdate"); }
  };
  auto* p = GameObject::Create("P")->AddComponent<Probe>();
  p->t = this;
  Step();
  log.clear();
  auto routine = [](RoutineTest* t) -> Routine {
    co_await EndOfFrame{};
    t->log.push_back("EndOfFrame");
  };
  // Started between frames: its end-of-frame wait ends with the next frame.
  p->StartRoutine(routine(this));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Update", "LateUpdate", "EndOfFrame"}));
}

TEST_F(RoutineTest, ScaledWaitsStopUnderTimeScaleZeroWhileRealtimeWaitsGoOn) {
  Host* h = MakeHost();
  bool scaledDone = false, realDone = false;
  auto scaled = [](bool* done) -> Routine { co_await WaitForSeconds{1.0}; *done = true; };
  auto real = [](bool* done) -> Routine { co_await WaitForSecondsRealtime{1.0}; *done = true; };
  h->StartRoutine(scaled(&scaledDone));
  h->StartRoutine(real(&realDone));
  Time::SetTimeScale(0);
  Step(30, 0.05);  // 1.5 real seconds
  EXPECT_FALSE(scaledDone);
  EXPECT_TRUE(realDone);
  Time::SetTimeScale(2);
  Step(9, 0.05);  // 0.9 scaled seconds
  EXPECT_FALSE(scaledDone);
  Step(2, 0.05);
  EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, WaitTable) {
  struct Case {
    const char* name;
    std::function<Routine(bool*, bool*)> make;
    int framesUntilDone;  // at 0.1 s per frame
  };
  auto flag = std::make_shared<bool>(false);
  std::vector<Case> cases = {
      {"seconds 0.25", [](bool*, bool* done) -> Routine { co_await WaitForSeconds{0.25}; *done = true; }, 3},
      {"zero seconds still waits a frame", [](bool*, bool* done) -> Routine { co_await WaitForSeconds{0}; *done = true; }, 1},
      {"until flag", [](bool* cond, bool* done) -> Routine {
         co_await WaitUntil{[cond] { return *cond; }};
         *done = true;
       }, -1},
  };
  for (auto& c : cases) {
    World::Reset();
    Host* h = MakeHost();
    bool cond = false, done = false;
    h->StartRoutine(c.make(&cond, &done));
    if (c.framesUntilDone < 0) {
      Step(5, 0.1);
      EXPECT_FALSE(done) << c.name;
      cond = true;
      Step(1, 0.1);
      EXPECT_TRUE(done) << c.name;
      continue;
    }
    Step(c.framesUntilDone - 1, 0.1);
    EXPECT_FALSE(done) << c.name;
    Step(1, 0.1);
    EXPECT_TRUE(done) << c.name;
  }
}

// What a condition captures is destroyed exactly once, whether the routine's
// wait ends, the host goes or the routine is stopped mid-wait. (GCC 12 ran the
// destructors of an aggregate-initialised temporary in a co_await twice, a
// braced wait or a lambda's captures alike: the release game freed a level
// window's state twice and crashed.) A condition that owns something goes in
// named; as a temporary it does not compile.
TEST_F(RoutineTest, AConditionsCapturesAreDestroyedOnce) {
  struct Counted {
    int* live;
    explicit Counted(int* l) : live(l) { ++*live; }
    Counted(const Counted& o) : live(o.live) { ++*live; }
    ~Counted() { --*live; }
  };
  using Owning = decltype([p = std::make_shared<bool>()] { return *p; });
  using Plain = decltype([p = static_cast<bool*>(nullptr)] { return *p; });
  static_assert(!std::is_constructible_v<WaitUntil, Owning>);
  static_assert(std::is_constructible_v<WaitUntil, Owning&> && std::is_constructible_v<WaitUntil, const Owning&>);
  static_assert(std::is_constructible_v<WaitUntil, Plain> && std::is_constructible_v<WaitUntil, bool (*)()>);
  enum class End { WaitHolds, HostDestroyed, Stopped };
  for (End end : {End::WaitHolds, End::HostDestroyed, End::Stopped}) {
    World::Reset();
    Host* h = MakeHost();
    int live = 0;
    auto flag = std::make_shared<bool>(false);
    auto waits = [](int* live, std::shared_ptr<bool> flag) -> Routine {
      for (int i = 0; i < 3; ++i) {
        Counted token(live);
        auto condition = [token, flag] { return *flag; };
        co_await WaitUntil{condition};
        *flag = false;
      }
    };
    RoutineHandle handle = h->StartRoutine(waits(&live, flag));
    Step(2, 0.1);
    EXPECT_EQ(live, 3) << static_cast<int>(end);  // the loop's token, the condition's and the wait's copies
    if (end == End::WaitHolds) {
      for (int i = 0; i < 3; ++i) {
        *flag = true;
        Step(1, 0.1);
      }
      EXPECT_FALSE(handle.IsRunning());
    } else if (end == End::HostDestroyed) {
      Destroy(h->gameObject());
      Step(1, 0.1);
    } else {
      h->StopRoutine(handle);
      Step(1, 0.1);
    }
    EXPECT_EQ(live, 0) << static_cast<int>(end);
    EXPECT_EQ(flag.use_count(), 1) << static_cast<int>(end);
  }
}

TEST_F(RoutineTest, WaitingForAnotherRoutineAndForAnAsyncOperation) {
  Host* h = MakeHost();
  auto op = std::make_shared<AsyncOperation>();
  std::vector<std::string> order;
  auto inner = [](std::vector<std::string>* o) -> Routine {
    co_await WaitForSeconds{0.2};
    o->push_back("inner");
  };
  auto outer = [inner](std::vector<std::string>* o, std::shared_ptr<AsyncOperation> op) -> Routine {
    co_await inner(o);
    o->push_back("after inner");
    co_await op;
    o->push_back("after op");
  };
  h->StartRoutine(outer(&order, op));
  Step(3, 0.1);
  EXPECT_EQ(order, (std::vector<std::string>{"inner", "after inner"}));
  op->Complete();
  Step(1, 0.1);
  EXPECT_EQ(order, (std::vector<std::string>{"inner", "after inner", "after op"}));
}

TEST_F(RoutineTest, HostDestroyOrDeactivationEndsRoutinesWithoutCompleting) {
  struct Case { const char* name; bool destroy; };
  for (Case c : {Case{"destroy", true}, Case{"deactivate", false}}) {
    World::Reset();
    Host* h = MakeHost();
    int steps = 0;
    bool completed = false;
    auto loop = [](int* steps, bool* completed) -> Routine {
      for (int i = 0; i < 100; ++i) {
        ++*steps;
        co_await NextFrame{};
      }
      *completed = true;
    };
    RoutineHandle handle = h->StartRoutine(loop(&steps, &completed));
    Step(2);
    EXPECT_EQ(steps, 3) << c.name;
    if (c.destroy) Destroy(h->gameObject());
    else h->gameObject()->SetActive(false);
    Step(5);
    EXPECT_FALSE(handle.IsRunning()) << c.name;
    EXPECT_LE(steps, 4) << c.name;
    EXPECT_FALSE(completed) << c.name;
    if (!c.destroy) {
      // Reactivation does not bring the routine back.
      h->gameObject()->SetActive(true);
      Step(2);
      EXPECT_LE(steps, 4) << c.name;
    }
  }
}

TEST_F(RoutineTest, DisablingTheBehaviourKeepsItsRoutines) {
  Host* h = MakeHost();
  int steps = 0;
  auto loop = [](int* steps) -> Routine { while (true) { ++*steps; co_await NextFrame{}; } };
  h->StartRoutine(loop(&steps));
  h->SetEnabled(false);
  Step(3);
  EXPECT_EQ(steps, 4);
}

TEST_F(RoutineTest, StopRoutineAndStopAllAndSelfStop) {
  Host* h = MakeHost();
  int a = 0, b = 0;
  auto loop = [](int* n) -> Routine { while (true) { ++*n; co_await NextFrame{}; } };
  RoutineHandle ha = h->StartRoutine(loop(&a));
  h->StartRoutine(loop(&b));
  h->StopRoutine(ha);
  Step(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  h->StopAllRoutines();
  Step(2);
  EXPECT_EQ(b, 3);
  // A routine that stops its own host's routines ends after its current step.
  int c = 0;
  auto selfStop = [](Host* host, int* n) -> Routine {
    ++*n;
    host->StopAllRoutines();
    co_await NextFrame{};
    ++*n;
  };
  h->StartRoutine(selfStop(h, &c));
  Step(2);
  EXPECT_EQ(c, 1);
}

TEST_F(RoutineTest, NextFrameWaitsResumeInTheOrderTheyBegan) {
  // A starts between frames; B is started by an Update (before the routine
  // phase); C is started inside A's step, so its wait begins before A's own.
  struct Spawner : Behaviour {
    std::function<void()> onUpdate;
    void Update() override {
      if (onUpdate) onUpdate();
      onUpdate = nullptr;
    }
  };
  Host* h = MakeHost();
  auto* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
  auto ticker = [](RoutineTest* t, std::string name, std::function<void(int)> each) -> Routine {
    for (int step = 0;; ++step) {
      t->Note(name);
      if (each) each(step);
      co_await NextFrame{};
    }
  };
  std::function<void(int)> startC = [this, h, ticker](int step) {
    if (Time::FrameCount() == 3 && step > 0) h->StartRoutine(ticker(this, "C", nullptr));
  };
  h->StartRoutine(ticker(this, "A", startC));
  Step();
  spawner->onUpdate = [this, h, ticker] { h->StartRoutine(ticker(this, "B", nullptr)); };
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"A@0", "A@1", "B@2", "A@2", "B@3", "A@3", "C@3", "B@4", "C@4", "A@4"}));
}

TEST_F(RoutineTest, NextFrameWaitsBegunAfterTheRoutinePhaseResumeInTheNextFrame) {
  // L starts in a LateUpdate, in frames with and without end-of-frame waits;
  // X starts inside the end-of-frame phase. Each resumes once per frame from
  // the next frame on, in the order the waits began.
  struct Late : Behaviour {
    std::function<void()> onLate;
    void LateUpdate() override {
      if (onLate) onLate();
      onLate = nullptr;
    }
  };
  Host* h = MakeHost();
  auto* late = GameObject::Create("Late")->AddComponent<Late>();
  auto ticker = [](RoutineTest* t, std::string name) -> Routine {
    for (;;) {
      t->Note(name);
      co_await NextFrame{};
    }
  };
  auto atEnd = [](RoutineTest* t, Host* host, Routine (*start)(RoutineTest*, std::string)) -> Routine {
    co_await EndOfFrame{};
    t->Note("E");
    host->StartRoutine(start(t, "X"));
  };
  Step();
  late->onLate = [this, h, ticker] { h->StartRoutine(ticker(this, "L")); };
  Step();  // frame 2: no end-of-frame wait
  h->StartRoutine(atEnd(this, h, ticker));
  late->onLate = [this, h, ticker] { h->StartRoutine(ticker(this, "M")); };
  Step(2);  // frame 3: M from LateUpdate, then E starts X at the frame's end
  EXPECT_EQ(log, (std::vector<std::string>{"L@2", "L@3", "M@3", "E@3", "X@3", "L@4", "M@4", "X@4"}));
}

TEST_F(RoutineTest, ARoutineStoppedInsideItsStepFilesNoWaitAndEnds) {
  // Whatever the step awaits after the stop, the routine ends as the step
  // returns: its condition is never polled and it never runs again.
  struct Case {
    const char* name;
    std::function<Routine(Host*, RoutineHandle*, int*, int*)> make;
  };
  const Case cases[] = {
      {"next frame", [](Host* host, RoutineHandle* self, int* steps, int*) -> Routine {
         co_await NextFrame{};
         ++*steps;
         host->StopRoutine(*self);
         co_await NextFrame{};
         ++*steps;
       }},
      {"condition, stopped twice", [](Host* host, RoutineHandle* self, int* steps, int* polls) -> Routine {
         co_await NextFrame{};
         ++*steps;
         host->StopRoutine(*self);
         host->StopRoutine(*self);
         co_await WaitUntil{[polls] { return ++*polls > 0; }};
         ++*steps;
       }},
      {"seconds", [](Host* host, RoutineHandle*, int* steps, int*) -> Routine {
         co_await NextFrame{};
         ++*steps;
         host->StopAllRoutines();
         co_await WaitForSeconds{0.01};
         ++*steps;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::Reset();
    Host* h = MakeHost();
    int steps = 0, polls = 0, ticks = 0;
    auto loop = [](int* n) -> Routine { while (true) { ++*n; co_await NextFrame{}; } };
    RoutineHandle self;
    // The handle is known once Start returns; a first step that needs it waits a frame.
    auto routine = c.make(h, &self, &steps, &polls);
    RoutineHandle other = h->StartRoutine(loop(&ticks));
    self = h->StartRoutine(std::move(routine));
    Step(4, 0.1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(polls, 0);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(RoutineScheduler::WaitingCount(), other.IsRunning() ? 1u : 0u);
  }
}

TEST_F(RoutineTest, ARecordFreedAndReusedInsideAPhaseResumesOnlyItsNewRoutine) {
  // Each frame the killer, whose wait comes first, stops a routine started
  // between frames and starts another, which takes the freed record. The
  // stopped routine's entry is still in the frame's list after the killer's;
  // it must not resume the new routine, which has taken its first step.
  Host* h = MakeHost();
  int victimSteps = 0, replacementSteps = 0;
  RoutineHandle victim, replacement;
  auto loop = [](int* n) -> Routine { while (true) { ++*n; co_await NextFrame{}; } };
  auto killer = [&]() -> Routine {
    while (true) {
      co_await NextFrame{};
      h->StopRoutine(victim);
      replacement = h->StartRoutine(loop(&replacementSteps));
    }
  };
  h->StartRoutine(killer());
  for (int frame = 1; frame <= 4; ++frame) {
    SCOPED_TRACE(frame);
    h->StopRoutine(replacement);
    victim = h->StartRoutine(loop(&victimSteps));
    Step();
    EXPECT_EQ(victimSteps, frame);
    EXPECT_EQ(replacementSteps, frame);
    EXPECT_FALSE(victim.IsRunning());
    EXPECT_TRUE(replacement.IsRunning());
    EXPECT_EQ(RoutineScheduler::WaitingCount(), 2u);  // the killer and the replacement
  }
}

TEST_F(RoutineTest, ARoutineEndingWhileItsLocalsStartOrStopRoutines) {
  // A routine's locals are destroyed as it returns, still inside its step;
  // what they do there is what a step may do.
  struct AtExit {
    std::function<void()> run;
    ~AtExit() { run(); }
  };
  struct Case {
    const char* name;
    bool stopsItself;
  };
  for (const Case c : {Case{"starts another", false}, Case{"stops itself and starts another", true}}) {
    SCOPED_TRACE(c.name);
    World::Reset();
    Host* h = MakeHost();
    int started = 0, ended = 0;
    RoutineHandle self, spawned;
    auto loop = [](int* n) -> Routine { while (true) { ++*n; co_await NextFrame{}; } };
    auto routine = [&]() -> Routine {
      AtExit atExit{[&] {
        if (c.stopsItself) h->StopRoutine(self);
        spawned = h->StartRoutine(loop(&started));
      }};
      co_await NextFrame{};
      ++ended;
    };
    self = h->StartRoutine(routine());
    Step();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_TRUE(spawned.IsRunning());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(RoutineScheduler::WaitingCount(), 1u);
    Step(2);
    EXPECT_EQ(started, 3);
  }
}

TEST_F(RoutineTest, ManyRoutinesStopInAnyOrderAndTheHostListStaysSmall) {
  Host* h = MakeHost();
  constexpr int kCount = 200;
  std::vector<int> steps(kCount, 0);
  std::vector<RoutineHandle> handles;
  auto loop = [](int* n) -> Routine { while (true) { ++*n; co_await NextFrame{}; } };
  for (int i = 0; i < kCount; ++i) handles.push_back(h->StartRoutine(loop(&steps[i])));
  // Stop the odd ones from the back, then every fourth from the front.
  for (int i = kCount - 1; i >= 0; --i)
    if (i % 2 == 1) h->StopRoutine(handles[i]);
  for (int i = 0; i < kCount; i += 4) h->StopRoutine(handles[i]);
  Step(2);
  for (int i = 0; i < kCount; ++i) {
    const bool running = i % 2 == 0 && i % 4 != 0;
    EXPECT_EQ(handles[i].IsRunning(), running) << i;
    EXPECT_EQ(steps[i], running ? 3 : 1) << i;
  }
  h->StopAllRoutines();
  Step(1);
  for (auto& handle : handles) EXPECT_FALSE(handle.IsRunning());

  // Churn: one long-lived routine and many short ones; finished ones do not pile up.
  int longLived = 0;
  RoutineHandle keeper = h->StartRoutine(loop(&longLived));
  for (int i = 0; i < 1000; ++i) {
    int n = 0;
    h->StopRoutine(h->StartRoutine(loop(&n)));
    EXPECT_EQ(n, 1);
  }
  EXPECT_LE(h->RoutineStates().size(), 4u);
  Step(1);
  EXPECT_EQ(longLived, 2);
  EXPECT_TRUE(keeper.IsRunning());
}

TEST_F(RoutineTest, HostDestroyedInsideItsRoutineEndsItSafely) {
  Host* h = MakeHost();
  int steps = 0;
  auto selfDestroy = [](Host* host, int* n) -> Routine {
    ++*n;
    DestroyImmediate(host->gameObject());
    co_await NextFrame{};
    ++*n;
  };
  int otherSteps = 0;
  auto loop = [](int* n) -> Routine { while (true) { ++*n; co_await NextFrame{}; } };
  RoutineHandle other = h->StartRoutine(loop(&otherSteps));
  RoutineHandle handle = h->StartRoutine(selfDestroy(h, &steps));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_FALSE(other.IsRunning());
  Step(2);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(otherSteps, 1);
}

TEST_F(RoutineTest, InactiveHostRefusesToStart) {
  Host* h = MakeHost();
  h->gameObject()->SetActive(false);
  bool ran = false;
  auto r = [](bool* ran) -> Routine { *ran = true; co_return; };
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(handler);
  RoutineHandle handle = h->StartRoutine(r(&ran));
  Debug::SetHandler(nullptr);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(handler->Contains("inactive"));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
  Host* h = MakeHost();
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(handler);
  auto r = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("routine failure");
  };
  RoutineHandle handle = h->StartRoutine(r());
  Step(2);
  Debug::SetHandler(nullptr);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(handler->Contains("routine failure"));
}

}  // namespace
