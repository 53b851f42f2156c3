/*
 * Gathers the stateless steps that seasonal start, retry and end windows call around a level.
 * Before a play, EnergyOrOffer decides whether to go on and ChosenAndStreakBoosts builds the list
 * that RetryInPlace can hand to the restarted level. The rest fills a hub's window set-up, builds
 * titles, sends the result event and offers the piggy bank. Nothing is kept between calls; the
 * state lives in the models and the level passed in.
 */
#include "activity/seasonal/SeasonalLevelWindows.h"

#include <utility>

#include "activity/easter2020/Easter2020LevelWindows.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2020/Halloween2020Hud.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "activity/piggybank/PiggyBankConfig.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "analytics/GameBIManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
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
  // The counts are callbacks, so a hub without a reward ladder still gets callable ones that
  // answer 0.
  auto none = [] { return 0; };
  s.levelsWon = none;
  s.levelCount = none;
  s.leftToNextReward = none;
  s.nextRewardLevels = none;
  return s;
}

bool EnergyOrOffer() {
  EnergyModel* energy = EnergyModel::Instance();
  // Unlimited energy passes even at a count of 0. On false the offer is already open, so the
  // caller only has to stop.
  if (energy->EnergyNumber() > 0 || energy->IsEnergyUnlimited()) return true;
  UIManager::Instance()->OpenWindow("Common/BuyEnergy", UIWindowType::PopupTip);
  return false;
}

std::vector<BoostTypeEnum> ChosenAndStreakBoosts(const Halloween2020LevelBoosts* panel) {
  std::vector<BoostTypeEnum> boosts;
  // Without a panel the list holds just the streak's buffs. Chosen ids 3 and 5 with an active buff
  // 5 give 3, 5, 5.
  if (panel)
    for (int id : panel->SelectedBoosts) boosts.push_back(static_cast<BoostTypeEnum>(id));
  for (BoostTypeEnum buff : LevelUiServices::Events().WinStreakActivedBuffs()) boosts.push_back(buff);
  return boosts;
}

void RetryInPlace(UIWindow& window, int activityLevelId, const std::vector<BoostTypeEnum>& boosts,
                  const std::vector<BoostTypeEnum>& freeBoosts) {
  // The restart is dispatched last, after the close and the entry report. Both boost lists are
  // references read after the close, so they must not depend on the window staying alive.
  window.CloseWindowWithinUIMgr(true, false);
  GameBIManager::Instance()->EnterLevel(activityLevelId, true);
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameReset, boosts, freeBoosts);
}

std::string LevelTitle(int activityLevelId) {
  // No separator is added: the localized text has to bring its own space before the number.
  return easter2020ui::Localized("&key.UI_levelstart_level_empty") + std::to_string(activityLevelId);
}

std::string LevelTitle(const LevelCollection* lc) { return LevelTitle(lc ? lc->ActivityLevelId : 0); }

void ReportResult(LevelCollection* lc) {
  if (lc && lc->LevelResult) lc->LevelResult->SendEvent(false);
}

bool OpenFirstPiggyFill(std::function<void()> next, LevelCollection* lc) {
  PiggyBankActivityModel* piggy = PiggyBankActivityModel::Instance();
  // A closed bank leaves the config null, which makes the result false without reading any
  // amounts.
  const PiggyBankActivityConfig* config = piggy->IsActivityOpened() ? piggy->GetConfig() : nullptr;
  // The comparison is strict, so a bank holding 100 of 100 opens nothing. When either test before
  // Open fails, `next` is dropped without being run, and the caller has to continue by itself.
  return config && piggy->GetRewardDiamondNumber() < config->RewardUp() &&
         PiggyBankRewardAniController::Open(std::move(next), lc);
}

}  // namespace Corvane::seasonal
