#pragma once
// A plain HTTP/1.1 server for tests, on 127.0.0.1 at an ephemeral port. It
// records every request as it arrived and answers each with what the handler
// of its path (or the catch-all handler) returns, else 404. An answer can be
// late, or cut short: the connection closed without a reply, or the whole
// body announced and half of it sent.
//
//   testsupport::LoopbackHttpServer server;
//   server.OnPath("/echo", [](const HttpCall& call) { return HttpReply::Raw(200, call.body); });
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;
using HeaderLine = std::pair<std::string, std::string>;

// One request as the server received it.
struct HttpCall {
  std::string method;               // the HTTP method
  std::string target;               // the path
  std::vector<HeaderLine> headers;  // in arrival order
  Bytes body;                       // as received

  // The first value of a header (names compared ignoring case).
  std::optional<std::string> Header(std::string_view name) const;
  std::vector<std::string> HeaderNames() const;
};

enum class HttpCut {
  None,
  CloseWithoutReply,  // read the request, then close the connection
  TruncateBody,       // announce the whole body, send half of it, close
};

struct HttpReply {
  using Cut = HttpCut;

  int status = 200;
  std::vector<HeaderLine> headers;  // after "Content-Length", in this order
  Bytes body;
  std::chrono::milliseconds delay{0};
  Cut cut = Cut::None;

  static HttpReply Raw(int status, Bytes body, std::vector<HeaderLine> headers = {});
};

class LoopbackHttpServer {
 public:
  using Handler = std::function<HttpReply(const HttpCall&)>;

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::uint16_t Port() const { return port; }
  std::string Url() const;  // "http://127.0.0.1:<port>"

  void OnPath(const std::string& target, Handler handler);
  // Answers every path without a handler of its own.
  void OnAnyPath(Handler handler);

  std::vector<HttpCall> Calls() const;
  std::size_t CallCount() const;
  // Waits until at least `count` requests have arrived.
  bool WaitForCalls(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(30)) const;
  // Waits until at least `count` replies have been written out in full.
  bool WaitForReplies(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(30)) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl;
  std::uint16_t port = 0;
};

}  // namespace testsupport
