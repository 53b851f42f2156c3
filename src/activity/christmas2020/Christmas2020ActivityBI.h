#pragma once
// Analytics of the Christmas 2020 event: live-operations events (type 24)
// carrying the track level, the golden ticket ("1"/"0") and the coins, most
// followed by a common live-ops event; the album's funnel events, the
// pass-point and card item changes, and the reason records of its rewards.
// Reads the model; changes nothing.
#include <string>

#include "activity/seasonal/SeasonalTrackHubBI.h"

namespace Corvane {

class Christmas2020ActivityModel;

// The track's, the funnel's and the album's steps come from SeasonalTrackHubBI; those the
// event follows with a common live-ops event wrap them, the rest are its own.
class Christmas2020ActivityBI
    : public SeasonalTrackHubBI<Christmas2020ActivityBI, Christmas2020ActivityModel, 24> {
  using Track = SeasonalTrackHubBI<Christmas2020ActivityBI, Christmas2020ActivityModel, 24>;

 public:
  static constexpr const char* kTypeName = "OPS_EVENT_TYPE_CHRISTMAS2020";
  // The golden ticket purchase carries the next level as its round.
  static constexpr SeasonalTrackHubBITable kTrack{.goldenTicketPlacement = 46,
                                                  .levelBundlePlacement = 47,
                                                  .ticketRoundIsNextLevel = true,
                                                  .pointItem = 17,
                                                  .giftPointReason = 58,
                                                  .pointNamesNextLevel = true,
                                                  .goldenRewardReason = 59,
                                                  .rewardNamesEntry = false};

  // The Christmas 2020 event instances that have a save record.
  static int RoundCount();

  static void Guide(int step);
  static void LevelUp();
  static void ShowButton();
  static void ShowHelp(bool isBP);
  static void ClickPlay(bool isAuto);
  static void ClickLevelPlay();
  static void ClickBuyGoldenTicket();
  static void ClickClaimRewards();
  static void ClickClaimStageRewards(int stage);
  static void PopLevelEntry(int level, bool isAuto);
  static void QuickPlay();
  static void ShowWinStreak(bool isAuto);
  // The win-streak window's growth from `oldConstantWins`.
  static void ShowWinStreak(int oldConstantWins);
  static void ViewRewardWinStreak(int locType);
  static void ClaimRewardsWinStreak(int locType);
  static void Completed();

  static void SaveCard(int cardId, bool isReward);

  static void ShowLevelBundle() {}
  static void GetProfilePicture(int /*headID*/) {}
};

}  // namespace Corvane
