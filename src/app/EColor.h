#pragma once
// A colour as four floats from 0 to 1, and the named colours of the user
// interface.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
};

namespace Corvane {

namespace detail {
// A colour from 0-255 channel values, opaque.
constexpr Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1.f}; }
}  // namespace detail

class EColor {
 public:
  // Price texts the player cannot pay.
  static constexpr Color NOT_HAS_COINS = detail::Rgb(255, 101, 101);
  static constexpr Color TABVIEW_CLOSE_TEXT = detail::Rgb(255, 255, 255);
  static constexpr Color TABVIEW_CLOSE_SHADOW = detail::Rgb(123, 72, 39);
  static constexpr Color TABVIEW_OPEN_TEXT = detail::Rgb(166, 80, 26);
  static constexpr Color TABVIEW_OPEN_SHADOW = detail::Rgb(255, 191, 40);
  static constexpr Color BUTTON_GREEN_TEXT = detail::Rgb(40, 68, 22);
  static constexpr Color BUTTON_GREEN_SHADOW = detail::Rgb(151, 212, 74);
  static constexpr Color BUTTON_GRAY_TEXT = detail::Rgb(38, 59, 83);
  static constexpr Color BUTTON_GRAY_SHADOW = detail::Rgb(162, 183, 207);
};

}  // namespace Corvane
