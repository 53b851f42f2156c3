#include "app/PositionFollower.h"

ENGINE_REGISTER_COMPONENT(PositionFollower);

void PositionFollower::Update() {
  if (engine::Transform* target = reference.Get()) transform()->SetPosition(target->Position());
}
