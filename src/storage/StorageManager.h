#pragma once
// The save manager: owns the save's root records and its version counters.
#include <cstdint>

#include "app/Singleton.h"

namespace CorvaneKit::Storage {

class StorageManager : public Manager<StorageManager> {
 public:
  uint64_t LocalVersion() const { return localVersion_; }
  void SetLocalVersion(uint64_t v) { localVersion_ = v; }
  bool SyncForce() const { return syncForce_; }
  void SetSyncForce(bool v) { syncForce_ = v; }
  bool SyncForceRemote() const { return syncForceRemote_; }
  void SetSyncForceRemote(bool v) { syncForceRemote_ = v; }

 private:
  uint64_t localVersion_ = 0;
  bool syncForce_ = false;
  bool syncForceRemote_ = false;
};

}  // namespace CorvaneKit::Storage
