#pragma once
// The animation driver on every customer figure copy. It plays named
// animations of the figure's skeleton (track 1, no cross-fade), calls back
// when the animation ends or after a given time, switches skins, and walks the
// figure sideways with a linear tween.
//
// Rules a caller must know:
// - Every callback runs during the engine's frame step (completion notices of
//   the skeleton, the driver's own Update for timed callbacks, the tween pass
//   for the walk), on the engine's frame time, never inside the call that
//   asked for it.
// - A pooled copy serves many customers one after the other: ClearActions
//   drops every pending callback and the walk, so a copy taken again starts
//   with nothing left from its earlier owner.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class SkeletonFigure;
class TrackPlayer;
class TrackRun;
}  // namespace engine

namespace Corvane {

class CharacterAnimationController : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  // Starts the animation (PlayAni). With duration > 0 the callback runs after
  // that many seconds whatever the animation does (nothing is queued when the
  // animation did not start); otherwise it becomes the completion callback of
  // the animation (kept even when the start failed, and then never run).
  bool Play(const std::string& animationName, bool loop, Callback callback, float duration);
  // Starts the animation on track 1 at once; false (and no animation name) for
  // an empty or unknown name or a figure without a skeleton.
  bool PlayAni(const std::string& animationName, bool loop);
  // The figure's skeleton takes the skin, its slots return to the set-up pose
  // and the current animation state is applied again. False (and a logged
  // error) without a skeleton or such a skin; the figure then keeps its skin.
  bool SetSkin(const std::string& skinName);
  // Moves the node's local x to targetX at `speed` units per second (linear),
  // drawn behind its siblings while it walks; on arrival it goes back to its
  // place among them and the callback runs. A walk under way is dropped
  // (without its callback). A speed of 0 or less arrives in the next frame.
  void WalkTo(float targetX, float speed, Callback callback);
  // Pause / continue the walk (nothing when none runs).
  void Stop();
  void Resume();

  // The skeleton has an animation of that name.
  bool HasAnimation(const std::string& animationName);
  // The animation last started has that name and has not ended (a looping
  // one never ends): a completion notice for it is still to come.
  bool IsPlaying(const std::string& animationName) const;
  // When IsPlaying(animationName): the callback runs at the end of that run
  // (after the completion callback it already has), and true; otherwise
  // nothing changes, and false.
  bool CallWhenComplete(const std::string& animationName, Callback callback);
  // Runs the callback after `seconds` (0: in the next frame), like a timed Play.
  void QueueDelayAction(float seconds, Callback callback);
  bool IsWalking() const;
  const std::string& AniName() const { return aniName; }

  // Drops the completion callback, every timed callback and the walk (the
  // node goes back to its place among its siblings), and stops the animation
  // last started.
  void ClearActions();
  // A new user of the copy: ClearActions, and a token that stays the owner's
  // until the next claim.
  int Claim();
  int Owner() const { return owner; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::SkeletonFigure* Figure();
  // Registers the completion listener on the figure's current track player
  // (again after the figure rebuilt its state).
  void Listen();
  void Unlisten();
  void OnComplete(const engine::TrackRun& run);
  void EndWalk();

  engine::Ref<engine::SkeletonFigure> skeletonGraphic;
  engine::TrackPlayer* listenedPlayer = nullptr;
  int listenerId = 0;
  std::shared_ptr<engine::TrackRun> trackEntry;
  std::string aniName;
  Callback currAction;
  std::vector<std::pair<float, Callback>> _delayActions;
  engine::Tween theTweener;
  int walkSiblingIndex = -1;
  int owner = 0;
};

}  // namespace Corvane
