#pragma once
// The analytics the reward-track hubs send alike, over the funnel steps of
// SeasonalFunnelBI: the track's ops events, carrying the track level, the
// golden ticket ("1"/"0") and the coins; the notices; the pass-point item
// change; the reasons of the track's rewards and the store placements. An
// edition's BI class derives from the template of itself, names its
// differences in `kTrack` and wraps a step it follows with events of its own.
// Steps: SeasonalTrackHubBISteps.h, which the edition's BI source includes and
// instantiates once (with the funnel):
//   template class SeasonalFunnelBI<EditionBI, EditionModel, kType>;
//   template class SeasonalTrackHubBI<EditionBI, EditionModel, kType>;
#include <array>
#include <string>

#include "activity/seasonal/SeasonalFunnelBI.h"
#include "analytics/RMBI.h"
#include "economy/store/PurchaseExtra.h"

namespace Corvane {

// What one edition's track analytics send differently.
struct SeasonalTrackHubBITable {
  // The store placements of the golden ticket and of a level bundle.
  int goldenTicketPlacement = 0;
  int levelBundlePlacement = 0;
  // The golden ticket purchase's event carries the next level's number as its
  // round instead of the round count.
  bool ticketRoundIsNextLevel = false;
  // The pass point's item, and the reason of points not earned by a level.
  int pointItem = 0;
  int giftPointReason = 0;
  // data4 of a point gain: the next level; else the earning level (empty for none).
  bool pointNamesNextLevel = false;
  // The reason of a golden track reward (a free one: the event reward's).
  int goldenRewardReason = 0;
  // A track reward's reason carries the level, the golden ticket and the entry
  // id; else the level only when golden, the golden ticket, the coins and the
  // next level.
  bool rewardNamesEntry = false;
};

// `Edition` gives `RoundCount()` and `kTrack`; `Model::Instance()` the track.
template <class Edition, class Model, int EventType>
class SeasonalTrackHubBI : public SeasonalFunnelBI<Edition, Model, EventType> {
 public:
  // data1 of PromotionEvent by notice type.
  static constexpr std::array<const char*, 4> kNoticeNames{"start", "ending", "double", "ended"};

  static void LevelUp();
  // type 0 start, 1 ending, 2 double, 3 ended; another type sends an empty data1.
  static void PromotionEvent(int type, bool isAuto, bool click);
  static void ShowMain(bool isAuto);
  // A reward tip of the track (false) or of the stages (true).
  static void ShowMainUITip(bool stage);
  static void ClickPlay(bool isAuto);
  static void ClickBuyGoldenTicket();
  static void ClickMainUIGallery();
  static void ClickClaimRewards();
  static void ClickClaimStageRewards(int stageId);
  static void ClickShare();

  // Event coins added: `level` the event level that earned them, 0 or less for none.
  static void GetPoint(int count, int level);
  static RMBI::ItemChangeReasonArgs ClaimRewards(int level, bool gold);
  static BIIAPExtra ClickBuyGoldenTicketMonetization();
  static BIIAPExtra ClickBuyLevelBundleMonetization();

 protected:
  // The track's state as the events' data texts report it.
  static std::string Level();
  static std::string Golden();
  static std::string Coins();
  static std::string NextLevel();
};

}  // namespace Corvane
