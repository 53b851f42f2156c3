#pragma once
// Our layer over the outside remote-configuration service.
//
// The service holds a set of key -> text values. `FetchAsync` asks for them
// with a maximum cache age: a set fetched less than that age ago is reused,
// otherwise the backend is asked. The backend calls run in order on one
// long-lived worker thread; each result is handed to the main thread, where
// the status is recorded and the completion callback runs (from the next
// frame's posted work). Fetched
// values are not visible until `Activate`: `GetString`/`GetBool` read only the
// activated set.
//
// The service itself is not part of this build. A `RemoteConfigBackend`
// installed with `SetBackend` answers fetches (tests install one); without a
// backend a fetch fails with reason Error and one warning is logged.
// `FirebaseState::Initialized` says whether the plug-in layer has made the
// service ready; readers skip remote values while it is false.
// A world reset clears values, status, backend and the ready flag.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace CorvaneKit {

// Set by the plug-in layer once the service's dependencies are resolved.
struct FirebaseState {
  static inline std::atomic<bool> Initialized{false};
};

enum class RemoteFetchStatus { None, Success, Failure, Pending };
enum class RemoteFetchFailureReason { None, Throttled, Error, Invalid };
enum class RemoteFetchOutcome { Completed, Faulted, Canceled };

const char* FailureReasonName(RemoteFetchFailureReason reason);

// What the backend answers to one fetch.
struct RemoteFetchReply {
  RemoteFetchOutcome outcome = RemoteFetchOutcome::Completed;
  RemoteFetchStatus status = RemoteFetchStatus::Success;
  RemoteFetchFailureReason failureReason = RemoteFetchFailureReason::None;
  int64_t throttledEndTimeMs = 0;    // when throttled: until when (ms since the epoch)
  std::map<std::string, std::string> values;  // when successful: the whole set
};

// The last fetch as the service reports it.
struct RemoteFetchInfo {
  RemoteFetchStatus lastFetchStatus = RemoteFetchStatus::None;
  RemoteFetchFailureReason lastFailureReason = RemoteFetchFailureReason::None;
  int64_t throttledEndTimeMs = 0;
  int64_t fetchTimeMs = 0;  // time of the last successful fetch, ms since the epoch
};

class RemoteConfigBackend {
 public:
  virtual ~RemoteConfigBackend() = default;
  // Runs on the worker thread.
  virtual RemoteFetchReply Fetch() = 0;
};

// A backend answering from a table set by its owner (tests, debug menus).
class StaticRemoteConfigBackend : public RemoteConfigBackend {
 public:
  RemoteFetchReply Fetch() override;
  // The answer to every later fetch (by default: success with no values).
  void SetReply(RemoteFetchReply reply);
  int FetchCount() const;

 private:
  mutable std::mutex lock_;
  RemoteFetchReply reply_;
  int fetchCount_ = 0;
};

// A fetch in flight; done once its result reached the main thread.
class RemoteFetchTask {
 public:
  bool IsDone() const { return done_.load(); }
  RemoteFetchOutcome Outcome() const { return outcome_; }

 private:
  friend class RemoteConfig;
  std::atomic<bool> done_{false};
  RemoteFetchOutcome outcome_ = RemoteFetchOutcome::Completed;
};

class RemoteConfig {
 public:
  using Completion = std::function<void(const RemoteFetchTask&)>;

  static void SetBackend(std::shared_ptr<RemoteConfigBackend> backend);

  // Starts a fetch; `onComplete` runs on the main thread after the result is
  // recorded. Reuses the fetched set when it is younger than `cacheAgeSeconds`.
  static std::shared_ptr<RemoteFetchTask> FetchAsync(int64_t cacheAgeSeconds, Completion onComplete);
  // Makes the fetched set the active one; false when nothing new was fetched.
  static bool Activate();

  // The activated value of a key; empty when there is none.
  static std::string GetString(const std::string& key);
  // The keys of the activated set, in order (a copy).
  static std::vector<std::string> Keys();
  // True when the activated value reads "true", "1", "yes" or "on" (any case).
  static bool GetBool(const std::string& key);
  static RemoteFetchInfo Info();

  // Waits until every fetch asked so far has run (their results stay posted).
  static void JoinWorkers();
  static void Reset();
};

}  // namespace CorvaneKit
