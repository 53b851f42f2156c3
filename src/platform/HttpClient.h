#pragma once
// A small HTTP client on libcurl. One worker thread performs every transfer
// (curl multi), so no caller ever blocks on the network: Send returns a
// transfer at once, and the caller looks at it later (the game thread once a
// frame) until it is no longer pending.
//
// HTTPS always verifies the peer's certificate and host name. The connection
// has its own time-out; the request time-out counts from the moment the
// connection is established (or reused), so a slow connect and a slow server
// are told apart.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace CorvaneKit::Network {

struct ActiveTransfer;

enum class HttpState { Initial, Queued, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };
const char* ToString(HttpState state);

struct HttpHeader {
  std::string name;
  std::string value;
};
using HttpHeaders = std::vector<HttpHeader>;

// Values of every header line named `name` (compared ignoring case), in order.
std::vector<std::string> HeaderValues(const HttpHeaders& headers, std::string_view name);
bool HasHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
  std::string method = "GET";  // "GET", "POST", "PUT", ...
  std::string url;
  HttpHeaders headers;           // sent in this order
  std::vector<std::uint8_t> body;  // sent when not empty
  std::chrono::milliseconds connectTimeout{10'000};
  // Time allowed from an established connection to the end; 0: no limit.
  std::chrono::milliseconds timeout{0};
  // A byte range ("Range: bytes=first-last", last left open when absent).
  std::optional<std::uint64_t> rangeFirst;
  std::optional<std::uint64_t> rangeLast;
  // Streaming: the body arrives here in pieces, on the worker thread, and is
  // not kept in the response. Returning false aborts the transfer.
  std::function<bool(std::span<const std::uint8_t>)> onData;
  // The most body bytes kept in the response (not streamed); a longer body
  // ends the transfer in Error with a text that says so. 0: no limit.
  std::size_t maxBodyBytes = 0;
};

struct HttpResponse {
  long status = 0;
  HttpHeaders headers;             // of the final response, in arrival order
  std::vector<std::uint8_t> body;  // empty when streamed
};

// A body that the request's limit stopped: the size seen (the announced
// length, or what had arrived when the limit was passed) and the limit.
struct BodyRefusal {
  std::uint64_t seenBytes = 0;
  std::size_t limitBytes = 0;
};

// One transfer, shared by the caller and the worker.
class HttpTransfer {
 public:
  HttpState State() const { return state.load(std::memory_order_acquire); }
  // Initial, Queued or Processing.
  bool IsPending() const;
  // The response once Finished; null otherwise.
  const HttpResponse* Response() const;
  // The client's error text once Error (or a time-out or abort).
  std::string Error() const;
  // Set when the transfer ended in Error because the body passed maxBodyBytes.
  std::optional<BodyRefusal> RefusedBody() const;
  // Stops the transfer as soon as the worker sees it; a finished one stays.
  void Abort() { abortRequested.store(true, std::memory_order_release); }
  // Blocks until the transfer is no longer pending or `limit` passed (tools and tests).
  bool WaitFor(std::chrono::milliseconds limit) const;

 private:
  friend class HttpClient;
  friend struct ActiveTransfer;
  void Finish(HttpState final, std::string errorText, std::optional<BodyRefusal> refused = std::nullopt);

  std::atomic<HttpState> state{HttpState::Initial};
  std::atomic<bool> abortRequested{false};
  mutable std::mutex lock;
  mutable std::condition_variable done;
  // Written by the worker before the final state is published, read after.
  std::string error;
  std::optional<BodyRefusal> refusedBody;
  HttpResponse response;
};

class HttpClient {
 public:
  // The process-wide client; its worker starts on first use.
  static HttpClient& Shared();

  HttpClient();
  ~HttpClient();  // aborts what is left and stops the worker
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // A request with no "User-Agent" header of its own is sent with this one
  // (process-wide; empty: none). Set once at start-up.
  static void SetDefaultUserAgent(std::string userAgent);
  static std::string DefaultUserAgent();

  std::shared_ptr<HttpTransfer> Send(HttpRequest request);

  struct Worker;

 private:
  std::unique_ptr<Worker> worker;
};

}  // namespace CorvaneKit::Network
