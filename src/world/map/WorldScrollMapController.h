#pragma once
// The window that carries the world map ("Common/WorldScrollMap"): the lobby
// loads the current world's map layout under it. It opens and closes without
// the windows' default sounds and has no other behaviour.
#include "ui/UIWindow.h"

namespace Corvane {

class WorldScrollMapController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/WorldScrollMap";
  void PrivateAwake() override;
};

}  // namespace Corvane
