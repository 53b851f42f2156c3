/*
 * Puts the plug-in layer's Apple login service behind a single pending receiver. Login and LogOut
 * store the receiver, subscribe to the dispatcher and only then call the service, so that even an
 * answer given during the call finds its receiver. Results come back through Deliver, and the
 * frame step renews the subscription and drains the queued work.
 */
#include "account/social/AppleLoginManager.h"

#include <utility>

#include "account/AccountManager.h"
#include "engine/Log.h"
#include "platform/signin/AppleSignIn.h"
#include "plugins/adaptra/Constants.h"
#include "plugins/adaptra/IUserLogin.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/UserLoginDispatcher.h"

namespace CorvaneKit::Account {

void AppleLoginManager::InitImmediately() {
  // This shared holder can outlive the manager, and whoever keeps a copy reads null once OnDestroy
  // has run. It must exist before Subscribe passes it on.
  self = std::make_shared<std::atomic<AppleLoginManager*>>(this);
  Subscribe();
}

void AppleLoginManager::OnDestroy() {
  if (self) self->store(nullptr);
}

void AppleLoginManager::Subscribe() {
  SubscribeResults(Adaptra::SDK::GetInstance().AppleLoginDispatcher(), subscribedTo, this, self,
                   {&Adaptra::UserLoginDispatcher::onLoginOver, &Adaptra::UserLoginDispatcher::onLogoutOver});
}

void AppleLoginManager::SetPending(Callback callback) { m_callback.Set(std::move(callback)); }

void AppleLoginManager::Deliver(const std::string& pluginId, const std::optional<UserInfo>& user,
                                const SDKError& error) {
  m_callback.Deliver(pluginId, user, error);
}

bool AppleLoginManager::IsCurrentPlatformSupported() const {
  return SignIn::AppleAuthManager::IsCurrentPlatformSupported();
}

bool AppleLoginManager::CanShowAppleLogin() const {
  return !AccountManager::Instance()->HasBindApple() && IsCurrentPlatformSupported();
}

bool AppleLoginManager::IsLoggedIn() {
  Adaptra::IUserLogin* service = Adaptra::SDK::GetInstance().AppleLoginService();
  return service && service->CheckLoggedIn();
}

std::optional<AppleLoginManager::UserInfo> AppleLoginManager::GetUserInfo() {
  Adaptra::IUserLogin* service = Adaptra::SDK::GetInstance().AppleLoginService();
  if (!service) return std::nullopt;
  // Starts a sign-in without touching the pending receiver, so one set earlier stays in place and
  // can get this result. Each call made while signed out asks the service to sign in again, so
  // this is no plain getter to poll.
  if (!service->CheckLoggedIn()) {
    Subscribe();
    service->Login({});
  }
  return service->GetUserInfo();
}

std::optional<AppleLoginManager::UserInfo> AppleLoginManager::Login(Callback callback) {
  // The service needs no null check here, because IsLoggedIn is true only when there is one.
  if (IsLoggedIn()) return Adaptra::SDK::GetInstance().AppleLoginService()->GetUserInfo();
  SetPending(std::move(callback));
  Subscribe();
  Adaptra::IUserLogin* service = Adaptra::SDK::GetInstance().AppleLoginService();
  // Without the service (or the platform's support) no answer would ever come.
  if (!service || !IsCurrentPlatformSupported()) {
    engine::Debug::LogWarning("[apple] Sign in with Apple is not available; sign-in fails");
    // The receiver was stored above, so this failure reaches the callback of this very call,
    // before Login returns.
    Deliver(std::string(Adaptra::Constants::Apple), std::nullopt,
            SDKError(Adaptra::Constants::kErrorNotSupported, 0, "Sign in with Apple is not available"));
    return std::nullopt;
  }
  service->Login({});
  return std::nullopt;
}

void AppleLoginManager::LogOut(Callback callback) {
  // Unlike Login, there is no check of the signed-in state: whenever the service exists, the
  // sign-out is passed to it.
  SetPending(std::move(callback));
  Subscribe();
  Adaptra::IUserLogin* service = Adaptra::SDK::GetInstance().AppleLoginService();
  if (!service) {
    Deliver(std::string(Adaptra::Constants::Apple), std::nullopt,
            SDKError(Adaptra::Constants::kErrorNotSupported, 0, "Sign in with Apple is not available"));
    return;
  }
  service->Logout();
}

void AppleLoginManager::QueueAction(std::function<void()> action) { actionQueue.Enqueue(std::move(action)); }

void AppleLoginManager::Update() {
  Subscribe();
  actionQueue.Run();
}

}  // namespace CorvaneKit::Account
