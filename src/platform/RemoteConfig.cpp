#include "platform/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Threads.h"
#include "engine/World.h"

namespace CorvaneKit {

namespace {

struct Service {
  std::mutex lock;
  std::shared_ptr<RemoteConfigBackend> backend;
  std::map<std::string, std::string> fetched;
  std::map<std::string, std::string> active;
  bool hasFetched = false;   // a successful fetch has values
  bool unactivated = false;  // the fetched set differs from the active one
  RemoteFetchInfo info;
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  std::vector<Worker> workers;
  bool resetHooked = false;
  bool warnedNoBackend = false;
};

// Joins the workers whose fetch is over (called under the lock).
void ReapFinished(Service& s) {
  for (auto it = s.workers.begin(); it != s.workers.end();) {
    if (it->finished->load()) {
      it->thread.join();
      it = s.workers.erase(it);
    } else {
      ++it;
    }
  }
}

struct ServiceHolder {
  Service service;
  // A fetch still running at exit finishes before the process ends.
  ~ServiceHolder() {
    for (auto& w : service.workers)
      if (w.thread.joinable()) w.thread.join();
  }
};

Service& S() {
  static ServiceHolder holder;
  Service& service = holder.service;
  if (!service.resetHooked) {
    service.resetHooked = true;
    engine::World::AddResetHook([] { RemoteConfig::Reset(); });
  }
  return service;
}

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Records a reply on the main thread.
void Record(const RemoteFetchReply& reply) {
  Service& s = S();
  std::lock_guard guard(s.lock);
  s.info.lastFetchStatus = reply.status;
  s.info.lastFailureReason = reply.failureReason;
  s.info.throttledEndTimeMs = reply.throttledEndTimeMs;
  if (reply.outcome == RemoteFetchOutcome::Completed && reply.status == RemoteFetchStatus::Success) {
    s.fetched = reply.values;
    s.hasFetched = true;
    s.unactivated = true;
    s.info.fetchTimeMs = NowMs();
  }
}

}  // namespace

const char* FailureReasonName(RemoteFetchFailureReason reason) {
  switch (reason) {
    case RemoteFetchFailureReason::None: return "None";
    case RemoteFetchFailureReason::Throttled: return "Throttled";
    case RemoteFetchFailureReason::Error: return "Error";
    case RemoteFetchFailureReason::Invalid: return "Invalid";
  }
  return "Unknown";
}

RemoteFetchReply StaticRemoteConfigBackend::Fetch() {
  std::lock_guard guard(lock_);
  ++fetchCount_;
  return reply_;
}

void StaticRemoteConfigBackend::SetReply(RemoteFetchReply reply) {
  std::lock_guard guard(lock_);
  reply_ = std::move(reply);
}

int StaticRemoteConfigBackend::FetchCount() const {
  std::lock_guard guard(lock_);
  return fetchCount_;
}

void RemoteConfig::SetBackend(std::shared_ptr<RemoteConfigBackend> backend) {
  Service& s = S();
  std::lock_guard guard(s.lock);
  s.backend = std::move(backend);
}

std::shared_ptr<RemoteFetchTask> RemoteConfig::FetchAsync(int64_t cacheAgeSeconds, Completion onComplete) {
  Service& s = S();
  auto task = std::make_shared<RemoteFetchTask>();
  std::shared_ptr<RemoteConfigBackend> backend;
  bool cached = false;
  {
    std::lock_guard guard(s.lock);
    backend = s.backend;
    cached = cacheAgeSeconds > 0 && s.hasFetched && NowMs() - s.info.fetchTimeMs < cacheAgeSeconds * 1000;
    if (!backend && !cached && !s.warnedNoBackend) {
      s.warnedNoBackend = true;
      engine::Debug::LogWarning("[remote config] no remote-configuration service is installed; fetches fail");
    }
  }
  auto finish = [task, onComplete = std::move(onComplete)](std::optional<RemoteFetchReply> reply) {
    if (reply) {
      Record(*reply);
      task->outcome_ = reply->outcome;
    }
    task->done_ = true;
    if (onComplete) onComplete(*task);
  };
  if (cached) {
    // The service answers from its cache: the last status stays a success.
    engine::MainThreadDispatcher::Post([finish] { finish(std::nullopt); });
    return task;
  }
  auto finished = std::make_shared<std::atomic<bool>>(false);
  std::thread worker([backend, finish, finished]() mutable {
    RemoteFetchReply reply;
    if (backend) {
      try {
        reply = backend->Fetch();
      } catch (const std::exception&) {
        reply = RemoteFetchReply{RemoteFetchOutcome::Faulted, RemoteFetchStatus::Failure,
                                 RemoteFetchFailureReason::Error, 0, {}};
      }
    } else {
      reply = RemoteFetchReply{RemoteFetchOutcome::Faulted, RemoteFetchStatus::Failure, RemoteFetchFailureReason::Error,
                               0, {}};
    }
    engine::MainThreadDispatcher::Post([finish, reply = std::move(reply)] { finish(reply); });
    *finished = true;
  });
  std::lock_guard guard(s.lock);
  ReapFinished(s);
  s.workers.push_back({std::move(worker), std::move(finished)});
  return task;
}

bool RemoteConfig::Activate() {
  Service& s = S();
  std::lock_guard guard(s.lock);
  if (!s.unactivated) return false;
  s.active = s.fetched;
  s.unactivated = false;
  return true;
}

std::string RemoteConfig::GetString(const std::string& key) {
  Service& s = S();
  std::lock_guard guard(s.lock);
  auto it = s.active.find(key);
  return it == s.active.end() ? std::string() : it->second;
}

std::vector<std::string> RemoteConfig::Keys() {
  Service& s = S();
  std::lock_guard guard(s.lock);
  std::vector<std::string> keys;
  keys.reserve(s.active.size());
  for (const auto& entry : s.active) keys.push_back(entry.first);
  return keys;
}

bool RemoteConfig::GetBool(const std::string& key) {
  std::string v = GetString(key);
  auto begin = v.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return false;
  v = v.substr(begin, v.find_last_not_of(" \t\r\n") - begin + 1);
  std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return v == "true" || v == "1" || v == "yes" || v == "on";
}

RemoteFetchInfo RemoteConfig::Info() {
  Service& s = S();
  std::lock_guard guard(s.lock);
  return s.info;
}

void RemoteConfig::JoinWorkers() {
  Service& s = S();
  std::vector<Service::Worker> workers;
  {
    std::lock_guard guard(s.lock);
    workers.swap(s.workers);
  }
  for (auto& w : workers)
    if (w.thread.joinable()) w.thread.join();
}

void RemoteConfig::Reset() {
  JoinWorkers();
  Service& s = S();
  std::lock_guard guard(s.lock);
  s.backend.reset();
  s.fetched.clear();
  s.active.clear();
  s.hasFetched = false;
  s.unactivated = false;
  s.info = {};
  s.resetHooked = false;
  s.warnedNoBackend = false;
  FirebaseState::Initialized = false;
}

}  // namespace CorvaneKit
