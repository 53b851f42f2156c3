/*
 * Turns JSON clip descriptions into immutable shared clips and plays them onto game objects. Load
 * fetches a resource, has Parse check it and caches the result until the world is reset. During
 * playback ApplyClipCurves samples each curve and writes the value to its node, while
 * FireClipEvents finds the events inside a time span and hands them to the registered handlers.
 * Both run code that may destroy the animated object, so they hold a Ref to it and test that as
 * they go. Sampling and event firing rely on the time order that Parse establishes.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// `handlers` outlives World::Reset, because component classes register their operations once; the
// reset hook empties only the cache and the record of warnings.
struct Registry {
  std::map<std::string, std::vector<AnimationEvents::Handler>, std::less<>> handlers;
  std::set<std::string, std::less<>> warned;
  std::map<std::string, ClipList> cache;
  bool hooked = false;
};

Registry& Reg() {
  static Registry r;
  if (!r.hooked) {
    r.hooked = true;
    // The hook must clear `hooked` last: with the flag already false, the next Reg() call inside
    // it would register another hook. Reset gives up its hooks when it runs them, so the first
    // Reg() call afterwards registers this one again.
    World::AddResetHook([] {
      Reg().cache.clear();
      Reg().warned.clear();
      Reg().hooked = false;
    });
  }
  return r;
}

// The type test comes first because get<double> throws on a value that is not a number.
bool FiniteNonNegative(const nlohmann::json& j) {
  return j.is_number() && std::isfinite(j.get<double>()) && j.get<double>() >= 0;
}

}  // namespace

// One malformed entry refuses the whole list, so a caller never receives part of it.
std::optional<ClipList> AnimationClips::Parse(const nlohmann::json& clips, std::string_view where) {
  auto fail = [&](const std::string& why) -> std::optional<ClipList> {
    Debug::LogError("animation clips in \"" + std::string(where) + "\": " + why);
    return std::nullopt;
  };
  if (!clips.is_array()) return fail("\"clips\" is not a list");
  ClipList out;
  for (const auto& entry : clips) {
    if (!entry.is_object()) return fail("a clip is not an object");
    auto clip = std::make_shared<AnimationClip>();
    const auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
      return fail("a clip has no name");
    clip->name = name->get<std::string>();
    const auto length = entry.find("length");
    if (length == entry.end() || !FiniteNonNegative(*length)) return fail("clip \"" + clip->name + "\" has no valid length");
    clip->length = length->get<float>();
    if (auto loop = entry.find("loop"); loop != entry.end()) {
      if (!loop->is_boolean()) return fail("clip \"" + clip->name + "\": \"loop\" is not true or false");
      clip->loop = loop->get<bool>();
    }
    if (auto events = entry.find("events"); events != entry.end()) {
      if (!events->is_array()) return fail("clip \"" + clip->name + "\": \"events\" is not a list");
      for (const auto& e : *events) {
        AnimationEvent ev;
        if (!e.is_object()) return fail("clip \"" + clip->name + "\": an event is not an object");
        const auto time = e.find("time");
        const auto function = e.find("function");
        if (time == e.end() || !FiniteNonNegative(*time) || function == e.end() || !function->is_string())
          return fail("clip \"" + clip->name + "\": an event needs a time and a function");
        // An event past the end moves to the end: 0.7 in a clip of length 0.5 becomes 0.5. In a
        // looping clip it would otherwise fire inside the next cycle.
        ev.time = std::min(time->get<float>(), clip->length);
        ev.function = function->get<std::string>();
        // Arguments of the wrong type are ignored rather than refused: an "int" of 1.5 leaves
        // `number` at 0.
        if (auto s = e.find("string"); s != e.end() && s->is_string()) ev.text = s->get<std::string>();
        if (auto i = e.find("int"); i != e.end() && i->is_number_integer()) ev.number = i->get<int>();
        if (auto f = e.find("float"); f != e.end() && f->is_number() && std::isfinite(f->get<double>()))
          ev.real = f->get<float>();
        clip->events.push_back(std::move(ev));
      }
      // FireClipEvents sends events in list order, so this sort decides the order of calls within
      // a cycle; the stable sort keeps file order for equal times.
      std::stable_sort(clip->events.begin(), clip->events.end(),
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (auto curves = entry.find("curves"); curves != entry.end()) {
      if (!curves->is_array()) return fail("clip \"" + clip->name + "\": \"curves\" is not a list");
      for (const auto& c : *curves) {
        if (!c.is_object()) return fail("clip \"" + clip->name + "\": a curve is not an object");
        AnimationCurve curve;
        if (auto path = c.find("path"); path != c.end()) {
          if (!path->is_string()) return fail("clip \"" + clip->name + "\": a curve's path is not text");
          curve.path = path->get<std::string>();
        }
        using P = AnimationCurve::Property;
        static const std::map<std::string, P, std::less<>> kProperties{
            {"active", P::Active}, {"scale", P::Scale},           {"scaleX", P::ScaleX}, {"scaleY", P::ScaleY},
            {"alpha", P::Alpha},   {"groupAlpha", P::GroupAlpha}, {"x", P::X},           {"y", P::Y},
            {"position", P::Position}};
        const auto property = c.find("property");
        const auto known = property != c.end() && property->is_string() ? kProperties.find(property->get<std::string>())
                                                                         : kProperties.end();
        if (known == kProperties.end()) return fail("clip \"" + clip->name + "\": a curve has no known property");
        curve.property = known->second;
        const size_t width = curve.property == P::Position ? 3 : 2;
        const auto keys = c.find("keys");
        if (keys == c.end() || !keys->is_array() || keys->empty())
          return fail("clip \"" + clip->name + "\": a curve has no keys");
        for (const auto& k : *keys) {
          // The size test must come before the element reads. Only the time has to be
          // non-negative; the values may lie below zero, as in [0, 0, -40].
          bool ok = k.is_array() && k.size() == width && FiniteNonNegative(k[0]);
          for (size_t i = 1; ok && i < width; ++i) ok = k[i].is_number() && std::isfinite(k[i].get<double>());
          if (!ok)
            return fail("clip \"" + clip->name + "\": a curve key is not " +
                        (width == 3 ? "[time, x, y]" : "[time, value]"));
          curve.keys.push_back({std::min(k[0].get<float>(), clip->length), k[1].get<float>(),
                                width == 3 ? k[2].get<float>() : 0.f});
        }
        // Sample needs ascending times. Two keys at the same time keep their file order, which
        // lets a curve jump from the first value to the second.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        clip->curves.push_back(std::move(curve));
      }
    }
    out.push_back(std::move(clip));
  }
  return out;
}

std::optional<ClipList> AnimationClips::Load(std::string_view path) {
  auto& cache = Reg().cache;
  if (auto it = cache.find(std::string(path)); it != cache.end()) return it->second;
  const auto json = Resources::LoadJson(path);
  if (!json) {
    Debug::LogWarning("animation clips: nothing at \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  if (!json->is_object() || !json->contains("clips")) {
    Debug::LogError("animation clips in \"" + std::string(path) + "\": no \"clips\" list");
    return std::nullopt;
  }
  auto clips = Parse((*json)["clips"], path);
  // Only a successful parse is cached, so a missing or malformed resource is loaded and logged
  // again on every call. Copies of the list share the same const clips.
  if (clips) cache[std::string(path)] = *clips;
  return clips;
}

// Handlers add up under one name, so several classes can answer the same event; registering the
// same method twice makes it run twice.
void AnimationEvents::Add(std::string name, Handler handler) {
  Reg().handlers[std::move(name)].push_back(std::move(handler));
}

bool AnimationEvents::Send(GameObject* object, const AnimationEvent& event) {
  if (!object || object->IsDestroyed()) return false;
  auto& reg = Reg();
  const auto it = reg.handlers.find(event.function);
  bool answered = false;
  if (it != reg.handlers.end()) {
    const auto handlers = it->second;  // a handler may register more
    // Handlers may add, remove or destroy components. The list is therefore taken beforehand, each
    // Ref is resolved again before every call, and components added meanwhile are not called for
    // this event.
    std::vector<Ref<Component>> components;
    for (const auto& c : object->Components()) components.emplace_back(c.get());
    for (const auto& ref : components)
      for (const auto& handler : handlers) {
        Component* c = ref.Get();
        if (!c) break;  // destroyed by an earlier handler
        try {
          // The call stands left of ||, so the handler runs even when an earlier one has answered.
          answered = handler(c, event) || answered;
        } catch (const std::exception& ex) {
          Debug::LogException(ex, "animation event " + event.function);
          // A handler that threw did exist, so the warning about a missing receiver must not
          // follow.
          answered = true;
        }
      }
  }
  if (!answered && reg.warned.insert(event.function).second)
    Debug::LogWarning("animation event \"" + event.function + "\" has no receiver on \"" + object->Name() + "\"");
  return answered;
}

std::optional<AnimationCurve::Key> AnimationCurve::Sample(float seconds) const {
  if (keys.empty()) return std::nullopt;
  // Steps instead of blending: the last key at or before `seconds` wins, so with keys at 0.25 and
  // 0.4 a time of 0.3 yields the first.
  if (property == Property::Active) {
    std::optional<Key> value;
    for (const auto& k : keys)
      if (k.time <= seconds) value = k;
    return value;
  }
  if (seconds <= keys.front().time) return keys.front();
  // Finds the first key at or after `seconds` and blends from the one before it. With keys [0, 1]
  // and [0.25, 0], a time of 0.1 gives f = 0.4 and a value of 0.6. Where two keys share a time,
  // that exact time yields the first and anything later starts from the second.
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (seconds > b.time) continue;
    if (b.time <= a.time) return b;
    const float f = (seconds - a.time) / (b.time - a.time);
    return Key{seconds, a.value + (b.value - a.value) * f, a.second + (b.second - a.second) * f};
  }
  return keys.back();
}

namespace detail {

// Answers in the form WriteCurveTarget accepts, with the key's time left at 0. A uniform scale is
// reported by its x alone, and an alpha without a graphic yields nothing.
std::optional<AnimationCurve::Key> ReadCurveTarget(GameObject* node, AnimationCurve::Property property) {
  using P = AnimationCurve::Property;
  if (!node) return std::nullopt;
  Transform* t = node->transform();
  RectTransform* rect = node->rectTransform();
  const Vector3 scale = t->LocalScale();
  const Vector2 at = rect ? Vector2(rect->anchoredPosition) : Vector2{t->LocalPosition().x, t->LocalPosition().y};
  switch (property) {
    case P::Active: return std::nullopt;
    case P::Scale:
    case P::ScaleX: return AnimationCurve::Key{0, scale.x};
    case P::ScaleY: return AnimationCurve::Key{0, scale.y};
    case P::Alpha: {
      auto* graphic = node->GetComponent<Graphic>();
      return graphic ? std::optional(AnimationCurve::Key{0, graphic->Alpha()}) : std::nullopt;
    }
    case P::GroupAlpha: {
      auto* group = node->GetComponent<CanvasGroup>();
      // A missing group reads as 1, which matches the write side: it adds no group for a value of
      // 1.
      return AnimationCurve::Key{0, group ? group->alpha : 1.f};
    }
    case P::X: return AnimationCurve::Key{0, at.x};
    case P::Y: return AnimationCurve::Key{0, at.y};
    case P::Position: return AnimationCurve::Key{0, at.x, at.y};
  }
  return std::nullopt;
}

void WriteCurveTarget(GameObject* node, AnimationCurve::Property property, const AnimationCurve::Key& value) {
  using P = AnimationCurve::Property;
  if (!node) return;
  Transform* t = node->transform();
  RectTransform* rect = node->rectTransform();
  // An empty optional keeps that axis as it is, so separate "x" and "y" curves can drive one node
  // without overwriting each other. Outside the UI, z is kept too.
  auto place = [&](std::optional<float> x, std::optional<float> y) {
    if (rect) {
      Vector2 p = rect->anchoredPosition;
      rect->anchoredPosition = Vector2{x.value_or(p.x), y.value_or(p.y)};
      return;
    }
    Vector3 p = t->LocalPosition();
    t->SetLocalPosition({x.value_or(p.x), y.value_or(p.y), p.z});
  };
  switch (property) {
    case P::Active:
      // 0.5 divides hidden from shown. SetActive is called only on a change, so applying the same
      // value again does nothing.
      if (node->ActiveSelf() != (value.value >= 0.5f)) node->SetActive(value.value >= 0.5f);
      break;
    case P::Scale:
    case P::ScaleX:
    case P::ScaleY: {
      Vector3 scale = t->LocalScale();
      // Scale passes both tests and sets x and y; ScaleX passes only the first and ScaleY only the
      // second. z is untouched.
      if (property != P::ScaleY) scale.x = value.value;
      if (property != P::ScaleX) scale.y = value.value;
      t->SetLocalScale(scale);
      break;
    }
    case P::Alpha:
      if (auto* graphic = node->GetComponent<Graphic>()) graphic->SetAlpha(value.value);
      break;
    case P::GroupAlpha: {
      auto* group = node->GetComponent<CanvasGroup>();
      if (!group && value.value >= 1) break;  // as good as no group
      if (!group) group = node->AddComponent<CanvasGroup>();
      group->alpha = std::clamp(value.value, 0.f, 1.f);
      break;
    }
    case P::X: place(value.value, std::nullopt); break;
    case P::Y: place(std::nullopt, value.value); break;
    case P::Position: place(value.value, value.second); break;
  }
}

void ApplyClipCurves(GameObject* object, const AnimationClip& clip, double seconds) {
  if (clip.curves.empty() || !object) return;
  double at = seconds;
  // For a length of 0.5 and 1.2 seconds, a looping clip samples at 0.2 and any other at 0.5. A
  // loop that reaches exactly 0.5 wraps to 0. The length test keeps fmod from dividing by zero,
  // which would give NaN.
  if (clip.loop && clip.length > 0) at = std::fmod(seconds, static_cast<double>(clip.length));
  else at = std::min(seconds, static_cast<double>(clip.length));
  Ref<GameObject> alive(object);
  for (const auto& curve : clip.curves) {
    // An "active" curve can set off enable and disable callbacks that destroy the object, so this
    // is asked before each curve.
    if (!alive) return;
    GameObject* node = curve.path.empty() ? object : object->Find(curve.path);
    if (!node) continue;
    const auto value = curve.Sample(static_cast<float>(at));
    if (value) WriteCurveTarget(node, curve.property, *value);
  }
}

// The span is open at `from` and closed at `to`, so calls that pass the previous `to` as the next
// `from` fire an event on the boundary once.
bool FireClipEvents(GameObject* object, const AnimationClip& clip, double from, double to) {
  if (clip.events.empty() || to < from || !object) return true;
  Ref<GameObject> alive(object);
  const double length = clip.length;
  const bool loops = clip.loop && length > 0;
  // Event k of cycle c sits at c * length + its time; fire those in (from, to].
  const long first = loops ? std::max(0L, static_cast<long>(std::floor(from / length))) : 0;
  // With a length of 0.5, an event at 0.4 and a span from 0.3 to 1.0, the cycles run from 0 to 2.
  // The event fires at 0.4 and 0.9; its third time, 1.4, lies past the span. A clip that does not
  // loop has cycle 0 only.
  const long last = loops ? static_cast<long>(std::floor(to / length)) : 0;
  // Bounds the work after a long gap to the last 65 cycles: if `last` is 1000 and `first` is 0,
  // the loop begins at 936 and the events of earlier cycles are dropped.
  for (long cycle = std::max(first, last - 64); cycle <= last; ++cycle)
    for (const auto& e : clip.events) {
      const double at = cycle * length + e.time;
      if (at > from && at >= 0 && at <= to) {
        AnimationEvents::Send(object, e);
        if (!alive) return false;
      }
    }
  return true;
}

}  // namespace detail
}  // namespace engine
