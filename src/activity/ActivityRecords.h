#pragma once
// An event instance's record in the save. Writers take it created on first
// use. Readers take either the stored one, or a blank one while there is no
// save, no instance id or no record yet (reading creates nothing), or, for the
// models whose first reading makes the player a participant, the record
// created on that reading (`ReadOrCreateActivityRecord`).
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

template <class Record>
const Record& StoredActivityRecord(const std::string& activityId) {
  using CorvaneKit::Storage::StorageCook;
  static const Record blank;
  const StorageCook* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<StorageCook>();
  if (!cook || activityId.empty()) return blank;
  auto found = CorvaneKit::Storage::FindActivityRecord<Record>(cook->ActivityDataNew.Get(), activityId);
  return found ? *found : blank;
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
