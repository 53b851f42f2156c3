#pragma once
// The rogue-like event's player-tier row: the ranges and weights the level
// generator draws a whole level from. The event hands the generator a fresh
// copy per level (the generator shortens its PassWeight list).
#include <vector>

#include "config/ConfigRecord.h"

namespace Corvane::Config {

class PlayerTier : public ConfigRecord<PlayerTier> {
 public:
  Column<int> Id{this, "Id"};  // the event level number
  Column<float> MinDensity{this, "MinDensity"};
  Column<float> MaxDensity{this, "MaxDensity"};
  Column<float> MinSpawn{this, "MinSpawn"};
  Column<float> MaxSpawn{this, "MaxSpawn"};
  Column<float> TimeCoefficient{this, "TimeCoefficient"};
  Column<float> TipsCoefficient{this, "TipsCoefficient"};
  Column<float> ComboCoefficient{this, "ComboCoefficient"};
  Column<int> MinCustomerCount{this, "MinCustomerCount"};
  Column<int> MaxCustomerCount{this, "MaxCustomerCount"};
  Column<int> MinTimeout{this, "MinTimeout"};
  Column<int> MaxTimeout{this, "MaxTimeout"};
  Column<int> MinPatience{this, "MinPatience"};
  Column<int> MaxPatience{this, "MaxPatience"};
  // Weights indexed by mode (0 = customer mode, else timed), pass type and fail type.
  Column<std::vector<int>> ModeWeight{this, "ModeWeight"};
  Column<std::vector<int>> PassWeight{this, "PassWeight"};
  Column<std::vector<int>> FailWeight{this, "FailWeight"};
  Column<std::vector<int>> SecondTarget{this, "SecondTarget"};  // read by nothing
};

}  // namespace Corvane::Config
