#pragma once
// An orthographic camera: what part of the world the screen shows. Sprite
// renderers and camera-space canvases are seen through one; overlay canvases
// need none. Screen points are pixels from the bottom-left corner, y up.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Behaviour {
 public:
  // Half the height of the view, in world units.
  float orthographicSize = 5;
  float depth = 0;

  // The camera tagged "MainCamera", else the first active one; null without any.
  static Camera* Main();

  Vector2 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;

  void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
