#pragma once
// The player's logged-in state with the game server: the access token, the
// refresh token and the token's expiry, kept in the engine's preferences; the
// login sequence and its requests; what a login reply says about the account,
// copied into the common save record; the reactions to refused tokens; the
// automatic re-login while logged out; the count of active days; and the
// binding and unbinding of Facebook, Apple and e-mail accounts
// (AccountBinding.cpp).
//
// Both tokens are stored enciphered (the SDK's enciphered preference values);
// the expiry is stored as decimal text. No token or checksum is ever logged.
//
// A Manager<T> singleton: the first access restores the status from the
// stored tokens; the engine steps it every frame. Main thread only.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "protocol/account.proto.h"
#include "engine/Singleton.h"

namespace CorvaneKit::Storage {
class StorageCommon;
}

namespace CorvaneKit::Account {

enum class LoginStatus {
  LOGOUT = 0,         // not logged in: requests that need a token fail at once
  LOGIN_LOCKING = 1,  // a login request is in flight: requests that need a token wait
  LOGIN = 2,          // logged in with a live access token
  TOKEN_EXPIRED = 3,  // the access token is gone, a refresh token is held: a re-login is due
};

class AccountManager : public Manager<AccountManager> {
 public:
  using CLogin = CorvaneKit::Network::API::Protocol::CLogin;
  using SLogin = CorvaneKit::Network::API::Protocol::SLogin;
  using SBindFacebook = CorvaneKit::Network::API::Protocol::SBindFacebook;
  using SBindApple = CorvaneKit::Network::API::Protocol::SBindApple;
  using SBindEmailVerify = CorvaneKit::Network::API::Protocol::SBindEmailVerify;
  using Callback = std::function<void(bool)>;
  using CancelCallback = std::function<void()>;
  // (succeeded, the server's error code or 0).
  using CodeCallback = std::function<void(bool, int)>;

  // Preference keys.
  static constexpr const char* tokenKey = "token";
  static constexpr const char* refreshTokenKey = "refreshToken";
  static constexpr const char* tokenExpireKey = "tokenExpire";
  static constexpr const char* fbReauthKey = "FBAccessTokenReauth";
  // The expiry while none is known.
  static constexpr std::uint64_t noExpiry = std::numeric_limits<std::uint64_t>::max();
  // Seconds of frame time between automatic logins while logged out.
  static constexpr float AUTO_LOGIN_INTERVAL = 30;
  // Seconds of frame time between active-day checks.
  static constexpr float REFRESH_ACTIVE_INTERVAL = 20;

  // Runs InitImmediately when it has not run yet.
  void Init();
  bool Inited() const { return inited; }
  void SetInited(bool value) { inited = value; }

  LoginStatus GetLoginStatus() const { return loginStatus; }
  bool HasLogin() const { return loginStatus == LoginStatus::LOGIN; }
  // The access token sent with requests; empty when none is held.
  const std::string& Token() const { return token; }
  const std::string& RefreshToken() const { return refreshToken; }
  // Milliseconds since 1970 UTC at which the access token stops being valid.
  std::uint64_t TokenExpire() const { return tokenExpire; }
  // The last successful login reply, if any.
  const std::optional<SLogin>& LoginResult() const { return loginResult; }
  // The last error text of a sign-in service or server step, for the windows.
  const std::string& LastErrorMessage() const { return lastErrorMessage; }
  // Set once the login sequence was asked for; automatic logins follow it.
  bool LoginCalled() const { return loginCalled; }

  // The login sequence: a live token, else the refresh token, else Facebook
  // when bound, else Apple when bound, else the device id. A live token whose
  // save waits for the account's copy (a damaged save's stand-in) fetches it
  // first. `callback` gets the overall result (the login and the server
  // profile's fetch or creation); `cancelCallback` runs instead when the
  // player cancels a Facebook or Apple sign-in. From now on a failed login is
  // retried every 30 s while online.
  void Login(Callback callback, CancelCallback cancelCallback = {});
  // Sends one prepared login request; refused (false at once) while a login is
  // in flight.
  void Login(CLogin request, Callback callback);
  void Relogin(const std::string& refreshToken, Callback callback);
  void LoginWithDeviceId(const std::string& deviceId, Callback callback);
  void LoginWithFacebook(const std::string& facebookToken, int facebookMode, Callback callback);
  void LoginWithApple(const std::string& identityToken, const std::string& authorizationCode, Callback callback);
  void LoginWithEmailAndPassword(const std::string& email, const std::string& password, Callback callback);
  void LoginWithEmailAndVerifyCode(const std::string& email, const std::string& verifyCode, Callback callback);

  // Sign-in service tokens: the token (and Facebook mode), or empty text and
  // 0 on failure (LastErrorMessage says why); a cancelled sign-in runs
  // `cancelCallback` instead when one is given.
  void ReauthFacebookToken(std::function<void(const std::string& token, int mode)> callback);
  void GetFacebookToken(std::function<void(const std::string& token, int mode)> callback,
                        CancelCallback cancelCallback = {});
  void GetAppleToken(std::function<void(const std::string& identityToken, const std::string& authorizationCode)> callback,
                     CancelCallback cancelCallback = {});

