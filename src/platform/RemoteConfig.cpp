/*
 * Carries key and text values from a backend to readers through two sets, fetched and active, kept
 * under one lock in a single Service. FetchAsync either reuses the fetched set or posts the
 * backend call to the worker; the reply then goes to the main thread, where Record stores it
 * before the task is marked done and the callback runs. Activate copies fetched to active, the set
 * the getters read, so the order is fetch, completion, Activate, read.
 */
#include "platform/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Threads.h"
#include "engine/World.h"
#include "platform/ServiceThread.h"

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
  bool resetHooked = false;
  bool warnedNoBackend = false;
  // The backend's calls run here, in order, on one long-lived worker: a
  // scene load fetches again each time, and a thread each would be made
  // and ended for every fetch. Declared last, so at exit a fetch still
  // running finishes (the worker drains its queue) before the rest goes.
  Platform::ServiceThread worker;
};

Service& S() {
  static Service service;
  // Reset lowers resetHooked, so the first use after a reset hooks the next one.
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
  // A failed reply updates the status but leaves the values and fetchTimeMs alone, so the last
  // good set keeps its own cache age.
  if (reply.outcome == RemoteFetchOutcome::Completed && reply.status == RemoteFetchStatus::Success) {
    s.fetched = reply.values;
    s.hasFetched = true;
    // Raised without comparing values, so activating an identical set still returns true.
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
    // With an age of 60, a set fetched 59,999 ms ago is reused and one 60,000 ms old is not; zero
    // or a negative age goes to the backend.
    cached = cacheAgeSeconds > 0 && s.hasFetched && NowMs() - s.info.fetchTimeMs < cacheAgeSeconds * 1000;
    if (!backend && !cached && !s.warnedNoBackend) {
      s.warnedNoBackend = true;
      engine::Debug::LogWarning("[remote config] no remote-configuration service is installed; fetches fail");
    }
  }
  // Ends both paths on the main thread. outcome_ is written before the atomic done_, so a thread
  // that sees IsDone true reads the final outcome. An empty reply means a cache hit: Record is
  // skipped and the task keeps its default outcome, Completed.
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
  // The job holds its own reference to the backend, so SetBackend can replace it while Fetch runs
  // without ending its life.
  s.worker.Post([backend, finish]() mutable {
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
  });
  return task;
}

bool RemoteConfig::Activate() {
  Service& s = S();
  std::lock_guard guard(s.lock);
  // Also the result after a cached fetch whose set is already active, so false does not mean that
  // a fetch failed.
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
  // For " Yes\n" begin is 1 and the last kept index is 3, so 3 characters remain and compare as
  // "yes".
  v = v.substr(begin, v.find_last_not_of(" \t\r\n") - begin + 1);
  std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return v == "true" || v == "1" || v == "yes" || v == "on";
}

RemoteFetchInfo RemoteConfig::Info() {
  Service& s = S();
  std::lock_guard guard(s.lock);
  return s.info;
}

// Must not be called from Fetch: the worker counts as busy until Fetch returns, so the loop would
// not end.
void RemoteConfig::JoinWorkers() {
  // Until every fetch posted so far has run; a backend that never returns
  // holds this as a join of its thread would.
  while (!S().worker.WaitIdle(std::chrono::seconds(30))) {
  }
}

void RemoteConfig::Reset() {
  // Waits before taking the lock, since a backend that reads a value during Fetch needs that lock
  // to finish.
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
