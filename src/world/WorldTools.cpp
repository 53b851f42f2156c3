/*
 * Opens the restaurant window for a map from code and reads the texts visible under an object.
 * OpenRestaurantWindow resolves world and restaurant first, fills an EnterRestaurantParm, opens
 * the window and hands it the parameters through Init; ShownTexts only reads.
 */
#include "world/WorldTools.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"
#include "world/EnterRestaurantParm.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"
#include "world/restaurant/LevelPropertyController.h"

namespace Corvane::WorldTools {

LevelPropertyController* OpenRestaurantWindow(int mapId, OpenLevelUIEvent::Tab tab, std::shared_ptr<LevelModel> level) {
  auto world = ClientMgr::Instance()->WorldModel();
  // A missing world and an unknown map both end as a null restaurant, so the one test below covers
  // both.
  auto restaurant = world ? world->GetRestaurantModelById(mapId) : nullptr;
  if (!restaurant) {
    engine::Debug::LogError("WorldTools: map " + std::to_string(mapId) + " is no restaurant of the current world");
    return nullptr;
  }
  auto parm = std::make_shared<EnterRestaurantParm>();
  parm->worldModel = world;
  parm->restaurantModel = restaurant;
  parm->MapId = mapId;
  parm->targetLevelModel = std::move(level);
  parm->tab = tab;
  auto* window =
      UIManager::Instance()->OpenWindow<LevelPropertyController>(LevelPropertyController::kPath, UIWindowType::Normal);
  if (!window) {
    engine::Debug::LogError("WorldTools: the restaurant window did not open");
    return nullptr;
  }
  window->Init(parm);
  return window;
}

std::vector<std::string> ShownTexts(const engine::GameObject* root) {
  std::vector<std::string> texts;
  if (!root || !root->ActiveInHierarchy()) return texts;
  // Active state is tested per text as well, since a hidden child can sit under a visible root.
  for (const engine::Text* text : root->GetComponentsInChildren<engine::Text>())
    if (text && text->gameObject()->ActiveInHierarchy() && !text->text().empty()) texts.push_back(text->text());
  return texts;
}

}  // namespace Corvane::WorldTools
