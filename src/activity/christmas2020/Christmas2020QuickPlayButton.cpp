#include "activity/christmas2020/Christmas2020QuickPlayButton.h"

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020QuickPlayButtonController, Christmas2020QuickPlayButtonController);

namespace Corvane {

void Christmas2020QuickPlayTypes::OnClick() {
  Christmas2020ActivityBI::QuickPlay();
  Christmas2020StartUIController::Open(false, nullptr);
}

}  // namespace Corvane
