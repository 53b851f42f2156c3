#pragma once
// The item-change report of an album card an event saved: a card a stage
// paid names that stage (-1 when no stage pays it), a redeemed card does not.
// One form for every event whose stages pay album cards.
#include <string>

#include "analytics/RMBI.h"
#include "protocol/Protocol.h"

namespace Corvane::ActivityCardAnalytics {

template <class Stages>
void SendCardSaved(const Stages& stages, int cardId, bool isReward, int cardType, int puzzleType) {
  using CorvaneKit::Network::API::Protocol::BiEventRM9;
  if (isReward) {
    RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
    args.data1 = "-1";
    for (const auto& stage : stages)
      if (stage && stage->RewardCard() == cardId) {
        args.data1 = std::to_string(stage->Id());
        break;
      }
    args.data2 = std::to_string(cardType);
    args.data3 = std::to_string(puzzleType);
    args.data4 = std::to_string(cardId);
    RMBI::SendItemChangeEvent(BiEventRM9::ITEM_CARD, 1, 0, args);
  } else {
    RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD);
    args.data1 = std::to_string(cardType);
    args.data2 = std::to_string(puzzleType);
    args.data4 = std::to_string(cardId);
    RMBI::SendItemChangeEvent(BiEventRM9::ITEM_CARD, 1, 0, args);
  }
}

}  // namespace Corvane::ActivityCardAnalytics
