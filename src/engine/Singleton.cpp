/*
 * Does the object-tree work for the singleton templates without knowing their type: the caller
 * passes in functions that match, make and clone the component.
 */
#include "engine/Singleton.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine::detail {

namespace {

// GameObject::GetComponentInChildren without the type, active objects only.
Component* FindActiveInChildren(const GameObject* go, ComponentMatcher matches) {
  // An inactive object hides its whole subtree, so a component below it is not found.
  if (!go->ActiveInHierarchy()) return nullptr;
  // An object's own components are tried before those of its children.
  for (const auto& c : go->Components())
    if (!c->IsDestroyed() && matches(*c)) return c.get();
  for (const auto& child : go->Children()) {
    if (child->IsDestroyed()) continue;
    if (Component* found = FindActiveInChildren(child.get(), matches)) return found;
  }
  return nullptr;
}

}  // namespace

Component* FindActiveComponent(ComponentMatcher matches) {
  for (GameObject* root : GameObject::Roots())
    if (Component* found = FindActiveInChildren(root, matches)) return found;
  return nullptr;
}

Component* CreateSingletonHolder(const std::string& name, ComponentMaker make, ComponentCloner clone) {
  GameObject* go = GameObject::Create(name);
  DontDestroyOnLoad(go);
  return AddComponentErased(go, make, clone, nullptr);
}

void AddSingletonResetHook(void (*hook)()) { World::AddResetHook(hook); }

}  // namespace engine::detail
