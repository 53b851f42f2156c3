/*
 * Keeps energy in the save as a total with an exchanged and a paid part inside it; the rest is
 * free. AddEnergy, CostEnergy, the diamond purchase and the timed refill all end in SetEnergy,
 * which moves the parts, sends analytics and raises the bus event. Update drives the time-based
 * side: it keeps the refill clock valid, calls AutoAddEnergy when a step is due and announces when
 * unlimited energy starts or ends. Stored times are in milliseconds, except the end of unlimited
 * energy, which is in seconds.
 */
#include "economy/currency/EnergyModel.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "economy/currency/CurrencySupport.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EconomyClock.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"

namespace Corvane {

using BiEventRM9 = RMBI::BiEventRM9;
using CorvaneKit::Storage::StorageCook;

namespace {

// The largest number of seconds that can still be turned into milliseconds without overflowing
// int64.
constexpr int64_t kMaxSeconds = std::numeric_limits<int64_t>::max() / 1000;

// The parts inside the total (a damaged save is mended and logged).
void MendParts(StorageCook& cook) {
  int energy = cook.Energy(), exchanged = cook.EnergyExchanged(), paid = cook.EnergyPaid();
  const int e0 = energy, x0 = exchanged, p0 = paid;
  energy = std::max(energy, 0);
  // The order matters, since each bound uses the value mended before it: 5/4/3
  // (total/exchanged/paid) keeps 5 and 4, which leaves room for only 1 paid.
  exchanged = std::clamp(exchanged, 0, energy);
  paid = std::clamp(paid, 0, energy - exchanged);
  if (energy == e0 && exchanged == x0 && paid == p0) return;
  engine::Debug::LogWarning("[economy] energy parts " + std::to_string(e0) + "/" + std::to_string(x0) + "/" +
                            std::to_string(p0) + " are inconsistent; mended to " + std::to_string(energy) + "/" +
                            std::to_string(exchanged) + "/" + std::to_string(paid));
  cook.Energy = energy;
  cook.EnergyExchanged = exchanged;
  cook.EnergyPaid = paid;
}

// Milliseconds to the next refill step of `period` after `last`, 0..period (the
// clock gone back behind `last` restarts the step from now).
int64_t LeftOfStep(int64_t last, int64_t period, int64_t now) {
  if (last > now) return period;
  // With last 1000 and period 600, a `now` of 1300 leaves 300; at 1700 the result would be -100
  // and is held at 0, meaning the step is due.
  return std::clamp<int64_t>(last + period - now, 0, period);
}

// Milliseconds of unlimited energy left at `now` (0 when none).
int64_t UnlimitedLeftAt(const StorageCook& cook, int64_t now) {
  // Clamped before the multiplication below, so a damaged end time cannot overflow it.
  const int64_t end = std::clamp<int64_t>(cook.UnlimitEnergyEndUTCTimeInSeconds(), 0, kMaxSeconds);
  const int64_t left = end * 1000 - now;
  return left < 1 ? 0 : left;
}

// A refill clock ahead of `now` (the device clock was set back) restarts at `now`.
void MendRefillClockAt(StorageCook& cook, int64_t now) {
  if (cook.LastAddEnergyTime() <= now) return;
  engine::Debug::LogWarning("[economy] the clock is behind the last energy refill; the refill step restarts now");
  cook.LastAddEnergyTime = now;
}

void SendEnergyChange(int64_t amount, int total, const RMBI::ItemChangeReasonArgs& args) {
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_ENERGY, amount, static_cast<uint64_t>(std::max(total, 0)), args);
}

}  // namespace

EnergyModel::Tuning EnergyModel::ReadTuning() {
  auto* configs = GameConfigManager::Instance();
  // Read anew on each call, so a table that loads later takes over from the defaults without
  // further work.
  if (const auto& global = configs->GlobalConfig)
    return {global->MaxUserEnergy(), global->EnergyRefillTime(), global->EnergyRefillAmount(),
            global->EnergyGemPrice()};
  Economy::detail::WarnOnce("no-global", "[economy] the global tuning table is missing; energy uses its defaults");
  return {kDefaultMaxUserEnergy, kDefaultEnergyRefillTime, kDefaultEnergyRefillAmount, kDefaultEnergyGemPrice};
}

