/*
 * Runs a state machine that poses an object tree and fires clip events. AnimatorController::Parse
 * turns JSON into a checked, shared description; Animator holds it and points into its states with
 * state_, so that pointer is valid only while the same controller is held. Each Advance moves the
 * state's time, fires the events passed, writes the curves and then follows transitions. Enter is
 * the one way into a state, used by both Play and Advance. Events and StateBehaviour listeners can
 * destroy the animator or change its state, so the code checks both again after such calls.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/ResourceCache.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

// CurrentState returns a reference, so the answer for "no state" needs a string that outlives the
// call.
const std::string kNoState;
constexpr int kMaxTransitionsPerStep = 8;  // a cycle of instant transitions cannot hang a frame

}  // namespace

// The 32-bit FNV-1a hash of the name's bytes. The loop works on unsigned values, where overflow
// wraps by definition, and the result may come out negative as an int32_t.
int32_t Animator::StateHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int32_t>(h);
}

// Builds the controller in an order that matters: clips first, because states look theirs up, and
// the targets of transitions last, once all states are known. Most malformed input is logged and
// gives null, so no half-read controller gets out; a state whose clip is missing only earns a
// warning.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const nlohmann::json& json,
                                                                    std::string_view where) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<const AnimatorController> {
    Debug::LogError("animator controller \"" + std::string(where) + "\": " + why);
    return nullptr;
  };
  if (!json.is_object()) return fail("not an object");
  auto c = std::make_shared<AnimatorController>();
  if (auto n = json.find("name"); n != json.end() && n->is_string()) {
    c->name = n->get<std::string>();
  } else {
    // Without a name the last part of the path serves: "anims/door.json" gives "door.json".
    const auto slash = where.find_last_of('/');
    c->name = std::string(slash == std::string_view::npos ? where : where.substr(slash + 1));
  }
  if (auto clips = json.find("clips"); clips != json.end()) {
    auto parsed = AnimationClips::Parse(*clips, where);
    if (!parsed) return nullptr;
    c->clips = std::move(*parsed);
  }
  if (auto params = json.find("parameters"); params != json.end()) {
    if (!params->is_array()) return fail("\"parameters\" is not a list");
    for (const auto& p : *params) {
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) return fail("a parameter has no name");
      Parameter param;
      param.name = p["name"].get<std::string>();
      const std::string type = p.value("type", std::string("float"));
      if (type == "trigger") param.type = ParameterType::Trigger;
      else if (type == "bool") param.type = ParameterType::Bool;
      else if (type == "int") param.type = ParameterType::Int;
      else if (type == "float") param.type = ParameterType::Float;
      else return fail("parameter \"" + param.name + "\" has an unknown type \"" + type + "\"");
      if (auto d = p.find("default"); d != p.end()) {
        // Values of all types are kept as floats, so true becomes 1 and false becomes 0.
        if (d->is_boolean()) param.initial = d->get<bool>() ? 1.f : 0.f;
        else if (d->is_number() && std::isfinite(d->get<double>())) param.initial = d->get<float>();
        else return fail("parameter \"" + param.name + "\" has a bad default");
      }
      c->parameters.push_back(std::move(param));
    }
  }
  const auto states = json.find("states");
  if (states == json.end() || !states->is_array()) return fail("no \"states\" list");
  for (const auto& s : *states) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) return fail("a state has no name");
    State state;
    state.name = s["name"].get<std::string>();
    state.hash = Animator::StateHash(state.name);
    // A state without a "clip" text plays the clip that shares its name.
    const std::string clip = s.contains("clip") && s["clip"].is_string() ? s["clip"].get<std::string>() : state.name;
    state.clip = c->FindClip(clip);
    if (!state.clip) Debug::LogWarning("animator controller \"" + std::string(where) + "\": state \"" + state.name +
                                       "\" has no clip \"" + clip + "\"; it lasts 0 seconds");
    if (auto speed = s.find("speed"); speed != s.end()) {
      if (!speed->is_number() || !std::isfinite(speed->get<double>())) return fail("state \"" + state.name + "\" has a bad speed");
      state.speed = speed->get<float>();
    }
    if (auto ts = s.find("transitions"); ts != s.end()) {
      if (!ts->is_array()) return fail("state \"" + state.name + "\": \"transitions\" is not a list");
      for (const auto& t : *ts) {
        if (!t.is_object() || !t.contains("to") || !t["to"].is_string())
          return fail("state \"" + state.name + "\": a transition has no target");
        Transition tr;
        tr.to = t["to"].get<std::string>();
        // Measured in lengths of the state's clip, as NormalizedTime is: 0.5 means halfway
        // through. An explicit null counts as no exit time.
        if (auto e = t.find("exitTime"); e != t.end() && !e->is_null()) {
          if (!e->is_number() || !std::isfinite(e->get<double>())) return fail("a transition has a bad exit time");
          tr.exitTime = e->get<float>();
        }
        if (auto conds = t.find("conditions"); conds != t.end()) {
          if (!conds->is_array()) return fail("a transition's \"conditions\" is not a list");
          for (const auto& k : *conds) {
            if (!k.is_object() || !k.contains("parameter") || !k["parameter"].is_string())
              return fail("a condition has no parameter");
            Condition cond;
            cond.parameter = k["parameter"].get<std::string>();
            const std::string mode = k.value("mode", std::string("if"));
            static const std::map<std::string, Condition::Mode> kModes{
                {"if", Condition::Mode::If},           {"ifNot", Condition::Mode::IfNot},
                {"greater", Condition::Mode::Greater}, {"less", Condition::Mode::Less},
                {"equals", Condition::Mode::Equals},   {"notEqual", Condition::Mode::NotEqual}};
            const auto m = kModes.find(mode);
            if (m == kModes.end()) return fail("a condition has an unknown mode \"" + mode + "\"");
            cond.mode = m->second;
            if (auto th = k.find("threshold"); th != k.end() && th->is_number()) cond.threshold = th->get<float>();
            tr.conditions.push_back(std::move(cond));
          }
        }
        state.transitions.push_back(std::move(tr));
      }
    }
    c->states.push_back(std::move(state));
  }
  // Done after the loop above so that a state may lead to one listed later. Advance relies on this
  // check: it passes the looked-up target to Enter, which needs a real state.
  for (const auto& s : c->states)
    for (const auto& t : s.transitions)
      if (!c->FindState(t.to)) return fail("state \"" + s.name + "\" leads to the unknown state \"" + t.to + "\"");
  // Falls back to the first state. A controller with an empty list is accepted and has no default;
  // Advance then finds nothing to enter and returns.
  c->defaultState = json.value("defaultState", c->states.empty() ? std::string() : c->states.front().name);
  if (!c->defaultState.empty() && !c->FindState(c->defaultState)) return fail("the default state is unknown");
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
  return anim_detail::LoadShared<AnimatorController>(path, "animator controller", &AnimatorController::Parse);
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorController::State* AnimatorController::FindState(int32_t hash) const {
  for (const auto& s : states)
    if (s.hash == hash) return &s;
  return nullptr;
}

std::shared_ptr<const AnimationClip> AnimatorController::FindClip(std::string_view name) const {
  for (const auto& c : clips)
    if (c->name == name) return c;
  return nullptr;
}

// ---- the component ----

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // The old pointer led into the states of the previous controller, which may be gone now.
  state_ = nullptr;
  stateSeconds_ = 0;
  values_.clear();
  resting_.clear();
  restingTaken_ = false;
  if (!controller_) return;
  for (const auto& p : controller_->parameters) values_[p.name] = p.initial;
  if (awake_) TakeRestingValues();  // a layout's own controller waits for its tree to wake
}

void Animator::Awake() {
  // Set before taking the values so that a controller given later has its resting values taken at
  // once in SetController.
  awake_ = true;
  TakeRestingValues();
}

bool Animator::LoadController(std::string_view path) {
  auto c = AnimatorController::Load(path);
  if (!c) return false;
  SetController(std::move(c));
  return true;
}

// Switches to a state at a fraction of its length, then tells the listeners of the old state,
// poses the tree and tells those of the new one. With a clip of 2 seconds, 0.5 starts at 1 second;
// negative values start at 0. The state must not be null. Entering the current state again counts
// as leaving and entering it.
void Animator::Enter(const AnimatorController::State* state, float normalizedTime) {
  const AnimatorController::State* left = state_;
  // Read before state_ and stateSeconds_ change, since NormalizedTime is worked out from both.
  const float leftAt = NormalizedTime();
  state_ = state;
  const float length = state->clip ? state->clip->length : 0.f;
  stateSeconds_ = std::max(0.f, normalizedTime) * length;
  fromStart_ = true;
  if (left) TellBehaviours(left, leftAt, false);
  if (IsDestroyed() || state_ != state) return;  // a listener destroyed us or played another state
  PoseFor(state->clip.get());
  if (IsDestroyed() || state_ != state) return;
  TellBehaviours(state, NormalizedTime(), true);
}

// Remembers, once per controller, the value each animated property has before a clip poses it, so
// PoseFor can put it back. A path and property used by several clips is stored once, and a target
// that yields no value is left out.
void Animator::TakeRestingValues() {
  if (restingTaken_ || !controller_ || !gameObject()) return;
  restingTaken_ = true;
  for (const auto& clip : controller_->clips)
    for (const auto& curve : clip->curves) {
      // Active is never recorded, so PoseFor does not restore it either.
      if (curve.property == AnimationCurve::Property::Active) continue;
      const bool known = std::any_of(resting_.begin(), resting_.end(), [&](const Resting& r) {
        return r.path == curve.path && r.property == curve.property;
      });
      if (known) continue;
      GameObject* node = curve.path.empty() ? gameObject() : gameObject()->Find(curve.path);
      if (auto value = detail::ReadCurveTarget(node, curve.property))
        resting_.push_back({curve.path, curve.property, *value});
    }
}

// Puts back the resting value of each property the clip does not drive, then applies the clip at
// the current time. If the last clip moved a door and a lamp and this one moves only the door, the
// lamp returns to rest. A null clip restores all recorded properties.
void Animator::PoseFor(const AnimationClip* clip) {
  GameObject* go = gameObject();
  if (!go || !controller_) return;
  TakeRestingValues();
  for (const auto& r : resting_) {
    const bool driven = clip && std::any_of(clip->curves.begin(), clip->curves.end(), [&](const AnimationCurve& c) {
                          return c.path == r.path && c.property == r.property;
                        });
    if (driven) continue;
    detail::WriteCurveTarget(r.path.empty() ? go : go->Find(r.path), r.property, r.value);
  }
  if (!clip) return;
  // While this is set OnDisable returns at once, so a curve that disables this component does not
  // wipe the state in the middle of posing.
  posing_ = true;
  detail::ApplyClipCurves(go, *clip, stateSeconds_);
  posing_ = false;
}

// The state and time are passed in because on leaving, state_ already points at the next state.
void Animator::TellBehaviours(const AnimatorController::State* state, float normalizedTime, bool entered) {
  GameObject* go = gameObject();
  if (!go) return;
  // Collected first: a listener may add or remove components.
  std::vector<Ref<StateBehaviour>> listeners;
  for (StateBehaviour* b : go->GetComponents<StateBehaviour>())
    if (b->Watches(state->name)) listeners.emplace_back(b);
  if (listeners.empty()) return;
  // A listener may drop the last other owner of this animator, and the checks after each call
  // still read its members.
  auto keep = shared_from_this();
  AnimatorStateInfo info;
  info.shortNameHash = info.fullPathHash = state->hash;
  info.length = state->clip ? state->clip->length : 0.f;
  info.loop = state->clip && state->clip->loop;
  info.normalizedTime = normalizedTime;
  for (const auto& ref : listeners) {
    StateBehaviour* b = ref.Get();
    // A listener called earlier may have removed this one.
    if (!b) continue;
    if (entered) b->OnStateEnter(this, info);
    else b->OnStateExit(this, info);
    if (IsDestroyed()) return;
    if (entered && state_ != state) return;  // already left: the others hear only that
  }
}

AnimatorStateInfo Animator::CurrentStateInfo() const {
  AnimatorStateInfo info;
  if (!state_) return info;
  info.shortNameHash = info.fullPathHash = state_->hash;
  info.length = CurrentLength();
  info.normalizedTime = NormalizedTime();
  info.loop = state_->clip && state_->clip->loop;
  return info;
}

void StateBehaviour::Deserialize(const nlohmann::json& fields) {
  if (auto s = fields.find("state"); s != fields.end() && s->is_string()) state_ = s->get<std::string>();
}

// Without a time, a state that is already current just keeps running and the call still succeeds.
// With a time it is entered again: 0 restarts it.
bool Animator::Play(std::string_view state, std::optional<float> normalizedTime) {
  const AnimatorController::State* s = controller_ ? controller_->FindState(state) : nullptr;
  if (!s) {
    Debug::LogWarning("Animator on \"" + (gameObject() ? gameObject()->Name() : std::string()) +
                      "\": no state \"" + std::string(state) + "\"");
    return false;
  }
  if (normalizedTime) Enter(s, *normalizedTime);
  else if (s != state_) Enter(s, 0);
  return true;
}

bool Animator::Play(int32_t stateHash, std::optional<float> normalizedTime) {
  const AnimatorController::State* s = controller_ ? controller_->FindState(stateHash) : nullptr;
  if (!s) {
    Debug::LogWarning("Animator: no state with hash " + std::to_string(stateHash));
    return false;
  }
  // Goes on by name, so both forms share the same rules for entering.
  return Play(s->name, normalizedTime);
}

void Animator::Warn(std::string_view name) const {
  // Shared by all animators: a missing name is logged once per run, not on each frame that asks
  // for it.
  static std::set<std::string, std::less<>> warned;
  if (warned.insert(std::string(name)).second)
    Debug::LogWarning("Animator: no parameter \"" + std::string(name) + "\"");
}

// Finds declared parameters only. The setters write through this pointer, so an unknown name is
// warned about and changes nothing; no new parameter appears.
float* Animator::Find(std::string_view name, bool quietly) {
  auto it = values_.find(name);
  if (it == values_.end()) {
    if (!quietly) Warn(name);
    return nullptr;
  }
  return &it->second;
}

const float* Animator::Find(std::string_view name) const {
  auto it = values_.find(name);
  if (it == values_.end()) {
    Warn(name);
    return nullptr;
  }
  return &it->second;
}

void Animator::Trigger(std::string_view name) {
  if (float* v = Find(name)) *v = 1;
}
void Animator::ClearTrigger(std::string_view name) {
  if (float* v = Find(name)) *v = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (float* v = Find(name)) *v = value ? 1.f : 0.f;
}
bool Animator::Bool(std::string_view name) const {
  const float* v = Find(name);
  return v && *v != 0;
}
void Animator::SetInt(std::string_view name, int value) {
  if (float* v = Find(name)) *v = static_cast<float>(value);
}
int Animator::Int(std::string_view name) const {
  const float* v = Find(name);
  // Rounds to the nearest whole number, so a parameter set to 2.6 reads as 3. An unknown name
  // reads as 0.
  return v ? static_cast<int>(std::lround(*v)) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (float* v = Find(name)) *v = value;
}
float Animator::Float(std::string_view name) const {
  const float* v = Find(name);
  return v ? *v : 0.f;
}

// All conditions must hold, so an empty list is true. A parameter the controller does not declare
// counts as 0, without a warning. Equals and NotEqual compare floats exactly.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
  for (const auto& c : t.conditions) {
    auto it = values_.find(c.parameter);
    const float v = it == values_.end() ? 0.f : it->second;
    using Mode = AnimatorController::Condition::Mode;
    bool ok = false;
    switch (c.mode) {
      case Mode::If: ok = v != 0; break;
      case Mode::IfNot: ok = v == 0; break;
      case Mode::Greater: ok = v > c.threshold; break;
      case Mode::Less: ok = v < c.threshold; break;
      case Mode::Equals: ok = v == c.threshold; break;
      case Mode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Moves the state's time and returns where the event range begins; state_ must be set. Time stops
// at 0 when speeds are negative but is not capped at the clip's length, so exit times above 1 can
// be reached.
double Animator::MoveTime(float seconds) {
  const double from = stateSeconds_;
  // On the first move after entering, events at the entry time itself must count. Entered at 0 the
  // range begins at -1; entered at 0.5 it begins just below 0.5. Later moves begin where the last
  // one ended, so no event is repeated.
  const double fireFrom = fromStart_ ? (from > 0 ? std::nextafter(from, 0.0) : -1.0) : from;
  fromStart_ = false;
  stateSeconds_ = std::max(0.0, from + static_cast<double>(seconds) * speed_ * state_->speed);
  return fireFrom;
}

void Animator::Advance(float seconds) {
  if (!controller_ || IsDestroyed()) return;
  // A state without events, curves or transitions only moves its time: no
  // other code runs, so nothing needs keeping alive.
  if (state_ && state_->transitions.empty() &&
      (!state_->clip || (state_->clip->events.empty() && state_->clip->curves.empty()))) {
    MoveTime(seconds);
    return;
  }
  auto keep = shared_from_this();  // an event may destroy this object
  if (!state_) {
    // The default state is entered on the first step, not when the controller is set. The same
    // step then also moves its time.
    const auto* first = controller_->FindState(controller_->defaultState);
    if (!first) return;
    Enter(first, 0);
    if (IsDestroyed() || !state_) return;
  }
  const double fireFrom = MoveTime(seconds);
  if (state_->clip && !detail::FireClipEvents(gameObject(), *state_->clip, fireFrom, stateSeconds_)) return;
  if (IsDestroyed() || !state_) return;
  if (state_->clip) {
    posing_ = true;
    detail::ApplyClipCurves(gameObject(), *state_->clip, stateSeconds_);
    posing_ = false;
  }
  if (IsDestroyed() || !state_) return;
  // Follows transitions until none applies. Each new state is entered at 0 and can be left again
  // in the same step: one without a clip has normalized time 1, so an exit time of 1 passes at
  // once. After the limit the rest waits for the next step.
  for (int hop = 0; hop < kMaxTransitionsPerStep; ++hop) {
    if (state_->transitions.empty()) return;
    const AnimatorController::Transition* taken = nullptr;
    const float normalized = NormalizedTime();
    // The first transition in list order that passes is taken.
    for (const auto& t : state_->transitions) {
      if (t.exitTime && normalized < *t.exitTime) continue;
      if (!t.exitTime && t.conditions.empty()) continue;  // would fire forever
      if (ConditionsHold(t)) {
        taken = &t;
        break;
      }
    }
    if (!taken) return;
    // Cleared before Enter, so a trigger set by a listener during the change is kept, and the next
    // hop cannot use the same one again. Other parameter types keep their values.
    for (const auto& c : taken->conditions)  // triggers are used up by the transition
      for (const auto& p : controller_->parameters)
        if (p.name == c.parameter && p.type == AnimatorController::ParameterType::Trigger) values_[p.name] = 0;
    Enter(controller_->FindState(taken->to), 0);
    if (IsDestroyed()) return;
    fromStart_ = false;  // its events at 0 fire now
    if (state_->clip && !detail::FireClipEvents(gameObject(), *state_->clip, -1, 0)) return;
    if (IsDestroyed()) return;
  }
}

// Returns the tree to its resting values and forgets the state, so the next Advance begins at the
// default state again. Listeners are not told of an exit. When there are no resting values, the
// state and its time are kept.
void Animator::OnDisable() {
  if (resting_.empty() || !state_ || posing_) return;
  PoseFor(nullptr);
  state_ = nullptr;
  stateSeconds_ = 0;
  fromStart_ = false;
}

void Animator::Update() { Advance(unscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

const std::string& Animator::CurrentState() const { return state_ ? state_->name : kNoState; }
bool Animator::IsInState(std::string_view name) const { return state_ && state_->name == name; }
float Animator::NormalizedTime() const {
  const float length = CurrentLength();
  if (!state_) return 0;
  // A state without length counts as finished, which also avoids dividing by 0. Longer clips are
  // not wrapped: 5 seconds into a 2 second clip gives 2.5.
  if (length <= 0) return 1;
  return static_cast<float>(stateSeconds_ / length);
}
float Animator::CurrentLength() const { return state_ && state_->clip ? state_->clip->length : 0.f; }
// Looks up a clip by its own name, not a state's. An empty result means unknown, which differs
// from a clip of length 0.
std::optional<float> Animator::ClipLength(std::string_view clipName) const {
  if (!controller_) return std::nullopt;
  if (auto clip = controller_->FindClip(clipName)) return clip->length;
  return std::nullopt;
}
bool Animator::HasState(std::string_view name) const { return controller_ && controller_->FindState(name); }

void Animator::Deserialize(const nlohmann::json& fields) {
  // Text is a path to load; anything else is parsed as a controller written in place. If either
  // fails, the controller held before stays.
  if (auto c = fields.find("controller"); c != fields.end()) {
    if (c->is_string()) LoadController(c->get<std::string>());
    else if (auto parsed = AnimatorController::Parse(*c, "layout")) SetController(std::move(parsed));
  }
  if (auto s = fields.find("speed"); s != fields.end() && s->is_number()) speed_ = s->get<float>();
  if (auto u = fields.find("unscaledTime"); u != fields.end() && u->is_boolean()) unscaled_ = u->get<bool>();
}

ENGINE_REGISTER_COMPONENT(Animator);
ENGINE_REGISTER_COMPONENT(StateBehaviour);

}  // namespace engine
