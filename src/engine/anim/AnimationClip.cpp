#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::string, std::vector<AnimationEvents::Handler>, std::less<>> handlers;
  std::set<std::string, std::less<>> warned;
  std::map<std::string, std::weak_ptr<const ClipList>> cache;
  bool hooked = false;
};

Registry& Reg() {
  static Registry r;
  if (!r.hooked) {
    r.hooked = true;
    World::AddResetHook([] {
      Reg().cache.clear();
      Reg().warned.clear();
      Reg().hooked = false;
    });
  }
  return r;
}

bool FiniteNonNegative(const nlohmann::json& j) {
  return j.is_number() && std::isfinite(j.get<double>()) && j.get<double>() >= 0;
}

}  // namespace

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
        ev.time = std::min(time->get<float>(), clip->length);
        ev.function = function->get<std::string>();
        if (auto s = e.find("string"); s != e.end() && s->is_string()) ev.text = s->get<std::string>();
        if (auto i = e.find("int"); i != e.end() && i->is_number_integer()) ev.number = i->get<int>();
        if (auto f = e.find("float"); f != e.end() && f->is_number() && std::isfinite(f->get<double>()))
          ev.real = f->get<float>();
        clip->events.push_back(std::move(ev));
      }
      std::stable_sort(clip->events.begin(), clip->events.end(),
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    out.push_back(std::move(clip));
  }
  return out;
}

std::optional<ClipList> AnimationClips::Load(std::string_view path) {
  auto& cache = Reg().cache;
  if (auto it = cache.find(std::string(path)); it != cache.end())
    if (auto live = it->second.lock()) return *live;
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
  if (clips) {
    auto shared = std::make_shared<const ClipList>(*clips);
    cache[std::string(path)] = shared;
  }
  return clips;
}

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
    std::vector<Ref<Component>> components;
    for (const auto& c : object->Components()) components.emplace_back(c.get());
    for (const auto& ref : components)
      for (const auto& handler : handlers) {
        Component* c = ref.Get();
        if (!c) break;  // destroyed by an earlier handler
        try {
          answered = handler(c, event) || answered;
        } catch (const std::exception& ex) {
          Debug::LogException(ex, "animation event " + event.function);
          answered = true;
        }
      }
  }
  if (!answered && reg.warned.insert(event.function).second)
    Debug::LogWarning("animation event \"" + event.function + "\" has no receiver on \"" + object->Name() + "\"");
  return answered;
}

namespace detail {

bool FireClipEvents(GameObject* object, const AnimationClip& clip, double from, double to) {
  if (clip.events.empty() || to < from || !object) return true;
  Ref<GameObject> alive(object);
  const double length = clip.length;
  const bool loops = clip.loop && length > 0;
  // Event k of cycle c sits at c * length + its time; fire those in (from, to].
  const long first = loops ? std::max(0L, static_cast<long>(std::floor(from / length))) : 0;
  const long last = loops ? static_cast<long>(std::floor(to / length)) : 0;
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
