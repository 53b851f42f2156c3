/*
 * Switches the skin on the first skeleton figure found from this node down, and touches the pose
 * only once the skin is accepted.
 */
#include "level/customers/SkeletonAnimationController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Skeleton.h"

namespace Corvane {

bool SkeletonAnimationController::SetSkin(const std::string& skinName) {
  auto* figure = gameObject()->GetComponentInChildren<engine::SkeletonFigure>(true);
  engine::Skeleton* rig = figure ? figure->Rig() : nullptr;
  if (!rig) {
    engine::Debug::LogError("SetSkin " + skinName + ": " + gameObject()->Name() + " has no skeleton");
    return false;
  }
  if (!rig->ChooseSkin(skinName)) return false;
  rig->ResetToSetUpPose();
  // Zero seconds applies the animation's pose over the reset one without moving its time on.
  figure->AdvanceNow(0);
  return true;
}

ENGINE_REGISTER_COMPONENT(SkeletonAnimationController);

}  // namespace Corvane
