/*
 * Reuses the bottle's visit timing for a press that changes its parent as it travels. The first
 * TryInit records the original parent and local position, MoveToDevice attaches the press to a
 * device, and BackToRest undoes this.
 */
#include "level/desk/anim/SandwichAnimComponent.h"

#include "app/CommonUtilsDeferred.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "level/desk/CookComponent.h"
#include "level/desk/view/CookComponentView.h"

namespace Corvane {

void SandwichAnimComponent::TryInit(CookComponent* cook, Corvane::LevelCollection* levelCollection, int level) {
  if (!IsInit && !OriParent) OriParent = transform()->Parent();
  const bool wasInit = IsInit;
  BottleAnimComponent::TryInit(cook, levelCollection, level);
  // The press rests at its local place under its own parent.
  if (!wasInit) DefaultPos = transform()->LocalPosition();
}

void SandwichAnimComponent::MoveToDevice(CookComponent* cook) {
  engine::Transform* parent = cook && cook->View ? cook->View->GetAnimNodeParentNode() : nullptr;
  if (parent) {
    transform()->SetParent(parent, false);
    transform()->SetLocalScale(engine::Vector3::One());
    transform()->SetLocalRotation(engine::Quaternion::Identity());
    transform()->SetLocalPosition({});
  }
  // This world position has the last word over the local zero above. Without a device parent it is
  // the only change, and the press stays under its current parent.
  transform()->SetPosition(AnimNodePos(cook));
}

void SandwichAnimComponent::PlayVisitClips() {
  PlayClip("_drink_move", false);
  StopRoutine(pendingWork_);
  pendingWork_ = StartRoutine(CommonUtils::DelayWork(0.2f, [this] { PlayClip("_drink_work", false); }));
}

void SandwichAnimComponent::BackToRest() {
  StopRoutine(pendingWork_);
  // The parent is restored first because the local values below are relative to it. Scale and
  // rotation return to one and identity, not to values recorded at set-up.
  if (OriParent) transform()->SetParent(OriParent.Get(), false);
  transform()->SetLocalScale(engine::Vector3::One());
  transform()->SetLocalRotation(engine::Quaternion::Identity());
  transform()->SetLocalPosition(DefaultPos);
  PlayClip("_drink_idle", true);
}

}  // namespace Corvane
