/*
 * Queues events under a lock and triggers them one by one in the frame step.
 */
#include "sdk/EventSpawner.h"

#include "sdk/Subject.h"

namespace CorvaneKit {

void QueueOnMainThread(std::shared_ptr<ISubject> subject) {
  EventSpawner::Instance()->TriggerInMainThread(std::move(subject));
}

void EventSpawner::TriggerInMainThread(std::shared_ptr<ISubject> subject) {
  std::lock_guard guard(eventLock);
  eventQueue.push_back(std::move(subject));
  queued = eventQueue.size();
}

void EventSpawner::Trigger(const std::shared_ptr<ISubject>& subject) {
  if (subject) subject->Trigger();
}

void EventSpawner::Update() {
  if (queued.load() < 1) return;
  std::lock_guard guard(eventLock);
  while (!eventQueue.empty()) {
    // The event leaves the queue before it is triggered, so a throwing handler cannot bring it
    // back in the next step, and handlers append behind it.
    std::shared_ptr<ISubject> next = std::move(eventQueue.front());
    eventQueue.pop_front();
    queued = eventQueue.size();
    if (next) next->Trigger();
  }
}

}  // namespace CorvaneKit
