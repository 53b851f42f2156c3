#pragma once
// A Socket.IO client for one namespace over one Engine.IO 4 connection, with
// the WebSocket transport only (no polling, no upgrade), plain for ws:// and
// TLS with certificate and host-name verification for wss://.
//
// A worker thread of its own runs the connection; every event reaches the
// handlers on the main thread, through engine::MainThreadDispatcher, so they
// run during the next engine frame. The client never reconnects by itself.
//
// Life of a connection: Open; then either an error (the opening failed: the
// server could not be reached, refused the namespace or did not answer in
// time) or a connect; after a connect, a disconnect when it ends, for any
// reason ("io client disconnect" after Close, "io server disconnect",
// "transport close", "transport error", "ping timeout"). A client is opened
// once; open a new one to connect again.
//
// Whatever the peer sends that cannot be read (malformed packets, unknown
// event names, acknowledgements nobody waits for) is logged and dropped. Log
// lines name the address without its query, which carries the client's token.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/socketio/Packet.h"
#include "net/socketio/Url.h"
#include "engine/Threads.h"

namespace CorvaneKit::Network::SocketIO {

// An event from the server: its arguments after the name (binary ones as Json
// binary values in their places) and the packet's attachments in order.
struct Event {
  std::string name;
  Json args = Json::array();
  std::vector<Bytes> attachments;
};

// The server's acknowledgement of an emitted event.
struct Ack {
  Json args = Json::array();
  std::vector<Bytes> attachments;
};

struct ClientOptions {
  std::string url;    // ws, wss, http or https address of the Engine.IO endpoint
  QueryParams query;  // added, in order, after "EIO=4&transport=websocket"
  std::string nsp = "/";
  std::chrono::milliseconds openTimeout{20'000};  // from Open until the namespace is joined
  std::chrono::milliseconds closeTimeout{2'000};  // for the closing handshake after Close
  std::size_t maxMessageBytes = std::size_t{16} << 20;
};

class Client {
 public:
  using EventHandler = std::function<void(const Event&)>;
  using AckHandler = std::function<void(const Ack&)>;
  using ReasonHandler = std::function<void(const std::string& reason)>;

  explicit Client(ClientOptions options);
  // Stops the connection at once; no handler runs after this.
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Handlers; set them before Open. One per event name.
  void OnConnect(std::function<void()> handler);
  void OnDisconnect(ReasonHandler handler);
  void OnError(ReasonHandler handler);
  void On(std::string name, EventHandler handler);

  // Starts the opening (once; later calls do nothing).
  void Open();
  // Leaves the namespace and closes the connection; a connected client reports
  // the disconnect "io client disconnect" in a later frame and is no longer
  // open from now on. An opening under way is abandoned without an event.
  void Close();
  bool IsOpen() const;
  bool IsOpening() const;

  // Emits [name, args...] (args: an array of arguments, or one value). Binary
  // values go as attachments. With onAck the server's acknowledgement comes
  // back to it; it never comes when the connection ends first. False (and
  // nothing sent) unless the client is open.
  bool Emit(std::string_view name, const Json& args, AckHandler onAck = {});

  // The address without its query, for log lines.
  const std::string& Address() const;

  struct Core;
  struct Front;

 private:
  std::shared_ptr<Front> front;
  std::unique_ptr<Core> core;
};

}  // namespace CorvaneKit::Network::SocketIO
