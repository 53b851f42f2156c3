/*
 * Turns reward-track actions into analytics events and builds the reasons attached to item
 * changes. The data texts come from the model singleton at the moment of the call, so where a
 * caller places the call relative to a model change decides which state is reported. Events go out
 * through the SendEvent of Edition, while point gains go straight to RMBI. The kTrack table of
 * Edition selects the reasons, items and placements that differ.
 */
#pragma once
// The steps of SeasonalTrackHubBI; included by an edition's BI source (its
// model complete) after SeasonalFunnelBISteps.h, which instantiates both
// templates once.
#include <cstdint>
#include <string>

#include "activity/seasonal/SeasonalFunnelBISteps.h"
#include "activity/seasonal/SeasonalHubBI.h"
#include "activity/seasonal/SeasonalTrackHubBI.h"
#include "protocol/Protocol.h"

namespace Corvane {

namespace seasonaltrackbi {
using Bi = CorvaneKit::Network::API::Protocol::BiEventRM9;
}  // namespace seasonaltrackbi

template <class Edition, class Model, int EventType>
std::string SeasonalTrackHubBI<Edition, Model, EventType>::Level() {
  return std::to_string(Model::Instance()->currentLevel());
}
template <class Edition, class Model, int EventType>
std::string SeasonalTrackHubBI<Edition, Model, EventType>::Golden() {
  return Model::Instance()->goldenTicketState() ? "1" : "0";
}
template <class Edition, class Model, int EventType>
std::string SeasonalTrackHubBI<Edition, Model, EventType>::Coins() {
  return std::to_string(Model::Instance()->currentCoins());
}
// The number comes from GetCurrentLevelId, not from currentLevel() plus one, so the two must not
// be swapped for each other.
template <class Edition, class Model, int EventType>
std::string SeasonalTrackHubBI<Edition, Model, EventType>::NextLevel() {
  return std::to_string(Model::Instance()->GetCurrentLevelId());
}

// Sends the level the model holds right now; called before the model moves up, it would report the
// old level.
template <class Edition, class Model, int EventType>
void SeasonalTrackHubBI<Edition, Model, EventType>::LevelUp() {
  Edition::SendEvent(seasonaltrackbi::Bi::OPS_EVENT_ACTION_HALLOWEEN_PASS_LEVEL_UP, false, Level(), Golden(),
                     Coins());
}
template <class Edition, class Model, int EventType>
void SeasonalTrackHubBI<Edition, Model, EventType>::PromotionEvent(int type, bool isAuto, bool click) {
  // The bound 4 matches the size of kNoticeNames and has to change with it. Types such as -1 or 4
  // fall back to the empty text instead of indexing outside the array.
  const std::string data1 = type >= 0 && type < 4 ? kNoticeNames[static_cast<size_t>(type)] : "";
  Edition::SendEvent(click ? seasonaltrackbi::Bi::OPS_EVENT_ACTION_POP_EVENT_PROMOTION_BUTTON
                           : seasonaltrackbi::Bi::OPS_EVENT_ACTION_POP_EVENT_PROMOTION,
                     isAuto, data1);
}
template <class Edition, class Model, int EventType>
void SeasonalTrackHubBI<Edition, Model, EventType>::ShowMain(bool isAuto) {
  Edition::SendEvent(seasonaltrackbi::Bi::OPS_EVENT_ACTION_POP_MAIN, isAuto, Level(), Golden(), Coins());
}
template <class Edition, class Model, int EventType>
void SeasonalTrackHubBI<Edition, Model, EventType>::ShowMainUITip(bool stage) {
  // The third text tells the tip's kind here, where ShowMain and ClickPlay send the coins.
  Edition::SendEvent(seasonaltrackbi::Bi::OPS_EVENT_ACTION_VIEW_REWARD, false, Level(), Golden(), stage ? "1" : "2");
}
template <class Edition, class Model, int EventType>
void SeasonalTrackHubBI<Edition, Model, EventType>::ClickPlay(bool isAuto) {
  Edition::SendEvent(seasonaltrackbi::Bi::OPS_EVENT_ACTION_PLAY, isAuto, Level(), Golden(), Coins());
}
template <class Edition, class Model, int EventType>
void SeasonalTrackHubBI<Edition, Model, EventType>::ClickBuyGoldenTicket() {
  // Editions without ticketRoundIsNextLevel pass 0 as the round, not a level number.
  const int round = Edition::kTrack.ticketRoundIsNextLevel ? Model::Instance()->GetCurrentLevelId() : 0;
  Edition::SendEvent(seasonaltrackbi::Bi::OPS_EVENT_ACTION_POP_GOLDEN_TICKET_PURCHASE, false, Level(), Golden(),
                     Coins(), round);
}
template <class Edition, class Model, int EventType>
void SeasonalTrackHubBI<Edition, Model, EventType>::ClickMainUIGallery() {
  // The first text is the edition's Owned() value rather than the track level, and no coins are
  // sent.
  Edition::SendEvent(seasonaltrackbi::Bi::OPS_EVENT_ACTION_POP_GLASS, false, Edition::Owned(), Golden());
}
template <class Edition, class Model, int EventType>
void SeasonalTrackHubBI<Edition, Model, EventType>::ClickClaimRewards() {
  Edition::SendEvent(seasonaltrackbi::Bi::OPS_EVENT_ACTION_GOLDEN_TICKET_CLAIM_REWARDS, false, Level(), Golden(),
                     Coins());
}
template <class Edition, class Model, int EventType>
void SeasonalTrackHubBI<Edition, Model, EventType>::ClickClaimStageRewards(int stageId) {
  // The stage id sits between the owned value and the ticket, which moves the ticket to the third
  // text; in the track events it is the second.
  Edition::SendEvent(seasonaltrackbi::Bi::OPS_EVENT_ACTION_POP_REWARD, false, Edition::Owned(),
                     std::to_string(stageId), Golden());
}
template <class Edition, class Model, int EventType>
void SeasonalTrackHubBI<Edition, Model, EventType>::ClickShare() {
  Edition::Share();
}

// Must be called after the coins are booked, because the amount before the gain is worked back
// from the model's total.
template <class Edition, class Model, int EventType>
void SeasonalTrackHubBI<Edition, Model, EventType>::GetPoint(int count, int level) {
  const SeasonalTrackHubBITable& t = Edition::kTrack;
  // A positive level means the points were earned by playing it and selects the pass-level reason;
  // 0 or less selects the edition's gift reason.
  RMBI::ItemChangeReasonArgs args(static_cast<seasonaltrackbi::Bi::ItemChangeReason>(
      level > 0 ? static_cast<int>(seasonaltrackbi::Bi::ITEM_CHANGE_REASON_PASS_LEVEL) : t.giftPointReason));
  args.data1 = Level();
  args.data2 = Golden();
  args.data3 = Coins();
  // For level 7 this gives "7" and for level 0 an empty text, unless pointNamesNextLevel is set,
  // which sends the next level in both cases.
  args.data4 = t.pointNamesNextLevel ? NextLevel() : level > 0 ? std::to_string(level) : "";
  // A total of 120 after gaining 20 gives 100. A total of 10 after gaining 20 gives -10, which is
  // sent as 0, since a negative number cast to unsigned would turn into a huge one. The widening
  // comes before the subtraction so that it cannot overflow an int.
  const int64_t before = static_cast<int64_t>(Model::Instance()->totalCoins()) - count;
  RMBI::SendItemChangeEvent(static_cast<seasonaltrackbi::Bi::Item>(t.pointItem), count,
                            static_cast<uint64_t>(before > 0 ? before : 0), args);
}

// Builds the reason and returns it without sending anything; the caller attaches it to the item
// changes of the claim.
template <class Edition, class Model, int EventType>
RMBI::ItemChangeReasonArgs SeasonalTrackHubBI<Edition, Model, EventType>::ClaimRewards(int level, bool gold) {
  const SeasonalTrackHubBITable& t = Edition::kTrack;
  RMBI::ItemChangeReasonArgs args(static_cast<seasonaltrackbi::Bi::ItemChangeReason>(
      gold ? t.goldenRewardReason : static_cast<int>(seasonaltrackbi::Bi::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD)));
  // A free reward of level 5 leaves data1 unset unless rewardNamesEntry is on, while a golden one
  // sends "5" either way.
  if (gold || t.rewardNamesEntry) args.data1 = std::to_string(level);
  // This is whether the player holds the ticket, not whether the claimed reward is the golden one;
  // the parameter gold shows only in the reason and in data1.
  args.data2 = Golden();
  if (t.rewardNamesEntry) {
    // In this form data3 is not filled, and data4 holds the entry id where the other form puts the
    // next level.
    args.data4 = Model::Instance()->ActivityId;
  } else {
    args.data3 = Coins();
    args.data4 = NextLevel();
  }
  return args;
}

// Only builds the purchase's placement data; the event for the click itself is sent by
// ClickBuyGoldenTicket, so the two are called separately.
template <class Edition, class Model, int EventType>
BIIAPExtra SeasonalTrackHubBI<Edition, Model, EventType>::ClickBuyGoldenTicketMonetization() {
  return SeasonalHubBI::PurchasePlacement(Edition::kTrack.goldenTicketPlacement);
}
template <class Edition, class Model, int EventType>
BIIAPExtra SeasonalTrackHubBI<Edition, Model, EventType>::ClickBuyLevelBundleMonetization() {
  return SeasonalHubBI::PurchasePlacement(Edition::kTrack.levelBundlePlacement);
}

}  // namespace Corvane
