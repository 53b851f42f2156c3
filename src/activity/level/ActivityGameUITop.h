#pragma once
// The base component of an event's widget at the top of the level HUD (what
// ActivityUtils::CreateGameUITop makes): the HUD ticks it every frame. It
// adds nothing to the component base but that one duty.
#include "engine/Component.h"
#include "level/ui/HudEventWidgets.h"

namespace Corvane {

class ActivityGameUITop : public engine::Behaviour, public IHudActivityWidget {
 public:
  // The widget's per-frame work, called by the HUD's tick.
  void Tick(float deltaTime) override = 0;
};

}  // namespace Corvane
