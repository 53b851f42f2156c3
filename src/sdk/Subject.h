#pragma once
// The SDK bus's event types. Every event class E derives Subject<E>: it is its
// own subject, carrying its payload fields and a list of subscribers. Events
// are made and shared through std::shared_ptr (the bus makes them by E's
// parameterless constructor).
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace CorvaneKit {

// A triggerable event.
class ISubject : public std::enable_shared_from_this<ISubject> {
 public:
  virtual ~ISubject() = default;
  virtual void Trigger() = 0;
};

// EventSpawner::Instance()->TriggerInMainThread(subject), out of line so that
// event headers do not pull the spawner and the object tree.
void QueueOnMainThread(std::shared_ptr<ISubject> subject);

// A subscriber of events of type T.
template <class T>
class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
  virtual void OnNotify(T& message) = 0;
};

// A subscriber around a callback. Two functors around one callback are two
// subscribers (identity, not the callback, tells them apart).
template <class T>
class EventFunctor : public IEventHandler<T> {
 public:
  explicit EventFunctor(std::function<void(T&)> callback) : functor(std::move(callback)) {}
  void OnNotify(T& message) override {
    if (functor) functor(message);
  }
  std::function<void(T&)> functor;
};

template <class T>
class Subject : public ISubject {
 public:
  using Handler = std::shared_ptr<IEventHandler<T>>;

  Subject() {
    // E must derive Subject<E>; checked where E's constructor is compiled.
    static_assert(std::is_base_of_v<Subject<T>, T>, "an event class E derives Subject<E>");
  }

  // Delivers this event to every handler of its own list, in order, on the
  // calling thread. A throwing handler ends the delivery; the exception goes
  // on to the raiser.
  void Trigger() override {
    for (std::size_t i = 0; i < handlers.size(); ++i) {
      Handler h = handlers[i];  // kept alive for its call
      if (h) h->OnNotify(self());
    }
  }
  // Hands this event to the main thread's queue (EventSpawner). The event must
  // be owned by a shared_ptr, and the spawner must exist before a worker posts.
  virtual void TriggerInMainThread() { QueueOnMainThread(shared_from_this()); }

  // A new event by the parameterless constructor with a copy of this list as it
  // is now; payload fields keep their defaults.
  std::shared_ptr<T> Clone() const {
    auto copy = std::make_shared<T>();
    static_cast<Subject<T>&>(*copy).handlers = handlers;
    return copy;
  }
  // Both return true; a handler already in the list is not added twice.
  bool Subscribe(const Handler& handler) {
    if (!handler) return true;
    for (const Handler& h : handlers)
      if (h.get() == handler.get()) return true;
    handlers.push_back(handler);
    return true;
  }
  bool Unsubscribe(const IEventHandler<T>* handler) {
    for (auto it = handlers.begin(); it != handlers.end(); ++it)
      if (it->get() == handler) {
        handlers.erase(it);
        break;
      }
    return true;
  }
  // Delivers this event to that one handler (nothing for none).
  void Notify(IEventHandler<T>* handler) {
    if (handler) handler->OnNotify(self());
  }

 protected:
  T& self() { return static_cast<T&>(*this); }

 private:
  std::vector<Handler> handlers;
};

}  // namespace CorvaneKit
