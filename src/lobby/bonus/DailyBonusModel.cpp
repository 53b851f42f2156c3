/*
 * Works out which day of the cycle can be claimed from three saved numbers: the last login day,
 * the login-day count and the last claimed day. A state query first brings the count up to date
 * for today and then maps it onto the seven days. ClaimBonus goes through the same query, grants
 * the day's table row and then stores today as claimed, which turns the following queries to the
 * next day.
 */
#include "lobby/bonus/DailyBonusModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/RedPointCenter.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "lobby/bonus/BonusClock.h"
#include "lobby/bonus/DailyBounsUIController.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using BiEventRM9 = RMBI::BiEventRM9;
constexpr int64_t kDayMs = 86'400'000;

// Without a loaded save no day can be claimed (ClaimBonus says so).
StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }

// The clamp keeps the narrowing cast in range. 86,399,999 ms is still day 0 and 86,400,000 ms is
// day 1.
int DayOf(int64_t ms) {
  const int64_t day = ms / kDayMs;
  return static_cast<int>(std::clamp<int64_t>(day, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The login-day count for `today` (see CheckConsecutiveLoginDays).
int CountLoginDays(StorageCook& cook, int today) {
  // Taken in 64 bits so that far-apart days cannot overflow. With a count of 3 saved on day 100,
  // day 101 gives 4, day 103 gives 1, and day 100 or an earlier one leaves 3, so repeated calls on
  // one day change nothing.
  const int64_t diff = static_cast<int64_t>(today) - cook.LastLoginDay();
  cook.LastLoginDay = today;  // also when the clock went back
  int count = cook.ConsecutiveLoginDays();
  if (diff == 1) {
    count = count < std::numeric_limits<int>::max() ? count + 1 : count;
  } else if (diff >= 2) {
    count = 1;
  }
  if (count < 1) {
    // A fresh save reads 0 on the same day; below that the save is damaged.
    if (count < 0) engine::Debug::LogWarning("[DailyBonus] a negative login-day count in the save restarts at 1");
    count = 1;
  }
  cook.ConsecutiveLoginDays = count;
  return count;
}

// Maps the count onto the cycle. Count 9 gives n = 2: unclaimed, day 2 is CanClaim; once claimed,
// day 3 is NextDayCanClaim and the rest are NotCanClaim.
DailyBonusModel::BonusState StateOf(int day, int count, bool claimedToday) {
  using S = DailyBonusModel::BonusState;
  if (day < 1 || day > DailyBonusModel::kCycleDays || count < 1) return S::NotCanClaim;
  const int r = count % DailyBonusModel::kCycleDays;
  const int n = r == 0 ? DailyBonusModel::kCycleDays : r;
  // The wrap after day 7: count 7 gives n = 7, and n + 1 would be day 8. This must precede the
  // `day < n` test, which would turn day 1 away.
  if (day == 1 && r == 0 && claimedToday) return S::NextDayCanClaim;
  if (day < n) return S::NotCanClaim;
  if (day == n) return claimedToday ? S::NotCanClaim : S::CanClaim;
  return claimedToday && day == n + 1 ? S::NextDayCanClaim : S::NotCanClaim;
}

// Multiplies in 64 bits and limits the result to 0 up to the largest int; a negative reward
// becomes 0.
int Times(int ratio, int reward) {
  const int64_t total = static_cast<int64_t>(ratio) * reward;
  return static_cast<int>(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int DailyBonusModel::Today() { return DayOf(BonusClock::DeviceNowMs()); }

std::shared_ptr<Config::DailyBonusConfig> DailyBonusModel::GetDayConfig(int day) {
  const auto& rows = GameConfigManager::Instance()->DailyBonusConfigs;
  // Rows are taken by position, so the table's row order is the order of the days.
  if (!rows || day < 1 || day > static_cast<int>(rows->size())) return nullptr;
  return (*rows)[static_cast<size_t>(day - 1)];
}

int DailyBonusModel::CheckConsecutiveLoginDays() {
  StorageCook* cook = Cook();
  return cook ? CountLoginDays(*cook, Today()) : 0;
}

DailyBonusModel::BonusState DailyBonusModel::GetDailyBonusState(int day) {
  StorageCook* cook = Cook();
  if (!cook) return BonusState::NotCanClaim;
  const int today = Today();
  const int count = CountLoginDays(*cook, today);
  // `>=` rather than `==`: after a claim on day 200, a clock set back to day 198 still counts as
  // claimed.
  return StateOf(day, count, cook->LastClaimDailyBonusDay() >= today);
}

// Only the day equal to the count's place in the cycle can be claimable, so the search stops
// asking at the first hit. The badge is written either way, which also clears it after a claim.
bool DailyBonusModel::CheckIsHaveCanClaim() {
  bool any = false;
  for (int day = 1; day <= kCycleDays; ++day) any = any || GetDailyBonusState(day) == BonusState::CanClaim;
  RedPointCenter::Instance()->Set(kRedPointKey, any ? 1 : 0);
  return any;
}

bool DailyBonusModel::CheckDailyBonus() {
  const auto& global = GameConfigManager::Instance()->GlobalConfig;
  if (!global) {
    engine::Debug::LogWarning("[DailyBonus] no global configuration; the daily bonus stays locked");
    return false;
  }
  // Tested before the claim check, so a locked bonus neither counts login days nor touches the
  // badge from here.
  if (!CommonUtils::IsLevelUnlocked(global->DailyBonusUnlockLevel())) return false;
  if (!CheckIsHaveCanClaim()) return false;
  if (!UIManager::Instance()->OpenWindow<DailyBounsUIController>(kWindowPath, UIWindowType::PopupTip)) {
    // Nothing opened, so nothing would let the pop-up queue go on.
    engine::Debug::LogError("[DailyBonus] the daily-bonus window did not open");
    return false;
  }
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_DAIY_BONUS_POP, {}, {}, {}, {}, 0, true);
  return true;
}

bool DailyBonusModel::ClaimBonus(int day, bool disEvent, int ratio) {
  if (day < 1 || day > kCycleDays || ratio < 1) return false;
  if (GetDailyBonusState(day) != BonusState::CanClaim) return false;
  StorageCook* cook = Cook();
  if (!cook) {
    engine::Debug::LogWarning("[DailyBonus] the save is not loaded; nothing claimed");
    return false;
  }

  // A multiplied claim is booked under the ads reason, with the placement id when there is one.
  RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_DAILY_BONUS);
  if (ratio > 1) {
    reason = RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_ADS);
    if (auto placeId = LevelUiServices::Ads().GetAdRewardPlaceId(RewardedVideoPositionEnum::E_DailyBonus))
      reason.data1 = *placeId;
  }

  if (auto row = GetDayConfig(day)) {
    const int amount = Times(ratio, row->Reward());
    switch (static_cast<BonusType>(row->Type())) {
      case BonusType::Boost:
        StoreUIModel::Instance()->AddBoost(row->Arg1(), amount, GetWay::Free, reason, disEvent);
        break;
      case BonusType::Diamond:
        DiamondModel::Instance()->AddDiamond(amount, reason, GetWay::Free, disEvent);
        break;
      default:
        engine::Debug::LogWarning("[DailyBonus] day " + std::to_string(day) + " has reward type " +
                                  std::to_string(row->Type()) + ", which grants nothing");
        break;
    }
  } else {
    engine::Debug::LogWarning("[DailyBonus] the table has no row for day " + std::to_string(day));
  }

  // Stored even when the row is missing or grants nothing, so the day is used up. It has to come
  // before the badge check and the event, because both lead to state queries that must see the day
  // as claimed.
  cook->LastClaimDailyBonusDay = Today();
  CheckIsHaveCanClaim();
  if (disEvent) EventDispatcher::Instance()->DispatchEvent(std::make_shared<ClaimDailyBonusEvent>(day));
  return true;
}

}  // namespace Corvane
