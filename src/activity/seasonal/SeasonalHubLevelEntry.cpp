/*
 * Packs an event level's ids and boosts into the game scene's parameters and sends the scene state
 * machine there by way of the loading scene.
 */
#include "activity/seasonal/SeasonalHubLevelEntry.h"

#include <utility>

#include "analytics/GameBIManager.h"
#include "app/SceneFsm.h"
#include "engine/Log.h"
#include "world/EnterGameParm.h"
#include "world/UiLoadingController.h"

namespace Corvane::seasonal {

void EnterEventLevel(const char* window, int activityLevelId, int levelId, std::vector<BoostTypeEnum> boosts,
                     CorvaneKit::Storage::EActivityType activityType, const std::string& loadingPath,
                     std::vector<BoostTypeEnum> freeBoosts) {
  GameBIManager::Instance()->EnterLevel(activityLevelId, false);
  EnterGameParm parm;
  parm.BoostIds = std::move(boosts);
  parm.FreeBoostIds = std::move(freeBoosts);
  parm.LevelID = levelId;
  parm.ActivityLevelId = activityLevelId;
  parm.ActivityType = activityType;
  UiLoadingController::SetLoadingPrefab(loadingPath, false);
  // The entry report and the loading prefab are already done at this point, so without a state
  // machine those two stand and only the scene change is left out.
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {SceneType::Game, parm});
  else engine::Debug::LogError(std::string(window) + ": no scene state machine; the event level does not start");
}

}  // namespace Corvane::seasonal
