/*
 * Opens the pause window over an event level and supplies what the Easter pause it derives from
 * leaves to the event: the edition flags, the level row and the boost recommendation. The flags
 * are fixed in the constructor, before Open hands over the level collection through Init. Level
 * and recommendation are looked up when asked for, not stored here.
 */
#include "activity/christmas2020/Christmas2020PauseWindow.h"

#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "engine/ComponentRegistry.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020PauseController, Christmas2020PauseController);

namespace Corvane {

Christmas2020ActivityModel* Christmas2020PauseController::BellActivityModel() {
  return Christmas2020ActivityModel::Instance();
}

Christmas2020PauseController* Christmas2020PauseController::Open(Corvane::LevelCollection* lc) {
  auto* pause = UIManager::Instance()->OpenWindow<Christmas2020PauseController>(kLayout, UIWindowType::PopupTip);
  // A window that fails to open comes back as null without Init having run.
  if (pause) pause->Init(lc, false);
  return pause;
}

// No plates; the store learns the level from its own arguments; the window goes when it closes.
Christmas2020PauseController::Christmas2020PauseController()
    : Easter2020PauseController(Edition{
          .plates = false, .storeGetsLevelId = false, .destroyOnClose = true, .logTag = "Christmas2020Pause"}) {}
Christmas2020PauseController::~Christmas2020PauseController() = default;

// The event's next level not yet won.
std::shared_ptr<ActivityLevelConfig> Christmas2020PauseController::ShownLevel(Corvane::LevelCollection* /*lc*/) {
  // The passed collection is ignored, so the row follows the event's progress.
  return Christmas2020ActivityModel::Instance()->GetLevel();
}

bool Christmas2020PauseController::IsRecommend(BoostTypeEnum type) const {
  // Without a start model no boost counts as recommended; the test must stay ahead of the
  // dereference.
  return StartModel() && Christmas2020LevelBoosts::IsRecommendEx(static_cast<int>(type), *StartModel());
}

}  // namespace Corvane
