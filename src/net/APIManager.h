#pragma once
// The game's one way to talk to its server in request and reply form.
//
// A feature sends a request message ("C<Name>") with a callback for the reply
// ("S<Name>") and one for failure. The manager finds the endpoint by the
// request's class name, waits for a login in progress when the endpoint needs
// one, and posts the serialised, (maybe) compressed and enciphered body with
// the client's identity headers. The HTTP exchange runs on the client's worker
// thread; everything else, including both callbacks, runs on the main thread.
//
// Exactly one callback runs per request, from the manager's frame step, one
// reply, one error and one notification per frame. Only two checks fail inside
// Send itself: a request and reply class that do not pair (ParameterError) and
// a request without endpoint (ApiNotExistsError).
//
// The manager also keeps server time (from reply headers and the heartbeat
// sent every 60 s of frame time) and steps the push sockets.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <google/protobuf/message.h>

#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "net/APIConfig.h"
#include "net/APITransport.h"
#include "net/PushChannel.h"
#include "net/PushSocket.h"
#include "net/ServerTime.h"
#include "net/SocketIOManager.h"

namespace CorvaneKit::Network::API {

class APIManager : public Manager<APIManager> {
 public:
  static constexpr float HEART_BEAT_INTERVAL = 60;  // seconds of frame time

  template <class T>
  using ResponseCallback = std::function<void(const T&)>;
  // The code, the text and the server's reply when one came with the error.
  template <class T>
  using ErrorCallback = std::function<void(ErrorCode, const std::string&, const T*)>;

  // Sends `request` (class T1, "C<Name>") expecting the reply class T2
  // ("S<Name>"). With T2 = google::protobuf::Message the pairing check is
  // skipped and the reply class follows from the request's name. Either
  // callback may be empty. The request is copied; the caller may drop it.
  template <class T1, class T2>
  void Send(const T1& request, ResponseCallback<T2> onResponse, ErrorCallback<T2> onError);

  // The reply with its plain wire bytes (deciphered and inflated), for what a
  // parsed message does not keep, such as the order of a map's entries.
  template <class T>
  using BytesResponseCallback = std::function<void(const T&, std::string_view plainBytes)>;
  // As the typed Send, the reply callback also getting the reply's bytes; such
  // a request always goes over HTTP, where the bytes are at hand.
  template <class T1, class T2>
  void SendWithReplyBytes(const T1& request, BytesResponseCallback<T2> onResponse, ErrorCallback<T2> onError);

  // Deprecated untyped form (each call writes an error-log line): no pairing
  // check, and a request without endpoint fails through the queue.
  void Send(const Message& request, ResponseCallback<Message> onResponse, ErrorCallback<Message> onError);

  // Reads the settings and creates the push sockets; runs once.
  void init();

  // Pushes of message class T on the general push socket.
  template <class T>
  void OnPush(std::function<void(const T&)> cb) {
    if (auto* s = SocketIOManager::From(socketIOManager.get())) s->RegisterPushCallbacks<T>(std::move(cb));
  }
  // Notifications wrapping a message of class T, from the notification socket.
  template <class T>
  void RegisterNotification(std::function<void(const T&)> cb) {
    notificationCallbacks.Register<T>(std::move(cb));
  }
  void OnNotification(const Protocol::PNotificationMessage& message);
  void JoinNotificationChannel(const std::string& channelId);
  bool Inited() const { return inited; }
  void SetInited(bool value) { inited = value; }

  int GetNetworkStatus() const { return m_NetworkStatus; }  // 0 none, 1 carrier data, 2 local network
  bool HasNetwork() const { return m_hasNetwork; }
  bool HasLogin() const;
  int loginStatus() const;  // the account manager's LoginStatus value
  void Clear();             // forgets the account's tokens

  static Bytes gzip(ByteView data);
  static Bytes gunzip(ByteView data);  // throws GzipError for data that is not gzip

  // Server time, milliseconds since the epoch.
  void SaveServerTime(std::uint64_t serverTime);
  std::uint64_t GetServerTime() const;
  std::int64_t GetServerTimeOffset() const { return serverTime.serverTimeOffset; }
  std::uint64_t GetLastSyncServerTime() const { return serverTime.lastSyncServerTime; }
  std::uint64_t GetLastSyncLocalTime() const { return serverTime.lastSyncLocalTime; }

  // For code that drives frames by hand (tests, tools): HTTP transfers still
  // running, and results not yet handed to their callback (finished transfers
  // and queued items), which the next frames deliver.
  std::size_t TransfersRunning() const;
  std::size_t ResultsUndelivered() const;

  void HeartBeat();
  void HeartBeatWithCallback(std::function<void(bool)> onFinish);

  // Runs `action` now, inside a routine of the manager that then waits one frame.
  void RunInMainThread(std::function<void()> action);
  // Disconnects each push socket that is connected (after a login, so they
  // reopen with the new token).
  void CloseWebsockets();

