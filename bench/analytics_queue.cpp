// Analytics queue costs: enqueueing at the cap (one lock, one drop per event)
// and writing the backup of a full queue.
#include <benchmark/benchmark.h>

#include <string>

#include "analytics/BIManager.h"
#include "engine/Threads.h"
#include "engine/World.h"

namespace {

using CorvaneKit::BIManager;

// Each call resets the world, marks the calling thread as main and only then takes the manager, so
// both benchmarks prepare their queue from the same steps.
BIManager& Fresh() {
  engine::World::Reset();
  engine::MainThreadDispatcher::MarkMainThread();
  return BIManager::Instance();
}

void BM_EnqueueAtCap(benchmark::State& state) {
  BIManager& bi = Fresh();
  const std::string payload(static_cast<std::size_t>(state.range(0)), 'x');
  // Filled before the loop, so the first timed send already meets a queue at the cap and no
  // iteration times its growth.
  for (int i = 0; i < BIManager::MAX_QUEUE_SIZE; ++i) bi.SendEvent("Bench", payload);
  for (auto _ : state) bi.SendEvent("Bench", payload);
  state.SetItemsProcessed(state.iterations());
  engine::World::Reset();
}
BENCHMARK(BM_EnqueueAtCap)->Arg(64)->Arg(1024);

void BM_BackupFullQueue(benchmark::State& state) {
  BIManager& bi = Fresh();
  const std::string payload(256, 'x');
  for (int i = 0; i < BIManager::MAX_QUEUE_SIZE; ++i) bi.SendEvent("Bench", payload);
  for (auto _ : state) bi.LocalBackupImmediately();
  // One backup counts as MAX_QUEUE_SIZE items, so the rate reads as events written per second.
  state.SetItemsProcessed(state.iterations() * BIManager::MAX_QUEUE_SIZE);
  engine::World::Reset();
}
BENCHMARK(BM_BackupFullQueue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
