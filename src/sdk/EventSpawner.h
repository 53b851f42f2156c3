#pragma once
// Carries SDK events over to the main thread: any thread may post, and the
// frame step delivers everything queued, in posting order. Creating the
// spawner is a main-thread operation, so it must exist before a worker posts.
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/Singleton.h"

namespace CorvaneKit {

class ISubject;

class EventSpawner : public Manager<EventSpawner> {
 public:
  // Queues the event for the next frame step.
  void TriggerInMainThread(std::shared_ptr<ISubject> subject);
  // Triggers the event at once (nothing for none).
  void Trigger(const std::shared_ptr<ISubject>& subject);

 protected:
  void Start() override {}
  // Delivers the queue, also events posted by its handlers during the drain.
  // A throwing handler ends the step; what is still queued waits for the next.
  void Update() override;

 private:
  std::deque<std::shared_ptr<ISubject>> eventQueue;
  std::atomic<std::size_t> queued{0};  // lets an empty frame skip the lock
  // Re-entrant: a handler on the main thread may post while the drain holds it.
  std::recursive_mutex eventLock;
};

}  // namespace CorvaneKit
