#pragma once
// The one source of every random draw a level makes. A player's run draws
// fresh for every attempt: each level start, retry and sub-level gets a new
// seed from the system's entropy for the level's own generators (the desk's
// seat picks), the shuffles of schedules and names come from the
// cryptographic source, and the figure choice reseeds the gameplay generator
// (engine::Random) from the clock. A run whose seed is fixed (the robot's
// --seed, the tests) instead re-seeds the gameplay generator from that seed
// and the level id at each of those points and shuffles through it, so that a
// seed replays a run, retries included. Main thread only.
#include <cstdint>
#include <utility>

#include "app/CommonUtilsCollections.h"
#include "engine/Random.h"

namespace Corvane {

class LevelRandom {
 public:
  // Fixes the run's seed (the robot's runs and the tests).
  static void SetSeed(uint32_t seed);
  // Whether the run's seed is fixed.
  static bool Fixed();
  // The run's seed: the fixed one, or one drawn from entropy on first use.
  static uint32_t Seed();
  // Forgets a fixed seed; the next Seed() draws a new one. For tests.
  static void ResetForTests();

  // The seed of `levelId` under the run's seed: the same pair, the same value.
  static uint32_t LevelSeed(int levelId);
  // A level is about to be played, retried or entered as a sub-level. With a
  // fixed seed the gameplay generator is re-seeded with LevelSeed(levelId);
  // otherwise the level's seed is drawn from entropy and the gameplay
  // generator is left as it is. Returns the level's seed.
  static uint32_t BeginLevel(int levelId);
  // The seed of a level-owned generator, numbered `stream`, of the level
  // last begun; different streams give unrelated sequences.
  static uint32_t StreamSeed(uint32_t stream);
  // Re-seeds the gameplay generator from the current clock; nothing with a
  // fixed seed, whose draws must replay.
  static void ReseedFromClock();

  // Shuffles in place: from the cryptographic source, or with a fixed seed
  // Fisher-Yates through the gameplay generator (reproducible for a seed).
  template <class List>
  static void Shuffle(List& list) {
    if (!Fixed()) {
      CommonUtils::Shuffle(list);
      return;
    }
    for (auto n = static_cast<int>(list.size()); n > 1; --n) {
      const int k = engine::Random::Range(0, n);
      using std::swap;
      swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
    }
  }
};

}  // namespace Corvane
