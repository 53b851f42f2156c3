#pragma once
// Small helpers the event scene's windows share: children by path, texts,
// shown flags, button wiring, animator states, the event's layouts as
// components ("UI/" + the event's UI folder + name) and localized texts.
// Every helper is a no-op (or answers empty) for a missing child.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane::roguelike_ui {

engine::GameObject* Find(engine::GameObject* root, std::string_view path);
void SetText(engine::GameObject* root, std::string_view path, const std::string& text);
std::string TextOf(engine::GameObject* root, std::string_view path);
void Show(engine::GameObject* root, std::string_view path, bool shown);
bool Shown(engine::GameObject* root, std::string_view path);
void OnClick(engine::GameObject* root, std::string_view path, std::function<void()> fn);
// The same on children a window's view has bound (a null one is skipped).
void SetText(engine::Text* text, const std::string& value);
void Show(engine::GameObject* go, bool shown);
void OnClick(engine::Button* button, std::function<void()> fn);
void SetSprite(engine::Image* image, const std::string& atlasPath, const std::string& name);
// Plays the state from its start on a bound animator, when it has the state.
void Play(engine::Animator* animator, std::string_view state);
// Runs `fn` on the window at each click of the bound button, while the window lives.
template <class W>
void Wire(W* window, engine::Button* button, void (W::*fn)()) {
  engine::Ref<W> self(window);
  OnClick(button, [self, fn] {
    if (W* w = self.Get()) (w->*fn)();
  });
}
// Runs the button's click actions as a tap would; false without a button.
bool Press(engine::GameObject* root, std::string_view path);
// Shows the sprite `name` of the atlas `atlasPath` on the child's image.
void SetSprite(engine::GameObject* root, std::string_view path, const std::string& atlasPath, const std::string& name);
// Plays the state from its start on the child's animator, when it has one.
void Play(engine::GameObject* root, std::string_view path, std::string_view state);
// The rectangle on the screen (through its root canvas), as min and max.
std::pair<engine::Vector2, engine::Vector2> ScreenRect(engine::RectTransform* rt);
bool ContainsScreenPoint(engine::RectTransform* rt, engine::Vector2 screen);
// The event's UI folder ("" while the event has none).
std::string Folder();
// Instantiates "UI/" + folder + name under `parent` and localizes its texts.
engine::GameObject* Instantiate(const std::string& name, engine::GameObject* parent);
std::string Loc(std::string_view key);
// Localized text with "{0}" replaced by `arg`.
std::string LocFormat(std::string_view key, const std::string& arg);
// The offline notice of purchase buttons; true when the device is offline.
bool BlockedOffline();

}  // namespace Corvane::roguelike_ui
