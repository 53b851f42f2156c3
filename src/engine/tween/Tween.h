#pragma once
// Tweens: values that move from where they are to a goal over time, driven by
// the engine's frame step (World::Step runs every tween right after the Update
// pass), never by a clock of their own.
//
//   engine::TweenTo<float>(image, [image] { return image->alpha; },
//                          [image](float a) { image->alpha = a; }, 0.f, 0.3f)
//       .Curve(engine::Ease::InQuad).WhenDone([] { ... });
//
// Rules a caller must know:
// - A tween bound to a target object (every creator here takes one) stops
//   quietly the moment that object is destroyed: no setter, no callback and no
//   kill notice runs after that. Capture raw pointers to the target only.
// - A tween created during a frame first moves in the next frame; one created
//   between frames moves in the next Step. Its start value is read when it
//   first moves (after its delay), so a chain of tweens on one value works.
// - Configure a tween right after creating it (before the next frame step).
// - Main thread only. Callbacks run inside the frame step; an exception from
//   one is logged and the tween goes on.
#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

namespace detail {
struct TweenCore;

// What a tween moves. Begin reads the start value when the tween first runs;
// Apply writes the value at eased progress `p` (0..1, overshooting for some
// curves) of cycle `cycle` (only incremental loops use the cycle).
class TweenChannel {
 public:
  virtual ~TweenChannel() = default;
  virtual void Begin() = 0;
  virtual void Apply(float p, int cycle) = 0;
  // Distance from start to goal for speed-based tweens; < 0 when the value has
  // no distance.
  virtual float Distance() const { return -1; }
  // Apply runs nothing but the write itself (no game code, nothing that can
  // destroy an object or kill a tween), so a step need not check its tween
  // again after it.
  bool writesOnly = false;
};
}  // namespace detail

// How a repeating tween starts each new cycle.
enum class LoopMode {
  Restart,      // jumps back to the start
  PingPong,     // runs back to the start, then forth again
  Incremental,  // starts again from where the last cycle ended
};

// A handle to a tween. It never keeps the tween alive: once the tween is
// finished or killed every call on the handle does nothing and queries answer
// "not alive".
class Tween {
 public:
  Tween() = default;

  // ---- configuration (before the tween first moves) ----
  Tween& Curve(Ease ease);
  // Seconds to wait before moving (inside a sequence: an offset from the
  // tween's place).
  Tween& After(float seconds);
  // Runs `cycles` times in all (-1: forever).
  Tween& Repeat(int cycles, LoopMode mode = LoopMode::Restart);
  // Unscaled frame time instead of scaled game time.
  Tween& RealTime(bool unscaled = true);
  // The duration given at creation is a speed (units per second): the duration
  // becomes distance / speed when the tween starts.
  Tween& BySpeed();
  // A name to find the tween by (Tweens::KillById, ...).
  Tween& Tag(std::string id);
  // Ties the tween's life to an object (creators that take a target do this).
  Tween& BindTo(Object* target);

  // Callbacks. WhenDone: the tween reached its end (also when killed with
  // completion), exactly once. EachCycle: a cycle ended (the last one too).
  // EachFrame: after every move. WhenKilled: the tween is gone (after WhenDone
  // when it completed), unless it stopped because its target was destroyed.
  Tween& WhenDone(std::function<void()> callback);
  Tween& EachCycle(std::function<void()> callback);
  Tween& EachFrame(std::function<void()> callback);
  Tween& WhenKilled(std::function<void()> callback);

  // ---- control ----
  void Pause();
  void Resume();
  // Stops the tween; with `complete` it first jumps to its end (an endless
  // tween to the end of its current cycle) and runs WhenDone once.
  void Kill(bool complete = false);
  // Kill(true).
  void Finish() { Kill(true); }

  // ---- queries ----
  bool Alive() const;
  bool Playing() const;  // alive, not paused
  // Seconds moved so far (after the delay, all cycles counted).
  float Elapsed() const;
  // Seconds of one cycle (known once a speed-based tween started).
  float CycleSeconds() const;
  int CompletedCycles() const;

  // For the tween layer itself.
  explicit Tween(std::shared_ptr<detail::TweenCore> core);
  std::shared_ptr<detail::TweenCore> Core() const { return core_.lock(); }

 private:
  std::weak_ptr<detail::TweenCore> core_;
};

