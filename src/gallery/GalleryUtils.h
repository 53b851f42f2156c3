#pragma once
// Drawing and buying card packs, the gallery's weighted pick, the restaurant
// unlock tests of the album cells and the shop panel's openers. All packs and
// wheel spins draw from one generator, seeded once per process (tests seed it).
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/gallery/GalleryTypes.h"
#include "gallery/GalleryModelManager.h"

namespace Corvane {

class RestaurantModel;

namespace Config {
class BagShopConfig;
class CardBagConfig;
class CardConfig;
}  // namespace Config

class GalleryUtils {
 public:
  static constexpr int LOTTERY_CARDS = 5;
#ifndef NDEBUG
  // The debug menu's switch of the card-pack lottery's debug display.
  static inline bool debugLottery = false;
  // While the switch is on: one line per pack drawn since the last purchase began.
  static inline std::string _lotteryDebugInfo;
#endif
  using CardPtr = std::shared_ptr<Config::CardConfig>;

  // Reseeds the one generator of the gallery's draws.
  static void SeedRandom(std::uint32_t seed);
  // The seed of a pack's draw: the local clock's 100 ns ticks since year 1, low 32 bits.
  static std::uint32_t LotterySeed(std::int64_t localMicrosSince1970);
  // The local clock a pack's seed is read from (microseconds since 1970 on the
  // device's wall clock); empty restores the device clock. For tests.
  static void SetLocalClock(std::function<std::int64_t()> clock);
  // A uniform integer in [low, high] from the gallery's generator.
  static int RandomRange(int low, int high);

  // r uniform in [1, sum]; the first index whose running sum reaches r; -1 when none.
  static int GetRandomIndex(const std::vector<int>& probabilities);
  static int GetRandomResult(const std::vector<int>& probabilities, const std::vector<int>& values);

  // The out-of-coins notice, whose OK leads to the newest level.
  static void OpenOutOfCoins();
  // Pays one pack (all worlds); empty when the coins are short.
  static std::vector<GalleryLotteryModel> ClickLottery(const std::shared_ptr<Config::CardBagConfig>& cfg);
  // Pays `times` packs at once and opens them for one world; empty when the coins are short.
  static std::vector<std::vector<GalleryLotteryModel>> BuyCardLottery(const std::shared_ptr<Config::CardBagConfig>& cfg,
                                                                      int times, int worldId);
  // Opens one paid pack: the next guide pack while one is left, else a draw.
  static std::vector<GalleryLotteryModel> Lottery(const std::shared_ptr<Config::CardBagConfig>& cardBagConfig,
                                                  int worldId);
  static CardPtr Lottery1Card(const Config::CardBagConfig& config, int starX, int worldId);
  static std::vector<CardPtr> GetCardConfigs(Config::Gallery::GalleryType galleryType,
                                             const Config::CardBagConfig& cardBagConfig, int worldId);
  // Highest unlocked map room of the world (-1: every world); `mapRooms` gets them all, ascending.
  static int GetLastUnlockedRestaurant(std::vector<int>& mapRooms, int worldId);

  static bool IsRestaurantUnlocked(const RestaurantModel* model, bool popTip);
  static bool IsRestaurantUnlocked(int mapRoom, bool popTip);

  // The shop panel on an album type and world; `notOpenDetail` keeps it from opening its first tab.
  static void OpengGalleryFunctionListPanel(int gt, int worldId, bool notOpenDetail);
  static void TryOpenGalleryFunctionsListPanel(int gt, std::function<void()> okCallback, int worldId);
  // Every bag-shop row; for the puzzle album the wheel rows first, by id.
  static std::vector<std::shared_ptr<Config::BagShopConfig>> GetBagShopConfigs(int gt);
};

}  // namespace Corvane
