/*
 * Works out when the next batch of boosts is due, what it holds and what skipping the wait or
 * raising the level costs. The level comes from the save and picks a row of the cached table; that
 * row gives the batch, the cap and the interval. GetItNow prices the remaining wait, takes the
 * diamonds and then hands over to GetReward, which grants the batch and writes the next due time.
 * The save is looked up on every call, so the methods cope with it being absent.
 */
#include "lobby/hourly/HourlyBonusModel.h"

#include <limits>
#include <string>

#include "app/SceneFsm.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "lobby/hourly/HourlyBonusSeams.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane {
namespace {

using CorvaneKit::Storage::StorageManager;
using BiEventRM9 = RMBI::BiEventRM9;

std::function<int64_t()>& Clock() {
  static std::function<int64_t()> clock;
  return clock;
}

bool& ResetHookAdded() {
  static bool added = false;
  return added;
}

// Hours to milliseconds without overflow: a negative interval counts as 0,
// one beyond what 64 bits hold is held at the largest value.
int64_t HoursToMs(int hours) {
  if (hours <= 0) return 0;
  // Widened before multiplying: even 2,147,483,647 hours give about 7.7e15 ms, well within 64
  // bits, while an int product would overflow at 597 hours.
  return static_cast<int64_t>(hours) * HourlyBonusModel::kMsPerHour;
}

// The limit is tested before the sum is formed, because signed overflow is undefined. With b = 5
// and a = max - 3, a is above max - 5, so the result is max.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
  if (b < 0 && a < std::numeric_limits<int64_t>::min() - b) return std::numeric_limits<int64_t>::min();
  return a + b;
}

}  // namespace

void HourlyBonusModel::SetClock(std::function<int64_t()> clock) {
  Clock() = std::move(clock);
  // The flag keeps repeated calls from adding further hooks. The hook drops the installed clock
  // when the world is reset, so Now() returns to the device time.
  if (!ResetHookAdded()) {
    ResetHookAdded() = true;
    engine::World::AddResetHook([] { Clock() = nullptr; });
  }
}

int64_t HourlyBonusModel::Now() { return Clock() ? Clock()() : CommonUtils::GetTimeStamp(); }

void HourlyBonusModel::Init() {
  // Cleared first, so a configuration without the table leaves no rows from an earlier load.
  config_.clear();
  auto* game = GameConfigManager::Instance();
  if (game->HourlyBonusConfigs) {
    config_ = *game->HourlyBonusConfigs;
  } else {
    engine::Debug::LogWarning("HourlyBonusModel: the configuration has no \"hourlybonus\" table");
  }
  if (!StorageCook()) engine::Debug::LogWarning("HourlyBonusModel: Init before the save is loaded");
  // Set even when the table or the save is absent; otherwise Config() would run Init and warn on
  // every call.
  inited_ = true;
}

const Config::Rows<Config::HourlyBonusConfig>& HourlyBonusModel::Config() const {
  if (!inited_) {
    // The first configuration load initialises the model; read the table now
    // rather than answer from nothing.
    engine::Debug::LogWarning("HourlyBonusModel used before Init; reading the configuration now");
    const_cast<HourlyBonusModel*>(this)->Init();
  }
  return config_;
}

CorvaneKit::Storage::StorageCook* HourlyBonusModel::StorageCook() const {
  return StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
}

int HourlyBonusModel::GetMaxLevel() const { return static_cast<int>(Config().size()); }

// With 5 rows, 2 upgrades bought give level 3 and 9 give level 5. The result is used as a row id,
// so the ids have to run from 1 to the row count without gaps.
int HourlyBonusModel::GetHourlyBonusLevel() const {
  auto* cook = StorageCook();
  const int bought = cook ? cook->HourlyBonusLevel() : 0;
  // A damaged save may hold a negative count; the shown level is at least 1.
  const int64_t level = static_cast<int64_t>(bought < 0 ? 0 : bought) + 1;
  const int max = GetMaxLevel();
  if (max < 1) return 1;
  return level > max ? max : static_cast<int>(level);
}

Config::HourlyBonusConfig HourlyBonusModel::GetOneTaskCfg(int id) const {
  for (const auto& row : Config())
    if (row && row->Id() == id) return *row;
  return Config::HourlyBonusConfig{};
}

Config::HourlyBonusConfig HourlyBonusModel::CurrentConfig() const { return GetOneTaskCfg(GetHourlyBonusLevel()); }

// At the top level no row has the next id, so this yields the empty row and its price of 0.
Config::HourlyBonusConfig HourlyBonusModel::GetNextLevelConfig() const {
  return GetOneTaskCfg(GetHourlyBonusLevel() + 1);
}

