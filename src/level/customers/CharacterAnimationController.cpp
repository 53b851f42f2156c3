/*
 * Plays a figure's animations on one skeleton track, runs callbacks on completion or after a time,
 * and slides the figure sideways with a tween. A Play call either sets currAction, which
 * OnComplete runs when the track player reports the end, or queues a timed entry that Update
 * counts down. WalkTo is independent of both and keeps its callback inside the tween. Callbacks
 * may call back into the driver, so each one is detached from its state before it runs. Claim
 * wipes all of this for the next user of the copy.
 */
#include "level/customers/CharacterAnimationController.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Skeleton.h"
#include "engine/tween/TransformTweens.h"

namespace Corvane {

namespace {
// Starting, stopping and the completion filter all use this track, so they must agree on it.
constexpr int kTrack = 1;
}

// Found on first need and then cached, so the other methods do not depend on Awake having run.
engine::SkeletonFigure* CharacterAnimationController::Figure() {
  if (!skeletonGraphic) skeletonGraphic = gameObject()->GetComponentInChildren<engine::SkeletonFigure>(true);
  return skeletonGraphic.Get();
}

void CharacterAnimationController::Awake() { Listen(); }

// The listener and the walk tween both hold a bare pointer to this object, so both must go before
// it does.
void CharacterAnimationController::OnDestroy() {
  Unlisten();
  theTweener.Kill();
}

// Cheap to repeat: nothing happens while the player is the same. PlayAni calls it before every
// start, so a rebuilt player is listened to before its first run can end.
void CharacterAnimationController::Listen() {
  engine::SkeletonFigure* figure = Figure();
  engine::TrackPlayer* player = figure ? figure->Tracks() : nullptr;
  if (player == listenedPlayer) return;
  // The old player went with the figure's rebuilt state; its listener with it.
  listenedPlayer = player;
  listenerId = player ? player->WhenComplete([this](const engine::TrackRun& run) { OnComplete(run); }) : 0;
}

// The stored player pointer may be stale after a rebuild, so it is used only when the figure still
// reports that same player.
void CharacterAnimationController::Unlisten() {
  engine::SkeletonFigure* figure = skeletonGraphic.Get();
  if (figure && listenedPlayer && figure->Tracks() == listenedPlayer) listenedPlayer->Forget(listenerId);
  listenedPlayer = nullptr;
  listenerId = 0;
}

void CharacterAnimationController::OnComplete(const engine::TrackRun& run) {
  // Track 0 keeps the layout's first animation; only this driver's track counts.
  if (run.Track() != kTrack || aniName.empty() || run.Name() != aniName || !currAction) return;
  // Taken out before the call, because the callback may start another animation with its own
  // completion callback, and clearing afterwards would wipe that one.
  Callback action = std::move(currAction);
  currAction = nullptr;
  action();
}

bool CharacterAnimationController::PlayAni(const std::string& animationName, bool loop) {
  if (animationName.empty()) return false;
  // Dropped before the attempt, so after a failed start IsPlaying does not report the earlier run.
  trackEntry = nullptr;
  engine::SkeletonFigure* figure = Figure();
  engine::TrackPlayer* player = figure ? figure->Tracks() : nullptr;
  std::shared_ptr<engine::TrackRun> entry;
  if (player) {
    Listen();
    entry = player->Start(kTrack, animationName, loop);
  }
  if (!entry) {
    aniName.clear();
    return false;
  }
  entry->SetFadeIn(0);
  trackEntry = std::move(entry);
  aniName = animationName;
  return true;
}

bool CharacterAnimationController::Play(const std::string& animationName, bool loop, Callback callback,
                                        float duration) {
  const bool started = PlayAni(animationName, loop);
  if (duration > 0) {
    if (!started) return false;
    _delayActions.emplace_back(duration, std::move(callback));
    return true;
  }
  currAction = std::move(callback);
  return started;
}

bool CharacterAnimationController::HasAnimation(const std::string& animationName) {
  engine::SkeletonFigure* figure = Figure();
  return figure && figure->Data() && figure->Data()->FindAnimation(animationName) != nullptr;
}

bool CharacterAnimationController::IsPlaying(const std::string& animationName) const {
  if (!trackEntry || aniName.empty() || aniName != animationName) return false;
  // The track may have been given another run since; the remembered one then no longer counts as
  // playing.
  if (listenedPlayer && listenedPlayer->OnTrack(kTrack) != trackEntry) return false;
  return trackEntry->Loop() || !trackEntry->ReachedEnd();
}

bool CharacterAnimationController::CallWhenComplete(const std::string& animationName, Callback callback) {
  if (!IsPlaying(animationName)) return false;
  if (currAction && callback) {
    // Chains rather than replaces: with A waiting, adding B gives one callback that runs A and
    // then B. A null callback leaves A as it is and still returns true.
    currAction = [first = std::move(currAction), then = std::move(callback)] {
      first();
      then();
    };
  } else if (callback) {
    currAction = std::move(callback);
  }
  return true;
}

void CharacterAnimationController::QueueDelayAction(float seconds, Callback callback) {
  _delayActions.emplace_back(seconds > 0 ? seconds : 0.f, std::move(callback));
}

bool CharacterAnimationController::SetSkin(const std::string& skinName) {
  engine::SkeletonFigure* figure = Figure();
  engine::Skeleton* rig = figure ? figure->Rig() : nullptr;
  if (!rig) {
    engine::Debug::LogError("SetSkin " + skinName + ": " + gameObject()->Name() + " has no skeleton");
    return false;
  }
  if (!rig->ChooseSkin(skinName)) return false;
  // The pose is reset after the skin change, and the zero-length advance then applies the running
  // animation again without moving it forward in time.
  rig->ResetToSetUpPose();
  figure->AdvanceNow(0);
  return true;
}

void CharacterAnimationController::Update() {
  if (_delayActions.empty()) return;
  auto keep = shared_from_this();  // a callback may destroy the figure
  const float dt = engine::Time::DeltaTime();
  // Only the pairs queued before this pass count down in it.
  std::size_t pending = _delayActions.size();
  std::size_t i = 0;
  while (pending > 0 && i < _delayActions.size()) {
    --pending;
    auto& pair = _delayActions[i];
    pair.first -= dt;
    // An entry runs only once it drops below zero. One second at 0.4 seconds a frame goes 0.6,
    // 0.2, -0.2 and runs in the third frame.
    if (pair.first >= 0) {
      ++i;
      continue;
    }
    // Moved out and erased before the call, because the callback may queue more entries or clear
    // the list, which would invalidate the reference and the position.
    Callback action = std::move(pair.second);
    _delayActions.erase(_delayActions.begin() + static_cast<std::ptrdiff_t>(i));
    if (action) action();
    if (IsDestroyed()) return;
  }
}

void CharacterAnimationController::WalkTo(float targetX, float speed, Callback callback) {
  engine::Transform* node = transform();
  // The old walk must restore its place before the index is read below; otherwise the front
  // position it was given for walking would be saved as its real place.
  if (theTweener.Alive()) {
    theTweener.Kill();
    EndWalk();
  }
  walkSiblingIndex = node->GetSiblingIndex();
  node->SetAsFirstSibling();
  const float distance = std::fabs(node->LocalPosition().x - targetX);
  // From x = -300 to 100 at speed 200 the walk takes 2 seconds. The check also avoids dividing by
  // zero.
  const float seconds = speed > 0 ? distance / speed : 0.f;
  theTweener = engine::MoveXTo(node, targetX, seconds, engine::Space::Local)
                   .Curve(engine::Ease::Linear)
                   .WhenDone([this, callback = std::move(callback)] {
                     // Cleared first: the callback may start the next walk.
                     theTweener = {};
                     // The place among the siblings is restored before the callback, so a walk
                     // started there saves the right index.
                     EndWalk();
                     if (callback) callback();
                   });
}

// An index of -1 means there is no place to restore, so a repeated call does nothing.
void CharacterAnimationController::EndWalk() {
  if (walkSiblingIndex >= 0) transform()->SetSiblingIndex(walkSiblingIndex);
  walkSiblingIndex = -1;
}

void CharacterAnimationController::Stop() { theTweener.Pause(); }

void CharacterAnimationController::Resume() { theTweener.Resume(); }

bool CharacterAnimationController::IsWalking() const { return theTweener.Alive(); }

// The callbacks and the name are cleared before the track is stopped, so a completion notice
// raised by the stop would find nothing to run.
void CharacterAnimationController::ClearActions() {
  currAction = nullptr;
  _delayActions.clear();
  if (theTweener.Alive()) {
    theTweener.Kill();
    EndWalk();
  }
  theTweener = {};
  trackEntry = nullptr;
  aniName.clear();
  // The driver's track shows nothing until the next Play: the layout's own
  // first animation on track 0 shows through.
  engine::SkeletonFigure* figure = skeletonGraphic.Get();
  if (figure && figure->Tracks() && figure->Tracks()->OnTrack(kTrack)) {
    figure->Tracks()->StopTrack(kTrack);
    figure->AdvanceNow(0);
  }
}

// Tokens start at 1, so 0 never matches a claimed copy. After a second claim Owner() is 2, and the
// holder of token 1 can tell that the copy is no longer its own.
int CharacterAnimationController::Claim() {
  ClearActions();
  return ++owner;
}

ENGINE_REGISTER_COMPONENT(CharacterAnimationController);

}  // namespace Corvane
