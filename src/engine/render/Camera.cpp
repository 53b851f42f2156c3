#include "engine/render/Camera.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

namespace detail {
namespace {
std::vector<CameraListing*>& Listed() {  // main thread only, like the tree
  static std::vector<CameraListing*> listed;
  return listed;
}
}  // namespace
CameraListing::CameraListing() { Listed().push_back(this); }
CameraListing::CameraListing(const CameraListing&) : CameraListing() {}
CameraListing::~CameraListing() { std::erase(Listed(), this); }
}  // namespace detail

namespace {
// Where a camera sits in the depth-first order the tree is walked in (an
// object's components before its children), as a key that sorts in that
// order: one past the index of each object from its root down, a 0, then the
// component's index. None when the walk of active objects would not reach it.
std::optional<std::vector<std::size_t>> TreePlace(const Camera& camera, const std::vector<GameObject*>& roots) {
  if (camera.IsDestroyed()) return std::nullopt;
  const GameObject* go = camera.gameObject();
  if (!go) return std::nullopt;
  std::vector<std::size_t> place;
  const auto& components = go->Components();
  const auto own = std::find_if(components.begin(), components.end(),
                                [&](const std::shared_ptr<Component>& c) { return c.get() == &camera; });
  if (own == components.end()) return std::nullopt;
  place.push_back(static_cast<std::size_t>(own - components.begin()));
  place.push_back(0);
  for (;;) {
    if (go->IsDestroyed() || !go->ActiveInHierarchy()) return std::nullopt;
    const GameObject* parent = go->Parent();
    if (!parent) {
      const auto at = std::find(roots.begin(), roots.end(), go);
      if (at == roots.end()) return std::nullopt;  // not in the world's tree
      place.push_back(static_cast<std::size_t>(at - roots.begin()) + 1);
      break;
    }
    const auto& siblings = parent->Children();
    const auto at = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const std::shared_ptr<GameObject>& g) { return g.get() == go; });
    if (at == siblings.end()) return std::nullopt;
    place.push_back(static_cast<std::size_t>(at - siblings.begin()) + 1);
    go = parent;
  }
  std::reverse(place.begin(), place.end());
  return place;
}
}  // namespace

Camera* Camera::Main() {
  // The cameras of the active tree, in its order, are kept until the tree
  // changes (which also covers a camera enabled or disabled); tags are read
  // at each call, as a tag change does not move the tree's generation. They
  // are found from the list of all cameras, placed by where they sit.
  struct Kept {
    bool built = false;
    std::uint64_t generation = 0;
    std::vector<Camera*> cameras;
    std::vector<std::pair<std::vector<std::size_t>, Camera*>> placed;
  };
  static Kept kept;
  if (!kept.built || kept.generation != TreeGeneration()) {
    kept.placed.clear();
    const std::vector<GameObject*> roots = GameObject::Roots();
    for (detail::CameraListing* listed : detail::Listed()) {
      Camera* camera = static_cast<Camera*>(listed);
      if (auto place = TreePlace(*camera, roots)) kept.placed.emplace_back(std::move(*place), camera);
    }
    std::sort(kept.placed.begin(), kept.placed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    kept.cameras.clear();
    for (const auto& [place, camera] : kept.placed) kept.cameras.push_back(camera);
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

Vector3 Camera::ViewCentre() const {
  Vector3 c = transform()->Position();
  if (screenPixels) {
    c.x = PixelWidth() / 2.f;
    c.y = PixelHeight() / 2.f;
  }
  return c;
}

float Camera::ViewHalfHeight() const {
  return std::max(1e-4f, screenPixels ? PixelHeight() / 2.f : orthographicSize);
}

float Camera::PixelsPerUnit() const { return static_cast<float>(PixelHeight()) / (2 * ViewHalfHeight()); }

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 c = ViewCentre();
  float ppu = PixelsPerUnit();
  return {(world.x - c.x) * ppu + PixelWidth() / 2.f, (world.y - c.y) * ppu + PixelHeight() / 2.f};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  Vector3 c = ViewCentre();
  float ppu = PixelsPerUnit();
  return {(screen.x - PixelWidth() / 2.f) / ppu + c.x, (screen.y - PixelHeight() / 2.f) / ppu + c.y, 0};
}

FrustumPlanes Camera::CalculateFrustumPlanes() const {
  const Vector3 c = ViewCentre();
  const float halfH = ViewHalfHeight();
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
  if (f.contains("screenPixels") && f["screenPixels"].is_boolean()) screenPixels = f["screenPixels"].get<bool>();
}

void Camera::AddDrawnState(StateHash& hash) const {
  hash.Add(orthographicSize);
  hash.Add(depth);
  hash.Add(Vector2{nearClipPlane, farClipPlane});
  hash.Add(targetWidth);
  hash.Add(targetHeight);
  hash.Add(screenPixels);
  // Camera::Main goes by tag.
  if (gameObject()) hash.Add(std::string_view(gameObject()->Tag()));
}

}  // namespace engine
