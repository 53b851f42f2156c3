#pragma once
// The hourly bonus: a batch of small magic food boosts (E_SmallFood) free
// every few hours, on the device clock. Diamonds skip the wait (get it now)
// or raise the bonus level, which sets the batch, the holding cap and the
// interval from the "hourlybonus" table. The schedule lives in the save
// (`hourlyBonusLevel`, `hourlyBonusTime`, ms of the device clock when the next
// free collect is due); the model keeps only the cached table.
//
// All times are 64-bit milliseconds. A skip takes its diamonds before it
// grants and grants nothing when they could not be taken. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "config/ConfigRecord.h"
#include "engine/Singleton.h"

namespace Corvane::Config {
class HourlyBonusConfig;
}
namespace CorvaneKit::Storage {
class StorageCook;
}

namespace Corvane {

class HourlyBonusModel : public Manager<HourlyBonusModel> {
 public:
  static constexpr int kBoostId = 6;  // BoostTypeEnum::E_SmallFood
  static constexpr int64_t kMsPerHour = 3'600'000;

  // Caches the "hourlybonus" rows and the save record; the first configuration
  // load calls it. Later calls re-read both.
  void Init();

  // The cached rows (read now, with a warning, when Init has not run).
  const Config::Rows<Config::HourlyBonusConfig>& Config() const;
  CorvaneKit::Storage::StorageCook* StorageCook() const;

  int GetMaxLevel() const;
  // Upgrades bought + 1, never above the top level (1 with no rows).
  int GetHourlyBonusLevel() const;
  // The row of that level; a new empty row (all 0) when none has it.
  Config::HourlyBonusConfig GetOneTaskCfg(int id) const;
  Config::HourlyBonusConfig CurrentConfig() const;
  Config::HourlyBonusConfig GetNextLevelConfig() const;
  int GetRewardNum() const;
  int SmallMagicFoodMaxCount() const;
  int BoostsHeld() const;

  int64_t GetHourlyBonusTime() const;
  // Due time minus now, in ms; the bonus is ready at 0 or less.
  int64_t GetRefreshTime() const;
  bool IsReady() const { return GetRefreshTime() <= 0; }
  // Boosts held have reached the cap: nothing is offered.
  bool IsFull() const;

  // The collect: when ready (or `useDiamond`, the caller has paid), grants the
  // current batch and sets the next due time to now + interval.
  void GetReward(bool useDiamond);
  // Buys the next level; false, taking nothing, when the diamonds fall short
  // or the price is below 1.
  bool UpLevel();
  // The skip price of a remaining wait (0 below a second; INT_MAX when no
  // price band covers it).
  int GetItNowDiamondNumber(int64_t milliseconds) const;

  enum class GetItNowResult { Full, NotEnoughDiamonds, Collected };
  // Get it now: full -> nothing; a price above the diamonds held -> nothing
  // taken; else the price (0 when due) is taken first, then the batch is
  // granted. `price` receives the price asked.
  GetItNowResult GetItNow(int* price = nullptr);

  // The lobby offers the bonus: in the lobby scene, and the boost's unlock
  // level is reached (or every module is opened for debugging).
  bool ShouldShowHourlyBonusIcon() const;

  // The device clock (ms); tests install their own. nullptr restores it.
  static void SetClock(std::function<int64_t()> clock);
  static int64_t Now();

 private:
  Config::Rows<Config::HourlyBonusConfig> config_;
  bool inited_ = false;
};

}  // namespace Corvane
