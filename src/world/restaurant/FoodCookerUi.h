#pragma once
// Small lookups shared by the upgrade tab's cells and panels: a component of a
// child by path, showing and hiding, an item picture from its map's atlas, and
// the localized text of a key.
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {
class Image;
}

namespace Corvane::FoodCookerUi {

// The component C of the child at `path` under `root`; null when either is missing.
template <class C>
C* Child(engine::Transform* root, std::string_view path) {
  if (!root) return nullptr;
  engine::Transform* found = path.empty() ? root : root->Find(path);
  if (!found) return nullptr;
  if constexpr (std::is_same_v<C, engine::GameObject>) {
    return found->gameObject();
  } else if constexpr (std::is_same_v<C, engine::Transform>) {
    return found;
  } else {
    return found->gameObject()->GetComponent<C>();
  }
}

void SetVisible(engine::GameObject* go, bool visible);
bool IsVisible(const engine::GameObject* go);

// "Map{id}Atlas/Map{id}Atlas".
std::string MapAtlas(int mapId);
inline constexpr const char* kUpgradeCommonAtlas = "UpgradeCommon/UpgradeCommon";
// The sprite `name` of `atlas` in `image`; a name that is not one bare name
// (a table typo, a path) is refused with a log and clears the picture.
void SetSprite(engine::Image* image, const std::string& atlas, const std::string& name);

std::string Localize(std::string_view key);

}  // namespace Corvane::FoodCookerUi
