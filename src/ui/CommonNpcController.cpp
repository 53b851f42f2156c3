/*
 * Finds the skeleton figure on its own object in Awake, keeps a reference and has ChefAvatar apply
 * the skin to it.
 */
#include "ui/CommonNpcController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/anim/Skeleton.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"

ENGINE_REGISTER_COMPONENT(CommonNpcController);

void CommonNpcController::Awake() {
  engine::SkeletonFigure* figure = gameObject()->GetComponent<engine::SkeletonFigure>();
  _skeletonGraphic = figure;
  ChefAvatar::ApplySkinTo(figure);
}
