#pragma once
// Small helpers the gallery windows share: children by path, texts, buttons,
// and the stand-ins for windows that are not built yet (opened by path when
// their layout exists, else one warning per path).
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace Corvane {
class UIWindow;
}

namespace Corvane::GalleryUi {

engine::GameObject* Child(engine::Transform* root, std::string_view path);
template <class T>
T* ChildComponent(engine::Transform* root, std::string_view path);
void SetActive(engine::Transform* root, std::string_view path, bool active);
void SetText(engine::Transform* root, std::string_view path, const std::string& text);
// Drops the localization term of the text's object, so it keeps what code writes.
void ClearTerm(engine::Text* text);
// Shows `value` as plain text: the term is dropped first.
void SetPlainText(engine::Text* text, const std::string& value);
// Wires the button at `path` (none: the root's own) to `action`; false without one.
bool OnClick(engine::Transform* root, std::string_view path, std::function<void()> action);
// The current language's text of a key ("&key." prefix optional).
std::string Text(const std::string& key);
void PlaySound(const std::string& name);

}  // namespace Corvane::GalleryUi
