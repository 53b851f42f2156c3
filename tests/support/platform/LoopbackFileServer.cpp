/*
 * The listener hands each connection to Serve, which reads requests in a loop, looks up the path
 * under the lock and answers from a copy with the lock released. The test's thread changes files
 * and reads counts under that same lock.
 */
#include "support/platform/LoopbackFileServer.h"

#include "support/platform/LoopbackListener.h"

#include <sys/socket.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>

namespace testsupport {
namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

struct LoopbackFileServer::Impl {
  LoopbackListener listener;
  // The listener's own mutex, so one lock covers the files, the counts and `listener.stopping`.
  std::mutex& lock = listener.lock;
  std::condition_variable& changed = listener.changed;
  std::map<std::string, File> files;
  std::optional<File> fallback;
  std::map<std::string, std::size_t> hits;
  std::size_t totalHits = 0;

  bool Delay(std::chrono::milliseconds delay) { return listener.Delay(delay); }

  // Writes the answer; false when the connection is to be closed.
  bool Answer(tcp::socket& socket, const File& file) {
    if (file.delay.count() > 0 && !Delay(file.delay)) return false;
    const std::string head = "HTTP/1.1 " + std::to_string(file.status) + " Status\r\nContent-Type: image/png\r\n" +
                             "Content-Length: " + std::to_string(file.body.size()) + "\r\n\r\n";
    // The header still announces the full size: a truncated body of 5 bytes sends 2, and one of 1
    // byte sends none.
    const std::size_t sent = file.truncate ? file.body.size() / 2 : file.body.size();
    boost::system::error_code ec;
    asio::write(socket, std::vector<asio::const_buffer>{asio::buffer(head), asio::buffer(file.body.data(), sent)}, ec);
    // True keeps the connection open for another request; a truncated answer must close it, or the
    // client would go on waiting for the rest.
    return !ec && !file.truncate;
  }

  void Serve(tcp::socket socket) {
    // Outlives each request because a read may take in bytes of the next one; the parser handles a
    // single message and is made anew.
    boost::beast::flat_buffer buffer;
    while (true) {
      http::request_parser<http::empty_body> parser;
      boost::system::error_code ec;
      http::read(socket, buffer, parser, ec);
      // Also the normal way out, when the client closes the connection.
      if (ec) break;
      std::string target(parser.get().target());
      // "/a.png?v=2" is served and counted as "/a.png"; without a "?" the whole target stays.
      target = target.substr(0, target.find('?'));
      File file{.body = {}, .status = 404};
      {
        std::lock_guard guard(lock);
        if (listener.stopping) break;
        // Counted before the answer, so a delayed file or a 404 already shows in Hits.
        ++hits[target];
        ++totalHits;
        // Copied, since Put may replace the entry while the answer is delayed or being written.
        if (auto found = files.find(target); found != files.end()) file = found->second;
        else if (fallback) file = *fallback;
      }
      if (!Answer(socket, file)) break;
    }
    listener.Close(socket);
  }
};

LoopbackFileServer::LoopbackFileServer() : impl(std::make_unique<Impl>()) {
  impl->listener.Start([this](tcp::socket socket) { impl->Serve(std::move(socket)); });
  port = impl->listener.Port();
}

// Stopped while `impl` is still whole, because the connection handler uses it.
LoopbackFileServer::~LoopbackFileServer() { impl->listener.Stop(); }

std::string LoopbackFileServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port) + path;
}

void LoopbackFileServer::Put(const std::string& path, File file) {
  std::lock_guard guard(impl->lock);
  // Replaces an earlier file; answers already looked up finish with the old one.
  impl->files[path] = std::move(file);
}

void LoopbackFileServer::SetFallback(std::optional<File> file) {
  std::lock_guard guard(impl->lock);
  impl->fallback = std::move(file);
}

std::size_t LoopbackFileServer::Hits(const std::string& path) const {
  std::lock_guard guard(impl->lock);
  auto found = impl->hits.find(path);
  return found == impl->hits.end() ? 0 : found->second;
}

std::size_t LoopbackFileServer::TotalHits() const {
  std::lock_guard guard(impl->lock);
  return impl->totalHits;
}

}  // namespace testsupport
