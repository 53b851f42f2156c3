#pragma once
// A 2D box collider: a rectangle on its object, used here only for its world
// bounds (no physics runs). The box follows the object's position and scale.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Camera.h"

namespace engine {

class BoxCollider2D : public Behaviour {
 public:
  Vector2 size{1, 1};
  Vector2 offset{0, 0};

  // The box in world space (no depth: the z extent is 0).
  Bounds bounds() const;
  void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
