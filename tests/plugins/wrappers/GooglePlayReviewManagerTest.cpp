/*
 * Runs the in-app review flow against a store client whose errors and launch count the tests
 * control. Prepare fetches a ticket, OpenReview spends it, and Settle must follow each call
 * because the store answers from another thread.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "lobby/support/RateUsSeams.h"
#include "platform/review/ReviewService.h"
#include "plugins/wrappers/GooglePlayReviewManager.h"
#include "support/engine/WorldTest.h"

namespace wrapperstest {
namespace {

using Corvane::GooglePlayReviewManager;
using CorvaneKit::Review::ReviewErrorCode;
using CorvaneKit::Review::ReviewManagerClient;

// The log handler is replaced so tests can search the messages. TearDown clears both the service
// and the handler, which are process-wide.
class ReviewTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    Corvane::InstallReviewService();
  }
  void TearDown() override {
    Corvane::RateUsServices::SetReview(nullptr);
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  // The store answers on its own thread; the routine picks it up next frame.
  static void Settle() {
    // Three rounds of waiting and stepping leave room for a routine that needs more than one
    // answer or frame.
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(ReviewManagerClient::WaitIdle());
      Step();
    }
  }
  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

TEST_F(ReviewTest, APreparedTicketOpensTheReviewOnceThroughTheRateUsService) {
  Corvane::RateUsServices::Review().Prepare();
  Settle();
  EXPECT_TRUE(GooglePlayReviewManager::Instance()->HasPreparedReview());
  Corvane::RateUsServices::Review().OpenReview();
  Settle();
  EXPECT_EQ(ReviewManagerClient::Launches(), 1);
  EXPECT_FALSE(GooglePlayReviewManager::Instance()->HasPreparedReview()) << "a ticket serves once";

  // With the ticket spent, a second call only logs a message and the launch count stays at 1.
  Corvane::RateUsServices::Review().OpenReview();
  Settle();
  EXPECT_EQ(ReviewManagerClient::Launches(), 1);
  EXPECT_TRUE(log->Contains("no review flow is prepared"));
}

TEST_F(ReviewTest, StoreErrorsAreLoggedByNameAndKeepNothing) {
  ReviewManagerClient::SetRequestError(ReviewErrorCode::PlayStoreNotFound);
  GooglePlayReviewManager::Instance()->Prepare();
  Settle();
  EXPECT_FALSE(GooglePlayReviewManager::Instance()->HasPreparedReview());
  EXPECT_TRUE(log->Contains("PlayStoreNotFound"));

  // The request error is cleared first, so this Prepare gets a ticket and the failure comes from
  // the launch step alone.
  ReviewManagerClient::SetRequestError(ReviewErrorCode::NoError);
  ReviewManagerClient::SetLaunchError(ReviewErrorCode::ErrorLaunchingFlow);
  GooglePlayReviewManager::Instance()->Prepare();
  Settle();
  GooglePlayReviewManager::Instance()->OpenReview();
  Settle();
  EXPECT_EQ(ReviewManagerClient::Launches(), 0);
  EXPECT_FALSE(GooglePlayReviewManager::Instance()->HasPreparedReview()) << "cleared after a failed launch too";
  EXPECT_TRUE(log->Contains("ErrorLaunchingFlow"));
}

}  // namespace
}  // namespace wrapperstest
