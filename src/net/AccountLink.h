#pragma once
// What the request transport reads of the account manager and asks of it:
// the login status, the access token, and the reactions to an expired access
// token or refresh token. Kept in one place so the transport names the
// account manager nowhere else.
#include <string>

namespace CorvaneKit::Network::API::AccountLink {

// The account manager's LoginStatus values.
enum Status : int { LOGOUT = 0, LOGIN_LOCKING = 1, LOGIN = 2, TOKEN_EXPIRED = 3 };

Status LoginStatus();
std::string Token();
void OnTokenExpire();
void OnRefreshTokenExpire();
void Clear();

}  // namespace CorvaneKit::Network::API::AccountLink
