#include "activity/level/LevelEventRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Corvane {
namespace {

// The reward track takes the first entry whose running sum is at least the
// draw, so with weights [1, 3] the draws 0 and 1 both take the first one; a
// zero weight is never taken, but with every weight 0 the first entry is.
TEST(LevelEventRulesTest, TheTracksDrawTakesTheFirstRunningSumAtLeastTheDraw) {
  struct Case {
    std::vector<int> weights;
    int64_t r;
    int atLeast;
  };
  for (const Case& c : {Case{{1, 3}, 0, 0}, Case{{1, 3}, 1, 0}, Case{{1, 3}, 2, 1}, Case{{1, 3}, 3, 1},
                        Case{{0, 2}, 0, 1}, Case{{0, 0}, 0, 0}, Case{{-4, 2}, 1, 1}, Case{{}, 0, -1}}) {
    EXPECT_EQ(LevelEventRules::FirstRunningSumAtLeast(c.weights, c.weights.size(), c.r), c.atLeast)
        << "r " << c.r << ", weights " << c.weights.size();
  }
  // Only the first n weights count.
  EXPECT_EQ(LevelEventRules::FirstRunningSumAtLeast({1, 3}, 1, 2), -1);
  // The draw runs over every weight: with weights past the rewards' count
  // most draws land on no reward.
  int none = 0;
  for (int i = 0; i < 200; ++i) none += LevelEventRules::DrawByWeightAtLeast({1, 0, 99}, 2) < 0 ? 1 : 0;
  EXPECT_GT(none, 150);
  // Every draw over all-zero weights takes the first entry.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(LevelEventRules::DrawByWeightAtLeast({0, 0, 0}, 3), 0);
}

}  // namespace
}  // namespace Corvane
