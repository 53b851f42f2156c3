#pragma once
// Hides its object once a reference object comes within reach (a squared
// distance below 2) or is missing. Hidden, it gets no more frame calls, so it
// stays hidden until something shows it again.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class DistanceWatcher : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> reference;

  void Update() override;
};
