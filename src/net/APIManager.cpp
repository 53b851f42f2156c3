/*
 * Sends protobuf requests and hands their results back on the frame loop. SendTyped checks the
 * types and the endpoint, then passes the request to the push socket or to a routine that waits
 * for the login, runs the HTTP transfer and reads the reply. Results from both ways end in queues,
 * from which Update runs callbacks at a measured pace. Update also drives the reachability check,
 * the heartbeat and the sockets. Callers can send before setting anything up, since the first send
 * initialises the manager.
 */
#include "net/APIManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "net/APIConfig.h"
#include "net/AccountLink.h"
#include "net/Gzip.h"
#include "protocol/notification_api.proto.h"
#include "protocol/others.proto.h"
#include "platform/Offline.h"
#include "protocol/EnumText.h"
#include "protocol/MessageRegistry.h"
#include "sdk/DebugUtil.h"
#include "sdk/DeviceHelper.h"
#include "sdk/NativeBridge.h"
#include "sdk/settings/ConfigurationController.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Network::API {
namespace {

constexpr int kDefaultFrameRate = 60;  // the game's target frame rate
constexpr std::string_view kAnalyticsUpload = "CSendEvents";

// This slot and the two below are process-wide rather than members, so hooks can be installed
// before a manager exists and are shared by any later one.
APIManager::ExceptionReporter& Reporter() {
  static APIManager::ExceptionReporter reporter;
  return reporter;
}

APIManager::AttributionTracker& Tracker() {
  static APIManager::AttributionTracker tracker;
  return tracker;
}

APIManager::UserGroupSource& UserGroupSourceSlot() {
  static APIManager::UserGroupSource source;
  return source;
}

// The action is taken by value, so the coroutine frame owns it; a reference could dangle once the
// caller has returned.
engine::Routine RunThenWaitFrame(std::function<void()> action) {
  action();
  co_await engine::NextFrame{};
}

}  // namespace

// One request, from Send until its one result is queued.
struct APIManager::RequestState {
  std::unique_ptr<Message> request;
  std::string ReqName;
  // Guards the promise of one result per request: Deliver sets it and ignores later outcomes.
  bool callbakInvoked = false;
  TypeCheck isReplyType;
  ReplyAdapter onResponse;
  BytesReplyAdapter onResponseBytes;  // instead of onResponse, for a caller of SendWithReplyBytes
  ErrorAdapter onError;
  std::int32_t timeout = 0;  // seconds
  std::shared_ptr<HttpTransfer> transfer;
  // Polls counted so far while waiting for a login, and the limit they are measured against.
  int frames = 0;
  int stopFrames = 0;
};

// ---- Set-up ----

void APIManager::Awake() {
  // Read once up front, because Update refreshes the value only after a full second has added up.
  ReadReachability();
  // Device facts read the network state as this manager last read it.
  DeviceHelper::SetReachabilitySource([] {
    // The installed function can outlive the manager, so it checks for an instance and otherwise
    // asks the engine directly.
    return APIManager::HasInstance() ? APIManager::Instance()->GetNetworkStatus()
                                     : static_cast<int>(engine::Application::InternetReachability());
  });
}

void APIManager::InitImmediately() {
  if (!inited) init();
}

void APIManager::init() {
  const ConfigurationController& config = ConfigurationController::Instance();
  const ByteView secretBytes = AsBytes(config.APIServerSecret());
  // Kept as the manager's own bytes: request bodies are encoded and replies read with it long
  // after this call.
  secret.assign(secretBytes.begin(), secretBytes.end());
  host = config.APIServerURL();
  DebugUtil::Log("api server host = {0}", host);
  // Either socket stays null when its setting is off, so code that uses them has to test the
  // pointer.
  if (config.SocketIOEnabled()) socketIOManager = CreatePushSocket(host, secret, "/socket.io/");
  if (config.ServerNotificationEnabled())
    serverNotificaitonManager = CreatePushSocket(host, secret, "/api/notification/socket.io/");
  if (auto* s = SocketIOManager::From(serverNotificaitonManager.get()))
    s->RegisterPushCallbacks<Protocol::PNotificationMessage>(
        [this](const Protocol::PNotificationMessage& m) { OnNotification(m); });
  // Set last: if something above throws, the next send tries the set-up again.
  inited = true;
}

