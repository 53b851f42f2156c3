// One frame of 1,000 running tweens, beside its bare floor: the same 1,000
// eased writes in a plain loop (value tweens: lerps into floats; transform
// moves: ping-pong position lerps written through 1,000 plain transforms'
// own setter, which marks each write as every move must). Each tween
// benchmark also times its floor in the same run and reports the ratio as
// the counter "x_floor".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.f / 60;

// The floor: what a frame of eased value tweens must do at the least.
struct Floor {
  std::vector<float> values = std::vector<float>(kTweens, 0.f);
  std::vector<float> elapsed = std::vector<float>(kTweens, 0.f);
  void Frame() {
    for (int i = 0; i < kTweens; ++i) {
      const float duration = 1.f + 0.001f * i;
      elapsed[i] = std::fmod(elapsed[i] + kFrame, duration);
      values[i] = 100.f * engine::EaseValue(engine::Ease::OutQuad, elapsed[i] / duration);
    }
    benchmark::DoNotOptimize(values.data());
  }
};

// The floor of a move: what a frame of local ping-pong moves must do at the
// least, on transforms of no object (no hierarchy, no lookup of a target).
struct MoveFloor {
  static constexpr engine::Vector3 kGoal{100, 50, 0};
  std::vector<engine::Transform> transforms = std::vector<engine::Transform>(kTweens);
  std::vector<float> elapsed = std::vector<float>(kTweens, 0.f);
  void Frame() {
    for (int i = 0; i < kTweens; ++i) {
      const float duration = 1.f + 0.001f * i;
      elapsed[i] = std::fmod(elapsed[i] + kFrame, 2 * duration);
      float p = elapsed[i] / duration;
      if (p > 1) p = 2 - p;
      const float eased = engine::EaseValue(engine::Ease::OutQuad, p);
      transforms[i].Transform::SetLocalPosition(engine::Vector3{} + (kGoal - engine::Vector3{}) * eased);
    }
    benchmark::DoNotOptimize(transforms.data());
  }
};

template <class F>
double FloorSecondsPerFrame(int64_t frames) {
  F floor;
  const auto begin = std::chrono::steady_clock::now();
  for (int64_t i = 0; i < frames; ++i) floor.Frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / frames;
}

template <class F, class Body>
void RunFrames(benchmark::State& state, Body frame) {
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) frame();
  const double perFrame =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / state.iterations();
  state.counters["x_floor"] = perFrame / FloorSecondsPerFrame<F>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kTweens);
}

void BM_FloorEasedLerps(benchmark::State& state) {
  Floor floor;
  for (auto _ : state) floor.Frame();
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_FloorEasedLerps)->Unit(benchmark::kMicrosecond);

void BM_FloorTransformMoves(benchmark::State& state) {
  MoveFloor floor;
  for (auto _ : state) floor.Frame();
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_FloorTransformMoves)->Unit(benchmark::kMicrosecond);

// 1,000 endless value tweens over getter/setter pairs.
void BM_FrameOf1000ValueTweens(benchmark::State& state) {
  engine::World::Reset();
  std::vector<float> values(kTweens, 0.f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[i];
    engine::TweenTo<float>(nullptr, [v] { return *v; }, [v](const float& x) { *v = x; }, 100.f, 1.f + 0.001f * i)
        .Repeat(-1, engine::LoopMode::Restart);
  }
  engine::World::Step(kFrame);
  RunFrames<Floor>(state, [] { engine::World::Step(kFrame); });
  benchmark::DoNotOptimize(values.data());
  engine::World::Reset();
}
BENCHMARK(BM_FrameOf1000ValueTweens)->Unit(benchmark::kMicrosecond);

// 1,000 endless local moves, each bound to its own object.
void BM_FrameOf1000TransformMoves(benchmark::State& state) {
  engine::World::Reset();
  engine::GameObject* root = engine::GameObject::Create("Root");
  for (int i = 0; i < kTweens; ++i) {
    auto* go = engine::GameObject::Create("Icon", root);
    engine::MoveTo(go->transform(), {100, 50, 0}, 1.f + 0.001f * i, engine::Space::Local)
        .Repeat(-1, engine::LoopMode::PingPong);
  }
  engine::World::Step(kFrame);
  RunFrames<MoveFloor>(state, [] { engine::World::Step(kFrame); });
  engine::World::Reset();
}
BENCHMARK(BM_FrameOf1000TransformMoves)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
