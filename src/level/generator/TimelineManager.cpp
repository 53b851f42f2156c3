/*
 * Turns the ranges of a tier row into one level row, and food weights into a customer schedule.
 * GenerateLevelConfig draws the level's own numbers, calls GenerateTimelineConfig if the caller
 * brought no schedule, and has GeneralLevelPassValue work out both targets. A schedule is a flat
 * food list whose length is split into order sizes and which is then cut into consecutive slices.
 * Coin targets follow recipes down to raw foods, whose prices come from the expectation row. The
 * draws share one random sequence, so moving, adding or skipping one changes what the same seed
 * gives afterwards.
 */
#include "level/generator/TimelineManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include "app/CommonUtilsCollections.h"
#include "config/CommonUtilsTime.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "economy/LevelEnums.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "level/core/LevelRandom.h"
#include "level/generator/PlayerTier.h"
#include "sdk/Utils.h"

namespace Corvane {

using Config::CopyConfig;
using Config::FoodConfig;
using Config::FormulaConfig;
using Config::PlayerTier;
using Config::Rows;
using Config::Table;
using Config::TimelineConfig;
using Config::TimelineCustomerInfo;

namespace {

void Warn(const std::string& message) { engine::Debug::LogWarning("[generator] " + message); }
void Error(const std::string& message) { engine::Debug::LogError("[generator] " + message); }

// Toward zero; NaN gives 0 and values beyond the int range give its ends.
int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  // Casting a double outside the int range to int is undefined behaviour, so both ends are tested
  // before the cast. Infinities are caught here too.
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// Rounds down before the range check, so -0.5 gives -1 where TruncToInt alone would give 0.
int FloorToInt(double value) { return TruncToInt(std::floor(value)); }

// An integer in [min, max], upper end included: engine::Random's [min, max + 1)
// without the overflow at INT_MAX.
int RangeUpTo(int min, int max) { return engine::Random::Range(min, max < INT_MAX ? max + 1 : max); }

int WeightedIndex(const std::vector<int>& weights) {
  return CorvaneKit::Utils::RandomByWeight(std::span<const std::int32_t>(weights));
}

// A whole decimal number with optional blanks around it and an optional sign.
bool ParseInt(std::string_view text, int& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus, so a leading '+' is dropped first and "+5"
  // reads as 5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Both tests are needed: "12x" parses as 12 but stops before the end, and a number too large for
  // int comes back as an error code.
  return ec == std::errc() && end == text.data() + text.size();
}

// The sum is taken in 64 bits, where two ints cannot overflow, and then clamped: INT_MAX plus 1
// stays INT_MAX instead of wrapping to a negative weight.
int SaturatingAdd(int a, int b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

// Every part between the separators, empty parts included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // The parts are views into `text` and live only as long as its characters. "a,,b" gives "a", ""
  // and "b"; an empty text gives one empty part.
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// Brings a count into 0..kMaxCustomers and names the caller in the warning. A count that
// GenerateLevelConfig has already bounded passes GenerateTimelineConfig unchanged.
int ClampCustomers(int count, const char* where) {
  if (count < 0) {
    Warn(std::string(where) + ": customer count " + std::to_string(count) + " below 0; no customers");
    return 0;
  }
  if (count > TimelineManager::kMaxCustomers) {
    Warn(std::string(where) + ": customer count " + std::to_string(count) + " capped at " +
         std::to_string(TimelineManager::kMaxCustomers));
    return TimelineManager::kMaxCustomers;
  }
  return count;
}

// Returns a reference, so the null case needs a list that outlives the call. The static empty one
// lets callers loop without a null test.
const Rows<FoodConfig>& RowsOf(const Table<FoodConfig>& table) {
  static const Rows<FoodConfig> empty;
  return table ? *table : empty;
}

}  // namespace

// Works from the floor, so negative values follow the same rule: 2.5 gives 2, 3.5 gives 4, and
// -2.5 has the odd floor -3 and gives -2. For an infinity `diff` is NaN, both comparisons fail,
// and TruncToInt turns the infinity into an end of the int range.
int TimelineManager::RoundHalfToEven(double value) {
  if (std::isnan(value)) return 0;
  const double low = std::floor(value);
  const double diff = value - low;
  double rounded = low;
  if (diff > 0.5) rounded = low + 1;
  else if (diff == 0.5) rounded = std::fmod(low, 2.0) == 0 ? low : low + 1;
  return TruncToInt(rounded);
}

// Steps are tested from the highest down and include their lower bound: 1.0 gives 0.75, 0.99 gives
// 0.4. A NaN ratio fails each test and gives 0, which drops the combo part of a coin target.
float TimelineManager::getComboFix(float rate) {
  if (rate >= 1.5f) return 1.f;
  if (rate >= 1.0f) return 0.75f;
  if (rate >= 0.5f) return 0.4f;
  return 0.f;
}

// Customer count, density and spawn are drawn and written to the row even when the caller supplies
// a schedule, so the row's CustomerCount can differ from that schedule's length. Coin targets are
// priced from the schedule itself.
std::shared_ptr<CopyConfig> TimelineManager::GenerateLevelConfig(MapConfigSet& mapConfigSet, int levelId,
                                                                 const UpgradeExpectationConfig* upgradeExpectationConfig,
                                                                 PlayerTier& tier,
                                                                 std::shared_ptr<TimelineConfig>& timelineConfig) {
  auto row = std::make_shared<CopyConfig>();
  row->LevelId = levelId;

  // Drawn first but used only once a schedule exists: 0 takes the expected customers from the
  // schedule's length, other values take them from the clock.
  const int mode = WeightedIndex(tier.ModeWeight());

  // The second pass type is drawn without the first one's entry and mapped
  // back to an index of the full list, so the two always differ.
  std::vector<int>& passWeight = tier.PassWeight.Mutable();
  const int passType = WeightedIndex(passWeight);
  if (passType < static_cast<int>(passWeight.size())) passWeight.erase(passWeight.begin() + passType);
  else Warn("level " + std::to_string(levelId) + ": no pass weights; pass types 0 and 1");
  const int second = WeightedIndex(passWeight);
  row->LevelPassType = passType;
  // With weights {5, 3, 2} and a first draw of 1, the list becomes {5, 2}. A second draw of 0 is
  // still index 0, while a second draw of 1 means the old index 2.
  row->SecondLevelPassType = second < passType ? second : second + 1;

  row->LevelFailType = WeightedIndex(tier.FailWeight());

  const float density = engine::Random::Range(tier.MinDensity(), tier.MaxDensity());
  row->MaxDensity = density;

  const int customerCount =
      ClampCustomers(RangeUpTo(tier.MinCustomerCount(), tier.MaxCustomerCount()), "GenerateLevelConfig");
  row->CustomerCount = customerCount;

  const int patience = RangeUpTo(tier.MinPatience(), tier.MaxPatience());

  const float spawn = engine::Random::Range(tier.MinSpawn(), tier.MaxSpawn());
  row->MinSpawn = spawn;
  row->MaxSpawn = spawn;

  // Same product and rounding as in GeneralFoodList, so this equals the number of foods asked for
  // there before its cap: 5 customers at density 1.5 give 7.5, hence 8.
  const int foodCount = RoundHalfToEven(density * static_cast<float>(customerCount));

  // The one spawn value is passed as both bounds, an order holds at most 3 foods, and the empty
  // name list makes the foods be drawn by weight.
  if (!timelineConfig) {
    timelineConfig =
        GenerateTimelineConfig(levelId, row->FoodWeightFix(), customerCount, 3, mapConfigSet.FoodConfigs,
                               mapConfigSet.FoodGroupConfigs(), kNormalCustomer, 0, density, spawn, spawn, {});
  }
  const std::vector<TimelineCustomerInfo>& infos = timelineConfig->Infos();

  int expected = 0;
  if (mode != 0) {
    // The integer Range leaves out its upper end, so with a proper range the time-out stays below
    // MaxTimeout, whereas the counts drawn through RangeUpTo can reach their maximum.
    row->TimeOut = engine::Random::Range(tier.MinTimeout(), tier.MaxTimeout());
    // The slower of the two paces decides how many customers fit: a time-out of 126 with a divisor
    // of 4 gives (126 - 6) / 4 = 30.
    const float divisor = std::max(tier.TimeCoefficient(), spawn);
    const float seconds = static_cast<float>(static_cast<std::int64_t>(row->TimeOut()) - 6);
    const float ratio = seconds / divisor;
    expected = FloorToInt(ratio);
    // Written as !(divisor > 0) so that NaN is caught as well as 0. Dividing by 0 gives an
    // infinity or NaN, which FloorToInt has already made an int, and the clamp then brings it into
    // 0..kMaxCustomers.
    if (!(divisor > 0) || expected < 0 || expected > kMaxCustomers) {
      const int kept = std::clamp(expected, 0, kMaxCustomers);
      Warn("level " + std::to_string(levelId) + ": " + std::to_string(row->TimeOut()) + " s at " +
           std::to_string(divisor) + " s a customer gives " + std::to_string(expected) +
           " expected customers; counted as " + std::to_string(kept));
      expected = kept;
    }
  } else {
    expected = static_cast<int>(std::min<std::size_t>(infos.size(), INT_MAX));
  }

  row->LevelPassValue = GeneralLevelPassValue(passType, mapConfigSet, tier, upgradeExpectationConfig, foodCount,
                                              density, spawn, infos, expected);
  const int secondValue = GeneralLevelPassValue(row->SecondLevelPassType(), mapConfigSet, tier,
                                                upgradeExpectationConfig, foodCount, density, spawn, infos, expected);
  // The second target is cut to nine tenths and truncated: 55 gives 49.5, hence 49. It need not be
  // a multiple of 5, even for coins.
  row->SecondLevelPassValue = TruncToInt(secondValue * 0.9);

  // Integer division: level 12034 belongs to map "12", and levels below 1000 to map "0".
  row->MapId = std::to_string(levelId / 1000);
  row->ShuffleTimeline = 1;
  row->OverlappedDefaultPatience = patience;
  row->BonusDiamond = 0;
  return row;
}

// Customers are made from the order sizes, not from `customerCount`, so too few foods shorten the
// schedule. With sizes {2, 1} and foods {7, 9, 4} the first customer gets {7, 9} and the second
// {4}.
std::shared_ptr<TimelineConfig> TimelineManager::GenerateTimelineConfig(
    int levelId, std::string_view foodWeightFix, int customerCount, int maxDishCountPerCustomer,
    const Table<FoodConfig>& foodConfigs, const Table<FoodGroupConfig>& foodGroupConfigs, int customerType,
    float /*minDensity*/, float maxDensity, float minSpawn, float maxSpawn, std::string_view foodListNames) {
  auto timeline = std::make_shared<TimelineConfig>();
  timeline->LevelId = levelId;
  customerCount = ClampCustomers(customerCount, "GenerateTimelineConfig");

  std::vector<int> foods;
  if (foodListNames.empty()) {
    foods = GeneralFoodList(levelId, maxDensity, foodWeightFix, customerCount, foodConfigs, foodGroupConfigs);
  } else {
    for (std::string_view name : Split(foodListNames, ',')) {
      if (name.empty()) continue;  // an empty part names no food
      const auto& rows = RowsOf(foodConfigs);
      // A name must match exactly, blanks included, because Split trims nothing. The first row
      // with that name counts, and a name listed twice adds its food twice.
      auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& food) { return food && food->Name() == name; });
      if (it != rows.end()) foods.push_back((*it)->Id());
      else Warn("level " + std::to_string(levelId) + ": food list names \"" + std::string(name) + "\", no food");
    }
  }

