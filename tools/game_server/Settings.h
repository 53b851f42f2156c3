#pragma once
// Settings of the loopback game server, read from a JSON file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Loopback {

struct Settings {
  int port = 8080;                                // 0: an ephemeral port
  std::string databasePath = "game_server.sqlite";
  std::string apiSecret;                          // shared with the client; never logged
  std::int64_t tokenLifetimeMs = 24LL * 3600 * 1000;
  std::int64_t refreshTokenLifetimeMs = 30LL * 24 * 3600 * 1000;
  std::string resourceRoot;                       // files served below "/res/"; empty: none
  std::string activitiesFile;                     // live events, re-read on every request; empty: the store's
  std::string mailsFile;                          // players' mail, re-read on every mail request; empty: the store's
  std::string couponsFile;                        // coupons, re-read on every coupon request; empty: the store's only
  std::string giftsFile;                          // gifts between friends, read on every gift request; empty: the store's only
  std::string accountsFile;                       // outside accounts (Facebook, Apple), re-read when a token is checked
  std::string uploadFolder;                       // shared pictures; empty: "uploads" beside the database
  std::string uploadBaseUrl = "https://localhost/uploads/";  // an upload's address is this plus its stored name
  std::string shopConfigFile;     // store sales (CGetShopConfig), re-read on every request; empty: none
  std::string saleBundlesFile;    // special-offer sales (CGetNewResBundles), re-read on every request; empty: none
  std::string clientConfigsFile;  // client configuration texts by route (CGetConfig), re-read; empty: the store's
};

// Keys: "port", "database", "apiSecret", "tokenLifetimeSeconds",
// "refreshTokenLifetimeSeconds", "resourceRoot", "activitiesFile", "mailsFile",
// "couponsFile", "accountsFile"; all but "apiSecret" may be left out. No value
// with the reason in `error` for unreadable JSON, a wrong type or a value out
// of range. "giftsFile" is read like "couponsFile", "uploadFolder" like
// "database"; "uploadBaseUrl" must be an https address (a "/" is added
// when it does not end in one). "shopConfigFile", "saleBundlesFile" and
// "clientConfigsFile" are file paths like "activitiesFile".
std::optional<Settings> ParseSettings(std::string_view jsonText, std::string& error);
std::optional<Settings> LoadSettings(const std::string& path, std::string& error);

}  // namespace Loopback
