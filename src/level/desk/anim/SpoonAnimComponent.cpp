/*
 * Drives a ladle through ready, fly, drop, work and lift for each running device. Two countdowns
 * run side by side: CurrentLeftTime covers the whole visit and picks the next device when it runs
 * out, while StepLeftTime moves the visit from step to step in AdvanceVisit. CookStartWorkEvent
 * recomputes the flying and stirring times whenever a device starts, and either shortens the
 * running visit or spreads the rest over the others. Ready is played only when leaving the idle
 * state, so consecutive visits begin with the flight.
 */
#include "level/desk/anim/SpoonAnimComponent.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "level/desk/CookComponent.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

namespace {
constexpr int kSoundWork = 1;
constexpr int kSoundStop = 2;
constexpr int kSoundResume = 3;
constexpr int kSoundPause = 4;
}  // namespace

void SpoonAnimComponent::TryInit(CookComponent* cook, Corvane::LevelCollection* levelCollection, int level) {
  AddCook(cook);
  if (IsInit) return;
  DefaultPos = transform()->Position();
  LevelCollection = levelCollection;
  Level = level;
  SetUpFigure(true);
  // Clip names and lengths depend on the map id, the level and the animator, so this has to follow
  // the assignments and SetUpFigure above.
  SetUpClips();
  IsInit = true;
}

void SpoonAnimComponent::SetUpClips() {
  // PlayStep silently ignores a key that is not in this map, so callers must use these exact
  // spellings, including "idel".
  AnimNameMap = {{"idel", ClipName("_drink_idle")}, {"ready", ClipName("_drink_ready")},
                 {"move", ClipName("_drink_move")}, {"drop", ClipName("_drink_move2")},
                 {"work", ClipName("_drink_work")}, {"lift", ClipName("_drink_move3")}};
  // A clip the animator lacks counts as one second.
  auto length = [this](const char* step) {
    return Animator ? CommonUtils::GetAnimTime(Animator, AnimNameMap[step]) : 1.f;
  };
  DropTime = length("drop");
  LiftTime = length("lift");
  ReadyTime = length("ready");
  if (Level == 2) ReadyTime *= 0.75f;
  ReadyLeftTime = ReadyTime;
}

CookComponent* SpoonAnimComponent::CurrentCook() const {
  // The index is -1 until the first visit, and then SwitchSound does nothing.
  if (currnetAnimIndex < 0 || currnetAnimIndex >= static_cast<int>(Cooks.size())) return nullptr;
  return Cooks[static_cast<size_t>(currnetAnimIndex)];
}

void SpoonAnimComponent::SwitchSound(int state) {
  if (CookComponent* cook = CurrentCook()) cook->SwitchWorkSound(state, true);
}

void SpoonAnimComponent::PlayStep(const std::string& step) {
  if (!Animator) return;
  auto it = AnimNameMap.find(step);
  if (it != AnimNameMap.end()) Animator->Play(it->second, 0.f);
}

