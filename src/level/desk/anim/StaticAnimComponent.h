#pragma once
// A machine figure that loops its work clip while any of its devices has
// cooking time left, and its idle clip otherwise.
#include "level/desk/anim/AnimComponent.h"

namespace Corvane {

class StaticAnimComponent : public AnimComponent {
 public:
  enum class AnimState : int32_t { NONE = 0, IDLE = 1, WORK = 2 };

  void TryInit(CookComponent* cook, Corvane::LevelCollection* levelCollection, int level) override;
  void CookEndWorkEvent() override;
  void CookStartWorkEvent(CookComponent* cook) override;
  void Tick(float dt) override;
  void Reset() override;
  void Pause() override;
  void Resume() override;

  AnimState m_AnimState = AnimState::NONE;

 private:
  void CheckState();
};

}  // namespace Corvane
