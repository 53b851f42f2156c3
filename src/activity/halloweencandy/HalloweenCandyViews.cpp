/*
 * Ties the fields of each candy window to child paths in its layout. The constructors only declare
 * which path belongs to which field; the lookup needs a root, which arrives through FindChildren
 * and goes on to BindAll. A controller therefore has to call FindChildren before it reads a field,
 * and the paths, relative to that root, must match the layout's node names.
 */
#include "activity/halloweencandy/HalloweenCandyViews.h"

#include <string>

namespace Corvane {

HalloweenCandyStageBoxView::HalloweenCandyStageBoxView() {
  const std::string down = "StageBackgroundUp/StageBackgroundDown/";
  // The claim button, the locked state and the opened state share one parent, and the box
  // controller shows one of the three at a time.
  Bind(down + "UseCandyButton", ClaimButton);
  Bind(down + "UseCandyButton/QuantityText", ClaimQuantityText);
  Bind(down + "UseCandyDisabledState", Locked);
  Bind(down + "UseCandyDisabledState/QuantityText", LockedQuantityText);
  Bind(down + "UseCandyFinishState", Opened);
  // One node fills two fields: its button opens the reward tip and its animator plays the box.
  Bind("StageBackgroundUp/Box", BoxButton, BoxAnimator);
}

bool HalloweenCandyStageBoxView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

HalloweenCandyCollectMainView::HalloweenCandyCollectMainView() {
  const std::string bg = "HalloweenCandyCollectMain/Background/";
  const std::string middle = bg + "MiddleGroup/";
  Bind("HalloweenCandyCollectMain", Panel);
  Bind(bg + "TopGroup/CloseButton", CloseButton);
  Bind(middle + "CandyQuantityGroup/Background/QuantityText", CandyQuantityText);
  Bind(middle + "CandyQuantityGroup/Background/HelpButton", HelpButton);
  Bind(middle + "Pumpkin_Ghost/Pumpkin", Pumpkin);
  Bind(middle + "Pumpkin_Ghost/Ghost", Ghost);
  Bind(middle + "GetWaterScheduleGroup", WaterBar);
  Bind(middle + "GetWaterScheduleGroup/ScheduleText", WaterText);
  // Stage names count from 1 and the array from 0: i = 2 binds LeftGroup/Stage3 to Stages[2], and
  // i = 3 binds RightGroup/Stage4 to Stages[3].
  for (int i = 0; i < kStages; ++i)
    Bind(bg + (i < 3 ? "LeftGroup/Stage" : "RightGroup/Stage") + std::to_string(i + 1), Stages[i]);
  Bind(bg + "PlayButton", PlayButton);
  Bind(bg + "GetButton", GetButton);
}

bool HalloweenCandyCollectMainView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

HalloweenCandyRewardView::HalloweenCandyRewardView() {
  Bind("HalloweenCandyReward", Panel);
  Bind("HalloweenCandyReward/Background/MiddleGroup", MiddleGroup);
  Bind("HalloweenCandyReward/Background/GetButton", GetButton);
}

bool HalloweenCandyRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

HalloweenCandyRewardItemView::HalloweenCandyRewardItemView() {
  // These paths carry no window prefix, because the root here is a single reward cell.
  Bind("IconImage", IconImage);
  Bind("Label", Label);
}

bool HalloweenCandyRewardItemView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

HalloweenCandyHelpView::HalloweenCandyHelpView() {
  Bind("HalloweenCandyHelp", Panel);
  Bind("HalloweenCandyHelp/ConfirmButton", ConfirmButton);
}

bool HalloweenCandyHelpView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

HalloweenCandyDiscontinueWarningView::HalloweenCandyDiscontinueWarningView() {
  Bind("HalloweenCandyDiscontinueWarning", Panel);
  // ExitButton is wired to the leave callback and WarningButton to the one that returns to the
  // game.
  Bind("HalloweenCandyDiscontinueWarning/BottomGroup/ExitButton", ExitButton);
  Bind("HalloweenCandyDiscontinueWarning/BottomGroup/WarningButton", WarningButton);
}

bool HalloweenCandyDiscontinueWarningView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
