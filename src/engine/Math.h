/*
 * Plain value types for placing things in space, with the cheap operations inline and the heavier
 * rotation and matrix work in Math.cpp. A default Quaternion or Matrix4x4 is the identity, so an
 * unset one leaves points where they are. Vectors are treated as columns: a product of rotations
 * or matrices applies its right operand first.
 */
#pragma once
// Small vector, quaternion and matrix types for transforms and layouts.
#include <array>
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vector2&) const = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  // Compares components exactly; use Approximately for computed values, which carry rounding.
  constexpr bool operator==(const Vector3&) const = default;
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
};

// Rotation as a unit quaternion. Euler angles are in degrees, applied Z, then X, then Y.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion Identity() { return {}; }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Euler(Vector3 degrees);
  Vector3 EulerAngles() const;
  // The conjugate, which equals the inverse only while the quaternion has unit length.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion operator*(const Quaternion& q) const;
  Vector3 operator*(Vector3 v) const;
};

// Column-major 4x4 affine matrix.
struct Matrix4x4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // Columns lie one after another, so the translation's x, At(0, 3), is m[12]. Code that fills `m`
  // directly must keep this order.
  float& At(int row, int col) { return m[col * 4 + row]; }
  float At(int row, int col) const { return m[col * 4 + row]; }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;
  Matrix4x4 InverseAffine() const;
  Vector3 Translation() const { return {At(0, 3), At(1, 3), At(2, 3)}; }
};

// A NaN fails both comparisons and is returned unchanged.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// `t` is not clamped, so values outside 0 to 1 extrapolate: Lerp(0, 10, 1.5f) gives 15.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is absolute and inclusive, so large values may need a larger `eps`. A NaN on
// either side compares false.
inline bool Approximately(float a, float b, float eps = 1e-4f) { return std::fabs(a - b) <= eps; }
inline bool Approximately(Vector3 a, Vector3 b, float eps = 1e-4f) {
  return Approximately(a.x, b.x, eps) && Approximately(a.y, b.y, eps) && Approximately(a.z, b.z, eps);
}

}  // namespace engine
