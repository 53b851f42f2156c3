/*
 * Holds the run's seed and the current level's seed in one static State, which BeginLevel fills at
 * a level start and StreamSeed then reads, both deriving their values with Mix.
 */
#include "level/core/LevelRandom.h"

#include <chrono>
#include <optional>
#include <random>

namespace Corvane {
namespace {

struct State {
  std::optional<uint32_t> seed;
  bool fixed = false;
  // Stays 0 until the first BeginLevel, so streams asked for earlier share that base.
  uint32_t levelSeed = 0;
};

State& Slot() {
  static State state;
  return state;
}

uint32_t Entropy() { return static_cast<uint32_t>(std::random_device{}()); }

// splitmix32-style mixing: nearby inputs give unrelated outputs.
uint32_t Mix(uint32_t a, uint32_t b) {
  uint32_t x = a ^ (b * 0x9E3779B9u);
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  x *= 0xC2B2AE35u;
  x ^= x >> 16;
  return x;
}

}  // namespace

void LevelRandom::SetSeed(uint32_t seed) {
  Slot().seed = seed;
  Slot().fixed = true;
}

bool LevelRandom::Fixed() { return Slot().fixed; }

uint32_t LevelRandom::Seed() {
  State& state = Slot();
  // The optional marks "not drawn yet", which leaves 0 usable as a seed.
  if (!state.seed) state.seed = Entropy();
  return *state.seed;
}

void LevelRandom::ResetForTests() { Slot() = State{}; }

uint32_t LevelRandom::LevelSeed(int levelId) { return Mix(Seed(), static_cast<uint32_t>(levelId)); }

uint32_t LevelRandom::BeginLevel(int levelId) {
  // The run's seed plays no part here, so the result differs from LevelSeed(levelId).
  if (!Fixed()) return Slot().levelSeed = Mix(Entropy(), static_cast<uint32_t>(levelId));
  const uint32_t seed = LevelSeed(levelId);
  Slot().levelSeed = seed;
  engine::Random::InitState(static_cast<int32_t>(seed));
  return seed;
}

// Adding 1 keeps stream 0 from mixing with zero.
uint32_t LevelRandom::StreamSeed(uint32_t stream) { return Mix(Slot().levelSeed, stream + 1); }

void LevelRandom::ReseedFromClock() {
  if (Fixed()) return;
  // 100-ns ticks of the wall clock, low 32 bits.
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  // The low 32 bits wrap about every 429 seconds (2^32 ticks of 100 ns).
  engine::Random::InitState(static_cast<int32_t>(static_cast<uint32_t>(ticks & 0xFFFFFFFF)));
}

}  // namespace Corvane
