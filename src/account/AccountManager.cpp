/*
 * Keeps the player's session: it restores stored tokens at start, picks a credential to log in
 * with, adopts the reply and renews the session from the frame step. Every kind of login ends in
 * the Login overload that takes a CLogin, which holds loginStatus at LOGIN_LOCKING until the reply
 * moves it to LOGIN or LOGOUT. A successful reply passes through AdoptTokens and
 * UpdateStorageAfterLogin before listeners hear of it and the profile is fetched. The tokens,
 * their expiry and loginStatus are shared by all these steps, and Update reads the status each
 * frame to decide whether to log in again. InitImmediately has to run before a device login,
 * because it loads the secret used in the checksum.
 */
#include "account/AccountManager.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "account/AccountEvents.h"
#include "account/SignInServices.h"
#include "account/social/FacebookManager.h"
#include "analytics/BIManager.h"
#include "app/Sha1.h"
#include "config/ABTestManager.h"
#include "config/ChangeableConfig.h"
#include "config/ConfigHubManager.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "net/APIManager.h"
#include "net/AccountLink.h"
#include "protocol/EnumText.h"
#include "sdk/DeviceHelper.h"
#include "sdk/EventManager.h"
#include "sdk/NativeBridge.h"
#include "sdk/SystemInfomation.h"
#include "sdk/Utils.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace CorvaneKit::Account {
namespace {

using Network::API::APIManager;
using Network::API::ErrorCode;
using BiEventCommon = BIManager::BiEventCommon;
using GameEvent = BiEventCommon::CommonGameEventType;

void SendGameEvent(GameEvent type, const std::vector<std::string>& args = {}) {
  BIManager::Instance().SendCommonGameEvent(type, args);
}

template <class E>
void Raise() {
  EventManager::Instance().Trigger<E>()->Data().Trigger();
}

// Two units are needed because RefreshActiveDays compares a clock in milliseconds with a stored
// time in seconds.
constexpr std::uint64_t kMsPerDay = 86'400'000;
constexpr std::uint64_t kSecondsPerDay = 86'400;

// The transport and the services below the account ask through these. Filled
// as this unit loads, so their first question creates the manager (restoring
// the stored tokens) as asking it directly would.
[[maybe_unused]] const bool kAccountLinkFilled = [] {
  namespace Link = Network::API::AccountLink;
  // Each hook looks the manager up when it is called and captures nothing, so filling the table
  // creates no manager while the program is still loading. The status is converted by number, so
  // LoginStatus and Link::Status must keep the same values in the same order.
  Link::SetHooks({
      .loginStatus = [] { return static_cast<Link::Status>(AccountManager::Instance()->GetLoginStatus()); },
      .token = [] { return AccountManager::Instance()->Token(); },
      .onTokenExpire = [] { AccountManager::Instance()->OnTokenExpire(); },
      .onRefreshTokenExpire = [] { AccountManager::Instance()->OnRefreshTokenExpire(); },
      .onFacebookAuthExpire = [] { FacebookManager::Instance()->OnFacebookAuthExpire(); },
      .clear = [] { AccountManager::Instance()->Clear(); },
      .hasBindFacebook = [] { return AccountManager::Instance()->HasBindFacebook(); },
  });
  // The value itself has no use; initialising the constant is what runs the lambda at load time.
  return true;
}();

}  // namespace

void AccountManager::Init() {
  // Repeated calls do nothing. InitImmediately has no such check and reads the stored state again
  // each time.
  if (!inited) InitImmediately();
}

