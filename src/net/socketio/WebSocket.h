#pragma once
// One WebSocket connection for the Socket.IO client: plain for ws://, TLS with
// certificate and host-name verification for wss://, run by a worker thread
// of its own. This is the only unit that sees the network library; the client
// speaks Engine.IO and Socket.IO over it.
//
// Threads: construct, Start, Post and destroy on any one thread; every other
// operation, and every call of the listener, on the worker thread (from a
// listener call or from work handed over with Post). After the listener hears
// OnEnd, or after Abort, nothing more is heard.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "net/socketio/Url.h"

namespace CorvaneKit::Network::SocketIO {

struct WebSocketOptions {
  Endpoint endpoint;
  std::string hostHeader;  // the Host header of the upgrade request
  std::string target;      // path and query of the upgrade request
  std::chrono::milliseconds handshakeTimeout{20'000};
  std::size_t maxMessageBytes = std::size_t{16} << 20;
};

class WebSocket {
 public:
  // Timers the client sets; each fires once per Arm unless cancelled or re-armed.
  enum class Timer { Open, Ping, Close };

  struct Listener {
    virtual ~Listener() = default;
    virtual void OnUpgraded() = 0;  // the upgrade succeeded; messages flow
    virtual void OnMessage(bool binary, std::string data) = 0;
    // The connection failed or ended: "cannot resolve the server: ...",
    // "cannot connect: ...", "TLS ...", "WebSocket handshake failed: ...",
    // "transport close", "transport error: ...", or "io client disconnect"
    // once a closing handshake completed. Heard once; the socket is closed.
    virtual void OnEnd(std::string reason) = 0;
    virtual void OnTimer(Timer timer) = 0;
    virtual void OnWarning(std::string what) = 0;  // worth a log line; the connection goes on
  };

  WebSocket(WebSocketOptions options, Listener& listener);
  // Stops the worker at once; the listener hears nothing after this.
  ~WebSocket();
  // The same stop, keeping the object: an owner whose worker-side code reads
  // its pointer to this socket stops the worker first, then lets the pointer go.
  void Stop();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  // Starts the worker, which resolves, connects, (for wss) shakes hands with
  // TLS, and upgrades. Once.
  void Start();
  // Runs `work` on the worker thread (dropped once the connection is over).
  void Post(std::function<void()> work);

  // ---- Worker thread ----
  // Queues a message; messages go out in order once the upgrade is done.
  void Send(bool binary, std::string data);
  // Once every queued message is out, sends the close frame; the end of the
  // closing handshake ends the connection with "io client disconnect".
  void CloseWhenSent();
  bool Upgraded() const;
  void Arm(Timer timer, std::chrono::milliseconds after);
  void Cancel(Timer timer);
  // Ends the connection now with `reason` (the listener hears it).
  void End(std::string reason);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl;
};

}  // namespace CorvaneKit::Network::SocketIO
