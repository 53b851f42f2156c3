#include "activity/treasure/EndlessTreasureWindows.h"

#include <any>

#include "activity/treasure/EndlessTreasureModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::EndlessTreasureMainUIController, EndlessTreasureMainUIController);

namespace Corvane {

namespace Define = EndlessTreasureActivityDefine;

EndlessTreasureMainUIController* EndlessTreasureMainUIController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<EndlessTreasureMainUIController>(Define::PATH_MAIN, UIWindowType::PopupTip,
                                                                            {std::any(isAuto)});
}

void EndlessTreasureMainUIController::RefreshIfOpen(int chestId) {
  auto* window = UIManager::Instance()->GetUIWindow<EndlessTreasureMainUIController>(Define::PATH_MAIN);
  if (window && window->mIsOpen) window->RefreshGetRewardFinishUI(chestId);
}

void EndlessTreasureMainUIController::PrivateAwake() {}

void EndlessTreasureMainUIController::RefreshGetRewardFinishUI(int) {}

void EndlessTreasureMainUIController::Update() {
  _timer -= engine::Time::DeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  if (EndlessTreasureActivityModel::Instance()->CurrentState() != EndlessTreasureState::Open)
    CloseWindowWithinUIMgr(true);
}

}  // namespace Corvane
