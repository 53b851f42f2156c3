#pragma once
// Small lookups of a layout's children by path, for the shared event parts
// that find their nodes themselves: the child, its component (added when
// missing, where asked), its rect, and showing or hiding it. Every call
// takes none for a missing node and then does nothing.
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Corvane::uinode {

inline engine::Transform* Child(engine::Transform* t, std::string_view path) { return t ? t->Find(path) : nullptr; }
template <class C>
C* At(engine::Transform* t, std::string_view path) {
  engine::Transform* c = Child(t, path);
  return c ? c->gameObject()->GetComponent<C>() : nullptr;
}
template <class C>
C* AtOrAdd(engine::Transform* t, std::string_view path) {
  engine::Transform* c = Child(t, path);
  return c ? c->gameObject()->GetOrAddComponent<C>() : nullptr;
}
inline engine::RectTransform* RectAt(engine::Transform* t, std::string_view path) {
  return dynamic_cast<engine::RectTransform*>(Child(t, path));
}
inline engine::RectTransform* RectOf(engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}
inline void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
inline void Show(engine::Component* c, bool on) { Show(c ? c->gameObject() : nullptr, on); }

}  // namespace Corvane::uinode
