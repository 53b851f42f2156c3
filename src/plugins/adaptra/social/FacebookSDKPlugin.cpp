/*
 * Drives logins through the social SDK's singleton and mirrors their outcome in m_UserInfo. Login,
 * ReauthToken and ChangePermission map permission numbers to names and start an SDK login; the
 * SDK's answer comes back through a weakly guarded callback to a Handle... method, which updates
 * the record and then calls Report. Report sends whatever m_UserInfo holds at that moment, so a
 * handler has to write the record first. The limited flag is chosen when a login starts and
 * travels with its callback, so the answer is read in the same mode. App events go straight to the
 * SDK without a report.
 */
#include "plugins/adaptra/social/FacebookSDKPlugin.h"

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/social/SocialSdk.h"
#include "plugins/adaptra/Constants.h"
#include "plugins/adaptra/UserLoginDispatcher.h"
#include "sdk/NativeBridge.h"
#include "sdk/Utils.h"

namespace Adaptra {

namespace {

using CorvaneKit::Social::SocialSdk;

constexpr const char* kPublicProfile = "public_profile";
constexpr const char* kEmail = "email";
constexpr const char* kPublishActions = "publish_actions";
constexpr const char* kUserFriends = "user_friends";
constexpr const char* kNullResultText = "result is null, but token is illigal, this shouldn't happen";
constexpr const char* kReauthNullResultText =
    "ReAuthCallback result is null, but token is illigal, this shouldn't happen";

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// One publish permission sends the whole list through the publish login: public_profile together
// with publish_actions goes to LogInWithPublishPermissions.
bool IsPublish(const std::vector<std::string>& permissions) { return Contains(permissions, kPublishActions); }

// The permission numbers of a granted list (nothing reads them; kept in the
// record as the service's other clients expect).
std::vector<int> PermissionNumbers(const std::vector<std::string>& granted) {
  std::vector<int> numbers{Constants::kUserPermissionPublish};
  if (Contains(granted, kPublicProfile)) numbers.push_back(Constants::kUserPermissionBasicInfo);
  if (Contains(granted, "publish")) numbers.push_back(Constants::kUserPermissionPublish);
  if (Contains(granted, kUserFriends)) numbers.push_back(Constants::kUserPermissionFriendList);
  return numbers;
}

}  // namespace

FacebookSDKPlugin::FacebookSDKPlugin(UserLoginDispatcher* dispatcher)
    : m_Dispatcher(dispatcher), m_Self(std::make_shared<FacebookSDKPlugin*>(this)) {}

FacebookSDKPlugin::~FacebookSDKPlugin() = default;

void FacebookSDKPlugin::Initialize() {
  m_MyDefine = PluginDefine("", std::string(Constants::FaceBook), "1.0");
  m_PluginDefine = *m_MyDefine;
  SocialSdk& sdk = SocialSdk::Instance();
  // The native bridge renews the token through the SDK from now on.
  CorvaneKit::CorvaneNativeBridge::SetAccessTokenRefresher(
      [](std::function<void()> answered) { SocialSdk::Instance().RefreshCurrentAccessToken(std::move(answered)); });
  // An SDK that is already running is not initialised again, so in that case the hide callback
  // below is not handed over either.
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init(
      [] {
        // This callback uses the SDK singleton and not the plug-in, so it needs no lifetime guard.
        // Being called does not prove success, hence the second IsInitialized test.
        SocialSdk& started = SocialSdk::Instance();
        if (started.IsInitialized()) started.ActivateApp();
        else engine::Debug::LogWarning("FacebookSDKPlugin ----> Failed to Initialize Facebook SDK");
      },
      [self = std::weak_ptr<FacebookSDKPlugin*>(m_Self)](bool isGameShown) {
        if (auto plugin = self.lock()) (*plugin)->OnHideUnity(isGameShown);
      });
}

// Stops game time while the SDK reports the game hidden, then restores the saved scale: a game
// running at 0.5 goes to 0 and back to 0.5. A show with no hide before it sets the initial 1.0.
void FacebookSDKPlugin::OnHideUnity(bool isGameShown) {
  if (!isGameShown) {
    m_LastTimeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
  } else {
    engine::Time::SetTimeScale(m_LastTimeScale);
  }
}

int FacebookSDKPlugin::GetUserLoginStatus() {
  return m_UserInfo ? m_UserInfo->status : Constants::kLoginStatusUnknown;
}

// An SDK session alone is not enough: the record is filled by the result handlers, so a login has
// to have been handled by this object first.
bool FacebookSDKPlugin::CheckLoggedIn() { return SocialSdk::Instance().IsLoggedIn() && m_UserInfo.has_value(); }

bool FacebookSDKPlugin::IsFacebookLimitedLoginMode() { return SocialSdk::Instance().OffersLimitedLogin(); }

// The order of the tests, not of the input, sets the order of the names. Friend list followed by
// basic info gives public_profile, email, user_friends; repeated numbers change nothing and
// unknown ones are dropped.
std::vector<std::string> FacebookSDKPlugin::BuildPermissions(const std::vector<int>& allPermission) {
  auto asked = [&](int number) { return std::find(allPermission.begin(), allPermission.end(), number) != allPermission.end(); };
  std::vector<std::string> names;
  if (asked(Constants::kUserPermissionBasicInfo)) {
    names.emplace_back(kPublicProfile);
    names.emplace_back(kEmail);
  }
  if (asked(Constants::kUserPermissionPublish)) names.emplace_back(kPublishActions);
  if (asked(Constants::kUserPermissionFriendList)) names.emplace_back(kUserFriends);
  return names;
}

std::string FacebookSDKPlugin::NewLoginNonce() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // sizeof counts the terminating zero, so 37 - 1 gives the 36 usable characters.
  constexpr unsigned kAlphabetSize = sizeof(kAlphabet) - 1;
  // Bytes at or above the largest multiple of 36 are drawn again, so every
  // character is equally likely.
  constexpr unsigned kLimit = 256 - 256 % kAlphabetSize;
  std::string nonce(32, ' ');
  std::size_t filled = 0;
  // A round draws 32 bytes, but rejected ones leave gaps, so further rounds may be needed before
  // all 32 places are filled.
  while (filled < nonce.size()) {
    std::array<unsigned char, 32> bytes{};
    // A failed draw drops the characters gathered so far; StartLogin takes the empty text as the
    // sign not to log in.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return {};
    // 256 % 36 is 4, so the limit is 252. Byte 251 gives index 35, the character 9, while 252 to
    // 255 are skipped; keeping them would favour a to d. Bytes left over once the nonce is full
    // are ignored.
    for (unsigned char b : bytes)
      if (b < kLimit && filled < nonce.size()) nonce[filled++] = kAlphabet[b % kAlphabetSize];
  }
  return nonce;
}

