#include "boot/LevelServices.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "guide/level/GameGuideManager.h"
#include "level/LevelDriverSeams.h"
#include "level/SceneFsmGame.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/customers/CustomerManager.h"
#include "level/pool/GameItemPool.h"
#include "level/pool/PoolEventHooks.h"
#include "level/robot/RobotController.h"
#include "level/ui/GameUIController.h"
#include "level/ui/LevelEndWindows.h"
#include "level/ui/MoreguestBundleModel.h"
#include "world/restaurant/LevelStart2PlaySeams.h"

namespace app {

void InstallLevelServices() {
  using namespace Corvane;
  LevelDriverServices services = SceneFsmGame::Services();
  services.makeCustomerManager = []() -> std::unique_ptr<ICustomerManager> { return std::make_unique<CustomerManager>(); };
  services.makeRobot = []() -> std::unique_ptr<IRobotController> { return std::make_unique<RobotController>(); };
  // The level-end windows keep no state of their own: one for the process.
  static LevelEndWindows endWindows;
  services.endWindows = &endWindows;
  SceneFsmGame::SetServices(std::move(services));
  // The level tutorial and the idle hint, for the driver and the desk.
  GameGuideManager::InstallLevelServices();

  PoolEventHooks hooks = GameItemPool::EventHooks();
  hooks.AddGameUIController = [](engine::GameObject* hud) -> IGameUIController* {
    return hud ? hud->AddComponent<GameUIController>() : nullptr;
  };
  GameItemPool::SetEventHooks(std::move(hooks));

  // The start panel opened over a failed level restarts it on the level's bus.
  LevelRestart::Set([](const std::vector<BoostTypeEnum>& boosts, const std::vector<BoostTypeEnum>& freeBoosts) {
    GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameReset, boosts, freeBoosts);
  });
  // The store delivers a bought more-guests bundle through the bundle's model.
  MoreguestBundleModel::InstallDelivery();
}

}  // namespace app
