#pragma once
// The next-world button on the world map (".../Restaurants/NextWorldButton"):
// a tap sends the train off ("CRUISE_GOTO_NEXT_WORLD").
#include "engine/Component.h"

namespace Corvane {

class GotoNextWorldButtonController : public engine::Behaviour {
 public:
  void GotoNextWorld();

 protected:
  void Awake() override;
};

}  // namespace Corvane
