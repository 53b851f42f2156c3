/*
 * Ties two one-shot callbacks to an animation clip. Show stores the callbacks and starts the clip;
 * control then comes back through the clip's own events or, when the clip lacks one of them,
 * through Update polling the animator. Both routes meet in change and end, which empty a callback
 * before running it, so a second call does nothing. Show dispatches the pause, and no resume is
 * dispatched here.
 */
#include "activity/level/LevelLoadingController.h"

#include <utility>

#include "app/AudioManager.h"
#include "engine/Log.h"
#include "engine/anim/AnimationClip.h"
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

namespace {

// Whether the state's clip calls both change and end.
bool ClipCallsChangeAndEnd(const engine::Animator& animator, const std::string& state) {
  // One event alone is not enough: without "change" the start action would not run, and without
  // "end" the curtain would not hide.
  const auto& controller = animator.Controller();
  const engine::AnimatorController::State* s = controller ? controller->FindState(state) : nullptr;
  if (!s || !s->clip) return false;
  bool change = false, end = false;
  for (const engine::AnimationEvent& e : s->clip->events) {
    change = change || e.function == "change";
    end = end || e.function == "end";
  }
  return change && end;
}

}  // namespace

void LevelLoadingController::Show(LoadingType type, std::function<void()> startAction, std::function<void()> endAction) {
  // Runs once, on the first Show, and before Play, so the names are bound to the methods by the
  // time a clip fires them.
  static const bool registered = [] {
    engine::AnimationEvents::Register<LevelLoadingController>("change", &LevelLoadingController::change);
    engine::AnimationEvents::Register<LevelLoadingController>("end", &LevelLoadingController::end);
    return true;
  }();
  (void)registered;
  _startAction = std::move(startAction);
  _endAction = std::move(endAction);
  // Drops a fallback still pending from an earlier Show, which would otherwise finish this one
  // early.
  finishAtClipEnd_ = false;
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
  gameObject()->SetActive(true);
  const std::string state = StateOf(type);
  if (state.empty()) return;  // another value plays nothing; the curtain stays shown
  engine::Animator* animator = CurtainAnimator();
  const bool played = animator && animator->Play(state, 0.0f);
  if (!played || !ClipCallsChangeAndEnd(*animator, state)) {
    // Without its events the curtain would stay up and the level paused.
    static bool warned = false;
    if (!std::exchange(warned, true))
      engine::Debug::LogWarning("LevelLoadingController: the curtain's clip \"" + state +
                                "\" does not call change and end; both run when it has played through");
    finishAtClipEnd_ = true;
    clipPlaying_ = played;
  }
  AudioManager::PlaySound(SoundOf(type));
}

engine::Animator* LevelLoadingController::CurtainAnimator() const {
  if (engine::Animator* held = animator_.Get()) return held;
  return gameObject()->GetComponent<engine::Animator>();
}

void LevelLoadingController::Update() {
  if (!finishAtClipEnd_) return;
  engine::Animator* animator = CurtainAnimator();
  // Waits while a clip of real length is below 1.0, its full length: at 0.4 it returns, at 1.0 it
  // goes on. A missing animator or a zero length finishes at once. If the clip already called
  // change, the call below finds no action left.
  if (clipPlaying_ && animator && animator->CurrentLength() > 0 && animator->NormalizedTime() < 1.0f) return;
  finishAtClipEnd_ = false;
  change();
  end();
}

// Neither action runs here; both stay stored until the next Show replaces them.
void LevelLoadingController::Hide() {
  finishAtClipEnd_ = false;
  gameObject()->SetActive(false);
}

void LevelLoadingController::change() {
  auto action = std::exchange(_startAction, nullptr);
  if (action) action();
}

void LevelLoadingController::end() {
  finishAtClipEnd_ = false;
  gameObject()->SetActive(false);
  // The field is emptied before the call, so an action that calls Show again keeps the new end
  // action it stores.
  auto action = std::exchange(_endAction, nullptr);
  if (action) action();
}

ENGINE_REGISTER_COMPONENT(LevelLoadingController);

}  // namespace Corvane
