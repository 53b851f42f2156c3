#include "net/socketio/Client.h"

#include <map>
#include <optional>

#include "engine/Log.h"
#include "engine/Threads.h"
#include "net/socketio/WebSocket.h"
#include "platform/Offline.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Network::SocketIO {
namespace {

struct Frame {
  bool binary = false;
  std::string data;
};

std::string NamespacePrefix(const std::string& nsp) { return nsp.empty() || nsp == "/" ? "" : nsp + ","; }

std::string ConnectErrorText(const Json& data) {
  if (data.is_object() && data.contains("message") && data["message"].is_string())
    return data["message"].get<std::string>();
  if (data.is_string()) return data.get<std::string>();
  return "refused";
}

}  // namespace

// Main-thread side: state as the handlers see it, the handlers, pending acks.
struct Client::Front {
  enum class State { Idle, Opening, Open, Closing, Closed };
  State state = State::Idle;
  std::string address;
  std::function<void()> onConnect;
  ReasonHandler onDisconnect;
  ReasonHandler onError;
  std::map<std::string, EventHandler, std::less<>> handlers;
  std::map<std::int64_t, AckHandler> acks;
  std::int64_t nextAckId = 0;

  void Warn(const std::string& what) const { CorvaneKit::GameLog::LogWarning("[socket.io] " + address + ": " + what); }

  void Connected() {
    if (state != State::Opening) return;
    state = State::Open;
    if (auto handler = onConnect) handler();
  }
  void Ended(const std::string& reason) {
    const State was = state;
    if (was == State::Closed || was == State::Idle) return;
    state = State::Closed;
    acks.clear();
    if (was == State::Opening) {
      if (auto handler = onError) handler(reason);
    } else if (auto handler = onDisconnect) {
      handler(was == State::Closing ? std::string("io client disconnect") : reason);
    }
  }
  void Deliver(const Event& event) {
    if (state != State::Open) return;
    auto it = handlers.find(event.name);
    if (it == handlers.end()) {
      Warn("event \"" + event.name + "\" has no handler; dropped");
      return;
    }
    EventHandler handler = it->second;  // may replace itself while running
    handler(event);
  }
  void Acked(std::int64_t id, const Ack& ack) {
    auto it = acks.find(id);
    if (it == acks.end()) {
      Warn("acknowledgement " + std::to_string(id) + " answers nothing; dropped");
      return;
    }
    AckHandler handler = std::move(it->second);
    acks.erase(it);
    if (handler) handler(ack);
  }
};

// Worker side: Engine.IO and Socket.IO over the connection, run by the
// connection's worker thread. Every member below `socket` is touched by that
// thread only (after Start).
struct Client::Core : WebSocket::Listener {
  Core(ClientOptions opts, std::optional<Endpoint> ep, std::weak_ptr<Front> frontSide)
      : options(std::move(opts)), endpoint(std::move(ep)), front(std::move(frontSide)) {}
  ~Core() override {
    // Work still running on the worker reads `socket`; a plain reset would
    // clear it before the worker stops.
    if (socket) socket->Stop();
    socket.reset();
  }

  ClientOptions options;
  std::optional<Endpoint> endpoint;
  std::weak_ptr<Front> front;
  std::unique_ptr<WebSocket> socket;

