#pragma once
// The publisher pre-bid service of this build: a bid request for a slot
// answers with a bid response text or an error text, on the service's own
// callback thread. A test queues the answers (success at first) and reads the
// requests it made.
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace CorvaneKit::Ads {

class CallbackThread;

class PrebidService {
 public:
  // Process-wide; a world reset drops its state and pending callbacks.
  static PrebidService& Instance();

  enum class SlotKind { Interstitial, Video, Banner };
  using SuccessHandler = std::function<void(const std::string& bidResponse)>;
  using FailureHandler = std::function<void(const std::string& error)>;

  // ---- the SDK surface ----
  void Initialize(std::string appId);
  void SetTestMode(bool testMode);
  void EnableLogging(bool logging);
  void SetMediationNetwork(std::string network);
  bool IsTestMode() const;
  // Width and height are 0 for an interstitial slot. Without Initialize the request fails.
  void RequestBid(SlotKind kind, const std::string& slotId, int width, int height, SuccessHandler onSuccess,
                  FailureHandler onFailure);

  // ---- test control and records ----
  void QueueAnswer(bool success);
  struct Request {
    SlotKind kind = SlotKind::Interstitial;
    std::string slotId;
    int width = 0, height = 0;
  };
  std::vector<Request> Requests() const;
  bool Initialized() const;
  std::string AppId() const;
  std::string MediationNetwork() const;
  bool LoggingEnabled() const;
  bool WaitIdle(std::chrono::milliseconds timeout = std::chrono::seconds(30));

  PrebidService(const PrebidService&) = delete;
  PrebidService& operator=(const PrebidService&) = delete;
  ~PrebidService();

 private:
  PrebidService();
  mutable std::mutex mutex_;
  std::string appId_, network_;
  bool initialized_ = false, testMode_ = true, logging_ = true;
  std::deque<bool> answers_;
  std::vector<Request> requests_;
  int nextBid_ = 1;
  std::unique_ptr<CallbackThread> thread_;
};

}  // namespace CorvaneKit::Ads
