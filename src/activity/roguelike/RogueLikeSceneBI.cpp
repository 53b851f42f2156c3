/*
 * Passes the scene's analytics calls on to RogueLikeActivityBI and keeps no state of its own.
 * String arguments go through unchanged and unchecked, so an empty one is forwarded as it is. The
 * revive calls are the exception, as they drop their price.
 */
#include "activity/roguelike/RogueLikeSceneBI.h"

#include "activity/roguelike/RogueLikeActivityBI.h"

// Forwarders: every report is built by RogueLikeActivityBI, which names the
// action and fills the fields.
namespace Corvane::RogueLikeSceneBI {

using BI = RogueLikeActivityBI;

void ShowIcon() { BI::ShowIcon(); }
void PopMain() { BI::PopMain(); }
void PopHelp() { BI::PopHelp(); }
void PopEventPromotion() { BI::PopEventPromotion(); }
void PopRoguelikeRewardStage() { BI::PopRoguelikeRewardStage(); }
void ShowGoldenCoupon() { BI::ShowGoldenCoupon(); }
void PopRoguelikeRefreshBuffConfirm(const std::string& adState) { BI::PopRoguelikeRefreshBuffConfirm(adState); }
void PopRoguelikeUnlockBuffConfirm(const std::string& adState) { BI::PopRoguelikeUnlockBuffConfirm(adState); }
// Calls the energy report without an argument, while RoguelikeBuyEnergy below passes a string to
// the same name. The argument is what tells the two calls apart.
void PopRoguelikeBuyEnergy() { BI::RoguelikeBuyEnergy(); }
void RoguelikeBuffRefresh(const std::string& offered) { BI::RoguelikeBuffRefresh(offered); }
void RoguelikeActivityClaimRewards(const std::string& track) { BI::RoguelikeActivityClaimRewards(track); }
void RoguelikePopKeyPurchase() { BI::RoguelikePopKeyPurchase(); }
// The price sent is the model's current revive price at the moment of the call.
void PopRoguelikeRevive(int /*price*/) { BI::PopRoguelikeRevive(); }
// As above, the argument has no effect: passing 10 or 50 leads to the same call.
void RoguelikeReviveYes(int /*price*/) { BI::RoguelikeReviveYes(); }
void RoguelikeRefreshBuffOnce(const std::string& how) { BI::RoguelikeRefreshBuffOnce(how); }
void RoguelikeRefreshBuffPermanent() { BI::RoguelikeRefreshBuffPermanent(); }
void RoguelikeUnlockBuffOnce(const std::string& how) { BI::RoguelikeUnlockBuffOnce(how); }
void RoguelikeUnlockBuffPermanent() { BI::RoguelikeUnlockBuffPermanent(); }
void RoguelikeBuyEnergy(const std::string& what) { BI::RoguelikeBuyEnergy(what); }

// These three return a BIIAPExtra for the caller to use, so ignoring the result loses what the
// call built.
BIIAPExtra ClickBuyGoldenCouponMonetization() { return BI::ClickBuyGoldenCouponMonetization(); }
BIIAPExtra ClickEnergyBundleBuyMonetization() { return BI::ClickEnergyBundleBuyMonetization(); }
BIIAPExtra ChooseBuffCostDiamondMonetization() { return BI::ChooseBuffCostDiamondMonetization(); }

}  // namespace Corvane::RogueLikeSceneBI
