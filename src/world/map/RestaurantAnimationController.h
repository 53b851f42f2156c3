#pragma once
// Plays a restaurant node's five looks on the animator of its "restaurant"
// child, and its one-time opening: the opening is saved as played when it
// starts; started by the unlock of the key box it blocks all input for two
// seconds and announces the new restaurant when the animation's event
// (OnRestaurantUnlocked) arrives. The block is lifted when the wait ends, or
// when this component is disabled or destroyed first.
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
}

namespace Corvane {

class RestaurantModel;
class UIRoot;

enum class RestaurantAnimation : int { Lock = 0, Unlocking = 1, Open = 2, Current = 3, Completed = 4 };

class RestaurantAnimationController : public engine::Behaviour {
 public:
  // Seconds of the input block of an opening started by the key box.
  static constexpr float kInputBlockSeconds = 2.0f;

  void Init(std::shared_ptr<RestaurantModel> rm);
  bool IsOpenAnimationPlayed() const;
  // Starts the opening; false when it was played already.
  bool Open(bool byClickKeyBox);
  void Lock();
  void Unlocking();
  void Current();
  void Completed();
  // Called by the opening animation's event.
  void OnRestaurantUnlocked();

  // The state name of a look ("World<w>party<art>_lock", ...).
  const std::string& StateName(RestaurantAnimation a) const;
  engine::Animator* StateMachine() const;
  // True while this component holds the input block.
  bool IsBlockingInput() const;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Play(RestaurantAnimation a);
  engine::Routine BlockInput();
  void ReleaseInput();
  void Announce();
  void OpenNewRestaurantWindow();

  engine::Ref<engine::Animator> _animator;
  std::map<RestaurantAnimation, std::string> _animations;
  int _worldId = 0;
  int _mapId = 0;
  int _artId = 0;
  bool _byClickKeyBox = false;
  std::shared_ptr<RestaurantModel> _restaurantModel;
  engine::Ref<UIRoot> blockedRoot_;
  engine::RoutineHandle blockRoutine_;
};

}  // namespace Corvane
