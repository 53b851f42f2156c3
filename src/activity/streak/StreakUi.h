#pragma once
// Small helpers the streak and combo-master windows and widgets share: the
// child at a path below a root, and setting what it shows. A missing child
// or component changes nothing.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Fwd.h"

namespace Corvane::StreakUi {

engine::GameObject* Child(engine::Transform* root, std::string_view path);
void OnClick(engine::Transform* root, std::string_view path, std::function<void()> fn);
void SetText(engine::Transform* root, std::string_view path, const std::string& text);
void SetLocalized(engine::Transform* root, std::string_view path, const std::string& key);
// The localized text of `key` with {0} replaced by `arg`.
std::string Format(const std::string& key, const std::string& arg);
void Show(engine::Transform* root, std::string_view path, bool shown);
bool Shown(engine::Transform* root, std::string_view path);
void SetSprite(engine::Transform* root, std::string_view path, const std::string& atlas, const std::string& sprite);
void SetBar(engine::Transform* root, std::string_view path, float value);     // a slider's value
void SetFill(engine::Transform* root, std::string_view path, float value);    // a filled image's amount
void SetScrollbar(engine::Transform* root, std::string_view path, float size);  // a scrollbar's size
// Plays an animator state of the child; false when there is none.
bool Play(engine::Transform* root, std::string_view path, const std::string& state);
bool InLevelScene();
bool InLobbyScene();
// A lobby list button's frame. While its event is closed an active button asks
// the list to remove it (`buttonType`, a list button type) and this is false;
// otherwise true once a second (`tick` adds up the frames), when the button's
// time left is due.
bool ListButtonTick(engine::GameObject* button, bool opened, int buttonType, float& tick);

}  // namespace Corvane::StreakUi
