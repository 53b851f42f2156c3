#pragma once
// The app store's in-app review prompt: Prepare asks the store for a review
// ticket and keeps it; OpenReview launches the review flow with it (a ticket
// serves once). Errors are logged by name and swallowed; the caller cannot
// tell. Main thread; the requests complete on the store's thread and the
// routines poll them frame by frame.
#include <memory>
#include <optional>

#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "platform/review/ReviewService.h"

namespace Corvane {

class GooglePlayReviewManager : public Manager<GooglePlayReviewManager> {
 public:
  void Prepare();
  void OpenReview();

  bool HasPreparedReview() const { return _playReviewInfo.has_value(); }

 protected:
  void InitImmediately() override;

 private:
  engine::Routine PrepareRoutine();
  engine::Routine OpenReviewRoutine();

  std::unique_ptr<CorvaneKit::Review::ReviewManagerClient> _reviewManager;
  std::optional<CorvaneKit::Review::PlayReviewInfo> _playReviewInfo;
};

// Fills the rate-us window's review service with this manager.
void InstallReviewService();

}  // namespace Corvane
