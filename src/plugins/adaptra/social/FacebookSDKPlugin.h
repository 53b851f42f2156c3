#pragma once
// The social-login plug-in over the social SDK (platform/social/SocialSdk.h):
// starts the SDK, logs the player in (read, publish or limited login), renews
// the token, asks for more permissions, refreshes name and e-mail from the
// social graph, and logs ad impressions, clicks and purchases as app events.
//
// Each operation reports exactly once on the login dispatcher it was made
// with (the facade's `loginDispatcher`), with plug-in id "FaceBook". Results
// arrive on the thread the SDK delivers them on (the main thread) and raise
// the event at once. A limited login carries a fresh random nonce each time.
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugins/adaptra/IUserLogin.h"

namespace CorvaneKit::Social {
struct LoginResult;
struct GraphResult;
}

namespace Adaptra {

class UserLoginDispatcher;

class FacebookSDKPlugin : public IUserLogin {
 public:
  // `dispatcher` (not owned) hears every result; without one results are
  // only logged.
  explicit FacebookSDKPlugin(UserLoginDispatcher* dispatcher = nullptr);
  ~FacebookSDKPlugin() override;

  void Initialize();

  std::optional<UserInfo> GetUserInfo() override { return m_UserInfo; }
  int GetUserLoginStatus() override;
  void Login(const std::vector<int>& allPermission) override;
  void ReauthToken(const std::vector<int>& allPermission) override;
  bool CheckLoggedIn() override;
  void RefreshUserInfo() override;
  void ChangePermission(const std::vector<int>& allPermission) override;
  void Logout() override;
  void LogAdEvent(AD_Type ad_Type, AD_Event_Type event_Type) override;
  void LogPurchaseEvent(double price, const std::string& currency, const std::string& productID,
                        const std::string& transactionID) override;
  void DisposePlugin(const std::string& pluginName) override;

  std::string GetAccessToken() const;
  // The app id of the SDK's own settings.
  std::string GetAppId() const;

  // Whether the limited login is used: the platform offers it (never on Android).
  static bool IsFacebookLimitedLoginMode();
  // The permission names asked of the SDK for permission numbers, in the
  // fixed order, each once.
  static std::vector<std::string> BuildPermissions(const std::vector<int>& allPermission);
  // A fresh nonce for one limited login: 32 characters of a-z and 0-9 from
  // the cryptographic generator; empty when the generator fails.
  static std::string NewLoginNonce();

  // The identity; none after DisposePlugin.
  const std::optional<PluginDefine>& MyDefine() const { return m_MyDefine; }

 private:
  using LoginResult = CorvaneKit::Social::LoginResult;
  using GraphResult = CorvaneKit::Social::GraphResult;

  bool IsTokenExists() const;
  void OnHideUnity(bool isGameShown);
  void StartLogin(const std::vector<std::string>& permissions, bool limited, bool reauth);
  void HandleLoginResult(const LoginResult* result, bool limited);
  void HandleReauthResult(const LoginResult* result, bool limited);
  void HandlePermissionResult(const LoginResult* result);
  void HandleRefreshResult(const GraphResult* result);
  UserInfo ClassicRecord() const;
  UserInfo LimitedRecord() const;
  std::string PluginId() const;
  void Report(void (UserLoginDispatcher::*process)(const std::string&, const std::optional<UserInfo>&,
                                                   const SDKError&),
              const SDKError& error);

  UserLoginDispatcher* m_Dispatcher = nullptr;
  float m_LastTimeScale = 1.0f;
  std::optional<UserInfo> m_UserInfo;
  std::optional<PluginDefine> m_MyDefine;
  // SDK callbacks hold it weakly, so one that comes after the plug-in is gone
  // finds nothing to call.
  std::shared_ptr<FacebookSDKPlugin*> m_Self;
};

}  // namespace Adaptra
