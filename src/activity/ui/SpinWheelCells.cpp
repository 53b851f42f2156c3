/*
 * Works out which prize a wheel cell shows and passes the spin animation's two events on to
 * callbacks that a window sets; AddTo binds the event names before it hands out the component.
 */
#include "activity/ui/SpinWheelCells.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::SpinPlayAnimationAnimator, SpinPlayAnimationAnimator);

namespace Corvane {

int SpinCellPrize(int start, int cell, int n) {
  const int index = start + cell - 1;
  // With n = 8 and start = 6, cell 3 gives 8 and cell 4 gives 9, wrapped to 1. One subtraction is
  // enough while start and cell both lie in 1..n.
  return index > n ? index - n : index;
}

SpinPlayAnimationAnimator* SpinPlayAnimationAnimator::AddTo(engine::GameObject* object) {
  // Runs once, on the first call, even if that call passes no object.
  static const bool registered = [] {
    engine::AnimationEvents::Register<SpinPlayAnimationAnimator>("OnChangeIcon",
                                                                 &SpinPlayAnimationAnimator::OnChangeIcon);
    engine::AnimationEvents::Register<SpinPlayAnimationAnimator>("OnFinishedTurn",
                                                                 &SpinPlayAnimationAnimator::OnFinishedTurn);
    return true;
  }();
  (void)registered;
  return object ? object->GetOrAddComponent<SpinPlayAnimationAnimator>() : nullptr;
}

void SpinPlayAnimationAnimator::OnChangeIcon() {
  if (onChangeIcon) onChangeIcon();
}

void SpinPlayAnimationAnimator::OnFinishedTurn() {
  if (onFinishedTurn) onFinishedTurn();
}

}  // namespace Corvane
