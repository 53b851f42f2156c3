#pragma once
// Parts of the Halloween 2020 main window that show progress and explain
// rewards: the album-stage gifts with their slider and reward tips, the
// claim-state display of one track reward (locked, waiting, claimable,
// claimed, with the animations between them, drawn on the mirrored content
// above the track's mask while not locked), and the track's info tips (one at
// a time, closed by a tap elsewhere). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020ConfigManager.h"
#include "activity/seasonal/SeasonalEditionTraits.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "activity/ui/AlbumStagesPanel.h"
#include "activity/ui/RewardClaimBadge.h"
#include "activity/ui/RewardTrackTip.h"
#include "activity/ui/UIActivityComponent.h"
#include "engine/Fwd.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

class BaseEvent;

namespace Corvane {

class ActivityStage;
class Halloween2020MainUITipRewardController;

class Halloween2020StagesController;
class Halloween2020MainUITipRewardController;

// One entry of a stage's reward tip: "__IconImage", "__QuantityText",
// "__MultipleState" with "__MultipleText".
class Halloween2020MainUITipRewardTipView final : public albumstages::TipRewardTipView {};

// "Halloween2020/Halloween2020MainUITipReward": the stage tip's animator and
// its entries "Root/RewardsContent/**Tip1" to "**Tip3".
class Halloween2020MainUITipRewardView final
    : public albumstages::TipRewardView<Halloween2020MainUITipRewardTipView>,
      public SeasonalLayoutPaths<"Halloween2020", "Halloween2020MainUITipReward"> {};

struct Halloween2020StagesTypes
    : SeasonalStagesTypes<Halloween2020ActivityModel, Halloween2020ConfigManager, Halloween2020MainUITipRewardController,
                          Halloween2020MainUITipRewardView, "Halloween2020"> {
  static void OpenGift(int stageId);
  static void ShowTipAnalytics();
};

// A stage's reward tip: up to three entries (item rewards, then the card).
class Halloween2020MainUITipRewardController final : public albumstages::TipReward<Halloween2020StagesTypes> {};
using Halloween2020StageCell = albumstages::StageCell<Halloween2020StagesTypes>;

class Halloween2020StagesController final
    : public AlbumStagesPanel<Halloween2020StagesTypes, Halloween2020StagesController> {
 public:
  ACTIVITY_RES_NAME(Halloween2020StagesController, "Halloween2020Stages");
  static constexpr const char* kTipLayout = Halloween2020StagesTypes::kTipLayout;
};

// The claim state of one track reward slot; a press on a claimable reward
// plays its press animation.
class Halloween2020RewardStateController final
    : public RewardClaimBadge<Halloween2020ActivityModel, Halloween2020ConfigManager,
                              Halloween2020RewardStateController, true> {};

struct Halloween2020TipTypes {
  using Model = Halloween2020ActivityModel;
  using Config = Halloween2020ConfigManager;
  static const std::vector<std::string>& ResNames();
  static void OpenGoldenNotice();
  // The rotating tip cycles through the chests of the track's golden column.
  static void RotatingChests(std::vector<int>& into);
  static constexpr bool kRotatingIconsNativeSize = true;
};

// The track's info tip (activity/ui/RewardTrackTip.h).
class Halloween2020TipController final : public RewardTrackTip<Halloween2020TipTypes, Halloween2020TipController> {};

}  // namespace Corvane
