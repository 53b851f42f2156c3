#pragma once
// Analytics of the Easter 2020 event: one live-operations event per funnel
// step (type 20), the card gains of its album and the reason records of its
// bell and reward changes. Reads the model; changes nothing.
#include <string>

#include "activity/seasonal/SeasonalFunnelBI.h"
#include "analytics/RMBI.h"
#include "economy/store/PurchaseExtra.h"

namespace Corvane {

class Easter2020ActivityModel;

// The funnel steps every hub sends come from SeasonalFunnelBI (the album's
// under "OPS_EVENT_TYPE_EASTER"); these are the event's own.
class Easter2020ActivityBI : public SeasonalFunnelBI<Easter2020ActivityBI, Easter2020ActivityModel, 20> {
 public:
  // Easter 2020 records in the save: one per instance the player met.
  static int RoundCount();

  static void PopLevelEntry(const std::string& data1, bool isAuto);
  static void ClickNoticePlay(const std::string& data2);
  static void ClickPlay(const std::string& data1);
  static void ShowGoldenCoupon();
  static void ClickBuyGoldenCoupon();
  static void Completed();
  // No window of the event sends it.
  static void PopFinalReward();
  static void ClaimPassLevelBonus(int eggLevel);
  static void GetGoldenReward(int cardId);

  // The purchase analytics that travel with the golden coupon purchase.
  static BIIAPExtra ClickBuyGoldenCouponMonetization();

  // The card analytics of a saved card of this event's album; false when the card is not this event's.
  static bool SaveCard(const std::string& albumType, int cardId, bool isReward);

  static RMBI::ItemChangeReasonArgs RewardItemChangeReason(const std::string& data2);
};

}  // namespace Corvane
