#pragma once
// The animation driver put on every customer figure copy. Only the skin switch
// exists so far: the figure's skeleton takes the named skin, its slots return
// to the set-up pose and the current animation state is applied again.
#include <string>

#include "engine/Component.h"

namespace Corvane {

class SkeletonAnimationController : public engine::Behaviour {
 public:
  // False (and a logged error) when the figure has no skeleton or the
  // skeleton has no such skin; the figure then keeps its skin.
  bool SetSkin(const std::string& skinName);
};

}  // namespace Corvane
