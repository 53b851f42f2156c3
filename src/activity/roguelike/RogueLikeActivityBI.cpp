/*
 * Builds the analytics records of the rogue-like event. One group of operations picks an event
 * action, fills up to three text slots and passes them to SendEvent, which stamps the event id and
 * type and hands the result to RMBI. The other group only returns reason records and purchase
 * placements, which the caller attaches to its own currency change or purchase. Level, golden
 * state, energy and price are read from the model during the call, so an operation meant to report
 * the state before a change has to be called before that change.
 */
#include "activity/roguelike/RogueLikeActivityBI.h"

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/PurchaseExtra.h"
#include "protocol/Protocol.h"
#include "storage/StorageRogueLikeRecords.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

// Gives 0 without a record, which the helpers below treat as a run with no finished level.
// GetStorage is no plain getter: it can create the record or clear a given-up run, so even an
// analytics call may change saved data.
int Last() {
  auto r = M().GetStorage();
  return r ? r->LastFinishedLevel() : 0;
}

RMBI::ItemChangeReasonArgs Reason(BiEventRM9::ItemChangeReason reason) { return RMBI::ItemChangeReasonArgs(reason); }

}  // namespace

void RogueLikeActivityBI::SendEvent(int eventAction, bool isAuto, const std::string& data1, const std::string& data2,
                                    const std::string& data3) {
  BiEventRM9::OpsEvent event;
  event.set_event_id(M().ActivityId);
  event.set_event_type(BiEventRM9::OPS_EVENT_TYPE_ROGUELIKE);
  // The action arrives as an int and is cast back without a range check; the callers in this class
  // pass protocol constants.
  event.set_event_action(static_cast<BiEventRM9::OpsEventAction>(eventAction));
  event.set_is_auto(isAuto);
  event.set_data1(data1);
  event.set_data2(data2);
  event.set_data3(data3);
  RMBI::SendEvent(event);
}

std::string RogueLikeActivityBI::GlodState() { return M().IsBoughtGold() ? "purchased" : "free"; }

int RogueLikeActivityBI::GetLevelId() {
  // With 20 limited levels, last = 0 gives 1 and last = 19 gives 20; last = 20 starts the endless
  // stretch at 1 and last = 25 gives 6.
  const int last = Last(), n = M().GetActivityLevelCount();
  return last < n ? last + 1 : last - n + 1;
}

// Uses the same boundary as GetLevelId, so the label changes exactly when the position starts
// again from 1.
std::string RogueLikeActivityBI::IsEndless() { return Last() < M().GetActivityLevelCount() ? "limited" : "Endless"; }

// Does not restart in the endless stretch and survives a cleared run, because GetStorage resets
// LastFinishedLevel but leaves MaxFinishedLevel. After a best level of 25, a new run still reports
// 26.
int RogueLikeActivityBI::GetMaxLevelId() {
  auto r = M().GetStorage();
  return (r ? r->MaxFinishedLevel() : 0) + 1;
}

void RogueLikeActivityBI::PopLevelPlay() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_LEVEL_PLAY, false); }

void RogueLikeActivityBI::PopRoguelikeLevelStart() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_LEVEL_START, false, std::to_string(GetLevelId()), {},
            IsEndless());
}

void RogueLikeActivityBI::PopRoguelikeBuff(const std::string& offered) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_BUFF, false, offered, GlodState());
}

void RogueLikeActivityBI::PopRoguelikeRevive() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_REVIVE, false, std::to_string(GetLevelId()),
            std::to_string(M().GetReviveCurPrice()), IsEndless());
}

void RogueLikeActivityBI::RoguelikeBuffOk(int buffId, const std::string& offered) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_BUFF_OK, false, std::to_string(buffId), offered);
}

