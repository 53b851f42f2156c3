/*
 * Keeps one replaceable binder function in a function-local static and forwards buttons to it.
 */
#include "level/ui/LevelAdPlacements.h"

#include <utility>

#include "engine/Seam.h"

namespace Corvane {

namespace {

LevelAdPlacements::Binder& Installed() {
  static LevelAdPlacements::Binder binder;
  return binder;
}

}  // namespace

void LevelAdPlacements::SetBinder(Binder binder) { Installed() = std::move(binder); }

void LevelAdPlacements::BindRewardedVideo(engine::GameObject* button, RewardedVideoPositionEnum position) {
  if (!button) return;
  // An empty std::function tests false. A button that arrives before a binder is installed is not
  // remembered, so installing one later does not bind it.
  if (Installed()) Installed()(button, position);
  else engine::WarnSeamUnfilled("LevelAdPlacements::SetBinder", "the button's video exposures are not reported");
}

}  // namespace Corvane
