/*
 * Gameplay draws and cryptographic draws come from separate sources that share only the step from
 * 32-bit words to a bounded integer. Gameplay calls all advance one generator state, so a seed
 * repeats its results only when the same calls follow in the same order. Cryptographic calls keep
 * no state here and ask OpenSSL each time.
 */
#include "engine/Random.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int32_t kDefaultSeed = 0x5EED;

// xoshiro128**: small, fast and of good statistical quality.
struct Generator {
  uint32_t s[4];

  static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

  void Seed(int32_t seed) {
    // splitmix64 spreads any seed (also 0) over the whole state.
    uint64_t z = static_cast<uint32_t>(seed);
    // Each 64-bit output fills two words. The mixing is one-to-one and z differs between the
    // passes, so the state can't become all zero, where Next would return 0 forever.
    for (int i = 0; i < 4; i += 2) {
      uint64_t x = (z += 0x9E3779B97F4A7C15ull);
      x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
      x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
      x ^= x >> 31;
      s[i] = static_cast<uint32_t>(x);
      s[i + 1] = static_cast<uint32_t>(x >> 32);
    }
  }

  uint32_t Next() {
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }
};

Generator& Game() {
  static Generator generator = [] {
    Generator g{};
    g.Seed(static_cast<int32_t>(std::random_device{}()));
    return g;
  }();
  return generator;
}

// Uniform in [0, bound) from a 32-bit source, by rejecting the biased tail.
template <class Next>
uint32_t Bounded(uint32_t bound, Next next) {
  if (bound == 0) return 0;
  // Unsigned negation gives 2^32 - bound. For bound 6 the threshold is 4: draws 0 to 3 are
  // repeated, leaving a count divisible by 6.
  uint32_t threshold = static_cast<uint32_t>(-bound) % bound;  // 2^32 mod bound
  for (;;) {
    uint32_t x = next();
    if (x >= threshold) return x % bound;
  }
}

}  // namespace

void Random::InitState(int32_t seed) { Game().Seed(seed); }

float Random::Value() {
  constexpr uint32_t kMax = (1u << 24) - 1;  // 24 bits: every step exact in a float
  return static_cast<float>(Game().Next() >> 8) / static_cast<float>(kMax);
}

float Random::Range(float min, float max) {
  // lerp is exact at both ends and monotonic, so the result stays in bounds.
  return std::lerp(min, max, Value());
}

int Random::Range(int min, int max) {
  // Equal ends consume no draw, so later results don't shift.
  if (min == max) return min;
  // Widened first, since max - min can overflow an int. Range(5, 2) has span 3 and gives 5, 4 or
  // 3.
  uint32_t span = static_cast<uint32_t>(std::abs(static_cast<int64_t>(max) - min));
  uint32_t r = Bounded(span, [] { return Game().Next(); });
  return static_cast<int>(min < max ? static_cast<int64_t>(min) + r : static_cast<int64_t>(min) - r);
}

void Random::ResetForTests() { InitState(kDefaultSeed); }

void CryptoRandom::Fill(void* data, size_t n) {
  auto* out = static_cast<unsigned char*>(data);
  while (n > 0) {
    // RAND_bytes takes an int length, so larger requests go in pieces.
    int chunk = static_cast<int>(n > INT_MAX ? INT_MAX : n);
    if (RAND_bytes(out, chunk) != 1) {
      throw std::runtime_error("cryptographic random source failed: " + std::to_string(ERR_get_error()));
    }
    out += chunk;
    n -= static_cast<size_t>(chunk);
  }
}

std::vector<uint8_t> CryptoRandom::Bytes(size_t n) {
  std::vector<uint8_t> bytes(n);
  if (n) Fill(bytes.data(), n);
  return bytes;
}

uint32_t CryptoRandom::NextUInt32() {
  uint32_t v;
  Fill(&v, sizeof v);
  return v;
}

uint32_t CryptoRandom::Below(uint32_t bound) { return Bounded(bound, NextUInt32); }

}  // namespace engine