int HourlyBonusModel::GetRewardNum() const { return CurrentConfig().ProduceCount(); }
int HourlyBonusModel::SmallMagicFoodMaxCount() const { return CurrentConfig().SmallMagicFoodMaxCount(); }
int HourlyBonusModel::BoostsHeld() const { return StoreUIModel::Instance()->BoostCount(kBoostId); }
bool HourlyBonusModel::IsFull() const { return BoostsHeld() >= SmallMagicFoodMaxCount(); }

int64_t HourlyBonusModel::GetHourlyBonusTime() const {
  auto* cook = StorageCook();
  return cook ? cook->HourlyBonusTime() : 0;
}

// Due at 10,000 with the clock at 4,000 gives 6,000; an overdue bonus gives a negative number.
// Without a save the due time is 0, which reads as ready.
int64_t HourlyBonusModel::GetRefreshTime() const { return SaturatingAdd(GetHourlyBonusTime(), -Now()); }

// Does not look at the holding cap; GetItNow tests that before it calls.
void HourlyBonusModel::GetReward(bool useDiamond) {
  if (!(GetRefreshTime() <= 0 || useDiamond)) return;
  auto* cook = StorageCook();
  if (!cook) {
    engine::Debug::LogError("HourlyBonusModel: no save to collect into");
    return;
  }
  const Config::HourlyBonusConfig current = CurrentConfig();
  RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_HOURLY_BONUS);
  StoreUIModel::Instance()->AddBoost(kBoostId, current.ProduceCount(), GetWay::Free, reason, true);
  // Counted from now and not from the old due time, so missed intervals do not pile up. An
  // interval of 4 hours puts the next collect 14,400,000 ms ahead.
  cook->HourlyBonusTime = SaturatingAdd(Now(), HoursToMs(current.RefreshInterval()));
}

bool HourlyBonusModel::UpLevel() {
  auto* cook = StorageCook();
  if (!cook) return false;
  const int level = GetHourlyBonusLevel();
  const int price = GetNextLevelConfig().CostDiamond();
  RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_UPGRADE_CANDY);
  reason.data1 = std::to_string(level);
  if (!DiamondModel::Instance()->CostDiamond(price, reason, true)) return false;
  const int bought = cook->HourlyBonusLevel();
  // A negative count is treated as 0, as in GetHourlyBonusLevel, so -3 becomes 1 and the purchase
  // does raise the level shown.
  cook->HourlyBonusLevel = (bought < 0 ? 0 : bought) + 1;
  return true;
}

int HourlyBonusModel::GetItNowDiamondNumber(int64_t milliseconds) const {
  auto* game = GameConfigManager::Instance();
  if (!game->HourlyBonusPriceConfigs) {
    if (milliseconds < 1000) return 0;
    engine::Debug::LogWarning("HourlyBonusModel: the configuration has no \"hourlybonusprice\" table");
    // The largest int puts the price above any smaller balance, so GetItNow refuses instead of
    // giving the skip away.
    return std::numeric_limits<int>::max();
  }
  return Config::HourlyBonusPriceConfig::PriceForRemaining(*game->HourlyBonusPriceConfigs, milliseconds);
}

HourlyBonusModel::GetItNowResult HourlyBonusModel::GetItNow(int* priceOut) {
  const int price = GetItNowDiamondNumber(GetRefreshTime());
  // Written before the first exit, so the caller learns the price even when the answer is Full or
  // NotEnoughDiamonds.
  if (priceOut) *priceOut = price;
  if (IsFull()) return GetItNowResult::Full;
  // The save is checked before paying, since GetReward grants nothing without one and the diamonds
  // would already be gone.
  if (!StorageCook() || DiamondModel::Instance()->DiamondNumber() < price) return GetItNowResult::NotEnoughDiamonds;
  // The diamonds first: nothing is granted unless they were taken.
  if (price > 0) {
    RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_HOURLY_BONUS);
    if (!DiamondModel::Instance()->CostDiamond(price, reason, true)) return GetItNowResult::NotEnoughDiamonds;
  }
  // Passes true even for a price of 0: a wait of 600 ms costs nothing but is not yet due, and
  // GetReward would otherwise turn it down.
  GetReward(true);
  return GetItNowResult::Collected;
}

bool HourlyBonusModel::ShouldShowHourlyBonusIcon() const {
  if (!SceneFsm::mInstance || SceneFsm::mInstance->GetCurrSceneType() != SceneType::World) return false;
  if (HourlyBonusServices::Debug().OpenAllModule()) return true;
  // A missing boost row hides the icon, because no unlock level can be read.
  auto row = Config::FindFirst(GameConfigManager::Instance()->BoostConfigs, &Config::BoostConfig::Id, kBoostId);
  return row && CommonUtils::IsLevelUnlocked(row->UnlockLevel());
}

}  // namespace Corvane