int64_t EnergyModel::PeriodMs(const Tuning& tuning) {
  // 0 stands for no timed refill; AutoAddEnergy tests for it before dividing by the period.
  return tuning.refillTimeSeconds > 0 ? static_cast<int64_t>(tuning.refillTimeSeconds) * 1000 : 0;
}

int EnergyModel::EnergyNumber() const {
  auto* cook = Economy::detail::Cook();
  return cook ? std::max(cook->Energy(), 0) : 0;
}

int EnergyModel::MaxEnergy() const { return ReadTuning().maxUserEnergy; }

// Energy above the cap counts as full too: AddEnergy limits a grant to the int32 range, not to the
// cap.
bool EnergyModel::IsEnergyFull() const { return EnergyNumber() >= MaxEnergy(); }

bool EnergyModel::IsEnergyEmpty() const { return EnergyNumber() < 1 && !IsEnergyUnlimited(); }

int64_t EnergyModel::EnergyUnlimitedLeftTime() const {
  auto* cook = Economy::detail::Cook();
  return cook ? UnlimitedLeftAt(*cook, Economy::NowMs()) : 0;
}

int64_t EnergyModel::LeftAutoAddEnergyTime() const {
  auto* cook = Economy::detail::Cook();
  if (!cook) return 0;
  const int64_t period = PeriodMs(ReadTuning());
  const int64_t now = Economy::NowMs();
  return LeftOfStep(cook->LastAddEnergyTime(), period, now);
}

int64_t EnergyModel::MilisecondsBeforeEnergyFull() const {
  if (IsEnergyFull()) return 0;
  const Tuning tuning = ReadTuning();
  // The step under way covers one missing point, and each further one adds a whole period. With
  // cap 5, energy 2, a period of 600000 and 100000 left, the result is 100000 + 2 * 600000 =
  // 1300000.
  const int64_t missing = static_cast<int64_t>(tuning.maxUserEnergy) - EnergyNumber() - 1;
  return LeftAutoAddEnergyTime() + PeriodMs(tuning) * std::max<int64_t>(missing, 0);
}

bool EnergyModel::IsTimeToAutoAddEnergy() const {
  auto* cook = Economy::detail::Cook();
  // A clock never started (below 1) or lying ahead of now is not due; Update puts both right.
  if (!cook || cook->LastAddEnergyTime() < 1 || cook->LastAddEnergyTime() > Economy::NowMs()) return false;
  return LeftAutoAddEnergyTime() < 1;
}

bool EnergyModel::AddEnergy(int addNum, RMBI::ItemChangeReasonArgs args, GetWay way) {
  if (addNum < 1 || !Economy::detail::Cook()) return false;
  return SetEnergy(Economy::detail::ClampedAdd(EnergyNumber(), addNum, "energy"), way, std::move(args));
}

bool EnergyModel::CostEnergy(int costNum, RMBI::ItemChangeReasonArgs args) {
  if (costNum < 1 || !Economy::detail::Cook()) return false;
  // Comes before the balance test, so a player with 0 energy can still spend. Nothing is taken,
  // and neither analytics nor the bus event is sent.
  if (IsEnergyUnlimited()) return true;
  if (EnergyNumber() < costNum) return false;
  return SetEnergy(EnergyNumber() - costNum, GetWay::Free, std::move(args));
}

