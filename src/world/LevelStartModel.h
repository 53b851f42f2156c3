#pragma once
// What a start panel, the pause window and the retry window show of a level:
// its goals, fail rule and limit from the level row the player's user group
// selects, and the four start boosts (super cook, double profit, instant cook,
// add combo time, in this order). Made anew each time such a window opens.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "economy/LevelEnums.h"
#include "world/BoostModel.h"

namespace Corvane::Config {
class CopyConfig;
}

namespace Corvane {

class LevelModel;

enum class GlobalLimitType : int { PeopleNum = 0, TimeOut = 1 };

class LevelStartModel {
 public:
  // The boost ids of the four panels, in order.
  static constexpr std::array<BoostTypeEnum, 4> kBoostTypes{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit,
                                                            BoostTypeEnum::E_InstantCook,
                                                            BoostTypeEnum::E_AddComboTime};

  explicit LevelStartModel(std::shared_ptr<LevelModel> model);

  std::shared_ptr<LevelModel> TheLevelModel;
  int LevelIdx = 0;
  int SubLevelIdx = 0;  // 1 to 3, of the row used
  LevelPassType ThePassType = LevelPassType::None;
  int LevelPassValue = 0;
  LevelPassType SecondPassType = LevelPassType::None;
  int SecondLevelPassValue = -1;
  FailedType TheFailedType = FailedType::Non;
  GlobalLimitType TheGlobalLimitType = GlobalLimitType::PeopleNum;
  // The seconds the level lasts (of the row used); 0 for a customer level.
  int TimeOut = 0;
  // The level model's own row's time limit (before the user-group override);
  // what the boost recommendation reads.
  int OwnTimeOut = 0;
  // Exactly four, one per entry of kBoostTypes. A boost missing from the
  // boost table is logged and reads as a Locked model without a row.
  std::vector<BoostModel> Boosts;

  // A level's time limit as the start panels show it: minutes and two-digit
  // seconds ("1:30"); "0:00" for none.
  static std::string TimeLimitText(int seconds);

  // Refreshes the four boosts as a normal level.
  void Refresh();
  // The boosts a level starts with: the chosen ones, then those the win-streak
  // and mystery-box events grant, then the timed unlimited ones of `model`
  // (may be null) not yet named.
  static std::vector<BoostTypeEnum> ActivedBoosts(const LevelStartModel* model, std::vector<BoostTypeEnum> chosen);
};

}  // namespace Corvane
