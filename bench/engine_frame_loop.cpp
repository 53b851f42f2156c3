// Per-frame engine overhead: 10,000 active behaviours with no-op Updates, and
// the same with 10,000 routines waiting on timers as well; 10,000 routines
// resumed every frame beside the floor of 10,000 bare coroutine-handle
// resumes, and stopping 10,000 routines of one host.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <vector>

#include "RatioReporter.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace {

// The empty override leaves only the engine's cost of calling Update to be measured. The same type
// serves as the host that routines are started on.
struct Idle : engine::Behaviour {
  void Update() override {}
};

// At 1/60 s a step, 1e9 seconds would take 6e10 steps, so no sleeper wakes during a benchmark and
// each stays a pure waiter.
engine::Routine Sleeper() { co_await engine::WaitForSeconds{1e9}; }

// Builds the scene from an empty world and runs one step, so that first-frame work falls outside
// the timing. The host is an Idle too, so 10,000 behaviours make 10,001 updates a frame.
void Populate(int behaviours, int routines) {
  engine::World::Reset();
  engine::GameObject* root = engine::GameObject::Create("Root");
  for (int i = 0; i < behaviours; ++i) engine::GameObject::Create("B", root)->AddComponent<Idle>();
  auto* host = engine::GameObject::Create("Host")->AddComponent<Idle>();
  for (int i = 0; i < routines; ++i) host->StartRoutine(Sleeper());
  engine::World::Step(1.0 / 60);  // runs the Starts
}

void BM_FrameNoOpUpdates(benchmark::State& state) {
  Populate(static_cast<int>(state.range(0)), 0);
  for (auto _ : state) engine::World::Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_FrameNoOpUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One argument sets both counts. The scene differs from BM_FrameNoOpUpdates only in its waiting
// routines, so the gap between the two times is what the waiters cost.
void BM_FrameNoOpUpdatesAndWaitingRoutines(benchmark::State& state) {
  Populate(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  for (auto _ : state) engine::World::Step(1.0 / 60);
  engine::World::Reset();
}
BENCHMARK(BM_FrameNoOpUpdatesAndWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameNextFrameRoutines(benchmark::State& state) {
  engine::World::Reset();
  auto* host = engine::GameObject::Create("Host")->AddComponent<Idle>();
  // The routine never finishes, so the number of live routines is the same in every timed step.
  auto ticker = []() -> engine::Routine {
    while (true) co_await engine::NextFrame{};
  };
  for (int i = 0; i < state.range(0); ++i) host->StartRoutine(ticker());
  for (auto _ : state) engine::World::Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_FrameNextFrameRoutines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor: the same number of coroutines, each suspended on
// std::suspend_always, resumed one after the other by their handles.
struct BareCoroutine {
  struct promise_type {
    // The returned object carries a plain handle to the frame, and whoever receives it has to
    // destroy the frame.
    BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    // Creation runs none of the body; the first resume enters it and stops at the first co_await.
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  // Not owning: there is no destructor, so the frame outlives this object.
  std::coroutine_handle<promise_type> handle;
};

BareCoroutine BareTicker() {
  while (true) co_await std::suspend_always{};
}

void BM_BareCoroutineResumes(benchmark::State& state) {
  std::vector<std::coroutine_handle<>> handles;
  // The temporary BareCoroutine dies here, while its type-erased handle stays valid in the vector.
  for (int i = 0; i < state.range(0); ++i) handles.push_back(BareTicker().handle);
  for (auto _ : state)
    for (std::coroutine_handle<> h : handles) h.resume();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // The tickers loop forever and never free themselves. Each is suspended here, which destroy()
  // requires.
  for (std::coroutine_handle<> h : handles) h.destroy();
}
BENCHMARK(BM_BareCoroutineResumes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Starting and then stopping every routine of one host, in start order.
void BM_StopManyRoutines(benchmark::State& state) {
  engine::World::Reset();
  auto* host = engine::GameObject::Create("Host")->AddComponent<Idle>();
  auto ticker = []() -> engine::Routine {
    while (true) co_await engine::NextFrame{};
  };
  std::vector<engine::RoutineHandle> handles;
  for (auto _ : state) {
    // Clearing keeps the vector's capacity, so later iterations store their handles without
    // allocating for the vector again.
    handles.clear();
    for (int i = 0; i < state.range(0); ++i) handles.push_back(host->StartRoutine(ticker()));
    for (const auto& handle : handles) host->StopRoutine(handle);
  }
  // One item is a routine both started and stopped.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_StopManyRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The names need the "/argument" suffix, because the reporter compares them with the full run
  // name; each size is set against the floor of the same size.
  return benchutil::RunWithRatios(argc, argv,
                                  {{"BM_FrameNextFrameRoutines/1000", "BM_BareCoroutineResumes/1000"},
                                   {"BM_FrameNextFrameRoutines/10000", "BM_BareCoroutineResumes/10000"}});
}
