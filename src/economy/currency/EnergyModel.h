#pragma once
// Energy, which playing a level costs. Held in the main save record as a
// total with the parts bought with diamonds (exchanged) and with money (paid);
// spends take free, then exchanged, then paid energy. It refills by itself by
// one step of `EnergyRefillAmount` per `EnergyRefillTime` seconds up to
// `MaxUserEnergy` (catching up in one go after an absence), can be refilled to
// the cap with diamonds, and can be unlimited for a while.
//
// Time is the economy clock (the device clock). A clock that went back
// behind the last refill step grants nothing: the step restarts from now, so
// the wait is never negative nor longer than one step. Counts stay within
// 0..INT32_MAX; a grant past the top is clamped (logged). Without the global
// tuning table the shipped defaults are used (logged once). Main thread only;
// the frame step runs the refill and announces the start and end of
// unlimited energy on the bus.
#include <cstdint>

#include "analytics/RMBI.h"
#include "economy/currency/CurrencyTypes.h"
#include "engine/Singleton.h"

namespace Corvane {

class EnergyModel : public Manager<EnergyModel> {
 public:
  // Used while the global tuning table is missing.
  static constexpr int kDefaultMaxUserEnergy = 5;
  static constexpr int kDefaultEnergyRefillTime = 1800;  // seconds
  static constexpr int kDefaultEnergyRefillAmount = 1;
  static constexpr int kDefaultEnergyGemPrice = 12;

  int EnergyNumber() const;
  int MaxEnergy() const;
  bool IsEnergyFull() const;
  bool IsEnergyEmpty() const;
  // Milliseconds of unlimited energy left, 0 when none.
  int64_t EnergyUnlimitedLeftTime() const;
  bool IsEnergyUnlimited() const { return EnergyUnlimitedLeftTime() > 0; }
  // Milliseconds to the next refill step, 0..one step.
  int64_t LeftAutoAddEnergyTime() const;
  int64_t MilisecondsBeforeEnergyFull() const;
  bool IsTimeToAutoAddEnergy() const;

  bool AddEnergy(int addNum, RMBI::ItemChangeReasonArgs args, GetWay way);
  // True without spending while unlimited.
  bool CostEnergy(int costNum, RMBI::ItemChangeReasonArgs args);
  // Moves the total to `num` (false for num < 0): gains by `way`, spends free,
  // exchanged, then paid energy, one analytics event per part.
  bool SetEnergy(int num, GetWay way, RMBI::ItemChangeReasonArgs args);
  // Refills to the cap for EnergyGemPrice diamonds, counted as exchanged.
  bool BuyEnergyWithDiamond();
  void AutoAddEnergy();
  void StorageAutoAddEnergyTime(int64_t timeStamp);
  // Extends unlimited energy by `timeMillSecond` from its end, or from now when
  // none runs; amounts below 1 are ignored.
  void SetEnergyUnlimitedTime(int64_t timeMillSecond, RMBI::ItemChangeReasonArgs args);
  // Debug panel: unlimited energy ends `timeMillSecond` from now; no event.
  void SetEnergyUnlimitedTimeDirectly(int64_t timeMillSecond);
  int DisplayEnergyNumber() const { return EnergyNumber(); }
  int64_t DisplayEnergyUnlimitedLeftTime() const { return EnergyUnlimitedLeftTime(); }

  // The unlimited state last announced on the bus.
  bool IsEnergyUnlimitedState = false;

 protected:
  void Update() override;

 private:
  struct Tuning {
    int maxUserEnergy, refillTimeSeconds, refillAmount, gemPrice;
  };
  static Tuning ReadTuning();
  static int64_t PeriodMs(const Tuning& tuning);
  // Restarts the refill step from now when the clock went back behind it.
  void MendRefillClock(int64_t now);
};

}  // namespace Corvane