// A timeline of tweens and calls. Tweens placed in a sequence are driven by
// it: control the sequence, not them. A sequence stops quietly when its own
// target or the target of any tween in it is destroyed; bind it (BindTo) to the
// object its calls act on. Compose before the sequence first moves; it runs
// with the linear curve unless told otherwise. Its calls fire on the way
// forward only; an incremental loop of a sequence restarts it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  // Places the tween after everything placed so far.
  Sequence& Then(Tween tween);
  // Places the tween at the start of the one placed last.
  Sequence& With(Tween tween);
  // Places the tween at `seconds` from the sequence's start.
  Sequence& At(float seconds, Tween tween);
  // Leaves `seconds` of nothing after everything placed so far.
  Sequence& Wait(float seconds);
  // A call after everything placed so far, or at `seconds`.
  Sequence& ThenCall(std::function<void()> callback);
  Sequence& CallAt(float seconds, std::function<void()> callback);

 private:
  using Tween::Tween;
};

// Per-type arithmetic a value tween needs. Numbers, Vector2, Vector3 and any
// colour-like type (float members r, g, b, a) work out of the box; specialise
// for other types.
template <class T, class = void>
struct TweenMath;

template <class T>
struct TweenMath<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static T Mix(T a, T b, float p) { return a + (b - a) * p; }
  static T Plus(T a, T b) { return a + b; }
  static T Minus(T a, T b) { return a - b; }
  static float Distance(T a, T b) { return static_cast<float>(a > b ? a - b : b - a); }
};

template <class T>
struct TweenMath<T, std::enable_if_t<std::is_integral_v<T>>> {
  // Rounds to the nearest whole number, so every step in between shows.
  static T Mix(T a, T b, float p) {
    const double v = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * p;
    return static_cast<T>(v < 0 ? v - 0.5 : v + 0.5);
  }
  static T Plus(T a, T b) { return a + b; }
  static T Minus(T a, T b) { return a - b; }
  static float Distance(T a, T b) { return static_cast<float>(a > b ? a - b : b - a); }
};

template <>
struct TweenMath<Vector2> {
  static Vector2 Mix(Vector2 a, Vector2 b, float p) { return a + (b - a) * p; }
  static Vector2 Plus(Vector2 a, Vector2 b) { return a + b; }
  static Vector2 Minus(Vector2 a, Vector2 b) { return a - b; }
  static float Distance(Vector2 a, Vector2 b) {
    const Vector2 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y);
  }
};

template <>
struct TweenMath<Vector3> {
  static Vector3 Mix(Vector3 a, Vector3 b, float p) { return a + (b - a) * p; }
  static Vector3 Plus(Vector3 a, Vector3 b) { return a + b; }
  static Vector3 Minus(Vector3 a, Vector3 b) { return a - b; }
  static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
};

template <class T>
concept ColourLike = requires(T c) {
  { c.r } -> std::convertible_to<float>;
  { c.g } -> std::convertible_to<float>;
  { c.b } -> std::convertible_to<float>;
  { c.a } -> std::convertible_to<float>;
};

template <ColourLike T>
struct TweenMath<T, void> {
  static T Mix(T x, T y, float p) {
    T out = x;
    out.r = x.r + (y.r - x.r) * p;
    out.g = x.g + (y.g - x.g) * p;
    out.b = x.b + (y.b - x.b) * p;
    out.a = x.a + (y.a - x.a) * p;
    return out;
  }
  static T Plus(T x, T y) {
    T out = x;
    out.r = x.r + y.r; out.g = x.g + y.g; out.b = x.b + y.b; out.a = x.a + y.a;
    return out;
  }
  static T Minus(T x, T y) {
    T out = x;
    out.r = x.r - y.r; out.g = x.g - y.g; out.b = x.b - y.b; out.a = x.a - y.a;
    return out;
  }
  static float Distance(T, T) { return -1; }
};

