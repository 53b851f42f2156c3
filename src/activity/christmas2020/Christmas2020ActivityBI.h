#pragma once
// Analytics of the Christmas 2020 event: live-operations events (type 24)
// carrying the track level, the golden ticket ("1"/"0") and the coins, most
// followed by a common live-ops event; the album's funnel events, the
// pass-point and card item changes, and the reason records of its rewards.
// Reads the model; changes nothing.
#include <string>

#include "analytics/RMBI.h"
#include "economy/store/PurchaseExtra.h"

namespace Corvane {

class Christmas2020ActivityBI {
 public:
  static constexpr int kEventType = 24;
  static constexpr const char* kTypeName = "OPS_EVENT_TYPE_CHRISTMAS2020";

  // The Christmas 2020 event instances that have a save record.
  static int RoundCount();
  // `round` 0: the round count.
  static void SendEvent(int eventAction, bool isAuto, const std::string& data1 = {}, const std::string& data2 = {},
                        const std::string& data3 = {}, int round = 0);

  static void Guide(int step);
  static void LevelUp();
  // type 0 start, 1 ending, 2 double, 3 ended; another type sends an empty data1.
  static void PromotionEvent(int type, bool isAuto, bool click);
  static void ShowButton();
  static void ShowHelp(bool isBP);
  static void ShowMain(bool isAuto);
  static void ShowMainUITip(bool stage);
  static void ClickPlay(bool isAuto);
  static void ClickLevelPlay();
  static void ClickBuyGoldenTicket();
  static void ClickMainUIGallery();
  static void ClickClaimRewards();
  static void ClickClaimStageRewards(int stage);
  static void ClickShare();
  static void PopLevelEntry(int level, bool isAuto);
  static void QuickPlay();
  static void QuitPopup(int levelId, const std::string& failOrQuit);
  static void QuitNo(int levelId, const std::string& failOrQuit);
  static void QuitYes(int levelId, const std::string& failOrQuit);
  static void ShowBuy(int cardId, bool enough);
  static void ShowShortage(int cardId);
  static void ShowWinStreak(bool isAuto);
  // The win-streak window's growth from `oldConstantWins`.
  static void ShowWinStreak(int oldConstantWins);
  static void ViewRewardWinStreak(int locType);
  static void ClaimRewardsWinStreak(int locType);
  static void Completed();

  static void OpenGallery();
  static void ViewCards();
  static void ShareGallery();
  static void GalleryCards(int gameEventType);

  // Event coins added: `level` the event level that earned them, 0 or less for none.
  static void GetPoint(int count, int level);
  static void SaveCard(int cardId, bool isReward);

  static RMBI::ItemChangeReasonArgs ClaimRewards(int level, bool gold);
  static RMBI::ItemChangeReasonArgs RedeemCardItemChangeReason(int cardId);
  static BIIAPExtra ClickBuyGoldenTicketMonetization();
  static BIIAPExtra ClickBuyLevelBundleMonetization();
  static void ShowLevelBundle() {}
  static void GetProfilePicture(int /*headID*/) {}
};

}  // namespace Corvane
