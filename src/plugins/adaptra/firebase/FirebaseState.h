#pragma once
// Whether the analytics service is ready. Nothing is sent to it before it is.
// The start-up component sets the flag from the service's own thread; the
// main thread reads it, so it is atomic.
#include <atomic>
#include <mutex>

namespace Adaptra {

class FirebaseState {
 public:
  // Created on first use, under a lock (checked before and after locking).
  static FirebaseState& Instance();

  std::atomic<bool> Initialized{false};

 private:
  FirebaseState() = default;
  static std::atomic<FirebaseState*> instance;
  static std::mutex syslock;
};

}  // namespace Adaptra
