#pragma once
// The server's file route: GET and HEAD of the files below one folder (the
// built bundles and their version files), with byte ranges, for the client's
// resumable downloads. Only relative paths that stay inside the folder are
// served; anything else is 404. Bodies are streamed from the file.
//
// For tests a request can be cut: the connection closes after a given number
// of body bytes, so the client sees a transfer that stopped half-way.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace Loopback {

struct FileRouteOptions {
  std::string root;              // the folder served; empty: no file route
  std::string prefix = "/res/";  // the address prefix before a file's relative path
  // Body bytes sent before the connection is cut, by the file's relative path;
  // none: the whole body. Called once per GET, on a server thread.
  std::function<std::optional<std::uint64_t>(const std::string& file)> cutAfter;
  // Hears every request: method, relative path and the "Range" header (may be empty).
  std::function<void(const std::string& method, const std::string& file, const std::string& range)> onRequest;
};

// Registers the route on `http`; before the server's catch-all routes.
void AddFileRoute(httplib::Server& http, FileRouteOptions options);

}  // namespace Loopback