void APIManager::OnDestroy() {
  // The list holds weak references, so finished and released transfers simply fail to lock and
  // only live ones are aborted.
  for (auto& weak : inFlight)
    if (auto transfer = weak.lock()) transfer->Abort();
  inFlight.clear();
}

bool APIManager::HasLogin() const { return AccountLink::LoginStatus() == AccountLink::LOGIN; }
int APIManager::loginStatus() const { return AccountLink::LoginStatus(); }
void APIManager::Clear() { AccountLink::Clear(); }

Bytes APIManager::gzip(ByteView data) { return Gzip(data); }
Bytes APIManager::gunzip(ByteView data) { return Gunzip(data); }

void APIManager::SetExceptionReporter(ExceptionReporter reporter) { Reporter() = std::move(reporter); }
void APIManager::SetAttributionTracker(AttributionTracker tracker) { Tracker() = std::move(tracker); }
void APIManager::SetUserGroupSource(UserGroupSource source) { UserGroupSourceSlot() = std::move(source); }

// No value means that no group header is sent, which differs from group 0, sent as "0".
std::optional<std::int32_t> APIManager::UserGroup() {
  const UserGroupSource& source = UserGroupSourceSlot();
  return source ? source() : std::nullopt;
}

void APIManager::Report(const std::exception& error, std::string_view protocol) {
  if (protocol == kAnalyticsUpload) return;  // a failing upload must not feed itself
  try {
    // If the reporter throws a standard exception, both that failure and the original error reach
    // the log, so the original is not lost. With no reporter installed, the error is logged
    // directly.
    if (Reporter()) {
      Reporter()(error, protocol);
      return;
    }
  } catch (const std::exception& failure) {
    CorvaneKit::GameLog::LogError("[net] exception reporter failed: " + ExceptionText(failure));
  }
  CorvaneKit::GameLog::LogError("[net] exception in " + std::string(protocol.empty() ? "network code" : protocol) +
                          ": " + ExceptionText(error));
}

void APIManager::Report(const std::exception_ptr& error, std::string_view protocol) {
  try {
    // Rethrowing is the way to get at the type behind an exception_ptr; the pointer must not be
    // null. Anything not derived from std::exception is wrapped, so reporters handle one type.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Report(e, protocol);
  } catch (...) {
    Report(std::runtime_error("exception of unknown type"), protocol);
  }
}

// ---- Sending ----

void APIManager::SendTyped(std::string_view requestType, std::string_view replyType, const Message& request,
                           TypeCheck isReplyType, ReplyAdapter onResponse, ErrorAdapter onError,
                           BytesReplyAdapter onResponseBytes) {
  if (!inited) init();
  // A missing reply type only brings a warning and the request goes on, whereas a known but
  // mismatched pair stops it.
  if (replyType.empty()) {
    DebugUtil::LogWarning(
        "CorvaneKit.Network.API.APIManager.Send is deprecated, please use "
        "CorvaneKit.Network.API.APIManager.Send<T1,T2> instead.");
  } else if (!Protocol::IsRequestReplyPair(requestType, replyType)) {
    DebugUtil::LogError("request type {0} response type {1} not match", requestType, replyType);
    // This callback and the one for a missing endpoint run inside the call, not from the queue, so
    // a caller can get its error before Send returns.
    if (onError) onError(Protocol::PARAMETER_ERROR, "request and response type not match", nullptr);
    return;
  }
  // The descriptor's short name, without the package, is the key of the endpoint table.
  const std::string& name = request.GetDescriptor()->name();
  if (APIConfig::Find(name) == nullptr) {
    if (onError) onError(Protocol::API_NOT_EXISTS_ERROR, "api mapping dosen't contain the " + name, nullptr);
    return;
  }
  // Rows with the scheme "ws"/"wss" go over the general push socket while it is connected.
  if (auto* s = SocketIOManager::From(socketIOManager.get());
      !onResponseBytes && s && s->Connected() && IsSocketScheme(APIConfig::Find(name)->scheme)) {
    // Callers that want the raw reply bytes do not get here, because the socket's Send takes no
    // adapter for them. Their requests use HTTP even for a socket row.
    StartRoutine(s->Send(request, std::move(isReplyType), std::move(onResponse), std::move(onError), Queues()));
    return;
  }
  StartRequest(request, std::move(isReplyType), std::move(onResponse), std::move(onError),
               std::move(onResponseBytes));
}

