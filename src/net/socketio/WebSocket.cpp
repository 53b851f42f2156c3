#include "net/socketio/WebSocket.h"

#include <openssl/ssl.h>

#include <array>
#include <deque>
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

namespace CorvaneKit::Network::SocketIO {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using PlainWs = websocket::stream<beast::tcp_stream>;
using SecureWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

struct Message {
  bool binary = false;
  std::string data;
};

}  // namespace

// Every member below `thread` is touched by the worker thread only (after Start).
struct WebSocket::Impl {
  Impl(WebSocketOptions opts, Listener& l) : options(std::move(opts)), listener(l) {}

  WebSocketOptions options;
  Listener& listener;
  asio::io_context ioc;
  asio::ssl::context tls{asio::ssl::context::tls_client};
  tcp::resolver resolver{ioc};
  std::array<asio::steady_timer, 3> timers{asio::steady_timer{ioc}, asio::steady_timer{ioc}, asio::steady_timer{ioc}};
  std::optional<PlainWs> plain;
  std::optional<SecureWs> secure;
  std::thread thread;

  beast::flat_buffer buffer;
  std::deque<Message> outbox;
  std::optional<Message> writing;
  bool upgraded = false, ended = false, closeWhenSent = false, closeStarted = false;

  template <class F>
  void WithWs(F&& f) {
    if (secure) f(*secure);
    else if (plain) f(*plain);
  }

  void Start() {
    const Endpoint& endpoint = options.endpoint;
    if (endpoint.secure) {
      boost::system::error_code ec;
      tls.set_default_verify_paths(ec);
      if (ec) listener.OnWarning("no default certificate store: " + ec.message());
      tls.set_verify_mode(asio::ssl::verify_peer);
      secure.emplace(ioc, tls);
    } else {
      plain.emplace(ioc);
    }
    asio::post(ioc, [this] { Resolve(); });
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

  void Resolve() {
    const Endpoint& endpoint = options.endpoint;
    resolver.async_resolve(endpoint.host, endpoint.port,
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
    const std::string& host = options.endpoint.host;
    auto& tlsStream = secure->next_layer();
    if (!SSL_set_tlsext_host_name(tlsStream.native_handle(), host.c_str())) return End("TLS set-up failed");
    tlsStream.set_verify_callback(asio::ssl::host_name_verification(host));
    tlsStream.async_handshake(asio::ssl::stream_base::client, [this](const boost::system::error_code& error) {
      if (ended) return;
      if (error) return End("TLS handshake failed: " + error.message());
      Upgrade();
    });
  }

  void Upgrade() {
    WithWs([&](auto& ws) {
      beast::get_lowest_layer(ws).expires_never();
      auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
      timeouts.handshake_timeout = options.handshakeTimeout;
      timeouts.idle_timeout = websocket::stream_base::none();
      timeouts.keep_alive_pings = false;
      ws.set_option(timeouts);
      ws.read_message_max(options.maxMessageBytes);
      ws.async_handshake(options.hostHeader, options.target, [this](const boost::system::error_code& ec) {
        if (ended) return;
        if (ec) return End("WebSocket handshake failed: " + ec.message());
        upgraded = true;
        Read();
        Kick();
        if (!ended) listener.OnUpgraded();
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
    listener.OnMessage(!text, std::move(data));
    if (!ended) Read();
  }

  void Kick() {
    if (ended || !upgraded || writing) return;
    if (outbox.empty()) {
      if (closeWhenSent && !closeStarted) StartCloseHandshake();
      return;
    }
    writing = std::move(outbox.front());
    outbox.pop_front();
    WithWs([&](auto& ws) {
      ws.binary(writing->binary);
      ws.async_write(asio::buffer(writing->data), [this](const boost::system::error_code& ec, std::size_t) {
        writing.reset();
        if (ended) return;
        if (ec) return End("transport error: " + ec.message());
        Kick();
      });
    });
  }

  void StartCloseHandshake() {
    closeStarted = true;
    WithWs([&](auto& ws) {
      ws.async_close(websocket::close_code::normal,
                     [this](const boost::system::error_code&) { End("io client disconnect"); });
    });
  }

  // Ends the connection once: every timer and socket operation stops, and the
  // listener hears why.
  void End(std::string reason) {
    if (ended) return;
    ended = true;
    for (auto& timer : timers) timer.cancel();
    resolver.cancel();
    WithWs([](auto& ws) {
      boost::system::error_code ignored;
      beast::get_lowest_layer(ws).socket().close(ignored);
    });
    listener.OnEnd(std::move(reason));
  }
};

WebSocket::WebSocket(WebSocketOptions options, Listener& listener)
    : impl(std::make_unique<Impl>(std::move(options), listener)) {}

WebSocket::~WebSocket() { impl->Stop(); }

void WebSocket::Stop() { impl->Stop(); }

void WebSocket::Start() { impl->Start(); }

void WebSocket::Post(std::function<void()> work) {
  asio::post(impl->ioc, [this, work = std::move(work)] {
    if (!impl->ended) work();
  });
}

void WebSocket::Send(bool binary, std::string data) {
  impl->outbox.push_back({binary, std::move(data)});
  impl->Kick();
}

void WebSocket::CloseWhenSent() {
  impl->closeWhenSent = true;
  impl->Kick();
}

bool WebSocket::Upgraded() const { return impl->upgraded; }

void WebSocket::Arm(Timer timer, std::chrono::milliseconds after) {
  asio::steady_timer& t = impl->timers[static_cast<std::size_t>(timer)];
  t.expires_after(after);
  t.async_wait([this, timer](const boost::system::error_code& ec) {
    if (!ec && !impl->ended) impl->listener.OnTimer(timer);
  });
}

void WebSocket::Cancel(Timer timer) { impl->timers[static_cast<std::size_t>(timer)].cancel(); }

void WebSocket::End(std::string reason) { impl->End(std::move(reason)); }

}  // namespace CorvaneKit::Network::SocketIO
