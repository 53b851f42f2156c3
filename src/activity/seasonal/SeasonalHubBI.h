#pragma once
// Analytics pieces the seasonal hubs' BI units build alike.
#include <string>

#include "economy/store/PurchaseExtra.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"

namespace Corvane::SeasonalHubBI {

// The purchase extra of a hub's store button: only its placement number set.
inline BIIAPExtra PurchasePlacement(int placement) {
  BIIAPExtra extra;
  extra.placement = static_cast<BIIAPExtra::Placement>(placement);
  return extra;
}

// The round a hub's events carry: how many instances of the event have a
// `Record` in the save (0 before the save is loaded).
template <class Record>
int RoundCount() {
  namespace Storage = CorvaneKit::Storage;
  auto* cook = Storage::StorageManager::LoadedStorage<Storage::StorageCook>();
  return cook ? (cook->ActivityDataNew.Get().*Storage::ActivitySlot<Record>::dictionary).Count() : 0;
}

// Sends one ops event of a hub: the entry `eventId`, the hub's `eventType`,
// the action, whether it came up on its own, the round and three data texts.
void SendOpsEvent(const std::string& eventId, int eventType, int eventAction, bool isAuto, int round,
                  const std::string& data1, const std::string& data2, const std::string& data3);

// The funnel game events of a hub's album, named by its key `albumType`: the
// album window opened (208), and its cards viewed (209) or shared (188) with
// "own" when every card of the album is owned, "miss" when not, empty without
// the album.
void SendAlbumEntry(const std::string& albumType);
void SendAlbumCards(int gameEventType, const std::string& albumType);

}  // namespace Corvane::SeasonalHubBI
