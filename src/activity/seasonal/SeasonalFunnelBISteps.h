/*
 * Turns each point of a seasonal hub's funnel into one analytics event. The album calls go through
 * SeasonalHubBI under the model's type name. The hub's own calls go through SendEvent, which adds
 * the activity id, event type and round, so a step only picks its action, its auto flag and its
 * data texts. What data1 and data2 hold depends on the action: an owned-card count, a level, a
 * card or a phase. The two item change reasons send nothing; they return filled arguments to the
 * caller.
 */
#pragma once
// The steps of SeasonalFunnelBI and SeasonalAlbumFunnelBI; included by an
// edition's BI source (its model and round class complete), which
// instantiates the templates once:
//   template class SeasonalAlbumFunnelBI<EditionModel>;
//   template class SeasonalFunnelBI<EditionRounds, EditionModel, kType>;
#include <string>

#include "activity/ActivityCardAnalytics.h"
#include "activity/seasonal/SeasonalFunnelBI.h"
#include "activity/seasonal/SeasonalHubBI.h"
#include "protocol/Protocol.h"

namespace Corvane {

template <class Model>
void SeasonalAlbumFunnelBI<Model>::OpenGallery() {
  SeasonalHubBI::SendAlbumEntry(Model::kTypeName);
}
template <class Model>
void SeasonalAlbumFunnelBI<Model>::ViewCards() {
  GalleryCards(CorvaneKit::Network::API::Protocol::BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD);
}
template <class Model>
void SeasonalAlbumFunnelBI<Model>::ShareGallery() {
  GalleryCards(CorvaneKit::Network::API::Protocol::BiEventRM9::GAME_EVENT_SHARE_CARD);
}
// Viewing and sharing differ only in the game event type passed here. SendAlbumCards works out
// whether the album is complete, so both events report that state by the same rule.
template <class Model>
void SeasonalAlbumFunnelBI<Model>::GalleryCards(int gameEventType) {
  SeasonalHubBI::SendAlbumCards(gameEventType, Model::kTypeName);
}

// The result tells whether albumType is this edition's album, not whether an event went out. On a
// mismatch it returns before the model is touched, so a caller can offer the same card to several
// editions in turn.
template <class Model>
template <class Stages>
bool SeasonalAlbumFunnelBI<Model>::SaveCardOf(const std::string& albumType, const Stages& stages, int cardId,
                                              bool isReward) {
  if (albumType != Model::kTypeName) return false;
  ActivityCardAnalytics::SendCardSaved(stages, cardId, isReward, Model::Instance()->GalleryActivityConfig.get());
  return true;
}

// Every hub event of this class passes through here. A round of 0 means "not given" and is
// replaced by Rounds::RoundCount(), while any other value is sent as it is: 3 stays 3, and 0 with
// two counted rounds becomes 2.
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::SendEvent(int eventAction, bool isAuto, const std::string& data1,
                                                          const std::string& data2, const std::string& data3,
                                                          int round) {
  SeasonalHubBI::SendOpsEvent(Model::Instance()->ActivityId, kEventType, eventAction, isAuto,
                              round == 0 ? Rounds::RoundCount() : round, data1, data2, data3);
}

// Reads the count from the model on each call, so an event carries the number of cards owned when
// it is sent, as text.
template <class Rounds, class Model, int EventType>
std::string SeasonalFunnelBI<Rounds, Model, EventType>::Owned() {
  return std::to_string(Model::Instance()->MyCardsCount());
}

namespace seasonalfunnel {
using Bi = CorvaneKit::Network::API::Protocol::BiEventRM9;
}  // namespace seasonalfunnel

// The icon appears without a tap, hence the auto flag; data1 is the fixed place name.
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::ShowButton() {
  SendEvent(seasonalfunnel::Bi::OPS_EVENT_ACTION_SHOW_ICON, true, "lobby");
}
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::ShowNotice(bool isAuto) {
  SendEvent(seasonalfunnel::Bi::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, isAuto);
}
// The caller decides isAuto, since the main window can come up by itself or by a tap. data1 is the
// owned count, which leaves data2 for the caller's own text.
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::ShowMain(bool isAuto, const std::string& data2) {
  SendEvent(seasonalfunnel::Bi::OPS_EVENT_ACTION_POP_MAIN, isAuto, Owned(), data2);
}
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::ShowHelp() {
  SendEvent(seasonalfunnel::Bi::OPS_EVENT_ACTION_POP_HELP, false);
}
// Carries the same data as ShowStageRewards, the owned count and then the stage. Only the action
// and the auto flag tell the two apart: this one is sent as not automatic, the other as automatic.
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::ShowStageRewardsTip(int stageId) {
  SendEvent(seasonalfunnel::Bi::OPS_EVENT_ACTION_VIEW_REWARD, false, Owned(), std::to_string(stageId));
}
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::ShowStageRewards(int stageId) {
  SendEvent(seasonalfunnel::Bi::OPS_EVENT_ACTION_POP_REWARD, true, Owned(), std::to_string(stageId));
}
// QuitPopup, QuitNo and QuitYes put the level in data1 and the caller's text in data2, so an
// answer can be matched with its popup when both get the same values. The popup is marked
// automatic, the answers are not.
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::QuitPopup(int levelId, const std::string& data2) {
  SendEvent(seasonalfunnel::Bi::OPS_EVENT_ACTION_QUIT_POPUP, true, std::to_string(levelId), data2);
}
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::QuitNo(int levelId, const std::string& data2) {
  SendEvent(seasonalfunnel::Bi::OPS_EVENT_ACTION_QUIT_NO, false, std::to_string(levelId), data2);
}
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::QuitYes(int levelId, const std::string& data2) {
  SendEvent(seasonalfunnel::Bi::OPS_EVENT_ACTION_QUIT_YES, false, std::to_string(levelId), data2);
}
// data2 is the capitalised word "True" or "False", not a number: card 7 without enough to redeem
// it sends "7" and "False".
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::ShowBuy(int cardId, bool enough) {
  SendEvent(seasonalfunnel::Bi::OPS_EVENT_ACTION_REDEEM_POP, false, std::to_string(cardId),
            enough ? "True" : "False");
}
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::ShowShortage(int cardId) {
  SendEvent(seasonalfunnel::Bi::OPS_EVENT_ACTION_REDEEM_SHORTAGE, false, std::to_string(cardId));
}
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::Share() {
  SendEvent(seasonalfunnel::Bi::OPS_EVENT_ACTION_REWARD_SHARE, false, Owned());
}

// The phase is sent twice, as a word and as a number: open gives "unlock" and "2", not yet open
// gives "countdown" and "1". The two conditions have to change together or the pair would
// disagree.
template <class Rounds, class Model, int EventType>
void SeasonalFunnelBI<Rounds, Model, EventType>::SendPhase(bool open) {
  SendEvent(seasonalfunnel::Bi::OPS_EVENT_ACTION_NEW_PHASE, false, open ? "unlock" : "countdown", open ? "2" : "1");
}

// A redeem names the album's debris type (-1 without an album) and the card.
template <class Rounds, class Model, int EventType>
RMBI::ItemChangeReasonArgs SeasonalFunnelBI<Rounds, Model, EventType>::RedeemCardItemChangeReason(int cardId) {
  RMBI::ItemChangeReasonArgs args(seasonalfunnel::Bi::ITEM_CHANGE_REASON_REDEEM_CARD);
  // Both values travel as text, so card 7 without an album gives "-1" and "7".
  args.data1 = std::to_string(ActivityCardAnalytics::DebrisTypeOf(Model::Instance()->GalleryActivityConfig.get()));
  args.data2 = std::to_string(cardId);
  return args;
}
// Only data1 is filled, with the level.
template <class Rounds, class Model, int EventType>
RMBI::ItemChangeReasonArgs SeasonalFunnelBI<Rounds, Model, EventType>::PassLevelItemChangeReason(int levelId) {
  RMBI::ItemChangeReasonArgs args(seasonalfunnel::Bi::ITEM_CHANGE_REASON_PASS_LEVEL);
  args.data1 = std::to_string(levelId);
  return args;
}

}  // namespace Corvane
