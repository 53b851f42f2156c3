#pragma once
// What travels on the wire between the client and this server: the route of a
// request (path and logical method to request message name, from the client's
// endpoint table) and the body transforms (message bytes, gzip when flagged,
// RC4 under the API secret).
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/Ciphers.h"

namespace Loopback {

// Replies longer than this are gzipped when the client accepts it; the client
// uses the same threshold.
constexpr std::size_t kGzipAbove = 1024;
// Largest request body taken, and largest message a gzipped body may expand to.
constexpr std::size_t kMaxRequestBody = 16u << 20;
constexpr std::size_t kMaxMessageBytes = 64u << 20;

struct Route {
  std::string requestName;  // "CLogin"
  bool needsLogin = true;
};

// Reverse of the endpoint table: (path, "x-method") to the request.
class Routes {
 public:
  Routes();
  const Route* Find(std::string_view path, std::string_view method) const;

 private:
  std::map<std::string, Route, std::less<>> byKey;  // "<method> <path>"
};

// The message bytes of a request body; no value, with the reason in `error`,
// when a gzipped body is not one whole gzip stream or expands past
// kMaxMessageBytes. An empty body is an empty message.
std::optional<std::string> OpenBody(std::string_view body, bool gzipped, CorvaneKit::ByteView secret,
                                    std::string& error);
// The body of a reply; `gzipped` tells whether it was compressed (then the
// reply carries "x-gzip"). An empty message gives an empty body.
std::string SealBody(std::string_view message, bool acceptGzip, CorvaneKit::ByteView secret, bool& gzipped);

}  // namespace Loopback