  const int foodCount = static_cast<int>(std::min<std::size_t>(foods.size(), INT_MAX));
  const std::vector<int> counts = GenerateFoodCountForCustomer(customerCount, foodCount, maxDishCountPerCustomer);

  std::vector<TimelineCustomerInfo>& infos = timeline->Infos.Mutable();
  infos.reserve(counts.size());
  std::size_t next = 0;
  for (int count : counts) {
    TimelineCustomerInfo info;
    info.Time = engine::Random::Range(minSpawn, maxSpawn);
    info.GameCustomerType = customerType;
    // The slice is held within `foods` and a negative count is read as 0, so the iterators below
    // stay valid even if a replaced shuffle altered the sizes.
    const std::size_t end = std::min(foods.size(), next + static_cast<std::size_t>(std::max(count, 0)));
    info.Foods = std::vector<int>(foods.begin() + static_cast<std::ptrdiff_t>(next),
                                  foods.begin() + static_cast<std::ptrdiff_t>(end));
    next = end;
    infos.push_back(std::move(info));
  }
  return timeline;
}

std::vector<int> TimelineManager::GeneralFoodList(int levelId, float maxDensity, std::string_view foodWeightFix,
                                                  int customerCount, const Table<FoodConfig>& foodConfigs,
                                                  const Table<FoodGroupConfig>& foodGroupConfigs) {
  // The fix must come before the loop below, which copies the weights. `rows` also has to stay in
  // scope, since `rowOfFood` keeps raw pointers to its rows.
  const Rows<FoodGroupConfig> rows = FixWeights(foodWeightFix, foodGroupConfigs);
  std::unordered_map<int, const FoodGroupConfig*> rowOfFood;
  for (const auto& row : rows) {
    if (!row) continue;
    if (!rowOfFood.emplace(row->Id(), row.get()).second)
      Warn("food " + std::to_string(row->Id()) + " has more than one food-group row; the first counts");
  }

  // These three lists run in parallel: one index means the same group in each. A group is added
  // when its first eligible food turns up, so none is empty, and that food's row supplies the
  // group weight.
  std::vector<int> groupIds;
  std::vector<int> groupWeights;
  std::vector<FoodIdWeightList> groups;
  for (const auto& food : RowsOf(foodConfigs)) {
    if (!food || food->UnlockLevel() > levelId || food->Servable() == 0) continue;
    auto found = rowOfFood.find(food->Id());
    if (found == rowOfFood.end()) {
      Error("servable food " + std::to_string(food->Id()) + " has no food-group row; it is never ordered");
      continue;
    }
    const FoodGroupConfig& row = *found->second;
    auto group = std::find(groupIds.begin(), groupIds.end(), row.GroupId());
    if (group == groupIds.end()) {
      groupIds.push_back(row.GroupId());
      groupWeights.push_back(row.GroupWeight());
      groups.emplace_back();
      group = groupIds.end() - 1;
    }
    FoodIdWeightList& list = groups[static_cast<std::size_t>(group - groupIds.begin())];
    list.FoodIds.push_back(food->Id());
    list.FoodWeights.push_back(row.Weight());
  }

  // The number of draws to make, not a promised length: a draw from a group without usable weights
  // adds nothing.
  int n = RoundHalfToEven(static_cast<float>(customerCount) * maxDensity);
  if (n < 0) n = 0;
  if (n > kMaxFoods) {
    Warn("level " + std::to_string(levelId) + ": " + std::to_string(n) + " foods capped at " +
         std::to_string(kMaxFoods));
    n = kMaxFoods;
  }

  std::vector<int> drawn;
  drawn.reserve(static_cast<std::size_t>(n));
  bool warnedFoodWeights = false;
  for (int i = 0; i < n; ++i) {
    // The group is chosen from group weights alone, so having more foods does not make a group
    // more likely.
    const int g = CommonUtils::RandomSelectIndex(groupWeights);
    if (g < 0) {
      // Group weights never change during the draw: no later draw can succeed.
      Error("level " + std::to_string(levelId) + ": no food group with a positive weight; " + std::to_string(i) +
            " of " + std::to_string(n) + " foods drawn");
      break;
    }
    const FoodIdWeightList& group = groups[static_cast<std::size_t>(g)];
    const int k = CommonUtils::RandomSelectIndex(group.FoodWeights);
    if (k < 0) {
      if (!warnedFoodWeights)
        Error("level " + std::to_string(levelId) + ": food group " + std::to_string(groupIds[static_cast<std::size_t>(g)]) +
              " has no food with a positive weight; its draws give no food");
      warnedFoodWeights = true;
      // Only this draw is lost, because a later one may land in another group. The flag limits the
      // message to one per call.
      continue;
    }
    drawn.push_back(group.FoodIds[static_cast<std::size_t>(k)]);
  }
  return drawn;
}

