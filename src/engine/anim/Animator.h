#pragma once
// The animation state machine stand-in: states named after (or playing) clips,
// parameters (triggers, bools, ints, floats) and transitions between states on
// conditions or at an exit time. A state only keeps time: its normalised time
// is seconds in the state times speed over its clip's length, and the clip's
// events call named operations on the object as that time passes them.
//
// The controller is JSON: the layout field "controller" names a resource or
// holds the controller itself:
//
//   { "clips": [ { "name": "Failed_appear", "length": 0.8 }, ... ],
//     "parameters": [ { "name": "open", "type": "trigger" },
//                     { "name": "level", "type": "int", "default": 0 } ],
//     "defaultState": "Idle",
//     "states": [ { "name": "Idle", "clip": "Idle", "speed": 1,
//                   "transitions": [ { "to": "Open", "exitTime": 0.5,
//                                      "conditions": [ { "parameter": "open", "mode": "if" } ] } ] } ] }
//
// A state without "clip" plays the clip of its own name. Condition modes:
// "if", "ifNot", "greater", "less", "equals", "notEqual" (with "threshold").
// Transitions switch at once (no blending). The animator advances in its own
// Update with the frame time (scaled unless told otherwise), or by Advance.
//
// Clip curves: entering a state sets its clip's curves at the state's start
// time at once, and every property another clip of the controller animates
// but this one does not goes back to the value it had when the animator woke
// (its layout's value, before code moved anything) or, for a controller set
// later, when it was set (so a window faded out by "close" shows again in
// "Idle").
// "active" curves are never put back. Disabling such an animator (hiding its
// object) puts everything back and leaves the state, so the object shows
// again in its default state rather than as the last clip left it.
//
// State behaviours (StateBehaviour components on the animator's object) are
// told when a state is exited and entered: by Play, by a transition and by
// the first step entering the default state.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorController {
  enum class ParameterType { Trigger, Bool, Int, Float };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float initial = 0;
  };
  struct Condition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;
  };
  struct Transition {
    std::string to;
    std::optional<float> exitTime;  // normalised time the state must have reached
    std::vector<Condition> conditions;
  };
  struct State {
    std::string name;
    int32_t hash = 0;
    std::shared_ptr<const AnimationClip> clip;  // may be missing: a state of length 0
    float speed = 1;
    std::vector<Transition> transitions;
  };

  // The "name" field, else the file name of the resource it was read from.
  std::string name;
  ClipList clips;
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::string defaultState;

  // Nothing (and a logged error) when malformed.
  static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& json, std::string_view where);
  // A controller resource, cached while in use.
  static std::shared_ptr<const AnimatorController> Load(std::string_view path);

  const State* FindState(std::string_view name) const;
  const State* FindState(int32_t hash) const;
  std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;
};

// What an animator reports of a state as it enters or leaves it.
struct AnimatorStateInfo {
  int32_t shortNameHash = 0;  // Animator::StateHash of the state's name
  int32_t fullPathHash = 0;   // the same: the engine's controllers have one layer and no sub-machines
  float length = 0;           // seconds of the state's clip
  float normalizedTime = 0;
  bool loop = false;
};

class Animator;

// A component on an animator's object that hears one state (layout field
// "state": its name) or, without a name, every state being entered and left.
class StateBehaviour : public Component {
 public:
  const std::string& StateName() const { return state_; }
  void SetStateName(std::string name) { state_ = std::move(name); }
  bool Watches(std::string_view state) const { return state_.empty() || state_ == state; }

  virtual void OnStateEnter(Animator* /*animator*/, const AnimatorStateInfo& /*info*/) {}
  virtual void OnStateExit(Animator* /*animator*/, const AnimatorStateInfo& /*info*/) {}

  void Deserialize(const nlohmann::json& fields) override;

 private:
  std::string state_;
};

class Animator : public Behaviour {
 public:
  // A stable hash of a state name (32-bit FNV-1a), for Play by hash.
  static int32_t StateHash(std::string_view name);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Loads the controller resource; false (logged) when it is missing or malformed.
  bool LoadController(std::string_view path);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

  // Switches to a state. Without a time, a state that is already playing goes
  // on where it is and another starts at its beginning; with one it starts at
  // that normalised time. False (logged) for an unknown state.
  bool Play(std::string_view state, std::optional<float> normalizedTime = std::nullopt);
  bool Play(int32_t stateHash, std::optional<float> normalizedTime = std::nullopt);

  // Parameters; unknown names are logged once and ignored (reads answer 0).
  void Trigger(std::string_view name);
  void ClearTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool Bool(std::string_view name) const;
  void SetInt(std::string_view name, int value);
  int Int(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float Float(std::string_view name) const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  bool UnscaledTime() const { return unscaled_; }
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

  // Moves the state machine by `seconds` (times the speed) now: fires the
  // events passed and takes the transitions due. Works while disabled.
  void Advance(float seconds);

  // The current state: its name (empty before the first state), whether it is
  // `name`, its normalised time (1 per clip length; past 1 once a clip has
  // run through) and its clip's length in seconds.
  const std::string& CurrentState() const;
  bool IsInState(std::string_view name) const;
  float NormalizedTime() const;
  float CurrentLength() const;
  // The length of the controller's clip of that name; nothing when it has none.
  std::optional<float> ClipLength(std::string_view clipName) const;
  bool HasState(std::string_view name) const;
  // The current state as the state behaviours hear it.
  AnimatorStateInfo CurrentStateInfo() const;
  // The first state behaviour of type T on the animator's object, or null.
  template <class T>
  T* GetBehaviour() const;

  void Deserialize(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
  void Update() override;
  // A controller with curves starts again from its default state when its
  // object is shown again, with what its clips moved put back.
  void OnDisable() override;

 private:
  void Enter(const AnimatorController::State* state, float normalizedTime);
  // Moves the state's time by `seconds`; answers where its events fire from.
  double MoveTime(float seconds);
  void TellBehaviours(const AnimatorController::State* state, float normalizedTime, bool entered);
  // Notes the resting values of everything the controller's curves drive (once).
  void TakeRestingValues();
  // Puts back what `clip` does not drive and sets what it does at the state's time.
  void PoseFor(const AnimationClip* clip);
  bool ConditionsHold(const AnimatorController::Transition& t) const;
  float* Find(std::string_view name, bool quietly = false);
  const float* Find(std::string_view name) const;
  void Warn(std::string_view name) const;

  std::shared_ptr<const AnimatorController> controller_;
  const AnimatorController::State* state_ = nullptr;
  double stateSeconds_ = 0;  // clip seconds into the state
  bool fromStart_ = false;   // the next move also fires events at exactly stateSeconds_
  std::map<std::string, float, std::less<>> values_;
  float speed_ = 1;
  bool unscaled_ = false;
  struct Resting {
    std::string path;
    AnimationCurve::Property property;
    AnimationCurve::Key value;
  };
  std::vector<Resting> resting_;
  bool restingTaken_ = false;
  bool awake_ = false;
  bool posing_ = false;  // setting curves: a clip that hides its own object keeps its pose
};

template <class T>
T* Animator::GetBehaviour() const {
  static_assert(std::is_base_of_v<StateBehaviour, T>);
  return gameObject() ? detail::FirstComponentOf<T>(gameObject()) : nullptr;
}

}  // namespace engine
