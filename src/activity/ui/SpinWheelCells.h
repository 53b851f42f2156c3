#pragma once
// What the prize wheels of the events share: which prize a wheel cell shows
// for a layout that starts at a given prize, and the component on a wheel's
// animator object that passes the spin animation's events on to its window.
#include <functional>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace Corvane {

// The prize id (from 1) that wheel cell `cell` (from 1) shows among `n`
// prizes when cell 1 shows `start`: start + cell - 1, wrapped once past n.
int SpinCellPrize(int start, int cell, int n);

// On a wheel's animator object: the animation events "OnChangeIcon" (the
// icons change under the turning wheel) and "OnFinishedTurn" (the turn
// ended) run the window's callbacks; an unset callback is skipped.
class SpinPlayAnimationAnimator : public engine::Behaviour {
 public:
  // The forwarder on `object` (added when it has none); null without an object.
  static SpinPlayAnimationAnimator* AddTo(engine::GameObject* object);
  void OnChangeIcon();
  void OnFinishedTurn();
  std::function<void()> onChangeIcon;
  std::function<void()> onFinishedTurn;
};

}  // namespace Corvane
