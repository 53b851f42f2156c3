/*
 * Derives the world rectangle from the object's transform at each call, using a size and offset
 * that loaded fields may replace.
 */
#include "engine/render/BoxCollider2D.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider2D);

Bounds BoxCollider2D::bounds() const {
  const Vector3 p = transform()->Position();
  const Vector3 s = transform()->LossyScale();
  Bounds b;
  b.center = {p.x + offset.x * s.x, p.y + offset.y * s.y, p.z};
  // A mirrored object has negative scale, yet TestPlanesAABB needs extents that are not negative:
  // size 2 at scale -3 gives 3.
  b.extents = {std::abs(size.x * s.x) / 2, std::abs(size.y * s.y) / 2, 0};
  return b;
}

namespace {
void ReadVector2(const nlohmann::json& f, const char* key, Vector2& out) {
  if (!f.contains(key) || !f[key].is_array() || f[key].size() != 2) return;
  // Both elements are checked before writing, so a malformed pair leaves the current value whole.
  if (!f[key][0].is_number() || !f[key][1].is_number()) return;
  out = {f[key][0].get<float>(), f[key][1].get<float>()};
}
}  // namespace

void BoxCollider2D::Deserialize(const nlohmann::json& f) {
  ReadVector2(f, "size", size);
  ReadVector2(f, "offset", offset);
}

}  // namespace engine
