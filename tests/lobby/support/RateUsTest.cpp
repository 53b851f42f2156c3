// The rate-us prompt: when it is due, what each answer records, and that the
// lobby pop-up queue goes on only when the prompt is closed without an answer.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/CommonUtilsLevels.h"
#include "lobby/support/ContactUsController.h"
#include "lobby/support/RateUsController.h"
#include "lobby/support/RateUsModel.h"
#include "lobby/support/RateUsSeams.h"
#include "lobby/support/SupportFixture.h"
#include "world/ClientMgr.h"

namespace supporttest {
namespace {

using Corvane::ContactUsController;
using Corvane::RateUsController;
using Corvane::RateUsModel;

// Milliseconds: 24 hours of 3,600,000 each.
constexpr int64_t kDay = 86'400'000;
// A whole number of days since the epoch falls on a UTC midnight, which is what the day checks
// below depend on.
constexpr int64_t kMonday = 20'000 * kDay;  // 00:00 UTC

// One object plays both services and counts the calls, so a test can compare what an answer set
// off without a real review or ad service.
class RecordingReview : public Corvane::IInAppReview, public Corvane::IRateUsAds {
 public:
  void Prepare() override { ++prepared; }
  void OpenReview() override { ++opened; }
  void SetSpecialOrder() override { ++specialOrders; }
  int prepared = 0, opened = 0, specialOrders = 0;
};

class RateUsTest : public SupportFixture {
 protected:
  void SetUp() override {
    SupportFixture::SetUp();
    // The clock looks at now on each call, so a test moves time by assigning the member.
    RateUsModel::SetClock([this] { return now; });
    Corvane::RateUsServices::SetReview(&review);
    Corvane::RateUsServices::SetAds(&review);
    CommonUtils::LevelPassed(1022);  // the sample's unlock level
  }
  // The services were given pointers to a member of this test, so they are cleared before it is
  // destroyed.
  void TearDown() override {
    Corvane::RateUsServices::SetReview(nullptr);
    Corvane::RateUsServices::SetAds(nullptr);
    SupportFixture::TearDown();
  }
  static void Won(bool won) { ClientMgr::Instance()->SetIsLastLevelSuccess(won); }
  static bool Due() { return RateUsModel::Instance().ShouldPopUpRateUs(); }
  static RateUsController* Prompt() {
    return Windows().GetUIWindow<RateUsController>(RateUsModel::kWindowPath);
  }
  static bool PromptOpen() { return Windows().IsWindowOpen(RateUsModel::kWindowPath); }
  // The lobby check: due, then opened.
  bool CheckAndPop() {
    if (!Due()) return false;
    EXPECT_TRUE(RateUsModel::Instance().PopUpRateUs());
    Step();
    return true;
  }