void AccountManager::InitImmediately() {
  secret = ConfigurationController::Instance().APIServerSecret();
  // A token that is absent or cannot be read leaves the member as it was, and the status chosen
  // below takes care of the rest.
  if (auto stored = LoadToken(tokenKey)) token = *stored;
  if (auto stored = LoadToken(refreshTokenKey)) refreshToken = *stored;
  if (engine::Preferences::HasKey(tokenExpireKey)) {
    std::string text = engine::Preferences::GetString(tokenExpireKey);
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number. For "123x" from_chars succeeds with 123 but stops before
    // the end, so the comparison of end rejects it and the value is reset to 0.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
      // An unreadable expiry must not keep a token alive: count it as past.
      engine::Debug::LogWarning("[account] stored \"tokenExpire\" is not a number; the access token counts as expired");
      value = 0;
    }
    tokenExpire = value;
  }
  // A live access token resumes the session without a request. Otherwise a refresh token gives
  // TOKEN_EXPIRED, which makes Update log in again on its next run, and with neither the state is
  // LOGOUT.
  if (TokenAlive()) loginStatus = LoginStatus::LOGIN;
  else loginStatus = refreshToken.empty() ? LoginStatus::LOGOUT : LoginStatus::TOKEN_EXPIRED;
  inited = true;
  // HasInstance is asked first so that a question from the storage does not create the account
  // manager.
  Storage::StorageManager::SetHasLoginCheck([] { return HasInstance() && Instance()->HasLogin(); });
}

// Whether the local save still waits to be replaced by the account's copy. The checks run from
// left to right, so a storage manager that does not exist yet is not created just to be asked.
bool AccountManager::SaveAwaitsServerCopy() {
  return Storage::StorageManager::HasInstance() && Storage::StorageManager::Instance()->Inited() &&
         Storage::StorageManager::Instance()->AwaitingServerCopy();
}

// The comparison is strict, so a token counts as expired from the very millisecond of its expiry.
// The check for an empty token matters because OnTokenExpire and Clear set the expiry to noExpiry
// while removing the token.
bool AccountManager::TokenAlive() const { return !token.empty() && DeviceHelper::CurrentTimeMillis() < tokenExpire; }

// Returns null both when there is no storage manager and when it holds no common record, which
// GetStorage reports by throwing. Callers have to check the pointer. The record stays owned by the
// storage manager.
Storage::StorageCommon* AccountManager::Common() {
  if (!Storage::StorageManager::HasInstance()) return nullptr;
  try {
    return &Storage::StorageManager::Instance()->GetStorage<Storage::StorageCommon>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// ---- the login sequence ----

void AccountManager::Login(Callback callback, CancelCallback cancelCallback) {
  // Switches on the automatic login and the save retry in Update, both of which stay idle until
  // the game has asked for a login once.
  loginCalled = true;
  // Passes the result on first and then starts the A/B tests, whether the login succeeded or not.
  Callback wrapper = [callback](bool result) {
    if (callback) callback(result);
    Network::ABTest::ABTestManager::Instance()->Init();
  };
  // Credentials are tried in a fixed order: the live session, the refresh token, a bound Facebook
  // account, a bound Apple account and finally the device id. Only one is used per call; a failure
  // does not move on to the next.
  if (loginStatus == LoginStatus::LOGIN) {
    if (engine::Preferences::GetInt(fbReauthKey, 0) == 1) ReauthFacebookThenLogin(wrapper);
    // A save that stands in for a damaged one is replaced by the account's
    // copy before play (its login's fetch failed, or its run ended first).
    else if (SaveAwaitsServerCopy()) Storage::StorageManager::Instance()->GetOrCreateProfile(wrapper);
    else wrapper(true);
    // Already logged in: the configuration hub still hears of the login.
    Corvane::ConfigHub::ConfigHubManager::Instance()->OnLoginSuccess();
  } else if (!refreshToken.empty()) {
    Relogin(refreshToken, std::move(callback));
  } else if (HasBindFacebook()) {
    // The bound id alone cannot log in, so a fresh token is fetched, which may open the sign-in.
    // If the player cancels and a cancelCallback was given, only that is called and the wrapper
    // does not run.
    GetFacebookToken(
        [this, wrapper](const std::string& facebookToken, int mode) {
          if (facebookToken.empty()) wrapper(false);
          else LoginWithFacebook(facebookToken, mode, wrapper);
        },
        std::move(cancelCallback));
  } else if (HasBindApple()) {
    GetAppleToken(
        [this, wrapper](const std::string& identityToken, const std::string& authorizationCode) {
          if (identityToken.empty() || authorizationCode.empty()) wrapper(false);
          else LoginWithApple(identityToken, authorizationCode, wrapper);
        },
        std::move(cancelCallback));
  } else {
    LoginWithDeviceId(DeviceHelper::GetDeviceId(), std::move(wrapper));
  }
}

void AccountManager::ReauthFacebookThenLogin(Callback wrapper) {
  SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_REAUTH_FACEBOOK_ACCESS_TOKEN_POP);
  Raise<ReauthFacebookAccessTokenPopEvent>();
  // On failure the stored flag stays 1, so the next Login during a live session asks again.
  ReauthFacebookToken([this, wrapper](const std::string& facebookToken, int mode) {
    if (facebookToken.empty()) {
      SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_REAUTH_FACEBOOK_ACCESS_TOKEN_FAILURE);
      Raise<ReauthFacebookAccessTokenFailureEvent>();
      wrapper(false);
      return;
    }
    SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_REAUTH_FACEBOOK_ACCESS_TOKEN_SUCCESS);
    Raise<ReauthFacebookAccessTokenSuccessEvent>();
    // Cleared and saved before the login is sent, so a granted request is not repeated even when
    // that login fails or the game stops.
    engine::Preferences::SetInt(fbReauthKey, 0);
    engine::Preferences::Save();
    LoginWithFacebook(facebookToken, mode, wrapper);
  });
}

