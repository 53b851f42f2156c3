/*
 * Takes a won level from its booked result to the exit or next tap. Init resets the per-opening
 * state, AfterAppear starts the follow-up once, and FollowUp runs the steps around the piggy bank
 * as a routine that checks after its waits that the window still exists.
 */
#include "activity/seasonal/SeasonalLevelCompletedWindow.h"

#include <utility>

#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/level/ActivityUtils.h"
#include "activity/seasonal/SeasonalLevelWindows.h"
#include "app/AudioManager.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "level/ui/LevelCompletedSeams.h"

namespace Corvane {

namespace {

using Self = engine::Ref<SeasonalLevelCompletedWindow>;

// One frame after the piggy bank's window goes (at the end of that frame by
// the first bank's rule), `then` runs on the window.
engine::Routine AfterFrame(Self window, bool endOfFrame, std::function<void()> then) {
  if (endOfFrame) co_await engine::EndOfFrame{};
  else co_await engine::NextFrame{};
  // The window may have been destroyed during the wait.
  if (window && then) then();
}

}  // namespace

void SeasonalLevelCompletedWindow::Init(LevelCollection* lc) {
  _levelCollection = lc;
  ended_ = false;
  left_ = false;
}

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
  // Recorded even when there is no animator to play it.
  played_ = state;
  if (animator) animator->Play(state, 0.0f);
}

void SeasonalLevelCompletedWindow::AfterAppear(bool luckyDays) {
  // A second call in the same opening must not start a second follow-up; Init clears the flag.
  if (ended_) return;
  ended_ = true;
  float delay = 0;
  if (luckyDays) {
    ShowLuckyDays();
    delay = kLuckyDaysSeconds;
  }
  FollowUp(delay);
}

bool SeasonalLevelCompletedWindow::OpenPiggyBank(std::function<void()> next) {
  if (piggy_ == SeasonalPiggyRule::FirstBankFill) return seasonal::OpenFirstPiggyFill(std::move(next), _levelCollection);
  return LevelCompletedServices::Events().OpenPiggyBankReward(std::move(next), _levelCollection);
}

void SeasonalLevelCompletedWindow::FollowUp(float delay) {
  // The lambda captures nothing: a coroutine keeps its parameters in its own frame, while captures
  // would be lost with the temporary lambda at the first wait.
  StartRoutine([](Self me, float wait) -> engine::Routine {
    if (wait > 0) co_await engine::WaitForSecondsRealtime{wait};
    if (!me) co_return;
    if (me->BeforePiggyBank()) {
      co_await engine::EndOfFrame{};
      if (!me) co_return;
    }
    const bool endOfFrame = me->piggy_ == SeasonalPiggyRule::FirstBankFill;
    auto next = [me, endOfFrame] {
      if (me) me->StartRoutine(AfterFrame(me, endOfFrame, [me] { me->AfterPiggyBank(); }));
    };
    // False means no window opened that would call `next`, so it is called here; otherwise
    // AfterPiggyBank would not run and the buttons would not wake.
    if (!me->OpenPiggyBank(next)) next();
  }(this, delay));
}

void SeasonalLevelCompletedWindow::OnClickExit() {
  if (IgnoresTaps()) return;
  AudioManager::PlaySound("sfx_button_s");
  // Set before LeaveWon, so the edition's exit already sees Left() as true.
  left_ = true;
  LeaveWon();
}

void SeasonalLevelCompletedWindow::OnClickNext() {
  if (IgnoresTaps()) return;
  AudioManager::PlaySound("sfx_button_s");
  // This window closes before the next one opens, and `left_` stays false on this way out.
  CloseWindowWithinUIMgr(true, false);
  OpenNextStart();
}

}  // namespace Corvane
