/*
 * Plays a Socket.IO server over WebSocket on loopback, with admission, pings and acknowledgements
 * under the test's control. One thread runs the io_context and owns the sessions: each goes from
 * Accept through ReadUpgrade into a Read loop, whose packets reach OnPacket, while output queues
 * through Send and Kick. The test thread changes settings and reads counters under the mutex, and
 * posts its sending actions to the server thread. Those actions reach only the newest joined
 * session, so a test should wait for a join before it emits.
 */
#include "support/game/LoopbackSocketIoServer.h"

#include <algorithm>
#include <deque>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "net/socketio/Packet.h"

namespace testsupport {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace sio = CorvaneKit::Network::SocketIO;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// Gives -1 for a character that is not a hex digit, which Unescape uses as its test.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape needs two hex digits after the sign, otherwise it is copied unchanged: "%41+b"
    // becomes "A b", while "50%" and "%zz" stay as they are.
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else if (text[i] == '+') {
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

// Order and repeated names are kept. "a=1&b" gives ("a", "1") and ("b", ""), and only the first
// equals sign splits, so "a=b=c" has the value "b=c".
std::vector<std::pair<std::string, std::string>> SplitQuery(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> out;
  while (!query.empty()) {
    std::size_t amp = query.find('&');
    std::string_view part = query.substr(0, amp);
    std::size_t eq = part.find('=');
    // Unescaping comes after the split, so an escaped ampersand or equals sign stays part of its
    // name or value.
    out.emplace_back(Unescape(part.substr(0, eq)), eq == std::string_view::npos ? "" : Unescape(part.substr(eq + 1)));
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return out;
}

// The default namespace is left out on the wire, while "/chat" is written as "/chat,".
std::string Prefix(const std::string& nsp) { return nsp == "/" ? "" : nsp + ","; }

}  // namespace

// The first match wins when a name is repeated. Nothing is returned for a missing name, which
// keeps it apart from an empty value.
std::optional<std::string> LoopbackSocketIoServer::Handshake::Query(std::string_view name) const {
  for (const auto& [key, value] : query)
    if (key == name) return value;
  return std::nullopt;
}

// One whole WebSocket message waiting to be sent, as text or binary.
struct Frame {
  bool binary = false;
  std::string data;
};

// One connection's state, touched only by the server thread once that runs. ws must be declared
// before pingTimer, which takes its executor. writing holds the frame being sent, since
// async_write needs those bytes to stay in place until it completes.
struct Session {
  explicit Session(int number, tcp::socket socket) : id(number), ws(std::move(socket)), pingTimer(ws.get_executor()) {}
  int id;
  websocket::stream<beast::tcp_stream> ws;
  beast::flat_buffer buffer;
  http::request<http::string_body> request;
  std::deque<Frame> outbox;
  std::optional<Frame> writing;
  sio::Decoder decoder;
  asio::steady_timer pingTimer;
  std::vector<std::string> joined;
  bool open = false;  // WebSocket accepted and not closed
};

// Sessions are not removed before the server goes, so the references and the newest pointer that
// handlers hold stay valid after a connection closes. ioc is declared before the acceptor and
// sessions so that it outlives their sockets and timers.
struct LoopbackSocketIoServer::Impl {
  explicit Impl(Options opts) : options(std::move(opts)) {}

  Options options;
  asio::io_context ioc;
  tcp::acceptor acceptor{ioc};
  std::thread thread;
  std::vector<std::unique_ptr<Session>> sessions;  // server thread only
  Session* newest = nullptr;                       // newest joined session (server thread)

  mutable std::mutex lock;  // guards what follows
  Admission admission = Admission::Accept;
  AckResponder responder;
  bool pings = true;
  std::vector<Handshake> handshakes;
  std::vector<Received> events;
  int joins = 0, openSessions = 0, pongs = 0, clientDisconnects = 0;

  template <class F>
  void Locked(F&& f) {
    // The mutex is not recursive, so a callable passed here must not call Locked or the public
    // getters.
    std::lock_guard guard(lock);
    f();
  }

  void Accept() {
    acceptor.async_accept([this](const error_code& ec, tcp::socket socket) {
      if (ec) return;
      // Ids count from 1 and are not reused, as the list only grows; the third connection is
      // session 3 with "sid-3".
      sessions.push_back(std::make_unique<Session>(static_cast<int>(sessions.size()) + 1, std::move(socket)));
      ReadUpgrade(*sessions.back());
      // Arms the next accept, so several connections can be open together. After an accept error
      // no further one is armed.
      Accept();
    });
  }

  // Reads the HTTP request from the TCP stream beneath the WebSocket, so the target can be
  // recorded and the upgrade refused before any WebSocket reply is sent.
  void ReadUpgrade(Session& s) {
    http::async_read(s.ws.next_layer(), s.buffer, s.request, [this, &s](const error_code& ec, std::size_t) {
      if (ec) {  // not HTTP (a TLS hello, say): hang up
        error_code ignored;
        s.ws.next_layer().socket().close(ignored);
        return;
      }
      const std::string target(s.request.target());
      const std::size_t q = target.find('?');
      Handshake shake{s.id, target.substr(0, q), q == std::string::npos ? decltype(Handshake::query){}
                                                                        : SplitQuery(target.substr(q + 1))};
      Admission mode;
      Locked([&] {
        // Recorded before the decision, so refused upgrades show up in Handshakes as well.
        handshakes.push_back(shake);
        mode = admission;
      });
      if (mode == Admission::RejectUpgrade || !websocket::is_upgrade(s.request)) {
        // Shared with the completion handler, because the response must live until the
        // asynchronous write has ended.
        auto response = std::make_shared<http::response<http::string_body>>(http::status::forbidden, 11);
        response->body() = "refused";
        response->prepare_payload();
        http::async_write(s.ws.next_layer(), *response, [&s, response](const error_code&, std::size_t) {
          error_code ignored;
          s.ws.next_layer().socket().shutdown(tcp::socket::shutdown_both, ignored);
          s.ws.next_layer().socket().close(ignored);
        });
        return;
      }
      s.ws.async_accept(s.request, [this, &s](const error_code& error) {
        if (error) return;
        // Must precede the Send below, as Kick writes nothing for a session that is not open.
        s.open = true;
        // The buffer served the HTTP request and is now reused for WebSocket messages.
        s.buffer.clear();
        Json open{{"sid", "sid-" + std::to_string(s.id)},
                  {"upgrades", Json::array()},
                  {"pingInterval", options.pingInterval.count()},
                  {"pingTimeout", options.pingTimeout.count()},
                  {"maxPayload", 1000000}};
        // The leading digit is the Engine.IO packet type: 0 opens the session and tells the client
        // its id and ping timing.
        Send(s, {false, "0" + open.dump()});
        SchedulePing(s);
        Read(s);
      });
    });
  }

  void SchedulePing(Session& s) {
    s.pingTimer.expires_after(options.pingInterval);
    s.pingTimer.async_wait([this, &s](const error_code& ec) {
      // A cancelled timer reports an error; the open check covers a timer that had already fired
      // when the session closed.
      if (ec || !s.open) return;
      bool enabled;
      Locked([&] { enabled = pings; });
      if (enabled) Send(s, {false, "2"});
      // Re-armed even while pings are off, so switching them on again takes effect at the next
      // interval.
      SchedulePing(s);
    });
  }

  void Read(Session& s) {
    s.ws.async_read(s.buffer, [this, &s](const error_code& ec, std::size_t) {
      if (ec) return Closed(s);
      std::string data = beast::buffers_to_string(s.buffer.data());
      // The data has been copied out, so the buffer is emptied; otherwise the next message would
      // be appended to this one.
      s.buffer.consume(s.buffer.size());
      // Text frames carry a type digit. Binary frames are attachments and go to the same decoder,
      // which ties them to the packet announced before.
      if (s.ws.got_text()) OnText(s, data);
      else OnPacket(s, s.decoder.Binary(CorvaneKit::Bytes(data.begin(), data.end())));
      // A failed write may have closed the session while this completion was queued, so reading
      // goes on only if it is still open.
      if (s.open) Read(s);
    });
  }

  void OnText(Session& s, const std::string& data) {
    if (data.empty()) return;
    // Digit 3 is a pong and is only counted; 4 is a message whose remainder is a Socket.IO packet,
    // so "42[...]" is decoded as "2[...]". Other types are ignored.
    if (data[0] == '3') return Locked([&] { ++pongs; });
    if (data[0] == '4') OnPacket(s, s.decoder.Text(std::string_view(data).substr(1)));
  }

  void OnPacket(Session& s, sio::Decoder::Result result) {
    // No packet yet, for example while attachments are still to come.
    if (!result.packet) return;
    sio::Packet& packet = *result.packet;
    switch (packet.type) {
      case sio::PacketType::Connect: {
        Admission mode;
        // Read afresh rather than kept from the upgrade, so a test can admit the connection and
        // then refuse the namespace.
        Locked([&] { mode = admission; });
        if (mode == Admission::Ignore) return;
        const bool served = std::find(options.namespaces.begin(), options.namespaces.end(), packet.nsp) !=
                            options.namespaces.end();
        if (mode == Admission::RefuseNamespace || !served) {
          // A namespace outside the options is called invalid in either mode; "refused" is for one
          // that is served but turned away. For "/chat" the refusal starts with "44/chat,".
          Json why{{"message", served ? "refused" : "Invalid namespace"}};
          return Send(s, {false, "44" + Prefix(packet.nsp) + why.dump()});
        }
        s.joined.push_back(packet.nsp);
        // Set on joining, not on connecting, so test output does not go to a client that has yet
        // to join.
        newest = &s;
        Locked([&] {
          ++joins;
          ++openSessions;
        });
        Json ok{{"sid", "socket-" + std::to_string(s.id)}};
        return Send(s, {false, "40" + Prefix(packet.nsp) + ok.dump()});
      }
      case sio::PacketType::Disconnect:
        // Only counted: the connection stays open until the client closes it or a test drops it.
        Locked([&] { ++clientDisconnects; });
        return;
      case sio::PacketType::Event:
      case sio::PacketType::BinaryEvent: {
        Received got{s.id, packet.nsp, sio::EventName(packet.data), sio::EventArgs(packet.data),
                     std::move(result.attachments), packet.id};
        AckResponder answer;
        Locked([&] {
          events.push_back(got);
          // Copied so that it runs outside the lock and may use the getters. It runs on the server
          // thread, so a slow responder holds up every session.
          answer = responder;
        });
        if (!got.ackId || !answer) return;
        std::optional<Json> args = answer(got);
        // The responder can decline by returning nothing, and the client is then left without an
        // acknowledgement.
        if (!args) return;
        sio::Packet ack;
        ack.type = sio::PacketType::Ack;
        ack.nsp = packet.nsp;
        ack.id = got.ackId;
        ack.data = *args;
        return SendPacket(s, ack);
      }
      default:
        return;
    }
  }

  // The text part goes first, then its attachments in order. All are queued in one go on the
  // server thread, so no other frame can slip in between.
  void SendPacket(Session& s, const sio::Packet& packet) {
    sio::EncodedPacket encoded = sio::Encode(packet);
    Send(s, {false, "4" + encoded.text});
    for (auto& part : encoded.attachments) Send(s, {true, std::string(part.begin(), part.end())});
  }

  void Send(Session& s, Frame frame) {
    s.outbox.push_back(std::move(frame));
    Kick(s);
  }

  void Kick(Session& s) {
    // Beast allows one write at a time on a stream, so writing doubles as the busy flag; frames
    // that come meanwhile wait in the outbox.
    if (!s.open || s.writing || s.outbox.empty()) return;
    s.writing = std::move(s.outbox.front());
    s.outbox.pop_front();
    // Text or binary is a setting of the stream, so it is set again for each frame.
    s.ws.binary(s.writing->binary);
    s.ws.async_write(asio::buffer(s.writing->data), [this, &s](const error_code& ec, std::size_t) {
      // Cleared before Kick is called again, which would otherwise see a write in progress and
      // stop the queue.
      s.writing.reset();
      if (ec) return Closed(s);
      Kick(s);
    });
  }

  void Closed(Session& s) {
    // Read and write completions may both report the same loss; only the first call does the work.
    if (!s.open) return;
    s.open = false;
    s.pingTimer.cancel();
    error_code ignored;
    // Closes the TCP socket without a WebSocket close frame, so the client sees a sudden loss.
    s.ws.next_layer().socket().close(ignored);
    if (!s.joined.empty()) Locked([&] { --openSessions; });
    // An older session that is still open does not take over; test actions do nothing until
    // another join.
    if (newest == &s) newest = nullptr;
  }

  // Runs `action` on the newest joined session, on the server's thread.
  void OnNewest(std::function<void(Session&)> action) {
    asio::post(ioc, [this, action = std::move(action)] {
      // Checked when the action runs, not when it is posted; without an open joined session it is
      // silently dropped.
      if (newest && newest->open) action(*newest);
    });
  }
};

LoopbackSocketIoServer::LoopbackSocketIoServer() : LoopbackSocketIoServer(Options{}) {}

LoopbackSocketIoServer::LoopbackSocketIoServer(Options options) : impl(std::make_unique<Impl>(std::move(options))) {
  tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  impl->acceptor.open(endpoint.protocol());
  impl->acceptor.bind(endpoint);
  impl->acceptor.listen();
  port = impl->acceptor.local_endpoint().port();
  // The first accept is queued before the thread starts, because run() returns at once when it has
  // no work.
  impl->Accept();
  impl->thread = std::thread([this] { impl->ioc.run(); });
}

// stop() lets the running handler finish and leaves the rest undone; joining then ensures nothing
// uses Impl while it is destroyed.
LoopbackSocketIoServer::~LoopbackSocketIoServer() {
  impl->ioc.stop();
  if (impl->thread.joinable()) impl->thread.join();
}

std::string LoopbackSocketIoServer::Address() const { return "http://127.0.0.1:" + std::to_string(port); }

// Applies to later upgrades and namespace joins; sessions already joined are unaffected.
void LoopbackSocketIoServer::SetAdmission(Admission admission) {
  impl->Locked([&] { impl->admission = admission; });
}
// An empty function switches acknowledgements off.
void LoopbackSocketIoServer::SetAckResponder(AckResponder responder) {
  impl->Locked([&] { impl->responder = std::move(responder); });
}
void LoopbackSocketIoServer::SetPingsEnabled(bool enabled) {
  impl->Locked([&] { impl->pings = enabled; });
}

std::vector<LoopbackSocketIoServer::Handshake> LoopbackSocketIoServer::Handshakes() const {
  std::lock_guard guard(impl->lock);
  return impl->handshakes;
}
std::vector<LoopbackSocketIoServer::Received> LoopbackSocketIoServer::Events() const {
  std::lock_guard guard(impl->lock);
  return impl->events;
}
// A running total that does not fall when sessions close.
int LoopbackSocketIoServer::Joins() const {
  std::lock_guard guard(impl->lock);
  return impl->joins;
}
int LoopbackSocketIoServer::OpenSessions() const {
  std::lock_guard guard(impl->lock);
  return impl->openSessions;
}
int LoopbackSocketIoServer::Pongs() const {
  std::lock_guard guard(impl->lock);
  return impl->pongs;
}
// Counts disconnect packets, so a connection that just breaks is not included.
int LoopbackSocketIoServer::ClientDisconnects() const {
  std::lock_guard guard(impl->lock);
  return impl->clientDisconnects;
}

// Polls every millisecond on the calling thread with no lock held, so the condition may use the
// getters. It is tested before the deadline, so even a zero limit checks it once.
bool LoopbackSocketIoServer::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Returns before anything is sent. The namespace is not compared with those the session joined.
void LoopbackSocketIoServer::Emit(std::string_view name, Json args, std::string nsp) {
  sio::Packet packet = sio::MakeEvent(name, args, std::nullopt, std::move(nsp));
  impl->OnNewest([this, packet = std::move(packet)](Session& s) { impl->SendPacket(s, packet); });
}

// Sends the text untouched, so the caller supplies the type digits and can also send malformed
// frames.
void LoopbackSocketIoServer::SendText(std::string frame) {
  impl->OnNewest([this, frame = std::move(frame)](Session& s) { impl->Send(s, {false, frame}); });
}

void LoopbackSocketIoServer::SendBinary(Bytes frame) {
  impl->OnNewest([this, frame = std::move(frame)](Session& s) {
    impl->Send(s, {true, std::string(frame.begin(), frame.end())});
  });
}

// Tells the client it has left, as in "41/chat," for "/chat"; the session here stays open and
// remains the newest.
void LoopbackSocketIoServer::LeaveNamespace(std::string nsp) {
  impl->OnNewest([this, nsp = std::move(nsp)](Session& s) { impl->Send(s, {false, "41" + Prefix(nsp)}); });
}

void LoopbackSocketIoServer::Drop() {
  // Runs on the server thread like the other actions, so the loss may come after this call
  // returns.
  impl->OnNewest([this](Session& s) { impl->Closed(s); });
}

}  // namespace testsupport
