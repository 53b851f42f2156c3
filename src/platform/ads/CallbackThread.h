#pragma once
// The thread an outside service calls its listeners on: work posted here runs
// in order on one worker thread of the service's own, never on the main thread.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace CorvaneKit::Ads {

class CallbackThread {
 public:
  explicit CallbackThread(std::string name);
  // Drops what is still queued and joins the worker.
  ~CallbackThread();
  CallbackThread(const CallbackThread&) = delete;
  CallbackThread& operator=(const CallbackThread&) = delete;

  // Safe from any thread, also from the worker itself (runs after the current item).
  void Post(std::function<void()> work);
  // True once everything posted so far has run (or `timeout` passed: false).
  // Work posted by the running items counts too. Never call it from the worker.
  bool WaitIdle(std::chrono::milliseconds timeout);
  bool IsWorkerThread() const;

 private:
  void Run();

  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace CorvaneKit::Ads
