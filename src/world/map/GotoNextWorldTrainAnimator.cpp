#include "world/map/GotoNextWorldTrainAnimator.h"

#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/anim/AnimationClip.h"
#include "ui/UIRoot.h"
#include "world/map/GotoNextWorldHelper.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(GotoNextWorldTrainAnimator);

namespace {
// The end of "Cruise_Disappear" calls one of these, by the clip's event.
const bool registeredEnd [[maybe_unused]] = [] {
  engine::AnimationEvents::Register<GotoNextWorldTrainAnimator>("CruiseDisappearAnimationEvent",
                                                                &GotoNextWorldTrainAnimator::OnStateEnd);
  engine::AnimationEvents::Register<GotoNextWorldTrainAnimator>("OnStateEnd", &GotoNextWorldTrainAnimator::OnStateEnd);
  return true;
}();
}  // namespace

void GotoNextWorldTrainAnimator::Awake() {}

void GotoNextWorldTrainAnimator::SetData(bool isGuide, const std::string& bi) {
  _isGuide = isGuide;
  _bi = bi;
}

void GotoNextWorldTrainAnimator::HoldInput() {
  holdingInput_ = true;
  UIRoot::Instance()->EnableTouch(false);
}

void GotoNextWorldTrainAnimator::OnStateEnd() {
  engine::Ref<GotoNextWorldTrainAnimator> self = this;
  const bool isGuide = _isGuide;
  const std::string bi = _bi;
  GotoNextWorldHelper::GotoNextWorld(isGuide, bi);
  // Input comes back even when the trip took the map (and this) away.
  if (auto* alive = self.Get()) alive->holdingInput_ = false;
  if (UIRoot::HasInstance()) UIRoot::Instance()->EnableTouch(true);
}

void GotoNextWorldTrainAnimator::ReleaseInput() {
  if (!holdingInput_) return;
  holdingInput_ = false;
  if (UIRoot::HasInstance()) UIRoot::Instance()->EnableTouch(true);
}

// Gone before the drive ended (scene left, map rebuilt): input must not stay off.
void GotoNextWorldTrainAnimator::OnDestroy() { ReleaseInput(); }

}  // namespace Corvane
