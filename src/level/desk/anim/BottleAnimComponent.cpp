/*
 * Moves one figure through the running devices, giving each the same slice of time.
 * CookStartWorkEvent computes the slice and starts the first visit if none is running; Tick counts
 * it down and calls StartNextVisit at zero, until no unvisited device is left and Reset brings the
 * figure home. Moving, visit clips and resting are virtual, so a derived figure can change them
 * and keep this timing.
 */
#include "level/desk/anim/BottleAnimComponent.h"

#include <algorithm>

#include "app/CommonUtilsDeferred.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Corvane {

void BottleAnimComponent::TryInit(CookComponent* cook, Corvane::LevelCollection* levelCollection, int level) {
  AddCook(cook);
  if (IsInit) return;
  DefaultPos = transform()->Position();
  LevelCollection = levelCollection;
  Level = level;
  SetUpFigure(false);
  IsInit = true;
}

void BottleAnimComponent::CookStartWorkEvent(CookComponent*) {
  if (IsInstantCookActive()) return;
  int running = 0;
  float longest = 0;
  for (CookComponent* cook : Cooks) {
    const float left = LeftTime(cook);
    if (left > 0) {
      ++running;
      longest = std::max(longest, left);
    }
  }
  if (longest <= 0) return;
  // With 3 s and 10 s left on two devices, each visit gets 10 / 2 = 5 s. The count is at least 1
  // here because a positive longest time was found.
  CurrentGapAnimTime = longest / static_cast<float>(running);
  if (WorkAnimTime <= 0) {
    StartNextVisit();
  } else if (WorkAnimTime > CurrentGapAnimTime) {
    // A visit already under way is only ever shortened: 8 s left become 5, but 2 s left stay 2.
    WorkAnimTime = CurrentGapAnimTime;
  }
}

void BottleAnimComponent::CookEndWorkEvent() { ForgetFinishedVisits(); }

void BottleAnimComponent::StartNextVisit() {
  const int index = ChooseNextIndex();
  if (index < 0) {
    Reset();
    return;
  }
  if (WorkAnimTime > 0) return;
  PlayedIndexList.push_back(index);
  MoveToDevice(Cooks[static_cast<size_t>(index)]);
  WorkAnimTime = CurrentGapAnimTime;
  PlayVisitClips();
}

void BottleAnimComponent::MoveToDevice(CookComponent* cook) { transform()->SetPosition(AnimNodePos(cook)); }

void BottleAnimComponent::PlayVisitClips() {
  PlayClip("_drink_move", true);
  // Dropping the earlier delayed clip keeps a short visit's work clip from playing during the next
  // one.
  StopRoutine(pendingWork_);
  pendingWork_ = StartRoutine(CommonUtils::DelayWork(0.2f, [this] { PlayClip("_drink_work", true); }));
}

void BottleAnimComponent::Tick(float dt) {
  if (IsPause || WorkAnimTime <= 0) return;
  const float next = WorkAnimTime - dt;
  // Comparing the time before and after the frame makes the leaving clip play once, on the frame
  // that crosses 0.2 s.
  if (WorkAnimTime > 0.2f && next <= 0.2f) PlayClip("_drink_move2", true);
  // The new time must be stored before StartNextVisit, which returns early while time is left and
  // then sets the next slice itself.
  WorkAnimTime = next;
  if (next <= 0) StartNextVisit();
}

void BottleAnimComponent::Reset() {
  WorkAnimTime = 0;
  CurrentGapAnimTime = 0;
  PlayedIndexList.clear();
  BackToRest();
}

void BottleAnimComponent::BackToRest() {
  // A work clip still due from the last visit would play at rest.
  StopRoutine(pendingWork_);
  transform()->SetPosition(DefaultPos);
  PlayClip("_drink_idle", true);
}

void BottleAnimComponent::Pause() { IsPause = true; }
void BottleAnimComponent::Resume() { IsPause = false; }

}  // namespace Corvane
