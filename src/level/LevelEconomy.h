#pragma once
// The energy and boost-store calls of the level driver, with the item-change
// reasons the level passes.
#include <string>

namespace Corvane::LevelEconomy {

// Spends energy for playing a level (reason PlayLevel, data1 the level id text).
bool CostPlayEnergy(int count, const std::string& levelIdText);
// Gives back energy for a won level (reason PassLevel, way Free).
bool RefundPassEnergy(int count, const std::string& levelIdText);
bool IsEnergyUnlimited();
// Takes one held boost for use in a level (reason PlayLevel, or the rogue-like
// event's play-level reason); false when none is held.
bool UseBoost(int boostId, const std::string& levelIdText, bool rogueLike);
// Boosts of that id held (0 for an unknown id).
int BoostCount(int boostId);
// The Duration of the boost's row, 0 when the row is missing.
int BoostDuration(int boostId);

}  // namespace Corvane::LevelEconomy
