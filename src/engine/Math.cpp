/*
 * Converts between degrees and unit quaternions, and composes position, rotation and scale into
 * matrices that transform points. TRS rotates the basis axes with the quaternion product and
 * stores them as columns, which the matrix product, MultiplyPoint and InverseAffine read back
 * through At. Angles become radians only around the trigonometric calls.
 */
#include "engine/Math.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979323846f;

// Maps an angle into 0 to just under 360. fmod keeps the sign of its input, so -450 becomes -90,
// then 270. A result within rounding of a full turn becomes 0, as for -0.0001.
float NormalizeDegrees(float a) {
  a = std::fmod(a, 360.f);
  if (a < 0) a += 360.f;
  if (a >= 359.9995f) a = 0;
  return a;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  float len = axis.Magnitude();
  // A zero axis gives no direction, so the result is the identity and the division below is
  // avoided.
  if (len == 0) return {};
  float half = degrees * kDegToRad * 0.5f;
  // Dividing by the length accepts an axis that is not normalized: 90 degrees about (0, 2, 0)
  // gives y and w of about 0.7071.
  float s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
  // Z first, then X, then Y: q = qy * qx * qz.
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler() for the Y * X * Z order.
  float sinX = 2.f * (w * x - y * z);
  float ex;
  // With X near 90 or -90 degrees, Y and Z turn about the same line and only their combination can
  // be recovered. Y takes it all and Z reads 0: Euler({90, 30, 10}) comes back as about (90, 20,
  // 0).
  if (std::fabs(sinX) >= 0.99999f) {
    ex = std::copysign(90.f, sinX);
    float ey = std::atan2(2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) * kRadToDeg;
    ey = -ey;
    return {NormalizeDegrees(ex), NormalizeDegrees(ey), 0};
  }
  ex = std::asin(sinX) * kRadToDeg;
  float ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y)) * kRadToDeg;
  float ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z)) * kRadToDeg;
  return {NormalizeDegrees(ex), NormalizeDegrees(ey), NormalizeDegrees(ez)};
}

// The right operand's rotation applies first, so swapping the operands generally changes the
// result.
Quaternion Quaternion::operator*(const Quaternion& q) const {
  return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
          w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = q v q^-1, expanded.
  Vector3 u{x, y, z};
  auto cross = [](Vector3 a, Vector3 b) {
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  // This short form needs a unit quaternion; another length would distort the vector.
  Vector3 t = cross(u, v) * 2.f;
  return v + t * w + cross(u, t);
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
  Matrix4x4 out;
  // Most objects are not rotated; the identity rotates the axes onto
  // themselves exactly, so they need not be rotated.
  const bool unrotated = r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1;
  Vector3 cx = (unrotated ? Vector3{1, 0, 0} : r * Vector3{1, 0, 0}) * s.x;
  Vector3 cy = (unrotated ? Vector3{0, 1, 0} : r * Vector3{0, 1, 0}) * s.y;
  Vector3 cz = (unrotated ? Vector3{0, 0, 1} : r * Vector3{0, 0, 1}) * s.z;
  out.m = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
  return out;
}

// The product applies `o` to a point first, then this matrix.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += At(r, k) * o.At(k, c);
      out.At(r, c) = sum;
    }
  return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
          At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

Matrix4x4 Matrix4x4::InverseAffine() const {
  // Inverts the upper 3x3 by cofactors, then the translation.
  float a = At(0, 0), b = At(0, 1), c = At(0, 2);
  float d = At(1, 0), e = At(1, 1), f = At(1, 2);
  float g = At(2, 0), h = At(2, 1), i = At(2, 2);
  float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  Matrix4x4 out;
  // A flattened matrix, such as one with a zero scale, has no inverse; the result is then the
  // identity.
  if (det == 0) return out;
  float inv = 1.f / det;
  out.At(0, 0) = (e * i - f * h) * inv;
  out.At(0, 1) = (c * h - b * i) * inv;
  out.At(0, 2) = (b * f - c * e) * inv;
  out.At(1, 0) = (f * g - d * i) * inv;
  out.At(1, 1) = (a * i - c * g) * inv;
  out.At(1, 2) = (c * d - a * f) * inv;
  out.At(2, 0) = (d * h - e * g) * inv;
  out.At(2, 1) = (b * g - a * h) * inv;
  out.At(2, 2) = (a * e - b * d) * inv;
  Vector3 t = Translation();
  // Needs the inverted 3x3 from above: with scale 2 and translation x = 4, the inverse has scale
  // 0.5 and translation x = -2.
  for (int r = 0; r < 3; ++r)
    out.At(r, 3) = -(out.At(r, 0) * t.x + out.At(r, 1) * t.y + out.At(r, 2) * t.z);
  return out;
}

}  // namespace engine
