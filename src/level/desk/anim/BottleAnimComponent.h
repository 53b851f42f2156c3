#pragma once
// A bottle that pours into each running device in turn, spending on each an
// equal share of the longest remaining cooking time.
#include "engine/Math.h"
#include "engine/Routine.h"
#include "level/desk/anim/AnimComponent.h"

namespace Corvane {

class BottleAnimComponent : public AnimComponent {
 public:
  void TryInit(CookComponent* cook, Corvane::LevelCollection* levelCollection, int level) override;
  void CookEndWorkEvent() override;
  void CookStartWorkEvent(CookComponent* cook) override;
  void Tick(float dt) override;
  void Reset() override;
  void Pause() override;
  void Resume() override;

  engine::Vector3 DefaultPos{};
  // Seconds left at the current device; 0 or less: not animating.
  float WorkAnimTime = 0;
  // Seconds to spend at each device.
  float CurrentGapAnimTime = 0;

 protected:
  // Chooses the next device and goes there; resets when none is left.
  void StartNextVisit();
  // Moves the figure to the device for a visit.
  virtual void MoveToDevice(CookComponent* cook);
  // The move clip now, the work clip 0.2 s later.
  virtual void PlayVisitClips();
  // Resting place and idle clip.
  virtual void BackToRest();

  // The work clip due 0.2 s into a visit.
  engine::RoutineHandle pendingWork_;
};

}  // namespace Corvane
