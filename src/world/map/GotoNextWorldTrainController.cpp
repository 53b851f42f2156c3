/*
 * Drives the train away and leaves the entry into the next world to the animator component on its
 * child "Train". Taps and the cruise event pass the unlock test first, while the guide event goes
 * straight to Drive. Drive stores the reason, holds input and plays the state, whose end event
 * completes the trip.
 */
#include "world/map/GotoNextWorldTrainController.h"

#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"
#include "world/ClientMgr.h"
#include "world/map/GotoNextWorldHelper.h"
#include "world/map/GotoNextWorldTrainAnimator.h"
#include "world/windows/UINewWorldController.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(GotoNextWorldTrainController);

namespace {
constexpr const char* kGuideNewWorldUnlock = "GUIDE_NEW_WORLD_UNLOCK";
constexpr const char* kCruiseGotoNextWorld = "CRUISE_GOTO_NEXT_WORLD";
}  // namespace

void GotoNextWorldTrainController::Awake() {
  if (engine::Transform* train = transform()->Find("Train")) {
    // Added when the prefab lacks it, so with a "Train" child there is a receiver for the clip's
    // end event.
    _ctrl = train->gameObject()->GetOrAddComponent<GotoNextWorldTrainAnimator>();
    _animator = train->gameObject()->GetComponent<engine::Animator>();
  } else {
    engine::Debug::LogWarning("GotoNextWorldTrainController: the train has no child \"Train\"");
  }
  if (engine::Transform* buttonNode = transform()->Find("Button")) {
    if (auto* button = buttonNode->gameObject()->GetComponent<engine::Button>()) {
      engine::Ref<GotoNextWorldTrainController> self = this;
      button->onClick.Add([self] {
        if (auto* train = self.Get()) train->GotoNextWorld(nullptr);
      });
    }
  }
  // Each listener added here is removed in OnDestroy with the same name, object and method.
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->AddEventListener(kGuideNewWorldUnlock, this, &GotoNextWorldTrainController::OnGuideEvent);
  bus->AddEventListener(kCruiseGotoNextWorld, this, &GotoNextWorldTrainController::OnGotoNextWorldEvent);
}

void GotoNextWorldTrainController::OnDestroy() {
  // At shutdown the dispatcher may go first; asking for Instance then would be no use.
  if (!EventDispatcher::HasInstance()) return;
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->RemoveEventListener(kGuideNewWorldUnlock, this, &GotoNextWorldTrainController::OnGuideEvent);
  bus->RemoveEventListener(kCruiseGotoNextWorld, this, &GotoNextWorldTrainController::OnGotoNextWorldEvent);
}

void GotoNextWorldTrainController::GotoNextWorld(BaseEvent* /*e*/) {
  if (!GotoNextWorldHelper::CanGotoNextWorld()) {
    UINewWorldController::Open(ClientMgr::Instance()->CurrWorldId + 1, false);
    return;
  }
  Drive(false, "cruise");
}

// The new-world window has just unlocked the world: no unlock test.
void GotoNextWorldTrainController::OnGuide(BaseEvent* /*e*/) { Drive(true, "guide"); }

void GotoNextWorldTrainController::Drive(bool isGuide, const char* bi) {
  GotoNextWorldTrainAnimator* ctrl = _ctrl.Get();
  // Without the child there is nothing to animate, so the trip starts directly and input is never
  // switched off.
  if (!ctrl) {
    GotoNextWorldHelper::GotoNextWorld(isGuide, bi);
    return;
  }
  // Reason and input hold must be in place before Play, because OnStateEnd reads the one and ends
  // the other.
  ctrl->SetData(isGuide, bi);
  ctrl->HoldInput();
  engine::Animator* animator = _animator.Get();
  if (!animator || !animator->Play(kCruiseState)) {
    // Without the state the end event never comes: go at once.
    engine::Debug::LogWarning("GotoNextWorldTrainController: no \"Cruise_Disappear\" to play; leaving at once");
    // Calling the end handler by hand enters the world and also switches input back on, which
    // would otherwise stay off.
    ctrl->OnStateEnd();
  }
}

}  // namespace Corvane