void APIManager::OnNotification(const Protocol::PNotificationMessage& message) {
  // A message that is not routed to a callback is dropped; a routed one waits for Update, like any
  // reply.
  if (auto routed = RouteNotification(notificationCallbacks, message))
    notificationCallbackQueue.push_back({std::move(routed->callback), std::move(routed->message), std::move(routed->name)});
}

void APIManager::JoinNotificationChannel(const std::string& channelId) {
  API::JoinNotificationChannel(SocketIOManager::From(serverNotificaitonManager.get()), *this, Queues(), channelId);
}

// Lets socket code file its results in this manager's queues, so they are delivered at the same
// pace as HTTP replies. The functions capture this and must not be called once the manager is
// gone.
SocketQueues APIManager::Queues() {
  return SocketQueues{
      [this](std::function<void()> action) { RunInMainThread(std::move(action)); },
      [this](ReplyAdapter cb, std::shared_ptr<const Message> m, const std::string& name) {
        respCallbakQueue.push_back({std::move(cb), std::move(m), name});
      },
      [this](ErrorAdapter cb, ErrorCode code, const std::string& text, std::shared_ptr<const Message> m,
             const std::string& name) {
        errorCallbackQueue.push_back({std::move(cb), code, text, std::move(m), name});
      }};
}

void APIManager::Send(const Message& request, ResponseCallback<Message> onResponse,
                      ErrorCallback<Message> onError) {
  DebugUtil::LogError("APIManager.Send without types is deprecated: name the request and reply types");
  if (!inited) init();
  // The empty type check means that no reply type is stated. This path does not look at the
  // endpoint table itself, so a missing endpoint is found by the routine and reported through the
  // error queue.
  StartRequest(request, {}, std::move(onResponse), std::move(onError));
}

void APIManager::StartRequest(const Message& request, TypeCheck isReplyType, ReplyAdapter onResponse,
                              ErrorAdapter onError, BytesReplyAdapter onResponseBytes) {
  auto state = std::make_shared<RequestState>();
  // New() gives an empty message of the same concrete type. The copy is needed because encoding
  // may happen many frames later, after a login wait, when the caller's message may no longer
  // exist.
  state->request.reset(request.New());
  state->request->CopyFrom(request);
  state->ReqName = request.GetDescriptor()->name();
  state->isReplyType = std::move(isReplyType);
  state->onResponse = std::move(onResponse);
  state->onResponseBytes = std::move(onResponseBytes);
  state->onError = std::move(onError);
  StartRoutine(RequestRoutine(std::move(state)));
}

