/*
 * Computes easing curves, mapping progress t to an eased value. EaseValue picks the curve on each
 * call, while EaseFunctionOf returns a plain function with the curve already fixed, from a table
 * indexed by the enum value. Both go through Eval, so they share the same formulas and the same
 * ends: 0 up to t = 0 and 1 from t = 1. In between, the back and elastic curves leave that range.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;          // overshoot of the back curves (about 10%)
// InOut halves its curve, so the constant is larger: about 2.595 dips to -0.2, halved to the same
// -0.1 as InBack.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1, with low points 0, 0.75, 0.9375 and 0.984375. At t = 0.5 the
// second one applies and gives about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In-out from an in-curve: the first half is the in-curve squeezed, the second
// its mirror.
template <class F>
float InOut(F in, float t) {
  // With in(2), t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; the halves
  // meet at 0.5.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// The curves in one place: EaseValue switches on the curve, and each entry
// of the table below is this body with its curve fixed, so the switch folds away.
[[gnu::always_inline]] inline float Eval(Ease ease, float t) {
  // These two guards make the ends exact: InExpo's formula alone would start at about 0.001, and
  // OutExpo's would end that far short of 1.
  if (!(t > 0)) return 0;  // also catches NaN
  if (t >= 1) return 1;
  auto in = [](int n) { return [n](float x) { return Power(x, n); }; };
  auto out = [](int n) { return [n](float x) { return 1 - Power(1 - x, n); }; };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return in(2)(t);
    case Ease::OutQuad: return out(2)(t);
    case Ease::InOutQuad: return InOut(in(2), t);
    case Ease::InCubic: return in(3)(t);
    case Ease::OutCubic: return out(3)(t);
    case Ease::InOutCubic: return InOut(in(3), t);
    case Ease::InQuart: return in(4)(t);
    case Ease::OutQuart: return out(4)(t);
    case Ease::InOutQuart: return InOut(in(4), t);
    case Ease::InQuint: return in(5)(t);
    case Ease::OutQuint: return out(5)(t);
    case Ease::InOutQuint: return InOut(in(5), t);
    case Ease::InExpo: return std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo: return InOut([](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * x - 10); }, t);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc: return InOut([](float x) { return 1 - std::sqrt(1 - x * x); }, t);
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: { float u = t - 1; return 1 + (kBack + 1) * u * u * u + kBack * u * u; }
    case Ease::InOutBack:
      return InOut([](float x) { return (kBackInOut + 1) * x * x * x - kBackInOut * x * x; }, t);
    // The sine repeats every 0.3 of t, and the 10.75 offset puts it at -1 when t = 1, so the curve
    // lands on 1.
    case Ease::InElastic: return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic: return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic:
      return InOut([](float x) { return x <= 0 ? 0.f : -std::pow(2.f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * (2 * kPi / 3)); }, t);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut([](float x) { return 1 - OutBounce(1 - x); }, t);
  }
  return t;
}

template <Ease E>
float EaseAt(float t) {
  return Eval(E, t);
}

// InOutBounce must stay the last enumerator, with the values running from 0 without gaps, or
// curves drop out of the table.
constexpr int kCurves = static_cast<int>(Ease::InOutBounce) + 1;

template <int... I>
constexpr auto MakeTable(std::integer_sequence<int, I...>) {
  return std::array<EaseFunction, sizeof...(I)>{&EaseAt<static_cast<Ease>(I)>...};
}

constexpr auto kTable = MakeTable(std::make_integer_sequence<int, kCurves>{});

// No case matches -1, so this gives t held to 0..1; with it EaseFunctionOf never returns null.
float Unknown(float t) { return Eval(static_cast<Ease>(-1), t); }

}  // namespace

float EaseValue(Ease ease, float t) { return Eval(ease, t); }

EaseFunction EaseFunctionOf(Ease ease) {
  const int i = static_cast<int>(ease);
  return i >= 0 && i < kCurves ? kTable[static_cast<size_t>(i)] : &Unknown;
}

}  // namespace engine
