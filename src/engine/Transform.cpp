#include "engine/Transform.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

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

// A rectangle's size and local position given its parent's size and pivot
// (a parent that is no rectangle counts as size 0, pivot in the middle). The
// rectangle's own queries and the world matrix's walk share these, so both
// give the same numbers.
Vector2 SizeIn(const RectTransform& r, Vector2 parentSize) {
  return {parentSize.x * (r.anchorMax.x - r.anchorMin.x) + r.sizeDelta.x,
          parentSize.y * (r.anchorMax.y - r.anchorMin.y) + r.sizeDelta.y};
}

Vector2 AnchorReferenceIn(const RectTransform& r, Vector2 parentSize, Vector2 parentPivot) {
  // The parent's rectangle starts at -pivot * size in its local space.
  float ax = Lerp(r.anchorMin.x, r.anchorMax.x, r.pivot.x);
  float ay = Lerp(r.anchorMin.y, r.anchorMax.y, r.pivot.y);
  return {parentSize.x * (ax - parentPivot.x), parentSize.y * (ay - parentPivot.y)};
}

Vector3 LocalPositionIn(const RectTransform& r, Vector2 parentSize, Vector2 parentPivot) {
  Vector2 ref = AnchorReferenceIn(r, parentSize, parentPivot);
  return {ref.x + r.anchoredPosition.x, ref.y + r.anchoredPosition.y, r.Transform::LocalPosition().z};
}

constexpr Vector2 kNoParentPivot{0.5f, 0.5f};

// The last stamp given to a transform whose values were seen to differ
// (transforms are main-thread objects).
std::uint64_t lastStamp = 0;

}  // namespace

struct TransformChain {
  static const RectTransform* AsRect(const Transform* t) {
    return t && t->isRect_ ? static_cast<const RectTransform*>(t) : nullptr;
  }
  // Compares `t` (under `parent`) with what was seen there last and answers
  // the stamp of its values.
  static std::uint64_t Note(const Transform* t, const Transform* parent) {
    std::array<std::uint32_t, 22> key{};
    std::size_t i = 0;
    const auto put = [&](float v) { key[i++] = std::bit_cast<std::uint32_t>(v); };
    const auto put2 = [&](Vector2 v) { put(v.x); put(v.y); };
    put(t->localPosition_.x), put(t->localPosition_.y), put(t->localPosition_.z);
    put(t->localRotation_.x), put(t->localRotation_.y), put(t->localRotation_.z), put(t->localRotation_.w);
    put(t->localScale_.x), put(t->localScale_.y), put(t->localScale_.z);
    if (const RectTransform* r = TransformChain::AsRect(t)) {
      put2(r->anchorMin), put2(r->anchorMax), put2(r->pivot), put2(r->anchoredPosition), put2(r->sizeDelta);
    }
    const auto up = reinterpret_cast<std::uintptr_t>(parent);
    key[20] = static_cast<std::uint32_t>(up);
    key[21] = static_cast<std::uint32_t>(static_cast<std::uint64_t>(up) >> 32);
    Transform::Seen& seen = t->seen_;
    std::uint32_t differs = 0;  // word by word, which the compiler keeps inline
    for (std::size_t k = 0; k < key.size(); ++k) differs |= key[k] ^ seen.key[k];
    if (seen.keyStamp == 0 || differs != 0) {
      seen.key = key;
      seen.keyStamp = ++lastStamp;
    }
    return seen.keyStamp;
  }
  static bool Valid(std::uint64_t answerStamp, std::uint64_t newest) {
    return answerStamp != 0 && newest <= answerStamp;
  }
};

namespace {
const RectTransform* AsRect(const Transform* t) { return TransformChain::AsRect(t); }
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
  // A rectangle's local position needs its parent's size, which needs the
  // grandparent's, and so on: the sizes are worked out once from the root
  // down, then the local matrices are multiplied from here up, in the same
  // order as one parent at a time.
  constexpr std::size_t kInline = 32;
  const Transform* inlineChain[kInline];
  // Left unset: each place is written before it is read (a matrix's default
  // is the identity, and filling all of them cost more than the walk).
  alignas(Matrix4x4) std::byte inlineStorage[kInline * sizeof(Matrix4x4)];
  std::vector<const Transform*> deepChain;
  std::vector<Matrix4x4> deepLocals;
  std::size_t depth = 0;
  std::uint64_t newest = 0;
  for (const Transform* t = this; t;) {
    if (depth == kInline) deepChain.assign(inlineChain, inlineChain + kInline);
    if (depth < kInline) inlineChain[depth] = t;
    else deepChain.push_back(t);
    ++depth;
    const Transform* parent = ParentTransform(t);
    newest = std::max(newest, TransformChain::Note(t, parent));
    t = parent;
  }
  // Nothing of the chain differs from when the kept matrix was worked out.
  if (TransformChain::Valid(seen_.worldStamp, newest)) return seen_.world;
  const Transform* const* chain = depth <= kInline ? inlineChain : deepChain.data();
  Matrix4x4* locals = reinterpret_cast<Matrix4x4*>(inlineStorage);
  if (depth > kInline) {
    deepLocals.resize(depth);
    locals = deepLocals.data();
  }
  bool parentIsRect = false;
  Vector2 parentSize{0, 0};
  Vector2 parentPivot = kNoParentPivot;
  for (std::size_t i = depth; i-- > 0;) {
    const Transform* t = chain[i];
    Vector3 position;
    if (const RectTransform* r = AsRect(t)) {
      const Vector2 size = parentIsRect ? parentSize : Vector2{0, 0};
      const Vector2 pivotOfParent = parentIsRect ? parentPivot : kNoParentPivot;
      position = LocalPositionIn(*r, size, pivotOfParent);
      parentSize = SizeIn(*r, size);
      parentPivot = r->pivot;
      parentIsRect = true;
    } else {
      position = t->LocalPosition();
      parentIsRect = false;
    }
    std::construct_at(&locals[i], Matrix4x4::TRS(position, t->localRotation_, t->localScale_));
  }
  Matrix4x4 m = locals[0];
  for (std::size_t i = 1; i < depth; ++i) m = locals[i] * m;
  seen_.world = m;
  seen_.worldStamp = lastStamp;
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
  if (const RectTransform* p = AsRect(ParentTransform(this))) return p->Size();
  return {0, 0};
}

Vector2 RectTransform::Size() const {
  // The size depends on this rectangle and the rectangles above it, up to
  // the first parent that is none.
  std::uint64_t newest = 0;
  for (const Transform* t = this;;) {
    const Transform* parent = ParentTransform(t);
    newest = std::max(newest, TransformChain::Note(t, parent));
    if (!AsRect(parent)) break;
    t = parent;
  }
  if (TransformChain::Valid(seen_.sizeStamp, newest)) return seen_.size;
  const Vector2 size = SizeIn(*this, ParentSize());
  seen_.size = size;
  seen_.sizeStamp = lastStamp;
  return size;
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* p = AsRect(ParentTransform(this));
  return AnchorReferenceIn(*this, p ? p->Size() : Vector2{0, 0}, p ? p->pivot : kNoParentPivot);
}

Rect RectTransform::GetRect() const {
  const Vector2 size = Size();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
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
  const RectTransform* p = AsRect(ParentTransform(this));
  return LocalPositionIn(*this, p ? p->Size() : Vector2{0, 0}, p ? p->pivot : kNoParentPivot);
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
