#pragma once
// The daily login bonus: one reward a day along a seven-day cycle. Coming
// back on the next day moves one day further, a missed day starts again at
// day 1, and after day 7 comes day 1 of a new cycle. Each day's reward (gems
// or one kind of boost) is a row of the table "dailybonus"; it can be claimed
// once, and a finished rewarded video doubles it.
//
// Days are UTC days of the device clock (Unix ms / 86,400,000). The model has
// no state of its own beyond three fields of the main save record; every
// state query counts the login days first, so the first query of a new day
// advances or resets the count. Main thread only.
#include <memory>

#include "engine/Singleton.h"

namespace Corvane {

namespace Config {
class DailyBonusConfig;
}

class DailyBonusModel : public Manager<DailyBonusModel> {
 public:
  static constexpr const char* kWindowPath = "Common/DailyBounsUI";
  static constexpr const char* kRedPointKey = "menu.dailybonus";
  static constexpr int kCycleDays = 7;

  enum class BonusState : int { NotCanClaim = 0, CanClaim = 1, NextDayCanClaim = 2 };
  // The `Type` column of a reward row.
  enum class BonusType : int { Diamond = 1, Boost = 2 };

  // Today's day number by the device clock.
  static int Today();

  // Counts the login days for today and returns the count (1 or more).
  int CheckConsecutiveLoginDays();
  // The state of day 1 to 7 (NotCanClaim for any other day).
  BonusState GetDailyBonusState(int day);
  // Whether some day can be claimed now; also sets the badge "menu.dailybonus".
  bool CheckIsHaveCanClaim();
  // The lobby pop-up step: opens the window when a day can be claimed and the
  // bonus is unlocked; true when it opened it.
  bool CheckDailyBonus();
  // Grants day `day` `ratio` times (ratio above 1: the video-doubled claim);
  // false, granting nothing, unless the day can be claimed now.
  bool ClaimBonus(int day, bool disEvent, int ratio);
  // The lobby's daily-bonus button always shows.
  bool ShouldShowDailyBonusIcon() const { return true; }

  // The reward row of day 1 to 7, or nothing when the table lacks it.
  static std::shared_ptr<Config::DailyBonusConfig> GetDayConfig(int day);
};

}  // namespace Corvane