engine::Routine APIManager::RequestRoutine(std::shared_ptr<RequestState> state) {
  auto fail = [&](ErrorCode code, std::string text) { Deliver(*state, ReplyOutcome::Error(code, std::move(text))); };
  // Uses the last polled state, which can be about a second old, rather than asking the system for
  // each request.
  if (!m_hasNetwork) {
    fail(Protocol::NETWORK_ERROR, "no network");
    co_return;
  }
  // The pointer is held across the waits below. That works because table entries are never removed
  // and map elements do not move.
  const APIEntry* entry = APIConfig::Find(state->ReqName);
  if (entry == nullptr) {
    fail(Protocol::API_NOT_EXISTS_ERROR, "api mapping dosen't contain the " + state->ReqName);
    co_return;
  }
  // The row can lengthen the configured time-out but not shorten it: with 15 s configured, a 10 s
  // row waits 15 s and a 60 s row waits 60 s.
  state->timeout = std::max(ConfigurationController::Instance().APIServerTimeout(), entry->timeout);

  if (!entry->ignoreAuth) {
    const AccountLink::Status status = AccountLink::LoginStatus();
    // Logged out means there is no login to wait for, so the request fails at once; other states
    // short of LOGIN are given time.
    if (status == AccountLink::LOGOUT) {
      fail(Protocol::TOKEN_EXPIRE_ERROR, "not login");
      co_return;
    }
    if (status != AccountLink::LOGIN) {
      // Wait for the login under way, at most the time-out's worth of frames.
      const int fps = engine::Time::TargetFrameRate() > 0 ? engine::Time::TargetFrameRate() : kDefaultFrameRate;
      state->frames = 0;
      state->stopFrames = fps * state->timeout;
      // Waits capture plain pointers (the frame keeps the state alive): GCC 12 may
      // destroy a co_await operand's temporaries twice, which owning captures would not survive.
      co_await engine::WaitUntil{[s = state.get()] {
        // The count before the increment is compared. At 60 frames per second and 20 s the limit
        // is 1200, so the wait gives up on the 1202nd poll. Being counted in frames, it lasts
        // longer when frames are slow.
        const int noted = s->frames++;
        return noted > s->stopFrames || AccountLink::LoginStatus() == AccountLink::LOGIN;
      }};
      // The wait ends on login as well as on time-out, so the status decides which one it was.
      if (AccountLink::LoginStatus() != AccountLink::LOGIN) {
        fail(Protocol::HTTP_TIMEOUT_ERROR, "timeout wating for login lock");
        co_return;
      }
    }
  }

  HttpRequest http;
  try {
    http = BuildHttpRequest(*entry, *state->request, state->timeout);
  } catch (const std::exception& error) {
    // A request that cannot be built still produces a result, so the caller is not left waiting.
    fail(Protocol::UNKNOWN_ERROR, ExceptionText(error));
    co_return;
  }
  // The encoded body now carries the content, so the copy need not stay in memory during the
  // transfer.
  state->request.reset();

  state->transfer = HttpClient::Shared().Send(std::move(http));
  // Dropping dead references on each send keeps the list from growing over a session.
  std::erase_if(inFlight, [](const auto& weak) { return weak.expired(); });
  inFlight.push_back(state->transfer);
  co_await engine::WaitUntil{[t = state->transfer.get()] { return !t->IsPending(); }};

  ReplyOutcome outcome = ReadOutcome(*state->transfer, secret, state->ReqName, state->isReplyType,
                                     ConfigurationController::Instance().APIReplyMaxInflatedBytes(),
                                     static_cast<bool>(state->onResponseBytes));
  // Deliver follows without a suspension, so there is no frame in which the result is neither in a
  // transfer nor in a queue.
  state->transfer.reset();
  Deliver(*state, std::move(outcome));
}

HttpRequest APIManager::BuildHttpRequest(const APIEntry& entry, const Message& request, std::int32_t timeout) const {
  HttpRequest http;
  http.method = "POST";  // whatever the row's logical method, which travels in "x-method"
  // The parts are joined as they are; the rows' paths bring the leading slash.
  http.url = host + entry.uri;
  http.timeout = std::chrono::seconds(timeout);
  // Limits the reply body as received; a separate limit for inflated data is passed to
  // ReadOutcome.
  http.maxBodyBytes = ConfigurationController::Instance().APIReplyMaxBytes();
  http.headers = {
      {"x-type", "protobuf"},
      {"content-type", "application/octet-stream"},
      {"x-method", entry.method},
      {"x-accept-gzip", "1"},
      {"x-platform", Protocol::EnumValueText(DeviceHelper::GetPlatform())},
      {"x-client-version-name", DeviceHelper::GetAppVersion()},
      {"x-client-version-code", std::to_string(CorvaneNativeBridge::GetVersionCode())},
      {"User-Agent", DeviceHelper::GetUserAgent()},
      {"x-device-id", DeviceHelper::GetDeviceId()},
  };
  if (auto group = UserGroup()) http.headers.push_back({"x-user-group", std::to_string(*group)});
  // Read after any login wait, so a request that waited carries the renewed token.
  if (std::string token = AccountLink::Token(); !token.empty()) http.headers.push_back({"x-token", std::move(token)});
  EncodedBody body = EncodeRequestBody(request, entry.gzip, secret);
  // Follows what the encoder really did, not the row: a row may allow compression while a short
  // body goes out plain, and the header has to match the bytes.
  if (body.compressed) http.headers.push_back({"x-gzip", "1"});
  http.body = std::move(body.bytes);
  return http;
}

