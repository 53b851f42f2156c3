/*
 * Resolves the queued part only when the tap runs, since it may be gone by then.
 */
#include "level/robot/RobotAction.h"

namespace Corvane {

void RobotAction::Run() {
  if (BaseComponent* part = component.Get()) part->OnBtnClick(false);
}

void RobotThrowAction::Run() {
  BaseComponent* part = component.Get();
  if (!part) return;
  if (!part->OnBtnClick(false)) part->OnDoubleClick(false);
}

}  // namespace Corvane
