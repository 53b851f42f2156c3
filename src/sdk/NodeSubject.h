#pragma once
// A bus of its own for one object of the scene, and helpers that reach it
// through the object.
#include <memory>

#include "engine/Component.h"
#include "sdk/DebugUtil.h"
#include "sdk/SubjectAggregation.h"

namespace engine {
class GameObject;
}

namespace CorvaneKit {

class NodeSubject : public engine::Component {
 public:
  NodeSubject() = default;
  // A copied object gets a bus of its own, without subscribers.
  NodeSubject(const NodeSubject& other) : engine::Component(other) {}

  template <class M, class Handler>
  auto Subscribe(Handler&& handler) {
    return container->Subscribe<M>(std::forward<Handler>(handler));
  }
  template <class M, class Handler>
  bool Unsubscribe(Handler&& handler) {
    return container->Unsubscribe<M>(std::forward<Handler>(handler));
  }
  template <class M>
  std::shared_ptr<M> Notification() {
    return container->Trigger<M>();
  }

 private:
  std::unique_ptr<SubjectAggregation> container = std::make_unique<SubjectAggregation>();
};

// Forward to the node's NodeSubject; a missing node or one without the
// component gives a warning and an empty result.
class Node_NodeSubject {
 public:
  template <class M>
  static std::shared_ptr<M> Notification(engine::GameObject* node) {
    if (NodeSubject* s = Find(node)) return s->Notification<M>();
    return std::make_shared<M>();
  }
  template <class M, class Handler>
  static bool Subscribe(engine::GameObject* node, Handler&& handler) {
    if (NodeSubject* s = Find(node)) return static_cast<bool>(s->Subscribe<M>(std::forward<Handler>(handler)));
    return false;
  }
  template <class M, class Handler>
  static bool Unsubscribe(engine::GameObject* node, Handler&& handler) {
    if (NodeSubject* s = Find(node)) return s->Unsubscribe<M>(std::forward<Handler>(handler));
    return false;
  }

 private:
  static NodeSubject* Find(engine::GameObject* node);
};

}  // namespace CorvaneKit
