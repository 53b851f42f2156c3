#pragma once
// The game-wide event bus. Listeners register under an event name; a raise
// queues the event (only when the name has a listener) and the bus delivers its
// queue in its frame step on the main thread, or at once on request.
//
//   bus->AddEventListener("COIN_CHANGED", this, &TopBar::OnCoinChanged);     // in Awake
//   bus->RemoveEventListener("COIN_CHANGED", this, &TopBar::OnCoinChanged);  // in OnDestroy
//   auto token = bus->AddEventListener("REDPOINT", [](BaseEvent& e) { ... });
//   bus->RemoveEventListener("REDPOINT", token);
//   bus->DispatchEvent(std::make_shared<CoinChangedEvent>(10, 5, true, true));
//
// A listener is "the same method of the same object": (object, method) is its
// identity. An owner that is an engine object is held weakly and its listener is
// skipped (and dropped) once the object is destroyed; a shared_ptr owner is held
// weakly the same way. A plain object passed by pointer must remove its
// listeners before it dies.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "app/BaseEvent.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "engine/Threads.h"

// Identifies one registration; every AddEventListener hands out a new one.
using EventListenerToken = uint64_t;

// What makes two registrations the same listener: the object and the method,
// or, for a callback, the registration itself.
struct EventListenerIdentity {
  template <class C, class M>
  static EventListenerIdentity Of(const C* object, M method);

  const void* object = nullptr;
  const std::type_info* methodType = nullptr;
  unsigned char method[2 * sizeof(void*)] = {};
  EventListenerToken token = 0;  // callbacks only

  bool operator==(const EventListenerIdentity& o) const;
};

class EventListener {
 public:
  // A method of an object. Engine objects are held by engine::Ref (register
  // from Awake or later, not from a constructor).
  template <class C, class M>
  EventListener(C* object, M method);
  // A method of an object owned by shared_ptr, held weakly.
  template <class C, class M>
  EventListener(const std::shared_ptr<C>& object, M method);
  // A free function or lambda; its identity is its registration.
  explicit EventListener(std::function<void(BaseEvent&)> callback);

  const EventListenerIdentity& Identity() const { return identity_; }
  EventListenerToken Token() const { return token_; }
  // False once the owner is gone.
  bool Alive() const { return target_->Alive(); }
  // Calls the method unless the owner is gone.
  void Invoke(BaseEvent& evt) const { target_->Call(evt); }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual bool Alive() const = 0;
    virtual void Call(BaseEvent& evt) const = 0;
  };
  static EventListenerToken NextToken();

  std::shared_ptr<const Target> target_;
  EventListenerIdentity identity_;
  EventListenerToken token_;
};

class IEventDispatcher {
 public:
  virtual ~IEventDispatcher() = default;
  virtual EventListenerToken AddEventListener(const std::string& type, EventListener listener) = 0;
  virtual void RemoveEventListener(const std::string& type, const EventListenerIdentity& listener) = 0;
  virtual bool DispatchEvent(std::shared_ptr<BaseEvent> evt) = 0;
};

class EventDispatcher : public Manager<EventDispatcher>, public IEventDispatcher {
 public:
  // A raise waits at most this long for the queue's lock; then the event is lost.
  static constexpr std::chrono::milliseconds kLockTimeout{200};

  // Appends `listener` to the callbacks of `type`; registering twice calls it twice.
  EventListenerToken AddEventListener(const std::string& type, EventListener listener) override;
  template <class C, class M>
  EventListenerToken AddEventListener(const std::string& type, C* object, M method) {
    return AddEventListener(type, EventListener(object, method));
  }
  template <class C, class M>
  EventListenerToken AddEventListener(const std::string& type, const std::shared_ptr<C>& object, M method) {
    return AddEventListener(type, EventListener(object, method));
  }
  EventListenerToken AddEventListener(const std::string& type, std::function<void(BaseEvent&)> callback) {
    return AddEventListener(type, EventListener(std::move(callback)));
  }

