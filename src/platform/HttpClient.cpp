#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <thread>

#include "platform/Offline.h"

namespace CorvaneKit::Network {
namespace {

using Clock = std::chrono::steady_clock;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

void GlobalInit() {
  static const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)rc;
}

}  // namespace

const char* ToString(HttpState state) {
  switch (state) {
    case HttpState::Initial: return "Initial";
    case HttpState::Queued: return "Queued";
    case HttpState::Processing: return "Processing";
    case HttpState::Finished: return "Finished";
    case HttpState::Error: return "Error";
    case HttpState::Aborted: return "Aborted";
    case HttpState::ConnectionTimedOut: return "ConnectionTimedOut";
    case HttpState::TimedOut: return "TimedOut";
  }
  return "Unknown";
}

std::vector<std::string> HeaderValues(const HttpHeaders& headers, std::string_view name) {
  std::vector<std::string> values;
  for (const HttpHeader& header : headers)
    if (EqualsIgnoreCase(header.name, name)) values.push_back(header.value);
  return values;
}

bool HasHeader(const HttpHeaders& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const HttpHeader& header) { return EqualsIgnoreCase(header.name, name); });
}

bool HttpTransfer::IsPending() const {
  const HttpState s = State();
  return s == HttpState::Initial || s == HttpState::Queued || s == HttpState::Processing;
}

const HttpResponse* HttpTransfer::Response() const {
  return State() == HttpState::Finished ? &response : nullptr;
}

std::string HttpTransfer::Error() const {
  std::lock_guard guard(lock);
  return error;
}

bool HttpTransfer::WaitFor(std::chrono::milliseconds limit) const {
  std::unique_lock guard(lock);
  return done.wait_for(guard, limit, [this] { return !IsPending(); });
}

std::optional<BodyRefusal> HttpTransfer::RefusedBody() const {
  std::lock_guard guard(lock);
  return refusedBody;
}

void HttpTransfer::Finish(HttpState final, std::string errorText, std::optional<BodyRefusal> refused) {
  {
    std::lock_guard guard(lock);
    error = std::move(errorText);
    refusedBody = refused;
    state.store(final, std::memory_order_release);
  }
  done.notify_all();
}

// One transfer on the worker: the request, its curl handle and what has
// arrived so far. Only the worker touches it once it is handed over.
struct ActiveTransfer {
  std::shared_ptr<HttpTransfer> transfer;
  HttpRequest request;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  HttpResponse response;
  std::string rangeText;
  bool connected = false;
  Clock::time_point connectedAt;
  bool stoppedByReader = false;
  bool bodyTooLarge = false;
  std::uint64_t bodyBytesSeen = 0;  // when bodyTooLarge: what had arrived with the piece that passed the limit
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~ActiveTransfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (headerList != nullptr) curl_slist_free_all(headerList);
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto* active = static_cast<ActiveTransfer*>(self);
    const size_t length = size * count;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    if (active->request.onData) {
      if (!active->request.onData({bytes, length})) {
        active->stoppedByReader = true;
        return 0;  // makes curl end the transfer with a write error
      }
    } else {
      const std::size_t limit = active->request.maxBodyBytes;
      if (limit != 0 && length > limit - active->response.body.size()) {
        active->bodyTooLarge = true;
        active->bodyBytesSeen = static_cast<std::uint64_t>(active->response.body.size()) + length;
        return 0;
      }
      active->response.body.insert(active->response.body.end(), bytes, bytes + length);
    }
    return length;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* active = static_cast<ActiveTransfer*>(self);
    const size_t length = size * count;
    std::string_view line(data, length);
    if (line.starts_with("HTTP/")) {
      active->response.headers.clear();  // a new response (after an interim one) begins
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
      active->response.headers.push_back(
          {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    }
    return length;
  }

  // Runs once the connection is established or reused, before the request goes out.
  static int OnConnected(void* self, char*, char*, int, int) {
    auto* active = static_cast<ActiveTransfer*>(self);
    if (!active->connected) {
      active->connected = true;
      active->connectedAt = Clock::now();
    }
    return CURL_PREREQFUNC_OK;
  }

  void Configure() {
    easy = curl_easy_init();
    if (easy == nullptr) return;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &ActiveTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ActiveTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &ActiveTransfer::OnConnected);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    // A body announced longer than the limit is refused before it arrives.
    if (request.maxBodyBytes != 0 && !request.onData)
      curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));

    for (const HttpHeader& header : request.headers)
      headerList = curl_slist_append(headerList, (header.name + ": " + header.value).c_str());
    // No "Expect: 100-continue" round trip before larger bodies.
    headerList = curl_slist_append(headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);

    const std::string& method = request.method;
    if (method == "GET") {
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.empty() ? "" : reinterpret_cast<const char*>(request.body.data()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    if (request.rangeFirst) {
      rangeText = std::to_string(*request.rangeFirst) + "-";
      if (request.rangeLast) rangeText += std::to_string(*request.rangeLast);
      curl_easy_setopt(easy, CURLOPT_RANGE, rangeText.c_str());
    }
  }

  std::string ErrorText(CURLcode code) const {
    return errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
  }

  // Publishes the outcome of a transfer that curl ended.
  void Complete(CURLcode code) {
    if (code == CURLE_OK) {
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
      transfer->response = std::move(response);
      transfer->Finish(HttpState::Finished, {});
    } else if (bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      BodyRefusal refused{bodyBytesSeen, request.maxBodyBytes};
      if (!bodyTooLarge) {
        // Refused on its announced length, before any of it arrived.
        for (const std::string& value : HeaderValues(response.headers, "Content-Length")) {
          std::uint64_t announced = 0;
          const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), announced);
          if (ec == std::errc() && end == value.data() + value.size()) refused.seenBytes = announced;
        }
      }
      // Stopped for passing the limit, so it was at least one byte longer.
      refused.seenBytes = std::max<std::uint64_t>(refused.seenBytes, std::uint64_t{request.maxBodyBytes} + 1);
      transfer->Finish(HttpState::Error,
                       "reply body larger than " + std::to_string(request.maxBodyBytes) + " bytes; transfer stopped",
                       refused);
    } else if (stoppedByReader || code == CURLE_ABORTED_BY_CALLBACK) {
      transfer->Finish(HttpState::Aborted, "transfer stopped by its reader");
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      transfer->Finish(connected ? HttpState::TimedOut : HttpState::ConnectionTimedOut, ErrorText(code));
    } else {
      transfer->Finish(HttpState::Error, ErrorText(code));
    }
  }
};

