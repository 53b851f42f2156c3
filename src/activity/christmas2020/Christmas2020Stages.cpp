/*
 * Registers the album strip and its reward pop-up, and supplies the two actions the shared panel
 * leaves to the event.
 */
#include "activity/christmas2020/Christmas2020Stages.h"

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "engine/ComponentRegistry.h"
#include "engine/Seam.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020StagesController, Christmas2020StagesController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020MainUITipRewardController, Christmas2020MainUITipRewardController);

namespace Corvane {

void Christmas2020StagesTypes::OpenGift(int stageId) {
  // The hook may be empty; the request then only logs a warning.
  if (const auto& open = Christmas2020Windows::Instance().openStageGift) open(stageId);
  else engine::WarnSeamUnfilled("Christmas2020Windows::openStageGift", "the album stage gift window does not open");
}

// True marks the stages' tip; the track's cells pass false.
void Christmas2020StagesTypes::ShowTipAnalytics() { Christmas2020ActivityBI::ShowMainUITip(true); }

}  // namespace Corvane
