#pragma once
// A plain HTTP/1.1 file server for tests, on 127.0.0.1 at an ephemeral port: it
// serves bytes by path and counts the requests for each. A file can be served
// late, with another status, or cut short (its whole length announced, half
// sent, then the connection closed). Paths without a file get the fallback
// file when one is set, else 404.
//
//   testsupport::LoopbackFileServer server;
//   server.Put("/a.png", {.body = bytes, .delay = std::chrono::milliseconds(200)});
//   fetch(server.Url("/a.png"));  ...  EXPECT_EQ(server.Hits("/a.png"), 1u);
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class LoopbackFileServer {
 public:
  struct File {
    std::vector<std::uint8_t> body;
    int status = 200;
    std::chrono::milliseconds delay{0};  // before the answer starts
    bool truncate = false;               // send half of the announced body, then close
  };

  LoopbackFileServer();
  ~LoopbackFileServer();
  LoopbackFileServer(const LoopbackFileServer&) = delete;
  LoopbackFileServer& operator=(const LoopbackFileServer&) = delete;

  std::uint16_t Port() const { return port; }
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path = "") const;

  void Put(const std::string& path, File file);
  void SetFallback(std::optional<File> file);

  // Requests that arrived for a path (the request target up to any "?"), and in all.
  std::size_t Hits(const std::string& path) const;
  std::size_t TotalHits() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl;
  std::uint16_t port = 0;
};

}  // namespace testsupport
