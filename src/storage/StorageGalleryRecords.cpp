#include "storage/StorageGalleryRecords.h"

#include <memory>

namespace CorvaneKit::Storage {

std::vector<int> StorageGallery::RepairCardIds(const GalleryCardIdLookup& cards) {
  std::vector<int> alreadyOwned;
  if (CardDictFixVersion() >= 1) return alreadyOwned;
  // Without the card table the repair cannot tell old ids from current ones;
  // it waits for a later start instead of being marked done.
  if (!cards.isCardId || !cards.currentIdOf) return alreadyOwned;
  for (int key : CardsDict.Keys()) {
    if (cards.isCardId(key)) continue;
    int current = cards.currentIdOf(key);
    if (current == 0) continue;
    if (CardsDict.ContainsKey(current)) {
      alreadyOwned.push_back(current);
    } else {
      auto card = std::make_shared<StorageGalleryCard>();
      card->CardId = current;
      CardsDict.Add(current, card);
    }
    CardsDict.Remove(key);
  }
  CardDictFixVersion = 1;
  return alreadyOwned;
}

}  // namespace CorvaneKit::Storage
