#pragma once
// The listening half of the loopback test servers: a socket on 127.0.0.1 with
// an ephemeral port, one thread per connection, and a stop that unblocks every
// read and joins every thread. `lock` and `changed` also guard the server's own
// state, so its handlers and waits share one monitor with the listener.
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>

namespace testsupport {

class LoopbackListener {
 public:
  using tcp = boost::asio::ip::tcp;

  ~LoopbackListener() { Stop(); }

  // Starts accepting; every connection runs `serve` on a thread of its own and
  // should end with Close.
  void Start(std::function<void(tcp::socket)> serve) {
    serve_ = std::move(serve);
    const tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), 0);
    acceptor_.open(endpoint.protocol());
    acceptor_.bind(endpoint);
    acceptor_.listen();
    port_ = acceptor_.local_endpoint().port();
    acceptThread_ = std::thread([this] { AcceptLoop(); });
  }

  unsigned short Port() const { return port_; }

  // Sleeps for `delay` unless the server stops first; false when it stopped.
  bool Delay(std::chrono::milliseconds delay) {
    std::unique_lock guard(lock);
    return !changed.wait_for(guard, delay, [this] { return stopping; });
  }

  // Ends a connection that `serve` was handed.
  void Close(tcp::socket& socket) {
    boost::system::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    std::lock_guard guard(lock);
    std::erase(openSockets_, socket.native_handle());
    socket.close(ignored);
  }

  // Stops accepting, unblocks every connection and joins every thread; the
  // server calls it before its own state goes.
  void Stop() {
    if (!acceptThread_.joinable()) return;
    {
      std::lock_guard guard(lock);
      stopping = true;
      ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
      for (int fd : openSockets_) ::shutdown(fd, SHUT_RDWR);
    }
    changed.notify_all();
    acceptThread_.join();
    std::vector<std::thread> connections;
    {
      std::lock_guard guard(lock);
      connections.swap(connections_);
    }
    for (auto& connection : connections) connection.join();
  }

  std::mutex lock;
  std::condition_variable changed;
  bool stopping = false;  // guarded by lock

 private:
  void AcceptLoop() {
    while (true) {
      boost::system::error_code ec;
      tcp::socket socket(io_);
      acceptor_.accept(socket, ec);
      std::lock_guard guard(lock);
      if (stopping) return;
      if (ec) continue;
      openSockets_.push_back(socket.native_handle());
      connections_.emplace_back([this, s = std::move(socket)]() mutable { serve_(std::move(s)); });
    }
  }

  boost::asio::io_context io_;
  tcp::acceptor acceptor_{io_};
  std::thread acceptThread_;
  std::function<void(tcp::socket)> serve_;
  unsigned short port_ = 0;
  std::vector<std::thread> connections_;
  std::vector<int> openSockets_;
};

}  // namespace testsupport