// In limited mode the presence of an authentication token is enough. A classic access token must
// also expire strictly later than now, in milliseconds: one expiring at 5000 counts at 4999 and no
// longer at 5000.
bool FacebookSDKPlugin::IsTokenExists() const {
  SocialSdk& sdk = SocialSdk::Instance();
  if (IsFacebookLimitedLoginMode()) return sdk.CurrentAuthenticationToken().has_value();
  auto token = sdk.CurrentAccessToken();
  return token && token->expirationTimeMs > CorvaneKit::Utils::TotalMilliseconds();
}

// Empty before Initialize and after DisposePlugin, so a result that arrives then is reported under
// an empty plug-in id.
std::string FacebookSDKPlugin::PluginId() const { return m_MyDefine ? m_MyDefine->m_PluginName : std::string(); }

// `process` picks the dispatcher event by member pointer, which lets the handlers share one exit
// with the same null check, plug-in id and record.
void FacebookSDKPlugin::Report(void (UserLoginDispatcher::*process)(const std::string&, const std::optional<UserInfo>&,
                                                                    const SDKError&),
                               const SDKError& error) {
  if (!m_Dispatcher) {
    engine::Debug::LogWarning("FacebookSDKPlugin: no login dispatcher; result " + error.ToString() + " dropped");
    return;
  }
  (m_Dispatcher->*process)(PluginId(), m_UserInfo, error);
}

