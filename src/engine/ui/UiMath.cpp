/*
 * Small stateless helpers for colours, interpolation, damping and rectangles. Most interpolation
 * limits its factor to 0..1, so callers may pass values past either end. SmoothDamp is the one
 * that works over several frames, with the caller holding the velocity between calls.
 */
#include "engine/ui/UiMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/ui/Color.h"

namespace engine {

Color Color::Grey() const {
  // The weights add up to 1, so white stays white and a grey keeps its level.
  float l = 0.299f * r + 0.587f * g + 0.114f * b;
  return {l, l, l, a};
}

Color Color::Lerp(Color from, Color to, float t) {
  t = Clamp01(t);
  // The qualified name is needed: inside this member, plain Lerp would find Color::Lerp itself.
  return {engine::Lerp(from.r, to.r, t), engine::Lerp(from.g, to.g, t), engine::Lerp(from.b, to.b, t),
          engine::Lerp(from.a, to.a, t)};
}

namespace {
// Each character's value as a hex digit, -1 for any other character: a colour
// read from text looks up each digit once instead of testing three ranges.
constexpr std::array<signed char, 256> kHexDigit = [] {
  std::array<signed char, 256> digits{};
  // Zero is a valid digit, so unknown characters need a mark of their own.
  digits.fill(-1);
  for (int i = 0; i < 10; ++i) digits['0' + i] = static_cast<signed char>(i);
  for (int i = 0; i < 6; ++i) digits['a' + i] = digits['A' + i] = static_cast<signed char>(10 + i);
  return digits;
}();
}  // namespace

// Takes 6 or 8 digits with an optional leading '#'. Example: "#ff8000" gives 1, 128/255 and 0,
// with alpha left at 1. Bad text gives white and sets ok to false; ok may be null.
Color Color::FromHex(std::string_view hex, bool* ok) {
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  float channels[4] = {1, 1, 1, 1};
  bool good = hex.size() == 6 || hex.size() == 8;
  for (std::size_t i = 0; good && i < hex.size(); i += 2) {
    // char may be signed, and a byte above 127 would then give a negative index.
    const int hi = kHexDigit[static_cast<unsigned char>(hex[i])];
    const int lo = kHexDigit[static_cast<unsigned char>(hex[i + 1])];
    if (hi < 0 || lo < 0) good = false;
    else channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  if (ok) *ok = good;
  if (!good) return White();
  return {channels[0], channels[1], channels[2], channels[3]};
}

Color32 Color32::From(Color c) {
  // Limiting first keeps the cast from wrapping; rounding turns 0.5 into 128.
  auto to8 = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f)); };
  return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

float InverseLerp(float a, float b, float value) {
  if (a == b) return 0;
  // Also works with a above b: from 10 to 0, the value 2.5 gives 0.75.
  return Clamp01((value - a) / (b - a));
}
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Lerp(Vector2 a, Vector2 b, float t) {
  t = Clamp01(t);
  return {engine::Lerp(a.x, b.x, t), engine::Lerp(a.y, b.y, t)};
}
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
  t = Clamp01(t);
  return {engine::Lerp(a.x, b.x, t), engine::Lerp(a.y, b.y, t), engine::Lerp(a.z, b.z, t)};
}
float MoveTowards(float current, float target, float maxDelta) {
  // Landing exactly on the target prevents swinging around it: 0 towards 10 by 3 goes 3, 6, 9, 10.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// If lo is above hi, lo wins.
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed; goal is then a nearer point than the real target.
  change = Clamp(change, -maxChange, maxChange);
  float goal = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = goal + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
  }
  return result;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  // The axes are damped separately, so maxSpeed bounds each axis and not the diagonal.
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed)};
}

namespace rects {
Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
bool Contains(const Rect& r, Vector2 p) {
  // Edges count as inside, so a point on a shared edge is in both rectangles.
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}
bool Overlaps(const Rect& a, const Rect& b) {
  // Strict comparisons: rectangles that merely touch do not overlap.
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that merely touch still give a result here, with zero width or height.
  if (x1 < x0 || y1 < y0) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}
Vector2 NormalizedToPoint(const Rect& r, Vector2 n) {
  return {r.x + r.width * Clamp01(n.x), r.y + r.height * Clamp01(n.y)};
}
Vector2 PointToNormalized(const Rect& r, Vector2 p) {
  // Points outside give 0 or 1 on that axis, and an axis without extent gives 0.
  return {InverseLerp(r.xMin(), r.xMax(), p.x), InverseLerp(r.yMin(), r.yMax(), p.y)};
}
}  // namespace rects

}  // namespace engine
