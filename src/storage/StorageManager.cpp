#include "storage/StorageManager.h"

#include "storage/StorageBase.h"

namespace CorvaneKit::Storage {

void ReportStorageChange(bool syncForce, bool syncForceRemote) {
  StorageManager* manager = StorageManager::Instance();
  manager->SetLocalVersion(manager->LocalVersion() + 1);
  if (syncForce) manager->SetSyncForce(true);
  if (syncForceRemote) manager->SetSyncForceRemote(true);
}

}  // namespace CorvaneKit::Storage
