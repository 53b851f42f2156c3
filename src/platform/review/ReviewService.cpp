/*
 * Answers review requests from jobs posted to a service thread, while the caller holds a shared
 * operation object and polls it. The configured errors, counters and last ticket sit in one state
 * that callers and jobs share under one lock. A launch takes the ticket that an earlier request
 * handed out.
 */
#include "platform/review/ReviewService.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/ServiceThread.h"

namespace CorvaneKit::Review {

namespace {

struct State {
  ReviewErrorCode requestError = ReviewErrorCode::NoError;
  ReviewErrorCode launchError = ReviewErrorCode::NoError;
  int requests = 0, launches = 0, nextTicket = 0;
  std::optional<int> lastLaunched;
};

using Service = Platform::ServiceState<State, &ReviewManagerClient::Reset>;
std::mutex& Lock() { return Service::Lock(); }
// Takes no lock itself; code that reads or writes the fields holds Lock() around the access.
State& S() { return Service::Get(); }
Platform::ServiceThread& Thread() { return Service::Thread(); }

}  // namespace

const char* ReviewErrorName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::NoActiveNetwork: return "NoActiveNetwork";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    case ReviewErrorCode::ErrorUnknown: return "ErrorUnknown";
  }
  return "ErrorUnknown";
}

std::shared_ptr<ReviewOperation<PlayReviewInfo>> ReviewManagerClient::RequestReviewFlow() {
  auto op = std::make_shared<ReviewOperation<PlayReviewInfo>>();
  S();
  // The job shares ownership of the operation, so it can still complete it after the caller has
  // dropped its pointer.
  Thread().Post([op] {
    ReviewErrorCode error;
    int ticket = 0;
    {
      std::lock_guard lock(Lock());
      ++S().requests;
      error = S().requestError;
      // A failed request is counted but uses up no ticket: one failure and then one success give
      // requests 2 and ticket 1. Ticket 0 is never issued.
      if (error == ReviewErrorCode::NoError) ticket = ++S().nextTicket;
    }
    if (error == ReviewErrorCode::NoError) op->Complete(error, PlayReviewInfo{ticket});
    else op->Complete(error, std::nullopt);
  });
  return op;
}

std::shared_ptr<ReviewOperation<LaunchDone>> ReviewManagerClient::LaunchReviewFlow(const PlayReviewInfo& info) {
  auto op = std::make_shared<ReviewOperation<LaunchDone>>();
  S();
  Thread().Post([op, info] {
    ReviewErrorCode error;
    {
      std::lock_guard lock(Lock());
      error = S().launchError;
      if (error == ReviewErrorCode::NoError) {
        ++S().launches;
        S().lastLaunched = info.ticket;
      }
    }
    engine::Debug::Log(std::string("[review] review sheet launched: ") + ReviewErrorName(error));
    // Unlike a failed request, a failed launch still carries a result, so callers must judge by
    // Error() and not by whether Result() is set.
    op->Complete(error, LaunchDone{});
  });
  return op;
}

void ReviewManagerClient::SetRequestError(ReviewErrorCode code) {
  std::lock_guard lock(Lock());
  S().requestError = code;
}
void ReviewManagerClient::SetLaunchError(ReviewErrorCode code) {
  std::lock_guard lock(Lock());
  S().launchError = code;
}
int ReviewManagerClient::Requests() {
  std::lock_guard lock(Lock());
  return S().requests;
}
int ReviewManagerClient::Launches() {
  std::lock_guard lock(Lock());
  return S().launches;
}
std::optional<int> ReviewManagerClient::LastLaunchedTicket() {
  std::lock_guard lock(Lock());
  return S().lastLaunched;
}
bool ReviewManagerClient::WaitIdle(std::chrono::milliseconds limit) { return Thread().WaitIdle(limit); }

void ReviewManagerClient::Reset() {
  // The wait comes before the lock because the jobs take the same lock; waiting while holding it
  // would block them. If the wait fails, the state is cleared all the same.
  if (!Thread().WaitIdle()) engine::Debug::LogError("[review] the service thread did not settle before a reset");
  std::lock_guard lock(Lock());
  S() = State{};
}

}  // namespace CorvaneKit::Review
