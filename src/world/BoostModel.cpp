/*
 * Works out the state a start boost is shown in from its row, the owned count, time-limited grants
 * and event buffs, and picks the boosts that suit a level's goal. Refresh derives count and state
 * anew from the store, keeping only the row and type.
 */
#include "world/BoostModel.h"

#include "config/GameTables.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/StoreUIModel.h"
#include "world/LevelStartModel.h"

namespace Corvane {

BoostModel::BoostModel(std::shared_ptr<Config::BoostConfig> config, bool activity) : StaticData(std::move(config)) {
  // Must precede Refresh, which asks for grants and buffs by this type.
  if (StaticData) TheBoostType = static_cast<BoostTypeEnum>(StaticData->Id());
  Refresh(activity);
}

void BoostModel::Refresh(bool activity) {
  TheBoostState = BoostState::Locked;
  if (!StaticData) {
    Count = 0;
    return;
  }
  Count = GetBoostCount(StaticData->Id());
  const bool unlimitedInTime = StoreUIModel::Instance()->GetBoostUnlimitedLeftTimeByBoostType(TheBoostType) >= 1;
  if (StaticData->IsUnlock()) {
    if (!activity && unlimitedInTime) {
      TheBoostState = BoostState::UnlimitedInTime;
      return;
    }
    ILevelUiEvents& events = LevelUiServices::Events();
    // Buffs are asked before the count, so a boost with a buff and a count of 0 is Unlimited, not
    // NeedBuy.
    if (events.WinStreakHasBuff(TheBoostType) || events.MysteryBoxHasBuff(TheBoostType))
      TheBoostState = BoostState::Unlimited;
    else
      TheBoostState = Count < 1 ? BoostState::NeedBuy : BoostState::Enough;
    return;
  }
  if (!activity && unlimitedInTime) TheBoostState = BoostState::UnlimitedInTime;
}

int BoostModel::GetBoostCount(int id) { return StoreUIModel::Instance()->BoostCount(id); }

int BoostModel::GetBoostFromIAPCount(int id) { return Config::BoostConfig::GetBoostFromIAPCount(id); }

bool BoostModel::IsRecommend(int bt, const LevelStartModel& lsm) {
  return IsRecommendFor(bt, lsm.ThePassType, lsm.TheFailedType, lsm.OwnTimeOut);
}

bool BoostModel::IsRecommendFor(int bt, LevelPassType passType, FailedType failedType, int timeOut) {
  // A scorch failure rules out the other boosts: a coin goal with timeOut 60 recommends
  // E_AddComboTime, but after a scorch only E_SupperCook.
  const bool scorch = failedType == FailedType::Scorch;
  switch (static_cast<BoostTypeEnum>(bt)) {
    case BoostTypeEnum::E_SupperCook:
      return scorch;
    case BoostTypeEnum::E_DoubleProfit:
      return passType == LevelPassType::Coin && !scorch && timeOut == 0;
    case BoostTypeEnum::E_InstantCook:
      return (passType == LevelPassType::Dish || passType == LevelPassType::Like) && !scorch;
    case BoostTypeEnum::E_AddComboTime:
      return passType == LevelPassType::Coin && !scorch && timeOut >= 1;
    default:
      return false;
  }
}

}  // namespace Corvane
