/*
 * Gives objects their ids and maintains the links between an object and its watchers. Each
 * LifeWatch is itself a node in a doubly linked list headed by its target's destroyed mark, so
 * hooking and unhooking take constant time.
 */
#include "engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> gNextInstanceId{1};
}

Object::Object() : instanceId_(gNextInstanceId++) {}
// A copy takes the name but gets its own id, no watchers and cleared destroy flags.
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), name_(other.name_), instanceId_(gNextInstanceId++) {}

namespace detail {
void DestroyedMark::Release() {
  for (LifeWatch* w = watchers_; w;) {
    // Saved first, because the node's links are cleared below. With its target also cleared, a
    // later Unhook does nothing.
    LifeWatch* next = w->next_;
    w->gone_ = true;
    w->target_ = nullptr;
    w->prev_ = w->next_ = nullptr;
    w = next;
  }
  watchers_ = nullptr;
}
}  // namespace detail

void LifeWatch::Unhook() {
  if (!target_) return;
  // Without a previous node this watch is the list head, so the target's head pointer must move
  // on.
  if (prev_) prev_->next_ = next_;
  else target_->destroyed_.watchers_ = next_;
  if (next_) next_->prev_ = prev_;
  target_ = nullptr;
  prev_ = next_ = nullptr;
}

void LifeWatch::Watch(Object* target) {
  Unhook();
  gone_ = false;
  if (!target) return;
  if (target->destroyed_) {
    gone_ = true;
    return;
  }
  target_ = target;
  LifeWatch*& head = target->destroyed_.watchers_;
  next_ = head;
  if (head) head->prev_ = this;
  head = this;
}

}  // namespace engine
