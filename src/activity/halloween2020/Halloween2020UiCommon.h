#pragma once
// What the Halloween 2020 windows share: closing a window after the closing
// tween of one of its nodes, showing an optional object. Main thread only.
#include <functional>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Corvane {
class UIWindow;
}

namespace Corvane::halloween2020ui {

// Tweens `node` of `window` out, then closes (and destroys) the window and
// runs `then`; without the node it closes at once.
void TweenCloseThen(UIWindow* window, const char* node, std::function<void()> then = {});
// Shows or hides the object when there is one.
void Show(engine::GameObject* go, bool on);
inline void Show(engine::Transform* t, bool on) { Show(t ? t->gameObject() : nullptr, on); }
// The child at `path` of `t`, and its T; none when either is missing.
inline engine::Transform* Child(engine::Transform* t, std::string_view path) { return t ? t->Find(path) : nullptr; }
template <class T>
T* At(engine::Transform* t, std::string_view path) {
  engine::Transform* c = Child(t, path);
  return c ? c->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace Corvane::halloween2020ui
