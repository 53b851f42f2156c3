#pragma once
// One push connection to the game server: a Socket.IO connection at the API
// server address followed by a path ("/socket.io/" for the general socket,
// "/api/notification/socket.io/" for the notification socket).
//
// It opens only while the API manager is initialised and the player is logged
// in, with the client's identity (access token included) in the query of the
// connection request, as the server expects it; that address is never
// logged. It reopens at once after a disconnect, and otherwise tries again
// after 8 seconds of frame time, doubling up to 256, back to 8 after every
// connect. It emits "/ping" every 30 seconds while connected, receives pushes
// on "/push" (deciphered and parsed into the protocol message they name) and
// runs one push callback per frame. A request can go over it with its
// acknowledgement as the reply, through the API manager's queues.
//
// Main thread only. The connection itself runs on a worker thread and hands
// its events to the main thread (socketio::Client).
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Routine.h"
#include "net/PushChannel.h"
#include "net/PushSocket.h"
#include "sdk/Ciphers.h"
#include "sdk/Subject.h"

namespace CorvaneKit {

// SDK bus events of the push sockets, raised at once on connect, disconnect
// and error.
class SocketIOConnected : public Subject<SocketIOConnected> {
 public:
  SocketIOConnected& Data() { return *this; }
};
class SocketIODisconnected : public Subject<SocketIODisconnected> {
 public:
  SocketIODisconnected& Data() { return *this; }
};
class SocketIOError : public Subject<SocketIOError> {
 public:
  SocketIOError& Data() { return *this; }
};

}  // namespace CorvaneKit

namespace CorvaneKit::Network::SocketIO {
class Client;
struct Event;
struct Ack;
}  // namespace CorvaneKit::Network::SocketIO

namespace CorvaneKit::Network::API {

class SocketIOManager : public IPushSocket {
 public:
  static constexpr float pingInterval = 30;
  static constexpr float INITIAL_RECONNECT_DELAY = 8;
  static constexpr float MAX_RECONNECT_DELAY = 256;

  // Keeps the three values and tries to open at once (which does nothing
  // while the API manager is still initialising).
  SocketIOManager(std::string host, Bytes secret, std::string path);
  ~SocketIOManager() override;

  // The SocketIOManager behind a push socket, or null.
  static SocketIOManager* From(IPushSocket* socket) { return dynamic_cast<SocketIOManager*>(socket); }

  // Opens a connection when the API manager is initialised, the player is
  // logged in, and no opening is under way or connection open.
  void Connect();
  // Leaves the server when connected; the disconnect then reopens it.
  void Disconnect() override;
  // The frame step: one queued push callback, the timed reconnect, the ping.
  void Update() override;
  bool Connected() const override;
  bool Connecting() const { return connecting; }

  // Pushes of message class T go to `callback`.
  template <class T>
  void RegisterPushCallbacks(std::function<void(const T&)> callback) {
    pushCallbacks.Register<T>(std::move(callback));
  }

  // A request over the socket, as a routine for the caller to start on the
  // API manager: the first result of acknowledgement and time-out goes to
  // the queues. `request` is copied.
  template <class T1, class T2>
  engine::Routine Send(const T1& request, std::function<void(const T2&)> onResponse,
                       std::function<void(ErrorCode, const std::string&, const T2*)> onError, SocketQueues queues) {
    static_assert(std::is_base_of_v<Message, T1> && std::is_base_of_v<Message, T2>, "Send takes protocol messages");
    ReplyAdapter reply;
    if (onResponse) reply = [cb = std::move(onResponse)](const Message& m) { cb(static_cast<const T2&>(m)); };
    ErrorAdapter error;
    if (onError)
      error = [cb = std::move(onError)](ErrorCode code, const std::string& text, const Message* m) {
        cb(code, text, static_cast<const T2*>(m));
      };
    TypeCheck isReplyType;
    if constexpr (!std::is_same_v<T2, Message>)
      isReplyType = [](const Message& m) { return dynamic_cast<const T2*>(&m) != nullptr; };
    return Send(request, std::move(isReplyType), std::move(reply), std::move(error), std::move(queues));
  }
  // The same with the API manager's adapters; `isReplyType` (when given)
  // tells whether a parsed reply is of the caller's reply class.
  engine::Routine Send(const Message& request, TypeCheck isReplyType, ReplyAdapter onResponse, ErrorAdapter onError,
                       SocketQueues queues);

  float ReconnectDelay() const { return reconnectDelay; }
  std::size_t QueuedPushCount() const { return pushCallbackQueue.size(); }

 private:
  struct PushItem {
    ReplyAdapter callback;
    std::shared_ptr<const Message> message;
    std::string name;
  };
  struct SocketRequest;

  static bool ConnectAllowed();
  void OnConnected();
  void OnDisconnected();
  void OnError();
  void OnPush(const SocketIO::Event& event);
  static engine::Routine SendRoutine(SocketIOManager* socket, std::shared_ptr<SocketRequest> state);
  static void OnAck(const std::shared_ptr<SocketRequest>& state, const SocketIO::Ack& ack);

  std::string host;
  Bytes secret;
  std::string path;
  float pingTimer = 0;
  CallbackTable pushCallbacks;
  std::deque<PushItem> pushCallbackQueue;
  std::unique_ptr<SocketIO::Client> socketManager;
  float websocketAutoReconnectTimer = 0;
  float reconnectDelay = INITIAL_RECONNECT_DELAY;
  bool connecting = false;
};

}  // namespace CorvaneKit::Network::API
