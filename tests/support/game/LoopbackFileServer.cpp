/*
 * Serves in-memory files over loopback HTTP and counts the requests for each path. One thread
 * accepts connections and starts a thread for each, which reads requests in a loop with blocking
 * calls and answers from the file table. Test and server threads share the table, the counters and
 * the stop flag under one mutex. Shutdown relies on the list of open socket handles: the
 * destructor uses it to wake blocked reads, then joins the threads.
 */
#include "support/game/LoopbackFileServer.h"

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

// The io_context is never run; the sockets need it only to exist, as the calls on them block. The
// mutex guards stopping and everything declared after it.
struct LoopbackFileServer::Impl {
  asio::io_context io;
  tcp::acceptor acceptor{io};
  std::thread acceptThread;

  mutable std::mutex lock;
  std::condition_variable changed;
  bool stopping = false;
  std::map<std::string, File> files;
  std::optional<File> fallback;
  std::map<std::string, std::size_t> hits;
  std::size_t totalHits = 0;
  std::vector<std::thread> connections;
  std::vector<int> openSockets;

  void AcceptLoop() {
    while (true) {
      boost::system::error_code ec;
      tcp::socket socket(io);
      acceptor.accept(socket, ec);
      // Taken only after accept returns, so a blocked accept does not hold up the test. A
      // connection that arrives once stopping is set is dropped here and gets no thread.
      std::lock_guard guard(lock);
      if (stopping) return;
      if (ec) continue;
      // The handle must be noted before the move below, which leaves this socket without one.
      openSockets.push_back(socket.native_handle());
      connections.emplace_back([this, s = std::move(socket)]() mutable { Serve(std::move(s)); });
    }
  }

  // Sleeps for `delay` unless the server stops first; false when it stopped.
  bool Delay(std::chrono::milliseconds delay) {
    // wait_for gives the value of stopping, hence the negation: a delay that runs its full time
    // yields true.
    std::unique_lock guard(lock);
    return !changed.wait_for(guard, delay, [this] { return stopping; });
  }

  // Writes the answer; false when the connection is to be closed.
  bool Answer(tcp::socket& socket, const File& file) {
    if (file.delay.count() > 0 && !Delay(file.delay)) return false;
    const std::string head = "HTTP/1.1 " + std::to_string(file.status) + " Status\r\nContent-Type: image/png\r\n" +
                             "Content-Length: " + std::to_string(file.body.size()) + "\r\n\r\n";
    // A truncated answer promises the full length but sends half: a 9-byte body is announced as 9
    // and stops after 4. Closing the connection then shows the client that the rest is missing.
    const std::size_t sent = file.truncate ? file.body.size() / 2 : file.body.size();
    boost::system::error_code ec;
    asio::write(socket, std::vector<asio::const_buffer>{asio::buffer(head), asio::buffer(file.body.data(), sent)}, ec);
    return !ec && !file.truncate;
  }

  void Serve(tcp::socket socket) {
    // Kept across requests, because a read may take in the start of the next one. The parser is
    // new each time, as it handles a single message.
    boost::beast::flat_buffer buffer;
    while (true) {
      http::request_parser<http::empty_body> parser;
      boost::system::error_code ec;
      http::read(socket, buffer, parser, ec);
      // Reached when the client hangs up, when the destructor shuts the socket down, or when a
      // request has a body, which empty_body refuses.
      if (ec) break;
      std::string target(parser.get().target());
      // Drops the query, so "/a.png?v=2" is looked up and counted as "/a.png".
      target = target.substr(0, target.find('?'));
      // What remains when neither the table nor the fallback has an entry: a 404 with an empty
      // body.
      File file{.body = {}, .status = 404};
      {
        std::lock_guard guard(lock);
        if (stopping) break;
        // Counted before any delay or writing, so a client that has its answer is already in the
        // count. Unknown paths count too.
        ++hits[target];
        ++totalHits;
        if (auto found = files.find(target); found != files.end()) file = found->second;
        else if (fallback) file = *fallback;
      }
      if (!Answer(socket, file)) break;
    }
    boost::system::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    // The handle is removed and closed under one lock. Otherwise the destructor could shut down a
    // number the system had since given to another socket.
    std::lock_guard guard(lock);
    std::erase(openSockets, socket.native_handle());
    socket.close(ignored);
  }
};

LoopbackFileServer::LoopbackFileServer() : impl(std::make_unique<Impl>()) {
  // Port 0 lets the system choose a free port, which can be read back only after bind. Listening
  // starts before the thread does, so early clients queue up.
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  impl->acceptor.open(endpoint.protocol());
  impl->acceptor.bind(endpoint);
  impl->acceptor.listen();
  port = impl->acceptor.local_endpoint().port();
  impl->acceptThread = std::thread([this] { impl->AcceptLoop(); });
}

// The flag is set before the sockets are shut down, so a woken thread finds it. The accept thread
// is joined first, after which no connection can be added.
LoopbackFileServer::~LoopbackFileServer() {
  std::vector<std::thread> connections;
  {
    std::lock_guard guard(impl->lock);
    impl->stopping = true;
    // Unblocks the accept and every read in progress.
    ::shutdown(impl->acceptor.native_handle(), SHUT_RDWR);
    for (int fd : impl->openSockets) ::shutdown(fd, SHUT_RDWR);
  }
  impl->changed.notify_all();
  impl->acceptThread.join();
  {
    std::lock_guard guard(impl->lock);
    // Moved out so that the joins run without the lock, which each Serve needs in order to finish.
    connections.swap(impl->connections);
  }
  for (auto& connection : connections) connection.join();
}

// The path is appended as it is and so must begin with a slash.
std::string LoopbackFileServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port) + path;
}

// Replaces an earlier file at that path. A request being answered keeps the copy it took.
void LoopbackFileServer::Put(const std::string& path, File file) {
  std::lock_guard guard(impl->lock);
  impl->files[path] = std::move(file);
}

// Passing nothing removes the fallback, and unknown paths get 404 again.
void LoopbackFileServer::SetFallback(std::optional<File> file) {
  std::lock_guard guard(impl->lock);
  impl->fallback = std::move(file);
}

// Expects the path without a query; one that was not requested gives 0.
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
