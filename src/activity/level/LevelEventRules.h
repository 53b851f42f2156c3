#pragma once
// Small rules that the level events (Halloween 2020, Christmas 2020) share:
// their lucky periods, the level-up record of the main window, weighted
// draws, and the purchases that wait on the device until the event can take
// them. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::LevelEventRules {

int32_t Clamp32(int64_t v);
// A float as text without a comma (the level-up record splits at commas).
std::string FloatText(float v);
// A sub type names a resource folder: only letters, digits and "_" pass.
bool IsPlainName(const std::string& text);

// "level,progress"; false (outputs untouched) unless the text is exactly two numbers.
std::string LevelupText(int level, float progress);
bool ReadLevelupText(const std::string& text, int& level, float& progress);

// Draws r in [0, total) over the first `n` weights (negative ones count 0)
// and returns the first index whose running sum is above r; -1 when the
// total is 0 (or out of range), so a zero weight never wins a positive draw.
int DrawByWeight(const std::vector<int>& weights, size_t n);
// The reward track's draw: r in [0, total) over all the weights (negative
// ones count 0), then the first of the first `n` indexes whose running sum is
// at least r, a weight of 0 or less never taken; with every weight 0 the
// first index; -1 when none qualifies (a draw beyond the first n).
int DrawByWeightAtLeast(const std::vector<int>& weights, size_t n);
// Its walk for a given r.
int FirstRunningSumAtLeast(const std::vector<int>& weights, size_t n, int64_t r);
// A count list's shown range: [first, second or first], each at least 1, in order.
std::pair<int, int> CountRange(const std::vector<int>& count);

// Deliveries kept under a preference key as "type:shop id" items joined by ",".
class PendingPurchases {
 public:
  explicit PendingPurchases(std::string key) : key_(std::move(key)) {}
  std::vector<std::pair<int, int>> List() const;
  void Set(const std::vector<std::pair<int, int>>& items) const;
  void Keep(int type, int shopId) const;

 private:
  std::string key_;
};

}  // namespace Corvane::LevelEventRules
