/*
 * Exercises the static Firebase service: token and message delivery, the dependency check and the
 * analytics records. Callbacks are queued to a service thread in call order, and WaitIdle has to
 * return before results are read. The state is shared by the whole process and ends with a world
 * reset.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/firebase/FirebaseService.h"
#include "support/engine/WorldTest.h"

namespace {

namespace FB = CorvaneKit::Firebase;
using FB::FirebaseService;

class FirebaseServiceTest : public testsupport::WorldTest {};

TEST_F(FirebaseServiceTest, CallbacksRunInOrderOnTheServiceThreadNeverTheCaller) {
  std::vector<std::string> heard;
  std::atomic<bool> offCaller{true};
  const auto caller = std::this_thread::get_id();
  FirebaseService::AddTokenReceived([&](const std::string& token) {
    if (std::this_thread::get_id() == caller || !FirebaseService::OnServiceThread()) offCaller = false;
    heard.push_back(token);
  });
  // Starts with a value other than the expected one, so a callback that never ran cannot pass for
  // a correct answer.
  FB::DependencyStatus answered = FB::DependencyStatus::UnavailableOther;
  FirebaseService::CheckAndFixDependenciesAsync([&](FB::DependencyStatus s) {
    if (std::this_thread::get_id() == caller) offCaller = false;
    answered = s;
  });
  FirebaseService::DeliverToken("a");
  FirebaseService::DeliverToken("b");
  ASSERT_TRUE(FirebaseService::WaitIdle());
  EXPECT_TRUE(offCaller);
  EXPECT_EQ(answered, FB::DependencyStatus::Available);
  // The default app exists as a result of the check that answered Available; after a failed check
  // there is none.
  EXPECT_TRUE(FirebaseService::HasDefaultApp());
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
}

TEST_F(FirebaseServiceTest, AFailedCheckLeavesNoDefaultAppAndAResetForgetsEverything) {
  FirebaseService::SetDependencyStatus(FB::DependencyStatus::UnavailableUpdaterequired);
  FB::DependencyStatus answered = FB::DependencyStatus::Available;
  FirebaseService::CheckAndFixDependenciesAsync([&](FB::DependencyStatus s) { answered = s; });
  ASSERT_TRUE(FirebaseService::WaitIdle());
  EXPECT_EQ(answered, FB::DependencyStatus::UnavailableUpdaterequired);
  EXPECT_STREQ(FB::DependencyStatusName(answered), "UnavailableUpdaterequired");
  EXPECT_FALSE(FirebaseService::HasDefaultApp());

  int calls = 0;
  FirebaseService::AddMessageReceived([&](const FB::MessagingMessage&) { ++calls; });
  FirebaseService::LogEvent("e", {{"p", std::int64_t{1}}});
  FirebaseService::SetAnalyticsUserId("9");
  // The event, the user id and the check count were all set before this point, so the checks below
  // show that the reset cleared them. The message is delivered afterwards and finds no subscriber.
  engine::World::Reset();
  FirebaseService::DeliverMessage({});
  ASSERT_TRUE(FirebaseService::WaitIdle());
  EXPECT_EQ(calls, 0) << "subscriptions end with the world";
  EXPECT_TRUE(FirebaseService::TakeEvents().empty());
  EXPECT_EQ(FirebaseService::AnalyticsUserId(), std::nullopt);
  EXPECT_EQ(FirebaseService::DependencyChecks(), 0);
}

}  // namespace
