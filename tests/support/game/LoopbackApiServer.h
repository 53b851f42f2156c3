#pragma once
// A game API server for tests, on 127.0.0.1 at an ephemeral port. It reads
// requests the way the real server does (route by path and "x-method" through
// the endpoint table, RC4 under the API secret, gunzip when "x-gzip", parse as
// the request message) and answers with enciphered, optionally compressed
// replies and the reply headers ("x-errno", "x-errmsg", "x-server-time",
// "x-gzip"). Each test decides the answers: a handler per request name (or per
// path for plain HTTP tests), canned errors, delays, garbage or cut bodies.
//
//   testsupport::LoopbackApiServer server("secret");
//   server.On("CLogin", [](const ApiCall&) { return ApiReply::With(reply); });
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "support/platform/LoopbackHttpServer.h"

namespace testsupport {

// One request as the server received and read it.
struct ApiCall : HttpCall {
  std::string requestName;      // from the endpoint table by path and "x-method"; empty when none
  Bytes plainBody;              // deciphered, and gunzipped when flagged
  std::shared_ptr<const google::protobuf::Message> message;  // the parsed request, when it could be read
  std::string readError;        // why it could not be read
};

struct ApiReply {
  using Cut = HttpCut;

  int status = 200;
  std::optional<std::string> errnoText = "0";  // "x-errno"; nothing: header left out
  std::optional<std::string> errmsg;           // "x-errmsg"
  std::vector<std::string> serverTimes;        // one "x-server-time" line each
  // The reply; nothing: the request's reply type with every field at its default.
  std::shared_ptr<const google::protobuf::Message> message;
  bool compress = false;                // gzip the serialised reply
  std::optional<bool> gzipHeader;       // send "x-gzip"; nothing: when compressed
  std::optional<std::string> cipherKey;  // encipher under this key instead of the secret
  std::function<Bytes(Bytes)> alterPlain;  // applied after compression, before enciphering
  std::function<Bytes(Bytes)> alterWire;   // applied to the enciphered body
  std::optional<Bytes> rawBody;            // sent as it is instead of all the above
  std::vector<HeaderLine> extraHeaders;
  std::chrono::milliseconds delay{0};
  Cut cut = Cut::None;

  static ApiReply With(const google::protobuf::Message& reply);
  static ApiReply Error(int number, std::string message = {});
  // A plain HTTP answer: no API headers, the body as it is.
  static ApiReply Raw(int status, Bytes body, std::vector<HeaderLine> headers = {});
};

class LoopbackApiServer {
 public:
  using Handler = std::function<ApiReply(const ApiCall&)>;

  explicit LoopbackApiServer(std::string secret);
  const std::string& Secret() const;
  ~LoopbackApiServer();
  LoopbackApiServer(const LoopbackApiServer&) = delete;
  LoopbackApiServer& operator=(const LoopbackApiServer&) = delete;

  std::uint16_t Port() const { return port; }
  std::string Url() const;  // "http://127.0.0.1:<port>"

  // Answers for a request name; without one a request gets its empty reply
  // with "x-errno" "0". A path without endpoint is answered by OnPath, else 404.
  void On(const std::string& requestName, Handler handler);
  void OnPath(const std::string& target, Handler handler);

  std::vector<ApiCall> Calls() const;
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

// Points the game's API settings at `server`: the built-in settings resource
// with the beta address, secret and time-out replaced is written under the
// application's data folder, which becomes the downloaded resource root. Call
// after the world reset and before the API manager is first used.
void UseApiServer(const LoopbackApiServer& server, int timeoutSeconds = 1);

}  // namespace testsupport
