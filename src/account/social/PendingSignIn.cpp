/*
 * Holds one callback under a mutex: Set replaces it, and Deliver moves it out under the lock, then
 * runs it in place or posts it to the main thread.
 */
#include "account/social/PendingSignIn.h"

#include <utility>

#include "engine/Threads.h"

namespace CorvaneKit::Account {

void PendingSignIn::Set(Callback next) {
  if (!next) return;
  std::lock_guard guard(lock);
  callback = std::move(next);
}

void PendingSignIn::Deliver(const std::string& pluginId, const std::optional<Adaptra::UserInfo>& user,
                            const Adaptra::SDKError& error) {
  // Running it after the unlock lets a receiver call Set again without deadlocking.
  Callback taken;
  {
    std::lock_guard guard(lock);
    taken.swap(callback);
  }
  if (!taken) return;
  if (engine::MainThreadDispatcher::IsMainThread()) {
    taken(pluginId, user, error);
    return;
  }
  engine::MainThreadDispatcher::Post([taken = std::move(taken), pluginId, user, error] { taken(pluginId, user, error); });
}

}  // namespace CorvaneKit::Account
