#pragma once
// A Socket.IO server for tests (Engine.IO 4, WebSocket transport only) on
// 127.0.0.1 at an ephemeral port. It runs on a thread of its own; the test
// steers it and reads what it saw, from the test's thread, at any time.
//
// It does what a real server does at its level: the Engine.IO handshake (open
// packet with sid, ping interval and ping time-out), pings, joins of the
// namespaces it serves, named events with binary attachments, and
// acknowledgements (answered by a responder the test sets). The test decides
// whether clients are admitted, and can push events, send raw frames, leave
// a client's namespace, or drop its connection.
//
// Actions apply to the newest session that joined a namespace.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

class LoopbackSocketIoServer {
 public:
  using Json = nlohmann::json;
  using Bytes = std::vector<std::uint8_t>;

  struct Options {
    std::chrono::milliseconds pingInterval{25'000};
    std::chrono::milliseconds pingTimeout{20'000};
    std::vector<std::string> namespaces{"/"};  // the namespaces clients may join
  };

  enum class Admission {
    Accept,           // upgrade and join as asked
    RejectUpgrade,    // answer the WebSocket upgrade with HTTP 403
    RefuseNamespace,  // upgrade, then refuse every join with a connect error
    Ignore,           // upgrade, send the open packet, never answer a join
  };

  // One WebSocket upgrade request as it arrived.
  struct Handshake {
    int session = 0;
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;  // decoded, in order
    std::optional<std::string> Query(std::string_view name) const;
  };

  // One event a client sent.
  struct Received {
    int session = 0;
    std::string nsp;
    std::string name;
    Json args = Json::array();       // after the name; binary values restored in place
    std::vector<Bytes> attachments;  // in order
    std::optional<std::int64_t> ackId;
  };

  // Called on the server's thread for every event that asks for an
  // acknowledgement: the ack's arguments (binary values go as attachments),
  // or nothing to leave it unanswered.
  using AckResponder = std::function<std::optional<Json>(const Received&)>;

  LoopbackSocketIoServer();
  explicit LoopbackSocketIoServer(Options options);
  ~LoopbackSocketIoServer();
  LoopbackSocketIoServer(const LoopbackSocketIoServer&) = delete;
  LoopbackSocketIoServer& operator=(const LoopbackSocketIoServer&) = delete;

  std::uint16_t Port() const { return port; }
  // "http://127.0.0.1:<port>", the form of an API server address.
  std::string Address() const;

  void SetAdmission(Admission admission);
  void SetAckResponder(AckResponder responder);
  // Stops (or resumes) the pings of every session, so clients time out.
  void SetPingsEnabled(bool enabled);

  // What it saw so far.
  std::vector<Handshake> Handshakes() const;
  std::vector<Received> Events() const;
  int Joins() const;         // namespace joins answered with a connect
  int OpenSessions() const;  // sessions joined and still connected
  int Pongs() const;
  int ClientDisconnects() const;  // namespace leaves sent by clients

  // Polls `condition` every millisecond in real time, up to `limit`.
  static bool WaitUntil(const std::function<bool()>& condition,
                        std::chrono::milliseconds limit = std::chrono::milliseconds(30000));

  // Actions on the newest joined session; each returns at once.
  void Emit(std::string_view name, Json args, std::string nsp = "/");
  void SendText(std::string frame);  // a raw Engine.IO text frame
  void SendBinary(Bytes frame);      // a raw binary frame
  void LeaveNamespace(std::string nsp = "/");  // a Socket.IO disconnect of that namespace
  void Drop();                                 // closes the TCP connection at once

  struct Impl;

 private:
  std::unique_ptr<Impl> impl;
  std::uint16_t port = 0;
};

}  // namespace testsupport
