/*
 * Keeps a listener list per event name and a queue of raised events, each behind its own lock. A
 * raise looks for a listener, then appends to the queue under the write lock; the frame step holds
 * that lock while it empties the queue and calls the listeners registered at that moment. Adding
 * and removing never edit a list in place: they copy it, change the copy and publish that, so a
 * delivery under way finishes on the list it started with.
 */
#include "app/EventDispatcher.h"
#include "engine/Threads.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

bool EventListenerIdentity::operator==(const EventListenerIdentity& o) const {
  // Method identities carry token 0 and callbacks a nonzero one, so a callback matches only its
  // own registration and never a method.
  if (token != 0 || o.token != 0) return token == o.token;
  return object == o.object && methodType && o.methodType && *methodType == *o.methodType &&
         std::memcmp(method, o.method, sizeof(method)) == 0;
}

EventListener::EventListener(std::function<void(BaseEvent&)> callback) : token_(NextToken()) {
  struct CallbackTarget : Target {
    std::function<void(BaseEvent&)> callback;
    explicit CallbackTarget(std::function<void(BaseEvent&)> c) : callback(std::move(c)) {}
    bool Alive() const override { return static_cast<bool>(callback); }
    void Call(BaseEvent& evt) const override { callback(evt); }
  };
  target_ = std::make_shared<CallbackTarget>(std::move(callback));
  identity_.token = token_;
}

EventListenerToken EventListener::NextToken() {
  // Starts at 1 because 0 marks an identity without a callback token.
  static std::atomic<EventListenerToken> next{1};
  return next++;
}

namespace app {
bool QueueOnEventBus(std::shared_ptr<BaseEvent> evt) { return EventDispatcher::Instance()->DispatchEvent(std::move(evt)); }
}  // namespace app

EventListenerToken EventDispatcher::AddEventListener(const std::string& type, EventListener listener) {
  const EventListenerToken token = listener.Token();
  std::lock_guard lock(dicLock);
  // A new name gets a null slot here; it is filled below before the lock is released, as readers
  // expect a list behind every entry.
  auto& slot = dicEvent[type];
  auto list = slot ? std::make_shared<ListenerList>(*slot) : std::make_shared<ListenerList>();
  list->push_back(std::move(listener));
  slot = std::move(list);
  return token;
}

void EventDispatcher::RemoveEventListener(const std::string& type, const EventListenerIdentity& listener) {
  std::lock_guard lock(dicLock);
  auto it = dicEvent.find(type);
  if (it == dicEvent.end()) return;
  const ListenerList& current = *it->second;
  auto last = std::find_if(current.rbegin(), current.rend(),
                           [&](const EventListener& l) { return l.Identity() == listener; });
  if (last == current.rend()) return;
  auto list = std::make_shared<ListenerList>(current);
  // Turns the reverse position into an index: in a list of three with the match at index 1, the
  // distance to rend is 2, less 1 gives 1.
  list->erase(list->begin() + (std::distance(last, current.rend()) - 1));
  // An entry with no listeners would make DispatchEvent accept events nobody receives, so the name
  // goes with its last listener.
  if (list->empty()) dicEvent.erase(it);
  else it->second = std::move(list);
}

void EventDispatcher::RemoveEventListener(const std::string& type, EventListenerToken token) {
  std::lock_guard lock(dicLock);
  auto it = dicEvent.find(type);
  if (it == dicEvent.end()) return;
  auto list = std::make_shared<ListenerList>(*it->second);
  auto pos = std::find_if(list->begin(), list->end(), [&](const EventListener& l) { return l.Token() == token; });
  if (pos == list->end()) return;
  list->erase(pos);
  if (list->empty()) dicEvent.erase(it);
  else it->second = std::move(list);
}

std::shared_ptr<const EventDispatcher::ListenerList> EventDispatcher::Listeners(const std::string& type) const {
  std::lock_guard lock(dicLock);
  auto it = dicEvent.find(type);
  return it == dicEvent.end() ? nullptr : it->second;
}

bool EventDispatcher::DispatchEvent(std::shared_ptr<BaseEvent> evt) {
  if (!evt) throw std::invalid_argument("DispatchEvent: no event");
  // Only decides whether to queue. Delivery looks the list up again, so a listener added in
  // between is called, and an event whose listeners have all left by then is dropped.
  if (!Listeners(evt->type)) return false;
  // A listener raising during delivery already holds the lock (it is not recursive).
  const bool held = eventLock.IsWriteLockHeld();
  if (!held && !eventLock.TryEnterWriteLock(kLockTimeout)) return false;
  queueEvent.push_back(std::move(evt));
  queued_.store(true, std::memory_order_release);
  if (!held) eventLock.ExitWriteLock();
  return true;
}

bool EventDispatcher::DispatchEventImmediate(const std::shared_ptr<BaseEvent>& evt) {
  if (!evt) throw std::invalid_argument("DispatchEventImmediate: no event");
  // Bypasses the queue, so this event overtakes those already waiting.
  return Deliver(*evt);
}

void EventDispatcher::clearEvent() {
  std::lock_guard lock(dicLock);
  dicEvent.clear();
}

bool EventDispatcher::Deliver(BaseEvent& evt) {
  // This shared pointer keeps the list alive while listeners change the map. One removed by an
  // earlier listener in this pass is still called for this event if its owner lives.
  auto listeners = Listeners(evt.type);
  if (!listeners) return false;
  bool gone = false;
  for (const EventListener& l : *listeners) {
    // An owner destroyed without removing its listener is skipped, not called.
    if (!l.Alive()) {
      gone = true;
      continue;
    }
    l.Invoke(evt);
  }
  if (gone) Prune(evt.type);
  return true;
}

void EventDispatcher::Prune(const std::string& type) {
  std::lock_guard lock(dicLock);
  auto it = dicEvent.find(type);
  if (it == dicEvent.end()) return;
  // Starts from the current list, not the delivered one, to keep what listeners added or removed
  // meanwhile.
  auto list = std::make_shared<ListenerList>(*it->second);
  std::erase_if(*list, [](const EventListener& l) { return !l.Alive(); });
  if (list->empty()) dicEvent.erase(it);
  else it->second = std::move(list);
}

void EventDispatcher::Update() {
  if (!queued_.load(std::memory_order_acquire)) return;
  const bool held = eventLock.IsWriteLockHeld();
  if (!held && !eventLock.TryEnterWriteLock(kLockTimeout)) return;  // try again next frame
  // Released also when a listener throws; the rest of the queue waits for the next frame.
  struct Release {
    engine::ReaderWriterLock& lock;
    bool owned;
    ~Release() {
      if (owned) lock.ExitWriteLock();
    }
  } release{eventLock, !held};
  while (!queueEvent.empty()) {
    // Taken off the queue before delivery, so a throwing listener does not get the same event
    // again next frame, and raises made during delivery can append freely.
    std::shared_ptr<BaseEvent> evt = std::move(queueEvent.front());
    queueEvent.pop_front();
    Deliver(*evt);
  }
  // Not reached when a listener throws; the flag then stays set and the next frame resumes with
  // the remaining events.
  queued_.store(false, std::memory_order_relaxed);
}
