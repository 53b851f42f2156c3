#pragma once
// Easing curves: maps a tween's linear progress (0 at its start, 1 at its end)
// to the share of the way its value has moved. Every curve starts at 0 and
// ends at 1; the back and elastic curves overshoot on the way.
namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The curve used when a tween names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The curve's value at progress t; t outside [0, 1] is clamped.
float EaseValue(Ease ease, float t);

// The curve as a plain function with the same values (t clamped likewise), for
// callers that evaluate one curve again and again. Never null.
using EaseFunction = float (*)(float t);
EaseFunction EaseFunctionOf(Ease ease);

}  // namespace engine
