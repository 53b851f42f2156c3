/*
 * Finds a window's children by path and reads, writes or wires the component found there. The path
 * helpers all go through Child, so a null root, an absent path or a missing component ends as
 * null, false or no action. Labels that code writes first have their localization term emptied.
 */
#include "gallery/ui/GalleryUiParts.h"

#include <set>

#include "app/AudioManager.h"
#include "app/CommonUtilsUiRoot.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"

namespace Corvane::GalleryUi {

engine::GameObject* Child(engine::Transform* root, std::string_view path) {
  if (!root) return nullptr;
  // An empty path stands for the root itself; that is how OnClick reaches a button sitting on the
  // root.
  engine::Transform* t = path.empty() ? root : root->Find(path);
  return t ? t->gameObject() : nullptr;
}

template <class T>
T* ChildComponent(engine::Transform* root, std::string_view path) {
  engine::GameObject* go = Child(root, path);
  return go ? go->GetComponent<T>() : nullptr;
}
// The template body is visible only in this file, so other files link against these
// instantiations. Another component type needs its own line here, or its callers fail to link.
template engine::Button* ChildComponent<engine::Button>(engine::Transform*, std::string_view);
template engine::Toggle* ChildComponent<engine::Toggle>(engine::Transform*, std::string_view);
template engine::Image* ChildComponent<engine::Image>(engine::Transform*, std::string_view);
template engine::Text* ChildComponent<engine::Text>(engine::Transform*, std::string_view);
template engine::ScrollRect* ChildComponent<engine::ScrollRect>(engine::Transform*, std::string_view);
template engine::Slider* ChildComponent<engine::Slider>(engine::Transform*, std::string_view);

void SetActive(engine::Transform* root, std::string_view path, bool active) {
  if (engine::GameObject* go = Child(root, path)) go->SetActive(active);
}

void SetText(engine::Transform* root, std::string_view path, const std::string& text) {
  if (auto* t = ChildComponent<engine::Text>(root, path)) t->SetText(text);
}

void ClearTerm(engine::Text* text) {
  if (!text) return;
  if (auto* localize = text->gameObject()->GetComponent<AbstractLocalize>()) localize->SetTerm({});
}

void SetPlainText(engine::Text* text, const std::string& value) {
  if (!text) return;
  ClearTerm(text);
  text->SetText(value);
}

// Without a button the action is dropped, and the false result is the only sign of it.
bool OnClick(engine::Transform* root, std::string_view path, std::function<void()> action) {
  auto* button = ChildComponent<engine::Button>(root, path);
  if (!button) return false;
  CommonUtils::AddClickListener(button, std::move(action));
  return true;
}

std::string Text(const std::string& key) { return LocalizationManager::Instance().GetLocalizedString(key); }

void PlaySound(const std::string& name) { AudioManager::PlaySound(name); }

}  // namespace Corvane::GalleryUi
