#pragma once
// Upgrade, store and segment helpers: the food and cooker upgrade levels
// bought in a map, the items that can level up now and the one to recommend,
// the player's spending tier with the store closings since the last purchase
// (together they decide the store-close rewarded advert), a store item's
// price text and owned state, and the level row the player's user group
// selects. Unknown maps and items give empty answers. Main thread only.
//
// The platform store (products with their localized prices, owned products)
// is reached through a source that the purchase service installs; until then
// the first use logs a warning, prices show the configured US dollar price
// and no product counts as owned.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Config {
class CopyConfig;
class ShopConfig;
class UpgradeConfig;
}  // namespace Corvane::Config

namespace CommonUtils {

// Sums of the saved food and cooker upgrade levels of a map.
void GetUpgradeTotalLevelInMap(int32_t mapid, int32_t& foodTotalLevel, int32_t& cookerTotalLevel);
// The level id that makes the item available: its own, its first food's, or
// the one of the supply region of its first area (1011 when none).
int32_t GetUnlockLevelId(const Corvane::Config::UpgradeConfig& config, int32_t mapId);
// The food's unlock level; 1011 (logged) for a food without a row.
int32_t GetUnlockLevelIdByFoodId(int32_t foodid, int32_t mapId);
// Item ids that can be levelled up now (unlocked, next level, affordable);
// an id may repeat.
std::vector<int32_t> GetCanLevelUpCookers(int32_t mapId, int32_t worldId);
// The item to recommend: lowest recommend level first, then the higher
// priority (ties keep table order); 0 when none. Coins are not checked.
int32_t GetRecommendCookerId(int32_t mapId, int32_t worldId);

// 0, 5, 10 or 20 by the player's purchase revenue.
int32_t GetPaymentCap();
// Store closings since the last purchase; both give 0 without a save.
int32_t IncreaseOpenStoreTimesWithoutPayment();
int32_t ResetOpenStoreTimesWithoutPayment();

// The platform store as the purchase service sees it.
struct StoreProductSource {
  // The localized price of the item's platform product; nothing while the
  // product list is empty or the item has no product.
  std::function<std::optional<std::string>(const Corvane::Config::ShopConfig&)> localizedPrice;
  // Whether the store reports the item's product as owned.
  std::function<bool(const Corvane::Config::ShopConfig&)> hasOwnedProduct;
};
void SetStoreProductSource(StoreProductSource source);

// The platform price, else "$" and the configured price; empty for an
// unknown item.
std::string GetLocalizedPriceString(int32_t item);
std::string GetLocalizedPriceString(const Corvane::Config::ShopConfig* item);
bool HasProduct(int32_t item);
bool HasProduct(const Corvane::Config::ShopConfig* item);

// The row of the same level in the level group the user group gives the
// row's map (numbered as `config`), or `config` itself.
std::shared_ptr<Corvane::Config::CopyConfig> CheckUserGroupConfig(const std::shared_ptr<Corvane::Config::CopyConfig>& config);

}  // namespace CommonUtils