struct HttpClient::Worker {
  CURLM* multi = nullptr;
  std::thread thread;
  std::mutex lock;
  std::vector<std::unique_ptr<ActiveTransfer>> incoming;  // guarded by lock
  bool stopping = false;                                  // guarded by lock
  std::vector<std::unique_ptr<ActiveTransfer>> active;    // worker thread only

  void Remove(std::vector<std::unique_ptr<ActiveTransfer>>::iterator it) {
    curl_multi_remove_handle(multi, (*it)->easy);
    active.erase(it);
  }

  // Aborts and time-outs that curl does not see for itself.
  void CheckLimits() {
    const auto now = Clock::now();
    for (auto it = active.begin(); it != active.end();) {
      ActiveTransfer& a = **it;
      if (a.transfer->abortRequested.load(std::memory_order_acquire)) {
        a.transfer->Finish(HttpState::Aborted, "transfer aborted");
      } else if (a.connected && a.request.timeout.count() > 0 && now - a.connectedAt > a.request.timeout) {
        a.transfer->Finish(HttpState::TimedOut,
                           "no complete response within " + std::to_string(a.request.timeout.count()) + " ms");
      } else {
        ++it;
        continue;
      }
      Remove(it);
    }
  }

  void Run() {
    while (true) {
      {
        std::lock_guard guard(lock);
        if (stopping) break;
        for (auto& a : incoming) {
          a->transfer->state.store(HttpState::Processing, std::memory_order_release);
          curl_multi_add_handle(multi, a->easy);
          active.push_back(std::move(a));
        }
        incoming.clear();
      }
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active.begin(), active.end(),
                               [&](const auto& a) { return a->easy == message->easy_handle; });
        if (it == active.end()) continue;
        (*it)->Complete(message->data.result);
        Remove(it);
      }
      CheckLimits();
      // Short waits while transfers run, so aborts and time-outs are seen promptly.
      curl_multi_poll(multi, nullptr, 0, active.empty() ? 1000 : 20, nullptr);
    }
    for (auto& a : active) {
      curl_multi_remove_handle(multi, a->easy);
      a->transfer->Finish(HttpState::Aborted, "http client stopped");
    }
    active.clear();
  }
};

HttpClient& HttpClient::Shared() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() : worker(std::make_unique<Worker>()) {
  GlobalInit();
  worker->multi = curl_multi_init();
  worker->thread = std::thread([w = worker.get()] { w->Run(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard guard(worker->lock);
    worker->stopping = true;
  }
  curl_multi_wakeup(worker->multi);
  worker->thread.join();
  for (auto& a : worker->incoming) a->transfer->Finish(HttpState::Aborted, "http client stopped");
  worker->incoming.clear();
  curl_multi_cleanup(worker->multi);
}

namespace {
std::mutex& UserAgentLock() {
  static std::mutex lock;
  return lock;
}
std::string& UserAgentSlot() {
  static std::string userAgent;
  return userAgent;
}
}  // namespace

void HttpClient::SetDefaultUserAgent(std::string userAgent) {
  std::lock_guard guard(UserAgentLock());
  UserAgentSlot() = std::move(userAgent);
}

std::string HttpClient::DefaultUserAgent() {
  std::lock_guard guard(UserAgentLock());
  return UserAgentSlot();
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
  if (!HasHeader(request.headers, "User-Agent"))
    if (std::string userAgent = DefaultUserAgent(); !userAgent.empty())
      request.headers.push_back({"User-Agent", std::move(userAgent)});
  auto transfer = std::make_shared<HttpTransfer>();
  if (IsOffline()) {
    transfer->Finish(HttpState::Error, "offline: no network traffic");
    return transfer;
  }
  auto active = std::make_unique<ActiveTransfer>();
  active->transfer = transfer;
  active->request = std::move(request);
  active->Configure();
  if (active->easy == nullptr) {
    transfer->Finish(HttpState::Error, "cannot create a transfer");
    return transfer;
  }
  transfer->state.store(HttpState::Queued, std::memory_order_release);
  {
    std::lock_guard guard(worker->lock);
    if (worker->stopping) {
      transfer->Finish(HttpState::Aborted, "http client stopped");
      return transfer;
    }
    worker->incoming.push_back(std::move(active));
  }
  curl_multi_wakeup(worker->multi);
  return transfer;
}

}  // namespace CorvaneKit::Network
