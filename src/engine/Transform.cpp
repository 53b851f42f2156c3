#include "engine/Transform.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/UiJson.h"

namespace engine {

std::uint64_t detail::transformWrites = 1;
std::uint64_t detail::unownedTransformWrites = 1;
std::uint64_t detail::lastTransformStamp = 0;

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

}  // namespace

// The transforms from one up to the root (or to the first that is no
// rectangle), kept on the stack unless the tree is unusually deep.
template <class T>
class ChainOf {
 public:
  void Push(T value) {
    if (size_ == kInline) deep_.assign(inline_, inline_ + kInline);
    if (size_ < kInline) inline_[size_] = value;
    else deep_.push_back(value);
    ++size_;
  }
  std::size_t Size() const { return size_; }
  T& operator[](std::size_t i) { return size_ <= kInline ? inline_[i] : deep_[i]; }

 private:
  static constexpr std::size_t kInline = 32;
  T inline_[kInline];  // each place is written before it is read
  std::vector<T> deep_;
  std::size_t size_ = 0;
};

struct TransformChain {
  static const RectTransform* AsRect(const Transform* t) {
    return t && t->isRect_ ? static_cast<const RectTransform*>(t) : nullptr;
  }
  // Bit for bit, as a stored value must match.
  template <class V>
  static bool SameBits(const V& a, const V& b) {
    return detail::SameFloatBits(a, b);
  }
  static bool SameBits(const RectVector2& a, const Vector2& b) { return SameBits(Vector2(a), b); }
  // `t`'s local matrix under a parent of this size and pivot (a parent that
  // is no rectangle, or none: size 0 and the middle for its pivot).
  static Matrix4x4 LocalIn(const Transform& t, Vector2 parentSize, Vector2 parentPivot) {
    const RectTransform* r = AsRect(&t);
    const Vector3 position = r ? LocalPositionIn(*r, parentSize, parentPivot) : t.LocalPosition();
    return Matrix4x4::TRS(position, t.localRotation_, t.localScale_);
  }
  // Compares `t` (under `parent`) with what was seen there last and answers
  // the stamp of its values.
  static std::uint64_t Note(const Transform* t, const Transform* parent) {
    Transform::Seen& seen = t->seen_;
    // Nothing written since that its setters did not stamp.
    if (seen.comparedAt == detail::unownedTransformWrites && seen.parent == parent) return seen.keyStamp;
    seen.comparedAt = detail::unownedTransformWrites;
    const RectTransform* r = AsRect(t);
    const bool same = seen.keyStamp != 0 && seen.parent == parent && SameBits(t->localPosition_, seen.position) &&
                      SameBits(t->localRotation_, seen.rotation) && SameBits(t->localScale_, seen.scale) &&
                      (!r || (SameBits(r->anchorMin, seen.anchorMin) && SameBits(r->anchorMax, seen.anchorMax) &&
                              SameBits(r->pivot, seen.pivot) && SameBits(r->anchoredPosition, seen.anchoredPosition) &&
                              SameBits(r->sizeDelta, seen.sizeDelta)));
    if (!same) {
      seen.parent = parent;
      seen.position = t->localPosition_;
      seen.rotation = t->localRotation_;
      seen.scale = t->localScale_;
      if (r) {
        seen.anchorMin = r->anchorMin;
        seen.anchorMax = r->anchorMax;
        seen.pivot = r->pivot;
        seen.anchoredPosition = r->anchoredPosition;
        seen.sizeDelta = r->sizeDelta;
      }
      seen.keyStamp = ++detail::lastTransformStamp;
    }
    return seen.keyStamp;
  }
  static bool Valid(std::uint64_t answerStamp, std::uint64_t newest) {
    return answerStamp != 0 && newest <= answerStamp;
  }
  // One transform of a query's chain and the stamp of its values.
  struct Link {
    const Transform* transform;
    std::uint64_t stamp;
  };
  // Notes the chain from `t` up to the root, or with `rectsOnly` up to the
  // first parent that is no rectangle; answers the newest stamp of it.
  static std::uint64_t NoteUp(const Transform* t, bool rectsOnly, ChainOf<Link>& chain) {
    std::uint64_t newest = 0;
    while (t) {
      const Transform* parent = ParentTransform(t);
      const std::uint64_t stamp = Note(t, parent);
      chain.Push({t, stamp});
      newest = std::max(newest, stamp);
      t = rectsOnly ? AsRect(parent) : parent;
    }
    return newest;
  }
  // Marks the kept answers of a chain whose last one still holds as holding,
  // from the top down as far as each is still good (an answer holds only
  // while its parent's does).
  static void HoldFromTop(ChainOf<Link>& chain, std::uint64_t epoch, std::uint64_t Transform::Seen::*stamp,
                          std::uint64_t Transform::Seen::*holdsAt) {
    std::uint64_t newest = 0;
    for (std::size_t i = chain.Size(); i-- > 0;) {
      Transform::Seen& seen = chain[i].transform->seen_;
      newest = std::max(newest, chain[i].stamp);
      if (!Valid(seen.*stamp, newest)) return;
      seen.*holdsAt = epoch;
    }
  }
  // A rectangle's size, worked out from the top of its chain of rectangles
  // down when stale (a size needs the parent's), each answer kept where it
  // was worked out.
  static Vector2 SizeOf(const RectTransform& r);
  // The local values of a layout entry's fields (null: absent).
  static void ReadLocal(Transform& t, const nlohmann::json* position, const nlohmann::json* rotation,
                        const nlohmann::json* scale);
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
  SetLocalRotation(p ? p->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = ParentTransform(this); p; p = ParentTransform(p)) s = Vector3::Scale(s, p->localScale_);
  return s;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  // A rectangle's local position needs its parent's size, which needs the
  // grandparent's, and so on; so the chain is worked out from the root down:
  // each world matrix is its parent's times its local matrix, and each is
  // kept where it was worked out, so that a moved object needs only its own
  // (its parent's is still good).
  if (seen_.worldAt == detail::transformWrites) return seen_.world;
  const std::uint64_t epoch = detail::unownedTransformWrites;
  if (seen_.worldHoldsAt == epoch) {
    seen_.worldAt = detail::transformWrites;
    return seen_.world;
  }
  // Only this transform's own values may differ: its parent's matrix (and
  // size, which a rectangle's position needs) still hold.
  const Transform* parent = ParentTransform(this);
  const RectTransform* rect = AsRect(this);
  const RectTransform* parentRect = AsRect(parent);
  if (parent && parent->seen_.worldHoldsAt == epoch && (!rect || !parentRect || parentRect->seen_.sizeHoldsAt == epoch)) {
    // The parent's matrix was worked out again after this one only when
    // something above changed (and its size with it, by the same rule).
    std::uint64_t newest = std::max(TransformChain::Note(this, parent), parent->seen_.worldStamp);
    if (rect && parentRect) newest = std::max(newest, parentRect->seen_.sizeStamp);
    if (!TransformChain::Valid(seen_.worldStamp, newest)) {
      seen_.world = parent->seen_.world *
                    TransformChain::LocalIn(*this, parentRect ? parentRect->seen_.size : Vector2{0, 0},
                                            parentRect ? Vector2(parentRect->pivot) : kNoParentPivot);
      seen_.worldStamp = detail::lastTransformStamp;
    }
    seen_.worldHoldsAt = epoch;
    seen_.worldAt = detail::transformWrites;
    return seen_.world;
  }
  ChainOf<TransformChain::Link> chain;
  const std::uint64_t newestOfAll = TransformChain::NoteUp(this, false, chain);
  // Nothing of the chain differs from when the kept matrix was worked out.
  if (TransformChain::Valid(seen_.worldStamp, newestOfAll)) {
    seen_.worldAt = detail::transformWrites;
    TransformChain::HoldFromTop(chain, epoch, &Transform::Seen::worldStamp, &Transform::Seen::worldHoldsAt);
    return seen_.world;
  }
  // A link whose kept matrix still holds needs only its size and pivot for
  // the link below; the others multiply the matrix above by their own.
  const Matrix4x4* above = nullptr;
  std::uint64_t newest = 0;
  bool parentIsRect = false;
  Vector2 parentSize{0, 0};
  Vector2 parentPivot = kNoParentPivot;
  for (std::size_t i = chain.Size(); i-- > 0;) {
    const Transform* t = chain[i].transform;
    newest = std::max(newest, chain[i].stamp);
    t->seen_.worldAt = detail::transformWrites;
    t->seen_.worldHoldsAt = epoch;
    const Vector2 size = parentIsRect ? parentSize : Vector2{0, 0};
    if (!TransformChain::Valid(t->seen_.worldStamp, newest)) {
      const Matrix4x4 local = TransformChain::LocalIn(*t, size, parentIsRect ? parentPivot : kNoParentPivot);
      t->seen_.world = above ? *above * local : local;
      t->seen_.worldStamp = detail::lastTransformStamp;
    }
    above = &t->seen_.world;
    const RectTransform* r = AsRect(t);
    if (r) {
      parentSize = SizeIn(*r, size);
      parentPivot = r->pivot;
    }
    parentIsRect = r != nullptr;
  }
  return *above;  // this transform's, the last link
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
  const Matrix4x4 world = LocalToWorldMatrix();  // `seen_.world`, stamped `seen_.worldStamp`
  if (seen_.inverseOf != seen_.worldStamp) {
    seen_.inverse = world.InverseAffine();
    seen_.inverseOf = seen_.worldStamp;
  }
  return seen_.inverse;
}

