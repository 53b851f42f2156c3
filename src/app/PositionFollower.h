#pragma once
// Keeps its object at the world position of a reference object (rotation and
// scale untouched); does nothing while the reference is missing.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class PositionFollower : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> reference;

  void Update() override;
};
