#pragma once
// Helpers on the object tree: searching and visiting descendants, copying,
// reparenting and resetting, and getting or adding components. A missing (or
// destroyed) object, component or transform means nothing to do: the result
// is empty. "Descendants in pre-order": each child in order, followed at once
// by its own descendants; the starting node itself is never included.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace app::detail {
inline bool Empty(const engine::Object* o) { return !o || o->IsDestroyed(); }
}  // namespace app::detail

class NodeVisitor {
 public:
  using Condition = std::function<bool(engine::GameObject*)>;

  // The first descendant whose name equals `name` exactly.
  static engine::GameObject* FindChild(engine::GameObject* node, std::string_view name);
  static engine::GameObject* FindChildInCondition(engine::GameObject* node, const Condition& condition);
  // Appends every match, matches inside matches too.
  static void FindChildren(engine::GameObject* node, std::string_view name, std::vector<engine::GameObject*>& list);
  static void FindChildrenInCondition(engine::GameObject* node, std::vector<engine::GameObject*>& list,
                                      const Condition& condition);
  // The T component of the first descendant that has one (active or not).
  template <class T>
  static T* FindComponentInChildren(engine::GameObject* node) {
    engine::GameObject* found =
        FindChildInCondition(node, [](engine::GameObject* go) { return go->GetComponent<T>() != nullptr; });
    return found ? found->GetComponent<T>() : nullptr;
  }
  // The T component of the node at the "/"-joined `path` below `root`; null
  // when the node or its component is missing.
  template <class T>
  static T* FindComponentAt(engine::Transform* root, std::string_view path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
  static void VisitChildren(engine::GameObject* node, const std::function<void(engine::GameObject*)>& fn);
  // Destroys every direct child at the end of the frame (listed until then).
  static void RemoveAllChildren(engine::GameObject* node);
};

class ScriptVisitor {
 public:
  static engine::GameObject* FindChild(engine::Component* component, std::string_view name);
  static void FindChildren(engine::Component* component, std::string_view name,
                           std::vector<engine::GameObject*>& list);
};

class Node_Instantiate {
 public:
  // A copy of the node with its descendants and components.
  static engine::GameObject* Instantiate(engine::GameObject* node);
  // The same, then its local position and rotation set.
  static engine::GameObject* Instantiate(engine::GameObject* node, engine::Vector3 position,
                                         engine::Quaternion rotation);
};

class TransformExtension {
 public:
  // Makes `parent` (none: the top level) the parent, keeping the world
  // placement; with resetMat the local scale, angles and position are then
  // reset to 1, 0 and 0.
  static void ChangeParent(engine::Transform* transform, engine::Transform* parent, bool resetMat);
  // Local scale 1, identity rotation, local position 0.
  static void Reset(engine::Transform* transform);
  // How many children have their own active flag set, at most 255.
  static uint8_t GetActiveChildCount(engine::Transform* transform);
};

class Node_Hierarchy {
 public:
  static void ChangeParent(engine::GameObject* node, engine::GameObject* parent, bool resetMat);
  // Reparents keeping the world placement, then sets the local position.
  static void ChangeParent(engine::GameObject* node, engine::GameObject* parent, engine::Vector3 localPosition);
};

class Node_Script {
 public:
  template <class T>
  static T* GetOrCreateComponent(engine::GameObject* node) {
    return app::detail::Empty(node) ? nullptr : node->GetOrAddComponent<T>();
  }
  template <class T>
  static T* SafeGetComponent(engine::GameObject* node) {
    return app::detail::Empty(node) ? nullptr : node->GetComponent<T>();
  }
};

class Component_Extension {
 public:
  template <class T>
  static T* GetOrCreateComponent(engine::Component* component) {
    return app::detail::Empty(component) ? nullptr : Node_Script::GetOrCreateComponent<T>(component->gameObject());
  }
  template <class T>
  static T* SafeGetComponent(engine::Component* component) {
    return app::detail::Empty(component) ? nullptr : Node_Script::SafeGetComponent<T>(component->gameObject());
  }
};

class Script_Script {
 public:
  // A new T on the script's object, even when it has one.
  template <class T>
  static T* AddComponent(engine::Component* script) {
    return app::detail::Empty(script) || !script->gameObject() ? nullptr : script->gameObject()->AddComponent<T>();
  }
  template <class T>
  static T* GetComponent(engine::Component* script) {
    return app::detail::Empty(script) || !script->gameObject() ? nullptr : script->gameObject()->GetComponent<T>();
  }
};
