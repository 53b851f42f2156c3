/*
 * Builds a layout and localizes it before the caller gets it, or logs the failure and returns
 * null.
 */
#include "activity/ui/LayoutUnder.h"

#include "assets/ResourcesManager.h"
#include "ui/UIRoot.h"

namespace Corvane::activityui {

engine::GameObject* MakeLayout(engine::GameObject* parent, std::string_view path, std::string_view failure,
                               engine::LogType level) {
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent);
  if (!go) {
    if (failure.empty()) return nullptr;
    switch (level) {
      case engine::LogType::Log: engine::Debug::Log(failure); break;
      case engine::LogType::Warning: engine::Debug::LogWarning(failure); break;
      // Error and any other level end up here.
      default: engine::Debug::LogError(failure); break;
    }
    return nullptr;
  }
  // Texts the caller sets afterwards are not touched by this pass.
  UIRoot::LocalizePlainTexts(go);
  return go;
}

}  // namespace Corvane::activityui
