#include "engine/render/Camera.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (GameObject* root : GameObject::Roots())
    for (Camera* c : root->GetComponentsInChildren<Camera>(false)) {
      if (!c->Enabled()) continue;
      if (c->gameObject()->CompareTag("MainCamera")) return c;
      if (!first) first = c;
    }
  return first;
}

float Camera::PixelsPerUnit() const {
  return static_cast<float>(Screen::Height()) / (2 * std::max(1e-4f, orthographicSize));
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 c = transform()->Position();
  float ppu = PixelsPerUnit();
  return {(world.x - c.x) * ppu + Screen::Width() / 2.f, (world.y - c.y) * ppu + Screen::Height() / 2.f};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  Vector3 c = transform()->Position();
  float ppu = PixelsPerUnit();
  return {(screen.x - Screen::Width() / 2.f) / ppu + c.x, (screen.y - Screen::Height() / 2.f) / ppu + c.y, 0};
}

void Camera::Deserialize(const nlohmann::json& f) {
  if (f.contains("orthographicSize") && f["orthographicSize"].is_number())
    orthographicSize = f["orthographicSize"].get<float>();
  if (f.contains("depth") && f["depth"].is_number()) depth = f["depth"].get<float>();
}

}  // namespace engine
