#pragma once
// A set of event templates keyed by event class. A template holds the
// subscribers of its class; raising takes a fresh copy of it with a snapshot of
// those subscribers, so a subscription made while an event is delivered takes
// effect from the next event taken.
//
//   EventManager::Instance().Subscribe<LoginEvent>(this);          // a component
//   auto f = EventManager::Instance().Subscribe<LoginEvent>([](LoginEvent&) {...});
//   EventManager::Instance().Trigger<ProfileReplacedEvent>()->Data(true).Trigger();
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/Object.h"
#include "sdk/Subject.h"

namespace CorvaneKit {

class SubjectAggregation {
 public:
  // True once the handler is in the template's list.
  template <class M>
  bool Subscribe(std::shared_ptr<IEventHandler<M>> handler) {
    std::lock_guard guard(lock);
    std::shared_ptr<M> tmpl = TemplateOf<M>(true);
    if (!tmpl) return false;
    return tmpl->Subscribe(handler);
  }
  // An engine object subscribing itself (`Subscribe<E>(this)`); the list
  // shares ownership of the object, so it stays callable until unsubscribed.
  template <class M, class H>
    requires(std::is_base_of_v<engine::Object, H> && std::is_base_of_v<IEventHandler<M>, H>)
  bool Subscribe(H* handler) {
    if (!handler) return false;
    std::shared_ptr<IEventHandler<M>> shared(handler->shared_from_this(), static_cast<IEventHandler<M>*>(handler));
    return Subscribe<M>(std::move(shared));
  }
  // Wraps the callback in a new functor; hold it to unsubscribe later.
  template <class M>
  std::shared_ptr<EventFunctor<M>> Subscribe(std::function<void(M&)> callback) {
    auto functor = std::make_shared<EventFunctor<M>>(std::move(callback));
    Subscribe<M>(std::shared_ptr<IEventHandler<M>>(functor));
    return functor;
  }
  // Always true; nothing changes for a handler or type not subscribed.
  template <class M>
  bool Unsubscribe(const IEventHandler<M>* handler) {
    std::lock_guard guard(lock);
    if (std::shared_ptr<M> tmpl = TemplateOf<M>(false)) tmpl->Unsubscribe(handler);
    return true;
  }
  template <class M>
  bool Unsubscribe(const std::shared_ptr<IEventHandler<M>>& handler) {
    return Unsubscribe<M>(handler.get());
  }
  // A fresh event to fill and trigger, carrying the subscribers of now (none
  // when nobody ever subscribed; no template is made then).
  template <class M>
  std::shared_ptr<M> Trigger() {
    std::shared_ptr<M> tmpl;
    {
      std::lock_guard guard(lock);
      tmpl = TemplateOf<M>(false);
      if (tmpl) return tmpl->Clone();
    }
    return std::make_shared<M>();
  }
  template <class M>
  bool HasTemplate() {
    std::lock_guard guard(lock);
    return msgTemplates.count(std::type_index(typeid(M))) != 0;
  }

 private:
  template <class M>
  std::shared_ptr<M> TemplateOf(bool create) {
    static_assert(std::is_base_of_v<Subject<M>, M>, "an event class M derives Subject<M>");
    const std::type_index key(typeid(M));
    auto it = msgTemplates.find(key);
    if (it == msgTemplates.end()) {
      if (!create) return nullptr;
      auto made = std::make_shared<M>();
      msgTemplates.emplace(key, made);
      return made;
    }
    // Keyed by M's own type, so the entry is an M (or empty).
    return std::static_pointer_cast<M>(it->second);
  }

  // Subscribing happens on the main thread, but raises may come from any
  // thread and copy a list; the lock keeps that copy from racing a change.
  std::mutex lock;
  std::unordered_map<std::type_index, std::shared_ptr<ISubject>> msgTemplates;
};

}  // namespace CorvaneKit
