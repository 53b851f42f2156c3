#include "sdk/NodeSubject.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace CorvaneKit {

ENGINE_REGISTER_COMPONENT(NodeSubject);

NodeSubject* Node_NodeSubject::Find(engine::GameObject* node) {
  if (!node || node->IsDestroyed()) {
    DebugUtil::LogWarning("NodeSubject: the node is missing");
    return nullptr;
  }
  NodeSubject* subject = node->GetComponent<NodeSubject>();
  if (!subject) DebugUtil::LogWarning("NodeSubject: {0} has no NodeSubject component", node->Name());
  return subject;
}

}  // namespace CorvaneKit
