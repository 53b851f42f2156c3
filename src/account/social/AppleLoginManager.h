#pragma once
// The game's access to Sign in with Apple through the plug-in layer's Apple
// login service. One pending receiver for sign-in and sign-out results: a new
// Login or LogOut with a callback replaces it. Results reach the receiver on
// the main thread whatever thread the service reported on. No token is ever
// logged.
//
// A Manager<T> singleton; the engine steps it every frame (draining its
// queue of main-thread work).
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/social/ActionQueue.h"
#include "account/social/PendingSignIn.h"
#include "engine/Singleton.h"
#include "plugins/adaptra/PluginStructs.h"

namespace Adaptra {
class UserLoginDispatcher;
}

namespace CorvaneKit::Account {

class AppleLoginManager : public Manager<AppleLoginManager> {
 public:
  using UserInfo = Adaptra::UserInfo;
  using SDKError = Adaptra::SDKError;
  using Callback = std::function<void(const std::string&, const std::optional<UserInfo>&, const SDKError&)>;

  static constexpr std::chrono::milliseconds kQueueLockWait = ActionQueue::kLockWait;

  // Whether the platform's sign-in package offers Sign in with Apple here.
  bool IsCurrentPlatformSupported() const;
  // No Apple account bound and the platform supports it.
  bool CanShowAppleLogin() const;
  bool IsLoggedIn();
  // Starts a sign-in without a receiver when not signed in; the service's
  // current record (nothing while it has none).
  std::optional<UserInfo> GetUserInfo();
  // Signed in: the record at once, and `callback` is not used. Otherwise the
  // sign-in starts and its result goes to `callback` (when given).
  std::optional<UserInfo> Login(Callback callback);
  void LogOut(Callback callback);

  // Hands `action` to the next frame step. Safe from any thread.
  void QueueAction(std::function<void()> action);

  // A service's result for the pending receiver (from the login dispatcher, on any thread).
  void Deliver(const std::string& pluginId, const std::optional<UserInfo>& user, const SDKError& error);

 protected:
  void InitImmediately() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void SetPending(Callback callback);

  PendingSignIn m_callback;  // the one pending sign-in or sign-out receiver
  ActionQueue actionQueue;  // nothing fills it yet; drained every frame
  Adaptra::UserLoginDispatcher* subscribedTo = nullptr;
  std::shared_ptr<std::atomic<AppleLoginManager*>> self;
};

}  // namespace CorvaneKit::Account
