/*
 * Creates the process-wide view of the readiness flag, holding a reference and no copy, so a write
 * on either side is seen on the other.
 */
#include "plugins/adaptra/firebase/FirebaseState.h"

#include "platform/RemoteConfig.h"

namespace Adaptra {

std::atomic<FirebaseState*> FirebaseState::instance{nullptr};
std::mutex FirebaseState::syslock;

FirebaseState::FirebaseState() : Initialized(CorvaneKit::FirebaseState::Initialized) {}

FirebaseState& FirebaseState::Instance() {
  FirebaseState* state = instance.load(std::memory_order_acquire);
  if (state) return *state;
  std::lock_guard lock(syslock);
  // Another thread may have created it during the wait for the lock.
  state = instance.load(std::memory_order_relaxed);
  if (!state) {
    state = new FirebaseState();  // lives for the process, like the flag it views
    instance.store(state, std::memory_order_release);
  }
  return *state;
}

}  // namespace Adaptra
