#pragma once
// One start boost as a start panel, the pause window or the retry window shows
// it: its row, the count the player owns and its state. The state is computed
// on construction and again by Refresh (the panels call it when the boost
// store changes). `activity` is true on the panels of event levels, where
// time-unlimited boosts do not count for unlocked boosts.
#include <memory>

#include "economy/LevelEnums.h"

namespace Corvane::Config {
class BoostConfig;
}

namespace Corvane {

class LevelStartModel;

enum class BoostState : int { Locked = 0, Enough = 1, NeedBuy = 2, Unlimited = 3, UnlimitedInTime = 4 };

// What a level's goal counts (the level row's LevelPassType numbers).
enum class LevelPassType : int { None = -1, Coin = 0, Dish = 1, Like = 2, Combocoins = 3 };

class BoostModel {
 public:
  // A null row (a boost missing from the table) gives a Locked model of type E_None.
  BoostModel(std::shared_ptr<Config::BoostConfig> config, bool activity);

  std::shared_ptr<Config::BoostConfig> StaticData;
  BoostTypeEnum TheBoostType = BoostTypeEnum::E_None;
  int Count = 0;
  BoostState TheBoostState = BoostState::Locked;

  void Refresh(bool activity);

  // Owned boosts of the id (the save's boost inventory), 0 when absent.
  static int GetBoostCount(int id);
  // Boosts of the id received from real-money purchases, 0 when absent.
  static int GetBoostFromIAPCount(int id);

  // Whether the boost is recommended for the level: burnt food fails it -> super
  // cook; coin goal -> double profit without a time limit, add combo time with
  // one; dish or like goal -> instant cook. The time limit read is that of the
  // level model's own row (before the user-group override).
  static bool IsRecommend(int bt, const LevelStartModel& lsm);
  // The same rule from its three inputs; the event levels' start model asks it
  // with its own row's values.
  static bool IsRecommendFor(int bt, LevelPassType passType, FailedType failedType, int timeOut);
  // The same rule over an event level's start model: its pass and fail types
  // and the time limit of its level row (none without a row). A template, so
  // that this layer names no event type; the event layer instantiates it.
  template <class ActivityStartModel>
  static bool IsActivityRecommend(int bt, const ActivityStartModel& lsm) {
    const auto* level = lsm.TheLevelModel.get();
    const int timeOut = level && level->LevelCfg ? static_cast<int>(level->LevelCfg->Timeout()) : 0;
    return IsRecommendFor(bt, static_cast<LevelPassType>(lsm.ThePassType), static_cast<FailedType>(lsm.TheFailedType),
                          timeOut);
  }
};

}  // namespace Corvane
