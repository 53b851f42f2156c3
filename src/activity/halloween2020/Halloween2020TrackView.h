#pragma once
// The Halloween 2020 main window's reward track (the shared row of
// activity/ui/RewardTrackList.h) and its level cell. Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020ConfigManager.h"
#include "activity/halloween2020/Halloween2020Stages.h"
#include "activity/level/TrackRewardSide.h"
#include "activity/seasonal/SeasonalEditionTraits.h"
#include "activity/ui/RewardTrackLevelCell.h"
#include "activity/ui/RewardTrackLevelCellComponent.h"
#include "activity/ui/RewardTrackList.h"
#include "activity/ui/UIActivityComponent.h"
#include "engine/Fwd.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

class Halloween2020MainUIScrollViewController;
class Halloween2020MainUIMiddleCellController;

// Without its clip the lock line still ends as the clip would leave it.
struct Halloween2020TrackTypes
    : SeasonalTrackRowTypes<Halloween2020ActivityModel, Halloween2020ConfigManager, Halloween2020RewardsConfig,
                            Halloween2020MainUIScrollViewController, Halloween2020MainUIMiddleCellController,
                            Halloween2020TipController, 0, true> {
  static void ShowTipAnalytics();
  static constexpr int kCardIcon = Halloween2020ActivityModel::kCardRewardId;
  static constexpr bool kCardCountShows = true;
  static constexpr bool kLockedTipNamesChest = true;
  static std::string ChestAtlas();
  // A chest on the golden side only.
  static constexpr bool BoxEffectOn(bool gold, TrackRewardSide::Kind kind) {
    return gold && kind == TrackRewardSide::kChest;
  }
};
using IHalloween2020MainUIScrollViewElement = IRewardTrackCell<Halloween2020TrackTypes>;
using Halloween2020MainUIScrollViewElement = RewardTrackElement<Halloween2020TrackTypes>;

// The row, on the track's content rect.
class Halloween2020MainUIScrollViewController final
    : public RewardTrackList<Halloween2020TrackTypes, Halloween2020MainUIScrollViewController> {};

// One cell of the row: the shared level cell with item rewards and chests
// (negative reward ids) and a box effect on a golden chest.
class Halloween2020MainUIMiddleCellController
    : public RewardTrackLevelCellComponent<Halloween2020MainUIMiddleCellController, Halloween2020TrackTypes,
                                           Halloween2020RewardStateController> {
 public:
  ACTIVITY_RES_NAME(Halloween2020MainUIMiddleCellController, "Halloween2020MainUIMiddleCell");
  static constexpr const char* kOpenState = "Halloween2020MainUILineLockCell_Open";
  static constexpr const char* kCloseState = "Halloween2020MainUILineLockCell_Close";
  static constexpr const char* kBoxEffect = "Effect_Halloween2020_Box";

  // A reward id (negative: a chest) and its count on an icon and a count text.
  void SetRewardIconAndCount(int rewardId, engine::Image* icon, int count, engine::Text* countText);
};

}  // namespace Corvane
