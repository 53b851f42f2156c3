#pragma once
// What the flip-card event and its album report: event operations (event
// type 15, the event's id, Round = the flip-card records in the save), token
// and card item changes and the album funnel events. The album analytics
// name the running event's type and its own album. Main thread only.
#include <string>

#include "analytics/RMBI.h"

namespace Corvane {

class ThanksgivingActivityBI {
 public:
  static constexpr int kEventType = 15;

  static int RoundCount();
  static void SendEvent(int eventAction, bool isAuto, const std::string& data1 = {}, const std::string& data2 = {});

  static void ShowButton();
  static void ShowNotice();
  static void ShowMain(bool isAuto, const std::string& data2);
  static void ClickPlay(const std::string& data2);
  static void ShowHelp();
  static void ShowStageRewardsTip(int stageId);
  static void ShowStageRewards(int stageId);
  static void QuitPopup(int levelId, const std::string& data2);
  static void QuitNo(int levelId, const std::string& data2);
  static void QuitYes(int levelId, const std::string& data2);
  static void ShowBuy(int cardId);
  static void ShowShortage(int cardId);
  static void Share();
  static void SendGotoBuyShop();

  static RMBI::ItemChangeReasonArgs RedeemCardItemChangeReason(int cardId);
  static RMBI::ItemChangeReasonArgs PassLevelItemChangeReason(int levelId);
  // A card of the running event's album was saved.
  static void SaveCard(int cardId, bool isReward);
  // The album's card router: reports a saved card of the running event's type.
  static bool RouteCard(const std::string& cardActivityType, int cardId, bool isReward);

  // Album funnel events of the running event's album.
  static void OpenGallery();
  static void ViewCards();
  static void ShareGallery();

  // Card, debris and puzzle type of the running event's album; -1 without one.
  static int GalleryCardType();
  static int GalleryDebrisType();
  static int GalleryPuzzleType();
};

// The Easter 2022 album's funnel events: they always name that album's type
// and report whether its cards are all owned ("own"), some missing ("miss"),
// or nothing without that album.
class Easter2022ActivityBI {
 public:
  static constexpr const char* _activityType = "OPS_EVENT_TYPE_EASTER2022";
  static void OpenGallery();
  static void ViewCards();
  static void GalleryCards(RMBI::BiEventRM9::GameEventType type);
};

}  // namespace Corvane
