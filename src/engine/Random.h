#pragma once
// Random numbers: the game's one seedable generator for gameplay draws, and a
// cryptographic source for everything that must not be guessable.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The shared gameplay generator. Deterministic for a seed; seeded from the
// system's entropy at start. Main thread only.
class Random {
 public:
  static void InitState(int32_t seed);
  // Uniform in [0, 1], both ends included.
  static float Value();
  // Uniform between min and max, both ends included (either order).
  static float Range(float min, float max);
  // min inclusive, max exclusive; min when they are equal. With max < min the
  // result lies in (max, min].
  static int Range(int min, int max);
  // Re-seeds with the fixed default seed.
  static void ResetForTests();
};

// Bytes from the operating system's cryptographic generator (through OpenSSL).
// Throws std::runtime_error if the generator fails, rather than hand out weak bytes.
class CryptoRandom {
 public:
  static void Fill(void* data, size_t n);
  static std::vector<uint8_t> Bytes(size_t n);
  static uint32_t NextUInt32();
  // Uniform in [0, bound), without modulo bias; 0 when bound is 0.
  static uint32_t Below(uint32_t bound);
};

}  // namespace engine
