#pragma once
// The boost guide of the level start panel: the first time the panel opens
// with one of the four boosts unlocked, owned and not yet introduced, the step
// guide points at that boost's slot, shown as free; a touch gives one more
// boost of that kind and selects it. One boost per opening, each once (its
// step id in the step guide's finished list). Main thread only.
#include <array>

#include "economy/LevelEnums.h"  // BoostTypeEnum
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace Corvane {

class LevelStart2PlayStateView;
class WorldGuideManager;

class BoostGuider : public Manager<BoostGuider> {
 public:
  static constexpr std::array<BoostTypeEnum, 4> _types{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit,
                                                       BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_AddComboTime};
  static constexpr std::array<int, 4> _steps{1, 5, 4, 6};
  static constexpr std::array<int, 4> _tutorialIds{40, 41, 42, 43};

  // Some boost, in slot order, would be introduced by the store's counts.
  bool WillGuide() const;
  bool IsGuideFinished(BoostTypeEnum boostType) const;
  // Waits for the end of the frame, then guides the first eligible slot.
  engine::Routine StartGuider(LevelStart2PlayStateView* view);

 private:
  WorldGuideManager* _wgm() const;
  bool Eligible(int slot) const;  // the store's side of the conditions
};

}  // namespace Corvane
