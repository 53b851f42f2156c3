#pragma once
// A sandwich press that visits each running device in turn, like the bottle,
// moving under the device's own animation parent when it has one.
#include "engine/Object.h"
#include "level/desk/anim/BottleAnimComponent.h"

namespace Corvane {

class SandwichAnimComponent : public BottleAnimComponent {
 public:
  void TryInit(CookComponent* cook, Corvane::LevelCollection* levelCollection, int level) override;

  // The parent at set-up, where the press rests.
  engine::Ref<engine::Transform> OriParent;

 protected:
  void MoveToDevice(CookComponent* cook) override;
  void PlayVisitClips() override;
  void BackToRest() override;
};

}  // namespace Corvane
