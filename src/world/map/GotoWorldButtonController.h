#pragma once
// The previous-world button on the world map (".../Restaurants/LastWorldButton"):
// a tap enters the world before the current one through its loading screen.
#include "engine/Component.h"

namespace Corvane {

class GotoWorldButtonController : public engine::Behaviour {
 public:
  void GotoWorld();

 protected:
  void Awake() override;
};

}  // namespace Corvane
