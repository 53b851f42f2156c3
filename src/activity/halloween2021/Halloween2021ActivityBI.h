#pragma once
// Analytics of the Halloween 2021 event and its battle pass: live-operations
// events (type 33), the token and pass-point item changes, the album's game
// events, and the records other code passes on (the reason of a pass reward
// claim, the purchase record of the sale window). Reads the models; changes
// nothing.
#include <cstdint>
#include <string>

#include "activity/seasonal/SeasonalFunnelBI.h"
#include "analytics/RMBI.h"
#include "economy/store/PurchaseExtra.h"

namespace Corvane {

class Halloween2021ConfigManager;
class Halloween2021Model;

// The album's funnel steps come from SeasonalAlbumFunnelBI.
class Halloween2021ActivityBI : public SeasonalAlbumFunnelBI<Halloween2021Model> {
 public:
  // The event model the senders read, and the event's configuration.
  static Halloween2021Model& ActivityModel();
  static Halloween2021ConfigManager& ConfigManager();

  static constexpr int kEventType = 33;
  // The album key of the event (its activity type name).
  static constexpr const char* kTypeName = "OPS_EVENT_TYPE_HALLOWEEN2021";

  // Halloween 2021 records in the save, one per event id the player had.
  static int RoundCount();
  static void SendEvent(int eventAction, bool isAuto, const std::string& data1 = {}, const std::string& data2 = {},
                        const std::string& data3 = {});

  static void ShowButton();
  static void ShowNotice(bool isAuto);
  static void ClickPlayButtonOnNotice();
  static void ShowMain(bool isAuto);
  static void ShowHelp();
  static void ClickBuildButton(bool success, int cardID);
  static void ClickScenePlayButton();
  static void FinishFte(int fteId);
  static void SendBuyBattlePassGolden(const std::string& level);
  static void SendGetBattlePassReward(const std::string& data1, const std::string& data2);
  static void SendSpinExpNumber(const std::string& exp);
  static void SendClickSpin(const std::string& exp, const std::string& data2);
  static void SendBattlePassGuideStep(const std::string& step);
  static void SendBattlePassLevel(const std::string& level);

  static void PassLevelGetActivityTokenCount(int levelId, bool hasGhost, uint32_t getNum);
  static void GetActivityTokenCountByGift(int amount);

  static RMBI::ItemChangeReasonArgs BIClaimRewards(const std::string& d1, const std::string& d2,
                                                   const std::string& d3, const std::string& d4);
  static BIIAPExtra ClickBuyControldiceBundleMonetization();

};

}  // namespace Corvane