// Renews the session without involving the player. The reply brings a new pair of tokens, which
// AdoptTokens stores over the old ones.
void AccountManager::Relogin(const std::string& refresh, Callback callback) {
  CLogin request;
  request.set_refresh_token(refresh);
  Login(std::move(request), std::move(callback));
}

// The shared Login sets the device id again from DeviceHelper, so deviceId should be that same
// value; otherwise the checksum would belong to a different id than the one sent.
void AccountManager::LoginWithDeviceId(const std::string& deviceId, Callback callback) {
  CLogin request;
  request.set_device_id(deviceId);
  request.set_checksum(Sha1::HashEx(deviceId + secret));
  try {
    // The native id is optional. If the bridge throws, the login goes out without it instead of
    // failing.
    request.set_old_device_id(CorvaneNativeBridge::getDeivceId());
  } catch (const std::exception& error) {
    engine::Debug::LogWarning(std::string("[account] native device id not available: ") + error.what());
  }
  Login(std::move(request), std::move(callback));
}

void AccountManager::LoginWithFacebook(const std::string& facebookToken, int facebookMode, Callback callback) {
  CLogin request;
  request.set_facebook_token(facebookToken);
  request.set_is_facebook_limited_mode(facebookMode == 1);
  Login(std::move(request), std::move(callback));
}

void AccountManager::LoginWithApple(const std::string& identityToken, const std::string& authorizationCode,
                                    Callback callback) {
  CLogin request;
  request.set_apple_identity_token(identityToken);
  request.set_apple_authorization_code(authorizationCode);
  Login(std::move(request), std::move(callback));
}

// Sent even while a session is live; only a login already under way turns it away. On success the
// new tokens replace the old ones.
void AccountManager::LoginWithEmailAndPassword(const std::string& email, const std::string& password,
                                               Callback callback) {
  CLogin request;
  request.set_email(email);
  request.set_password(password);
  Login(std::move(request), std::move(callback));
}

void AccountManager::LoginWithEmailAndVerifyCode(const std::string& email, const std::string& verifyCode,
                                                 Callback callback) {
  CLogin request;
  request.set_email(email);
  request.set_verify(verifyCode);
  Login(std::move(request), std::move(callback));
}