  int64_t now = kMonday + 10 * 3'600'000;  // Monday 10:00 UTC
  RecordingReview review;
};

TEST_F(RateUsTest, DueAfterAWinPastTheUnlockLevelOncePerUtcDay) {
  Won(false);
  EXPECT_FALSE(Due()) << "after a lost level";
  Won(true);
  EXPECT_TRUE(Due());
  EXPECT_TRUE(RateUsModel::Instance().IsFirstPop);
  EXPECT_TRUE(Due()) << "the check leaves the won-level flag set";
  EXPECT_TRUE(ClientMgr::Instance()->GetLastLevelSuccess());

  ASSERT_TRUE(CheckAndPop());
  // Opening the prompt stamps the time, even before it is answered; the once-a-day rule is
  // measured from this value.
  EXPECT_EQ(Cook().RateUsData->LastPopUpTime(), now);
  Tap(Prompt(), "RateUs/close");
  Step();
  EXPECT_FALSE(RateUsModel::Instance().IsFirstPop) << "cleared when the prompt closed";

  // The prompt was shown at 10:00. At 23:59 it is still not due, but at 00:00, just 14 hours after
  // it was shown, it is: the rule compares UTC days and does not wait 24 hours.
  struct Case {
    int64_t at;
    bool won, due;
  } later[] = {
      {kMonday + 23 * 3'600'000 + 59 * 60'000, true, false},  // 23:59 the same UTC day
      {kMonday + kDay, false, false},                         // the next day, after a lost level
      {kMonday + kDay, true, true},                           // 00:00 the next day, after a win
  };
  for (const Case& c : later) {
    now = c.at;
    Won(c.won);
    EXPECT_EQ(Due(), c.due) << c.at;
  }
  EXPECT_FALSE(RateUsModel::Instance().IsFirstPop) << "not the first pop any more";
}

TEST_F(RateUsTest, NeverDueBeforeTheUnlockLevel) {
  // SetUp has already passed the unlock level, and the reset discards that. Services and clock are
  // then set up anew. Each round has a new day and a win, which leaves the level as the one thing
  // holding the prompt back.
  engine::World::Reset();
  testsupport::BootLevelServices(0);
  RateUsModel::SetClock([this] { return now; });
  for (int day = 0; day < 3; ++day) {
    now += kDay;
    Won(true);
    EXPECT_FALSE(Due());
  }
}

TEST_F(RateUsTest, OnlyTheCloseButtonLetsTheQueueGoOnAndRateOrLaterEndThePrompt) {
  struct Case {
    const char* button;
    bool finished;
    int reviews;
    const char* queueAfter;  // what the prompt's close did to the pop-up queue
  } cases[] = {{"RateUs/close", false, 0, "continue"},
               {"RateUs/FirstButton", true, 1, "break"},
               {"RateUs/LaterButton", true, 0, "break"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Cook().RateUsData->Finished = false;
    // The rows run at the same now, so without clearing the time the second row would fall on a
    // day that already had its prompt.
    Cook().RateUsData->LastPopUpTime = 0;
    // Assigning in place zeroes the counters while the object keeps its address, so the pointers
    // given to the services stay valid.
    review = {};
    queue.clear();
    Won(true);
    ASSERT_TRUE(CheckAndPop());
    // The review is prepared when the prompt opens, before any answer is known, so the count is 1
    // in each row.
    EXPECT_EQ(review.prepared, 1);
    auto* button = Node(Prompt(), c.button)->GetComponent<engine::Button>();
    button->Press();
    button->Press();  // a double tap answers once
    Step();
    EXPECT_FALSE(PromptOpen());
    EXPECT_EQ(Cook().RateUsData->Finished(), c.finished);
    EXPECT_EQ(review.opened, c.reviews);
    // Rating sets off both the review and the special order; the other two buttons set off
    // neither.
    EXPECT_EQ(review.specialOrders, c.reviews);
    EXPECT_FALSE(RateUsModel::Instance().IsFirstPop);
    ASSERT_FALSE(queue.empty());
    EXPECT_EQ(queue.front(), c.queueAfter);
    // The first entry alone would miss a later "continue", so the whole queue is counted.
    EXPECT_EQ(std::count(queue.begin(), queue.end(), "continue"), std::string(c.queueAfter) == "continue" ? 1 : 0);
    if (std::string(c.button) == "RateUs/LaterButton") {
      // The chat took over; closing it does not resume the queue either.
      ASSERT_TRUE(Windows().IsWindowOpen(ContactUsController::kPath));
      Tap(Windows().GetUIWindow<ContactUsController>(ContactUsController::kPath), "ContactUs/Title/close");
      Step();
      EXPECT_FALSE(Windows().IsWindowOpen(ContactUsController::kPath));
      EXPECT_EQ(std::count(queue.begin(), queue.end(), "continue"), 0);
    }
    // Finished prompts never come again; a closed one waits for the next day.
    now += kDay;
    // A new day and a win meet the other conditions, so the result depends on Finished alone.
    Won(true);
    EXPECT_EQ(Due(), !c.finished);
    now -= kDay;
    Windows().CloseAllWindows(true);
    Step();
  }
}

TEST_F(RateUsTest, TheLobbyChecksNextRoutineIsKeptAndOtherArgumentsRefused) {
  bool ran = false;
  // Declared as std::function because a lambda handed over directly would have a type of its own.
  std::function<void()> next = [&ran] { ran = true; };
  ASSERT_TRUE(RateUsModel::Instance().PopUpRateUs({next}));
  ASSERT_TRUE(Prompt()->NextCheckIEnumerator);
  Tap(Prompt(), "RateUs/close");
  Step();
  EXPECT_FALSE(ran) << "kept, not started";
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  // A wrong argument doesn't stop the prompt: it opens and the call returns true, but no routine
  // is kept and the log says why.
  ASSERT_TRUE(RateUsModel::Instance().PopUpRateUs({42}));
  engine::Debug::SetHandler(nullptr);
  EXPECT_FALSE(Prompt()->NextCheckIEnumerator);
  EXPECT_TRUE(log->Contains("not the next check routine"));
}

}  // namespace
}  // namespace supporttest
