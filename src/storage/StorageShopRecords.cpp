/*
 * Returns a sale item's stored spin reward, drawing one while the id is 0.
 */
#include "storage/StorageShopRecords.h"

namespace CorvaneKit::Storage {

int StorageStoreSaleItem::GetOrDrawSpinReward(const std::function<int()>& draw) {
  // An empty `draw` leaves the id at 0, and a drawn 0 is drawn again next time.
  if (SpinRewardId() == 0 && draw) SpinRewardId = draw();
  return SpinRewardId();
}

}  // namespace CorvaneKit::Storage