bool EnergyModel::SetEnergy(int num, GetWay way, RMBI::ItemChangeReasonArgs args) {
  auto* cook = Economy::detail::Cook();
  if (!cook || num < 0) return false;
  // The split below trusts that exchanged + paid lies within the total, so the parts are mended
  // first.
  MendParts(*cook);
  // Taken before the change, because the end of this method has to know whether this call brought
  // energy below the cap.
  const bool wasFull = IsEnergyFull();
  const int delta = num - cook->Energy();
  if (delta >= 1) {
    switch (way) {
      case GetWay::Paid:
        // The part grows by the same delta as the total, which keeps the parts inside it.
        cook->EnergyPaid = cook->EnergyPaid() + delta;
        args.source = "paid";
        break;
      case GetWay::Exchanged:
        cook->EnergyExchanged = cook->EnergyExchanged() + delta;
        args.source = "diamond";
        break;
      default:
        args.source = "free";
        break;
    }
    cook->Energy = num;
    SendEnergyChange(delta, num, args);
  } else {
    // Spends free energy first, then exchanged, then paid, with one analytics event for each part
    // used. Example: 10/3/2 spending 8 takes the 5 free (event -5, total 5), then 3 exchanged
    // (event -3, total 2), and the 2 paid stay.
    int need = -delta;
    const int free = cook->Energy() - cook->EnergyExchanged() - cook->EnergyPaid();
    bool done = false;
    if (free > 0) {
      args.source = "free";
      if (free >= need) {
        cook->Energy = cook->Energy() - need;
        SendEnergyChange(delta, cook->Energy(), args);
        done = true;
      } else {
        // With the free part used up, the total is exactly the other two parts.
        cook->Energy = cook->EnergyExchanged() + cook->EnergyPaid();
        SendEnergyChange(-static_cast<int64_t>(free), cook->Energy(), args);
        need -= free;
      }
    }
    if (!done && need >= 1 && cook->EnergyExchanged() >= 1) {
      args.source = "diamond";
      const int taken = std::min(need, cook->EnergyExchanged());
      cook->EnergyExchanged = cook->EnergyExchanged() - taken;
      cook->Energy = cook->Energy() - taken;
      SendEnergyChange(-static_cast<int64_t>(taken), cook->Energy(), args);
      need -= taken;
    }
    if (!done && need >= 1 && cook->EnergyPaid() >= 1) {
      args.source = "paid";
      const int taken = std::min(need, cook->EnergyPaid());
      cook->EnergyPaid = cook->EnergyPaid() - taken;
      cook->Energy = cook->Energy() - taken;
      SendEnergyChange(-static_cast<int64_t>(taken), cook->Energy(), args);
    }
  }
  // The refill clock does not advance while energy is full, so it may be hours old. Without a
  // restart here, the first point spent would be refilled at the next Update.
  if (wasFull && !IsEnergyFull()) cook->LastAddEnergyTime = Economy::NowMs();
  // One bus event with the whole delta, even where the spend was split over several analytics
  // events.
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<EnergyChangedEvent>(IsEnergyUnlimited(), cook->Energy(), delta));
  return true;
}

bool EnergyModel::BuyEnergyWithDiamond() {
  // The full test comes before payment, so diamonds are never taken when there is nothing to fill.
  if (!Economy::detail::Cook() || IsEnergyFull()) return false;
  const Tuning tuning = ReadTuning();
  if (tuning.gemPrice < 1) {
    engine::Debug::LogError("[economy] EnergyGemPrice " + std::to_string(tuning.gemPrice) +
                            " is not a price; the refill is refused");
    return false;
  }
  auto* diamonds = DiamondModel::Instance();
  if (diamonds->DiamondNumber() < tuning.gemPrice) return false;
  // The energy comes only with the diamonds taken.
  if (!diamonds->CostDiamond(tuning.gemPrice, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_BUY_ENERGY),
                             true))
    return false;
  // The price is fixed, however much is missing: with cap 5 and energy 1 it buys 4, booked as
  // exchanged.
  return AddEnergy(tuning.maxUserEnergy - EnergyNumber(),
                   RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_BUY_ENERGY), GetWay::Exchanged);
}

void EnergyModel::MendRefillClock(int64_t now) {
  if (auto* cook = Economy::detail::Cook()) MendRefillClockAt(*cook, now);
}

void EnergyModel::AutoAddEnergy() {
  auto* cook = Economy::detail::Cook();
  if (!cook) return;
  const int64_t now = Economy::NowMs();
  // Has to run before the step count, so that now - last is not negative.
  MendRefillClock(now);
  const Tuning tuning = ReadTuning();
  const int64_t period = PeriodMs(tuning);
  if (period == 0) return;
  const int64_t last = cook->LastAddEnergyTime();
  const int64_t steps = (now - last) / period;
  if (steps < 1) return;
  const int energy = EnergyNumber();
  // Bounded so the product fits; that many steps fill any cap.
  const int64_t gainIfStepped = std::min<int64_t>(steps, std::numeric_limits<int32_t>::max()) * tuning.refillAmount;
  int64_t gain = 0;
  int64_t nextLast = 0;
  if (gainIfStepped + energy < tuning.maxUserEnergy) {
    // Advances by whole steps only, so the time already spent on the next one is kept. Period 600
    // s, one point a step, last 1000 s, now 2300 s: 2 steps are paid and last becomes 2200 s, with
    // 100 s carried over.
    nextLast = last + steps * period;
    gain = gainIfStepped;
  } else {
    gain = static_cast<int64_t>(tuning.maxUserEnergy) - energy;
    // The cap is reached, so the remainder is dropped and a later step counts from now.
    nextLast = now;
  }
  // Stored before AddEnergy, whose bus event may lead listeners to read the time left. It also
  // runs when the gain is 0 or less, as with energy already at the cap.
  StorageAutoAddEnergyTime(nextLast);
  if (gain >= 1)
    AddEnergy(static_cast<int>(gain), RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_TIME_ENERGY),
              GetWay::Free);
}

