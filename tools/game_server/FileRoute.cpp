#include "game_server/FileRoute.h"

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "assets/SafeNames.h"

namespace Loopback {
namespace fs = std::filesystem;

void AddFileRoute(httplib::Server& http, FileRouteOptions options) {
  if (options.root.empty()) return;
  auto opts = std::make_shared<FileRouteOptions>(std::move(options));
  auto serve = [opts](const httplib::Request& req, httplib::Response& res) {
    const std::string file = req.matches.size() > 1 ? std::string(req.matches[1]) : std::string();
    if (opts->onRequest) opts->onRequest(req.method, file, req.get_header_value("Range"));
    std::error_code ec;
    const fs::path path = fs::path(opts->root) / file;
    if (!CorvaneKit::Asset::IsSafeRelativePath(file) || !fs::is_regular_file(path, ec)) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    const std::uint64_t size = fs::file_size(path, ec);
    std::optional<std::uint64_t> cut;
    if (req.method == "GET" && opts->cutAfter) cut = opts->cutAfter(file);
    res.set_header("Accept-Ranges", "bytes");
    // The request object is the library's own non-const one: a last byte past
    // the end is cut to the end, as HTTP asks, since the library would
    // otherwise promise bytes the file does not have.
    for (auto& [first, last] : const_cast<httplib::Request&>(req).ranges) {
      // A range that starts at or past the end cannot be served.
      if (first >= 0 && static_cast<std::uint64_t>(first) >= size) {
        res.status = 416;
        res.set_header("Content-Range", "bytes */" + std::to_string(size));
        return;
      }
      if (size > 0 && last >= 0 && static_cast<std::uint64_t>(last) >= size) last = static_cast<ssize_t>(size - 1);
    }
    if (size == 0) {
      res.set_content("", "application/octet-stream");
      return;
    }
    auto sent = std::make_shared<std::uint64_t>(0);
    res.set_content_provider(
        static_cast<std::size_t>(size), "application/octet-stream",
        [path, cut, sent](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
          std::ifstream in(path, std::ios::binary);
          in.seekg(static_cast<std::streamoff>(offset));
          std::vector<char> buffer(std::min<std::size_t>(length, 16384));
          std::size_t left = length;
          while (left > 0) {
            std::size_t chunk = std::min(left, buffer.size());
            if (cut) {
              if (*sent >= *cut) return false;  // closes the connection mid-body
              chunk = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, *cut - *sent));
            }
            in.read(buffer.data(), static_cast<std::streamsize>(chunk));
            if (in.gcount() != static_cast<std::streamsize>(chunk)) return false;
            if (!sink.write(buffer.data(), chunk)) return false;
            *sent += chunk;
            left -= chunk;
          }
          return true;
        });
  };
  const std::string pattern = opts->prefix + "(.+)";
  http.Get(pattern, serve);
}

}  // namespace Loopback
