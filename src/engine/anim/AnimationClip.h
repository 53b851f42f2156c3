#pragma once
// Animation clips as data: a name, a length, whether it loops, and events at
// given times that call a named operation on the animated object. The
// animation components (Animator, AnimationPlayer) read clips from JSON
// resources:
//
//   { "clips": [ { "name": "Key_collect", "length": 0.5, "loop": false,
//                  "events": [ { "time": 0.4, "function": "OnKeyCollected",
//                                "string": "", "int": 0, "float": 0 } ] } ] }
//
// A clip may also carry curves that set a few properties of the animated
// object or of a child at a path below it while an Animator plays it (the
// clip player keeps time and events only):
//
//   "curves": [ { "path": "", "property": "scale", "keys": [[0, 1], [0.25, 0]] },
//               { "path": "Root", "property": "position", "keys": [[0, 0, -40], [0.25, 0, 0]] },
//               { "path": "", "property": "active", "keys": [[0.25, 0]] } ]
//
// Properties: "scale" (uniform in x and y), "scaleX", "scaleY", "alpha" (of
// the node's graphic), "groupAlpha" (of the node's canvas group, one added
// when it has none, so a whole subtree fades), "x", "y" and "position" (the
// anchored position of a UI node, the local position of any other; a
// "position" key is [time, x, y]) are interpolated linearly between keys and
// held before the first and after the last; "active" steps: the node is shown
// from a key of 1 and hidden from a key of 0 on, and is left alone before its
// first key. No skeletal pose data.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;

struct AnimationEvent {
  float time = 0;         // seconds into the clip
  std::string function;   // the operation called on the object
  std::string text;       // arguments; a handler takes at most one of them
  int number = 0;
  float real = 0;
};

struct AnimationCurve {
  enum class Property { Active, Scale, ScaleX, ScaleY, Alpha, GroupAlpha, X, Y, Position };
  struct Key {
    float time = 0;    // seconds into the clip
    float value = 0;   // x of a "position" key
    float second = 0;  // y of a "position" key
  };
  std::string path;  // below the animated object; empty: the object itself
  Property property = Property::Scale;
  std::vector<Key> keys;  // sorted by time, at least one
  // The value (and the second value of a pair) at `seconds` into the clip;
  // nothing for an "active" curve before its first key.
  std::optional<Key> Sample(float seconds) const;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationEvent> events;  // sorted by time
  std::vector<AnimationCurve> curves;
};

using ClipList = std::vector<std::shared_ptr<const AnimationClip>>;

class AnimationClips {
 public:
  // Parses a "clips" array; nothing (and a logged error naming `where`) when
  // malformed. Events are sorted by time; negative lengths are refused.
  static std::optional<ClipList> Parse(const nlohmann::json& clips, std::string_view where);
  // The clip list of a resource ({"clips": [...]}), cached until World::Reset.
  static std::optional<ClipList> Load(std::string_view path);
};

// Named operations that animation events call. A component class registers
// its operations once; an event then calls every matching operation on every
// component of the animated object:
//
//   engine::AnimationEvents::Register<KeyView>("OnKeyCollected", &KeyView::OnKeyCollected);
class AnimationEvents {
 public:
  template <class T>
  static void Register(std::string name, void (T::*method)());
  template <class T>
  static void Register(std::string name, void (T::*method)(std::string_view));
  template <class T>
  static void Register(std::string name, void (T::*method)(int));
  template <class T>
  static void Register(std::string name, void (T::*method)(float));

  // Calls the event's operation on the object's components; false (and one
  // warning per operation name) when nothing on the object answers it. Safe
  // against handlers that destroy the object.
  static bool Send(GameObject* object, const AnimationEvent& event);

  using Handler = std::function<bool(Component*, const AnimationEvent&)>;  // false: not this component's class
  static void Add(std::string name, Handler handler);
};

template <class T>
void AnimationEvents::Register(std::string name, void (T::*method)()) {
  Add(std::move(name), [method](Component* c, const AnimationEvent&) {
    auto* t = dynamic_cast<T*>(c);
    if (t) (t->*method)();
    return t != nullptr;
  });
}
template <class T>
void AnimationEvents::Register(std::string name, void (T::*method)(std::string_view)) {
  Add(std::move(name), [method](Component* c, const AnimationEvent& e) {
    auto* t = dynamic_cast<T*>(c);
    if (t) (t->*method)(e.text);
    return t != nullptr;
  });
}
template <class T>
void AnimationEvents::Register(std::string name, void (T::*method)(int)) {
  Add(std::move(name), [method](Component* c, const AnimationEvent& e) {
    auto* t = dynamic_cast<T*>(c);
    if (t) (t->*method)(e.number);
    return t != nullptr;
  });
}
template <class T>
void AnimationEvents::Register(std::string name, void (T::*method)(float)) {
  Add(std::move(name), [method](Component* c, const AnimationEvent& e) {
    auto* t = dynamic_cast<T*>(c);
    if (t) (t->*method)(e.real);
    return t != nullptr;
  });
}

namespace detail {
// Fires the events of `clip` whose times lie in (from, to] of state time,
// looping through the clip as often as the span covers it; a negative `from`
// means "from before the start", so events at 0 fire. Stops early and answers
// false when a handler destroys the object.
bool FireClipEvents(GameObject* object, const AnimationClip& clip, double from, double to);
// Sets the clip's curve values at `seconds` of state time (wrapped for a
// looping clip, held at the end otherwise). A curve whose path is missing is
// skipped.
void ApplyClipCurves(GameObject* object, const AnimationClip& clip, double seconds);
// What a curve drives now on `node` (nothing for "active"), and setting it.
std::optional<AnimationCurve::Key> ReadCurveTarget(GameObject* node, AnimationCurve::Property property);
void WriteCurveTarget(GameObject* node, AnimationCurve::Property property, const AnimationCurve::Key& value);
}  // namespace detail

}  // namespace engine