  // Bound accounts, from the common save record (false without it).
  bool HasBindFacebook() const;
  bool HasBindApple() const;
  bool HasBindEmail() const;
  std::string GetFacebookId() const;

  // Takes the tokens of a successful login reply: the fields (the expiry is
  // the reply's lifetime from now), the stored keys, status LOGIN and the
  // login result.
  void AdoptTokens(const SLogin& reply);
  // Adopts a successful login: the tokens, the account data, LoginEvent, a
  // heartbeat, the push sockets closed (they reopen with the new token), the
  // reply's AB-test group taken and the configuration hub told.
  void OnLoginSuccess(const SLogin& reply);
  // Copies the reply's account data into the common save record.
  void UpdateStorageAfterLogin(const SLogin& reply);

  // ---- binding ----
  // Every callback may be empty. A failed or cancelled binding leaves the
  // tokens and the save record as they were, except the switch to the
  // account's owner, which forgets this device's tokens first.

  // Binds the signed-in Facebook account (signing in first when needed):
  // true at once when one is bound; logged out, the Facebook account logs in
  // instead. A cancelled sign-in runs only `cancelCallback`.
  void BindFacebook(Callback callback, CancelCallback cancelCallback = {});
  // The same for Sign in with Apple.
  void BindApple(Callback callback, CancelCallback cancelCallback = {});
  // Asks the server to bind the account; on success the reply fills empty
  // save-record fields and the server profile is fetched again (its result is
  // the callback's). When the account belongs to another player the device
  // logs in as that player (logged out when that login fails).
  void BindFacebookWithServer(const std::string& facebookToken, int facebookMode, Callback callback);
  void BindAppleWithServer(const std::string& appleToken, const std::string& code, Callback callback);
  // Copy a bind reply's values into save-record fields that are still empty.
  void UpdateStorageAfterBindFacebook(const SBindFacebook& reply);
  void UpdateStorageAfterBindApple(const SBindApple& reply);
  void UpdateStorageAfterBindEmailVerify(const SBindEmailVerify& reply);
  // E-mail binding, step one: the server sends a code to the address.
  void EmailAccountC2SSendAddress(const std::string& emailAddress, CodeCallback callBack);
  // Step two: the address with the code the player received.
  void EmailAccountBindEmailVerify(const std::string& emailAddress, const std::string& verifyCode,
                                   CodeCallback callBack);
  // Unbinding: the saved id is cleared only once the server and (for
  // Facebook and Apple) the sign-in service both confirmed.
  void LogoutWithFacebook(Callback callback = {});
  // False without sending anything where Sign in with Apple is not offered.
  void LogoutWithApple(Callback callback = {});
  void LogoutWithEmailAccount(Callback callBack = {});

  // The server refused the access token: it and its expiry are dropped (fields
  // and keys); LOGIN becomes TOKEN_EXPIRED, other statuses stay.
  void OnTokenExpire();
  // The server refused the refresh token (a login on another device): the
  // refresh token is dropped (field and key), the access token and its expiry
  // stay; status LOGOUT, and AccountLoginOtherDeviceEvent is raised on the
  // SDK bus.
  void OnRefreshTokenExpire();
  // Forgets both tokens and the expiry (fields and keys); status LOGOUT.
  void Clear();
  // Counts today as an active day once (total, and continuous when the last
  // active day was yesterday).
  void RefreshActiveDays();

 protected:
  // Restores the tokens from the preferences and sets the first status: a
  // live access token gives LOGIN, else a refresh token gives TOKEN_EXPIRED,
  // else LOGOUT.
  void InitImmediately() override;
  void Update() override;

 private:
  // A stored token, deciphered; nothing when absent or unreadable (logged).
  static std::optional<std::string> LoadToken(const char* key);
  // Stores a token enciphered; an empty token deletes the key.
  static void StoreToken(const char* key, const std::string& value);
  // The common save record; null while the save manager has none.
  static Storage::StorageCommon* Common();
  bool TokenAlive() const;
  // The save stands in for a damaged one and waits for the account's copy.
  static bool SaveAwaitsServerCopy();
  void ReauthFacebookThenLogin(Callback wrapper);
  // The conflict path of a bind: both tokens are forgotten and the device logs
  // in with the outside account (its owner's player); when that login fails
  // the player stays logged out.
  void LoginAsOwnerOfBinding(CLogin request, Callback callback);

  std::string secret;
  bool loginCalled = false;
  float autoLoginTimer = 0;
  float refreshActiveTimer = 0;
  float copyRetryTimer = 0;
  LoginStatus loginStatus = LoginStatus::LOGOUT;
  std::optional<SLogin> loginResult;
  std::string token;
  std::string refreshToken;
  std::uint64_t tokenExpire = noExpiry;
  bool inited = false;
  std::string lastErrorMessage;
};

}  // namespace CorvaneKit::Account
