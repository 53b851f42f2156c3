/*
 * Decides between entering the next world and offering it in a window, from the unlock state at
 * the time of the call.
 */
#include "world/map/GotoNextWorldHelper.h"

#include "analytics/RMBI.h"
#include "ui/ExtendMethods.h"
#include "world/ClientMgr.h"
#include "world/UiLoadingController.h"
#include "world/windows/UINewWorldController.h"

namespace Corvane {

bool GotoNextWorldHelper::CanGotoNextWorld() { return ClientMgr::Instance()->IsNextWorldUnlocked(); }

void GotoNextWorldHelper::GotoNextWorld(bool isGuide, const std::string& bi) {
  ClientMgr* mgr = ClientMgr::Instance();
  const int current = mgr->CurrWorldId;
  // From world 2 this gives 3, with "UI/Common/World2Loading_2" as the loading screen, which has
  // to be set before BeforeEnterWorld starts the trip.
  const int next = current + 1;
  if (!CanGotoNextWorld()) {
    UINewWorldController::Open(next, isGuide);
    return;
  }
  // Both directions between two worlds show the lower world's loading screen.
  UiLoadingController::SetLoadingPrefab(ExtendMethods::FormatText("UI/Common/World{0}Loading_2", current), true);
  ::EnterWorldParm parm;
  parm.WorldId = next;
  mgr->BeforeEnterWorld(parm);
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_ENTER_WORLD, std::to_string(next), bi);
}

}  // namespace Corvane
