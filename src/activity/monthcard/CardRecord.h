#pragma once
// The save record of a card event (the month card, the weekly diamonds).
#include <memory>

#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"

namespace Corvane {

// `model`'s record in the loaded save, created when missing. With no save
// loaded the card still works on one record kept in `unsaved` (logged once),
// of which nothing is kept.
template <class Storage, class Model>
std::shared_ptr<Storage> CardRecord(const Model& model, std::shared_ptr<Storage>& unsaved) {
  using namespace CorvaneKit::Storage;
  if (auto* cook = StorageManager::LoadedStorage<StorageCook>())
    return GetOrCreateActivityRecord<Storage>(cook->ActivityDataNew.Get(), model.ActivityId);
  if (!unsaved) {
    model.LogError("no save is loaded; the card's record is not kept");
    unsaved = std::make_shared<Storage>();
  }
  return unsaved;
}

}  // namespace Corvane
