#pragma once
// The ghost curtain between a Halloween level and its ghost sub-level
// ("UI/Map97/Halloween2020_ghost_Loading", the levels of both Halloween
// events): the level curtain, played by the animator of its own object.
// InstallHalloween2020LevelLoading makes it the component the curtain is
// created with. Main thread only.
#include "activity/level/LevelLoadingController.h"

namespace Corvane {

class Halloween2020LevelLoadingController : public LevelLoadingController {
 public:
  void Awake() override;
};

void InstallHalloween2020LevelLoading();

}  // namespace Corvane