namespace detail {
// Wraps a channel in a new tween of `seconds`, bound to `target` (may be null),
// and schedules it.
Tween MakeTween(Object* target, std::unique_ptr<TweenChannel> channel, float seconds);

// Room inside a tween for its channel, so that most tweens are one
// allocation and a step finds the channel beside the tween's own state.
struct ChannelRoom {
  alignas(16) unsigned char bytes[64];
};
// A new tween, not yet scheduled, and its room.
std::shared_ptr<TweenCore> NewUnscheduled();
void* RoomOf(TweenCore& core);
// Schedules a tween from NewUnscheduled whose channel was built in its room;
// the rest as MakeTween.
Tween ScheduleWithRoomChannel(std::shared_ptr<TweenCore> core, Object* target, TweenChannel* channel, float seconds);

// MakeTween with the channel built from `args`, in the tween's room when it fits.
template <class Channel, class... Args>
Tween MakeTweenOf(Object* target, float seconds, Args&&... args) {
  if constexpr (sizeof(Channel) <= sizeof(ChannelRoom) && alignof(Channel) <= alignof(ChannelRoom)) {
    std::shared_ptr<TweenCore> core = NewUnscheduled();
    TweenChannel* channel = ::new (RoomOf(*core)) Channel(std::forward<Args>(args)...);
    return ScheduleWithRoomChannel(std::move(core), target, channel, seconds);
  } else {
    return MakeTween(target, std::make_unique<Channel>(std::forward<Args>(args)...), seconds);
  }
}

// The getter of a tween whose start value is given.
struct NoGetter {};

// A value tween's channel, typed over its getter and setter so that a step
// calls the setter directly (no second indirection through std::function).
template <class T, class Get, class Set>
class ValueChannel final : public TweenChannel {
 public:
  ValueChannel(Get get, Set set, T start, T goal, bool writeOnly = false)
      : get_(std::move(get)), set_(std::move(set)), start_(start), goal_(goal) {
    writesOnly = writeOnly;
  }
  void Begin() override {
    if constexpr (!std::is_same_v<Get, NoGetter>) {
      if constexpr (std::is_constructible_v<bool, const Get&>) {
        if (!static_cast<bool>(get_)) return;
      }
      start_ = static_cast<T>(get_());
    }
  }
  void Apply(float p, int cycle) override {
    if (cycle == 0) [[likely]] {
      set_(TweenMath<T>::Mix(start_, goal_, p));
      return;
    }
    const T delta = TweenMath<T>::Minus(goal_, start_);
    T from = start_, to = goal_;
    for (int i = 0; i < cycle; ++i) {
      from = TweenMath<T>::Plus(from, delta);
      to = TweenMath<T>::Plus(to, delta);
    }
    set_(TweenMath<T>::Mix(from, to, p));
  }
  float Distance() const override { return TweenMath<T>::Distance(start_, goal_); }

 private:
  [[no_unique_address]] Get get_;
  Set set_;
  T start_{};
  T goal_{};
};
}  // namespace detail

// Moves the value behind `get`/`set` to `goal` in `seconds`. `get` returns the
// value (convertible to T); `set` takes a `const T&`. `target` is the object the
// setter writes to (nullptr: none; the tween then lives until it ends or is killed).
template <class T, class Get, class Set>
  requires std::invocable<Set&, const T&>
Tween TweenTo(Object* target, Get get, Set set, T goal, float seconds) {
  using Channel = detail::ValueChannel<T, std::decay_t<Get>, std::decay_t<Set>>;
  return detail::MakeTweenOf<Channel>(target, seconds, std::move(get), std::move(set), T{}, goal);
}

// Runs a value from `from` to `to` in `seconds`, handing every step to `set`.
template <class T, class Set>
  requires std::invocable<Set&, const T&>
Tween TweenFromTo(Object* target, T from, T to, float seconds, Set set) {
  using Channel = detail::ValueChannel<T, detail::NoGetter, std::decay_t<Set>>;
  return detail::MakeTweenOf<Channel>(target, seconds, detail::NoGetter{}, std::move(set), from, to);
}

// Calls `callback` once after `seconds` (of unscaled time with `unscaled`).
Tween CallAfter(float seconds, std::function<void()> callback, bool unscaled = false);

// Every running tween, as a group.
class Tweens {
 public:
  // These act on tweens that run by themselves (not on tweens inside a
  // sequence) and answer how many they touched.
  static int KillFor(const Object* target, bool complete = false);
  static int KillById(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);
  static int PauseFor(const Object* target);
  static int ResumeFor(const Object* target);
  static int PauseById(std::string_view id);
  static int ResumeById(std::string_view id);
  static bool AnyFor(const Object* target);
  // Tweens alive and not yet finished (sequences count once).
  static int ActiveCount();

  // The frame step's tween pass (World::Step calls it).
  static void Advance();
};

}  // namespace engine