// The common end of every login: it adds device, advertising and test group data to whatever
// credential the caller has set, then sends the request.
void AccountManager::Login(CLogin request, Callback callback) {
  // Only one login may be in flight. A second one is refused at once with false and is not queued.
  if (loginStatus == LoginStatus::LOGIN_LOCKING) {
    if (callback) callback(false);
    return;
  }
  // Set before sending, so that neither Update nor another caller starts a second login while the
  // reply is awaited. Each reply path has to leave this state, or later logins would all be
  // refused.
  loginStatus = LoginStatus::LOGIN_LOCKING;
  if (Storage::StorageCommon* common = Common()) {
    // Pairs each stored id with the setter for its request field, so the loop can leave empty ids
    // unset. Without a save record the whole block is skipped and the login goes out without these
    // ids.
    const std::pair<const std::string&, void (CLogin::*)(const std::string&)> copies[] = {
        {common->AdjustId(), &CLogin::set_adjust_id}, {common->InviteCode(), &CLogin::set_invite_code},
        {common->Idfa(), &CLogin::set_idfa},           {common->Idfv(), &CLogin::set_idfv},
        {common->Gaid(), &CLogin::set_gps_adid},       {common->FirebaseInstanceId(), &CLogin::set_firebase_instance_id},
    };
    for (const auto& [value, set] : copies)
      if (!value.empty()) (request.*set)(value);
  }
  if (std::string group = Asset::ChangeableConfig::Instance().GetGroups(); !group.empty())
    request.set_group_id(std::move(group));
  request.set_device_id(DeviceHelper::GetDeviceId());
  request.set_platform(DeviceHelper::GetPlatform());
  SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_LOGIN_START);
  APIManager::Instance()->Send<CLogin, SLogin>(
      request,
      [this, callback](const SLogin& reply) {
        // Checked before anything is adopted, so the stored tokens stay as they are when such a
        // reply arrives.
        if (reply.token().empty()) {
          // A reply without a token cannot log anyone in; treated as a failure.
          engine::Debug::LogError("[account] login reply carries no access token; login failed");
          SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_LOGIN_FAILURE, {"UnknownError", "no access token"});
          loginStatus = LoginStatus::LOGOUT;
          if (callback) callback(false);
          return;
        }
        SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_LOGIN_SUCCESS);
        // The tokens must be adopted before the profile is requested. The callback then gets the
        // result of that fetch, so it can be false while the status is already LOGIN.
        OnLoginSuccess(reply);
        Storage::StorageManager::Instance()->GetOrCreateProfile(callback);
      },
      [this, callback](ErrorCode code, const std::string& message, const SLogin*) {
        const std::string codeName = Network::API::Protocol::EnumValueText(code);
        SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_LOGIN_FAILURE, {codeName, message});
        engine::Debug::LogWarning("[account] login failed: " + codeName + " " + message);
        // Back to LOGOUT, which releases the lock and lets the automatic login in Update try again
        // after its interval.
        loginStatus = LoginStatus::LOGOUT;
        if (callback) callback(false);
      });
}

// ---- adopting a login ----

void AccountManager::AdoptTokens(const SLogin& reply) {
  token = reply.token();
  refreshToken = reply.refresh_token();
  // The reply gives a lifetime in milliseconds, stored as a point in time: with now at 1,000 and a
  // lifetime of 500 the expiry is 1,500. Comparing with noExpiry - now tests the sum without
  // computing it.
  std::uint64_t now = DeviceHelper::CurrentTimeMillis();
  // A lifetime too long to add counts as no known expiry rather than wrapping.
  tokenExpire = reply.expire() > noExpiry - now ? noExpiry : reply.expire() + now;
  // Tokens go through StoreToken, which enciphers them, while the expiry is written as plain
  // decimal text for InitImmediately to parse. A reply without a refresh token removes the stored
  // one.
  StoreToken(tokenKey, token);
  StoreToken(refreshTokenKey, refreshToken);
  engine::Preferences::SetString(tokenExpireKey, std::to_string(tokenExpire));
  engine::Preferences::Save();
  loginStatus = LoginStatus::LOGIN;
  // Kept so that LoginAsOwnerOfBinding can apply the account data again after the profile fetch.
  loginResult = reply;
}

void AccountManager::OnLoginSuccess(const SLogin& reply) {
  // Tokens and account data come first because listeners of LoginEvent, and the sockets reopened
  // after it, may ask for them straight away.
  AdoptTokens(reply);
  UpdateStorageAfterLogin(reply);
  Raise<LoginEvent>();
  // The push sockets reopen with the new token.
  APIManager* api = APIManager::Instance();
  api->HeartBeat();
  api->CloseWebsockets();
  // The server's group (empty: none) replaces the one sent.
  Asset::ChangeableConfig::Instance().SetGroupId(reply.group_id());
  Corvane::ConfigHub::ConfigHubManager::Instance()->OnLoginSuccess();
}

