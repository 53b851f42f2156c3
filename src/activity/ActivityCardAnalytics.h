#pragma once
// The item-change report of an album card an event saved: a card a stage
// paid names that stage (-1 when no stage pays it), a redeemed card does not.
// One form for every event whose stages pay album cards.
#include <string>

#include "analytics/RMBI.h"
#include "protocol/Protocol.h"

namespace Corvane::Config {
class GalleryActivityConfig;
}  // namespace Corvane::Config

namespace Corvane::ActivityCardAnalytics {

// The album's card, debris and puzzle types as the reports name them; -1 without the album.
int CardTypeOf(const Config::GalleryActivityConfig* album);
int DebrisTypeOf(const Config::GalleryActivityConfig* album);
int PuzzleTypeOf(const Config::GalleryActivityConfig* album);

// A stage's card reports `rewardData2`/`rewardData3` as its data2/data3; a
// redeemed card the album's card and puzzle types as its data1/data2.
template <class Stages>
void SendCardSaved(const Stages& stages, int cardId, bool isReward, const Config::GalleryActivityConfig* album,
                   const std::string& rewardData2, const std::string& rewardData3) {
  using CorvaneKit::Network::API::Protocol::BiEventRM9;
  if (isReward) {
    RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
    args.data1 = "-1";
    for (const auto& stage : stages)
      if (stage && stage->RewardCard() == cardId) {
        args.data1 = std::to_string(stage->Id());
        break;
      }
    args.data2 = rewardData2;
    args.data3 = rewardData3;
    args.data4 = std::to_string(cardId);
    RMBI::SendItemChangeEvent(BiEventRM9::ITEM_CARD, 1, 0, args);
  } else {
    RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD);
    args.data1 = std::to_string(CardTypeOf(album));
    args.data2 = std::to_string(PuzzleTypeOf(album));
    args.data4 = std::to_string(cardId);
    RMBI::SendItemChangeEvent(BiEventRM9::ITEM_CARD, 1, 0, args);
  }
}

// A stage's card reports the album's card and puzzle types as its data2/data3.
template <class Stages>
void SendCardSaved(const Stages& stages, int cardId, bool isReward, const Config::GalleryActivityConfig* album) {
  SendCardSaved(stages, cardId, isReward, album, std::to_string(CardTypeOf(album)),
                std::to_string(PuzzleTypeOf(album)));
}

}  // namespace Corvane::ActivityCardAnalytics
