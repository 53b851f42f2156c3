#pragma once
// The Sign in with Apple plug-in over the platform's sign-in package
// (platform/signin/AppleSignIn.h): signs the player in with full name and
// e-mail, keeps the Apple user id across runs (preference "AppleUserId"),
// drops it at start when its credential was revoked or is unknown, and
// reports on the dispatcher it was made with (the facade's
// `AppleLoginDispatcher`), plug-in id "Apple".
//
// Every sign-in result arrives on the main thread, from the plug-in's
// per-frame step (registered with the timer manager at start).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugins/adaptra/IUserLogin.h"

namespace CorvaneKit::SignIn {
class AppleAuthManager;
struct Credential;
struct SignInError;
}

namespace Adaptra {

class UserLoginDispatcher;

class AppleSignInPlugin : public IUserLogin {
 public:
  static constexpr const char* AppleUserIdKey = "AppleUserId";

  explicit AppleSignInPlugin(UserLoginDispatcher* dispatcher = nullptr);
  ~AppleSignInPlugin() override;

  void Initialize();

  std::optional<UserInfo> GetUserInfo() override { return m_UserInfo; }
  int GetUserLoginStatus() override;
  void Login(const std::vector<int>& allPermission) override;
  bool CheckLoggedIn() override { return m_UserInfo.has_value(); }
  void Logout() override;
  void DisposePlugin(const std::string& pluginName) override;
  // Not offered by the service: each reports "not supported" (7) on its own
  // event, or logs a warning when it has none.
  void ReauthToken(const std::vector<int>& allPermission) override;
  void RefreshUserInfo() override;
  void ChangePermission(const std::vector<int>& allPermission) override;
  void LogAdEvent(AD_Type ad_Type, AD_Event_Type event_Type) override;
  void LogPurchaseEvent(double price, const std::string& currency, const std::string& productID,
                        const std::string& transactionID) override;

  const std::optional<PluginDefine>& MyDefine() const { return m_MyDefine; }

 private:
  void OnLoginSuccess(const CorvaneKit::SignIn::Credential& credential);
  void OnLoginFailure(const CorvaneKit::SignIn::SignInError& error);

  UserLoginDispatcher* m_Dispatcher = nullptr;
  std::shared_ptr<CorvaneKit::SignIn::AppleAuthManager> _appleAuthManager;
  std::optional<UserInfo> m_UserInfo;
  std::optional<PluginDefine> m_MyDefine;
  // Lets callbacks that outlive the plug-in find it gone.
  std::shared_ptr<AppleSignInPlugin*> m_Self;
};

}  // namespace Adaptra
