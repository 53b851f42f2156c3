/*
 * Supplies the bodies behind the hub's activity type, the entry into its scene and the news of a
 * completed run. Each goes through the edition's Model, its Bi analytics or the game's singletons,
 * and the only member written here is _openLevelStartWindow.
 */
#pragma once
// The steps of SeasonalHubModelHelper; included by the edition's model
// source, which instantiates the helper once.
#include <memory>

#include "activity/seasonal/SeasonalHubModelHelper.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "guide/world/WorldGuideManager.h"
#include "world/ClientMgr.h"
#include "world/UiLoadingController.h"

namespace Corvane {

template <class Model, class Bi, int kEntryGuide>
EActivityType SeasonalHubModelHelper<Model, Bi, kEntryGuide>::CurrentActivityType() {
  // The state decides first: while it is None the model's own ActivityType is not read.
  return CurrentState() == ActivityState::None ? ActivityTypes::NONE : Model::Instance()->ActivityType;
}

template <class Model, class Bi, int kEntryGuide>
void SeasonalHubModelHelper<Model, Bi, kEntryGuide>::EnterActivityScene(bool openLevelStartWindow) {
  _openLevelStartWindow = openLevelStartWindow;
  UiLoadingController::SetLoadingPrefab(Model::Instance()->GetLoadingResPath(), false);
  ::EnterWorldParm parm;
  parm.WorldId = ClientMgr::Instance()->CurrWorldId;
  parm.RecommendLevel = false;
  ClientMgr::Instance()->BeforeEnterWorld(parm);
  // Without a guide manager the step is skipped, and the world entry begun above is unaffected.
  if (auto* guide = WorldGuideManager::Instance()) guide->SaveStep(kEntryGuide);
}

template <class Model, class Bi, int kEntryGuide>
void SeasonalHubModelHelper<Model, Bi, kEntryGuide>::OnSnowCompleted() {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>());
  Bi::Completed();
}

}  // namespace Corvane
