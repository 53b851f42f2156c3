#include "engine/render/Camera.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
  // The cameras of the active tree, in its order, are kept until the tree
  // changes (which also covers a camera enabled or disabled); tags are read
  // at each call, as a tag change does not move the tree's generation.
  struct Kept {
    bool built = false;
    std::uint64_t generation = 0;
    std::vector<Camera*> cameras;
  };
  static Kept kept;
  if (!kept.built || kept.generation != TreeGeneration()) {
    kept.cameras.clear();
    for (GameObject* root : GameObject::Roots())
      for (Camera* c : root->GetComponentsInChildren<Camera>(false)) kept.cameras.push_back(c);
    kept.generation = TreeGeneration();
    kept.built = true;
  }
  Camera* first = nullptr;
  for (Camera* c : kept.cameras) {
    if (!c->Enabled()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

int Camera::PixelWidth() const { return targetWidth > 0 && targetHeight > 0 ? targetWidth : Screen::Width(); }
int Camera::PixelHeight() const { return targetWidth > 0 && targetHeight > 0 ? targetHeight : Screen::Height(); }

float Camera::PixelsPerUnit() const {
  return static_cast<float>(PixelHeight()) / (2 * std::max(1e-4f, orthographicSize));
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 c = transform()->Position();
  float ppu = PixelsPerUnit();
  return {(world.x - c.x) * ppu + PixelWidth() / 2.f, (world.y - c.y) * ppu + PixelHeight() / 2.f};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  Vector3 c = transform()->Position();
  float ppu = PixelsPerUnit();
  return {(screen.x - PixelWidth() / 2.f) / ppu + c.x, (screen.y - PixelHeight() / 2.f) / ppu + c.y, 0};
}

FrustumPlanes Camera::CalculateFrustumPlanes() const {
  const Vector3 c = transform()->Position();
  const float halfH = std::max(1e-4f, orthographicSize);
  const float aspect = PixelHeight() > 0 ? static_cast<float>(PixelWidth()) / PixelHeight() : 1.f;
  const float halfW = halfH * aspect;
  return {{
      {{1, 0, 0}, -(c.x - halfW)},
      {{-1, 0, 0}, c.x + halfW},
      {{0, 1, 0}, -(c.y - halfH)},
      {{0, -1, 0}, c.y + halfH},
      {{0, 0, 1}, -(c.z + nearClipPlane)},
      {{0, 0, -1}, c.z + farClipPlane},
  }};
}

bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& b) {
  for (const Plane& p : planes) {
    // The box corner farthest along the plane's normal.
    const float x = b.center.x + (p.normal.x >= 0 ? b.extents.x : -b.extents.x);
    const float y = b.center.y + (p.normal.y >= 0 ? b.extents.y : -b.extents.y);
    const float z = b.center.z + (p.normal.z >= 0 ? b.extents.z : -b.extents.z);
    if (p.normal.x * x + p.normal.y * y + p.normal.z * z + p.distance < 0) return false;
  }
  return true;
}

void Camera::Deserialize(const nlohmann::json& f) {
  if (f.contains("orthographicSize") && f["orthographicSize"].is_number())
    orthographicSize = f["orthographicSize"].get<float>();
  if (f.contains("depth") && f["depth"].is_number()) depth = f["depth"].get<float>();
  if (f.contains("nearClipPlane") && f["nearClipPlane"].is_number()) nearClipPlane = f["nearClipPlane"].get<float>();
  if (f.contains("farClipPlane") && f["farClipPlane"].is_number()) farClipPlane = f["farClipPlane"].get<float>();
}

void Camera::AddDrawnState(StateHash& hash) const {
  hash.Add(orthographicSize);
  hash.Add(depth);
  hash.Add(Vector2{nearClipPlane, farClipPlane});
  hash.Add(targetWidth);
  hash.Add(targetHeight);
  // Camera::Main goes by tag.
  if (gameObject()) hash.Add(std::string_view(gameObject()->Tag()));
}

}  // namespace engine
