#include "activity/seasonal/SeasonalHubBadge.h"

#include <string>

#include "assets/ResourcesManager.h"
#include "engine/Log.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace Corvane {

engine::GameObject* seasonalbadge::MakeLayout(engine::GameObject* parent, const char* layout, const char* name) {
  if (!parent) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(layout, parent);
  if (!go) {
    engine::Debug::LogError(std::string(name) + ": the layout does not load");
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go;
}

void seasonalbadge::CloseAllWindows() { UIManager::Instance()->CloseAllWindows(true); }

}  // namespace Corvane
