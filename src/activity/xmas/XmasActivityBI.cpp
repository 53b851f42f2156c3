/*
 * Turns moments of the two Christmas phases into analytics events. The album events and card
 * changes read the album config of the phase model given as template argument, so one body serves
 * both phases, while the phase classes add their own operation events through SendEvent.
 * RouteXmasCard takes a card, finds its phase by puzzle type and goes through that phase's
 * SaveCard to SendCard, which builds the report.
 */
#include "activity/xmas/XmasActivityBI.h"

#include <memory>

#include "activity/album/GalleryActivityModel.h"
#include "activity/seasonal/SeasonalFunnelBISteps.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

XmasSnowActivityModel& Snow() { return *XmasSnowActivityModel::Instance(); }
XmasBellActivityModel& Bell() { return *XmasBellActivityModel::Instance(); }

// -1 stands for no album config; SendCard writes the numbers out as text, so such a report carries
// "-1".
struct AlbumTypes {
  int card = -1, debris = -1, puzzle = -1;
};
AlbumTypes TypesOf(const std::shared_ptr<const Config::GalleryActivityConfig>& cfg) {
  if (!cfg) return {};
  return {static_cast<int>(cfg->GalleryCardType()), static_cast<int>(cfg->GalleryDebrisType()),
          cfg->GalleryPuzzleType()};
}

// A funnel event naming the event's type, with "own" when every card of the
// phase's album is owned, "miss" when not, empty without the album. Each
// phase reports its own album, so the bell album's event does not describe
// the snow album.
void AlbumGameEvent(int type, const std::shared_ptr<const Config::GalleryActivityConfig>& cfg) {
  std::string state;
  if (cfg) {
    auto* albums = GalleryActivityModelManager::Instance();
    // With 9 cards in the album, 9 owned gives "own" and 8 gives "miss". An album the manager does
    // not find leaves the state empty, and the event still goes out.
    if (auto album = albums->FindModel(cfg->ActivityType(), cfg->GalleryPuzzleType()))
      state = albums->MyCardsCount(album.get()) >= static_cast<int>(album->Cards().size()) ? "own" : "miss";
  }
  RMBI::SendGameEvent(static_cast<BiEventRM9::GameEventType>(type), kXmasActivityTypeName, state);
}

// Takes a config manager whose Stages() yields rows, null ones allowed, with Id() and
// RewardCard(). The data fields shift with the reason: a claimed reward sends stage, card type and
// puzzle type, while a redeemed card has no stage and sends card type and puzzle type from data1
// on.
template <class ConfigManager>
void SendCard(const ConfigManager& config, const AlbumTypes& types, int cardId, bool isReward) {
  RMBI::ItemChangeReasonArgs args(isReward ? BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD
                                           : BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD);
  if (isReward) {
    // Stays "-1" when no stage gives this card; if several do, the first in table order is
    // reported.
    std::string stage = "-1";
    for (const auto& row : config.Stages())
      if (row && row->RewardCard() == cardId) {
        stage = std::to_string(row->Id());
        break;
      }
    args.data1 = stage;
    args.data2 = std::to_string(types.card);
    args.data3 = std::to_string(types.puzzle);
  } else {
    args.data1 = std::to_string(types.card);
    args.data2 = std::to_string(types.puzzle);
  }
  args.cardId = static_cast<std::uint64_t>(cardId);
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_CARD, 1, 0, args);
}

}  // namespace

// ---- both phases ---------------------------------------------------------------------------

template <class Model, int EventType>
void XmasPhaseActivityBI<Model, EventType>::OpenGallery() {
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY, kXmasActivityTypeName);
}
template <class Model, int EventType>
void XmasPhaseActivityBI<Model, EventType>::ViewCards() {
  GalleryCards(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD);
}
template <class Model, int EventType>
void XmasPhaseActivityBI<Model, EventType>::ShareGallery() {
  GalleryCards(BiEventRM9::GAME_EVENT_SHARE_CARD);
}
template <class Model, int EventType>
void XmasPhaseActivityBI<Model, EventType>::GalleryCards(int gameEventType) {
  AlbumGameEvent(gameEventType, Model::Instance()->GalleryActivityConfig);
}

// Stores nothing: it reads the phase's config and album types and sends one item change.
template <class Model, int EventType>
void XmasPhaseActivityBI<Model, EventType>::SaveCard(int cardId, bool isReward) {
  const Model& model = *Model::Instance();
  SendCard(model.Config(), TypesOf(model.GalleryActivityConfig), cardId, isReward);
}
// The member bodies of XmasPhaseActivityBI are defined in this source file, so both phases are
// instantiated here for other files to link against. The numbers must match those in the header's
// base classes, since another number is another class. The bell funnel also takes the snow class
// as its first argument, the one that has RoundCount().
template class SeasonalFunnelBI<XmasSnowActivityBI, XmasSnowActivityModel, 16>;
template class SeasonalFunnelBI<XmasSnowActivityBI, XmasBellActivityModel, 17>;
template class XmasPhaseActivityBI<XmasSnowActivityModel, 16>;
template class XmasPhaseActivityBI<XmasBellActivityModel, 17>;

// ---- snow ----------------------------------------------------------------------------------

int XmasSnowActivityBI::RoundCount() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  // 0 until the save is loaded, then one for each activity id that has a Christmas record.
  return cook ? cook->ActivityDataNew.Get().ActivityXmas.Count() : 0;
}

void XmasSnowActivityBI::Completed() {
  // The state is read at the moment of the call: Bell reports "unlock" with "2", every other state
  // "countdown" with "1".
  const bool bell = XmasActivityModelHelper::CurrentState() == XmasActivityModelHelper::ActivityState::Bell;
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_NEW_PHASE, false, bell ? "unlock" : "countdown", bell ? "2" : "1");
}
void XmasSnowActivityBI::ClickPlay(const std::string& data2) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_PLAY, false, Owned(), data2);
}

// ---- bell ----------------------------------------------------------------------------------

void XmasBellActivityBI::PopLevelEntry(const std::string& data1, bool isAuto) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_LEVEL_ENTRY, isAuto, data1);
}
void XmasBellActivityBI::ClickPlay(const std::string& data1) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_LEVEL_PLAY, false, data1);
}
void XmasBellActivityBI::ClickNoticePlay() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_PLAY, false, Owned());
}
void XmasBellActivityBI::PopFinalReward() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_FINAL_REWARD, true); }

bool RouteXmasCard(const std::string& cardActivityType, int puzzleType, int cardId, bool isReward) {
  if (cardActivityType != "OPS_EVENT_TYPE_XMAS") return false;
  // The phase whose album has the card's puzzle type reports it; a card of
  // neither phase's album is the key's all the same and reports nothing.
  auto isAlbumOf = [puzzleType](const std::shared_ptr<const Config::GalleryActivityConfig>& album) {
    return album && album->GalleryPuzzleType() == puzzleType;
  };
  // Snow is asked first, so it would report the card if both albums had the same puzzle type.
  if (isAlbumOf(Snow().GalleryActivityConfig)) XmasSnowActivityBI::SaveCard(cardId, isReward);
  else if (isAlbumOf(Bell().GalleryActivityConfig)) XmasBellActivityBI::SaveCard(cardId, isReward);
  return true;
}

}  // namespace Corvane
