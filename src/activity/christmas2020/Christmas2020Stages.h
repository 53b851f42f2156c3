#pragma once
// The Christmas 2020 main window's album stages strip (the shared panel of
// activity/ui/AlbumStagesPanel.h). Main thread only.
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020ConfigManager.h"
#include "activity/seasonal/SeasonalEditionTraits.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "activity/ui/AlbumStagesPanel.h"

namespace Corvane {

class Christmas2020MainUITipRewardController;

// One entry of a stage's reward pop-up: "__IconImage", "__QuantityText",
// "__MultipleState" with "__MultipleText"; bound in place.
class Christmas2020MainUITipRewardTipView final : public albumstages::TipRewardTipView {};

// "Christmas2020/Christmas2020MainUITipReward": the pop-up's rect and
// animator and its entries "Root/RewardsContent/**Tip1" to "**Tip3".
class Christmas2020MainUITipRewardView final
    : public albumstages::TipRewardView<Christmas2020MainUITipRewardTipView>,
      public SeasonalLayoutPaths<"Christmas2020", "Christmas2020MainUITipReward"> {};

struct Christmas2020StagesTypes
    : SeasonalStagesTypes<Christmas2020ActivityModel, Christmas2020ConfigManager, Christmas2020MainUITipRewardController,
                          Christmas2020MainUITipRewardView, "Christmas2020"> {
  static void OpenGift(int stageId);
  static void ShowTipAnalytics();
};

class Christmas2020MainUITipRewardController final : public albumstages::TipReward<Christmas2020StagesTypes> {
 public:
  static Christmas2020ActivityModel* SnowActivityModel() { return Christmas2020ActivityModel::Instance(); }
};
using Christmas2020StageCell = albumstages::StageCell<Christmas2020StagesTypes>;

class Christmas2020StagesController final
    : public AlbumStagesPanel<Christmas2020StagesTypes, Christmas2020StagesController> {
 public:
  ACTIVITY_RES_NAME(Christmas2020StagesController, "Christmas2020Stages");
};

}  // namespace Corvane
