#pragma once
// A ladle that flies from pot to pot: it readies once, then for each running
// device flies there, drops in, stirs and lifts, sharing the remaining
// cooking time among the devices. It plays the devices' work sounds itself.
#include <map>
#include <string>

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "level/desk/anim/AnimComponent.h"

namespace Corvane {

enum class SpoonAnimState : int32_t { Idel = 0, Ready = 1, Fly = 2, Drop = 3, Work = 4, Lift = 5 };

class SpoonAnimComponent : public AnimComponent {
 public:
  void TryInit(CookComponent* cook, Corvane::LevelCollection* levelCollection, int level) override;
  void CookEndWorkEvent() override;
  void CookStartWorkEvent(CookComponent* cook) override;
  void Tick(float dt) override;
  void Reset() override;
  void Pause() override;
  void Resume() override;

  engine::Vector3 DefaultPos{};
  float ReadyTime = 0;
  float ReadyLeftTime = 0;
  float FlyTime = 0;
  float WorkTime = 0;
  float DropTime = 0;
  float LiftTime = 0;
  // Seconds left in the current visit; at 0 the next device is chosen.
  double CurrentLeftTime = 0;
  SpoonAnimState spoonAnimState = SpoonAnimState::Idel;
  engine::Vector3 currentTargetPos{};
  engine::Tween moveTween;
  float StepLeftTime = 0;
  int currnetAnimIndex = -1;
  // Step name ("idle", "ready", "fly", "drop", "work", "lift") to clip name.
  std::map<std::string, std::string> AnimNameMap;

 private:
  // Where the visit routine waits; it goes on from the frame step.
  enum class VisitStep { None, AfterReady, FlyNextFrame, AfterFly, AfterDrop, AfterWork };

  void SetUpClips();
  // Visits device `index`; resets for -1.
  void StartVisit(int index);
  // The visit routine toward `target` from `from` with these times.
  void RunVisit(engine::Vector3 target, SpoonAnimState from, float flyTime, float workTime);
  void Wait(VisitStep step);
  void AdvanceVisit();
  void EnterFly();
  void EnterDrop();
  void EnterWork();
  void EnterLift();
  void PlayStep(const std::string& step);
  void SwitchSound(int state);
  CookComponent* CurrentCook() const;

  VisitStep visitStep_ = VisitStep::None;
  bool waitFresh_ = false;
  float visitFlyTime_ = 0;
  float visitWorkTime_ = 0;
};

}  // namespace Corvane
