/*
 * Fills in the Halloween 2020 answers that the shared stages panel and the track's info tip ask of
 * their edition: which window a stage gift opens, how a shown tip is reported, which layouts the
 * tips use and which chests rotate. The panel, badge and tip classes take their behaviour from
 * their templates; the functions here are static and keep no state between calls, apart from the
 * fixed list of layout names.
 */
#include "activity/halloween2020/Halloween2020Stages.h"

#include <algorithm>
#include <cmath>

#include "activity/album/GalleryActivityModel.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020RewardWindows.h"
#include "activity/halloween2020/Halloween2020UiCommon.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/gallery/GalleryConfigManager.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/ExtendMethods.h"
#include "ui/UIManager.h"
#include "ui/widgets/UIBlockTarget.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020StagesController, Halloween2020StagesController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020MainUITipRewardController, Halloween2020MainUITipRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020RewardStateController, Halloween2020RewardStateController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020TipController, Halloween2020TipController);

namespace Corvane {

namespace {

// Dereferences the instance untested, so the model must exist before anything here asks for its
// configuration.
Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }


}  // namespace

// ---- stages --------------------------------------------------------------------------------

void Halloween2020StagesTypes::OpenGift(int stageId) { Halloween2020GiftRewardController::Open(stageId); }
// True marks a tip of the album stages; the track view reports its own tips through the same call
// with false.
void Halloween2020StagesTypes::ShowTipAnalytics() { Halloween2020ActivityBI::ShowMainUITip(true); }

// ---- info tip --------------------------------------------------------------------------------

const std::vector<std::string>& Halloween2020TipTypes::ResNames() {
  // Places in this list matter: the first and the last entry share one layout, so removing the
  // apparent duplicate would shorten the list and lose index 5. Built once, on the first call.
  static const std::vector<std::string> names{"Halloween2020TipText",      "Halloween2020TipButton",
                                              "Halloween2020TipRewards",   "Halloween2020TipMysteryBox",
                                              "Halloween2020TipRearRewards", "Halloween2020TipText"};
  return names;
}

void Halloween2020TipTypes::OpenGoldenNotice() { Halloween2020BuyController::Open(); }

// A golden reward below zero stands for a chest, its id being the value without the sign: -3 adds
// 3, while 0 and 5 add nothing. Chests are appended in row order with repeats kept, and whatever
// the caller already had in the list stays.
void Halloween2020TipTypes::RotatingChests(std::vector<int>& into) {
  for (const auto& row : M().config().rewards)
    if (row && row->goldenReward() < 0) into.push_back(-row->goldenReward());
}

}  // namespace Corvane
