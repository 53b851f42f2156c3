#pragma once
// Components attach to game objects. Behaviour adds the lifecycle notices and
// hosts routines.
#include <atomic>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;
struct RoutineState;
namespace detail {
struct FrameHookAccess;
}

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other) {}

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  const std::string& Name() const;

  // Fills the component's fields from a layout's JSON description.
  virtual void Deserialize(const nlohmann::json& fields);

  // A small number naming the component's concrete class, the same for every
  // component of that class; typed lookups key their answers by it.
  int TypeId() const { return typeId_ >= 0 ? typeId_ : ResolveTypeId(); }
  // The TypeId of every component whose class is exactly T, looked up once
  // per class (and per library that asks).
  template <class T>
  static int TypeIdOfClass() {
    static const int id = TypeIdOf(typeid(T));
    return id;
  }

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

 private:
  friend struct detail::FrameHookAccess;
  int ResolveTypeId() const;
  static int TypeIdOf(const std::type_info& type);
  mutable int typeId_ = -1;  // resolved once the component is complete (when attached)
};

// Bumped whenever objects or components come, go, move in the tree, change
// order, or are activated, deactivated, enabled or disabled; caches built from
// the tree keep the value they were built at and rebuild once it differs.
std::uint64_t TreeGeneration();

// A scripted component. The engine calls, in this order over its life:
// Awake (once, when first active), OnEnable, Start (before the first Update),
// Update and LateUpdate every frame while enabled and active, OnDisable, and
// OnDestroy (once).
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_), frameHooks_(other.frameHooks_) {}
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
  friend struct detail::FrameHookAccess;
  // Frame-loop bookkeeping, owned by World.
  bool enabled_ = true;
  bool live_ = false;          // OnEnable sent and not yet OnDisable
  bool started_ = false;
  std::uint8_t frameHooks_ = 0xff;  // which of Update/LateUpdate the class overrides (all, until known)
  int startSlot_ = -1;         // index in the pending-start list
  int updateSlot_ = -1;        // index in the list of live, started behaviours
  int updateCallSlot_ = -1;    // index in the list that gets Update
  int lateCallSlot_ = -1;      // index in the list that gets LateUpdate
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

// Typed component access for headers that only declare GameObject (the
// singleton bases, the component registry): the typed part stays in the
// template, the object tree is reached through these functions.
namespace detail {

// The frame hooks a behaviour class overrides. `&T::Update` names the class
// that declares the nearest Update; while that is still Behaviour the call
// does nothing, and the frame loop leaves the behaviour out of that pass. A
// hook that cannot be named from here (declared private or protected, or
// overloaded) counts as overridden.
enum : std::uint8_t { kUpdateHook = 1, kLateUpdateHook = 2 };

template <class T>
constexpr std::uint8_t FrameHooksOf() {
  std::uint8_t hooks = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; })
    hooks |= kUpdateHook;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; })
    hooks |= kLateUpdateHook;
  return hooks;
}

struct FrameHookAccess {
  static void Set(Behaviour* b, std::uint8_t hooks) { b->frameHooks_ = hooks; }
  template <class T>
  static void SetTypeId(T* c) {
    static_cast<const Component*>(c)->typeId_ = Component::TypeIdOfClass<T>();
  }
};

// Called on every component made by its concrete type T, before it is
// attached: its frame hooks and its class's TypeId are known from T.
template <class T>
void NoteFrameHooks(T* c) {
  FrameHookAccess::SetTypeId(c);
  if constexpr (std::is_base_of_v<Behaviour, T>) FrameHookAccess::Set(c, FrameHooksOf<T>());
}

template <class T>
std::shared_ptr<Component> CloneComponent(const Component& c) {
  if constexpr (std::is_copy_constructible_v<T>) {
    auto copy = std::make_shared<T>(static_cast<const T&>(c));
    NoteFrameHooks(copy.get());
    return copy;
  } else {
    return nullptr;
  }
}

template <class T>
std::shared_ptr<Component> MakeComponent() {
  auto c = std::make_shared<T>();
  NoteFrameHooks(c.get());
  return c;
}

void MarkTreeChanged();

// Typed lookups ask, per requested type T, one question per concrete class
// ("is it a T?") and keep the answer by the class's TypeId, so a component is
// matched by a table read instead of a dynamic_cast (which compares type
// names across the shared libraries). Classes past the table's end are cast
// each time, which is slower but just as right.
inline constexpr int kTypeAnswerCount = 2048;
enum : std::uint8_t { kTypeUnknown = 0, kTypeMatches = 1, kTypeDiffers = 2 };
template <class T>
inline std::atomic<std::uint8_t> typeAnswers[kTypeAnswerCount];

template <class T>
T* CastMatched(Component* c) {
  if constexpr (requires(Component* p) { static_cast<T*>(p); }) {
    return static_cast<T*>(c);  // a plain downcast: T derives from Component
  } else {
    return dynamic_cast<T*>(c);  // an interface beside Component: only matches pay for the cast
  }
}

// The component as a T, or null when it is not one.
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return c;
  } else {
    if (c == nullptr) return nullptr;
    const int id = c->TypeId();
    if (id >= kTypeAnswerCount) [[unlikely]] return dynamic_cast<T*>(c);
    std::atomic<std::uint8_t>& answer = typeAnswers<T>[id];
    switch (answer.load(std::memory_order_relaxed)) {
      case kTypeMatches: return CastMatched<T>(c);
      case kTypeDiffers: return nullptr;
      default: break;
    }
    T* t = dynamic_cast<T*>(c);
    answer.store(t ? kTypeMatches : kTypeDiffers, std::memory_order_relaxed);
    return t;
  }
}

template <class T>
const T* ComponentAs(const Component* c) {
  return ComponentAs<T>(const_cast<Component*>(c));
}

template <class T>
bool IsComponentOf(const Component& c) {
  return ComponentAs<T>(&c) != nullptr;
}

using ComponentMaker = std::shared_ptr<Component> (*)();
using ComponentCloner = std::shared_ptr<Component> (*)(const Component&);
using ComponentMatcher = bool (*)(const Component&);

// GameObject::AddComponent without the type: attaches what `make` builds.
// With `asTransform` the new component replaces the object's transform unless
// that already matches, as adding a RectTransform does.
Component* AddComponentErased(GameObject* go, ComponentMaker make, ComponentCloner clone,
                              ComponentMatcher asTransform);
// GameObject::GetComponent without the type: the first live component `matches` accepts.
Component* FirstComponentErased(const GameObject* go, ComponentMatcher matches);

// GameObject::AddComponent<T>() through a declared GameObject.
template <class T>
T* AddComponentTo(GameObject* go) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  ComponentMatcher asTransform = nullptr;
  if constexpr (std::is_base_of_v<Transform, T>) asTransform = &IsComponentOf<T>;
  return static_cast<T*>(AddComponentErased(go, &MakeComponent<T>, &CloneComponent<T>, asTransform));
}

// GameObject::GetComponent<T>() through a declared GameObject.
template <class T>
T* FirstComponentOf(const GameObject* go) {
  return ComponentAs<T>(FirstComponentErased(go, &IsComponentOf<T>));
}

}  // namespace detail

}  // namespace engine
