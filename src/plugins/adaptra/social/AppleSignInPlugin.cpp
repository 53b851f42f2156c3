/*
 * Turns the sign-in manager's callbacks into a UserInfo record and a report on the login
 * dispatcher. Initialize builds the manager, checks a stored user id and registers the per-frame
 * Update that drives it; Login hands the manager two callbacks that lead to OnLoginSuccess or
 * OnLoginFailure. Success replaces m_UserInfo before reporting, failure leaves it alone and Logout
 * clears it. Requests the service has no counterpart for are answered at once, with kNotSupported
 * or a log warning.
 */
#include "plugins/adaptra/social/AppleSignInPlugin.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "platform/signin/AppleSignIn.h"
#include "plugins/adaptra/Constants.h"
#include "plugins/adaptra/UserLoginDispatcher.h"
#include "sdk/TimerManager.h"

namespace Adaptra {

namespace {

namespace SignIn = CorvaneKit::SignIn;

constexpr int kUserCancelledCode = 1001;
const SDKError kNotSupported(Constants::kErrorNotSupported, 0, "not supported by Sign in with Apple");

// Absent bytes become an empty string, so the record does not tell a missing token from an empty
// one. The bytes are copied unchanged, with no UTF-8 check.
std::string Utf8Text(const std::optional<std::vector<std::uint8_t>>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace

AppleSignInPlugin::AppleSignInPlugin(UserLoginDispatcher* dispatcher)
    : m_Dispatcher(dispatcher), m_Self(std::make_shared<AppleSignInPlugin*>(this)) {}

AppleSignInPlugin::~AppleSignInPlugin() = default;

void AppleSignInPlugin::Initialize() {
  m_MyDefine = PluginDefine("", std::string(Constants::Apple), "1.0");
  m_PluginDefine = *m_MyDefine;
  // The identity is set before this test, so MyDefine is filled on an unsupported platform too,
  // while _appleAuthManager stays null and Login returns without a report.
  if (!SignIn::AppleAuthManager::IsCurrentPlatformSupported()) return;

  _appleAuthManager = std::make_shared<SignIn::AppleAuthManager>();
  _appleAuthManager->SetCredentialsRevokedCallback([](const std::string&) {});
  if (engine::Preferences::HasKey(AppleUserIdKey)) {
    _appleAuthManager->GetCredentialState(
        engine::Preferences::GetString(AppleUserIdKey),
        [](SignIn::CredentialState state) {
          // Other states keep the key, and so does the error callback below: a check that failed
          // says nothing about the credential itself.
          if (state == SignIn::CredentialState::Revoked || state == SignIn::CredentialState::NotFound)
            engine::Preferences::DeleteKey(AppleUserIdKey);
        },
        [](const SignIn::SignInError& error) {
          engine::Debug::LogWarning("AppleSignInPlugin: credential check failed: " + error.text);
        });
  }
  // The timer list has no removal: the step holds the manager weakly.
  CorvaneKit::TimerManager::Instance()->AddDelegate(
      [manager = std::weak_ptr<SignIn::AppleAuthManager>(_appleAuthManager)](float) {
        if (auto live = manager.lock()) live->Update();
      });
}

int AppleSignInPlugin::GetUserLoginStatus() {
  return m_UserInfo ? m_UserInfo->status : Constants::kLoginStatusUnknown;
}

void AppleSignInPlugin::Login(const std::vector<int>& /*allPermission*/) {
  if (!_appleAuthManager) return;
  SignIn::LoginArgs args;
  args.options = SignIn::kIncludeEmail | SignIn::kIncludeFullName;
  // The plug-in holds the owning pointer, so lock() fails once it is destroyed and the raw pointer
  // inside is not used after that.
  std::weak_ptr<AppleSignInPlugin*> self = m_Self;
  _appleAuthManager->LoginWithAppleId(
      args,
      [self](const SignIn::Credential& credential) {
        if (auto plugin = self.lock()) (*plugin)->OnLoginSuccess(credential);
      },
      [self](const SignIn::SignInError& error) {
        if (auto plugin = self.lock()) (*plugin)->OnLoginFailure(error);
      });
}

void AppleSignInPlugin::OnLoginSuccess(const SignIn::Credential& credential) {
  UserInfo info;
  info.userToken = credential.user;
  info.userId = credential.user;
  info.status = Constants::kLoginStatusUserLogin;
  // Another kind of credential still counts as a login, but its record carries just the user id
  // and the stored preference is not touched.
  if (credential.isAppleIdCredential) {
    engine::Preferences::SetString(AppleUserIdKey, credential.user);
    // Apple normally sends name and e-mail at the first authorization and leaves them out later,
    // so both fields can stay empty on a good login.
    if (credential.fullName) info.userName = credential.fullName->Formatted();
    if (credential.email) info.email = *credential.email;
    info.appleIdentityToken = Utf8Text(credential.identityToken);
    info.appleAuthorizationCode = Utf8Text(credential.authorizationCode);
  }
  m_UserInfo = info;
  if (m_Dispatcher) m_Dispatcher->ProcessLoginOver(std::string(Constants::Apple), m_UserInfo, SDKError(0, 0, ""));
}

void AppleSignInPlugin::OnLoginFailure(const SignIn::SignInError& error) {
  // Code 1001 is reported as a cancel and other codes as unknown; the original number is not
  // passed on, just its text. A record from an earlier login stays and goes out with the error.
  const int code = error.code == kUserCancelledCode ? Constants::kErrorUserCanceled : Constants::kErrorUnknown;
  if (m_Dispatcher) m_Dispatcher->ProcessLoginOver(std::string(Constants::Apple), m_UserInfo, SDKError(code, 0, error.text));
}

// The sign-out is local: the stored user id stays, so the next Initialize checks that credential
// again.
void AppleSignInPlugin::Logout() {
  m_UserInfo.reset();
  if (m_Dispatcher) m_Dispatcher->ProcessLogoutOver(std::string(Constants::Apple), std::nullopt, SDKError(0, 0, ""));
}

// Clears just the identity; the user record and the manager stay until the plug-in is destroyed.
void AppleSignInPlugin::DisposePlugin(const std::string& /*pluginName*/) { m_MyDefine.reset(); }

void AppleSignInPlugin::ReauthToken(const std::vector<int>& /*allPermission*/) {
  if (m_Dispatcher) m_Dispatcher->ProcessReauthAccessTokenOver(std::string(Constants::Apple), m_UserInfo, kNotSupported);
}

void AppleSignInPlugin::RefreshUserInfo() {
  if (m_Dispatcher) m_Dispatcher->ProcessRefreshUserInfoOver(std::string(Constants::Apple), m_UserInfo, kNotSupported);
}

void AppleSignInPlugin::ChangePermission(const std::vector<int>& /*allPermission*/) {
  if (m_Dispatcher) m_Dispatcher->ProcessChangePermissionOver(std::string(Constants::Apple), m_UserInfo, kNotSupported);
}

void AppleSignInPlugin::LogAdEvent(AD_Type /*ad_Type*/, AD_Event_Type /*event_Type*/) {
  engine::Debug::LogWarning("AppleSignInPlugin: ad events are not supported");
}

void AppleSignInPlugin::LogPurchaseEvent(double /*price*/, const std::string& /*currency*/,
                                         const std::string& /*productID*/, const std::string& /*transactionID*/) {
  engine::Debug::LogWarning("AppleSignInPlugin: purchase events are not supported");
}

}  // namespace Adaptra
