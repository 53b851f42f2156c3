#pragma once
// Position, rotation and scale of a game object relative to its parent, and the
// rectangle transform that UI objects use for anchored layout.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  bool operator==(const Rect&) const = default;
};

namespace detail {
// Moves with every write of a transform's local values, of a rectangle's
// fields and of the hierarchy, so that a query asked again with nothing
// written in between answers at once (transforms are main-thread objects).
// Defined once, in the engine library, so that every library moves the same
// count.
extern std::uint64_t transformWrites;
// Moves with the writes whose transform is not known where they happen (a
// rectangle's field written directly, a layout's values read in, a change of
// the hierarchy): after one, a query compares its chain's values with what it
// saw there. A transform's own setters stamp it instead (see Transform::Seen).
extern std::uint64_t unownedTransformWrites;
// The last stamp given to a transform whose values changed.
extern std::uint64_t lastTransformStamp;
inline void NoteTransformWrite() {
  ++transformWrites;
  ++unownedTransformWrites;
}
// Bit for bit (a write of the same bits changes no answer; -0 is no 0, and
// a NaN matches only the same NaN).
template <class V>
bool SameFloatBits(const V& a, const V& b) {
  static_assert(sizeof(V) % sizeof(float) == 0, "float fields without padding");
  return std::memcmp(&a, &b, sizeof(V)) == 0;
}
}  // namespace detail

// A rectangle's field that game code writes directly: it reads as a float,
// and every assignment of other bits to it counts as a transform write.
class RectFloat {
 public:
  constexpr RectFloat() = default;
  constexpr explicit RectFloat(float v) : v_(v) {}
  constexpr RectFloat(const RectFloat&) = default;
  RectFloat& operator=(const RectFloat& o) { return *this = o.v_; }
  RectFloat& operator=(float v) {
    if (std::bit_cast<std::uint32_t>(v) == std::bit_cast<std::uint32_t>(v_)) return *this;
    v_ = v;
    detail::NoteTransformWrite();
    return *this;
  }
  RectFloat& operator+=(float d) { return *this = v_ + d; }
  RectFloat& operator-=(float d) { return *this = v_ - d; }
  RectFloat& operator*=(float d) { return *this = v_ * d; }
  RectFloat& operator/=(float d) { return *this = v_ / d; }
  constexpr operator float() const { return v_; }

 private:
  friend class RectTransform;  // its own setters write and stamp it at once
  float v_ = 0;
};

// A rectangle's vector field: reads as a Vector2, and every assignment to it
// or to its `x` or `y` that changes its bits counts as a transform write.
class RectVector2 {
 public:
  RectFloat x, y;
  constexpr RectVector2() = default;
  constexpr explicit RectVector2(Vector2 v) : x(v.x), y(v.y) {}
  constexpr RectVector2(const RectVector2&) = default;
  RectVector2& operator=(const RectVector2& o) { return *this = Vector2(o); }
  RectVector2& operator=(Vector2 v) {
    x = v.x;
    y = v.y;
    return *this;
  }
  RectVector2& operator+=(Vector2 d) { return *this = Vector2(*this) + d; }
  RectVector2& operator-=(Vector2 d) { return *this = Vector2(*this) - d; }
  constexpr operator Vector2() const { return {x, y}; }
  constexpr Vector2 operator+(Vector2 o) const { return Vector2(*this) + o; }
  constexpr Vector2 operator-(Vector2 o) const { return Vector2(*this) - o; }
  constexpr Vector2 operator*(float s) const { return Vector2(*this) * s; }
  friend constexpr bool operator==(const RectVector2& a, Vector2 b) { return Vector2(a) == b; }
};