void AccountManager::UpdateStorageAfterLogin(const SLogin& reply) {
  Storage::StorageCommon* common = Common();
  if (!common) {
    engine::Debug::LogWarning("[account] no common save record; the login's account data is not kept");
    return;
  }
  // Extensions belong to one player and are dropped when the account changes. The comparison has
  // to come before the next line, which overwrites the old id.
  if (common->PlayerId() != reply.player_id()) common->Extensions.Clear();
  common->PlayerId = reply.player_id();
  // For these fields the server wins, but only with a non-empty value: a stored e-mail is replaced
  // by a different one from the reply and kept when the reply has none.
  const std::pair<Storage::StringField*, const std::string*> overwrite[] = {
      {&common->FacebookId, &reply.facebook_id()},
      {&common->FacebookName, &reply.facebook_name()},
      {&common->FacebookEmail, &reply.facebook_email()},
      {&common->Email, &reply.email()},
  };
  for (auto [field, value] : overwrite)
    if (!value->empty()) *field = *value;
  // Zero means the install time is not known yet. Once set from a login reply it is not changed by
  // later logins.
  if (common->InstalledAt() == 0) common->InstalledAt = reply.timestamp();
  if (common->Adid().empty()) {
    if (const std::string& adid = SystemInfomation::GetADID(); !adid.empty()) common->Adid = adid;
  }
  if (reply.has_region()) {
    // Region data only fills gaps, so a country already in the record survives a login from
    // somewhere else.
    const std::pair<Storage::StringField*, const std::string*> fill[] = {
        {&common->Country, &reply.region().country_code()},
        {&common->Region, &reply.region().region_code()},
        {&common->TimeZone, &reply.region().time_zone()},
    };
    for (auto [field, value] : fill)
      if ((*field)().empty()) *field = *value;
  }
  if (common->AppleAccountId().empty()) common->AppleAccountId = reply.apple_account_id();
}

// ---- refused tokens ----

void AccountManager::OnTokenExpire() {
  // The refresh token is kept on purpose, since Update uses it to log in again.
  token.clear();
  tokenExpire = noExpiry;
  engine::Preferences::DeleteKey(tokenKey);
  engine::Preferences::DeleteKey(tokenExpireKey);
  engine::Preferences::Save();
  // Only a live session changes state. During LOGIN_LOCKING the status must stay, because the
  // pending reply will set it.
  if (loginStatus == LoginStatus::LOGIN) loginStatus = LoginStatus::TOKEN_EXPIRED;
}

void AccountManager::OnRefreshTokenExpire() {
  // Only the refresh token goes: the access token and its expiry stay, so a
  // restart before the expiry resumes with them.
  refreshToken.clear();
  engine::Preferences::DeleteKey(refreshTokenKey);
  engine::Preferences::Save();
  // Set before the event, so listeners already see the player as logged out. With the refresh
  // token gone, the next Login falls back to a bound account or the device id.
  loginStatus = LoginStatus::LOGOUT;
  Raise<AccountLoginOtherDeviceEvent>();
  SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_ACCOUNT_LOGIN_OTHER_DEVICE);
}

// Forgets the session in memory and in the preferences. It sends nothing to the server and raises
// no event, and the bound ids in the save record stay, so a later Login can still choose Facebook
// or Apple.
void AccountManager::Clear() {
  loginStatus = LoginStatus::LOGOUT;
  token.clear();
  refreshToken.clear();
  tokenExpire = noExpiry;
  engine::Preferences::DeleteKey(tokenKey);
  engine::Preferences::DeleteKey(tokenExpireKey);
  engine::Preferences::DeleteKey(refreshTokenKey);
  engine::Preferences::Save();
}

// ---- the frame step ----

