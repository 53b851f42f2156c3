/*
 * Turns raw column values into what the game uses: reward texts, moods, level ranges, weighted
 * bonus picks, hourly bonus prices and candy thresholds. Numbers written as text go through
 * ParseNumber, which gives nothing on bad text, and the callers pass that on or skip the row. The
 * static reward helpers find their rows through GameConfigManager, so they depend on its tables
 * being loaded.
 */
#include "config/GameTables.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "config/ConfigSources.h"
#include "config/GameConfig.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane::Config {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// from_chars takes neither leading blanks nor a plus sign, so both are stripped first. The whole
// text must be one number in the range of N: " +15 " gives 15, "15x" gives nothing.
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  N value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// ---- store, rewards ----

int ShopConfig::Badge() const {
  const double value = std::trunc(static_cast<double>(Best_Deal()));
  // Casting a double outside the int range is undefined, so both ends are clamped first; the
  // negated test also sends NaN to the smallest int. 2.9 gives 2.
  if (!(value > static_cast<double>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

bool RewardsConfig::IsType(int rewardId, RewardType rewardType) {
  auto reward = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  return reward && reward->Type() == static_cast<int>(rewardType);
}

std::string RewardsConfig::ParseRewardNumText(const RewardsConfig* rewardsConfig, int64_t num) {
  if (!rewardsConfig) return "";
  const int type = rewardsConfig->Type();
  if (type == static_cast<int>(RewardType::InfinityEnergy) || type == static_cast<int>(RewardType::UnlimitedBoost)) {
    // The amount is in seconds. Whole hours show as hours, anything else as minutes with the rest
    // dropped: 7200 gives 2 hours, 5400 gives 90 minutes, 90 gives 1 minute.
    if (num % 3600 != 0) return std::to_string(num / 60) + LocalizedText("UI_common_time_m");
    return std::to_string(num / 3600) + LocalizedText("UI_common_time_h");
  }
  return std::to_string(num);
}

std::string RewardsConfig::ParseRewardNumText(int rewardsConfigIndex, uint32_t num) {
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  if (!rows || rewardsConfigIndex < 0 || rewardsConfigIndex >= static_cast<int>(rows->size())) return "";
  return ParseRewardNumText((*rows)[rewardsConfigIndex].get(), num);
}

std::string RewardsConfig::ParseRewardNumTextByRewardId(int rewardsConfigId, uint32_t num) {
  return ParseRewardNumText(GameConfigManager::Instance()->GetRewardConfig(rewardsConfigId).get(), num);
}

// ---- boosts, customers, rounds ----

int BoostConfig::GetBoostFromIAPCount(int id) {
  try {
    auto& cook = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
    const auto& bought = cook.BoostsFromIAPData;
    const std::string key = std::to_string(id);
    int count = 0;
    return bought.TryGetValue(key, count) ? count : 0;
  } catch (const std::exception&) {
    return 0;  // no save record yet
  }
}

bool BoostConfig::IsUnlock() const { return IsLevelUnlocked(UnlockLevel()) || IsBought(); }

// A negative index becomes the largest int, so such boosts come last in ascending order.
int BoostConfig::Order() const { return Index() >= 0 ? Index() : std::numeric_limits<int>::max(); }

CustomerMood CustomerTypeConfig::MoodAt(float patienceShare) const {
  const auto& steps = PatientSteps();
  auto step = [&](std::size_t i) { return i < steps.size() ? steps[i] : 0.f; };
  if (patienceShare > step(2)) return CustomerMood::Happy;
  if (patienceShare > step(1)) return CustomerMood::Normal;
  if (patienceShare > step(0)) return CustomerMood::Upset;
  return CustomerMood::Angry;
}

// Brackets are optional and blanks around the numbers are ignored: "[3, 10]" gives 3 and 10. A
// missing comma or a third number gives nothing; the order of the two is not checked.
std::optional<std::pair<int, int>> RoundConfig::LevelRange() const {
  std::string_view text = Trim(LevelRegion());
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto first = ParseNumber<int>(text.substr(0, comma));
  auto last = ParseNumber<int>(text.substr(comma + 1));
  if (!first || !last) return std::nullopt;
  return std::make_pair(*first, *last);
}

// ---- tasks and bonuses ----

const std::vector<std::string>& TaskConfig::Kinds() {
  static const std::vector<std::string> kinds{"like", "serve",           "3star", "dish",           "combocoin", "upgradecookercoin",
                                              "pass", "coin", "upgradefoodcoin", "tipcoin", "boost"};
  return kinds;
}

bool TaskConfig::IsKnownKind() const {
  for (const auto& kind : Kinds())
    if (kind == Type()) return true;
  return false;
}

int64_t TaskBonusConfig::TotalWeight(const Rows<TaskBonusConfig>& rows) {
  int64_t total = 0;
  for (const auto& row : rows) total += row->Probability();
  return total;
}

// Expects r from 1 to TotalWeight. Weights are taken off r until it reaches 0 or less: for weights
// 10, 30 and 60, r = 10 picks index 0, r = 11 leaves 1 and then -29, so index 1, and r = 101 picks
// nothing.
std::optional<std::size_t> TaskBonusConfig::PickIndex(const Rows<TaskBonusConfig>& rows, int64_t r) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    r -= rows[i]->Probability();
    if (r <= 0) return i;
  }
  return std::nullopt;
}

int TaskBonusConfig::AmountFor(double standardNormal) const {
  const double raw = Average() + standardNormal * Difference();
  const double rounded = std::nearbyint(raw);  // the default rounding mode: half to even
  // An amount outside [Min, Max], on either side, becomes Min.
  if (!(rounded >= Min() && rounded <= Max())) return Min();
  return static_cast<int>(rounded);
}

namespace {
// Minutes as seconds; nothing when the text is no number or the seconds
// do not fit a 64-bit integer.
std::optional<int64_t> MinutesText(std::string_view text) {
  auto minutes = ParseNumber<int64_t>(text);
  int64_t seconds = 0;
  if (!minutes || __builtin_mul_overflow(*minutes, int64_t{60}, &seconds)) return std::nullopt;
  return seconds;
}
}  // namespace

std::optional<int64_t> HourlyBonusPriceConfig::SecondsMin() const { return MinutesText(TimeMin()); }
std::optional<int64_t> HourlyBonusPriceConfig::SecondsMax() const { return MinutesText(TimeMax()); }
std::optional<float> HourlyBonusPriceConfig::PricePerMinute() const { return ParseNumber<float>(PriceArgu()); }
std::optional<float> HourlyBonusPriceConfig::PriceAccumulate() const { return ParseNumber<float>(Price()); }

// Open below and closed above, so a bound shared by two rows belongs to one of them: with bounds
// of 10 and 20 minutes, 600 s is out and 1200 s is in.
bool HourlyBonusPriceConfig::IsInterval(int64_t seconds) const {
  auto min = SecondsMin(), max = SecondsMax();
  return min && max && *min < seconds && seconds <= *max;
}

std::optional<int> HourlyBonusPriceConfig::GetPrice(int64_t seconds) const {
  auto min = SecondsMin();
  auto perMinute = PricePerMinute();
  auto accumulate = PriceAccumulate();
  int64_t beyond = 0;
  if (!min || !perMinute || !accumulate || __builtin_sub_overflow(seconds, *min, &beyond)) return std::nullopt;
  // Base price plus a rate for the time beyond the lower bound, rounded up: base 5, rate 0.5 per
  // minute and 90 s beyond give 5.75, so 6.
  const float price = std::ceil(*accumulate + *perMinute * static_cast<float>(beyond) / 60.f);
  // A price beyond the int range (or no number) is the largest int: never affordable.
  if (!(price < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  if (price < static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(price);
}

int HourlyBonusPriceConfig::PriceForRemaining(const Rows<HourlyBonusPriceConfig>& rows, int64_t remainingMs) {
  // Less than a second left costs nothing; above that, part seconds are dropped, so 1999 ms counts
  // as 1 s.
  if (remainingMs < 1000) return 0;
  const int64_t seconds = remainingMs / 1000;
  for (const auto& row : rows) {
    // GetPrice is dereferenced below and gives nothing without these numbers, so a row with a bad
    // text is reported and passed over.
    if (!row->SecondsMin() || !row->SecondsMax() || !row->PricePerMinute() || !row->PriceAccumulate()) {
      ConfigIssues::Report("hourlybonusprice", "row " + std::to_string(row->Id()) + " has a text that is not a number");
      continue;
    }
    if (row->IsInterval(seconds)) return *row->GetPrice(seconds);
  }
  return std::numeric_limits<int>::max();
}

}  // namespace Corvane::Config

// Level 1101 has a fixed threshold that no row can change. Otherwise the first row with the same
// pass type and timeout state decides: timeOut 3 matches IsTimeout 1, timeOut 0 matches IsTimeout
// 0. A negative timeOut matches no row and gives 50.
int AutoCandyConfig::ThresholdFor(const Corvane::Config::Rows<AutoCandyConfig>& rows, int levelId, int levelPassType,
                                  int timeOut) {
  if (levelId == 1101) return 65;
  for (const auto& row : rows) {
    if (row->LevelPassType() != levelPassType) continue;
    if ((timeOut >= 1 && row->IsTimeout() == 1) || (timeOut == 0 && row->IsTimeout() == 0))
      return row->AutoCandyPercent();
  }
  return 50;
}