void EnergyModel::StorageAutoAddEnergyTime(int64_t timeStamp) {
  if (auto* cook = Economy::detail::Cook()) cook->LastAddEnergyTime = timeStamp;
}

void EnergyModel::SetEnergyUnlimitedTime(int64_t timeMillSecond, RMBI::ItemChangeReasonArgs args) {
  auto* cook = Economy::detail::Cook();
  if (!cook) return;
  if (timeMillSecond < 1) {
    engine::Debug::LogWarning("[economy] unlimited energy of " + std::to_string(timeMillSecond) + " ms ignored");
    return;
  }
  const int64_t now = Economy::NowMs();
  const int64_t left = EnergyUnlimitedLeftTime();
  // What still fits before the end would pass kMaxSeconds; the sum stored below then stays within
  // int64.
  const int64_t room = kMaxSeconds * 1000 - now - left;
  int64_t added = timeMillSecond;
  if (added > room) {
    engine::Debug::LogWarning("[economy] unlimited energy would pass the clock's range; clamped");
    added = room;
  }
  // Adding `left` extends a running period instead of replacing it: at 10500 ms with the end at 20
  // s, left is 9500, and 5000 more gives 25 s. The division drops a part second, so with nothing
  // running the same grant ends at 15 s and not 15.5 s.
  cook->UnlimitEnergyEndUTCTimeInSeconds = (now + added + left) / 1000;
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_ENERGY_INFINITE, timeMillSecond / 1000,
                            static_cast<uint64_t>(EnergyUnlimitedLeftTime() / 1000), args);
}

void EnergyModel::SetEnergyUnlimitedTimeDirectly(int64_t timeMillSecond) {
  auto* cook = Economy::detail::Cook();
  if (!cook || timeMillSecond < 0) return;
  const int64_t now = Economy::NowMs();
  // Replaces the end time whatever is still running, and sends no analytics. A value of 0 sets the
  // end to the current second or earlier, which ends unlimited energy.
  cook->UnlimitEnergyEndUTCTimeInSeconds = (now + std::min(timeMillSecond, kMaxSeconds * 1000 - now)) / 1000;
}

void EnergyModel::Update() {
  auto* cook = Economy::detail::Cook();
  if (!cook) return;
  // One clock reading and one tuning read serve the whole step (what
  // IsEnergyFull, IsTimeToAutoAddEnergy and IsEnergyUnlimited would read).
  const int64_t now = Economy::NowMs();
  const Tuning tuning = ReadTuning();
  if (std::max(cook->Energy(), 0) < tuning.maxUserEnergy) {
    MendRefillClockAt(*cook, now);
    // Below the cap with no refill clock (a save that never was full): start it.
    if (cook->LastAddEnergyTime() < 1) cook->LastAddEnergyTime = now;
    // Read again, since either of the two steps above may have changed it.
    const int64_t last = cook->LastAddEnergyTime();
    if (last >= 1 && last <= now) {
      const int64_t period = PeriodMs(tuning);
      if (LeftOfStep(last, period, now) < 1) AutoAddEnergy();
    }
  }
  // Unlimited energy runs out by time alone, with no write to the save, so it is compared with the
  // last announced state on each call. The event goes out only when the two differ, with a delta
  // of 0 because the amount itself did not change.
  const bool unlimited = UnlimitedLeftAt(*cook, now) > 0;
  if (unlimited != IsEnergyUnlimitedState) {
    IsEnergyUnlimitedState = unlimited;
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<EnergyChangedEvent>(unlimited, cook->Energy(), 0));
  }
}

}  // namespace Corvane