  // Removes the last registration of `listener` under `type`, if any.
  void RemoveEventListener(const std::string& type, const EventListenerIdentity& listener) override;
  template <class C, class M>
  void RemoveEventListener(const std::string& type, const C* object, M method) {
    RemoveEventListener(type, EventListenerIdentity::Of(object, method));
  }
  // Removes the registration that handed out `token`.
  void RemoveEventListener(const std::string& type, EventListenerToken token);

  // Any thread. Queues `evt` for the next frame step; false (event lost) when
  // `type` has no listener or the lock could not be taken within kLockTimeout.
  // Throws std::invalid_argument for no event.
  bool DispatchEvent(std::shared_ptr<BaseEvent> evt) override;
  // Calls the listeners now, on this thread; false when nobody listened.
  bool DispatchEventImmediate(const std::shared_ptr<BaseEvent>& evt);
  // Removes every listener of every name; queued events stay queued.
  void clearEvent();

 protected:
  // Frame step: delivers the queue, including events raised during delivery.
  void Update() override;

 private:
  using ListenerList = std::vector<EventListener>;
  std::shared_ptr<const ListenerList> Listeners(const std::string& type) const;
  // Calls the live listeners of evt.type in order; drops those whose owner is gone.
  bool Deliver(BaseEvent& evt);
  void Prune(const std::string& type);

  engine::ReaderWriterLock eventLock;                  // write side guards queueEvent
  std::deque<std::shared_ptr<BaseEvent>> queueEvent;
  // Whether queueEvent may hold events: set with each push and cleared when
  // the frame step empties it (both under the write lock), so a frame with
  // nothing queued returns without taking the lock.
  std::atomic<bool> queued_{false};
  // Lists are immutable once published, so delivery runs without the map lock
  // and listeners may add or remove listeners while being called.
  mutable std::mutex dicLock;
  std::unordered_map<std::string, std::shared_ptr<const ListenerList>> dicEvent;
};

// ---- template implementations ----

template <class C, class M>
EventListenerIdentity EventListenerIdentity::Of(const C* object, M method) {
  static_assert(std::is_member_function_pointer_v<M>, "a listener method is a member function of the object");
  static_assert(sizeof(M) <= sizeof(EventListenerIdentity::method), "unexpected member pointer size");
  EventListenerIdentity id;
  // The most derived object, so a base and a derived pointer name the same owner.
  if constexpr (std::is_polymorphic_v<C>) id.object = object ? dynamic_cast<const void*>(object) : nullptr;
  else id.object = object;
  id.methodType = &typeid(M);
  std::memcpy(id.method, &method, sizeof(M));
  return id;
}

template <class C, class M>
EventListener::EventListener(C* object, M method)
    : identity_(EventListenerIdentity::Of(static_cast<const C*>(object), method)), token_(NextToken()) {
  if constexpr (std::is_base_of_v<engine::Object, C>) {
    struct RefTarget : Target {
      engine::Ref<C> owner;
      M method;
      RefTarget(C* o, M m) : owner(o), method(m) {}
      bool Alive() const override { return static_cast<bool>(owner); }
      void Call(BaseEvent& evt) const override {
        if (C* o = owner.Get()) (o->*method)(evt);
      }
    };
    target_ = std::make_shared<RefTarget>(object, method);
  } else {
    struct RawTarget : Target {
      C* owner;
      M method;
      RawTarget(C* o, M m) : owner(o), method(m) {}
      bool Alive() const override { return owner != nullptr; }
      void Call(BaseEvent& evt) const override {
        if (owner) (owner->*method)(evt);
      }
    };
    target_ = std::make_shared<RawTarget>(object, method);
  }
}

template <class C, class M>
EventListener::EventListener(const std::shared_ptr<C>& object, M method)
    : identity_(EventListenerIdentity::Of(static_cast<const C*>(object.get()), method)), token_(NextToken()) {
  struct WeakTarget : Target {
    std::weak_ptr<C> owner;
    M method;
    WeakTarget(const std::shared_ptr<C>& o, M m) : owner(o), method(m) {}
    bool Alive() const override { return !owner.expired(); }
    void Call(BaseEvent& evt) const override {
      if (auto o = owner.lock()) ((*o).*method)(evt);
    }
  };
  target_ = std::make_shared<WeakTarget>(object, method);
}
