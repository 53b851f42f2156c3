#pragma once
// Levels nobody drew by hand: a customer schedule (`TimelineConfig`) from a
// few weights and ranges, or a whole level row (`CopyConfig`) with its pass
// types, targets, fail type, clock and patience.
//
// Every draw comes from the game's seedable generator (engine::Random) in a
// fixed order, so a seed reproduces a level; the spreading of the order sizes
// over the customers is shuffled from it too (LevelRandom::Shuffle), and a
// test may replace that shuffle with SetCountShuffle. Rounding to whole
// foods is to the nearest integer, halves to the even neighbour.
//
// Stateless apart from that hook; main thread only. Every call ends for any
// input: empty or zero-weight lists, impossible densities and counts of 0 or
// below give a logged fallback (fewer foods or customers, a target of 0),
// never a hang or a read past a list. Two calls change what the caller
// passed: FixWeights adds to the food-group rows themselves, and
// GenerateLevelConfig removes the drawn entry from the tier's PassWeight.
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfigRecord.h"
#include "engine/Singleton.h"

class FoodGroupConfig;
class UpgradeExpectationConfig;

namespace Corvane {

class MapConfigSet;

namespace Config {
class CopyConfig;
class FoodConfig;
class PlayerTier;
class TimelineConfig;
class TimelineCustomerInfo;
}  // namespace Config

// One food group's eligible foods while a food list is drawn, in food-table order.
struct FoodIdWeightList {
  std::vector<int> FoodIds;
  std::vector<int> FoodWeights;
};

class TimelineManager : public Manager<TimelineManager> {
 public:
  // Values of TimelineCustomerInfo.GameCustomerType.
  static constexpr int kNormalCustomer = 0;
  static constexpr int kSuperCustomer = 1;
  // Bounds of the fallbacks: no schedule gets more customers or foods than this.
  static constexpr int kMaxCustomers = 10000;
  static constexpr int kMaxFoods = 100000;

  // A new level row for `levelId`. `timelineConfig` in-out: when it comes in
  // null a schedule is generated and handed back through it. The tier row is
  // consumed (its PassWeight loses the first pass type's entry). A null
  // upgrade-expectation row prices every raw food 0.
  std::shared_ptr<Config::CopyConfig> GenerateLevelConfig(MapConfigSet& mapConfigSet, int levelId,
                                                          const UpgradeExpectationConfig* upgradeExpectationConfig,
                                                          Config::PlayerTier& playerTierConfig,
                                                          std::shared_ptr<Config::TimelineConfig>& timelineConfig);

  // A new schedule. With `foodListNames` empty the foods are drawn
  // (GeneralFoodList); else they are the foods named, comma-separated, in
  // order. `minDensity` is accepted and not used.
  std::shared_ptr<Config::TimelineConfig> GenerateTimelineConfig(
      int levelId, std::string_view foodWeightFix, int customerCount, int maxDishCountPerCustomer,
      const Config::Table<Config::FoodConfig>& foodConfigs, const Config::Table<FoodGroupConfig>& foodGroupConfigs,
      int customerType, float minDensity, float maxDensity, float minSpawn, float maxSpawn,
      std::string_view foodListNames);

  // customerCount × maxDensity foods (rounded half to even), each drawn by
  // group weight and then by food weight among the unlocked servable foods.
  std::vector<int> GeneralFoodList(int levelId, float maxDensity, std::string_view foodWeightFix, int customerCount,
                                   const Config::Table<Config::FoodConfig>& foodConfigs,
                                   const Config::Table<FoodGroupConfig>& foodGroupConfigs);

  // One order size per customer, each 1..max, adding up to foodCount, in
  // shuffled order. Fewer foods than customers give one entry of 1 per food;
  // foods beyond customers × max are left out.
  std::vector<int> GenerateFoodCountForCustomer(int customerCount, int foodCount, int maxFoodCountPerCustomer);

  // The rows with "name,delta#gGroup,delta" applied. The returned list holds
  // the same row objects, so the caller's rows carry the fix afterwards.
  Config::Rows<FoodGroupConfig> FixWeights(std::string_view foodWeightFix,
                                           const Config::Table<FoodGroupConfig>& foodGroupConfigs);

  // The target of a pass type (GamePassTypeEnum); 0 for a type without one.
  int GeneralLevelPassValue(int levelPassType, MapConfigSet& mapConfigSet, const Config::PlayerTier& playerTierConfig,
                            const UpgradeExpectationConfig* upgradeExpectationConfig, int foodCount, float density,
                            float maxSpawn, const std::vector<Config::TimelineCustomerInfo>& infos, int customerCount);

  // A food's expected price; 0 for a food, formula or price that is missing
  // and for a food whose recipe leads back to itself.
  float GetFoodPrice(MapConfigSet& mapConfigSet, int foodId, const UpgradeExpectationConfig* upgradeExpectationConfig);

  // The combo factor of a density-to-spawn ratio.
  static float getComboFix(float rate);

  // Nearest integer, halves to the even neighbour; NaN gives 0 and values
  // beyond the int range give its ends.
  static int RoundHalfToEven(double value);

  // Replaces the shuffle of the order sizes (null restores LevelRandom::Shuffle).
  using CountShuffle = std::function<void(std::vector<int>&)>;
  void SetCountShuffle(CountShuffle shuffle) { shuffle_ = std::move(shuffle); }

 private:
  float FoodPrice(MapConfigSet& mapConfigSet, int foodId, const UpgradeExpectationConfig* expectation,
                  std::vector<int>& visiting);

  CountShuffle shuffle_;
};

}  // namespace Corvane
