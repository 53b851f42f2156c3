#pragma once
// The shared chef character in pop-up layouts: when created it wears the
// "Christmas" skin while the Christmas event is open, else "Normal"
// (the event's state comes through ChefAvatar::ChristmasOpen).
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class SkeletonFigure;
}

class CommonNpcController : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonFigure> _skeletonGraphic;

 protected:
  void Awake() override;
};
