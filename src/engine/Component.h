#pragma once
// Components attach to game objects. Behaviour adds the lifecycle notices and
// hosts routines.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;
struct RoutineState;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other) {}

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  const std::string& Name() const;

  // Fills the component's fields from a layout's JSON description.
  virtual void Deserialize(const nlohmann::json& fields);

 protected:
  friend class GameObject;
  friend class World;
  friend GameObject* Instantiate(const GameObject*, GameObject*, bool);
  // Lifecycle hooks the object tree drives; plain components only see these two.
  virtual void OnAttachedAwake() {}
  virtual void OnDetachedDestroy() {}
  virtual bool IsBehaviour() const { return false; }

  GameObject* owner_ = nullptr;
  bool awoken_ = false;
  std::shared_ptr<Component> (*cloner_)(const Component&) = nullptr;
};

// A scripted component. The engine calls, in this order over its life:
// Awake (once, when first active), OnEnable, Start (before the first Update),
// Update and LateUpdate every frame while enabled and active, OnDisable, and
// OnDestroy (once).
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
  ~Behaviour() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Routines: the first step runs inside this call.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  // The routines this behaviour hosts (frame-loop bookkeeping).
  std::vector<std::shared_ptr<RoutineState>>& RoutineStates() { return routines_; }

  // Lifecycle notices.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The object, or one of its ancestors, moved to another parent.
  virtual void OnTransformParentChanged() {}
  // Application notices, sent to every active and enabled behaviour.
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  friend class World;
  friend class GameObject;
  void OnAttachedAwake() override;
  void OnDetachedDestroy() override;
  bool IsBehaviour() const override { return true; }

 private:
  // Frame-loop bookkeeping, owned by World.
  bool enabled_ = true;
  bool live_ = false;          // OnEnable sent and not yet OnDisable
  bool started_ = false;
  int startSlot_ = -1;         // index in the pending-start list
  int updateSlot_ = -1;        // index in the update list
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
