/*
 * Takes the player back to the world before the current one when its button is clicked. It picks
 * the loading screen, enters the world and then reports the trip to analytics.
 */
#include "world/map/GotoWorldButtonController.h"

#include <string>

#include "analytics/RMBI.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "ui/ExtendMethods.h"
#include "world/ClientMgr.h"
#include "world/UiLoadingController.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(GotoWorldButtonController);

void GotoWorldButtonController::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    engine::Ref<GotoWorldButtonController> self = this;
    button->onClick.Add([self] {
      if (auto* controller = self.Get()) controller->GotoWorld();
    });
  }
}

void GotoWorldButtonController::GotoWorld() {
  ClientMgr* mgr = ClientMgr::Instance();
  const int previous = mgr->CurrWorldId - 1;
  // World ids start at 1 here: from world 1 the result is 0, so the tap only logs a warning.
  if (previous < 1) {
    engine::Debug::LogWarning("GotoWorldButtonController: world " + std::to_string(mgr->CurrWorldId) +
                              " has no world before it");
    return;
  }
  // From world 3 this loads "UI/Common/World2Loading_2", the same screen as the trip from 2 to 3.
  UiLoadingController::SetLoadingPrefab(ExtendMethods::FormatText("UI/Common/World{0}Loading_2", previous), true);
  ::EnterWorldParm parm;
  parm.WorldId = previous;
  parm.Navigate = true;
  mgr->BeforeEnterWorld(parm);
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_ENTER_WORLD, std::to_string(previous), "lobby");
}

}  // namespace Corvane
