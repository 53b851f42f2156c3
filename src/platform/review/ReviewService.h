#pragma once
// The app store's in-app review flow of this build: a client asks for a
// review ticket, then launches the flow with it. Both requests complete on
// the service's own thread; the operation they answer is polled (IsDone) by
// the caller's routine. Nothing is shown on a desktop: a launch is recorded.
// A test or a person sets the error each step answers.
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace CorvaneKit::Review {

enum class ReviewErrorCode {
  NoError = 0,
  PlayStoreNotFound,
  NoActiveNetwork,
  ErrorRequestingFlow,
  ErrorLaunchingFlow,
  ErrorUnknown,
};
const char* ReviewErrorName(ReviewErrorCode code);

// A prepared review ticket; serves one launch.
struct PlayReviewInfo {
  int ticket = 0;
};

// One asynchronous request; completes once, from the service thread.
template <class T>
class ReviewOperation {
 public:
  bool IsDone() const {
    std::lock_guard lock(mutex_);
    return done_;
  }
  ReviewErrorCode Error() const {
    std::lock_guard lock(mutex_);
    return error_;
  }
  std::optional<T> Result() const {
    std::lock_guard lock(mutex_);
    return result_;
  }
  void Complete(ReviewErrorCode error, std::optional<T> result) {
    std::lock_guard lock(mutex_);
    error_ = error;
    result_ = std::move(result);
    done_ = true;
  }

 private:
  mutable std::mutex mutex_;
  bool done_ = false;
  ReviewErrorCode error_ = ReviewErrorCode::NoError;
  std::optional<T> result_;
};

struct LaunchDone {};

class ReviewManagerClient {
 public:
  std::shared_ptr<ReviewOperation<PlayReviewInfo>> RequestReviewFlow();
  std::shared_ptr<ReviewOperation<LaunchDone>> LaunchReviewFlow(const PlayReviewInfo& info);

  // ---- the service's side (tests, tools) ----
  static void SetRequestError(ReviewErrorCode code);
  static void SetLaunchError(ReviewErrorCode code);
  static int Requests();
  // Tickets launched, in order.
  static int Launches();
  static std::optional<int> LastLaunchedTicket();
  static bool WaitIdle(std::chrono::milliseconds limit = std::chrono::seconds(30));
  static void Reset();
};

}  // namespace CorvaneKit::Review
