#include "activity/piggybank/PiggyBank2022Config.h"

#include <algorithm>

namespace Corvane {

namespace {
// Far beyond any event, and still no overflow once in milliseconds.
constexpr int64_t kMaxSeconds = int64_t{1} << 40;
}  // namespace

int64_t PiggyBank2022DiscountConfig::TimeMs(int step) const {
  const auto& times = Time();
  if (step < 0 || static_cast<std::size_t>(step) >= times.size()) return 0;
  const int64_t seconds = std::clamp<int64_t>(times[static_cast<std::size_t>(step)], 0, kMaxSeconds);
  return seconds * 1000;
}

void PiggyBank2022ActivityConfigManager::ReadOwnTables(const Config::Json& json) {
  if (auto rows = Config::ReadTable<PiggyBank2022DiscountConfig>(json, PiggyBank2022Define::CONFIG_NAME_DISCOUNT))
    discounts_ = std::move(*rows);
}

const PiggyBank2022DiscountConfig* PiggyBank2022ActivityConfigManager::GetDiscountConfig(
    const std::string& dataID) const {
  if (discounts_.empty()) return nullptr;
  for (const auto& row : discounts_)
    if (std::to_string(row.Id()) == dataID) return &row;
  // A piggy without a row of its own shares the first row's steps.
  return &discounts_.front();
}

}  // namespace Corvane
