#pragma once
// Whether the analytics service is ready. Nothing is sent to it before it is.
// The flag itself is the one the remote-configuration layer reads
// (CorvaneKit::FirebaseState, platform/RemoteConfig.h); this object is the
// plug-in layer's view of it, so there is one flag for the process. The
// start-up component sets it from the service's own thread (one atomic write).
#include <atomic>
#include <mutex>

namespace Adaptra {

class FirebaseState {
 public:
  // Created on first use, under a lock (checked before and after locking).
  static FirebaseState& Instance();

  std::atomic<bool>& Initialized;

 private:
  FirebaseState();
  static std::atomic<FirebaseState*> instance;
  static std::mutex syslock;
};

}  // namespace Adaptra
