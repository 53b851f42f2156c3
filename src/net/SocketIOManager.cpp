/*
 * Runs a Socket.IO connection that carries protobuf requests, their acknowledgements and server
 * pushes. Connect builds a client whose handlers call back into this object, and Update, the
 * per-frame step, delivers queued pushes, retries a lost connection and sends pings. Send packs a
 * request into a shared SocketRequest; SendRoutine emits it and waits out the timeout, while OnAck
 * decodes the answer. Both report through SocketRequest::Deliver, which lets one result through,
 * so the timeout and the acknowledgement may come in either order.
 */
#include "net/SocketIOManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "net/APIConfig.h"
#include "net/APIManager.h"
#include "net/APITransport.h"
#include "net/AccountLink.h"
#include "net/AnalyticsLink.h"
#include "net/Gzip.h"
#include "net/socketio/Client.h"
#include "protocol/EnumText.h"
#include "protocol/MessageRegistry.h"
#include "sdk/DebugUtil.h"
#include "sdk/DeviceHelper.h"
#include "sdk/EventManager.h"
#include "sdk/NativeBridge.h"
#include "sdk/settings/ConfigurationController.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Network::API {
namespace {

using SocketIO::Json;

void Warn(const std::string& what) { CorvaneKit::GameLog::LogWarning("[push] " + what); }

// Raises an SDK bus event; a subscriber that throws must not stop the socket.
template <class E>
void Raise() {
  try {
    EventManager::Instance().Trigger<E>()->Data().Trigger();
  } catch (const std::exception& error) {
    CorvaneKit::GameLog::LogError(std::string("[push] bus subscriber failed: ") + error.what());
  }
}

using CommonEvent = Protocol::BiEventCommon;

// Caught exceptions of callbacks and acknowledgements go to analytics.
void ReportException(const std::exception& error, const std::string& name) {
  CorvaneKit::GameLog::LogError("[push] exception in " + name + ": " + ExceptionText(error));
  AnalyticsLink::SendException(error, name);
}

// The client's identity, in the order the server reads it.
SocketIO::QueryParams IdentityQuery() {
  const std::string platform = Protocol::EnumValueText(DeviceHelper::GetPlatform());
  SocketIO::QueryParams query{
      {"x-token", AccountLink::Token()},
      {"x-type", "protobuf"},
      {"x-encrypted", "true"},
      {"x-accept-gzip", "1"},
      {"x-platform", platform},
      {"x-client-version-name", DeviceHelper::GetAppVersion()},
      {"x-client-version-code", std::to_string(CorvaneNativeBridge::GetVersionCode())},
      {"x-device-id", DeviceHelper::GetDeviceId()},
  };
  // Without a user group the parameter is left out rather than sent empty; User-Agent stays last
  // either way.
  if (auto group = APIManager::UserGroup()) query.emplace_back("x-user-group", std::to_string(*group));
  query.emplace_back("User-Agent", DeviceHelper::GetUserAgent());
  return query;
}

// The text of an event's first argument ("/debug", "/error").
std::string FirstText(const SocketIO::Event& event) {
  if (event.args.empty()) return {};
  const Json& first = event.args[0];
  // A string is returned without JSON quotes. Other values are dumped with the replace handler,
  // since the default one throws on invalid UTF-8.
  return first.is_string() ? first.get<std::string>() : first.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Argument 0 of an acknowledgement: an integer or its decimal text.
std::int32_t AckErrorNumber(const Json& args) {
  if (args.empty()) throw std::runtime_error("acknowledgement without error number");
  const Json& value = args[0];
  if (value.is_number_integer()) {
    const std::int64_t number = value.get<std::int64_t>();
    // Checked before narrowing: 2147483648 is refused here instead of wrapping to a negative error
    // number.
    if (number < INT32_MIN || number > INT32_MAX) throw std::runtime_error("error number out of range");
    return static_cast<std::int32_t>(number);
  }
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    std::int32_t number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" gives 12, while "12a" stops at the letter and, like an
    // empty or overflowing text, ends in the throw below.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return number;
  }
  throw std::runtime_error("error number is not an integer");
}

}  // namespace

// One request over the socket, from Send until its one result is queued.
struct SocketIOManager::SocketRequest {
  std::unique_ptr<Message> request;
  std::string ReqName;
  // Shared by the timeout and the acknowledgement; set by whichever delivery step runs first.
  bool callbakInvoked = false;
  TypeCheck isReplyType;
  ReplyAdapter onResponse;
  ErrorAdapter onError;
  SocketQueues queues;
  // The request's own copy, so the reply can be deciphered without reaching back to the socket.
  Bytes secret;