void SpoonAnimComponent::CookStartWorkEvent(CookComponent*) {
  if (IsInstantCookActive()) return;
  int n = 0;
  float m = 0;
  for (CookComponent* cook : Cooks) {
    const float left = LeftTime(cook);
    if (left > 0) {
      ++n;
      m = std::max(m, left);
    }
  }
  if (m <= 0) return;
  const float d = DropTime + LiftTime;
  const bool readying = spoonAnimState == SpoonAnimState::Idel || spoonAnimState == SpoonAnimState::Ready;
  const float nf = static_cast<float>(n);
  // The time left after readying, drops and lifts is split evenly, half to flying and half to
  // stirring. With m = 10, n = 2, 1 s of readying and 0.5 s each for drop and lift, c = (10 - 1 -
  // 2) / 2 * 0.5 = 1.75. Two visits of 4.5 s plus the readying fill the 10 s.
  const float c = readying ? (m - ReadyLeftTime - d * nf) / nf * 0.5f : (m - d * nf) / nf * 0.5f;
  FlyTime = WorkTime = c;

  if (CurrentLeftTime <= 0) {
    StartVisit(ChooseNextIndex());
    return;
  }
  float v = LiftTime + c + DropTime + c;
  if (readying) v += ReadyLeftTime;
  if (CurrentLeftTime > v) {
    // The running visit shrinks to the new times, from where it is.
    CurrentLeftTime = v;
    // A ladle that is already dropping goes straight to stirring, since it has reached the pot.
    const SpoonAnimState from = spoonAnimState == SpoonAnimState::Drop ? SpoonAnimState::Work : spoonAnimState;
    RunVisit(currentTargetPos, from, FlyTime, WorkTime);
    return;
  }
  // Keep the running visit; the others share what is left. With no other
  // running device there is nothing to share, and the times stay.
  if (n - 1 <= 0) return;
  float r = m - static_cast<float>(CurrentLeftTime);
  if (readying) r -= ReadyLeftTime;
  const float others = static_cast<float>(n - 1);
  // With m = 10, 2 s left in the running visit, three devices and d = 1, this gives (8 - 2) / 2 *
  // 0.5 = 1.5, so two visits of 4 s follow. The running visit is not affected, because it uses its
  // own copies in visitFlyTime_ and visitWorkTime_.
  FlyTime = WorkTime = (r - d * others) / others * 0.5f;
}

// The running visit is not cut short here; it lasts until its own countdown ends.
void SpoonAnimComponent::CookEndWorkEvent() { ForgetFinishedVisits(); }

void SpoonAnimComponent::StartVisit(int index) {
  if (index < 0) {
    Reset();
    return;
  }
  // A visit cut short while stirring would leave the pot it leaves sounding.
  SwitchSound(kSoundStop);
  PlayedIndexList.push_back(index);
  currnetAnimIndex = index;
  SpoonAnimState from = SpoonAnimState::Fly;
  if (spoonAnimState != SpoonAnimState::Idel) {
    CurrentLeftTime = FlyTime + DropTime + WorkTime + LiftTime;
  } else {
    ReadyLeftTime = ReadyTime;
    CurrentLeftTime = ReadyTime + FlyTime + DropTime + WorkTime + LiftTime;
    from = SpoonAnimState::Ready;
  }
  RunVisit(AnimNodePos(Cooks[static_cast<size_t>(index)]), from, FlyTime, WorkTime);
}

void SpoonAnimComponent::RunVisit(engine::Vector3 target, SpoonAnimState from, float flyTime, float workTime) {
  currentTargetPos = target;
  visitFlyTime_ = flyTime;
  visitWorkTime_ = workTime;
  // The old flight has to stop first, or it would go on pulling the ladle toward the previous
  // target.
  moveTween.Kill();
  SwitchSound(kSoundStop);
  switch (from) {
    case SpoonAnimState::Ready:
      // When a visit is shortened during readying, the state is already Ready and the clip plays
      // on without a restart.
      if (spoonAnimState == SpoonAnimState::Idel) PlayStep("ready");
      spoonAnimState = SpoonAnimState::Ready;
      StepLeftTime = ReadyLeftTime;
      Wait(VisitStep::AfterReady);
      break;
    case SpoonAnimState::Fly:
      PlayStep("move");
      Wait(VisitStep::FlyNextFrame);
      break;
    case SpoonAnimState::Work:
      EnterWork();
      break;
    // A ladle that is lifting has no step left to run; it waits for CurrentLeftTime to bring the
    // next visit.
    default:
      SwitchSound(kSoundStop);
      visitStep_ = VisitStep::None;
      break;
  }
}

void SpoonAnimComponent::Wait(VisitStep step) {
  visitStep_ = step;
  // Tick calls AdvanceVisit after it may have started a visit. Without this flag, a FlyNextFrame
  // wait set there would end within the same frame.
  waitFresh_ = true;
}

