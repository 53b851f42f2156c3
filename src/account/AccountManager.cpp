#include "account/AccountManager.h"

#include <charconv>

#include "account/AccountEvents.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "sdk/DeviceHelper.h"
#include "sdk/EventManager.h"
#include "sdk/Utils.h"
#include "storage/StorageManager.h"

namespace CorvaneKit::Account {

void AccountManager::Init() {
  if (!inited) InitImmediately();
}

void AccountManager::InitImmediately() {
  if (auto stored = LoadToken(tokenKey)) token = *stored;
  if (auto stored = LoadToken(refreshTokenKey)) refreshToken = *stored;
  if (engine::Preferences::HasKey(tokenExpireKey)) {
    std::string text = engine::Preferences::GetString(tokenExpireKey);
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
      // An unreadable expiry must not keep a token alive: count it as past.
      engine::Debug::LogWarning("[account] stored \"tokenExpire\" is not a number; the access token counts as expired");
      value = 0;
    }
    tokenExpire = value;
  }
  if (TokenAlive()) loginStatus = LoginStatus::LOGIN;
  else loginStatus = refreshToken.empty() ? LoginStatus::LOGOUT : LoginStatus::TOKEN_EXPIRED;
  inited = true;
  Storage::StorageManager::SetHasLoginCheck([] { return HasInstance() && Instance()->HasLogin(); });
}

bool AccountManager::TokenAlive() const { return !token.empty() && DeviceHelper::CurrentTimeMillis() < tokenExpire; }

void AccountManager::AdoptTokens(const SLogin& reply) {
  token = reply.token();
  refreshToken = reply.refresh_token();
  std::uint64_t now = DeviceHelper::CurrentTimeMillis();
  // A lifetime too long to add counts as no known expiry rather than wrapping.
  tokenExpire = reply.expire() > noExpiry - now ? noExpiry : reply.expire() + now;
  StoreToken(tokenKey, token);
  StoreToken(refreshTokenKey, refreshToken);
  engine::Preferences::SetString(tokenExpireKey, std::to_string(tokenExpire));
  engine::Preferences::Save();
  loginStatus = LoginStatus::LOGIN;
  loginResult = reply;
}

void AccountManager::OnTokenExpire() {
  token.clear();
  tokenExpire = noExpiry;
  engine::Preferences::DeleteKey(tokenKey);
  engine::Preferences::DeleteKey(tokenExpireKey);
  engine::Preferences::Save();
  if (loginStatus == LoginStatus::LOGIN) loginStatus = LoginStatus::TOKEN_EXPIRED;
}

void AccountManager::OnRefreshTokenExpire() {
  refreshToken.clear();
  engine::Preferences::DeleteKey(refreshTokenKey);
  engine::Preferences::Save();
  loginStatus = LoginStatus::LOGOUT;
  EventManager::Instance().Trigger<AccountLoginOtherDeviceEvent>()->Data().Trigger();
  // The analytics common event AccountLoginOtherDevice is sent here once the
  // analytics manager exists.
}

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

std::optional<std::string> AccountManager::LoadToken(const char* key) {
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
  if (value.empty() || !Utils::SaveToLocal(key, value)) engine::Preferences::DeleteKey(key);
}

}  // namespace CorvaneKit::Account
