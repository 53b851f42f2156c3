/*
 * Passes requests from the level side to callbacks held in one shared set of slots. Each static
 * call tests its slot on the shared instance, runs it when filled, and otherwise warns with the
 * slot's name and the consequence. The guide calls also return the callback's answer, or false
 * when the slot is empty.
 */
#include "activity/roguelike/RogueLikeLevelSeams.h"

#include <utility>

#include "engine/Seam.h"

namespace Corvane {

// Built on first use, so a slot can be filled at any point without depending on static
// initialisation order.
RogueLikeLevelSeams& RogueLikeLevelSeams::Instance() {
  static RogueLikeLevelSeams seams;
  return seams;
}

void RogueLikeLevelSeams::OpenBuffBook(int tab) {
  if (auto& open = Instance().openBuffBook) open(tab);
  else engine::WarnSeamUnfilled("RogueLikeLevelSeams.openBuffBook", "the buff book does not open");
}

void RogueLikeLevelSeams::OpenEnergyPurchase() {
  if (auto& open = Instance().openEnergyPurchase) open();
  else engine::WarnSeamUnfilled("RogueLikeLevelSeams.openEnergyPurchase", "no energy purchase window opens");
}

bool RogueLikeLevelSeams::StartGuidePlayLevel(engine::GameObject* playButton) {
  if (auto& start = Instance().startGuidePlayLevel) return start(playButton);
  engine::WarnSeamUnfilled("RogueLikeLevelSeams.startGuidePlayLevel", "no play-level guide step");
  return false;
}

bool RogueLikeLevelSeams::StartGuideSecondaryTargetWorld(engine::GameObject* secondTargetRow) {
  if (auto& start = Instance().startGuideSecondaryTargetWorld) return start(secondTargetRow);
  engine::WarnSeamUnfilled("RogueLikeLevelSeams.startGuideSecondaryTargetWorld", "no second-target guide step");
  return false;
}

bool RogueLikeLevelSeams::StartGuideSecondaryTargetLevel(engine::RectTransform* secondTarget,
                                                         std::function<void()> onEnd) {
  // `onEnd` is moved into the callback; with an empty slot it is dropped uncalled, so the caller
  // must continue on false.
  if (auto& start = Instance().startGuideSecondaryTargetLevel) return start(secondTarget, std::move(onEnd));
  engine::WarnSeamUnfilled("RogueLikeLevelSeams.startGuideSecondaryTargetLevel",
                           "no second-target guide step; the level goes on at once");
  return false;
}

}  // namespace Corvane