  // Wraps a result in a step that runs through runInMainThread when that is set, otherwise at
  // once. The flag is tested inside the step, not when Deliver is called, so the order in which
  // steps run decides the winner. If the timeout step runs first, a reply arriving later is
  // dropped. The step holds `self`, which keeps the request alive until it has run.
  void Deliver(std::function<void(SocketRequest&)> append, const std::shared_ptr<SocketRequest>& self) {
    auto step = [self, append = std::move(append)] {
      if (self->callbakInvoked) return;  // the first result wins
      self->callbakInvoked = true;
      append(*self);
    };
    if (queues.runInMainThread) queues.runInMainThread(step);
    else step();
  }
  static void Reply(const std::shared_ptr<SocketRequest>& self, std::shared_ptr<const Message> reply) {
    self->Deliver(
        [reply = std::move(reply)](SocketRequest& s) {
          // Only appends to the queue; onResponse is not called here.
          if (s.queues.reply) s.queues.reply(s.onResponse, reply, s.ReqName);
        },
        self);
  }
  static void Error(const std::shared_ptr<SocketRequest>& self, ErrorCode code, std::string text,
                    std::shared_ptr<const Message> reply) {
    self->Deliver(
        [code, text = std::move(text), reply = std::move(reply)](SocketRequest& s) {
          if (s.queues.error) s.queues.error(s.onError, code, text, reply, s.ReqName);
        },
        self);
  }
};

SocketIOManager::SocketIOManager(std::string hostAddress, Bytes secretKey, std::string socketPath)
    : host(std::move(hostAddress)), secret(std::move(secretKey)), path(std::move(socketPath)) {
  // If connecting is not allowed yet this does nothing, and the timed retry in Update tries again.
  Connect();
}

SocketIOManager::~SocketIOManager() = default;

bool SocketIOManager::ConnectAllowed() {
  // The order matters: Instance() is reached only once an instance exists, and the login hook is
  // asked only after the API manager is initialised.
  return APIManager::HasInstance() && APIManager::Instance()->Inited() && AccountLink::HasLogin();
}

bool SocketIOManager::Connected() const { return socketManager && socketManager->IsOpen(); }

void SocketIOManager::Connect() {
  // `connecting` covers the time between Open and its outcome, when Connected() is still false;
  // without it a retry would throw away an attempt in progress.
  if (!ConnectAllowed() || connecting || Connected()) return;
  connecting = true;
  SocketIO::ClientOptions options;
  options.url = host + path;
  options.query = IdentityQuery();
  socketManager.reset();  // the previous connection object, if any
  socketManager = std::make_unique<SocketIO::Client>(std::move(options));
  // Handlers are set before Open, so events raised while opening find them. They capture `this`,
  // which owns the client.
  socketManager->OnConnect([this] { OnConnected(); });
  socketManager->OnDisconnect([this](const std::string&) { OnDisconnected(); });
  socketManager->OnError([this](const std::string& reason) {
    Warn(socketManager->Address() + ": " + reason);
    OnError();
  });
  socketManager->On("/debug", [](const SocketIO::Event& e) { DebugUtil::Log("websocket debug: {0}", FirstText(e)); });
  socketManager->On("/error",
                    [](const SocketIO::Event& e) { DebugUtil::LogError("websocket error: {0}", FirstText(e)); });
  socketManager->On("/push", [this](const SocketIO::Event& e) { OnPush(e); });
  socketManager->Open();
}

void SocketIOManager::Disconnect() {
  // An attempt that is still opening is left alone.
  if (Connected()) socketManager->Close();
}

void SocketIOManager::OnConnected() {
  connecting = false;
  DebugUtil::Log("SocketIO Connected");
  Raise<SocketIOConnected>();
  AnalyticsLink::SendCommonGameEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_SOCKET_IO_CONNECTED);
  // After a success the next outage starts again from the shortest delay.
  reconnectDelay = INITIAL_RECONNECT_DELAY;
}

void SocketIOManager::OnDisconnected() {
  // Must be cleared before the Connect below, which returns at once while it is set.
  connecting = false;
  DebugUtil::Log("SocketIO Disconnect");
  Raise<SocketIODisconnected>();
  AnalyticsLink::SendCommonGameEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_SOCKET_IO_DISCONNECTED);
  Connect();  // closes this connection object and opens a new one
}

