#include "activity/seasonal/SeasonalLevelWindows.h"

#include <utility>

#include "activity/easter2020/Easter2020LevelWindows.h"
#include "activity/halloween2020/Halloween2020Hud.h"
#include "analytics/GameBIManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"

namespace Corvane::seasonal {

EventLevelWindowsSetup LuckyDaysSetup(std::string folder, const std::string& edition, std::string pauseLayout,
                                      std::function<bool()> multiplied) {
  EventLevelWindowsSetup s;
  s.folder = std::move(folder);
  s.completedLayout = edition + "LevelCompletedUI";
  s.failedLayout = edition + "LevelFailedUI";
  s.startLayout = edition + "StartUI";
  s.pauseLayout = std::move(pauseLayout);
  s.multiplied = std::move(multiplied);
  auto none = [] { return 0; };
  s.levelsWon = none;
  s.levelCount = none;
  s.leftToNextReward = none;
  s.nextRewardLevels = none;
  return s;
}

bool EnergyOrOffer() {
  EnergyModel* energy = EnergyModel::Instance();
  if (energy->EnergyNumber() > 0 || energy->IsEnergyUnlimited()) return true;
  UIManager::Instance()->OpenWindow("Common/BuyEnergy", UIWindowType::PopupTip);
  return false;
}

std::vector<BoostTypeEnum> ChosenAndStreakBoosts(const Halloween2020LevelBoosts* panel) {
  std::vector<BoostTypeEnum> boosts;
  if (panel)
    for (int id : panel->SelectedBoosts) boosts.push_back(static_cast<BoostTypeEnum>(id));
  for (BoostTypeEnum buff : LevelUiServices::Events().WinStreakActivedBuffs()) boosts.push_back(buff);
  return boosts;
}

void RetryInPlace(UIWindow& window, int activityLevelId, const std::vector<BoostTypeEnum>& boosts) {
  window.CloseWindowWithinUIMgr(true, false);
  GameBIManager::Instance()->EnterLevel(activityLevelId, true);
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameReset, boosts, std::vector<BoostTypeEnum>{});
}

}  // namespace Corvane::seasonal
