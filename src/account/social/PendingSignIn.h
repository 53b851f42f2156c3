#pragma once
// The one pending receiver of a sign-in service's results (sign-in,
// re-authorisation, sign-out), shared by the Facebook and Apple managers. A
// new request with a receiver replaces the pending one; a result goes to the
// receiver, which is then cleared, and always runs on the main thread (the
// receivers touch the account and network managers) even when the service
// reports on a thread of its own. A result with no receiver is dropped.
#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "plugins/adaptra/PluginStructs.h"
#include "plugins/adaptra/UserLoginDispatcher.h"

namespace CorvaneKit::Account {

class PendingSignIn {
 public:
  using Callback = std::function<void(const std::string& pluginId, const std::optional<Adaptra::UserInfo>& user,
                                      const Adaptra::SDKError& error)>;

  // An empty callback keeps the pending one.
  void Set(Callback callback);
  // Takes and clears the pending receiver and runs it on the main thread.
  void Deliver(const std::string& pluginId, const std::optional<Adaptra::UserInfo>& user,
               const Adaptra::SDKError& error);

 private:
  std::mutex lock;  // results may report on any thread
  Callback callback;
};

// Hands `events` of `dispatcher` to `Owner::Deliver` while the owner lives
// (`self` holds null once it is destroyed), once per dispatcher: the facade
// creates its dispatchers when it starts, which may be after the owner, so
// owners call this again each frame.
template <class Owner>
void SubscribeResults(Adaptra::UserLoginDispatcher* dispatcher, Adaptra::UserLoginDispatcher*& subscribedTo,
                      Owner* owner, const std::shared_ptr<std::atomic<Owner*>>& self,
                      std::initializer_list<Adaptra::UserLoginDispatcher::UserLoginEvent Adaptra::UserLoginDispatcher::*>
                          events) {
  if (!dispatcher || dispatcher == subscribedTo) return;
  subscribedTo = dispatcher;
  auto handler = [weak = std::weak_ptr<std::atomic<Owner*>>(self)](const std::string& pluginId,
                                                                   const std::optional<Adaptra::UserInfo>& user,
                                                                   const Adaptra::SDKError& error) {
    auto alive = weak.lock();
    if (!alive) return;
    if (Owner* manager = alive->load()) manager->Deliver(pluginId, user, error);
  };
  for (auto event : events) (dispatcher->*event).Add({owner, &(dispatcher->*event)}, handler);
}

}  // namespace CorvaneKit::Account
