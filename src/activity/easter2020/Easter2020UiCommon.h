#pragma once
// Small helpers of the Easter windows: finding texts, images and buttons by
// path (a missing one is logged, never a crash), localized texts and tips.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {
class UIWindow;
}

namespace Corvane::easter2020ui {

engine::Text* TextAt(engine::GameObject* root, std::string_view path);
engine::Image* ImageAt(engine::GameObject* root, std::string_view path);
engine::Button* ButtonAt(engine::GameObject* root, std::string_view path);
// Sets the text at `path` when there is one.
void SetText(engine::GameObject* root, std::string_view path, const std::string& text);
void SetActive(engine::GameObject* root, std::string_view path, bool active);
// Adds `fn` to the button at `path`; a missing button is logged.
void WireButton(engine::GameObject* root, std::string_view path, std::function<void()> fn);
void SetInteractable(engine::GameObject* root, std::string_view path, bool interactable);
// The same on children a window's view has bound (a null one is skipped).
void SetText(engine::Text* text, const std::string& value);
void SetActive(engine::GameObject* go, bool active);
void WireButton(engine::Button* button, std::function<void()> fn);
void SetInteractable(engine::Button* button, bool interactable);
// A button step that calls `fn` on `self` while it lives: a destroyed window's
// tap does nothing, and so does one that `blocked` (when given) refuses.
template <class T>
std::function<void()> Member(T* self, void (T::*fn)(),
                             std::type_identity_t<std::function<bool(const T&)>> blocked = {}) {
  engine::Ref<T> ref = self;
  return [ref, fn, blocked = std::move(blocked)] {
    if (ref && !(blocked && blocked(*ref.Get()))) ((*ref.Get()).*fn)();
  };
}
// The object of a bound component, or none.
template <class C>
engine::GameObject* Go(const engine::Ref<C>& c) {
  return c ? c->gameObject() : nullptr;
}
std::string Localized(std::string_view key);
// The localized `key` with {0} = value.
std::string Format(std::string_view key, int value);
// The common tip box pointing at `node` with the localized `key`.
void ShowTip(engine::GameObject* node, std::string_view key);
// The common open tween of the window's child `node` (nothing without it).
void TweenIn(UIWindow* window, std::string_view node);
// Tweens the window's child `node` out, then closes (and destroys) the
// window and runs `then`; without the node at once.
void TweenCloseThen(UIWindow* window, std::string_view node, std::function<void()> then = {});
// The same on a bound node.
void TweenIn(engine::Transform* node);
void TweenCloseThen(UIWindow* window, engine::Transform* node, std::function<void()> then = {});

}  // namespace Corvane::easter2020ui
