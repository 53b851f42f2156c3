#pragma once
// The curtain between a level and its super-customer sub-level. Show pauses
// the level, makes the curtain active and plays the animation state and sound
// of its kind; the animation calls change() at the point where the scenes
// swap (the start action runs there) and end() when it is over (the curtain
// hides and the end action runs). Each action runs at most once per Show.
// A clip without those events (or no clip at all) has both called when it has
// played through, logged once.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}

namespace Corvane {

class LevelLoadingController : public engine::Behaviour {
 public:
  enum class LoadingType : int { Appear = 0, Win = 1, Fail = 2 };

  void Show(LoadingType type, std::function<void()> startAction, std::function<void()> endAction);
  void Hide();
  void change();
  void end();

  // The animation state and sound of a kind ("" for another value).
  static const char* StateOf(LoadingType type);
  static const char* SoundOf(LoadingType type);

 protected:
  void Update() override;
  engine::Animator* CurtainAnimator() const;

  // The animator the curtain plays; unset: the one on its own object.
  engine::Ref<engine::Animator> animator_;
  std::function<void()> _startAction;
  std::function<void()> _endAction;
  // Set when the played clip does not call change() and end() itself.
  bool finishAtClipEnd_ = false;
  bool clipPlaying_ = false;  // false: nothing plays, finish on the next frame
};

}  // namespace Corvane