std::vector<int> TimelineManager::GenerateFoodCountForCustomer(int customerCount, int foodCount,
                                                               int maxFoodCountPerCustomer) {
  if (customerCount <= 0) {
    if (foodCount > 0) Warn(std::to_string(foodCount) + " foods and no customer; no orders");
    return {};
  }
  int maximum = maxFoodCountPerCustomer;
  if (maximum < 1) {
    Warn("at most " + std::to_string(maximum) + " foods a customer; 1 instead");
    maximum = 1;
  }
  if (foodCount < customerCount) {
    Warn(std::to_string(foodCount) + " foods for " + std::to_string(customerCount) +
         " customers; one customer a food");
    customerCount = std::max(foodCount, 0);
  }
  // Everyone starts with one food and the rest goes out in random portions. For 3 customers, 7
  // foods and a maximum of 3, the sizes start as 1, 1, 1 with 4 remaining; portions of 2 and 2
  // then give 3, 3, 1.
  std::vector<int> counts(static_cast<std::size_t>(customerCount), 1);
  std::int64_t remaining = static_cast<std::int64_t>(foodCount) - customerCount;
  // What all customers can take beyond their first food. Three customers of at most 2 have room
  // for 3, so of 10 foods 7 remain after the first round and 4 are left out.
  const std::int64_t room = static_cast<std::int64_t>(customerCount) * (maximum - 1);
  if (remaining > room)
    Warn(std::to_string(foodCount) + " foods for " + std::to_string(customerCount) + " customers of at most " +
         std::to_string(maximum) + "; " + std::to_string(remaining - room) + " left out");

  while (remaining > 0) {
    bool gave = false;
    for (int& count : counts) {
      if (count >= maximum) continue;
      // The portion is 1 to the customer's free space, cut to what remains so that the sizes never
      // add up to more than foodCount. Being at least 1, it makes each pass shrink `remaining`
      // until it is used up or everyone is full.
      const int r = static_cast<int>(std::min<std::int64_t>(engine::Random::Range(1, maximum - count + 1), remaining));
      count += r;
      remaining -= r;
      gave = true;
      if (remaining < 1) break;
    }
    if (!gave) break;  // every customer is full
  }

  // Portions are handed out from the front, which favours the early entries; shuffling spreads the
  // large orders over the schedule.
  if (shuffle_) shuffle_(counts);
  else LevelRandom::Shuffle(counts);
  return counts;
}