// Builds a new record instead of editing the old one, so a name and e-mail fetched earlier are not
// carried over; RefreshUserInfo fills them again. If the SDK holds no token, the token, id and
// permissions keep their defaults.
UserInfo FacebookSDKPlugin::ClassicRecord() const {
  UserInfo info;
  if (auto token = SocialSdk::Instance().CurrentAccessToken()) {
    info.userToken = token->tokenString;
    info.userId = token->userId;
    info.userPermissions = PermissionNumbers(token->permissions);
  }
  info.status = Constants::kLoginStatusUserLogin;
  info.facebookMode = 0;
  return info;
}

// The limited login has no access token to read an id from, so the id comes from the SDK's profile
// and keeps its default while there is none. facebookMode 1 marks such a record, 0 a classic one.
UserInfo FacebookSDKPlugin::LimitedRecord() const {
  UserInfo info;
  SocialSdk& sdk = SocialSdk::Instance();
  if (auto token = sdk.CurrentAuthenticationToken()) info.userToken = token->tokenString;
  if (auto profile = sdk.CurrentProfile()) info.userId = profile->userId;
  info.status = Constants::kLoginStatusUserLogin;
  info.facebookMode = 1;
  return info;
}

void FacebookSDKPlugin::StartLogin(const std::vector<std::string>& permissions, bool limited, bool reauth) {
  SocialSdk& sdk = SocialSdk::Instance();
  // Both flags are captured by value, so the answer reaches the handler that fits the request even
  // if another login has been started meanwhile.
  auto onResult = [self = std::weak_ptr<FacebookSDKPlugin*>(m_Self), limited, reauth](const LoginResult* result) {
    auto plugin = self.lock();
    if (!plugin) return;
    if (reauth) (*plugin)->HandleReauthResult(result, limited);
    else (*plugin)->HandleLoginResult(result, limited);
  };
  if (limited) {
    std::string nonce = NewLoginNonce();
    if (nonce.empty()) {
      // Without a nonce the login could be replayed; it is not started.
      Report(reauth ? &UserLoginDispatcher::ProcessReauthAccessTokenOver : &UserLoginDispatcher::ProcessLoginOver,
             SDKError(Constants::kErrorUnknown, 0, "no login nonce could be generated"));
      return;
    }
    // Limited mode is tested before the publish check, so a list with publish_actions also goes
    // through the limited login here.
    sdk.LogInWithLimited(permissions, std::move(nonce), onResult);
  } else if (IsPublish(permissions)) {
    sdk.LogInWithPublishPermissions(permissions, onResult);
  } else {
    sdk.LogInWithReadPermissions(permissions, onResult);
  }
}

// Avoids a new SDK login when the present token already covers the request: any token in limited
// mode, or a classic one holding all the names asked for. An empty request with a valid classic
// token therefore succeeds at once.
void FacebookSDKPlugin::Login(const std::vector<int>& allPermission) {
  const std::vector<std::string> permissions = BuildPermissions(allPermission);
  const bool limited = IsFacebookLimitedLoginMode();
  if (IsTokenExists()) {
    if (limited) {
      // A null result stands for "no SDK answer needed"; the handler finds the token and reports
      // success.
      HandleLoginResult(nullptr, true);
      return;
    }
    // IsTokenExists has just found an unexpired access token in classic mode, which is what allows
    // the dereference in the loop without another test.
    const auto token = SocialSdk::Instance().CurrentAccessToken();
    bool allGranted = true;
    // The loop runs on after the first miss so that each missing name is logged.
    for (const std::string& name : permissions) {
      if (!Contains(token->permissions, name)) {
        engine::Debug::Log("FacebookSDKPlugin: permission not granted yet: " + name);
        allGranted = false;
      }
    }
    if (allGranted) {
      HandleLoginResult(nullptr, false);
      return;
    }
  }
  StartLogin(permissions, limited, false);
}

