#pragma once
// What the seasonal levels' pause windows hold and do alike about the four
// boosts that can still be switched on mid-level: the window's public parts
// (title, level, tween node, the four boost nodes and choices, the cake
// button), the table of the four boosts in their order (super cook, double
// profit, instant cook, add combo time), the unlock level a locked boost's
// notice names, and taking a chosen boost from the inventory on continue.
// Main thread only.
#include <array>

#include "economy/LevelEnums.h"
#include "engine/Fwd.h"
#include "engine/Object.h"

namespace Corvane {

class LevelCollection;
class LevelResult;

// The parts a pause window exposes; the window derives from it.
struct SeasonalPauseParts {
  engine::Ref<engine::Text> TitleText;
  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned
  engine::Ref<engine::GameObject> mAniNode;
  engine::Ref<engine::Transform> SuperCookTS, DoubleCoinTS, InstantCookTS, ComboTimeTS;
  bool chooseSuperCook = false;
  bool chooseDoubleCoin = false;
  bool chooseInstantCook = false;
  bool chooseAddComboTime = false;
  engine::Ref<engine::GameObject> CakeButton;
};

namespace seasonal {

// One boost of a pause window: its type, its level flag, its choice and its node.
struct PauseBoostRow {
  BoostTypeEnum type;
  bool LevelResult::*used;
  bool SeasonalPauseParts::*chosen;
  engine::Ref<engine::Transform> SeasonalPauseParts::*node;
};
// The four in the windows' order; a row's index is its slot.
const std::array<PauseBoostRow, 4>& PauseBoostRows();

// The player level that unlocks `type` in the level's boost table (0 when the table lacks it).
int PauseBoostUnlockLevel(const Corvane::LevelCollection& level, BoostTypeEnum type);

// Takes a chosen boost from the inventory for the level (the pause-level
// reason with the level's number) and marks it used; false, logged under
// `logTag` with `notOnText`, when the inventory cannot give it.
bool TakePauseBoost(Corvane::LevelCollection& level, const PauseBoostRow& row, const char* logTag,
                    const char* notOnText);

}  // namespace seasonal
}  // namespace Corvane
