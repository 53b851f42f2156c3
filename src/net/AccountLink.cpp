#include "net/AccountLink.h"

#include "account/AccountManager.h"

namespace CorvaneKit::Network::API::AccountLink {

using Account::AccountManager;

Status LoginStatus() { return static_cast<Status>(AccountManager::Instance()->GetLoginStatus()); }
std::string Token() { return AccountManager::Instance()->Token(); }
void OnTokenExpire() { AccountManager::Instance()->OnTokenExpire(); }
void OnRefreshTokenExpire() { AccountManager::Instance()->OnRefreshTokenExpire(); }
void Clear() { AccountManager::Instance()->Clear(); }

}  // namespace CorvaneKit::Network::API::AccountLink