Rows<FoodGroupConfig> TimelineManager::FixWeights(std::string_view foodWeightFix,
                                                  const Table<FoodGroupConfig>& foodGroupConfigs) {
  Rows<FoodGroupConfig> rows = foodGroupConfigs ? *foodGroupConfigs : Rows<FoodGroupConfig>{};
  if (foodWeightFix.empty()) return rows;
  for (std::string_view entry : Split(foodWeightFix, '#')) {
    const std::vector<std::string_view> parts = Split(entry, ',');
    int delta = 0;
    // An entry without a readable delta is skipped silently, and parts after the second are
    // ignored.
    if (parts.size() < 2 || !ParseInt(parts[1], delta)) continue;
    const std::string_view name = parts[0];
    // The leading 'g' is part of the name compared with GroupName. "soup,5#gDrinks,-3" adds 5 to
    // Weight in rows named soup and takes 3 off GroupWeight in each row of gDrinks.
    const bool group = !name.empty() && name.front() == 'g';
    for (const auto& row : rows) {
      if (!row) continue;
      if (group && row->GroupName() == name) row->GroupWeight = SaturatingAdd(row->GroupWeight(), delta);
      else if (!group && row->Name() == name) row->Weight = SaturatingAdd(row->Weight(), delta);
    }
  }
  return rows;
}

