#include "activity/level/LevelLoadingController.h"

#include <utility>

#include "app/AudioManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"

namespace Corvane {

const char* LevelLoadingController::StateOf(LoadingType type) {
  switch (type) {
    case LoadingType::Appear: return "appear";
    case LoadingType::Win: return "disappear_happy";
    case LoadingType::Fail: return "disappear_angry";
  }
  return "";
}

const char* LevelLoadingController::SoundOf(LoadingType type) {
  switch (type) {
    case LoadingType::Appear: return "sfx_halloween_ghost_in";
    case LoadingType::Win: return "sfx_halloween_ghost_win_out";
    case LoadingType::Fail: return "sfx_halloween_ghost_lose_out";
  }
  return "";
}

void LevelLoadingController::Show(LoadingType type, std::function<void()> startAction, std::function<void()> endAction) {
  _startAction = std::move(startAction);
  _endAction = std::move(endAction);
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
  gameObject()->SetActive(true);
  const std::string state = StateOf(type);
  if (state.empty()) return;  // another value plays nothing; the curtain stays shown
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play(state, 0.0f);
  AudioManager::PlaySound(SoundOf(type));
}

void LevelLoadingController::Hide() { gameObject()->SetActive(false); }

void LevelLoadingController::change() {
  auto action = std::exchange(_startAction, nullptr);
  if (action) action();
}

void LevelLoadingController::end() {
  gameObject()->SetActive(false);
  auto action = std::exchange(_endAction, nullptr);
  if (action) action();
}

ENGINE_REGISTER_COMPONENT(LevelLoadingController);

}  // namespace Corvane
