/*
 * Runs the two steps of the in-app review as routines that wait for the store without blocking.
 * PrepareRoutine leaves its ticket in _playReviewInfo and OpenReviewRoutine uses it up, so Prepare
 * must have finished before OpenReview can do anything. ReviewService passes the rate-us window's
 * calls on to the manager.
 */
#include "plugins/wrappers/GooglePlayReviewManager.h"

#include "engine/Log.h"
#include "lobby/support/RateUsSeams.h"

namespace Corvane {

namespace {

using CorvaneKit::Review::ReviewErrorCode;
using CorvaneKit::Review::ReviewErrorName;

class ReviewService : public IInAppReview {
 public:
  void Prepare() override { GooglePlayReviewManager::Instance()->Prepare(); }
  void OpenReview() override { GooglePlayReviewManager::Instance()->OpenReview(); }
};

}  // namespace

// _reviewManager is null until this has run, and both routines dereference it unchecked.
void GooglePlayReviewManager::InitImmediately() {
  _reviewManager = std::make_unique<CorvaneKit::Review::ReviewManagerClient>();
}

void GooglePlayReviewManager::Prepare() { StartRoutine(PrepareRoutine()); }
void GooglePlayReviewManager::OpenReview() { StartRoutine(OpenReviewRoutine()); }

engine::Routine GooglePlayReviewManager::PrepareRoutine() {
  // The owner stays in this frame; the wait holds a plain pointer.
  auto request = _reviewManager->RequestReviewFlow();
  auto* pending = request.get();
  co_await engine::WaitUntil{[pending] { return pending->IsDone(); }};
  if (request->Error() != ReviewErrorCode::NoError) {
    engine::Debug::LogError(std::string("[review] requesting a review flow failed: ") +
                            ReviewErrorName(request->Error()));
    co_return;
  }
  // Reached only on success; after an error the earlier value of _playReviewInfo, if any, stays.
  _playReviewInfo = request->Result();
}

engine::Routine GooglePlayReviewManager::OpenReviewRoutine() {
  if (!_playReviewInfo) {
    engine::Debug::LogError("[review] no review flow is prepared");
    co_return;
  }
  auto launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
  auto* pending = launch.get();
  co_await engine::WaitUntil{[pending] { return pending->IsDone(); }};
  // Cleared before the error is looked at, so a failed launch also uses up the ticket and needs a
  // new Prepare.
  _playReviewInfo.reset();  // a ticket serves once
  if (launch->Error() != ReviewErrorCode::NoError)
    engine::Debug::LogError(std::string("[review] launching the review flow failed: ") +
                            ReviewErrorName(launch->Error()));
}

void InstallReviewService() {
  // Static because SetReview is given its address, which must stay valid after this function
  // returns.
  static ReviewService service;
  RateUsServices::SetReview(&service);
}

}  // namespace Corvane
