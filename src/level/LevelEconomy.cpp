/*
 * Forwards the level's energy and boost calls to the energy and store models, attaching the
 * item-change reason that each spend or refund is recorded under. Events can replace the boost
 * reason through a table keyed by activity type, which UseBoost consults first.
 */
#include "level/LevelEconomy.h"

#include <map>
#include <utility>

#include "analytics/RMBI.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/StoreUIModel.h"

namespace Corvane::LevelEconomy {

namespace {

using Reason = CorvaneKit::Network::API::Protocol::BiEventRM9;

RMBI::ItemChangeReasonArgs Args(Reason::ItemChangeReason reason, const std::string& levelIdText) {
  RMBI::ItemChangeReasonArgs args(reason);
  args.data1 = levelIdText;
  return args;
}

constexpr int kRogueLikeType = 36;

// A function-local static is built at first use, so an event may register whatever the
// initialization order of the source files.
std::map<int, BoostReason>& BoostReasons() {
  static std::map<int, BoostReason> reasons;
  return reasons;
}

}  // namespace

bool CostPlayEnergy(int count, const std::string& levelIdText) {
  return EnergyModel::Instance()->CostEnergy(count, Args(Reason::ITEM_CHANGE_REASON_PLAY_LEVEL, levelIdText));
}

bool RefundPassEnergy(int count, const std::string& levelIdText) {
  return EnergyModel::Instance()->AddEnergy(count, Args(Reason::ITEM_CHANGE_REASON_PASS_LEVEL, levelIdText),
                                            GetWay::Free);
}

bool IsEnergyUnlimited() { return EnergyModel::Instance()->IsEnergyUnlimited(); }

void SetBoostReason(int activityType, BoostReason reason) {
  // An empty function tests false and removes the entry, so UseBoost never calls an empty one.
  if (reason) BoostReasons()[activityType] = std::move(reason);
  else BoostReasons().erase(activityType);
}

// A registered reason wins over both defaults and receives activityLevelId; levelIdText is then
// unused. With nothing registered, type 36 gets the rogue-like reason and any other type the plain
// one.
bool UseBoost(int boostId, const std::string& levelIdText, int activityType, int activityLevelId) {
  if (auto it = BoostReasons().find(activityType); it != BoostReasons().end())
    return StoreUIModel::Instance()->UseBoost(boostId, 1, it->second(activityLevelId), true);
  const auto reason = activityType == kRogueLikeType ? Reason::ITEM_CHANGE_REASON_ROGUELIKE_PLAY_LEVEL
                                                     : Reason::ITEM_CHANGE_REASON_PLAY_LEVEL;
  return StoreUIModel::Instance()->UseBoost(boostId, 1, Args(reason, levelIdText), true);
}

int BoostCount(int boostId) { return StoreUIModel::Instance()->BoostCount(boostId); }

int BoostDuration(int boostId) {
  const auto& rows = GameConfigManager::Instance()->BoostConfigDic;
  auto it = rows.find(boostId);
  // A row that is present but null also counts as missing.
  return it != rows.end() && it->second ? it->second->Duration() : 0;
}

}  // namespace Corvane::LevelEconomy