int TimelineManager::GeneralLevelPassValue(int levelPassType, MapConfigSet& mapConfigSet, const PlayerTier& tier,
                                           const UpgradeExpectationConfig* upgradeExpectationConfig, int foodCount,
                                           float density, float maxSpawn, const std::vector<TimelineCustomerInfo>& infos,
                                           int customerCount) {
  switch (static_cast<GamePassTypeEnum>(levelPassType)) {
    case GamePassTypeEnum::E_Happy:
      return customerCount;
    case GamePassTypeEnum::E_Dish:
      // Truncated, unlike the food count: 5 customers at density 1.5 give a target of 7 while 8
      // foods are asked for.
      return TruncToInt(static_cast<float>(customerCount) * density);
    case GamePassTypeEnum::E_Coin:
      break;
    default:
      return 0;
  }

  // The schedule is cycled when it is shorter than the expected customers.
  std::unordered_map<int, float> prices;
  // Remembers prices for this call only, so a food ordered many times has its recipe walked once.
  auto price = [&](int foodId) {
    auto it = prices.find(foodId);
    if (it == prices.end()) it = prices.emplace(foodId, GetFoodPrice(mapConfigSet, foodId, upgradeExpectationConfig)).first;
    return it->second;
  };
  auto entrySum = [&](float sum, const TimelineCustomerInfo& info) {
    for (int food : info.Foods()) sum += price(food);
    return sum;
  };
  float sum = 0;
  const std::int64_t entries = static_cast<std::int64_t>(infos.size());
  if (entries == 0) {
    if (customerCount > 0) Warn("coin target of an empty schedule: no food is priced");
  } else if (customerCount <= kMaxCustomers) {
    // With 3 entries and 7 customers the entries used are 0, 1, 2, 0, 1, 2, 0.
    for (int i = 0; i < customerCount; ++i) sum = entrySum(sum, infos[static_cast<std::size_t>(i % entries)]);
  } else {
    // Whole rounds of the schedule at once: the sum ends after a bounded walk.
    float round = 0;
    for (const auto& info : infos) round = entrySum(round, info);
    sum = round * static_cast<float>(customerCount / entries);
    for (std::int64_t i = 0; i < customerCount % entries; ++i) sum = entrySum(sum, infos[static_cast<std::size_t>(i)]);
  }

  // Below 6 foods there is no combo part; 6 foods give 14 and each further food adds 6.
  const std::int64_t combo = foodCount < 6 ? 0 : 6 * static_cast<std::int64_t>(foodCount) - 22;
  const float value = sum * (1 + tier.TipsCoefficient()) +
                      static_cast<float>(combo) * tier.ComboCoefficient() * getComboFix(density / maxSpawn);
  // Rounded down to a multiple of 5. A sum of 200 with tips 0.1 is 220; 9 foods give combo 32,
  // times coefficient 1 and factor 0.4 is 12.8. The total 232.8 becomes 232 and then 230.
  return TruncToInt(value) / 5 * 5;
}