void SocketIOManager::OnError() {
  DebugUtil::LogError("SocketIO Error");
  // Every error ends a failed opening here; leaving `connecting` set would
  // block every later attempt, so the timed reconnect takes over.
  connecting = false;
  Raise<SocketIOError>();
  AnalyticsLink::SendCommonGameEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_SOCKET_IO_ERROR);
}

// Expects the message class name as argument 0 and the enciphered body as attachment 0. A push
// that fails a step is logged and dropped, without affecting later ones. The callback is not run
// here but queued for Update.
void SocketIOManager::OnPush(const SocketIO::Event& event) {
  if (event.args.empty()) return;
  if (!event.args[0].is_string()) return Warn("push without a message name dropped");
  const std::string name = event.args[0].get<std::string>();
  // Looked up first, so a push without a callback is neither deciphered nor parsed.
  const ReplyAdapter* callback = pushCallbacks.Find(name);
  if (!callback) {
    DebugUtil::LogError("websocket push {0} no callbacks", name);
    return;
  }
  Bytes body = event.attachments.empty() ? Bytes{} : event.attachments[0];
  // An empty body skips deciphering and goes to the parser as it is.
  if (!body.empty()) {
    CipherResult<Bytes> plain = RC4::Decrypt(secret, body);
    if (!plain) return Warn("push " + name + " cannot be deciphered; dropped");
    body = std::move(*plain.value);
  }
  std::string why;
  std::unique_ptr<google::protobuf::Message> message = Protocol::Parse(name, CorvaneKit::ToString(body), &why);
  if (!message) return Warn("push " + name + " does not parse (" + why + "); dropped");
  // Holds a copy of the callback, so registering a replacement does not change pushes already
  // queued.
  pushCallbackQueue.push_back({*callback, std::shared_ptr<const Message>(std::move(message)), name});
}

void SocketIOManager::Update() {
  const float frameTime = engine::Time::DeltaTime();
  // One push is delivered per call, so three queued pushes take three frames. The item leaves the
  // queue before its callback runs; a callback that throws is therefore reported once and not
  // repeated.
  if (!pushCallbackQueue.empty()) {
    PushItem item = std::move(pushCallbackQueue.front());
    pushCallbackQueue.pop_front();
    try {
      if (item.callback) item.callback(*item.message);
    } catch (const std::exception& error) {
      ReportException(error, item.name);
    }
  }
  if (!Connected()) {
    // Counts only frames without a connection, including those spent opening one.
    websocketAutoReconnectTimer += frameTime;
    if (websocketAutoReconnectTimer > reconnectDelay) {
      // Doubled before the attempt, so from a delay of d the next waits are 2d, then 4d, until the
      // delay has reached MAX_RECONNECT_DELAY. It also grows when Connect returns early, for
      // example while nobody is logged in.
      if (reconnectDelay < MAX_RECONNECT_DELAY) reconnectDelay *= 2;
      websocketAutoReconnectTimer = 0;
      Connect();
    }
  }
  pingTimer += frameTime;
  // The timer runs on while disconnected and is reset only by a ping, so after a long outage the
  // first connected frame can ping at once.
  if (pingTimer > pingInterval && Connected()) {
    pingTimer = 0;
    socketManager->Emit("/ping", Json::array());
  }
}

engine::Routine SocketIOManager::Send(const Message& request, TypeCheck isReplyType, ReplyAdapter onResponse,
                                      ErrorAdapter onError, SocketQueues queues) {
  auto state = std::make_shared<SocketRequest>();
  // New() makes an empty message of the same concrete class, and the copy frees the caller from
  // keeping `request` alive while the routine runs.
  state->request.reset(request.New());
  state->request->CopyFrom(request);
  state->ReqName = request.GetDescriptor()->name();
  state->isReplyType = std::move(isReplyType);
  state->onResponse = std::move(onResponse);
  state->onError = std::move(onError);
  state->queues = std::move(queues);
  state->secret = secret;
  return SendRoutine(this, std::move(state));
}