// Revive leaves LastFinishedLevel alone, so level and price match those of PopRoguelikeRevive.
// Once a given-up run has been cleared, both would fall back to those of level 1.
void RogueLikeActivityBI::RoguelikeReviveYes() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_REVIVE_YES, false, std::to_string(GetLevelId()),
            std::to_string(M().GetReviveCurPrice()), IsEndless());
}

// The level comes from the caller and not from the record, so the energy taken on entry and the
// energy returned after a win carry the same level even if the record has moved on. Endless level
// 23 after 20 limited ones is reported as "3" with "endless".
RMBI::ItemChangeReasonArgs RogueLikeActivityBI::ItemChangePlayLevel(int activityLevelId) {
  auto args = Reason(BiEventRM9::ITEM_CHANGE_REASON_ROGUELIKE_PLAY_LEVEL);
  args.data1 = std::to_string(M().GetRealLevelId(activityLevelId));
  args.data2 = M().IsEndless(activityLevelId) ? "endless" : "limited";
  return args;
}

RMBI::ItemChangeReasonArgs RogueLikeActivityBI::RoguelikeReviveCostDiamond() {
  return Reason(BiEventRM9::ITEM_CHANGE_REASON_ROGUELIKE_REVIVE);
}
RMBI::ItemChangeReasonArgs RogueLikeActivityBI::ChooseBuffUnlockCostDiamond() {
  return Reason(BiEventRM9::ITEM_CHANGE_REASON_ROUGUELIKE_UNLOCK_BUFF);
}
RMBI::ItemChangeReasonArgs RogueLikeActivityBI::ChooseBuffRefreshCostDiamond() {
  return Reason(BiEventRM9::ITEM_CHANGE_REASON_ROUGUELIKE_REFRESH_BUFF);
}
RMBI::ItemChangeReasonArgs RogueLikeActivityBI::StageRewardChangeReasonArgs() {
  return Reason(BiEventRM9::ITEM_CHANGE_REASON_ROUGUELIKE_STAGE_REWARD);
}
// Shares the purchase reason with the energy bundle below but leaves the data slots unset; only
// the bundle's record names a product and a transaction.
RMBI::ItemChangeReasonArgs RogueLikeActivityBI::BuyGoldenCouponAddEnergy() {
  return Reason(BiEventRM9::ITEM_CHANGE_REASON_IAP);
}
RMBI::ItemChangeReasonArgs RogueLikeActivityBI::AddEnergyBundleRewardChangeReasonArgs(
    const std::string& productId, const std::string& transactionId) {
  auto args = Reason(BiEventRM9::ITEM_CHANGE_REASON_IAP);
  args.data1 = productId;
  args.data2 = transactionId;
  return args;
}

// ---- the scene windows' moments --------------------------------------------------------------

void RogueLikeActivityBI::ShowIcon() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON, false); }
void RogueLikeActivityBI::PopMain() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN, false); }
void RogueLikeActivityBI::PopHelp() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_HELP, false); }
// The one moment here that is sent with the automatic flag set.
void RogueLikeActivityBI::PopEventPromotion() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, true); }

// Reports the highest level, not the position in the current run, so the value does not drop when
// a new run starts.
void RogueLikeActivityBI::PopRoguelikeRewardStage() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_REWARD_STAGE, false, std::to_string(GetMaxLevelId()),
            GlodState());
}

// Golden coupon and key mean the same thing in these records: the window's action and the coupon's
// purchase placement both say key.
void RogueLikeActivityBI::ShowGoldenCoupon() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_BUY_KEY, false); }

void RogueLikeActivityBI::PopRoguelikeRefreshBuffConfirm(const std::string& adState) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_REFRESH_BUFF_CONFIRM, false, adState);
}

void RogueLikeActivityBI::PopRoguelikeUnlockBuffConfirm(const std::string& adState) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_UNLOCK_BUFF_CONFIRM, false, adState);
}

void RogueLikeActivityBI::RoguelikeBuyEnergy() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_BUY_ENERGY, false, std::to_string(M().EnergyNumber()),
            GlodState());
}

