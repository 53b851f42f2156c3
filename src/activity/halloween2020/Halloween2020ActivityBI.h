#pragma once
// Analytics of the Halloween 2020 event: live-operations events (type 22)
// carrying the track level, the golden ticket ("1"/"0") and the coins, the
// pass-point item changes, the ghost sub-level's events and the reason
// records of its rewards. Reads the model; changes nothing.
#include <array>
#include <string>

#include "analytics/RMBI.h"
#include "economy/store/PurchaseExtra.h"

namespace Corvane {

class GalleryActivityModelManager;
class Halloween2020ActivityConfigManager;
class Halloween2020ActivityModel;

class Halloween2020ActivityBI {
 public:
  static constexpr int kEventType = 22;
  // The event's activity type (OPS_EVENT_TYPE_HALLOWEEN2020) and album key.
  static constexpr int _activityType = 34;
  static constexpr const char* kAlbumType = "OPS_EVENT_TYPE_HALLOWEEN2020";
  // data1 of PromotionEvent by notice type.
  static constexpr std::array<const char*, 4> m_promotionEvent{"start", "ending", "double", "ended"};

  static Halloween2020ActivityModel& activity();
  static Halloween2020ActivityConfigManager& SnowActivityConfigManager();
  static GalleryActivityModelManager& _modelManager();
  // The types of the event's album configuration; -1 each without one.
  static int _galleryCardType();
  static int _galleryDebrisType();
  static int _galleryPuzzleType();

  static int RoundCount();
  // Under this event's instance.
  static void SendEvent(int eventAction, bool isAuto, const std::string& data1 = {}, const std::string& data2 = {},
                        const std::string& data3 = {});
  // SendEvent under the instance `eventId`, empty or not.
  static void SendEventAs(const std::string& eventId, int eventAction, bool isAuto, const std::string& data1,
                          const std::string& data2, const std::string& data3);

  static void Guide(int step);
  static void LevelUp();
  // type 0 start, 1 ending, 2 double, 3 ended; another type sends an empty data1.
  static void PromotionEvent(int type, bool isAuto, bool click);
  static void ShowButton();
  static void ShowMain(bool isAuto);
  static void PopLevelEntry(const std::string& data1, bool isAuto);
  static void ClickPlay(bool isAuto);
  static void ClickLevelPlay(const std::string& data1);
  static void ClickBuyGoldenTicket();
  static void ClickClaimRewards();
  static void QuitPopup(int levelId, const std::string& data2);
  static void QuitNo(int levelId, const std::string& data2);
  static void QuitYes(int levelId, const std::string& data2);
  static void Completed();
  // The ghost sub-level: a guide shown (tutorial id), the add-life offer shown
  // and bought, under this event's type with `eventId` as it is: the
  // Halloween 2021 event's instance, empty while that event has none.
  static void GhostGuide(int levelId, const std::string& tutorialId, const std::string& eventId);
  static void GhostRevivePop(int levelId, int offers, const std::string& eventId);
  static void GhostReviveClick(int levelId, int offers, int countdown, const std::string& eventId);

  // The purchase analytics of the golden ticket (placement 43) and of a level bundle (44).
  static BIIAPExtra ClickBuyGoldenTicketMonetization();
  static BIIAPExtra ClickBuyLevelBundleMonetization();
  static RMBI::ItemChangeReasonArgs ClaimRewards(int level, bool gold);
  // The reward windows and the album puzzle.
  static void ShowHelp();
  static void ClickClaimStageRewards(int stageId);
  static void ClickShare();
  static void ShowBuy(int cardId, bool enough);
  static void ShowShortage(int cardId);
  static RMBI::ItemChangeReasonArgs RedeemCardItemChangeReason(int cardId);
  // The card analytics of a saved card of this event's album (a stage's card
  // when `isReward`, else a redeemed one); false when the card is not this event's.
  static bool SaveCard(const std::string& albumType, int cardId, bool isReward);
  // Event coins gained from a level (its number; 0 or less: not from a level).
  static void GetPoint(int count, int level);
  // The main window: a reward tip of the track (false) or of the stages (true); its album button.
  static void ShowMainUITip(bool stage);
  static void ClickMainUIGallery();
  // The album's funnel game events under the event's key: its album window
  // opened (208), its cards viewed (209) and shared (188), the last two with
  // "own" when every card of the album is owned, "miss" when not, empty
  // without the album.
  static void OpenGallery();
  static void ViewCards();
  static void ShareGallery();
  static void GalleryCards(int gameEventType);
};

}  // namespace Corvane
