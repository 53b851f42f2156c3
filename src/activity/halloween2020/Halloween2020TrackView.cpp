/*
 * Connects the Halloween 2020 reward track to its shared view code, supplying the tip report, the
 * chest atlas and the drawing of a reward, with the model as the source of edition data.
 */
#include "activity/halloween2020/Halloween2020TrackView.h"

#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020MainUIScrollViewController, Halloween2020MainUIScrollViewController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020MainUIMiddleCellController, Halloween2020MainUIMiddleCellController);

namespace Corvane {

namespace {

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }

}  // namespace

// ---- cell ------------------------------------------------------------------------------------

void Halloween2020TrackTypes::ShowTipAnalytics() { Halloween2020ActivityBI::ShowMainUITip(false); }
// Asked of the model on each call, so it follows the model's current path.
std::string Halloween2020TrackTypes::ChestAtlas() { return M().atlasPath(); }

// Packs id and count into the single value DrawReward expects.
void Halloween2020MainUIMiddleCellController::SetRewardIconAndCount(int rewardId, engine::Image* icon, int count,
                                                                   engine::Text* countText) {
  DrawReward(icon, countText, Halloween2020ActivityModel::SideOf(rewardId, count));
}

}  // namespace Corvane
