#pragma once
// The endpoint table: request message class name -> server endpoint. Part of
// the wire protocol, so paths, methods and the compression and login rules
// must match the server. Built and read on the main thread; rows are only ever
// added, never changed or removed.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace CorvaneKit::Network::API {

struct APIEntry {
  std::string uri = "/";          // path appended to the API server address
  std::string method = "POST";    // logical method, sent in the "x-method" header
  std::string scheme = "https";   // "ws"/"wss" route over the push socket; anything else over HTTP
  std::int32_t timeout = 9;       // seconds
  bool gzip = false;              // body may be compressed (when longer than 1024 bytes)
  bool ignoreAuth = false;        // may be sent without a login
};

class APIConfig {
 public:
  using EntryMap = std::map<std::string, APIEntry, std::less<>>;

  // The table. Unless LoadAll ran first, the first use builds it with the
  // settings' endpoint-table class (ConfigurationController's
  // APIConfigClassName). Besides, the rows of a schema file whose descriptor
  // has been built (for any reason) are in the table from then on.
  static const EntryMap& APIEntries();
  // The entry for a request class name (exact, case-sensitive), or null when
  // the request has no endpoint.
  static const APIEntry* Find(std::string_view requestName);

  // Adds the base rows (once).
  static void Load();
  // Builds the table: the base rows, then every extension table in order when
  // apiConfigClassName (the settings' endpoint-table class) is empty, else only
  // the extension table of that short class name; an unknown name adds nothing
  // more. Safe to call again: a table's rows are added at most once.
  static void LoadAll(std::string_view apiConfigClassName = {});

 protected:
  // Adds the rows of one extension table, at most once per process.
  static void LoadExtension(std::string_view className);
};

// Extension tables, one per later schema file, in the order the build knows them.
class AbtestAPIConfig : public APIConfig {
 public:
  static void Load();
};
class LeaderboardAPIConfig : public APIConfig {
 public:
  static void Load();
};
class NotificationAPIConfig : public APIConfig {
 public:
  static void Load();
};
class PersonasAPIConfig : public APIConfig {
 public:
  static void Load();
};
// Its schema file adds no endpoint.
class Rm9APIConfig : public APIConfig {
 public:
  static void Load();
};

}  // namespace CorvaneKit::Network::API