float TimelineManager::GetFoodPrice(MapConfigSet& mapConfigSet, int foodId,
                                    const UpgradeExpectationConfig* upgradeExpectationConfig) {
  std::vector<int> visiting;
  return FoodPrice(mapConfigSet, foodId, upgradeExpectationConfig, visiting);
}

// A raw food takes its price from the expectation row. A composed food with a formula id sums its
// ingredients by weight; without one it costs what the first ingredient of the first formula
// producing it costs.
float TimelineManager::FoodPrice(MapConfigSet& mapConfigSet, int foodId, const UpgradeExpectationConfig* expectation,
                                 std::vector<int>& visiting) {
  if (std::find(visiting.begin(), visiting.end(), foodId) != visiting.end()) {
    Error("the recipe of food " + std::to_string(foodId) + " leads back to itself; priced 0");
    return 0;
  }
  const std::shared_ptr<FoodConfig> food = mapConfigSet.GetFoodConfigByFoodId(foodId);
  if (!food) {
    Error("food " + std::to_string(foodId) + " has no row; priced 0");
    return 0;
  }
  const std::vector<int>& ingredients = food->Ingredients();
  if (ingredients.empty()) {
    if (!expectation) return 0;
    auto it = expectation->FoodPriceDic.find(foodId);
    return it == expectation->FoodPriceDic.end() ? 0.f : it->second;
  }

  // `visiting` holds only the path from the top food down to this one. The pop at the end lets two
  // branches share an ingredient without being taken for a loop, so no return may be added between
  // push and pop.
  visiting.push_back(foodId);
  float price = 0;
  if (food->FormulaId() > 0) {
    const std::shared_ptr<FormulaConfig> formula = mapConfigSet.GetFormulaConfigById(food->FormulaId());
    if (!formula) {
      Error("food " + std::to_string(foodId) + " names formula " + std::to_string(food->FormulaId()) +
            ", which has no row; priced 0");
    } else {
      const std::vector<int>& listed = formula->Ingredients();
      const std::vector<int>& weights = formula->PriceWeights();
      for (int ingredient : ingredients) {
        // An ingredient the formula does not list counts once. With prices 2.5 and 4 and weights 2
        // and 1 the food costs 9.
        int weight = 1;
        auto at = std::find(listed.begin(), listed.end(), ingredient);
        if (at != listed.end()) {
          const std::size_t index = static_cast<std::size_t>(at - listed.begin());
          if (index < weights.size()) weight = weights[index];
          else Error("formula " + std::to_string(formula->Id()) + " has no price weight for ingredient " +
                     std::to_string(ingredient) + "; weight 1");
        }
        price += FoodPrice(mapConfigSet, ingredient, expectation, visiting) * static_cast<float>(weight);
      }
    }
  } else {
    const Table<FormulaConfig>& formulas = mapConfigSet.FormulaConfigs();
    std::shared_ptr<FormulaConfig> maker;
    if (formulas)
      for (const auto& formula : *formulas)
        if (formula && formula->OutPut() == foodId) {
          maker = formula;
          break;
        }
    if (maker && !maker->Ingredients().empty())
      price = FoodPrice(mapConfigSet, maker->Ingredients().front(), expectation, visiting);
  }
  visiting.pop_back();
  return price;
}

}  // namespace Corvane
