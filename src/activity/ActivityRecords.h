#pragma once
// An event instance's record in the save, created on first use by readers and
// writers alike (`WritableActivityRecord`, `ReadOrCreateActivityRecord`), so
// that the number of records is the number of instances the player has met.
#include <string>

#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"

namespace Corvane {

template <class Record>
Record& WritableActivityRecord(const std::string& activityId) {
  using CorvaneKit::Storage::StorageCook;
  auto& cook = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<StorageCook>();
  // The record lives in the save; the save keeps it alive.
  return *CorvaneKit::Storage::GetOrCreateActivityRecord<Record>(cook.ActivityDataNew.Get(), activityId);
}

// The record, created with its creation values when missing, so that a
// player who has met the event keeps it; a blank one while there is no save or
// no instance id (an event the server has not named yet creates nothing).
template <class Record>
const Record& ReadOrCreateActivityRecord(const std::string& activityId) {
  using CorvaneKit::Storage::StorageCook;
  static const Record blank;
  if (activityId.empty() || !CorvaneKit::Storage::StorageManager::LoadedStorage<StorageCook>()) return blank;
  return WritableActivityRecord<Record>(activityId);
}

}  // namespace Corvane