  Decoder decoder;
  std::chrono::milliseconds pingWindow{45'000};
  bool gotOpen = false, joined = false, ended = false, closing = false;

  // Hands work to the main thread; it is dropped once the client is gone.
  template <class F>
  void Notify(F&& f) {
    engine::MainThreadDispatcher::Post([weak = front, f = std::forward<F>(f)]() mutable {
      if (std::shared_ptr<Front> side = weak.lock()) f(*side);
    });
  }
  void Warn(std::string what) {
    Notify([what = std::move(what)](Front& side) { side.Warn(what); });
  }

  // ---- Main thread ----

  void Start() {
    if (!endpoint) {
      Notify([](Front& side) { side.Ended("bad server address"); });
      return;
    }
    if (IsOffline()) {
      Notify([](Front& side) { side.Ended("offline: no network traffic"); });
      return;
    }
    const bool v6 = endpoint->host.find(':') != std::string::npos;
    std::string hostHeader = v6 ? "[" + endpoint->host + "]" : endpoint->host;
    if (endpoint->port != (endpoint->secure ? "443" : "80")) hostHeader += ":" + endpoint->port;
    QueryParams query{{"EIO", "4"}, {"transport", "websocket"}};
    query.insert(query.end(), options.query.begin(), options.query.end());
    WebSocketOptions ws{*endpoint, std::move(hostHeader), RequestTarget(*endpoint, BuildQuery(query)),
                        options.openTimeout, options.maxMessageBytes};
    socket = std::make_unique<WebSocket>(std::move(ws), *this);
    socket->Post([this] { socket->Arm(WebSocket::Timer::Open, options.openTimeout); });
    socket->Start();
  }

  void Post(std::vector<Frame> frames) {
    if (!socket) return;
    socket->Post([this, frames = std::move(frames)]() mutable {
      for (Frame& frame : frames) socket->Send(frame.binary, std::move(frame.data));
    });
  }

  void RequestClose() {
    if (socket) socket->Post([this] { BeginClose(); });
  }

  // ---- Worker thread ----

  void OnUpgraded() override {}

  void OnMessage(bool binary, std::string data) override {
    if (binary) OnBinary(data);
    else OnText(data);
  }

  void OnTimer(WebSocket::Timer timer) override {
    switch (timer) {
      case WebSocket::Timer::Open:
        if (!joined) End("timed out opening");
        return;
      case WebSocket::Timer::Ping: return End("ping timeout");
      case WebSocket::Timer::Close: return End("io client disconnect");
    }
  }

  void OnWarning(std::string what) override { Warn(std::move(what)); }

  void OnText(std::string_view data) {
    if (data.empty()) return Warn("empty Engine.IO packet dropped");
    switch (static_cast<EngineType>(data[0])) {
      case EngineType::Open: {
        if (gotOpen) return Warn("second open packet dropped");
        std::optional<OpenInfo> info = ParseOpen(data.substr(1));
        if (!info) return End("unreadable open packet");
        gotOpen = true;
        pingWindow = std::chrono::milliseconds(info->pingInterval + info->pingTimeout);
        ArmPing();
        socket->Send(false, "40" + NamespacePrefix(options.nsp));
        return;
      }
      case EngineType::Close:
        return End("transport close");
      case EngineType::Ping:
        ArmPing();
        return socket->Send(false, "3" + std::string(data.substr(1)));
      case EngineType::Message:
        if (!gotOpen) return Warn("message before the open packet dropped");
        return OnPacket(decoder.Text(data.substr(1)));
      case EngineType::Pong:
      case EngineType::Upgrade:
      case EngineType::Noop:
        return;
    }
    Warn("unknown Engine.IO packet dropped");
  }

  void OnBinary(std::string_view data) {
    if (!gotOpen) return Warn("binary message before the open packet dropped");
    OnPacket(decoder.Binary(Bytes(data.begin(), data.end())));
  }

  void OnPacket(Decoder::Result result) {
    if (!result.error.empty()) Warn("malformed packet dropped: " + result.error);
    if (!result.packet) return;
    Packet& packet = *result.packet;
    if (packet.nsp != options.nsp) return Warn("packet for namespace \"" + packet.nsp + "\" dropped");
    switch (packet.type) {
      case PacketType::Connect:
        if (joined) return;
        joined = true;
        socket->Cancel(WebSocket::Timer::Open);
        return Notify([](Front& side) { side.Connected(); });
      case PacketType::ConnectError:
        return End("connect error: " + ConnectErrorText(packet.data));
      case PacketType::Disconnect:
        return End("io server disconnect");
      case PacketType::Event:
      case PacketType::BinaryEvent: {
        if (!joined) return Warn("event before the connect dropped");
        Event event{EventName(packet.data), EventArgs(packet.data), std::move(result.attachments)};
        return Notify([event = std::move(event)](Front& side) { side.Deliver(event); });
      }
      case PacketType::Ack:
      case PacketType::BinaryAck: {
        Ack ack{std::move(packet.data), std::move(result.attachments)};
        return Notify([id = *packet.id, ack = std::move(ack)](Front& side) { side.Acked(id, ack); });
      }
    }
  }

  void ArmPing() { socket->Arm(WebSocket::Timer::Ping, pingWindow); }

  void BeginClose() {
    if (ended || closing) return;
    closing = true;
    if (!socket->Upgraded()) return End("io client disconnect");
    socket->Arm(WebSocket::Timer::Close, options.closeTimeout);
    if (joined) socket->Send(false, "41" + NamespacePrefix(options.nsp));
    socket->CloseWhenSent();
  }

  void End(std::string reason) { socket->End(std::move(reason)); }

  // The connection is over, for whatever reason: the main thread hears why.
  void OnEnd(std::string reason) override {
    if (ended) return;
    ended = true;
    Notify([reason = std::move(reason)](Front& side) { side.Ended(reason); });
  }
};

Client::Client(ClientOptions options) : front(std::make_shared<Front>()) {
  std::optional<Endpoint> endpoint = ParseEndpoint(options.url);
  front->address = endpoint ? LoggableAddress(*endpoint) : std::string("(bad address)");
  core = std::make_unique<Core>(std::move(options), std::move(endpoint), front);
}

Client::~Client() { core.reset(); }

void Client::OnConnect(std::function<void()> handler) { front->onConnect = std::move(handler); }
void Client::OnDisconnect(ReasonHandler handler) { front->onDisconnect = std::move(handler); }
void Client::OnError(ReasonHandler handler) { front->onError = std::move(handler); }
void Client::On(std::string name, EventHandler handler) { front->handlers[std::move(name)] = std::move(handler); }

void Client::Open() {
  if (front->state != Front::State::Idle) return;
  front->state = Front::State::Opening;
  core->Start();
}

void Client::Close() {
  using State = Front::State;
  if (front->state == State::Open) {
    front->state = State::Closing;
  } else if (front->state == State::Opening) {
    front->state = State::Closed;  // abandoned: no event
  } else {
    return;
  }
  front->acks.clear();
  core->RequestClose();
}

bool Client::IsOpen() const { return front->state == Front::State::Open; }
bool Client::IsOpening() const { return front->state == Front::State::Opening; }
const std::string& Client::Address() const { return front->address; }

bool Client::Emit(std::string_view name, const Json& args, AckHandler onAck) {
  if (!IsOpen()) {
    front->Warn("not connected; event \"" + std::string(name) + "\" not sent");
    return false;
  }
  std::optional<std::int64_t> id;
  if (onAck) {
    id = front->nextAckId++;
    front->acks[*id] = std::move(onAck);
  }
  EncodedPacket encoded = Encode(MakeEvent(name, args, id, core->options.nsp));
  std::vector<Frame> frames;
  frames.push_back({false, "4" + encoded.text});
  for (Bytes& part : encoded.attachments) frames.push_back({true, std::string(part.begin(), part.end())});
  core->Post(std::move(frames));
  return true;
}

}  // namespace CorvaneKit::Network::SocketIO
