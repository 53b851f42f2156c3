#pragma once
// What the API manager and its push sockets hand each other beyond the frame
// step of IPushSocket: the callback tables keyed by message class name, the
// manager's reply and error queues for requests sent over a socket, and the
// notification routing of the notification socket.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <google/protobuf/message.h>

#include "protocol/error_code.proto.h"

#include "engine/Component.h"

namespace engine {
class Behaviour;
}

// Protocol messages, declared at the top level (no schema package).
class PNotificationMessage;
namespace CorvaneKit::Network::API::Protocol {
using ::PNotificationMessage;
}  // namespace CorvaneKit::Network::API::Protocol

namespace CorvaneKit::Network::API {

using Message = google::protobuf::Message;
using ErrorCode = Protocol::ErrorCode;
using ReplyAdapter = std::function<void(const Message&)>;
using ErrorAdapter = std::function<void(ErrorCode, const std::string&, const Message*)>;
using TypeCheck = std::function<bool(const Message&)>;

class SocketIOManager;

// Endpoint schemes that go over the general push socket when it is connected.
inline bool IsSocketScheme(std::string_view scheme) { return scheme == "ws" || scheme == "wss"; }

// The API manager's side of a request sent over a socket: its RunInMainThread
// and the appends to its reply and error queues.
struct SocketQueues {
  std::function<void(std::function<void()>)> runInMainThread;
  std::function<void(ReplyAdapter, std::shared_ptr<const Message>, const std::string& name)> reply;
  std::function<void(ErrorAdapter, ErrorCode, const std::string& text, std::shared_ptr<const Message>,
                     const std::string& name)>
      error;
};

// One callback per message class, keyed by the class's bare name. The stored
// callback hands the message on as T; a second registration for a class
// replaces the first ("push callback duplicated, replacing...").
class CallbackTable {
 public:
  template <class T>
  void Register(std::function<void(const T&)> callback) {
    static_assert(std::is_base_of_v<Message, T>, "callbacks take protocol messages");
    Put(T::descriptor()->name(), [callback = std::move(callback)](const Message& message) {
      if (const T* typed = dynamic_cast<const T*>(&message); typed && callback) callback(*typed);
    });
  }
  const ReplyAdapter* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }

 private:
  void Put(std::string name, ReplyAdapter callback);
  std::map<std::string, ReplyAdapter, std::less<>> callbacks;
};

// A notification routed to its callback: what goes on the API manager's
// notification queue.
struct RoutedNotification {
  ReplyAdapter callback;
  std::shared_ptr<const Message> message;
  std::string name;
};

// The notification socket's push handler: the callback registered for the
// notification's inner type with the inner message parsed (not deciphered);
// nothing when no callback is registered ("notification callback for <type>
// not found") or the inner bytes do not parse.
std::optional<RoutedNotification> RouteNotification(const CallbackTable& notificationCallbacks,
                                                    const Protocol::PNotificationMessage& notification);

// Asks the server to add the notification socket to a channel; the request
// routine runs on `host`. Without a connected socket it only logs
// "serverNotificaitonManager null or disconnected".
void JoinNotificationChannel(SocketIOManager* notificationSocket, engine::Behaviour& host, SocketQueues queues,
                             const std::string& channelId);

}  // namespace CorvaneKit::Network::API
