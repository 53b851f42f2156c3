/*
 * Runs an HTTP server whose answers a test controls. Each connection gets a loop that reads a
 * request, records it, picks a handler by exact target and writes the handler's reply, until an
 * error, a cut reply or a stop ends it. The listener owns the sockets and threads; its one mutex
 * and condition variable also guard the handlers, the recorded calls and the reply count kept
 * here, so the waiting methods wake when either count moves.
 */
#include "support/platform/LoopbackHttpServer.h"

#include "support/platform/LoopbackListener.h"

#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <map>
#include <mutex>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/vector_body.hpp>

namespace testsupport {
namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

// The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values, which a plain char above 127 can be, hence
           // the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 304: return "Not Modified";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

std::optional<std::string> HttpCall::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameName(key, name)) return value;
  return std::nullopt;
}

std::vector<std::string> HttpCall::HeaderNames() const {
  std::vector<std::string> names;
  for (const auto& header : headers) names.push_back(header.first);
  return names;
}

HttpReply HttpReply::Raw(int status, Bytes body, std::vector<HeaderLine> headers) {
  HttpReply answer;
  answer.status = status;
  answer.body = std::move(body);
  answer.headers = std::move(headers);
  return answer;
}

// `lock` and `changed` are references into `listener`, so `listener` has to stay declared before
// them.
struct LoopbackHttpServer::Impl {
  LoopbackListener listener;
  std::mutex& lock = listener.lock;
  std::condition_variable& changed = listener.changed;
  std::map<std::string, Handler> byPath;
  Handler anyPath;
  std::vector<HttpCall> calls;
  std::size_t repliesSent = 0;

  // Writes the reply; false when the connection is to be closed.
  bool Answer(tcp::socket& socket, const HttpReply& reply) {
    // Waiting through the listener lets a stop end a long delay early; the reply is then dropped.
    if (reply.delay.count() > 0 && !listener.Delay(reply.delay)) return false;
    if (reply.cut == HttpCut::CloseWithoutReply) return false;
    // A 304 has no body in HTTP, so neither the length line nor any body bytes go out.
    const bool withBody = reply.status != 304;
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonPhrase(reply.status) + "\r\n";
    if (withBody) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
    head += "\r\n";
    std::size_t sent = withBody ? reply.body.size() : 0;
    // The header keeps the full size: a body of 10 bytes is announced as 10 and sent as 5, and a
    // body of 1 sends none.
    if (reply.cut == HttpCut::TruncateBody) sent /= 2;
    boost::system::error_code ec;
    asio::write(socket, std::vector<asio::const_buffer>{asio::buffer(head), asio::buffer(reply.body.data(), sent)}, ec);
    // Only a complete, uncut reply counts and keeps the connection open; after a truncated one the
    // close tells the client that no more will come.
    if (!ec && reply.cut == HttpCut::None) {
      {
        std::lock_guard guard(lock);
        ++repliesSent;
      }
      changed.notify_all();
      return true;
    }
    return false;
  }

  void Serve(tcp::socket socket) {
    // The buffer outlives the loop's turns because a read may already hold the start of the next
    // request.
    boost::beast::flat_buffer buffer;
    while (true) {
      // A parser handles one message, so each request needs a new one.
      http::request_parser<http::vector_body<std::uint8_t>> parser;
      parser.body_limit(64 * 1024 * 1024);
      boost::system::error_code ec;
      http::read(socket, buffer, parser, ec);
      if (ec) break;
      const auto& request = parser.get();
      HttpCall call;
      call.method = std::string(request.method_string());
      call.target = std::string(request.target());
      for (const auto& field : request) call.headers.emplace_back(field.name_string(), field.value());
      call.body = request.body();
      // The handler is copied under the lock but run outside it, so it may be slow or call the
      // server's own methods without a deadlock.
      Handler handler;
      {
        std::lock_guard guard(lock);
        if (listener.stopping) break;
        calls.push_back(call);
        // The whole target is the key, query included: "/a?x=1" does not find a handler set for
        // "/a".
        if (auto path = byPath.find(call.target); path != byPath.end()) handler = path->second;
        else handler = anyPath;
      }
      changed.notify_all();
      const HttpReply reply = handler ? handler(call) : HttpReply::Raw(404, {});
      if (!Answer(socket, reply)) break;
    }
    listener.Close(socket);
  }
};

LoopbackHttpServer::LoopbackHttpServer() : impl(std::make_unique<Impl>()) {
  impl->listener.Start([this](tcp::socket socket) { impl->Serve(std::move(socket)); });
  // The system picks the port when the listener binds, so it can be read only after Start.
  port = impl->listener.Port();
}

// Connection threads use the members of Impl, so they are joined before any of those members is
// destroyed.
LoopbackHttpServer::~LoopbackHttpServer() { impl->listener.Stop(); }

std::string LoopbackHttpServer::Url() const { return "http://127.0.0.1:" + std::to_string(port); }

void LoopbackHttpServer::OnPath(const std::string& target, Handler handler) {
  std::lock_guard guard(impl->lock);
  impl->byPath[target] = std::move(handler);
}

void LoopbackHttpServer::OnAnyPath(Handler handler) {
  std::lock_guard guard(impl->lock);
  impl->anyPath = std::move(handler);
}

std::vector<HttpCall> LoopbackHttpServer::Calls() const {
  std::lock_guard guard(impl->lock);
  return impl->calls;
}

std::size_t LoopbackHttpServer::CallCount() const {
  std::lock_guard guard(impl->lock);
  return impl->calls.size();
}

// Returns at once when enough calls are already recorded, and false if the count is still short
// when the limit runs out. The call is recorded before its handler runs, so success says nothing
// about the reply.
bool LoopbackHttpServer::WaitForCalls(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock guard(impl->lock);
  return impl->changed.wait_for(guard, limit, [&] { return impl->calls.size() >= count; });
}

bool LoopbackHttpServer::WaitForReplies(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock guard(impl->lock);
  return impl->changed.wait_for(guard, limit, [&] { return impl->repliesSent >= count; });
}

}  // namespace testsupport
