/*
 * Narrows the shared streak length model to the plain win streak: its open test turns away the sub
 * type that another model serves, and its buff queries answer from the config row only once
 * IsComplete holds.
 */
#include "activity/streak/WinStreakActivityModel.h"

#include <algorithm>
#include <utility>

#include "activity/ActivityModel.h"
#include "activity/streak/StreakWindows.h"
#include "analytics/RMBI.h"
#include "storage/StorageStreakPassRecords.h"

namespace Corvane {

void WinStreakEdition::OpenNotice(std::function<void()> next) { StreakWindows::OpenWinStreakNotice(std::move(next)); }
int WinStreakEdition::BiEventType() { return CorvaneKit::Network::API::Protocol::BiEventRM9::OPS_EVENT_TYPE_WIN_STREAK; }

bool WinStreakActivityModel::IsActivityOpened() {
  if (!ActivityEntity::IsActivityOpened(false)) return false;
  if (SubActivityType == ActivityModel::WINSTREAK_ACTIVITY_SUBTYPE) return false;
  return IsMeetActivityOpenCondition();
}

// Reads with ReadRecord and writes with the setter, so a saved 4 becomes 5.
void WinStreakActivityModel::IncreaseWinLevelContinuousAmount() {
  SetWinLevelContinuousAmount(ReadRecord().WinLevelContinuousAmount.Get() + 1);
}

bool WinStreakActivityModel::IsHaveBuff(int boostType) {
  if (!IsComplete()) return false;
  const auto& buffs = Tables().GetWinStreakConfig()->BuffReward();
  return std::find(buffs.begin(), buffs.end(), boostType) != buffs.end();
}

// The whole configured list at once: this edition has no partial tiers.
std::vector<int> WinStreakActivityModel::GetActivedBuffs() {
  if (!IsComplete()) return {};
  return Tables().GetWinStreakConfig()->BuffReward();
}

}  // namespace Corvane
