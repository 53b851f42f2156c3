#include "net/socketio/Client.h"

#include <openssl/ssl.h>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/Log.h"
#include "engine/Threads.h"
#include "net/Offline.h"

namespace CorvaneKit::Network::SocketIO {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using PlainWs = websocket::stream<beast::tcp_stream>;
using SecureWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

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

  void Warn(const std::string& what) const { engine::Debug::LogWarning("[socket.io] " + address + ": " + what); }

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

// Worker side: the connection, run by its own thread. Every member below the
// outbox is touched by the worker thread only (after Start).
struct Client::Core {
  Core(ClientOptions opts, std::optional<Endpoint> ep, std::weak_ptr<Front> frontSide)
      : options(std::move(opts)), endpoint(std::move(ep)), front(std::move(frontSide)) {}
  ~Core() { Stop(); }

  ClientOptions options;
  std::optional<Endpoint> endpoint;
  std::weak_ptr<Front> front;

  asio::io_context ioc;
  asio::ssl::context tls{asio::ssl::context::tls_client};
  tcp::resolver resolver{ioc};
  asio::steady_timer openTimer{ioc};
  asio::steady_timer pingTimer{ioc};
  asio::steady_timer closeTimer{ioc};
  std::optional<PlainWs> plain;
  std::optional<SecureWs> secure;
  std::thread thread;

  std::mutex outLock;
  std::deque<Frame> outbox;

  beast::flat_buffer buffer;
  Decoder decoder;
  std::optional<Frame> writingFrame;
  std::chrono::milliseconds pingWindow{45'000};
  bool wsOpen = false, gotOpen = false, joined = false, ended = false;
  bool closing = false, closeStarted = false;

  template <class F>
  void WithWs(F&& f) {
    if (secure) f(*secure);
    else if (plain) f(*plain);
  }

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
    if (endpoint->secure) {
      boost::system::error_code ec;
      tls.set_default_verify_paths(ec);
      if (ec) Warn("no default certificate store: " + ec.message());
      tls.set_verify_mode(asio::ssl::verify_peer);
      secure.emplace(ioc, tls);
    } else {
      plain.emplace(ioc);
    }
    asio::post(ioc, [this] { Begin(); });
    thread = std::thread([this] {
      try {
        ioc.run();
      } catch (const std::exception& error) {
        End(std::string("client failure: ") + error.what());
      }
    });
  }

  void Stop() {
    ioc.stop();
    if (thread.joinable()) thread.join();
  }

  void Post(std::vector<Frame> frames) {
    {
      std::lock_guard guard(outLock);
      for (Frame& frame : frames) outbox.push_back(std::move(frame));
    }
    asio::post(ioc, [this] { Kick(); });
  }

  void RequestClose() {
    asio::post(ioc, [this] { BeginClose(); });
  }

  // ---- Worker thread ----

  void Begin() {
    openTimer.expires_after(options.openTimeout);
    openTimer.async_wait([this](const boost::system::error_code& ec) {
      if (!ec && !joined) End("timed out opening");
    });
    resolver.async_resolve(endpoint->host, endpoint->port,
                           [this](const boost::system::error_code& ec, tcp::resolver::results_type results) {
                             if (ended) return;
                             if (ec) return End("cannot resolve the server: " + ec.message());
                             WithWs([&](auto& ws) {
                               beast::get_lowest_layer(ws).async_connect(
                                   results, [this](const boost::system::error_code& error, const tcp::endpoint&) {
                                     OnTcp(error);
                                   });
                             });
                           });
  }

  void OnTcp(const boost::system::error_code& ec) {
    if (ended) return;
    if (ec) return End("cannot connect: " + ec.message());
    if (!secure) return Upgrade();
    auto& tlsStream = secure->next_layer();
    if (!SSL_set_tlsext_host_name(tlsStream.native_handle(), endpoint->host.c_str()))
      return End("TLS set-up failed");
    tlsStream.set_verify_callback(asio::ssl::host_name_verification(endpoint->host));
    tlsStream.async_handshake(asio::ssl::stream_base::client, [this](const boost::system::error_code& error) {
      if (ended) return;
      if (error) return End("TLS handshake failed: " + error.message());
      Upgrade();
    });
  }