// ---- Results ----

void APIManager::Deliver(RequestState& state, ReplyOutcome outcome) {
  if (state.callbakInvoked) return;  // the first result wins
  // A time that cannot be saved is logged and skipped, so it does not cost the caller the reply.
  for (std::uint64_t time : outcome.serverTimes) {
    try {
      SaveServerTime(time);
    } catch (const std::exception& error) {
      DebugUtil::LogError(error.what());
    }
  }
  if (outcome.readFailure) Report(outcome.readFailure, state.ReqName);
  if (!outcome.success && outcome.message) {
    // The server answered with an error number: expired tokens first make the account react.
    try {
      if (outcome.code == Protocol::REFRESH_TOKEN_EXPIRE_ERROR) AccountLink::OnRefreshTokenExpire();
      else if (outcome.code == Protocol::TOKEN_EXPIRE_ERROR) AccountLink::OnTokenExpire();
    } catch (...) {
      Report(std::current_exception(), state.ReqName);
      // If the account's reaction throws, the caller gets this error in place of the token error.
      outcome = ReplyOutcome::Error(Protocol::UNKNOWN_ERROR, ExceptionText(std::current_exception()));
    }
  }
  state.callbakInvoked = true;
  if (outcome.success && state.onResponseBytes) {
    // Shared ownership keeps the bytes alive until the callback runs in a later frame, and copying
    // the adapter does not copy the payload.
    auto bytes = std::make_shared<const std::string>(std::move(outcome.plain));
    ReplyAdapter withBytes = [cb = state.onResponseBytes, bytes](const Message& m) { cb(m, *bytes); };
    respCallbakQueue.push_back({std::move(withBytes), std::move(outcome.message), state.ReqName});
  } else if (outcome.success)
    respCallbakQueue.push_back({state.onResponse, std::move(outcome.message), state.ReqName});
  else
    errorCallbackQueue.push_back(
        {state.onError, outcome.code, std::move(outcome.text), std::move(outcome.message), state.ReqName});
}

void APIManager::ReadReachability() {
  // Offline mode overrides the system's answer. Both fields come from this one reading, so they
  // cannot disagree.
  const engine::NetworkReachability reachability =
      IsOffline() ? engine::NetworkReachability::NotReachable : engine::Application::InternetReachability();
  m_NetworkStatus = static_cast<int>(reachability);
  m_hasNetwork = reachability != engine::NetworkReachability::NotReachable;
}

