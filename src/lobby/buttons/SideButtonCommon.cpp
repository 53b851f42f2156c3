/*
 * Turns a layout name into a localized object under the list's content, stopping at the first step
 * that fails.
 */
#include "lobby/buttons/SideButtonCommon.h"

#include "assets/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "ui/UIRoot.h"

namespace Corvane::sidebuttons {

engine::GameObject* BuildLayout(const char* layout, engine::Transform* parent) {
  // Checked before instantiating, because the parent's game object is what the layout is built
  // under.
  if (!parent) {
    engine::Debug::LogError(std::string("side button: no list content for ") + layout);
    return nullptr;
  }
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(layout, parent->gameObject());
  if (!go) {
    engine::Debug::LogError(std::string("side button: cannot build ") + layout);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go;
}

}  // namespace Corvane::sidebuttons
