/*
 * Finds, visits, copies and reparents scene objects, with empty arguments giving null, zero or no
 * action. Searches and visits share one depth-first walk that covers the descendants, inactive
 * ones included, but not the starting node itself. Component and object overloads check their
 * argument, then forward to the node or transform version that does the work.
 */
#include "app/ExtensionsNodes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

#include <memory>

using app::detail::Empty;
using engine::GameObject;

namespace {

// Pre-order walk; `visit` answers true to stop. Each level walks a snapshot of
// its children, so a visitor may reparent or destroy.
bool Walk(GameObject* node, const std::function<bool(GameObject*)>& visit) {
  // Holding shared pointers keeps each child's memory valid even if a visitor destroys it. With
  // children B and C, and D under B, the order is B, D, C.
  const std::vector<std::shared_ptr<GameObject>> children = node->Children();
  for (const auto& child : children) {
    // An earlier visit in this walk may have destroyed a sibling that is still in the snapshot.
    if (child->IsDestroyed()) continue;
    // A true answer passes up through every level, so the whole walk ends, not just this branch.
    if (visit(child.get()) || Walk(child.get(), visit)) return true;
  }
  return false;
}

}  // namespace

GameObject* NodeVisitor::FindChild(GameObject* node, std::string_view name) {
  return FindChildInCondition(node, [name](GameObject* go) { return go->Name() == name; });
}

GameObject* NodeVisitor::FindChildInCondition(GameObject* node, const Condition& condition) {
  if (Empty(node) || !condition) return nullptr;
  GameObject* found = nullptr;
  // The comma expression records the match and answers true, so the first match in walk order
  // wins.
  Walk(node, [&](GameObject* go) { return condition(go) ? (found = go, true) : false; });
  return found;
}

void NodeVisitor::FindChildren(GameObject* node, std::string_view name, std::vector<GameObject*>& list) {
  FindChildrenInCondition(node, list, [name](GameObject* go) { return go->Name() == name; });
}

void NodeVisitor::FindChildrenInCondition(GameObject* node, std::vector<GameObject*>& list,
                                          const Condition& condition) {
  if (Empty(node) || !condition) return;
  Walk(node, [&](GameObject* go) {
    // Appends without clearing, so results of several searches can gather in one list; matches
    // nested below other matches are included.
    if (condition(go)) list.push_back(go);
    return false;
  });
}

void NodeVisitor::VisitChildren(GameObject* node, const std::function<void(GameObject*)>& fn) {
  if (Empty(node) || !fn) return;
  Walk(node, [&](GameObject* go) {
    fn(go);
    return false;
  });
}

void NodeVisitor::RemoveAllChildren(GameObject* node) {
  if (Empty(node)) return;
  // Goes through the direct children only, without the recursive walk.
  for (const auto& child : node->Children()) engine::Destroy(child.get());
}

GameObject* ScriptVisitor::FindChild(engine::Component* component, std::string_view name) {
  return Empty(component) ? nullptr : NodeVisitor::FindChild(component->gameObject(), name);
}

void ScriptVisitor::FindChildren(engine::Component* component, std::string_view name, std::vector<GameObject*>& list) {
  if (!Empty(component)) NodeVisitor::FindChildren(component->gameObject(), name, list);
}

GameObject* Node_Instantiate::Instantiate(GameObject* node) {
  return Empty(node) ? nullptr : engine::Instantiate(node);
}

GameObject* Node_Instantiate::Instantiate(GameObject* node, engine::Vector3 position, engine::Quaternion rotation) {
  GameObject* copy = Instantiate(node);
  if (!copy) return nullptr;
  // Both values are local, so they are relative to the copy's parent, not to the world.
  copy->transform()->SetLocalPosition(position);
  copy->transform()->SetLocalRotation(rotation);
  return copy;
}

void TransformExtension::ChangeParent(engine::Transform* transform, engine::Transform* parent, bool resetMat) {
  if (Empty(transform)) return;
  transform->SetParent(Empty(parent) ? nullptr : parent, true);
  // Without a reset, the local scale, rotation and position stay as SetParent left them.
  if (!resetMat) return;
  transform->SetLocalScale(engine::Vector3::One());
  transform->SetLocalEulerAngles({0, 0, 0});
  transform->SetLocalPosition({0, 0, 0});
}

void TransformExtension::Reset(engine::Transform* transform) {
  if (Empty(transform)) return;
  transform->SetLocalScale(engine::Vector3::One());
  transform->SetLocalRotation(engine::Quaternion::Identity());
  transform->SetLocalPosition({0, 0, 0});
}

uint8_t TransformExtension::GetActiveChildCount(engine::Transform* transform) {
  if (Empty(transform) || !transform->gameObject()) return 0;
  unsigned count = 0;
  for (const auto& child : transform->gameObject()->Children())
    if (!child->IsDestroyed() && child->ActiveSelf() && count < 255) ++count;
  // Counting stops at 255 so that this cast cannot wrap: 300 active children give 255, where a
  // plain cast would give 44.
  return static_cast<uint8_t>(count);
}

void Node_Hierarchy::ChangeParent(GameObject* node, GameObject* parent, bool resetMat) {
  if (Empty(node)) return;
  TransformExtension::ChangeParent(node->transform(), Empty(parent) ? nullptr : parent->transform(), resetMat);
}

void Node_Hierarchy::ChangeParent(GameObject* node, GameObject* parent, engine::Vector3 localPosition) {
  // Checked here as well as in the overload below, because the node is used again after that call
  // returns.
  if (Empty(node)) return;
  // No reset: only the position is set afterwards, and scale and rotation are left as reparenting
  // gives them.
  ChangeParent(node, parent, false);
  node->transform()->SetLocalPosition(localPosition);
}