void APIManager::Update() {
  const float frameTime = engine::Time::DeltaTime();
  networkTimer += frameTime;
  if (networkTimer >= 1) {
    ReadReachability();
    // The remainder is dropped, so the gap between checks is one second or slightly more.
    networkTimer = 0;
  }
  heartBeatTimer += frameTime;
  if (heartBeatTimer > HEART_BEAT_INTERVAL) {
    heartBeatTimer = 0;
    HeartBeat();
  }
  // The sockets go first, so a result they queue now can already be delivered in this frame if its
  // queue was empty.
  if (socketIOManager) socketIOManager->Update();
  if (serverNotificaitonManager) serverNotificaitonManager->Update();

  // One item per queue per frame; a callback that throws does not stop the others.
  auto guarded = [](const std::string& name, auto&& call) {
    try {
      call();
    } catch (...) {
      Report(std::current_exception(), name);
    }
  };
  if (!respCallbakQueue.empty()) {
    // Taken out before the call, because the callback may send again and lengthen the same queue.
    // An item whose callback throws is gone and is not tried again.
    ReplyItem item = std::move(respCallbakQueue.front());
    respCallbakQueue.pop_front();
    if (item.callback) guarded(item.name, [&] { item.callback(*item.message); });
  }
  if (!errorCallbackQueue.empty()) {
    ErrorItem item = std::move(errorCallbackQueue.front());
    errorCallbackQueue.pop_front();
    // The message pointer is null for errors that carry no server reply, so error callbacks must
    // test it.
    if (item.callback) guarded(item.name, [&] { item.callback(item.code, item.text, item.message.get()); });
  }
  if (!notificationCallbackQueue.empty()) {
    ReplyItem item = std::move(notificationCallbackQueue.front());
    notificationCallbackQueue.pop_front();
    if (item.callback) guarded(item.name, [&] { item.callback(*item.message); });
  }
}

std::size_t APIManager::TransfersRunning() const {
  std::size_t running = 0;
  // Entries whose transfer has been released may linger until the next send; they fail to lock and
  // are not counted.
  for (const auto& weak : inFlight)
    if (auto transfer = weak.lock(); transfer && transfer->IsPending()) ++running;
  return running;
}

std::size_t APIManager::ResultsUndelivered() const {
  // A request routine holds its transfer until it has queued the result.
  std::size_t finished = 0;
  for (const auto& weak : inFlight)
    if (auto transfer = weak.lock(); transfer && !transfer->IsPending()) ++finished;
  return finished + respCallbakQueue.size() + errorCallbackQueue.size() + notificationCallbackQueue.size();
}

void APIManager::RunInMainThread(std::function<void()> action) { StartRoutine(RunThenWaitFrame(std::move(action))); }

void APIManager::CloseWebsockets() {
  // Covers sockets that were never created as well as those not connected at the moment.
  for (IPushSocket* socket : {socketIOManager.get(), serverNotificaitonManager.get()})
    if (socket != nullptr && socket->Connected()) socket->Disconnect();
}

// ---- Server time and heartbeat ----

void APIManager::SaveServerTime(std::uint64_t time) { serverTime.Save(time, DeviceHelper::CurrentTimeMillis()); }

std::uint64_t APIManager::GetServerTime() const {
  bool held = false;
  const std::uint64_t estimate = serverTime.Estimate(DeviceHelper::CurrentTimeMillis(), &held);
  // The flag only adds a log line; the estimate is returned either way.
  if (held) DebugUtil::LogError("时间前调");
  return estimate;
}

void APIManager::HeartBeat() { HeartBeatWithCallback({}); }

void APIManager::HeartBeatWithCallback(std::function<void(bool)> onFinish) {
  Send<Protocol::CHeartBeat, Protocol::SHeartBeat>(
      Protocol::CHeartBeat{},
      [this, onFinish](const Protocol::SHeartBeat& reply) {
        // Saved before the callback, so code in onFinish that asks for the server time already
        // works with this reply.
        SaveServerTime(reply.timestamp());
        if (onFinish) onFinish(true);
      },
      [onFinish](ErrorCode code, const std::string& text, const Protocol::SHeartBeat*) {
        if (onFinish) onFinish(false);
        DebugUtil::LogWarning("heart beat errno = {0} errmsg = {1}", Protocol::EnumValueText(code), text);
      });
  // Runs as soon as the heartbeat has been handed to Send, whatever its outcome, so it counts
  // attempts rather than answers.
  if (Tracker()) Tracker()("heart_beat", "{}");
  else engine::WarnSeamUnfilled("APIManager.SetAttributionTracker", "the heartbeat's attribution event goes nowhere");
}

}  // namespace CorvaneKit::Network::API