void AccountManager::Update() {
  const float dt = engine::Time::DeltaTime();
  // Time is counted only while logged out, and the attempt needs both the elapsed interval and a
  // network.
  if (loginCalled && loginStatus == LoginStatus::LOGOUT) {
    autoLoginTimer += dt;
    // Offline the timer keeps growing, so the attempt comes on the first frame with a network.
    if (autoLoginTimer > AUTO_LOGIN_INTERVAL && APIManager::HasInstance() && APIManager::Instance()->HasNetwork()) {
      // Reset before the call, so a failed attempt waits a full interval before the next one.
      autoLoginTimer = 0;
      Login([](bool result) { engine::Debug::Log(std::string("[account] automatic login: ") + (result ? "True" : "False")); });
    }
  }
  // Relogin moves the status to LOGIN_LOCKING at once, so this condition is false on the following
  // frames and the request goes out only once.
  if (loginStatus == LoginStatus::TOKEN_EXPIRED && !refreshToken.empty())
    Relogin(refreshToken, [](bool result) { engine::Debug::Log(std::string("[account] re-login: ") + (result ? "True" : "False")); });
  // Meanwhile its uploads are held, so the fetch is tried again every 30 s while online.
  if (loginCalled && loginStatus == LoginStatus::LOGIN && SaveAwaitsServerCopy()) {
    Storage::StorageManager* storage = Storage::StorageManager::Instance();
    copyRetryTimer += dt;
    // SyncLock is respected so that the retry does not start while the storage has its
    // synchronisation locked; the timer keeps growing and the fetch follows on the first frame
    // that allows it.
    if (copyRetryTimer > AUTO_LOGIN_INTERVAL && !storage->SyncLock() && APIManager::HasInstance() &&
        APIManager::Instance()->HasNetwork()) {
      copyRetryTimer = 0;
      storage->GetOrCreateProfile([](bool result) {
        engine::Debug::Log(std::string("[account] the account's save fetched again: ") + (result ? "True" : "False"));
      });
    }
  } else {
    // A later wait for the server copy thus starts with a full interval instead of leftover time.
    copyRetryTimer = 0;
  }
  refreshActiveTimer += dt;
  if (refreshActiveTimer > REFRESH_ACTIVE_INTERVAL) {
    refreshActiveTimer = 0;
    RefreshActiveDays();
  }
}

// Counts the days on which the game was active. It can run any number of times a day, because only
// the first call on a new day changes the record.
void AccountManager::RefreshActiveDays() {
  Storage::StorageCommon* common = Common();
  if (!common) return;
  Storage::StorageActiveData& active = common->ActiveData.Get();
  const std::uint64_t nowMs = DeviceHelper::CurrentTimeMillis();
  // Whole days, so the time of day does not matter: 172,800,000 ms is day 2, and a stored time of
  // 100,000 s falls on day 1.
  const auto today = static_cast<std::uint32_t>(nowMs / kMsPerDay);
  const auto last = static_cast<std::uint32_t>(active.LastActiveTime() / kSecondsPerDay);
  // Also covers a clock that was set back: the counters stay still until the day passes the stored
  // one.
  if (today <= last) return;
  active.TotalActiveDays = active.TotalActiveDays() + 1;
  active.LastActiveTime = nowMs / 1000;
  // With last at 1, day 2 extends the streak by one and day 4 restarts it at 1. A record with no
  // earlier activity, where last is 0, normally starts at 1 as well. The value of last was taken
  // before LastActiveTime changed above.
  active.ContinuousActiveDays = today == last + 1 ? active.ContinuousActiveDays() + 1 : 1;
}

// ---- bound accounts and sign-in tokens ----

bool AccountManager::HasBindFacebook() const {
  const Storage::StorageCommon* common = Common();
  return common && !common->FacebookId().empty();
}

bool AccountManager::HasBindApple() const {
  const Storage::StorageCommon* common = Common();
  // A save carried over from an Apple device can hold an Apple id, but it counts as bound only
  // where that sign-in can be used.
  return common && SignInServices::Apple().IsCurrentPlatformSupported() && !common->AppleAccountId().empty();
}

bool AccountManager::HasBindEmail() const {
  const Storage::StorageCommon* common = Common();
  return common && !common->Email().empty();
}

