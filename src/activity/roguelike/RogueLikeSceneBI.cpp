#include "activity/roguelike/RogueLikeSceneBI.h"

#include "activity/roguelike/RogueLikeActivityBI.h"
#include "activity/roguelike/RogueLikeActivityModel.h"

namespace Corvane::RogueLikeSceneBI {

namespace {

using BI = RogueLikeActivityBI;

// The ops event actions of these moments.
enum Action : int {
  kShowIcon = 0,
  kPopMain = 1,
  kPopHelp = 6,
  kPopEventPromotion = 15,
  kPopRoguelikeRevive = 57,
  kPopRoguelikeRewardStage = 58,
  kPopRoguelikeBuyKey = 59,
  kPopRoguelikeRefreshBuffConfirm = 60,
  kPopRoguelikeUnlockBuffConfirm = 61,
  kPopRoguelikeBuyEnergy = 62,
  kRoguelikeBuffRefresh = 64,
  kRoguelikeActivityClaimRewards = 65,
  kRoguelikePopKeyPurchase = 66,
  kRoguelikeReviveYes = 67,
  kRoguelikeRefreshBuffOnce = 68,
  kRoguelikeRefreshBuffPermanent = 69,
  kRoguelikeUnlockBuffOnce = 70,
  kRoguelikeUnlockBuffPermanent = 71,
  kRoguelikeBuyEnergy = 72,
};

std::string Energy() { return std::to_string(RogueLikeActivityModel::Instance()->EnergyNumber()); }

BIIAPExtra Placement(int value) {
  BIIAPExtra extra;
  extra.placement = static_cast<BIIAPExtra::Placement>(value);
  return extra;
}

}  // namespace

void ShowIcon() { BI::SendEvent(kShowIcon, false); }
void PopMain() { BI::SendEvent(kPopMain, false); }
void PopHelp() { BI::SendEvent(kPopHelp, false); }
void PopEventPromotion() { BI::SendEvent(kPopEventPromotion, true); }
void PopRoguelikeRewardStage() {
  BI::SendEvent(kPopRoguelikeRewardStage, false, std::to_string(BI::GetMaxLevelId()), BI::GlodState());
}
void ShowGoldenCoupon() { BI::SendEvent(kPopRoguelikeBuyKey, false); }
void PopRoguelikeRefreshBuffConfirm(const std::string& adState) {
  BI::SendEvent(kPopRoguelikeRefreshBuffConfirm, false, adState);
}
void PopRoguelikeUnlockBuffConfirm(const std::string& adState) {
  BI::SendEvent(kPopRoguelikeUnlockBuffConfirm, false, adState);
}
void PopRoguelikeBuyEnergy() { BI::SendEvent(kPopRoguelikeBuyEnergy, false, Energy(), BI::GlodState()); }
void RoguelikeBuffRefresh(const std::string& offered) { BI::SendEvent(kRoguelikeBuffRefresh, false, offered); }
void RoguelikeActivityClaimRewards(const std::string& track) {
  BI::SendEvent(kRoguelikeActivityClaimRewards, false, std::to_string(BI::GetMaxLevelId()), BI::GlodState(), track);
}
void RoguelikePopKeyPurchase() {
  BI::SendEvent(kRoguelikePopKeyPurchase, false, std::to_string(BI::GetMaxLevelId()));
}
void PopRoguelikeRevive(int price) {
  BI::SendEvent(kPopRoguelikeRevive, false, std::to_string(BI::GetLevelId()), std::to_string(price), BI::IsEndless());
}
void RoguelikeReviveYes(int price) {
  BI::SendEvent(kRoguelikeReviveYes, false, std::to_string(BI::GetLevelId()), std::to_string(price), BI::IsEndless());
}
void RoguelikeRefreshBuffOnce(const std::string& how) { BI::SendEvent(kRoguelikeRefreshBuffOnce, false, how); }
void RoguelikeRefreshBuffPermanent() { BI::SendEvent(kRoguelikeRefreshBuffPermanent, false); }
void RoguelikeUnlockBuffOnce(const std::string& how) { BI::SendEvent(kRoguelikeUnlockBuffOnce, false, how); }
void RoguelikeUnlockBuffPermanent() { BI::SendEvent(kRoguelikeUnlockBuffPermanent, false); }
void RoguelikeBuyEnergy(const std::string& what) { BI::SendEvent(kRoguelikeBuyEnergy, false, what, Energy()); }

BIIAPExtra ClickBuyGoldenCouponMonetization() { return Placement(48); }
BIIAPExtra ClickEnergyBundleBuyMonetization() { return Placement(49); }
BIIAPExtra ChooseBuffCostDiamondMonetization() { return Placement(0); }

}  // namespace Corvane::RogueLikeSceneBI