  void Upgrade() {
    const bool v6 = endpoint->host.find(':') != std::string::npos;
    std::string hostHeader = v6 ? "[" + endpoint->host + "]" : endpoint->host;
    if (endpoint->port != (endpoint->secure ? "443" : "80")) hostHeader += ":" + endpoint->port;
    QueryParams query{{"EIO", "4"}, {"transport", "websocket"}};
    query.insert(query.end(), options.query.begin(), options.query.end());
    const std::string target = RequestTarget(*endpoint, BuildQuery(query));
    WithWs([&](auto& ws) {
      beast::get_lowest_layer(ws).expires_never();
      auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
      timeouts.handshake_timeout = options.openTimeout;
      timeouts.idle_timeout = websocket::stream_base::none();
      timeouts.keep_alive_pings = false;
      ws.set_option(timeouts);
      ws.read_message_max(options.maxMessageBytes);
      ws.async_handshake(hostHeader, target, [this](const boost::system::error_code& ec) {
        if (ended) return;
        if (ec) return End("WebSocket handshake failed: " + ec.message());
        wsOpen = true;
        Read();
        Kick();
      });
    });
  }

  void Read() {
    WithWs([&](auto& ws) {
      ws.async_read(buffer, [this](const boost::system::error_code& ec, std::size_t) { OnRead(ec); });
    });
  }

  void OnRead(const boost::system::error_code& ec) {
    if (ended) return;
    if (ec) return End(ec == websocket::error::closed ? "transport close" : "transport error: " + ec.message());
    bool text = true;
    WithWs([&](auto& ws) { text = ws.got_text(); });
    std::string data = beast::buffers_to_string(buffer.data());
    buffer.consume(buffer.size());
    if (text) OnText(data);
    else OnBinary(data);
    if (!ended) Read();
  }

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
        Queue({false, "40" + NamespacePrefix(options.nsp)});
        return;
      }
      case EngineType::Close:
        return End("transport close");
      case EngineType::Ping:
        ArmPing();
        return Queue({false, "3" + std::string(data.substr(1))});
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
        openTimer.cancel();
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

  void ArmPing() {
    pingTimer.expires_after(pingWindow);
    pingTimer.async_wait([this](const boost::system::error_code& ec) {
      if (!ec && !ended) End("ping timeout");
    });
  }

  void Queue(Frame frame) {
    {
      std::lock_guard guard(outLock);
      outbox.push_back(std::move(frame));
    }
    Kick();
  }

  void Kick() {
    if (ended || !wsOpen || writingFrame) return;
    {
      std::lock_guard guard(outLock);
      if (!outbox.empty()) {
        writingFrame = std::move(outbox.front());
        outbox.pop_front();
      }
    }
    if (!writingFrame) {
      if (closing && !closeStarted) StartCloseHandshake();
      return;
    }
    WithWs([&](auto& ws) {
      ws.binary(writingFrame->binary);
      ws.async_write(asio::buffer(writingFrame->data), [this](const boost::system::error_code& ec, std::size_t) {
        writingFrame.reset();
        if (ended) return;
        if (ec) return End("transport error: " + ec.message());
        Kick();
      });
    });
  }

  void BeginClose() {
    if (ended || closing) return;
    closing = true;
    if (!wsOpen) return End("io client disconnect");
    closeTimer.expires_after(options.closeTimeout);
    closeTimer.async_wait([this](const boost::system::error_code& ec) {
      if (!ec) End("io client disconnect");
    });
    if (joined) Queue({false, "41" + NamespacePrefix(options.nsp)});
    else Kick();
  }

  void StartCloseHandshake() {
    closeStarted = true;
    WithWs([&](auto& ws) {
      ws.async_close(websocket::close_code::normal,
                     [this](const boost::system::error_code&) { End("io client disconnect"); });
    });
  }

  // Ends the connection once: every timer and socket operation stops, and the
  // main thread hears why.
  void End(std::string reason) {
    if (ended) return;
    ended = true;
    openTimer.cancel();
    pingTimer.cancel();
    closeTimer.cancel();
    resolver.cancel();
    WithWs([](auto& ws) {
      boost::system::error_code ignored;
      beast::get_lowest_layer(ws).socket().close(ignored);
    });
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