// `socket` is used in the first step only, which runs inside StartRoutine.
engine::Routine SocketIOManager::SendRoutine(SocketIOManager* socket, std::shared_ptr<SocketRequest> state) {
  const APIEntry* entry = APIConfig::Find(state->ReqName);
  // An unknown request name is reported through the error queue like other failures, so the caller
  // still gets a result.
  if (entry == nullptr) {
    SocketRequest::Error(state, Protocol::API_NOT_EXISTS_ERROR, "api mapping dosen't contain the " + state->ReqName,
                         nullptr);
    co_return;
  }
  // The longer of the two applies, in seconds: a general timeout of 10 and an entry timeout of 30
  // wait 30.
  const std::int32_t timeout = std::max(ConfigurationController::Instance().APIServerTimeout(), entry->timeout);
  EncodedBody body;
  try {
    body = EncodeRequestBody(*state->request, entry->gzip, state->secret);
  } catch (const std::exception& error) {
    SocketRequest::Error(state, Protocol::UNKNOWN_ERROR, ExceptionText(error), nullptr);
    co_return;
  }
  // Only the encoded body is needed from here on, so the message is freed before the wait; ReqName
  // was copied earlier.
  state->request.reset();
  // Without a client object nothing is emitted, and the request ends with the timeout below. The
  // acknowledgement handler captures the state alone, so it does not depend on this socket.
  if (socket->socketManager) {
    socket->socketManager->Emit(state->ReqName, Json::array({Json::binary(std::move(body.bytes)), body.compressed}),
                                [state](const SocketIO::Ack& ack) { OnAck(state, ack); });
  }
  // An acknowledgement does not cut the wait short. The timeout error is raised in any case, and
  // Deliver drops it when a result came first.
  co_await engine::WaitForSeconds{static_cast<double>(timeout)};
  SocketRequest::Error(state, Protocol::HTTP_TIMEOUT_ERROR, "websocket timeout", nullptr);
}

// Reads the error number from argument 0, an optional error text from argument 1, an optional
// compression flag from argument 3 and the body from attachment 0. Anything malformed throws and
// becomes an UNKNOWN_ERROR result.
void SocketIOManager::OnAck(const std::shared_ptr<SocketRequest>& state, const SocketIO::Ack& ack) {
  // A late acknowledgement is read in full: its token reactions still run,
  // and only the delivery step drops its result.
  try {
    const Json& args = ack.args;
    bool gzipped = false;
    if (args.size() >= 4) {
      if (!args[3].is_boolean()) throw std::runtime_error("compression flag is not a boolean");
      gzipped = args[3].get<bool>();
    }
    const Bytes body = ack.attachments.empty() ? Bytes{} : ack.attachments[0];
    // Decoded before the error number is looked at, so an error result can carry its reply message
    // too. A body that cannot be decoded gives UNKNOWN_ERROR whatever the number says.
    std::shared_ptr<const Message> reply =
        DecodeReplyBody(body, gzipped, state->secret, Protocol::ReplyNameFor(state->ReqName),
                        ConfigurationController::Instance().APIReplyMaxInflatedBytes());
    // Checked here because the reply travels on as a plain Message.
    if (state->isReplyType && !state->isReplyType(*reply)) throw ReplyReadError("reply is not of the expected class");
    const std::int32_t number = AckErrorNumber(args);
    std::string text;
    if (args.size() >= 2) text = args[1].is_string() ? args[1].get<std::string>() : args[1].dump();
    if (number == 0) return SocketRequest::Reply(state, std::move(reply));
    // The account reaction runs directly in this handler, before the error is handed to Deliver;
    // the caller still receives the error as well.
    if (number == Protocol::TOKEN_EXPIRE_ERROR) AccountLink::OnTokenExpire();
    else if (number == Protocol::REFRESH_TOKEN_EXPIRE_ERROR) AccountLink::OnRefreshTokenExpire();
    else if (number == Protocol::FACEBOOK_AUTH_EXPIRE_ERROR) AccountLink::OnFacebookAuthExpire();  // socket only
    SocketRequest::Error(state, static_cast<ErrorCode>(number), std::move(text), std::move(reply));
  } catch (const GzipLimitError& error) {
    // This handler must stay ahead of the general one, which would also catch GzipLimitError and
    // lose the size and limit logged here.
    LogRefusedReply(state->ReqName, "it inflates to at least " + std::to_string(error.inflatedBytes) + " bytes",
                    error.limitBytes, "API_Reply_Max_Inflated_Bytes");
    SocketRequest::Error(state, Protocol::UNKNOWN_ERROR, ExceptionText(error), nullptr);
    ReportException(error, state->ReqName);
  } catch (const std::exception& error) {
    const std::string text = ExceptionText(error);
    // Delivered before the exception is reported, so the caller's result does not wait on
    // analytics.
    SocketRequest::Error(state, Protocol::UNKNOWN_ERROR, text, nullptr);
    DebugUtil::Log("APIManager Exception {0} ", text);
    ReportException(error, state->ReqName);
  }
}

}  // namespace CorvaneKit::Network::API
