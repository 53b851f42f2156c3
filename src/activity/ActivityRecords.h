#pragma once
// An event instance's record in the save. Writers take it created on first
// use; readers take the stored one, or a blank one while there is no save, no
// instance id or no record yet (reading creates nothing).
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

}  // namespace Corvane
