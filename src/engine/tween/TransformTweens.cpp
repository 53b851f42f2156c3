/*
 * Turns calls such as MoveTo or Shake into tweens bound to a transform. Simple moves and scales
 * pair a getter and a setter lambda through WriteTween, while short-way rotations, paths, shakes
 * and punches use the channel classes below. The tween core calls a channel's Begin once, as the
 * tween starts after its delay, and Apply with the eased progress on the steps that follow. These
 * channels work out each value afresh from the start read in Begin, so nothing accumulates between
 * frames. Shakes share one jitter generator, drawn from when the tween is made, not while it
 * plays.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// LocalRotation goes in and out as Euler degrees here, so all four parts can be handled as plain
// vectors by the same channel.
Vector3 Read(Transform* t, TransformPart part) {
  switch (part) {
    case TransformPart::Position: return t->Position();
    case TransformPart::LocalPosition: return t->LocalPosition();
    case TransformPart::LocalRotation: return t->LocalEulerAngles();
    case TransformPart::Scale: return t->LocalScale();
  }
  return {};
}

void Write(Transform* t, TransformPart part, Vector3 v) {
  switch (part) {
    case TransformPart::Position: t->SetPosition(v); break;
    case TransformPart::LocalPosition: t->SetLocalPosition(v); break;
    case TransformPart::LocalRotation: t->SetLocalEulerAngles(v); break;
    case TransformPart::Scale: t->SetLocalScale(v); break;
  }
}

TransformPart PositionPart(Space space) { return space == Space::World ? TransformPart::Position : TransformPart::LocalPosition; }

// The shake jitter's own generator (xorshift), so shakes never disturb the
// game's random draws; seeded afresh by every World::Reset.
struct ShakeRandom {
  // Must never be zero: the xorshift steps would then yield zero for ever. A non-zero state cannot
  // turn into zero.
  uint32_t state = 0x9E3779B9u;
  bool hooked = false;
  float Next() {  // [0, 1)
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result stays just below
    // 1. Dividing all 32 bits could round up to 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

ShakeRandom& Jitter() {
  static ShakeRandom r;
  if (!r.hooked) {
    r.hooked = true;
    // Assigning a fresh generator restores the seed and clears `hooked` too, so the next draw
    // after a reset adds the hook again.
    World::AddResetHook([] { Jitter() = ShakeRandom{}; });
  }
  return r;
}

// Blends two unit quaternions along the shorter arc. t is not clamped: an overshooting curve gives
// t above 1, and the rotation swings past b before it returns.
Quaternion Slerp(Quaternion a, Quaternion b, float t) {
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation, so flipping one of them when the dot is negative picks the
  // shorter way round.
  if (dot < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  float wa, wb;
  // Nearly equal rotations make sin(theta) almost zero, and the division below would lose its
  // precision; straight weights are close enough at this angle.
  if (dot > 0.9995f) {
    wa = 1 - t;
    wb = t;
  } else {
    const float theta = std::acos(std::min(dot, 1.f));
    const float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  // The straight weights leave the result slightly shorter than 1, so it is brought back to unit
  // length.
  const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (len > 0) q = {q.x / len, q.y / len, q.z / len, q.w / len};
  return q;
}

class RotationChannel final : public detail::TweenChannel {
 public:
  RotationChannel(Transform* t, Quaternion goal, Space space) : t_(t), goal_(goal), space_(space) {
    // Lets the frame step skip its second check of the tween after Apply. That holds only while
    // Apply does nothing but write the transform; it must not run callbacks.
    writesOnly = true;
  }
  void Begin() override { start_ = space_ == Space::World ? t_->Rotation() : t_->LocalRotation(); }
  // The cycle number is ignored, so LoopMode::Incremental repeats the same turn as Restart does.
  void Apply(float p, int) override {
    const Quaternion q = Slerp(start_, goal_, p);
    if (space_ == Space::World) t_->SetRotation(q); else t_->SetLocalRotation(q);
  }

 private:
  // Not owned. The tween is bound to this transform, and the core checks that the target still
  // lives before it calls Begin or Apply.
  Transform* t_;
  Quaternion start_{}, goal_;
  Space space_;
};

class PathChannel final : public detail::TweenChannel {
 public:
  PathChannel(Transform* t, std::vector<Vector3> points, PathShape shape, Space space, int samples)
      : t_(t), points_(std::move(points)), shape_(shape), part_(PositionPart(space)),
        samples_(std::clamp(samples, 1, 100)) {
    writesOnly = true;
  }

  void Begin() override {
    // The current place becomes point 0, so a caller's list of n points gives n segments.
    points_.insert(points_.begin(), Read(t_, part_));
    // Arc length at every sample, so the move keeps an even speed.
    lengths_.assign(1, 0.f);
    Vector3 last = points_.front();
    const int segments = static_cast<int>(points_.size()) - 1;
    for (int s = 0; s < segments; ++s)
      for (int i = 1; i <= samples_; ++i) {
        const Vector3 p = PointOn(s, static_cast<float>(i) / samples_);
        // Entry k is the length travelled at path parameter k / samples_, a relation Apply relies
        // on to turn a length back into a parameter.
        lengths_.push_back(lengths_.back() + Vector3::Distance(last, p));
        last = p;
      }
  }

  void Apply(float p, int) override {
    // With no points given there is only the start itself, hence no segment to move along.
    if (points_.size() < 2) return;
    const float total = lengths_.back();
    const int segments = static_cast<int>(points_.size()) - 1;
    float u;  // 0..segments along the path's parameter
    // All points coincide, so there is no length to divide by.
    if (total <= 0) {
      u = std::clamp(p, 0.f, 1.f) * segments;
    } else {
      const float want = std::clamp(p, 0.f, 1.f) * total;
      const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), want);
      // Never below 1, so that i - 1 is valid when `want` is 0. With 10 samples, lengths_[12] = 3,
      // lengths_[13] = 3.5 and want = 3.25, i is 13, f is 0.5 and u is 1.25: a quarter into
      // segment 1.
      const size_t i = std::clamp<size_t>(static_cast<size_t>(it - lengths_.begin()), 1, lengths_.size() - 1);
      const float a = lengths_[i - 1], b = lengths_[i];
      // Repeated points give neighbouring samples of equal length, which must not be divided by.
      const float f = b > a ? (want - a) / (b - a) : 0.f;
      u = (static_cast<float>(i - 1) + f) / samples_;
    }
    // At the very end u equals the number of segments; the last segment is kept and evaluated at f
    // = 1.
    const int s = std::min(static_cast<int>(u), segments - 1);
    Write(t_, part_, PointOn(s, u - static_cast<float>(s)));
  }

  // Used by BySpeed: Start calls Begin first, so the length is known, and a path 12 long at speed
  // 4 takes 3 seconds. Before Begin it answers -1, for unknown.
  float Distance() const override { return lengths_.empty() ? -1 : lengths_.back(); }

 private:
  Vector3 PointOn(int segment, float f) const {
    const Vector3 p1 = points_[segment], p2 = points_[segment + 1];
    if (shape_ == PathShape::Straight) return p1 + (p2 - p1) * f;
    // The first and last segments lack an outer neighbour, so their own end point stands in for
    // it. The curve still gives p1 at f = 0 and p2 at f = 1.
    const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1;
    const Vector3 p3 = segment + 2 < static_cast<int>(points_.size()) ? points_[segment + 2] : p2;
    const float f2 = f * f, f3 = f2 * f;
    return (p1 * 2.f + (p2 - p0) * f + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * f2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * f3) * 0.5f;
  }

  Transform* t_;
  std::vector<Vector3> points_;
  PathShape shape_;
  TransformPart part_;
  int samples_;
  std::vector<float> lengths_;
};

// Offsets at evenly spaced moments, played back as a broken line around the
// start value. The first and last offsets are zero.
class OffsetChannel final : public detail::TweenChannel {
 public:
  // Needs at least two offsets, as Apply reads a pair; Shake and Punch pass three or more.
  OffsetChannel(Transform* t, TransformPart part, std::vector<Vector3> offsets)
      : t_(t), part_(part), offsets_(std::move(offsets)) {
    writesOnly = true;
  }
  void Begin() override { start_ = Read(t_, part_); }
  void Apply(float p, int) override {
    const int n = static_cast<int>(offsets_.size()) - 1;
    // Four offsets make three stretches: at p = 0.5, u is 1.5, halfway between offsets 1 and 2.
    // The clamp on i keeps i + 1 inside the list at p = 1.
    const float u = std::clamp(p, 0.f, 1.f) * n;
    const int i = std::min(static_cast<int>(u), n - 1);
    const float f = u - static_cast<float>(i);
    Write(t_, part_, start_ + offsets_[i] + (offsets_[i + 1] - offsets_[i]) * f);
  }

 private:
  Transform* t_;
  TransformPart part_;
  Vector3 start_{};
  std::vector<Vector3> offsets_;
};

// A value tween whose setter only writes the transform.
template <class T, class Get, class Set>
Tween WriteTween(Transform* transform, Get get, Set set, T goal, float seconds) {
  return detail::MakeTweenOf<detail::ValueChannel<T, Get, Set>>(transform, seconds, std::move(get), std::move(set),
                                                                 T{}, goal, true);
}

}  // namespace

Tween MoveTo(Transform* transform, Vector3 goal, float seconds, Space space) {
  // An empty Tween ignores later calls, so a chain of settings on it does no harm.
  if (!transform) return {};
  if (space == Space::Local)
    return WriteTween<Vector3>(transform, [transform] { return transform->LocalPosition(); },
                               [transform](const Vector3& v) { transform->SetLocalPosition(v); }, goal, seconds);
  return WriteTween<Vector3>(transform, [transform] { return transform->Position(); },
                             [transform](const Vector3& v) { transform->SetPosition(v); }, goal, seconds);
}

Tween MoveXTo(Transform* transform, float x, float seconds, Space space) {
  if (!transform) return {};
  const TransformPart part = PositionPart(space);
  return WriteTween<float>(transform, [transform, part] { return Read(transform, part).x; },
                           [transform, part](const float& v) {
                             // Reads the whole position anew at each write, so an x tween and a y
                             // tween can run on one transform together without undoing each other.
                             Vector3 p = Read(transform, part);
                             p.x = v;
                             Write(transform, part, p);
                           },
                           x, seconds);
}

Tween MoveYTo(Transform* transform, float y, float seconds, Space space) {
  if (!transform) return {};
  const TransformPart part = PositionPart(space);
  return WriteTween<float>(transform, [transform, part] { return Read(transform, part).y; },
                           [transform, part](const float& v) {
                             Vector3 p = Read(transform, part);
                             p.y = v;
                             Write(transform, part, p);
                           },
                           y, seconds);
}

Tween RotateTo(Transform* transform, Vector3 eulerDegrees, float seconds, Space space, bool fullTurns) {
  if (!transform) return {};
  // Quaternions cannot tell 0 from 720 degrees, and go from 0 to 350 by turning 10 degrees
  // backwards. Full turns therefore tween the angles as numbers.
  if (!fullTurns)
    return detail::MakeTweenOf<RotationChannel>(transform, seconds, transform, Quaternion::Euler(eulerDegrees), space);
  if (space == Space::World)
    return WriteTween<Vector3>(transform, [transform] { return transform->EulerAngles(); },
                               [transform](const Vector3& v) { transform->SetEulerAngles(v); }, eulerDegrees, seconds);
  return WriteTween<Vector3>(transform, [transform] { return transform->LocalEulerAngles(); },
                             [transform](const Vector3& v) { transform->SetLocalEulerAngles(v); }, eulerDegrees,
                             seconds);
}

Tween ScaleTo(Transform* transform, Vector3 goal, float seconds) {
  if (!transform) return {};
  return WriteTween<Vector3>(transform, [transform] { return transform->LocalScale(); },
                             [transform](const Vector3& v) { transform->SetLocalScale(v); }, goal, seconds);
}

Tween ScaleTo(Transform* transform, float uniform, float seconds) {
  return ScaleTo(transform, Vector3{uniform, uniform, uniform}, seconds);
}

Tween MoveAlongPath(Transform* transform, std::vector<Vector3> points, float seconds, PathShape shape, Space space,
                    int samplesPerSegment) {
  if (!transform) return {};
  return detail::MakeTweenOf<PathChannel>(transform, seconds, transform, std::move(points), shape, space,
                                          samplesPerSegment);
}

Tween Shake(Transform* transform, TransformPart part, float seconds, Vector3 strength, int vibrato, float randomness,
            bool fadeOut) {
  if (!transform) return {};
  // Vibrato 10 over 0.5 seconds gives 5 jumps; with the zero offsets at both ends the list holds
  // 7. However short the shake, it has one jump.
  const int jumps = std::max(1, static_cast<int>(std::lround(std::max(vibrato, 1) * std::max(seconds, 0.f))));
  std::vector<Vector3> offsets{Vector3{}};
  float angle = Jitter().Next() * 360.f;
  const float spread = std::clamp(randomness, 0.f, 180.f);
  for (int i = 0; i < jumps; ++i) {
    // With 5 jumps the fading reach is 1, 0.8, 0.6, 0.4, 0.2.
    const float reach = fadeOut ? 1.f - static_cast<float>(i) / jumps : 1.f;
    const float rad = angle * kPi / 180.f;
    const float c = std::cos(rad) * reach, s = std::sin(rad) * reach;
    offsets.push_back(part == TransformPart::LocalRotation ? Vector3{0, 0, strength.z * c}
                                                           : Vector3{strength.x * c, strength.y * s, 0});
    // Half a turn plus or minus up to `spread` degrees; a spread of 0 shakes back and forth along
    // one line.
    angle += 180.f + (Jitter().Next() * 2 - 1) * spread;
  }
  offsets.push_back(Vector3{});
  // The default curve, OutQuad, would crowd the jumps into the first part of the time. A later
  // Curve call by the caller still replaces this one.
  return detail::MakeTweenOf<OffsetChannel>(transform, seconds, transform, part, std::move(offsets))
      .Curve(Ease::Linear);
}

Tween Punch(Transform* transform, TransformPart part, Vector3 amount, float seconds, int vibrato, float elasticity) {
  if (!transform) return {};
  // Counts swings over the whole punch, not per second as in Shake.
  const int swings = std::max(1, vibrato);
  const float bounce = std::clamp(elasticity, 0.f, 1.f);
  std::vector<Vector3> offsets{Vector3{}};
  for (int i = 0; i < swings; ++i) {
    const float reach = 1.f - static_cast<float>(i) / swings;
    // Odd swings go to the far side. Four swings with elasticity 0.5 give 1, -0.375, 0.5 and
    // -0.125 times `amount`; with elasticity 0 they only come back to the start.
    const float sign = (i % 2 == 0) ? 1.f : -bounce;
    offsets.push_back(amount * (reach * sign));
  }
  offsets.push_back(Vector3{});
  return detail::MakeTweenOf<OffsetChannel>(transform, seconds, transform, part, std::move(offsets))
      .Curve(Ease::Linear);
}

}  // namespace engine
