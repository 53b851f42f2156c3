#pragma once
// The placeholder of a restaurant that is not in the game yet: a tap tells
// the player to collect every key, or that they have.
#include "engine/Component.h"

namespace Corvane {

class ComingSoonRestaurantController : public engine::Behaviour {
 public:
  void OnRestaurantClick();

 protected:
  void Awake() override;
};

}  // namespace Corvane
