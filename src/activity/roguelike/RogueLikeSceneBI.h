#pragma once
// The analytics of the event scene's windows (map, choice, redraw and unlock
// offers, coupon, help, stage rewards, top bar, notice, energy purchase):
// thin forwarders to RogueLikeActivityBI, which builds every report.
#include <string>

#include "economy/store/PurchaseExtra.h"

namespace Corvane::RogueLikeSceneBI {

void ShowIcon();
void PopMain();
void PopHelp();
void PopEventPromotion();
void PopRoguelikeRewardStage();
void ShowGoldenCoupon();
void PopRoguelikeRefreshBuffConfirm(const std::string& adState);
void PopRoguelikeUnlockBuffConfirm(const std::string& adState);
void PopRoguelikeBuyEnergy();
void RoguelikeBuffRefresh(const std::string& offered);
void RoguelikeActivityClaimRewards(const std::string& track);
void RoguelikePopKeyPurchase();
void PopRoguelikeRevive(int price);
void RoguelikeReviveYes(int price);
void RoguelikeRefreshBuffOnce(const std::string& how);
void RoguelikeRefreshBuffPermanent();
void RoguelikeUnlockBuffOnce(const std::string& how);
void RoguelikeUnlockBuffPermanent();
void RoguelikeBuyEnergy(const std::string& what);

// Purchase placements: the golden coupon (48), an energy bundle (49), the
// diamond store of the redraw offer (0).
BIIAPExtra ClickBuyGoldenCouponMonetization();
BIIAPExtra ClickEnergyBundleBuyMonetization();
BIIAPExtra ChooseBuffCostDiamondMonetization();

}  // namespace Corvane::RogueLikeSceneBI
