/*
 * Drives the notification manager and reads back from the notification service what arrived there.
 * Both keep static state, so the order of calls matters: the service's answers are set first, then
 * Init or Refresh runs, then the records are checked. Nothing is scheduled until an initialisation
 * has succeeded, and after that further Init calls have no effect until a reset.
 * engine::World::Reset returns both sides to their starting state.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/World.h"
#include "lobby/notify/LocalNotificationService.h"
#include "lobby/notify/MobileNotificationManager.h"
#include "sdk/NativeBridge.h"
#include "support/engine/WorldTest.h"

namespace notifywrappertest {
namespace {

using Adaptra::Color32;
using Adaptra::LocalNotification;
using Adaptra::LocalNotificationService;
using Adaptra::MobileNotificationManager;
using CorvaneKit::AndroidNative;

class MobileNotificationManagerTest : public testsupport::WorldTest {
 protected:
  // Returns the id when the notification was scheduled and 0 when the manager is not initialised,
  // so the tests use ids other than 0. The delay doubles as the repeat interval while repeats is
  // true.
  static int Send(int id, int64_t delayMs = 60'000, bool repeats = true) {
    return MobileNotificationManager::SendNotification(id, delayMs, "Title", "Text", Color32{255, 68, 68, 255}, "x",
                                                       "", repeats, "default", false);
  }
};

TEST_F(MobileNotificationManagerTest, InitRunsOnceAfterSuccessAndAgainAfterAFailure) {
  LocalNotificationService::SetInitializeResult(false);
  MobileNotificationManager::Init(true);
  EXPECT_FALSE(MobileNotificationManager::Inited());
  EXPECT_EQ(Send(7), 0) << "nothing is scheduled before initialisation";
  EXPECT_TRUE(LocalNotificationService::Scheduled().empty());
  EXPECT_EQ(LocalNotificationService::ClearDisplayedCalls(), 1) << "clearing reaches the service anyway";

  LocalNotificationService::SetInitializeResult(true);
  // Refresh makes up for the failed Init. The service has then been asked twice, once in vain and
  // once with success, and the later Init no longer reaches it.
  MobileNotificationManager::Refresh(true);
  EXPECT_TRUE(MobileNotificationManager::Inited());
  EXPECT_EQ(LocalNotificationService::InitializeCalls(), 2);
  ASSERT_EQ(LocalNotificationService::Channels().size(), 1u);
  EXPECT_EQ(LocalNotificationService::Channels()[0].id, "default");

  EXPECT_EQ(Send(7), 7);
  MobileNotificationManager::Init(true);
  EXPECT_EQ(LocalNotificationService::InitializeCalls(), 2);
  EXPECT_EQ(LocalNotificationService::Scheduled().size(), 1u) << "a second Init clears nothing";
  const LocalNotification& n = LocalNotificationService::Scheduled()[0];
  // Send was given a delay of 60,000 ms and no separate interval, so the interval is taken from
  // the delay.
  EXPECT_EQ(n.repeatIntervalMs, 60'000);
  // Send passes no icon name; it is filled in on the way to the service.
  EXPECT_EQ(n.smallIcon, "notify_icon_small");
  EXPECT_EQ(n.channel, "default");
}

// The platform's notification state and the manager start afresh in every
// world, not only after the first reset.
TEST_F(MobileNotificationManagerTest, EveryWorldResetClearsThePlatformsNotifications) {
  // The first turn sees a fresh start, the other two see what the reset at the end of the previous
  // turn left behind.
  for (int world = 0; world < 3; ++world) {
    SCOPED_TRACE(world);
    EXPECT_TRUE(LocalNotificationService::Scheduled().empty());
    EXPECT_EQ(LocalNotificationService::InitializeCalls(), 0);
    MobileNotificationManager::Init(true);
    LocalNotification n;
    n.id = 7 + world;
    // Goes to the service directly, so the entry that must vanish does not depend on the manager's
    // own bookkeeping.
    LocalNotificationService::Schedule(n);
    ASSERT_EQ(LocalNotificationService::Scheduled().size(), 1u);
    engine::World::Reset();
  }
}

TEST_F(MobileNotificationManagerTest, TheOpeningNotificationIsReportedOnlyWhenThereIsOne) {
  std::vector<std::pair<int, std::string>> responded;
  // Registered ahead of Init, because Init is the moment at which the opening notification is
  // reported.
  MobileNotificationManager::AddNotificationResponded(
      [&](int id, const std::string& data) { responded.emplace_back(id, data); });
  MobileNotificationManager::Init(true);
  EXPECT_TRUE(responded.empty());

  // Both sides are reset, or the second Init would return without looking for an opening
  // notification. The listener is added anew; had the first one survived, the list below would
  // hold the pair twice.
  MobileNotificationManager::Reset();
  LocalNotificationService::Reset();
  MobileNotificationManager::AddNotificationResponded(
      [&](int id, const std::string& data) { responded.emplace_back(id, data); });
  LocalNotification opened;
  opened.id = 12;
  opened.intentData = "x";
  LocalNotificationService::SetOpenedFrom(opened);
  MobileNotificationManager::Init(true);
  EXPECT_EQ(responded, (std::vector<std::pair<int, std::string>>{{12, "x"}}));
  LocalNotificationService::SetOpenedFrom(std::nullopt);
  EXPECT_EQ(MobileNotificationManager::GetLastRespondedNotificationId(), 12) << "kept after the platform forgets it";
}

TEST_F(MobileNotificationManagerTest, CancelAuthorizationAndSettingsFollowThePlatform) {
  MobileNotificationManager::Init(false);
  Send(1);
  Send(2);
  MobileNotificationManager::CancelScheduledNotification(1);
  ASSERT_EQ(LocalNotificationService::Scheduled().size(), 1u);
  EXPECT_EQ(LocalNotificationService::Scheduled()[0].id, 2);

  // Permission needs both switches: the user's consent for the app and the channel being on. A
  // channel the service does not know is not authorized, even with consent.
  struct Case {
    bool userAllows;
    bool channelOn;
    std::string channel;
    bool authorized;
  } cases[] = {
      {true, true, "default", true},
      {true, false, "default", false},
      {false, true, "default", false},
      {true, true, "unknown", false},
  };
  for (const Case& c : cases) {
    AndroidNative::SetAnswer("isUserNotificationEnabled", c.userAllows);
    LocalNotificationService::SetChannelEnabled("default", c.channelOn);
    EXPECT_EQ(MobileNotificationManager::GetAuthorizationStatus(c.channel), c.authorized)
        << c.userAllows << c.channelOn << c.channel;
  }

  AndroidNative::SetAnswer("isUserNotificationEnabled", true);
  MobileNotificationManager::OpenNotificationSettings("default");
  EXPECT_EQ(LocalNotificationService::OpenedChannelSettings(), (std::vector<std::string>{"default"}));
  // Without the user's consent the channel page would be of no use, so the app's own notification
  // settings are opened instead and the count of channel pages stays at one.
  AndroidNative::SetAnswer("isUserNotificationEnabled", false);
  MobileNotificationManager::OpenNotificationSettings("default");
  EXPECT_EQ(LocalNotificationService::OpenedChannelSettings().size(), 1u);
  EXPECT_EQ(AndroidNative::CallsOf("openNotificationSetting").size(), 1u);
  MobileNotificationManager::AddAttachment(2, "https://x.test/a.png");
}

}  // namespace
}  // namespace notifywrappertest
