#pragma once
// Process-wide singletons.
//
// Manager<T>: a manager that is a behaviour of the engine, so it gets the frame
// step and lifecycle notices. The first access finds an active T in the world
// or creates a holder object named "<full type name> (Singleton)", kept across
// scene loads, and runs InitImmediately() once on the new instance. Lookup and
// creation happen under one lock per T; the main thread reads back the live
// instance it already got without the lock, and HasInstance answers "none"
// without the lock while no instance has been published since the last one
// was found gone.
//
// Singleton<T>: a plain object created on first use (main thread only).
// SceneSingleton<T>: finds or creates a holder (named by the full type name)
// and calls Init() on every access that starts without a live instance.
//
// The templates keep only the typed steps; the object tree is reached through
// the functions in engine::detail, so this header needs no GameObject.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Threads.h"
#include "engine/TypeName.h"

namespace engine::detail {

// The first active component that `matches` accepts, depth first from the
// world's roots (FindObjectOfType without the type), or null.
Component* FindActiveComponent(ComponentMatcher matches);
// Creates an object named `name` at the scene root, keeps it across scene
// loads and attaches what `make` builds; returns that component.
Component* CreateSingletonHolder(const std::string& name, ComponentMaker make, ComponentCloner clone);
// World::AddResetHook.
void AddSingletonResetHook(void (*hook)());

template <class T>
T* FindActiveOfType() {
  return dynamic_cast<T*>(FindActiveComponent(&IsComponentOf<T>));
}

template <class T>
T* CreateHolderOfType(const std::string& name) {
  return static_cast<T*>(CreateSingletonHolder(name, &MakeComponent<T>, &CloneComponent<T>));
}

}  // namespace engine::detail

template <class T>
class Manager : public engine::Behaviour {
 public:
  static T* Instance() {
    // The main thread, which alone destroys objects, keeps the instance it
    // last got: while that lives it is the held one (replaced only once dead),
    // so it is read back without the lock.
    const bool main = engine::MainThreadDispatcher::IsMainThread();
    if (main)
      if (T* held = mainSeen_.Get()) [[likely]] return held;
    return InstanceSlow(main);
  }
  // True when an instance is held and alive (never creates one).
  // Lock-free while nothing is published (the usual answer to a check made
  // every frame) and on the main thread while its seen instance lives.
  static bool HasInstance() {
    if (!published_.load(std::memory_order_acquire)) return false;
    if (engine::MainThreadDispatcher::IsMainThread() && mainSeen_.Get()) [[likely]] return true;
    return HasInstanceLocked();
  }

 protected:
  virtual void InitImmediately() {}

 private:
  // The paths that take the lock, out of line so that the lookups' fast
  // paths stay small where they are inlined.
  [[gnu::noinline]] static T* InstanceSlow(bool main) {
    T* held = InstanceLocked();
    if (main) mainSeen_ = held;
    return held;
  }
  [[gnu::noinline]] static bool HasInstanceLocked() {
    std::lock_guard lock(Lock());
    if (Held()) return true;
    published_.store(nullptr, std::memory_order_release);  // gone (destroyed, or the world was reset)
    return false;
  }
  static T* InstanceLocked() {
    std::lock_guard lock(Lock());
    T* held = Held().Get();
    if (held) return held;
    held = engine::detail::FindActiveOfType<T>();
    if (held) {
      Publish(held);
      return held;
    }
    held = engine::detail::CreateHolderOfType<T>(engine::FullTypeName<T>() + " (Singleton)");
    Publish(held);
    static_cast<Manager<T>*>(held)->InitImmediately();
    return held;
  }
  // Under the lock: the held instance, and the pointer HasInstance reads
  // first (only compared with null, never followed).
  static void Publish(T* held) {
    Held() = held;
    published_.store(held, std::memory_order_release);
  }
  static inline std::atomic<T*> published_{nullptr};
  // Re-entrant, like a monitor: InitImmediately may reach Instance again.
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
  }
  static engine::Ref<T>& Held() {
    static engine::Ref<T> held;
    return held;
  }
  // Main thread only. A member rather than a function's static, so a lookup
  // checks no guard.
  static inline engine::Ref<T> mainSeen_;
};

template <class T>
class Singleton {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) {
      slot = std::make_unique<T>();
      // Tests start from a fresh world; the instance goes with it.
      engine::detail::AddSingletonResetHook([] { Slot().reset(); });
    }
    return *slot;
  }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    return slot;
  }
};

template <class T>
class SceneSingleton : public engine::Behaviour {
 public:
  static T* Instance() {
    T* held = Held().Get();
    if (held) return held;
    held = engine::detail::FindActiveOfType<T>();
    if (!held) held = engine::detail::CreateHolderOfType<T>(engine::FullTypeName<T>());
    Held() = held;
    static_cast<SceneSingleton<T>*>(held)->Init();
    return held;
  }

 protected:
  virtual void Init() {}

 private:
  static engine::Ref<T>& Held() {
    static engine::Ref<T> held;
    return held;
  }
};