std::string AccountManager::GetFacebookId() const {
  const Storage::StorageCommon* common = Common();
  return common ? common->FacebookId() : std::string();
}

// Hands the callback a token and its mode, or an empty token and 0 on failure, with the reason in
// lastErrorMessage. The callback must not be empty, as it is called without a check.
void AccountManager::GetFacebookToken(std::function<void(const std::string&, int)> callback,
                                      CancelCallback cancelCallback) {
  FacebookSignIn& service = SignInServices::Facebook();
  // With a user already signed in the answer comes from the service's stored user, and the
  // callback runs before this method returns.
  if (service.IsLoggedIn()) {
    auto user = service.GetUserInfo();
    if (!user) {
      lastErrorMessage = "IsLoggedInAndEmptyFacebookToken";
      callback({}, 0);
    } else {
      callback(user->token, user->mode);
    }
    return;
  }
  service.Login([this, callback, cancelCallback](const std::optional<FacebookSignIn::User>& user,
                                                 const std::optional<SignInError>& error) {
    if (error || !user) {
      // A cancel is kept apart from a failure only if the caller gave a cancelCallback; then
      // lastErrorMessage stays unchanged. Otherwise it continues below as an ordinary error.
      if (error && error->code == kSignInCancelledCode && cancelCallback) {
        cancelCallback();
        return;
      }
      lastErrorMessage = error ? error->message : "no Facebook user";
      callback({}, 0);
      return;
    }
    callback(user->token, user->mode);
  });
}

// Works like GetFacebookToken, but yields two strings, and a failure is reported with both empty.
void AccountManager::GetAppleToken(std::function<void(const std::string&, const std::string&)> callback,
                                   CancelCallback cancelCallback) {
  AppleSignIn& service = SignInServices::Apple();
  if (service.IsLoggedIn()) {
    auto user = service.GetUserInfo();
    if (!user) {
      lastErrorMessage = "IsLoggedInAndEmptyAppleToken";
      callback({}, {});
    } else {
      callback(user->identityToken, user->authorizationCode);
    }
    return;
  }
  service.Login([this, callback, cancelCallback](const std::optional<AppleSignIn::User>& user,
                                                 const std::optional<SignInError>& error) {
    if (error || !user) {
      if (error && error->code == kSignInCancelledCode && cancelCallback) {
        cancelCallback();
        return;
      }
      lastErrorMessage = error ? error->message : "no Apple user";
      callback({}, {});
      return;
    }
    callback(user->identityToken, user->authorizationCode);
  });
}

// Goes to the service even when a user is signed in, since the token already held is the one to be
// renewed. There is no separate path for a cancel, which therefore arrives as an empty token.
void AccountManager::ReauthFacebookToken(std::function<void(const std::string&, int)> callback) {
  SignInServices::Facebook().ReauthFacebookToken(
      [this, callback](const std::optional<FacebookSignIn::User>& user, const std::optional<SignInError>& error) {
        if (error || !user) {
          lastErrorMessage = error ? error->message : "no Facebook user";
          callback({}, 0);
          return;
        }
        callback(user->token, user->mode);
      });
}

// ---- stored tokens ----

std::optional<std::string> AccountManager::LoadToken(const char* key) {
  // No stored value is the normal case on a first start and is not logged, unlike one that cannot
  // be read. Both return nullopt.
  if (!engine::Preferences::HasKey(key)) return std::nullopt;
  auto value = Utils::ReadFromLocal(key, {});
  if (!value) {
    // Only the key is named: the stored text may be a token.
    engine::Debug::LogWarning(std::string("[account] stored \"") + key + "\" cannot be deciphered; ignored");
    return std::nullopt;
  }
  return *value;
}

void AccountManager::StoreToken(const char* key, const std::string& value) {
  // If the new value cannot be saved, the key is removed, so an older token is not picked up at
  // the next start. The caller has to save the preferences afterwards, as AdoptTokens does.
  if (value.empty() || !Utils::SaveToLocal(key, value)) engine::Preferences::DeleteKey(key);
}

}  // namespace CorvaneKit::Account
