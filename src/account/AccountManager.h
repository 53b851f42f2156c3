#pragma once
// The player's logged-in state with the game server: the access token, the
// refresh token and the token's expiry, kept in the engine's preferences, and
// the login status that the request layer reads to send, hold or fail a
// request that needs a token.
//
// Both tokens are stored enciphered (the SDK's enciphered preference values);
// the expiry is stored as decimal text. No token is ever logged.
//
// A Manager<T> singleton: the first access restores the status from the
// stored tokens. Main thread only.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "account.pb.h"
#include "app/Singleton.h"

namespace CorvaneKit::Account {

enum class LoginStatus {
  LOGOUT = 0,         // not logged in: requests that need a token fail at once
  LOGIN_LOCKING = 1,  // a login request is in flight: requests that need a token wait
  LOGIN = 2,          // logged in with a live access token
  TOKEN_EXPIRED = 3,  // the access token is gone, a refresh token is held: a re-login is due
};

class AccountManager : public Manager<AccountManager> {
 public:
  using SLogin = CorvaneKit::Network::API::Protocol::SLogin;

  // Preference keys.
  static constexpr const char* tokenKey = "token";
  static constexpr const char* refreshTokenKey = "refreshToken";
  static constexpr const char* tokenExpireKey = "tokenExpire";
  // The expiry while none is known.
  static constexpr std::uint64_t noExpiry = std::numeric_limits<std::uint64_t>::max();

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

  // Takes the tokens of a successful login reply: the fields (the expiry is
  // the reply's lifetime from now), the stored keys, status LOGIN and the
  // login result. The first steps of adopting a login; the login flow builds
  // on it.
  void AdoptTokens(const SLogin& reply);

  // The server refused the access token: it and its expiry are dropped (fields
  // and keys); LOGIN becomes TOKEN_EXPIRED, other statuses stay.
  void OnTokenExpire();
  // The server refused the refresh token (a login on another device): it is
  // dropped (field and key; the access token stays), status LOGOUT, and
  // AccountLoginOtherDeviceEvent is raised on the SDK bus.
  void OnRefreshTokenExpire();
  // Forgets both tokens and the expiry (fields and keys); status LOGOUT.
  void Clear();

 protected:
  // Restores the tokens from the preferences and sets the first status: a
  // live access token gives LOGIN, else a refresh token gives TOKEN_EXPIRED,
  // else LOGOUT.
  void InitImmediately() override;

 private:
  // A stored token, deciphered; nothing when absent or unreadable (logged).
  static std::optional<std::string> LoadToken(const char* key);
  // Stores a token enciphered; an empty token deletes the key.
  static void StoreToken(const char* key, const std::string& value);
  bool TokenAlive() const;

  LoginStatus loginStatus = LoginStatus::LOGOUT;
  std::optional<SLogin> loginResult;
  std::string token;
  std::string refreshToken;
  std::uint64_t tokenExpire = noExpiry;
  bool inited = false;
};

}  // namespace CorvaneKit::Account
