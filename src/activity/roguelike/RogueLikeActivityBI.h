#pragma once
// The rogue-like event's analytics: one operation per moment, so that windows
// and the model never fill analytics fields themselves. Ops events carry the
// event id and type 25; reason records travel with diamond and energy changes.
#include <string>

#include "analytics/RMBI.h"

namespace Corvane::Config::RogueLike {
class Rewards;
}

namespace Corvane {

struct BIIAPExtra;

class RogueLikeActivityBI {
 public:
  static void SendEvent(int eventAction, bool isAuto, const std::string& data1 = {}, const std::string& data2 = {},
                        const std::string& data3 = {});

  // "purchased" / "free"; the level position (counting again from 1 in the
  // endless stretch); "limited" / "Endless"; the highest level + 1.
  static std::string GlodState();
  static int GetLevelId();
  static std::string IsEndless();
  static int GetMaxLevelId();

  static void PopLevelPlay();
  static void PopRoguelikeLevelStart();
  static void PopRoguelikeBuff(const std::string& offered);
  static void PopRoguelikeRevive();
  static void RoguelikeBuffOk(int buffId, const std::string& offered);
  static void RoguelikeReviveYes();

  static RMBI::ItemChangeReasonArgs ItemChangePlayLevel(int activityLevelId);
  static RMBI::ItemChangeReasonArgs RoguelikeReviveCostDiamond();
  static RMBI::ItemChangeReasonArgs ChooseBuffUnlockCostDiamond();
  static RMBI::ItemChangeReasonArgs ChooseBuffRefreshCostDiamond();
  // Loop boxes, swept stage rewards and album cards.
  static RMBI::ItemChangeReasonArgs StageRewardChangeReasonArgs();
  static RMBI::ItemChangeReasonArgs BuyGoldenCouponAddEnergy();
  static RMBI::ItemChangeReasonArgs AddEnergyBundleRewardChangeReasonArgs(const std::string& productId,
                                                                          const std::string& transactionId);

  // The moments of the event's scene windows (lobby button, map, help,
  // notice, stage rewards, golden coupon, buff redraw and unlock, energy).
  static void ShowIcon();
  static void PopMain();
  static void PopHelp();
  static void PopEventPromotion();
  static void PopRoguelikeRewardStage();
  static void ShowGoldenCoupon();
  static void PopRoguelikeRefreshBuffConfirm(const std::string& adState);
  static void PopRoguelikeUnlockBuffConfirm(const std::string& adState);
  // The energy purchase window starts (current energy and golden state).
  static void RoguelikeBuyEnergy();
  // A buy button of that window: "bundle<id>" or "key", with the energy before the purchase.
  static void RoguelikeBuyEnergy(const std::string& what);
  static void RoguelikeBuffRefresh(const std::string& offered);
  // `track` is "normal" (free) or "key" (golden).
  static void RoguelikeActivityClaimRewards(const std::string& track);
  static void RoguelikePopKeyPurchase();
  // `how` is "free", "gem" or "ad".
  static void RoguelikeRefreshBuffOnce(const std::string& how);
  static void RoguelikeRefreshBuffPermanent();
  // `how` is "gem" or "ad".
  static void RoguelikeUnlockBuffOnce(const std::string& how);
  static void RoguelikeUnlockBuffPermanent();
  // "ad_shown" when a rewarded advert may play at the redraw / unlock offer, else "none".
  static std::string RefreshAdState();
  static std::string UnlockAdState();

  // The rewards of a free or golden stage (the row does not change the reason).
  static RMBI::ItemChangeReasonArgs FreeStageRewardChangeReasonArgs(const Config::RogueLike::Rewards& row);
  static RMBI::ItemChangeReasonArgs GoldStageRewardChangeReasonArgs(const Config::RogueLike::Rewards& row);

  static BIIAPExtra ClickEnergyBundleBuyMonetization();
  static BIIAPExtra ClickBuyGoldenCouponMonetization();
  static BIIAPExtra ChooseBuffCostDiamondMonetization();
};

}  // namespace Corvane
