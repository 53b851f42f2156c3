/*
 * Moves an object along a curve in two ways. The component way is driven by InitData and Update,
 * which advance Tick through a delay, the flight and the end action. The static way, DoBezier,
 * samples a curve up front and leaves the motion to a path tween. Both evaluate their curve
 * through LerpDown.
 */
#include "ui/widgets/FlyTransformEffect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/Math.h"
#include "engine/Object.h"

ENGINE_REGISTER_COMPONENT(FlyTransformEffect);

namespace {

// Compares squared distance, so points closer than about 0.00001 units count as equal.
bool Same(engine::Vector3 a, engine::Vector3 b) {
  engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

void FlyTransformEffect::InitData(engine::Vector2 srcPos, engine::Vector2 controlPos, engine::Vector2 destPos,
                                  float time, float delay, std::function<void()> action) {
  SrcPos = srcPos;
  ControlPos = controlPos;
  DestPos = destPos;
  TimeTotal = time;
  TimeDelay = delay;
  CallBack = std::move(action);
  // The flight is two-dimensional: the object keeps the depth it already has, here and in Update.
  engine::Vector3 p = transform()->Position();
  transform()->SetPosition({srcPos.x, srcPos.y, p.z});
  // Restarting the clock lets a reused object fly again.
  Tick = 0;
}

void FlyTransformEffect::Update() {
  float dt = engine::Time::DeltaTime();
  if (TimeDelay > 0) {
    // The frame that uses up the delay doesn't move the object, and its surplus is dropped: a
    // delay of 0.1 with frames of 0.06 goes to 0.04, then -0.02, and the flight starts on the
    // third frame.
    TimeDelay -= dt;
    return;
  }
  if (Tick >= TimeTotal) {
    // The end action may destroy this object, so the transform is held through a reference that is
    // checked again afterwards.
    engine::Ref<engine::Transform> self(transform());
    if (CallBack) {
      // Runs a copy, because the action may call InitData and replace CallBack while it is still
      // executing.
      auto action = CallBack;
      action();
    }
    if (engine::Transform* t = self.Get()) engine::Tweens::PauseFor(t);
    return;
  }
  Tick += dt;
  float share = TimeTotal > 0 ? Tick / TimeTotal : 1;
  // The three points on the stack: this runs every frame of a flight.
  std::array<engine::Vector3, 3> points{
      {{SrcPos.x, SrcPos.y, 0}, {ControlPos.x, ControlPos.y, 0}, {DestPos.x, DestPos.y, 0}}};
  // LerpDown clamps the share, so an overshooting frame lands exactly on DestPos: Tick 1.03 of 1
  // gives 1. The end action follows on the next update.
  engine::Vector3 point = LerpDown(points, share);
  point.z = transform()->Position().z;
  engine::MoveTo(transform(), point, dt);
}

engine::Tween FlyTransformEffect::DoBezier(engine::Transform* transform, engine::Vector3 srcPos,
                                           engine::Vector3 destPos, float time, std::function<void()> action) {
  if (!transform) return {};
  if (!(time > 0)) {
    // No path can take no time: land at once so the caller's end action runs.
    engine::Debug::LogError("FlyTransformEffect.DoBezier: time must be positive");
    transform->SetPosition(destPos);
    if (action) action();
    return {};
  }
  // About 20 samples per second of flight: 0.5 s gives 10 intervals.
  int pointCount = static_cast<int>(std::ceil(time * 20));
  std::vector<engine::Vector3> points = GenerateBezierPoints(srcPos, destPos, pointCount);
  engine::Tween tween =
      engine::MoveAlongPath(transform, std::move(points), time, engine::PathShape::Smooth, engine::Space::World, 10);
  if (action) tween.WhenDone(std::move(action));
  return tween;
}

std::vector<engine::Vector3> FlyTransformEffect::GenerateBezierPoints(engine::Vector3 start, engine::Vector3 end,
                                                                      int pointCount) {
  std::vector<engine::Vector3> out;
  if (pointCount < 0) return out;
  std::vector<engine::Vector3> controls{start, GenerateTurningPoint(start, end), end};
  engine::Vector3 last{0, 0, 0};
  for (int i = 0; i <= pointCount; ++i) {
    float delta = pointCount == 0 ? 0 : static_cast<float>(i) / static_cast<float>(pointCount);
    engine::Vector3 p = GetLerpPoint(controls, delta);
    // Skips samples at the world origin and repeats of the last kept one, so the path has no
    // zero-length pieces and may hold fewer than pointCount + 1 points.
    if (Same(p, engine::Vector3{0, 0, 0}) || Same(p, last)) continue;
    out.push_back(p);
    last = p;
  }
  return out;
}

// From (0, 0) to (100, 200) the turning point has x between -40 and 40 and y between 40 and 180,
// so the curve bends differently on each call.
engine::Vector3 FlyTransformEffect::GenerateTurningPoint(engine::Vector3 firstPoint, engine::Vector3 secondPoint) {
  float sx = engine::Random::Range(-0.4f, 0.4f);
  float sy = engine::Random::Range(0.2f, 0.9f);
  return {firstPoint.x + (secondPoint.x - firstPoint.x) * sx, firstPoint.y + (secondPoint.y - firstPoint.y) * sy,
          firstPoint.z};
}

// Takes the points by value since LerpDown overwrites them; the caller's control points stay
// intact for the next sample.
engine::Vector3 FlyTransformEffect::GetLerpPoint(std::vector<engine::Vector3> sourcePoints, float delta) {
  return LerpDown(sourcePoints, delta);
}

engine::Vector3 FlyTransformEffect::LerpDown(std::span<engine::Vector3> points, float delta) {
  if (points.empty()) return {};
  delta = std::clamp(delta, 0.0f, 1.0f);
  // Each pass leaves one point fewer. At 0.5 the values 0, 10, 20 become 5, 15 and then 10.
  // Working upwards in place is correct because points[i + 1] is still unblended when points[i]
  // needs it.
  for (std::size_t n = points.size(); n > 1; --n)
    for (std::size_t i = 0; i + 1 < n; ++i) points[i] = Lerp(points[i], points[i + 1], delta);
  return points.front();
}
