#include "activity/seasonal/SeasonalLevelCompletedWindow.h"

#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/level/ActivityUtils.h"
#include "activity/seasonal/SeasonalLevelWindows.h"
#include "app/AudioManager.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"

namespace Corvane {

void SeasonalLevelCompletedWindow::BookResult() {
  seasonal::ReportResult(_levelCollection);
  if (_levelCollection) ActivityUtils::SaveResult(_levelCollection);
}

void SeasonalLevelCompletedWindow::ShowTitle(engine::Text* title) {
  easter2020ui::SetText(title, seasonal::LevelTitle(_levelCollection));
}

void SeasonalLevelCompletedWindow::ShowWon() {
  AudioManager::StopAllMusic();
  AudioManager::PlaySound("sfx_win");
  SetButtonsInteractable(false);
}

void SeasonalLevelCompletedWindow::Play(engine::Animator* animator, const std::string& state) {
  played_ = state;
  if (animator) animator->Play(state, 0.0f);
}

void SeasonalLevelCompletedWindow::AfterAppear(bool luckyDays) {
  if (ended_) return;
  ended_ = true;
  float delay = 0;
  if (luckyDays) {
    ShowLuckyDays();
    delay = 1.0f;
  }
  engine::Ref<SeasonalLevelCompletedWindow> self = this;
  seasonal::PiggyBankStep(this, delay, _levelCollection, [self] {
    if (self) self->SetButtonsInteractable(true);
  });
}

void SeasonalLevelCompletedWindow::OnClickExit() {
  if (locked_) return;
  AudioManager::PlaySound("sfx_button_s");
  LeaveWon();
}

void SeasonalLevelCompletedWindow::OnClickNext() {
  if (locked_) return;
  AudioManager::PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, false);
  OpenNextStart();
}

}  // namespace Corvane
