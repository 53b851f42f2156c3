#pragma once
// The one source of every random draw a level makes. A run has one seed
// (drawn from the system's entropy once, or fixed by the caller); each level
// start, retry and sub-level re-seeds the gameplay generator
// (engine::Random) from that seed and the level id, so a level plays the
// same whatever ran before it. The level's own generators (the desk's seat
// picks) and its shuffles take their seeds from here too. Main thread only.
#include <cstdint>
#include <utility>

#include "engine/Random.h"

namespace Corvane {

class LevelRandom {
 public:
  // Fixes the run's seed (the test tools' --seed).
  static void SetSeed(uint32_t seed);
  // The run's seed: the fixed one, or one drawn from entropy on first use.
  static uint32_t Seed();
  // Forgets a fixed seed; the next Seed() draws a new one. For tests.
  static void ResetForTests();

  // The seed of `levelId` under the run's seed: the same pair, the same value.
  static uint32_t LevelSeed(int levelId);
  // Re-seeds the gameplay generator for a level about to be played, retried
  // or entered as a sub-level; returns the level's seed.
  static uint32_t BeginLevel(int levelId);
  // The seed of a level-owned generator, numbered `stream`, of the level
  // last begun; different streams give unrelated sequences.
  static uint32_t StreamSeed(uint32_t stream);

  // Fisher-Yates through the gameplay generator: reproducible for a seed.
  template <class List>
  static void Shuffle(List& list) {
    for (auto n = static_cast<int>(list.size()); n > 1; --n) {
      const int k = engine::Random::Range(0, n);
      using std::swap;
      swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
    }
  }
};

}  // namespace Corvane
