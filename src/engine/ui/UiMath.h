#pragma once
// The small math the UI and the game's windows use: interpolation, smooth
// damping towards a target, and rectangle geometry.
#include <optional>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

float InverseLerp(float a, float b, float value);
float LerpUnclamped(float a, float b, float t);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
float MoveTowards(float current, float target, float maxDelta);
float Clamp(float v, float lo, float hi);
// Critically damped spring towards `target`; `velocity` carries between calls.
// `deltaTime` is the frame's seconds (the caller picks scaled or unscaled).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = 1e30f);

namespace rects {
Rect FromMinMax(Vector2 min, Vector2 max);
bool Contains(const Rect& r, Vector2 p);
bool Overlaps(const Rect& a, const Rect& b);
// The common part of two rectangles; nothing when they do not overlap.
std::optional<Rect> Intersect(const Rect& a, const Rect& b);
// The point at normalised coordinates (0,0 = min corner, 1,1 = max corner).
Vector2 NormalizedToPoint(const Rect& r, Vector2 normalized);
Vector2 PointToNormalized(const Rect& r, Vector2 point);
}  // namespace rects

}  // namespace engine
