/*
 * Stores callbacks by message class name, turns a notification into a callback plus its parsed
 * inner message, and sends the request to join a channel. RouteNotification only looks up and
 * parses; running the callback is left to its caller.
 */
#include "net/PushChannel.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "net/SocketIOManager.h"
#include "protocol/notification_api.proto.h"
#include "protocol/MessageRegistry.h"
#include "sdk/DebugUtil.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Network::API {

// The pointer leads into the map itself. Adding other names leaves it valid, but a Put under the
// same name changes the callback it points to.
const ReplyAdapter* CallbackTable::Find(std::string_view name) const {
  auto it = callbacks.find(name);
  return it == callbacks.end() ? nullptr : &it->second;
}

void CallbackTable::Put(std::string name, ReplyAdapter callback) {
  auto it = callbacks.find(name);
  if (it != callbacks.end()) {
    DebugUtil::Log("push callback duplicated, replacing...");
    it->second = std::move(callback);
  } else {
    callbacks.emplace(std::move(name), std::move(callback));
  }
}

std::optional<RoutedNotification> RouteNotification(const CallbackTable& notificationCallbacks,
                                                    const Protocol::PNotificationMessage& notification) {
  const std::string& type = notification.notification_type();
  // Looked up before parsing, so a type nobody registered for costs no parse.
  const ReplyAdapter* callback = notificationCallbacks.Find(type);
  if (!callback) {
    DebugUtil::Log("notification callback for " + type + " not found");
    return std::nullopt;
  }
  std::string why;
  std::unique_ptr<Message> inner = Protocol::Parse(type, notification.notification_data(), &why);
  if (!inner) {
    CorvaneKit::GameLog::LogWarning("[push] notification " + type + " does not parse (" + why + "); dropped");
    return std::nullopt;
  }
  // The callback is copied, so replacing it in the table later does not affect a notification
  // already routed.
  return RoutedNotification{*callback, std::shared_ptr<const Message>(std::move(inner)), type};
}

void JoinNotificationChannel(SocketIOManager* notificationSocket, engine::Behaviour& host, SocketQueues queues,
                             const std::string& channelId) {
  if (notificationSocket == nullptr || !notificationSocket->Connected()) {
    DebugUtil::LogError("serverNotificaitonManager null or disconnected");
    return;
  }
  Protocol::CJoinNotificationChannel request;
  request.set_channel_id(channelId);
  // The handlers capture channelId by value because they can run after this call has returned.
  host.StartRoutine(notificationSocket->Send<Protocol::CJoinNotificationChannel, Protocol::SJoinNotificationChannel>(
      request, [channelId](const Protocol::SJoinNotificationChannel&) { DebugUtil::Log("joined channel " + channelId); },
      [channelId](ErrorCode, const std::string&, const Protocol::SJoinNotificationChannel*) {
        DebugUtil::LogError("failed to join channel " + channelId);
      },
      std::move(queues)));
}

}  // namespace CorvaneKit::Network::API
