#include "activity/flipcard/FlipCardWindows.h"

#include "activity/flipcard/FlipCardLobby.h"
#include "activity/flipcard/ThanksgivingActivityModel.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"

namespace Corvane {

void InstallFlipCardWindows() {
  FlipCardWindows& w = FlipCardWindows::Instance();
  w.openNotice = [](bool hidePlayButton) { ThanksgivingNoticeController::Open(hidePlayButton); };
  w.openCommonReward = [](int rewardId, int amount) { CommonGetRewardController::Open({{rewardId, amount}}); };
  w.closeAllWindows = [] { UIManager::Instance()->CloseAllWindows(true); };
}

}  // namespace Corvane
