#pragma once
// The energy and boost-store calls of the level driver, with the item-change
// reasons the level passes.
#include <functional>
#include <string>

#include "analytics/RMBI.h"

namespace Corvane::LevelEconomy {

// Spends energy for playing a level (reason PlayLevel, data1 the level id text).
bool CostPlayEnergy(int count, const std::string& levelIdText);
// Gives back energy for a won level (reason PassLevel, way Free).
bool RefundPassEnergy(int count, const std::string& levelIdText);
bool IsEnergyUnlimited();
// The reason record an event gives the boosts used in its levels, per event
// type number; the event sets it as it installs (an empty one removes it).
using BoostReason = std::function<RMBI::ItemChangeReasonArgs(int activityLevelId)>;
void SetBoostReason(int activityType, BoostReason reason);
// Takes one held boost for use in a level; false when none is held. The
// reason is the level's event's when it set one, else PlayLevel (the
// rogue-like event's play-level reason for its levels) with the level id text.
bool UseBoost(int boostId, const std::string& levelIdText, int activityType, int activityLevelId);
// Boosts of that id held (0 for an unknown id).
int BoostCount(int boostId);
// The Duration of the boost's row, 0 when the row is missing.
int BoostDuration(int boostId);

}  // namespace Corvane::LevelEconomy
