#pragma once
// Colours as four floats in 0..1 (red, green, blue, alpha), as the UI and the
// tweening layer blend them.
#include <cstdint>
#include <string_view>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Luminance grey of the same alpha (what the grey shader draws).
  Color Grey() const;
  static Color Lerp(Color from, Color to, float t);
  // "#rrggbb" or "#rrggbbaa" (the '#' optional); `ok` reports whether it parsed.
  static Color FromHex(std::string_view hex, bool* ok = nullptr);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// 8-bit channels, for pixels.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
  static Color32 From(Color c);
};

}  // namespace engine
