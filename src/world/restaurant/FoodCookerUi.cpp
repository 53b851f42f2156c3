/*
 * Wraps engine, resource and localization calls for the upgrade tabs, tolerating null objects in
 * the visibility and sprite helpers.
 */
#include "world/restaurant/FoodCookerUi.h"

#include "assets/ResourcesManager.h"
#include "assets/SafeNames.h"
#include "config/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"

namespace Corvane::FoodCookerUi {

void SetVisible(engine::GameObject* go, bool visible) {
  // SetActive is called only on a real change, so repeated refreshes do not switch the object
  // again.
  if (go && go->ActiveSelf() != visible) go->SetActive(visible);
}

bool IsVisible(const engine::GameObject* go) { return go && go->ActiveSelf(); }

std::string MapAtlas(int mapId) {
  // Map 3 gives "Map3Atlas/Map3Atlas".
  const std::string name = "Map" + std::to_string(mapId) + "Atlas";
  return name + "/" + name;
}

void SetSprite(engine::Image* image, const std::string& atlas, const std::string& name) {
  if (!image) return;
  if (!CorvaneKit::Asset::IsBareName(name)) {
    engine::Debug::LogError("[upgrade] sprite name \"" + name + "\" of atlas " + atlas + " is refused");
    // Clearing keeps the previous item's picture from staying under the new item's name.
    image->SetSprite(nullptr);
    return;
  }
  image->SetSprite(CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(atlas, name));
}

std::string Localize(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }

}  // namespace Corvane::FoodCookerUi
