/*
 * Shows the guides for gaining the last key, unlocking the next world and entering that world's
 * first restaurant. The two queries decide whether a guide applies, but the routines do not ask
 * them, so the caller has to. Unlock and first-restaurant steps are a base plus the current world
 * id and so are remembered per world, while the last-key step has one id for all worlds. Each
 * guide sets CurrentStep before its request, and the callbacks lead on to the next window or
 * guide.
 */
#include "guide/world/NewWorldGuider.h"

#include <memory>
#include <string>

#include "analytics/RMBI.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/CommonUtilsLevels.h"
#include "config/WorldConfig.h"
#include "economy/currency/KeyModel.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/WorldModel.h"
#include "world/WorldStates.h"
#include "world/map/RestaurantController.h"
#include "world/map/WorldController.h"
#include "world/windows/NewRestaurantController.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

// Does nothing when the node is gone or carries no restaurant, so a late tap opens no window.
void OpenNewRestaurant(const engine::Ref<engine::GameObject>& node) {
  engine::GameObject* go = node.Get();
  RestaurantController* restaurant = go ? go->GetComponent<RestaurantController>() : nullptr;
  if (!restaurant) return;
  NewRestaurantController::Open(restaurant->MapId());
}

}  // namespace

WorldGuideManager* NewWorldGuider::_wgm() const { return WorldGuideManager::Instance(); }

int NewWorldGuider::CurrWorldId() { return ClientMgr::Instance()->CurrWorldId; }

// In world 2 this looks at world 3: its first map must not be in the unlock order yet, and the
// recorded keys must reach the number produced before world 3. A missing config, map or storage
// gives no.
bool NewWorldGuider::CanNewWorldBeUnlocked() const {
  const int w = CurrWorldId();
  if (_wgm()->IsFinished(kUnlockStepBase + w)) return false;
  auto next = WorldConfigManager::Instance()->GetWorldConfig(w + 1);
  if (!next || next->MapConfigs.empty() || !next->MapConfigs.front()) return false;
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  if (!cook) return false;
  if (cook->UpgradeData->MapUnlockOrder.Contains(next->MapConfigs.front()->MapId())) return false;
  return KeyModel::PlayerKeysRecord() >= CommonUtils::KeysProducedBeforeWorld(w + 1);
}

bool NewWorldGuider::Is1stTimeEnterNewWorld() const {
  const int w = CurrWorldId();
  // World 1 never counts as new, since nothing had to be unlocked to enter it.
  if (w < 2 || _wgm()->IsFinished(kFirstRestaurantStepBase + w)) return false;
  auto world = ClientMgr::Instance()->WorldModel();
  if (!world || world->Levels.empty() || !world->Levels.front()) return false;
  return world->Levels.front()->LevelState == LevelState::Normal;
}

engine::Routine NewWorldGuider::StartGuiderGotLastKey2UnlockNewWorld(engine::GameObject* target,
                                                                     std::function<void()> scrollAction) {
  // The raw pointer becomes a reference in the inner routine's parameter, so the target may vanish
  // during the waits. This routine ends when the inner one does.
  engine::RoutineHandle inner = StartRoutine(StartGuiderGotLastKey(target, std::move(scrollAction)));
  co_await inner;
}

engine::Routine NewWorldGuider::StartGuiderGotLastKey(engine::Ref<engine::GameObject> target,
                                                      std::function<void()> scrollAction) {
  co_await engine::EndOfFrame{};
  _wgm()->CurrentStep = StepId(GuideStepEnum::E_LastKey2NewWorldUnlock);
  if (scrollAction) scrollAction();
  // A frame passes between the scroll and reading the target, so the request is made after the
  // scroll action has run.
  co_await engine::EndOfFrame{};
  WorldGuideData data;
  data.step = StepId(GuideStepEnum::E_LastKey2NewWorldUnlock);
  data.isSave = true;
  data.target = target.Get();
  data.hasCircle = true;
  data.subStep = 1;
  data.callbackInside = [] {
    // The event goes out before the lobby is asked for the unlock guide; with no lobby in the
    // scene the chain ends here.
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("CLOSE_LEVEL_PROPERY_WINDOW"));
    if (WorldController* lobby = engine::FindObjectOfType<WorldController>()) lobby->StartGuiderUnlockNewWorld();
  };
  _wgm()->TryShowGuide(data, false);
}

engine::Routine NewWorldGuider::StartGuiderUnlockNewWorld(engine::Ref<engine::GameObject> target,
                                                          std::function<void()> callback) {
  co_await engine::EndOfFrame{};
  const int w = CurrWorldId();
  _wgm()->CurrentStep = kUnlockStepBase + w;
  // The event names the world to be unlocked, while the step is keyed by the current one: in world
  // 2 it carries "3" and the step is the base plus 2.
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_UNLOCK_WORLD_GUIDE, std::to_string(w + 1));
  WorldGuideData data;
  data.step = kUnlockStepBase + w;
  data.isSave = true;
  data.target = target.Get();
  data.tutorialId = 20001;
  data.hasCircle = true;
  data.subStep = 1;
  // An empty callback is replaced by one that does nothing, so the request holds something
  // callable either way.
  data.callbackInside = callback ? callback : [] {};
  _wgm()->TryShowGuide(data, false);
}

engine::Routine NewWorldGuider::StartGuiderNewWorld1stRestaurant(engine::Ref<engine::GameObject> target) {
  co_await engine::EndOfFrame{};
  // Worked out once and captured below, so a tap outside saves the step that was shown even if the
  // current world has changed since.
  const int step = kFirstRestaurantStepBase + CurrWorldId();
  _wgm()->CurrentStep = step;
  WorldGuideData data;
  data.step = step;
  data.isSave = true;
  data.target = target.Get();
  data.tutorialId = 20002;
  data.subStep = 1;
  data.showArrow = false;
  data.isTransparent = true;
  data.hasCircle = true;
  data.callbackInside = [target] { OpenNewRestaurant(target); };
  // Either tap opens the restaurant. On this path the step is saved, reported and hidden by hand
  // before the window opens.
  data.callbackOutside = [this, step, target] {
    WorldGuideManager* wgm = _wgm();
    wgm->SaveStep(step);
    wgm->SendBiEventOnCallBack();
    wgm->HideGuide();
    OpenNewRestaurant(target);
  };
  _wgm()->TryShowGuide(data, false);
}

}  // namespace Corvane
