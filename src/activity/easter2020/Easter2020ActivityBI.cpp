/*
 * Maps the event's player actions to analytics events, each method choosing the event, the
 * automatic flag and the two data strings. The sending itself comes from the SeasonalFunnelBI
 * base. Values such as the won level count, the activity id and the card stages are read from the
 * model singleton at the moment of the call, so the moment a method is called decides what is
 * reported.
 */
#include "activity/easter2020/Easter2020ActivityBI.h"

#include <memory>

#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/seasonal/SeasonalFunnelBISteps.h"
#include "activity/seasonal/SeasonalHubBI.h"
#include "protocol/Protocol.h"
#include "storage/StorageLevelEventRecords.h"

namespace Corvane {

// Explicit instantiation emits the template members in this translation unit, so code that sees
// just their declarations can link to them.
template class SeasonalAlbumFunnelBI<Easter2020ActivityModel>;
template class SeasonalFunnelBI<Easter2020ActivityBI, Easter2020ActivityModel, 20>;

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }
// One more than the levels won so far: with 3 levels won the text is "4".
std::string Won() { return std::to_string(M().GetLevelCompletedCount() + 1); }

}  // namespace

int Easter2020ActivityBI::RoundCount() {
  return SeasonalHubBI::RoundCount<CorvaneKit::Storage::StorageCookEaster2020Activity>();
}

void Easter2020ActivityBI::PopLevelEntry(const std::string& data1, bool isAuto) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_LEVEL_ENTRY, isAuto, data1);
}
void Easter2020ActivityBI::ClickNoticePlay(const std::string& data2) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_PLAY, false, Owned(), data2);
}
void Easter2020ActivityBI::ClickPlay(const std::string& data1) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_LEVEL_PLAY, false, data1);
}
void Easter2020ActivityBI::ShowGoldenCoupon() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_GOLDEN_TICKET_PURCHASE, false, Owned());
}
void Easter2020ActivityBI::ClickBuyGoldenCoupon() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_PURCHASE, false, std::to_string(M().GoldenCouponShopItemId), Owned());
}
// The phase is taken from the state at the time of the call: true while the event is open, false
// in any other state.
void Easter2020ActivityBI::Completed() {
  SendPhase(Easter2020ActivityModelHelper::CurrentState() == Easter2020ActivityModelHelper::ActivityState::Open);
}
void Easter2020ActivityBI::PopFinalReward() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_FINAL_REWARD, true); }
// eggLevel is the egg's number counted from 1; ClaimLevelPassBonus in the model passes the new
// claimed count.
void Easter2020ActivityBI::ClaimPassLevelBonus(int eggLevel) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_CLAIM_REWARD, false, Won(), std::to_string(eggLevel));
}
void Easter2020ActivityBI::GetGoldenReward(int cardId) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_GOLDEN_TICKET_CLAIM_REWARDS, false, Won(), std::to_string(cardId));
}

BIIAPExtra Easter2020ActivityBI::ClickBuyGoldenCouponMonetization() {
  BIIAPExtra extra;
  extra.placement = BiEventRM9::PLACEMENT_GOLDEN_TICKET_EASTER_2020;
  extra.data1 = Owned();
  return extra;
}

bool Easter2020ActivityBI::SaveCard(const std::string& albumType, int cardId, bool isReward) {
  return SaveCardOf(albumType, M().Config().Stages(), cardId, isReward);
}

// Puts the activity id in data1. The model's own ClaimReason uses the same reason code but carries
// a row or reward id there.
RMBI::ItemChangeReasonArgs Easter2020ActivityBI::RewardItemChangeReason(const std::string& data2) {
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
  args.data1 = M().ActivityId;
  args.data2 = data2;
  return args;
}

}  // namespace Corvane
