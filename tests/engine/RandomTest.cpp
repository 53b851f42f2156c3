/*
 * Checks the seeded Random and the unseeded CryptoRandom. Random keeps one state behind static
 * calls, so its tests seed or reset it before drawing, which makes their results repeatable.
 * CryptoRandom is given no seed, so its tests rely on bounds, coverage and outcomes too unlikely
 * to meet by chance.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// Mixes all three kinds of draw, so comparing two results also covers how they share the state.
// Each round adds three floats; whole numbers of this size convert to float exactly.
std::vector<float> Draws(int n) {
  std::vector<float> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(Random::Value());
    out.push_back(static_cast<float>(Random::Range(-1000, 1000)));
    out.push_back(Random::Range(-2.f, 3.f));
  }
  return out;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
  Random::InitState(42);
  std::vector<float> first = Draws(100);
  Random::InitState(42);
  EXPECT_EQ(Draws(100), first);
  Random::InitState(43);
  EXPECT_NE(Draws(100), first);
  Random::ResetForTests();
  std::vector<float> reset = Draws(100);
  Random::ResetForTests();
  EXPECT_EQ(Draws(100), reset);
}

TEST(RandomTest, IntRangeIncludesMinAndNeverReturnsMax) {
  Random::ResetForTests();
  struct Case {
    int min, max;
    int lo, hi;  // every result lies in [lo, hi]
  };
  const std::vector<Case> cases = {
      {0, 10, 0, 9}, {-5, 5, -5, 4}, {3, 4, 3, 3}, {7, 7, 7, 7}, {10, 0, 1, 10}, {-1, -3, -2, -1},
      {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1}, {INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
      int v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
      seen.insert(v);
    }
    // Widened before subtracting, because the full int span has 4294967295 values and would
    // overflow an int.
    int64_t width = static_cast<int64_t>(c.hi) - c.lo + 1;
    // Only narrow ranges can be expected to show every value in 5000 draws.
    if (width <= 20) {
      EXPECT_EQ(static_cast<int64_t>(seen.size()), width) << "some value never drawn";
    }
  }
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
  Random::ResetForTests();
  struct Case {
    float min, max;
  };
  // Unlike the int version, either end may be returned; reversed and equal bounds are allowed.
  const std::vector<Case> cases = {{0.f, 1.f}, {-3.5f, 2.25f}, {5.f, -5.f}, {1e-7f, 2e-7f}, {-1e30f, 1e30f}, {4.f, 4.f}};
  for (const Case& c : cases) {
    float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    for (int i = 0; i < 5000; ++i) {
      float v = Random::Range(c.min, c.max);
      ASSERT_GE(v, lo) << c.min << ".." << c.max;
      ASSERT_LE(v, hi) << c.min << ".." << c.max;
    }
  }
  double sum = 0;
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    sum += v;
  }
  // The mean of this many even draws strays by about 0.001, so 0.01 leaves ample room.
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(CryptoRandomTest, BelowStaysUnderItsBoundAndCoversIt) {
  for (uint32_t bound : {1u, 2u, 3u, 7u, 1000u, 0x80000001u, UINT32_MAX}) {
    for (int i = 0; i < 2000; ++i) ASSERT_LT(CryptoRandom::Below(bound), bound) << bound;
  }
  // No number lies below 0, so a bound of 0 is a special case that returns 0.
  EXPECT_EQ(CryptoRandom::Below(0), 0u);
  std::set<uint32_t> seen;
  for (int i = 0; i < 300; ++i) seen.insert(CryptoRandom::Below(3));
  EXPECT_EQ(seen, (std::set<uint32_t>{0, 1, 2}));
}

TEST(CryptoRandomTest, BytesAreFreshEachCall) {
  EXPECT_TRUE(CryptoRandom::Bytes(0).empty());
  std::vector<uint8_t> a = CryptoRandom::Bytes(32), b = CryptoRandom::Bytes(32);
  ASSERT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  // The second draw is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  // It fails only if both draws are 0.
  EXPECT_NE(CryptoRandom::NextUInt32() | (uint64_t{CryptoRandom::NextUInt32()} << 32), 0u);
}

}  // namespace
}  // namespace engine
