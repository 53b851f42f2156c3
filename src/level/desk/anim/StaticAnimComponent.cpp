/*
 * Picks between two clips by asking each device for its remaining time, and compares the answer
 * with m_AnimState so that CheckState starts a clip only on a change; start and end events trigger
 * that check unless instant cooking is on.
 */
#include "level/desk/anim/StaticAnimComponent.h"

#include "engine/GameObject.h"

namespace Corvane {

void StaticAnimComponent::TryInit(CookComponent* cook, Corvane::LevelCollection* levelCollection, int level) {
  AddCook(cook);
  // Runs for repeat calls too, so after another device joins, the next CheckState plays a clip
  // again.
  m_AnimState = AnimState::NONE;
  if (IsInit) return;
  LevelCollection = levelCollection;
  Level = level;
  SetUpFigure(false);
  IsInit = true;
}

void StaticAnimComponent::CheckState() {
  bool anyRunning = false;
  for (CookComponent* cook : Cooks) anyRunning = anyRunning || LeftTime(cook) > 0;
  const AnimState wanted = anyRunning ? AnimState::WORK : AnimState::IDLE;
  if (wanted == m_AnimState) return;
  PlayClip(anyRunning ? "_drink_work" : "_drink_idle");
  m_AnimState = wanted;
}

void StaticAnimComponent::CookStartWorkEvent(CookComponent*) {
  if (!IsInstantCookActive()) CheckState();
}

void StaticAnimComponent::CookEndWorkEvent() {
  if (!IsInstantCookActive()) CheckState();
}

void StaticAnimComponent::Reset() { PlayClip("_drink_idle"); }
void StaticAnimComponent::Tick(float) {}
void StaticAnimComponent::Pause() {}
void StaticAnimComponent::Resume() {}

}  // namespace Corvane
