/*
 * Plays the flying key's collect animation and passes its OnKeyCollected event to the receiving
 * cell, which Init has to set before the event fires.
 */
#include "world/restaurant/LevelCollectKeyController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "world/restaurant/LevelCellController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelCollectKeyController, LevelCollectKeyController);

namespace Corvane {

namespace {
// Initialising this constant registers the method under the event's name at program start, so no
// other code has to call it.
const bool registeredCollected [[maybe_unused]] = [] {
  engine::AnimationEvents::Register<LevelCollectKeyController>("OnKeyCollected",
                                                               &LevelCollectKeyController::OnKeyCollected);
  return true;
}();
}  // namespace

void LevelCollectKeyController::Awake() {
  _animator = gameObject()->GetComponent<engine::Animator>();
  if (!_animator) _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void LevelCollectKeyController::Init(LevelCellController* cell) { _cell = cell; }

void LevelCollectKeyController::Play() {
  if (_animator) _animator->Play(AnimationCollect);
}

void LevelCollectKeyController::OnKeyCollected() {
  // The cell may be destroyed during the flight; the event then has no effect.
  if (auto* cell = _cell.Get()) cell->PlayLevelKeyCollectAnimation();
}

}  // namespace Corvane
