#pragma once
// The address of an Engine.IO endpoint and its query text.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CorvaneKit::Network::SocketIO {

using QueryParams = std::vector<std::pair<std::string, std::string>>;

struct Endpoint {
  bool secure = false;  // wss (or https)
  std::string host;     // without brackets for IPv6
  std::string port;     // "80"/"443" when the address gives none
  std::string path;     // "/" when the address gives none
  std::string query;    // what the address itself carries after "?", if anything
};

// Accepts ws, wss, http and https addresses (http means ws, https wss); no
// user info. Nothing for anything else.
std::optional<Endpoint> ParseEndpoint(std::string_view url);

// Percent-encoding of a query name or value (RFC 3986 unreserved kept).
std::string QueryEscape(std::string_view text);
// name=value pairs joined with "&", in order, each part escaped.
std::string BuildQuery(const QueryParams& params);

// The request target: path, then "?" and the address's own query followed by
// `query` (either may be empty).
std::string RequestTarget(const Endpoint& endpoint, std::string_view query);

// The address fit for a log line: scheme, host, port and path; the query,
// which carries the client's token, is never part of it.
std::string LoggableAddress(const Endpoint& endpoint);

}  // namespace CorvaneKit::Network::SocketIO
