#include "engine/Transform.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"

namespace engine {
namespace {

Transform* ParentTransform(const Transform* t) {
  GameObject* go = t->gameObject();
  return go && go->Parent() ? go->Parent()->transform() : nullptr;
}

Vector3 ReadVector3(const nlohmann::json& j, Vector3 fallback) {
  if (!j.is_array() || j.size() < 2) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : fallback.z};
}

Vector2 ReadVector2(const nlohmann::json& j, Vector2 fallback) {
  if (!j.is_array() || j.size() < 2) return fallback;
  return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace

void Transform::SetPosition(Vector3 world) {
  Transform* p = ParentTransform(this);
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
  Quaternion r = localRotation_;
  for (Transform* p = ParentTransform(this); p; p = ParentTransform(p)) r = p->localRotation_ * r;
  return r;
}

void Transform::SetRotation(Quaternion world) {
  Transform* p = ParentTransform(this);
  localRotation_ = p ? p->Rotation().Inverse() * world : world;
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = ParentTransform(this); p; p = ParentTransform(p)) s = Vector3::Scale(s, p->localScale_);
  return s;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Matrix4x4 m = LocalMatrix();
  for (Transform* p = ParentTransform(this); p; p = ParentTransform(p)) m = p->LocalMatrix() * m;
  return m;
}

Transform* Transform::Parent() const { return ParentTransform(this); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (GameObject* go = gameObject()) go->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const { return gameObject() ? gameObject()->ChildCount() : 0; }

Transform* Transform::GetChild(int index) const {
  GameObject* child = gameObject() ? gameObject()->GetChild(index) : nullptr;
  return child ? child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* found = gameObject() ? gameObject()->Find(path) : nullptr;
  return found ? found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject() ? gameObject()->GetSiblingIndex() : -1; }
void Transform::SetSiblingIndex(int index) {
  if (gameObject()) gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::Deserialize(const nlohmann::json& f) {
  if (f.contains("position")) localPosition_ = ReadVector3(f["position"], localPosition_);
  if (f.contains("rotation")) SetLocalEulerAngles(ReadVector3(f["rotation"], {}));
  if (f.contains("scale")) localScale_ = ReadVector3(f["scale"], localScale_);
}

// ---- RectTransform ----

Vector2 RectTransform::ParentSize() const {
  if (auto* p = detail::ComponentAs<RectTransform>(ParentTransform(this))) return p->Size();
  return {0, 0};
}

Vector2 RectTransform::AnchorReference() const {
  Vector2 parentSize = ParentSize();
  Vector2 parentPivot{0.5f, 0.5f};
  if (auto* p = detail::ComponentAs<RectTransform>(ParentTransform(this))) parentPivot = p->pivot;
  // The parent's rectangle starts at -pivot * size in its local space.
  float ax = Lerp(anchorMin.x, anchorMax.x, pivot.x);
  float ay = Lerp(anchorMin.y, anchorMax.y, pivot.y);
  return {parentSize.x * (ax - parentPivot.x), parentSize.y * (ay - parentPivot.y)};
}

Rect RectTransform::GetRect() const {
  Vector2 parentSize = ParentSize();
  float w = parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  float h = parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
  Vector2 parentSize = ParentSize();
  if (horizontal) sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
  else sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Rect r = GetRect();
  Matrix4x4 m = LocalToWorldMatrix();
  return {m.MultiplyPoint({r.xMin(), r.yMin(), 0}), m.MultiplyPoint({r.xMin(), r.yMax(), 0}),
          m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMin(), 0})};
}

Vector3 RectTransform::LocalPosition() const {
  Vector2 ref = AnchorReference();
  return {ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  Vector2 ref = AnchorReference();
  anchoredPosition = {p.x - ref.x, p.y - ref.y};
  localPosition_.z = p.z;
}

void RectTransform::Deserialize(const nlohmann::json& f) {
  Transform::Deserialize(f);
  if (f.contains("anchorMin")) anchorMin = ReadVector2(f["anchorMin"], anchorMin);
  if (f.contains("anchorMax")) anchorMax = ReadVector2(f["anchorMax"], anchorMax);
  if (f.contains("pivot")) pivot = ReadVector2(f["pivot"], pivot);
  if (f.contains("anchoredPosition")) anchoredPosition = ReadVector2(f["anchoredPosition"], anchoredPosition);
  if (f.contains("sizeDelta")) sizeDelta = ReadVector2(f["sizeDelta"], sizeDelta);
}

}  // namespace engine