void SpoonAnimComponent::EnterFly() {
  spoonAnimState = SpoonAnimState::Fly;
  moveTween = engine::MoveTo(transform(), currentTargetPos, visitFlyTime_);
  // The tween only moves the ladle; this equal countdown is what ends the flight step.
  StepLeftTime = visitFlyTime_;
  Wait(VisitStep::AfterFly);
}

void SpoonAnimComponent::EnterDrop() {
  spoonAnimState = SpoonAnimState::Drop;
  PlayStep("drop");
  StepLeftTime = DropTime;
  Wait(VisitStep::AfterDrop);
}

void SpoonAnimComponent::EnterWork() {
  spoonAnimState = SpoonAnimState::Work;
  PlayStep("work");
  StepLeftTime = visitWorkTime_;
  SwitchSound(kSoundWork);
  Wait(VisitStep::AfterWork);
}

void SpoonAnimComponent::EnterLift() {
  spoonAnimState = SpoonAnimState::Lift;
  PlayStep("lift");
  SwitchSound(kSoundStop);
  // No wait follows the lift, because the next visit is started by CurrentLeftTime and not by a
  // step.
  visitStep_ = VisitStep::None;
}

void SpoonAnimComponent::AdvanceVisit() {
  // A wait begun during this frame ends in a later one.
  if (waitFresh_) {
    waitFresh_ = false;
    return;
  }
  switch (visitStep_) {
    case VisitStep::AfterReady:
      if (StepLeftTime > 0) return;
      PlayStep("move");
      Wait(VisitStep::FlyNextFrame);
      break;
    case VisitStep::FlyNextFrame: EnterFly(); break;
    case VisitStep::AfterFly:
      if (StepLeftTime <= 0) EnterDrop();
      break;
    case VisitStep::AfterDrop:
      if (StepLeftTime <= 0) EnterWork();
      break;
    case VisitStep::AfterWork:
      if (StepLeftTime <= 0) EnterLift();
      break;
    case VisitStep::None: break;
  }
  // A wait begun just now is first checked on the next frame.
  waitFresh_ = false;
}

void SpoonAnimComponent::Tick(float dt) {
  if (IsPause) return;
  if (CurrentLeftTime > 0) {
    CurrentLeftTime -= dt;
    // The visit's countdown takes precedence over its steps: at zero the next visit starts even if
    // the current step has time left.
    if (CurrentLeftTime <= 0) StartVisit(ChooseNextIndex());
  }
  if (StepLeftTime > 0) StepLeftTime -= dt;
  if (spoonAnimState != SpoonAnimState::Idel && ReadyLeftTime > 0) ReadyLeftTime -= dt;
  AdvanceVisit();
}

void SpoonAnimComponent::Reset() {
  visitStep_ = VisitStep::None;
  waitFresh_ = false;
  moveTween.Kill();
  engine::Tweens::KillFor(transform());
  CurrentLeftTime = 0;
  StepLeftTime = 0;
  ReadyLeftTime = ReadyTime;
  PlayedIndexList.clear();
  // The tweens are killed before this, since a live one would move the ladle away from its resting
  // place again.
  transform()->SetPosition(DefaultPos);
  // Back in the idle state, the next visit begins with the full readying time.
  spoonAnimState = SpoonAnimState::Idel;
  PlayStep("idel");
  for (CookComponent* cook : Cooks) {
    if (cook) cook->SwitchWorkSound(kSoundStop, true);
  }
}

void SpoonAnimComponent::Pause() {
  // A repeated call is ignored, so the pause sound state is sent once per pause.
  if (IsPause) return;
  IsPause = true;
  if (Animator) Animator->SetSpeed(0);
  // Stopping Tick freezes only the countdowns; the clip and the flight need their own stop to stay
  // in step with them.
  moveTween.Pause();
  SwitchSound(kSoundPause);
}

void SpoonAnimComponent::Resume() {
  if (!IsPause) return;
  IsPause = false;
  if (Animator) Animator->SetSpeed(1);
  moveTween.Resume();
  SwitchSound(kSoundResume);
}

}  // namespace Corvane