  // Where caught exceptions go (an analytics exception event with the request
  // name as protocol). Until analytics takes it over, they are written to the
  // error log. Reports for "CSendEvents" are dropped.
  using ExceptionReporter = std::function<void(const std::exception& error, std::string_view protocol)>;
  static void SetExceptionReporter(ExceptionReporter reporter);
  // Where the heartbeat's attribution event ("heart_beat", "{}") goes; nowhere
  // until the plug-in layer takes it.
  using AttributionTracker = std::function<void(std::string_view eventName, std::string_view parameters)>;
  static void SetAttributionTracker(AttributionTracker tracker);
  // The save's predicted user group, sent with every request and push-socket
  // opening as "x-user-group"; the save manager registers it with its
  // records. Unset, or answering nothing (the save is not loaded), no group
  // is sent.
  using UserGroupSource = std::function<std::optional<std::int32_t>()>;
  static void SetUserGroupSource(UserGroupSource source);
  static std::optional<std::int32_t> UserGroup();

 protected:
  void InitImmediately() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using ReplyAdapter = std::function<void(const Message&)>;
  using BytesReplyAdapter = std::function<void(const Message&, std::string_view)>;
  using ErrorAdapter = std::function<void(ErrorCode, const std::string&, const Message*)>;
  using TypeCheck = std::function<bool(const Message&)>;
  struct RequestState;
  struct ReplyItem {
    ReplyAdapter callback;
    std::shared_ptr<const Message> message;
    std::string name;
  };
  struct ErrorItem {
    ErrorAdapter callback;
    ErrorCode code;
    std::string text;
    std::shared_ptr<const Message> message;
    std::string name;
  };

  template <class T>
  static std::string ClassName() {
    if constexpr (std::is_same_v<T, Message>) return "IMessage";
    else return T::descriptor()->name();
  }

  template <class T1, class T2>
  void SendAs(const T1& request, ReplyAdapter onResponse, BytesReplyAdapter onResponseBytes,
              ErrorCallback<T2> onError);
  void SendTyped(std::string_view requestType, std::string_view replyType, const Message& request,
                 TypeCheck isReplyType, ReplyAdapter onResponse, ErrorAdapter onError,
                 BytesReplyAdapter onResponseBytes = {});
  void StartRequest(const Message& request, TypeCheck isReplyType, ReplyAdapter onResponse, ErrorAdapter onError,
                    BytesReplyAdapter onResponseBytes = {});
  engine::Routine RequestRoutine(std::shared_ptr<RequestState> state);
  // Headers in the server's order and the body; throws when the body cannot be built.
  HttpRequest BuildHttpRequest(const APIEntry& entry, const Message& request, std::int32_t timeout) const;
  void Deliver(RequestState& state, ReplyOutcome outcome);
  void ReadReachability();
  static void Report(const std::exception& error, std::string_view protocol);
  static void Report(const std::exception_ptr& error, std::string_view protocol);

  bool m_hasNetwork = false;
  int m_NetworkStatus = 0;
  bool inited = false;
  std::string host;
  Bytes secret;
  float networkTimer = 0;
  float heartBeatTimer = 0;
  ServerTimeSync serverTime;
  std::unique_ptr<IPushSocket> socketIOManager;
  std::unique_ptr<IPushSocket> serverNotificaitonManager;
  std::deque<ReplyItem> respCallbakQueue;
  std::deque<ErrorItem> errorCallbackQueue;
  std::deque<ReplyItem> notificationCallbackQueue;
  CallbackTable notificationCallbacks;
  // The queues a push-socket request delivers into.
  SocketQueues Queues();
  // Transfers in flight, aborted when the manager goes.
  std::vector<std::weak_ptr<HttpTransfer>> inFlight;
};

template <class T1, class T2>
void APIManager::Send(const T1& request, ResponseCallback<T2> onResponse, ErrorCallback<T2> onError) {
  ReplyAdapter reply;
  if (onResponse) reply = [cb = std::move(onResponse)](const Message& m) { cb(static_cast<const T2&>(m)); };
  SendAs<T1, T2>(request, std::move(reply), {}, std::move(onError));
}

template <class T1, class T2>
void APIManager::SendWithReplyBytes(const T1& request, BytesResponseCallback<T2> onResponse,
                                    ErrorCallback<T2> onError) {
  BytesReplyAdapter reply = [cb = std::move(onResponse)](const Message& m, std::string_view bytes) {
    if (cb) cb(static_cast<const T2&>(m), bytes);
  };
  SendAs<T1, T2>(request, {}, std::move(reply), std::move(onError));
}

template <class T1, class T2>
void APIManager::SendAs(const T1& request, ReplyAdapter reply, BytesReplyAdapter replyBytes,
                        ErrorCallback<T2> onError) {
  static_assert(std::is_base_of_v<Message, T1> && std::is_base_of_v<Message, T2>,
                "Send takes protocol messages");
  ErrorAdapter error;
  if (onError)
    error = [cb = std::move(onError)](ErrorCode code, const std::string& text, const Message* m) {
      cb(code, text, static_cast<const T2*>(m));
    };
  TypeCheck isReplyType;
  if constexpr (!std::is_same_v<T2, Message>)
    isReplyType = [](const Message& m) { return dynamic_cast<const T2*>(&m) != nullptr; };
  const std::string requestType = ClassName<T1>();
  const std::string replyType = std::is_same_v<T2, Message> ? std::string() : ClassName<T2>();
  SendTyped(requestType, replyType, request, std::move(isReplyType), std::move(reply), std::move(error),
            std::move(replyBytes));
}

}  // namespace CorvaneKit::Network::API