class Transform : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other) = default;

  virtual Vector3 LocalPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 p) {
    if (detail::SameFloatBits(p, localPosition_)) return;
    localPosition_ = p;
    seen_.position = p;
    NoteOwnWrite();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion r) {
    if (detail::SameFloatBits(r, localRotation_)) return;
    localRotation_ = r;
    seen_.rotation = r;
    NoteOwnWrite();
  }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    if (detail::SameFloatBits(s, localScale_)) return;
    localScale_ = s;
    seen_.scale = s;
    NoteOwnWrite();
  }

  Vector3 Position() const { return LocalToWorldMatrix().Translation(); }
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 LossyScale() const;

  Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(LocalPosition(), localRotation_, localScale_); }
  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;  // kept beside the world matrix it inverts
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }

  // A stamp of this transform's values and its ancestors' (parents included),
  // that of its kept world matrix: the same number while none of them
  // changed and a newer one once one did, so that a caller keeping something
  // worked out from them can tell when to work it out again.
  std::uint64_t ChainStamp() const;

  // The hierarchy lives on the game object; these forward to it.
  Transform* Parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

  void Deserialize(const nlohmann::json& fields) override;

 protected:
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  bool isRect_ = false;  // a RectTransform (known without a cast)

 private:
  friend class RectTransform;
  friend struct TransformChain;
  // A write through this transform's own setters: the values it saw are
  // written with the new value by the setter, and a transform seen before is
  // stamped at once, so that the chains through it need not compare it again;
  // its kept answers and those below it stop holding.
  void NoteOwnWrite() const {
    ++detail::transformWrites;
    if (seen_.keyStamp != 0) seen_.keyStamp = ++detail::lastTransformStamp;
    if (HoldsAnyAt(detail::unownedTransformWrites)) StopHoldingBelow();
  }
  bool HoldsAnyAt(std::uint64_t epoch) const { return seen_.worldHoldsAt == epoch || seen_.sizeHoldsAt == epoch; }
  void StopHolding() const { seen_.worldHoldsAt = seen_.sizeHoldsAt = 0; }
  // Ends the holding of the kept answers of this transform and of those below
  // it, down to where none holds (below a transform whose answers do not
  // hold, none of those that depend on it does).
  void StopHoldingBelow() const;
  // What the world matrix and a rectangle's size were last worked out from.
  // A query asked again with no transform written since (the count of
  // writes is the same) answers its kept value at once. Otherwise it walks
  // its chain and compares each transform with what it saw there last (bit
  // for bit: its local values and its parent; a transform already compared
  // since the last write it could not attribute is not compared again: its
  // own setters keep what it saw and stamp it), stamps a transform whose
  // values differ, and keeps its answer while no transform of its chain was
  // stamped after that answer. A copy starts with nothing seen.
  struct Seen {
    Seen() = default;
    Seen(const Seen&) {}
    Seen& operator=(const Seen&) {
      *this = Seen();
      return *this;
    }
    Seen& operator=(Seen&&) = default;
    // The local values and the parent, as last seen (a rectangle's fields
    // only for a RectTransform). What a setter writes and reads comes first,
    // so that a write touches few cache lines.
    Vector3 position;
    std::uint64_t keyStamp = 0;    // when they last differed; 0: never seen
    // The count of unattributed writes at which `world` and `size` were last
    // worked out or confirmed along their whole chains, while no setter of
    // the chain wrote since (0: they do not hold). A kept answer that holds
    // is given without a walk; one whose parent's holds needs only its own
    // values. An answer holds only while its parent's does.
    std::uint64_t worldHoldsAt = 0, sizeHoldsAt = 0;
    Quaternion rotation;
    Vector3 scale;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    const Transform* parent = nullptr;
    std::uint64_t worldStamp = 0;  // when `world` was worked out; 0: not yet
    std::uint64_t sizeStamp = 0;   // when `size` was worked out; 0: not yet
    std::uint64_t inverseOf = 0;   // the `worldStamp` `inverse` inverts; 0: none
    // The count of unattributed writes when the values were last compared,
    // and the count of all writes when `world` and `size` were last worked
    // out or confirmed (0: never).
    std::uint64_t comparedAt = 0, worldAt = 0, sizeAt = 0;
    Matrix4x4 world;
    Matrix4x4 inverse;
    Vector2 size;
  };
  mutable Seen seen_;
};

// Anchored rectangle inside the parent's rectangle. Anchors and pivot are in
// fractions of the parent's size; the anchored position is the pivot's offset
// from the anchor reference point.
class RectTransform : public Transform {
 public:
  RectTransform() { isRect_ = true; }
  RectTransform(const RectTransform& other) = default;

  RectVector2 anchorMin{Vector2{0.5f, 0.5f}};
  RectVector2 anchorMax{Vector2{0.5f, 0.5f}};
  RectVector2 pivot{Vector2{0.5f, 0.5f}};
  RectVector2 anchoredPosition{};
  RectVector2 sizeDelta{Vector2{100, 100}};

  // The rectangle in this object's local space (relative to its pivot).
  Rect GetRect() const;
  Vector2 Size() const;
  void SetSizeWithCurrentAnchors(bool horizontal, float size);
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;

  // Both anchors at once, as a slider's fill moves them; the same as writing
  // the two fields, with the write stamped on this rectangle.
  void SetAnchors(Vector2 min, Vector2 max);

  Vector3 LocalPosition() const override;
  void SetLocalPosition(Vector3 p) override;

  void Deserialize(const nlohmann::json& fields) override;

 private:
  Vector2 ParentSize() const;
  Vector2 AnchorReference() const;  // in the parent's local space
  // Writes a field without counting an unattributed write (its setter stamps
  // the rectangle); false when the bits are the same.
  static bool WriteOwn(RectVector2& field, Vector2 v, Vector2& seen);
};

}  // namespace engine
