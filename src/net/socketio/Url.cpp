#include "net/socketio/Url.h"

#include <algorithm>
#include <cctype>

namespace CorvaneKit::Network::SocketIO {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::optional<Endpoint> ParseEndpoint(std::string_view url) {
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return std::nullopt;
  const std::string scheme = Lower(url.substr(0, schemeEnd));
  Endpoint endpoint;
  if (scheme == "wss" || scheme == "https") endpoint.secure = true;
  else if (scheme != "ws" && scheme != "http") return std::nullopt;

  std::string_view rest = url.substr(schemeEnd + 3);
  rest = rest.substr(0, rest.find('#'));
  const std::size_t authorityEnd = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, authorityEnd);
  std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

  std::string_view port;
  if (authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    endpoint.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port = after.substr(1);
    }
  } else {
    const std::size_t colon = authority.rfind(':');
    endpoint.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
  }
  if (endpoint.host.empty()) return std::nullopt;
  if (!port.empty() && (!AllDigits(port) || port.size() > 5 || std::stoi(std::string(port)) > 65535))
    return std::nullopt;
  endpoint.port = port.empty() ? (endpoint.secure ? "443" : "80") : std::string(port);

  const std::size_t q = tail.find('?');
  endpoint.path = std::string(tail.substr(0, q));
  if (endpoint.path.empty()) endpoint.path = "/";
  if (q != std::string_view::npos) endpoint.query = std::string(tail.substr(q + 1));
  return endpoint;
}

std::string QueryEscape(std::string_view text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string BuildQuery(const QueryParams& params) {
  std::string out;
  for (const auto& [name, value] : params) {
    if (!out.empty()) out += '&';
    out += QueryEscape(name) + "=" + QueryEscape(value);
  }
  return out;
}

std::string RequestTarget(const Endpoint& endpoint, std::string_view query) {
  std::string target = endpoint.path;
  std::string all = endpoint.query;
  if (!query.empty()) all += (all.empty() ? "" : "&") + std::string(query);
  if (!all.empty()) target += "?" + all;
  return target;
}

std::string LoggableAddress(const Endpoint& endpoint) {
  const bool v6 = endpoint.host.find(':') != std::string::npos;
  return std::string(endpoint.secure ? "wss://" : "ws://") + (v6 ? "[" + endpoint.host + "]" : endpoint.host) +
         ":" + endpoint.port + endpoint.path;
}

}  // namespace CorvaneKit::Network::SocketIO
