#pragma once
// What the request transport and the services above it read of the account
// manager and ask of it: the login status, the access token, the reactions to
// an expired access token or refresh token (and, on the push socket only, to
// an expired Facebook authorisation), and whether a Facebook account is
// bound. Kept in one place so these layers name the account manager nowhere.
//
// The account manager fills the hooks as its unit loads, so the first
// question creates it (restoring the stored tokens) as asking it directly
// would. Unfilled, the player counts as logged out with no token and no bound
// account and the reactions do nothing; each hook warns once.
#include <functional>
#include <string>

namespace CorvaneKit::Network::API::AccountLink {

// The account manager's LoginStatus values.
enum Status : int { LOGOUT = 0, LOGIN_LOCKING = 1, LOGIN = 2, TOKEN_EXPIRED = 3 };

struct Hooks {
  std::function<Status()> loginStatus;
  std::function<std::string()> token;
  std::function<void()> onTokenExpire;
  std::function<void()> onRefreshTokenExpire;
  std::function<void()> onFacebookAuthExpire;
  std::function<void()> clear;
  std::function<bool()> hasBindFacebook;
};
// Replaces every hook; the current ones, for a test that swaps them.
void SetHooks(Hooks hooks);
const Hooks& CurrentHooks();

Status LoginStatus();
bool HasLogin();  // LoginStatus() == LOGIN
std::string Token();
void OnTokenExpire();
void OnRefreshTokenExpire();
void OnFacebookAuthExpire();
void Clear();
bool HasBindFacebook();

}  // namespace CorvaneKit::Network::API::AccountLink
