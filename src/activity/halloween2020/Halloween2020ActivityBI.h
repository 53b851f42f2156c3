#pragma once
// Analytics of the Halloween 2020 event: live-operations events (type 22)
// carrying the track level, the golden ticket ("1"/"0") and the coins, the
// pass-point item changes, the ghost sub-level's events and the reason
// records of its rewards. Reads the model; changes nothing.
#include <string>

#include "activity/seasonal/SeasonalTrackHubBI.h"

namespace Corvane {

class GalleryActivityModelManager;
class Halloween2020ActivityConfigManager;
class Halloween2020ActivityModel;

// The track's, the funnel's and the album's steps come from SeasonalTrackHubBI; these are
// the event's own and the ghost sub-level's.
class Halloween2020ActivityBI
    : public SeasonalTrackHubBI<Halloween2020ActivityBI, Halloween2020ActivityModel, 22> {
  using Track = SeasonalTrackHubBI<Halloween2020ActivityBI, Halloween2020ActivityModel, 22>;

 public:
  // The event's activity type (OPS_EVENT_TYPE_HALLOWEEN2020) and album key.
  static constexpr int _activityType = 34;
  static constexpr const char* kAlbumType = "OPS_EVENT_TYPE_HALLOWEEN2020";
  // data1 of PromotionEvent by notice type.
  static constexpr auto m_promotionEvent = kNoticeNames;
  // The golden ticket at placement 43, a level bundle at 44.
  static constexpr SeasonalTrackHubBITable kTrack{.goldenTicketPlacement = 43,
                                                  .levelBundlePlacement = 44,
                                                  .ticketRoundIsNextLevel = false,
                                                  .pointItem = 15,
                                                  .giftPointReason = 54,
                                                  .pointNamesNextLevel = false,
                                                  .goldenRewardReason = 55,
                                                  .rewardNamesEntry = true};

  static Halloween2020ActivityModel& activity();
  static Halloween2020ActivityConfigManager& SnowActivityConfigManager();
  static GalleryActivityModelManager& _modelManager();
  // The types of the event's album configuration; -1 each without one.
  static int _galleryCardType();
  static int _galleryDebrisType();
  static int _galleryPuzzleType();

  static int RoundCount();
  // SendEvent under the instance `eventId`, empty or not.
  static void SendEventAs(const std::string& eventId, int eventAction, bool isAuto, const std::string& data1,
                          const std::string& data2, const std::string& data3);

  static void Guide(int step);
  static void PopLevelEntry(const std::string& data1, bool isAuto);
  static void ClickLevelPlay(const std::string& data1);
  static void Completed();
  // The ghost sub-level: a guide shown (tutorial id), the add-life offer shown
  // and bought, under this event's type with `eventId` as it is: the
  // Halloween 2021 event's instance, empty while that event has none.
  static void GhostGuide(int levelId, const std::string& tutorialId, const std::string& eventId);
  static void GhostRevivePop(int levelId, int offers, const std::string& eventId);
  static void GhostReviveClick(int levelId, int offers, int countdown, const std::string& eventId);

  static void ShowHelp();
  // The card analytics of a saved card of this event's album (a stage's card
  // when `isReward`, else a redeemed one); false when the card is not this event's.
  static bool SaveCard(const std::string& albumType, int cardId, bool isReward);
  // The track's point gain, then a log line of it.
  static void GetPoint(int count, int level);
};

}  // namespace Corvane