// Skips the existing-token shortcut of Login, since a renewal has to reach the SDK even while the
// old token is valid.
void FacebookSDKPlugin::ReauthToken(const std::vector<int>& allPermission) {
  StartLogin(BuildPermissions(allPermission), IsFacebookLimitedLoginMode(), true);
}

void FacebookSDKPlugin::ChangePermission(const std::vector<int>& allPermission) {
  const std::vector<std::string> permissions = BuildPermissions(allPermission);
  auto onResult = [self = std::weak_ptr<FacebookSDKPlugin*>(m_Self)](const LoginResult* result) {
    if (auto plugin = self.lock()) (*plugin)->HandlePermissionResult(result);
  };
  SocialSdk& sdk = SocialSdk::Instance();
  if (IsPublish(permissions)) sdk.LogInWithPublishPermissions(permissions, onResult);
  else sdk.LogInWithReadPermissions(permissions, onResult);
}

void FacebookSDKPlugin::RefreshUserInfo() {
  SocialSdk::Instance().GraphGet("/me?fields=name,id,email,picture",
                                 [self = std::weak_ptr<FacebookSDKPlugin*>(m_Self)](const GraphResult* result) {
                                   if (auto plugin = self.lock()) (*plugin)->HandleRefreshResult(result);
                                 });
}

// The record is cleared before the report, so listeners receive an empty one.
void FacebookSDKPlugin::Logout() {
  SocialSdk::Instance().LogOut();
  m_UserInfo.reset();
  Report(&UserLoginDispatcher::ProcessLogoutOver, SDKError(0, 0, ""));
}

// The token decides before `result` does, because Login passes null when the present token is
// enough. The null text is thus reached just when both are absent. On failure m_UserInfo stays as
// it was and goes out with the error.
void FacebookSDKPlugin::HandleLoginResult(const LoginResult* result, bool limited) {
  SDKError error;
  if (IsTokenExists()) {
    m_UserInfo = limited ? LimitedRecord() : ClassicRecord();
    error = SDKError(0, 0, "");
  } else if (!result) {
    error = SDKError(Constants::kErrorUnknown, 0, kNullResultText);
  } else if (result->cancelled) {
    error = SDKError(Constants::kErrorUserCanceled, 0, "user canceled");
  } else {
    error = SDKError(Constants::kErrorChannelError, -1, result->error);
  }
  Report(&UserLoginDispatcher::ProcessLoginOver, error);
}

// Cancellation is tested before the token, unlike in HandleLoginResult: the old token may still be
// valid, and a cancelled renewal has to be reported as cancelled.
void FacebookSDKPlugin::HandleReauthResult(const LoginResult* result, bool limited) {
  SDKError error;
  if (!result) {
    error = SDKError(Constants::kErrorUnknown, 0, kReauthNullResultText);
  } else if (result->cancelled) {
    error = SDKError(Constants::kErrorUserCanceled, 0, "ReAuthCallback user canceled");
  } else if (IsTokenExists()) {
    m_UserInfo = limited ? LimitedRecord() : ClassicRecord();
    error = SDKError(0, 0, "");
  } else {
    error = SDKError(Constants::kErrorChannelError, -1, result->error);
  }
  Report(&UserLoginDispatcher::ProcessReauthAccessTokenOver, error);
}

// Edits a copy of the present record instead of building a new one, so name and e-mail survive a
// change of permissions.
void FacebookSDKPlugin::HandlePermissionResult(const LoginResult* result) {
  SDKError error;
  if (result && result->cancelled) {
    error = SDKError(Constants::kErrorUserCanceled, 0, "user canceled");
  } else if (result && !result->error.empty()) {
    error = SDKError(Constants::kErrorChannelError, -1, result->error);
  } else {
    // Callers ask only after a login; without a record a new one is made
    // rather than writing into nothing.
    UserInfo info = m_UserInfo.value_or(UserInfo{});
    if (auto token = SocialSdk::Instance().CurrentAccessToken()) {
      info.userToken = token->tokenString;
      info.userId = token->userId;
      info.userPermissions = PermissionNumbers(token->permissions);
    }
    info.status = Constants::kLoginStatusUserLogin;
    m_UserInfo = info;
    error = SDKError(0, 0, "");
  }
  Report(&UserLoginDispatcher::ProcessChangePermissionOver, error);
}