void Transform::StopHoldingBelow() const {
  StopHolding();
  const GameObject* go = gameObject();
  if (!go) return;
  const std::uint64_t epoch = detail::unownedTransformWrites;
  for (const auto& child : go->Children())
    if (const Transform* t = child->transform(); t && t->HoldsAnyAt(epoch)) t->StopHoldingBelow();
}

// The kept matrix is worked out again only when something of its chain
// changed, and then gets a newer stamp.
std::uint64_t Transform::ChainStamp() const {
  LocalToWorldMatrix();
  return seen_.worldStamp;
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

namespace {
constexpr std::array<std::string_view, 3> kTransformFields{"position", "rotation", "scale"};
constexpr std::array<std::string_view, 8> kRectFields{"position",   "rotation", "scale",           "anchorMin",
                                                      "anchorMax", "pivot",    "anchoredPosition", "sizeDelta"};
}  // namespace

// The fields are found in one pass over the entry (a layout builds thousands).
void Transform::Deserialize(const nlohmann::json& f) {
  const auto [position, rotation, scale] = uijson::Pick(f, kTransformFields);
  TransformChain::ReadLocal(*this, position, rotation, scale);
}

void TransformChain::ReadLocal(Transform& t, const nlohmann::json* position, const nlohmann::json* rotation,
                               const nlohmann::json* scale) {
  if (position) t.localPosition_ = ReadVector3(*position, t.localPosition_);
  if (rotation) t.SetLocalEulerAngles(ReadVector3(*rotation, {}));
  if (scale) t.localScale_ = ReadVector3(*scale, t.localScale_);
  detail::NoteTransformWrite();
}

// ---- RectTransform ----

Vector2 RectTransform::ParentSize() const {
  if (const RectTransform* p = AsRect(ParentTransform(this))) return p->Size();
  return {0, 0};
}

Vector2 RectTransform::Size() const { return TransformChain::SizeOf(*this); }

Vector2 TransformChain::SizeOf(const RectTransform& r) {
  // The size depends on this rectangle and the rectangles above it, up to
  // the first parent that is none; each of theirs on the part above it.
  if (r.seen_.sizeAt == detail::transformWrites) return r.seen_.size;
  const std::uint64_t epoch = detail::unownedTransformWrites;
  if (r.seen_.sizeHoldsAt == epoch) {
    r.seen_.sizeAt = detail::transformWrites;
    return r.seen_.size;
  }
  // Only this rectangle's own fields may differ: its parent is none, or its
  // size still holds.
  const Transform* parent = ParentTransform(&r);
  const RectTransform* parentRect = AsRect(parent);
  if (!parentRect || parentRect->seen_.sizeHoldsAt == epoch) {
    const std::uint64_t newest = std::max(Note(&r, parent), parentRect ? parentRect->seen_.sizeStamp : 0);
    if (!Valid(r.seen_.sizeStamp, newest)) {
      r.seen_.size = SizeIn(r, parentRect ? parentRect->seen_.size : Vector2{0, 0});
      r.seen_.sizeStamp = detail::lastTransformStamp;
    }
    r.seen_.sizeHoldsAt = epoch;
    r.seen_.sizeAt = detail::transformWrites;
    return r.seen_.size;
  }
  ChainOf<Link> chain;
  const std::uint64_t newestOfAll = NoteUp(&r, true, chain);
  if (Valid(r.seen_.sizeStamp, newestOfAll)) {
    r.seen_.sizeAt = detail::transformWrites;
    HoldFromTop(chain, epoch, &Transform::Seen::sizeStamp, &Transform::Seen::sizeHoldsAt);
    return r.seen_.size;
  }
  Vector2 size{0, 0};  // a parent that is no rectangle counts as size 0
  std::uint64_t newest = 0;
  for (std::size_t i = chain.Size(); i-- > 0;) {
    const RectTransform& t = *AsRect(chain[i].transform);  // every link is a rectangle
    newest = std::max(newest, chain[i].stamp);
    t.seen_.sizeAt = detail::transformWrites;
    t.seen_.sizeHoldsAt = epoch;
    if (Valid(t.seen_.sizeStamp, newest)) {
      size = t.seen_.size;
      continue;
    }
    size = SizeIn(t, size);
    t.seen_.size = size;
    t.seen_.sizeStamp = detail::lastTransformStamp;
  }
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

bool RectTransform::WriteOwn(RectVector2& field, Vector2 v, Vector2& seen) {
  if (detail::SameFloatBits(v, Vector2(field))) return false;
  field.x.v_ = v.x;
  field.y.v_ = v.y;
  seen = v;
  return true;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  const bool minMoved = WriteOwn(anchorMin, min, seen_.anchorMin);
  if (WriteOwn(anchorMax, max, seen_.anchorMax) || minMoved) NoteOwnWrite();
}

void RectTransform::SetLocalPosition(Vector3 p) {
  const Vector2 ref = AnchorReference();
  const bool moved = WriteOwn(anchoredPosition, {p.x - ref.x, p.y - ref.y}, seen_.anchoredPosition);
  if (!moved && detail::SameFloatBits(p.z, localPosition_.z)) return;
  localPosition_.z = p.z;
  seen_.position.z = p.z;
  NoteOwnWrite();
}

void RectTransform::Deserialize(const nlohmann::json& f) {
  const auto [position, rotation, scale, min, max, pivotV, anchored, size] = uijson::Pick(f, kRectFields);
  TransformChain::ReadLocal(*this, position, rotation, scale);
  if (min) anchorMin = ReadVector2(*min, anchorMin);
  if (max) anchorMax = ReadVector2(*max, anchorMax);
  if (pivotV) pivot = ReadVector2(*pivotV, pivot);
  if (anchored) anchoredPosition = ReadVector2(*anchored, anchoredPosition);
  if (size) sizeDelta = ReadVector2(*size, sizeDelta);
}

}  // namespace engine
