#include "app/PositionFollower.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

ENGINE_REGISTER_COMPONENT(PositionFollower);

void PositionFollower::Update() {
  if (engine::Transform* target = reference.Get()) transform()->SetPosition(target->Position());
}
