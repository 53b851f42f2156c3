/*
 * Asks for the loaded StorageCook afresh on each call and passes its level numbers through
 * unchanged; a null record turns into 0, so callers need no check.
 */
#include "economy/PlayerProgress.h"

#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane::Economy {
namespace {

CorvaneKit::Storage::StorageCook* Cook() {
  return CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
}

}  // namespace

int MaxLevel() {
  auto* cook = Cook();
  return cook ? cook->MaxLevel() : 0;
}

int LastFightLevelId() {
  auto* cook = Cook();
  return cook ? cook->LastLevel() : 0;
}

}  // namespace Corvane::Economy
