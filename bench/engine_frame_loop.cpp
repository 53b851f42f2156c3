// Per-frame engine overhead: 10,000 active behaviours with no-op Updates, and
// the same with 10,000 routines waiting on timers as well.
#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace {

struct Idle : engine::Behaviour {
  void Update() override {}
};

engine::Routine Sleeper() { co_await engine::WaitForSeconds{1e9}; }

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

void BM_FrameNoOpUpdatesAndWaitingRoutines(benchmark::State& state) {
  Populate(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  for (auto _ : state) engine::World::Step(1.0 / 60);
  engine::World::Reset();
}
BENCHMARK(BM_FrameNoOpUpdatesAndWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameNextFrameRoutines(benchmark::State& state) {
  engine::World::Reset();
  auto* host = engine::GameObject::Create("Host")->AddComponent<Idle>();
  auto ticker = []() -> engine::Routine {
    while (true) co_await engine::NextFrame{};
  };
  for (int i = 0; i < state.range(0); ++i) host->StartRoutine(ticker());
  for (auto _ : state) engine::World::Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_FrameNextFrameRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
