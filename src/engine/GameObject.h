#pragma once
// Game objects: named nodes of the object tree that carry components.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

namespace detail {
class SubtreeChange;
}  // namespace detail

class GameObject : public Object {
 public:
  // Creates an active object under `parent` (or at the scene root). With
  // `rect` the object gets a RectTransform instead of a Transform.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr, bool rect = false);
  // Finds an active object anywhere by name, or by slash path from a root.
  static GameObject* FindInScene(std::string_view nameOrPath);
  // The root objects of the world (scene and persistent ones), in order.
  static std::vector<GameObject*> Roots();

  GameObject();
  ~GameObject() override;

  // Identity.
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Activity: active-self is this object's own switch; active-in-hierarchy
  // also needs every ancestor to be active.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Hierarchy.
  GameObject* Parent() const { return parent_; }
  // Re-parents (nullptr: to the root). With worldPositionStays the world
  // position, rotation and scale are kept; otherwise the local ones are.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
  // Finds a descendant by a slash-separated path of child names ("a/b/c").
  GameObject* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  GameObject* Root();
  bool IsChildOf(const GameObject* ancestor) const;

  Transform* transform() const { return transform_; }
  RectTransform* rectTransform() const { return detail::ComponentAs<RectTransform>(transform_); }

  // Components.
  template <class T> T* AddComponent();
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetOrAddComponent();
  // Searches this object and its descendants, depth first.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  // Adds a component by its registered class name; nullptr when unknown.
  Component* AddComponentByName(std::string_view typeName);
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  // Persistence across scene loads (applies to the object's root).
  bool IsPersistent() const;

  // Room for this many components (the transform included) and children,
  // for a builder that knows its counts before it adds them.
  void Reserve(std::size_t components, std::size_t children);

 private:
  friend class World;
  friend class Component;
  friend void DontDestroyOnLoad(GameObject*);
  friend GameObject* Instantiate(const GameObject*, GameObject*, bool);
  friend Component* detail::AddComponentErased(GameObject*, detail::ComponentMaker, detail::ComponentCloner,
                                               detail::ComponentMatcher);

  Component* Attach(std::shared_ptr<Component> component, std::shared_ptr<Component> (*cloner)(const Component&));
  // `top`: the change of the topmost object it reaches, when this object lies below it.
  void RefreshActiveInHierarchy(const detail::SubtreeChange* top = nullptr);
  std::vector<std::shared_ptr<GameObject>>& SiblingList() const;
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
  template <class T> T* FirstInChildren(bool includeInactive) const;

  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;  // always components_[0]
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

// The first active component of type T in the world, depth first from the roots.
template <class T>
T* FindObjectOfType() {
  for (GameObject* root : GameObject::Roots())
    if (T* found = root->GetComponentInChildren<T>(false)) return found;
  return nullptr;
}

// Destroys an object or component at the end of the current frame.
void Destroy(Object* object);
// Destroys at once (for scene unloads and tests; prefer Destroy in game code).
void DestroyImmediate(Object* object);
// Keeps the object's root alive across scene loads.
void DontDestroyOnLoad(GameObject* object);
// Copies an object tree with its components. The copy is named after the
// template with "(Clone)" appended.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr, bool worldPositionStays = false);

// ---- template implementations ----

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  if constexpr (std::is_base_of_v<Transform, T>) {
    // A transform is always there; asking for a RectTransform upgrades it.
    if (auto* existing = detail::ComponentAs<T>(transform_)) return existing;
  }
  auto component = std::make_shared<T>();
  T* raw = component.get();
  detail::NoteFrameHooks(raw);
  Attach(std::move(component), &detail::CloneComponent<T>);
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (!c->IsDestroyed())
      if (T* t = detail::ComponentAs<T>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->IsDestroyed())
      if (T* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetOrAddComponent() {
  if (T* existing = GetComponent<T>()) return existing;
  return AddComponent<T>();
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_)
    if (!c->IsDestroyed())
      if (T* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
  for (const auto& child : children_)
    if (!child->IsDestroyed()) child->CollectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::FirstInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (!child->IsDestroyed())
      if (T* t = child->FirstInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  return FirstInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go; go = go->parent_)
    if (T* t = go->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
