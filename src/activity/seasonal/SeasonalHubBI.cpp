/*
 * Builds the hubs' analytics events and hands them to RMBI. Event types and actions arrive as
 * plain ints and are cast to the protocol's enums here, so the header needs no protocol include.
 * SendOpsEvent copies its arguments into one ops event, while the two album functions send game
 * events named by the album's type.
 */
#include "activity/seasonal/SeasonalHubBI.h"

#include <cstdint>

#include "activity/album/GalleryActivityModel.h"
#include "analytics/RMBI.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "protocol/Protocol.h"

// Opens Corvane as such: the unity batching matches namespaces as written, and
// so keeps this file out of a unit with a using-directive in Corvane.
namespace Corvane {

void SeasonalHubBI::SendOpsEvent(const std::string& eventId, int eventType, int eventAction, bool isAuto, int round,
                                 const std::string& data1, const std::string& data2, const std::string& data3) {
  using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
  BiEventRM9::OpsEvent event;
  event.set_event_id(eventId);
  event.set_event_type(static_cast<BiEventRM9::OpsEventType>(eventType));
  event.set_event_action(static_cast<BiEventRM9::OpsEventAction>(eventAction));
  event.set_is_auto(isAuto);
  // The field is unsigned, so callers pass a round of 0 or more; -1 would become 4294967295.
  event.set_round(static_cast<uint32_t>(round));
  event.set_data1(data1);
  event.set_data2(data2);
  event.set_data3(data3);
  RMBI::SendEvent(event);
}

void SeasonalHubBI::SendAlbumEntry(const std::string& albumType) {
  RMBI::SendGameEvent(CorvaneKit::Network::API::Protocol::BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY, albumType, "");
}

void SeasonalHubBI::SendAlbumCards(int gameEventType, const std::string& albumType) {
  // Stays empty when no model matches, and the event is still sent.
  std::string state;
  auto* albums = GalleryActivityModelManager::Instance();
  for (const auto& model : albums->Models()) {
    if (!model || model->Config().ActivityType() != albumType) continue;
    // Owning 9 of 9 cards gives "own", 8 of 9 gives "miss". The first model of the type decides,
    // and later ones are not looked at.
    state = albums->MyCardsCount(model.get()) == static_cast<int>(model->Cards().size()) ? "own" : "miss";
    break;
  }
  RMBI::SendGameEvent(static_cast<CorvaneKit::Network::API::Protocol::BiEventRM9::GameEventType>(gameEventType),
                      albumType, state);
}

}  // namespace Corvane