// Cancel and channel errors come first, then the check for a record: the reply is written into
// m_UserInfo, so without a login there is nowhere to put it.
void FacebookSDKPlugin::HandleRefreshResult(const GraphResult* result) {
  SDKError error;
  if (result && result->cancelled) {
    error = SDKError(Constants::kErrorUserCanceled, 0, "canceled");
  } else if (result && !result->error.empty()) {
    error = SDKError(Constants::kErrorChannelError, -1, result->error);
  } else if (m_UserInfo) {
    // The last argument turns exceptions off: text that is not valid JSON gives a discarded value,
    // which is not an object, so the lookups below return empty texts.
    const auto reply = nlohmann::json::parse(result ? result->rawResult : std::string(), nullptr, false);
    // A missing key gives the empty text; a value that is not text leaves
    // the field empty too (the record has no "none" for a text).
    auto text = [&](const char* key) -> std::string {
      if (!reply.is_object() || !reply.contains(key)) return {};
      const auto& value = reply.at(key);
      return value.is_string() ? value.get<std::string>() : std::string();
    };
    // Both fields are overwritten, so a reply without an e-mail clears one stored earlier.
    m_UserInfo->userName = text("name");
    m_UserInfo->email = text("email");
    error = SDKError(0, 0, "");
  } else {
    error = SDKError(Constants::kErrorNotLogin, 0, "should login first");
  }
  Report(&UserLoginDispatcher::ProcessRefreshUserInfoOver, error);
}

// The two filters leave two ad types and two event types, which is what lets the conditional
// expressions below name the second case without testing it. A click on a rewarded video is logged
// as AdClick with ad_type Rewarded and the value 1.0.
void FacebookSDKPlugin::LogAdEvent(AD_Type ad_Type, AD_Event_Type event_Type) {
  if (ad_Type != AD_Type::Interstitial && ad_Type != AD_Type::RewardVideo) {
    engine::Debug::LogWarning("Ad Type Not Supported");
    return;
  }
  if (event_Type != AD_Event_Type::Impression && event_Type != AD_Event_Type::Click) {
    engine::Debug::LogWarning("Ad Event Type Not Supported");
    return;
  }
  SocialSdk& sdk = SocialSdk::Instance();
  // An event that comes before the SDK has started is dropped, not queued.
  if (!sdk.IsInitialized()) return;
  sdk.LogAppEvent(event_Type == AD_Event_Type::Impression ? "AdImpression" : "AdClick", 1.0,
                  {{"ad_type", ad_Type == AD_Type::Interstitial ? "Interstitial" : "Rewarded"}});
}

void FacebookSDKPlugin::LogPurchaseEvent(double price, const std::string& currency, const std::string& productID,
                                         const std::string& transactionID) {
  SocialSdk& sdk = SocialSdk::Instance();
  if (!sdk.IsInitialized()) return;
  sdk.LogPurchase(price, currency, {{"transactionId", transactionID}, {"productId", productID}});
}

std::string FacebookSDKPlugin::GetAccessToken() const {
  auto token = SocialSdk::Instance().CurrentAccessToken();
  return token ? token->tokenString : std::string();
}

std::string FacebookSDKPlugin::GetAppId() const { return SocialSdk::Instance().AppId(); }

// Clears the identity alone; the SDK session and m_UserInfo stay, and Logout is what ends them.
void FacebookSDKPlugin::DisposePlugin(const std::string& /*pluginName*/) { m_MyDefine.reset(); }

}  // namespace Adaptra