// The button takes the first slot, so energy moves to the second; in the overload without
// arguments energy comes first and golden state second.
void RogueLikeActivityBI::RoguelikeBuyEnergy(const std::string& what) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_BUY_ENERGY, false, what, std::to_string(M().EnergyNumber()));
}

void RogueLikeActivityBI::RoguelikeBuffRefresh(const std::string& offered) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_BUFF_REFRESH, false, offered);
}

void RogueLikeActivityBI::RoguelikeActivityClaimRewards(const std::string& track) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_ACTIVITY_CLAIM_REWARDS, false, std::to_string(GetMaxLevelId()),
            GlodState(), track);
}

void RogueLikeActivityBI::RoguelikePopKeyPurchase() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_POP_KEY_PURCHASE, false, std::to_string(GetMaxLevelId()));
}

void RogueLikeActivityBI::RoguelikeRefreshBuffOnce(const std::string& how) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_REFRESH_BUFF_ONCE, false, how);
}
void RogueLikeActivityBI::RoguelikeRefreshBuffPermanent() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_REFRESH_BUFF_PERMANENT, false);
}
void RogueLikeActivityBI::RoguelikeUnlockBuffOnce(const std::string& how) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_UNLOCK_BUFF_ONCE, false, how);
}
void RogueLikeActivityBI::RoguelikeUnlockBuffPermanent() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_UNLOCK_BUFF_PERMANENT, false);
}

// The advert service is asked anew on each call and the answer is not kept, so a value fetched
// later than the window's own check can differ from what the player saw.
std::string RogueLikeActivityBI::RefreshAdState() {
  const bool ad = LevelUiServices::Ads().ShouldShowRV(RewardedVideoPositionEnum::E_RogueLikeChooseBuffRefresh, false);
  return ad ? "ad_shown" : "none";
}
std::string RogueLikeActivityBI::UnlockAdState() {
  const bool ad = LevelUiServices::Ads().ShouldShowRV(RewardedVideoPositionEnum::E_RogueLikeChooseBuffUnlock, false);
  return ad ? "ad_shown" : "none";
}

RMBI::ItemChangeReasonArgs RogueLikeActivityBI::FreeStageRewardChangeReasonArgs(
    const Config::RogueLike::Rewards& /*row*/) {
  return Reason(BiEventRM9::ITEM_CHANGE_REASON_ROUGUELIKE_STAGE_REWARD);
}
// Gives the same reason as the free track, so this record cannot tell the two apart; the track is
// reported by RoguelikeActivityClaimRewards.
RMBI::ItemChangeReasonArgs RogueLikeActivityBI::GoldStageRewardChangeReasonArgs(
    const Config::RogueLike::Rewards& /*row*/) {
  return Reason(BiEventRM9::ITEM_CHANGE_REASON_ROUGUELIKE_STAGE_REWARD);
}

namespace {
// Sets the placement alone; the other fields keep their defaults.
BIIAPExtra Placement(BiEventRM9::MonetizationIAPEventPlacement placement) {
  BIIAPExtra extra;
  extra.placement = placement;
  return extra;
}
}  // namespace

BIIAPExtra RogueLikeActivityBI::ClickEnergyBundleBuyMonetization() {
  return Placement(BiEventRM9::PLACEMENT_ROGUELIKE_ENERGY_BUNDLE);
}
BIIAPExtra RogueLikeActivityBI::ClickBuyGoldenCouponMonetization() {
  return Placement(BiEventRM9::PLACEMENT_ROGUELIKE_KEY);
}
// Reported with the unknown placement, so the placement does not show that the purchase began at
// the buff choice.
BIIAPExtra RogueLikeActivityBI::ChooseBuffCostDiamondMonetization() {
  return Placement(BiEventRM9::PLACEMENT_UNKNOWN);
}

}  // namespace Corvane
