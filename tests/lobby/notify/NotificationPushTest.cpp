// Leaving and returning: the reminders the push hands to the wrapper (from
// the energy model's state and the table), the clean slate of every push,
// the clearing on return through the entry object's hooks, the month card's
// seam, and the wrapper's own rules (start once, retry after a failure, no
// scheduling before a start, the opening notification, arrivals).
#include <gtest/gtest.h>

#include "NotifyFixture.h"
#include "app/GameMainServices.h"
#include "config/LocalizationManager.h"
#include "economy/currency/EnergyModel.h"
#include "lobby/notify/NotificationServices.h"

namespace notifytest {
namespace {

using Adaptra::LocalNotification;
using Adaptra::LocalNotificationService;
using Adaptra::MobileNotificationManager;
using Corvane::NotificationManager;

// Holds a started wrapper and a table of four rows. Type 1 rows are sent at their own offset, the
// type 2 row when energy is full, and the type 3 row supplies the month card's message. At the
// posed noon the offsets of one and three days land at noon again, outside the night rule.
class NotificationPushTest : public NotifyTest {
 protected:
  void SetUp() override {
    NotifyTest::SetUp();
    // Without a started wrapper SendNotification returns 0 and schedules nothing. With false the
    // start clears no displayed notifications, which keeps the clear count at zero for the tests
    // that count it.
    MobileNotificationManager::Init(false);
    SetTable({MakeRow(1, 1, 86400, {"NOTIFY_come_back_1"}), MakeRow(2, 1, 3 * 86400),
              MakeRow(3, 2, 0, {"NOTIFY_energy_full"}), MakeRow(4, 3, 0, {"NOTIFY_month_card"})});
  }
  // Reduces what the wrapper handed to the platform service to id and delay, in the order of
  // scheduling. The fixed fields have their own test.
  static std::vector<std::pair<int, int64_t>> Scheduled() {
    std::vector<std::pair<int, int64_t>> out;
    for (const auto& n : LocalNotificationService::Scheduled()) out.emplace_back(n.id, n.delayMs);
    return out;
  }
};

// Keeps the arguments of each call for the test to read, and answers as if it had used three ids,
// so a start at 4 returns 7.
struct RecordingMonthCard : Corvane::IMonthCardReminders {
  int PushNotifications(int nextId, const std::string& title, const std::string& message) override {
    calls.push_back({nextId, title, message});
    return nextId + 3;
  }
  struct Call {
    int nextId;
    std::string title, message;
  };
  std::vector<Call> calls;
};

// Time to full is the missing units times the step, less the time already spent in the current
// step. With 3 of 5 and 4 minutes gone that is 2 * 10 - 4 = 16 minutes. With full energy there is
// no energy reminder, so the normal rows start at id 1 instead of 2.
TEST_F(NotificationPushTest, TheEnergyModelsStateDecidesTheEnergyReminder) {
  using Sched = std::vector<std::pair<int, int64_t>>;
  struct Case {
    const char* what;
    int energy;
    // Milliseconds before now_, turned into the absolute time that the save record holds.
    int64_t lastRefillAgo;
    int64_t unlimitedMs;
    Sched expected;
  };
  // Now is 12:00; a refill step is 10 minutes, the cap 5.
  const std::vector<Case> cases = {
      {"full: no energy reminder", 5, 0, 0, {{1, kDay}, {2, 3 * kDay}}},
      {"refilling 3 of 5, 4 minutes into the step: full in 16 minutes", 3, 4 * kMinute, 0,
       {{1, 16 * kMinute}, {2, kDay}, {3, 3 * kDay}}},
      {"unlimited energy still refills the count: the reminder follows it", 4, 0, kHour,
       {{1, 10 * kMinute}, {2, kDay}, {3, 3 * kDay}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetEnergy(c.energy, now_ - c.lastRefillAgo);
    // Set in each case, zero included, so the unlimited time of one case is not carried into the
    // next.
    Corvane::EnergyModel::Instance()->SetEnergyUnlimitedTimeDirectly(c.unlimitedMs);
    NotificationManager::Instance()->PushLocalNotifications();
    // The cases share one world and push again and again. The list matches only because each push
    // first drops what the previous one scheduled.
    EXPECT_EQ(Scheduled(), c.expected);
  }
}

TEST_F(NotificationPushTest, EveryReminderCarriesTheFixedFieldsAndAPushStartsFromAClearSlate) {
  SetEnergy(3, now_);
  NotificationManager::Instance()->PushLocalNotifications();
  // The second push must replace the first: three reminders remain, not six, and the displayed
  // notifications are cleared once per push, two times in all.
  NotificationManager::Instance()->PushLocalNotifications();
  const auto& scheduled = LocalNotificationService::Scheduled();
  ASSERT_EQ(scheduled.size(), 3u);
  const auto& locale = Corvane::LocalizationManager::Instance();
  for (const LocalNotification& n : scheduled) {
    SCOPED_TRACE(n.id);
    EXPECT_EQ(n.title, locale.GetLocalizedString("&key.NAME"));
    EXPECT_EQ(n.channel, "default");
    EXPECT_EQ(n.smallIcon, "notify_icon_small");
    EXPECT_EQ(n.largeIcon, "");
    EXPECT_EQ(n.intentData, "");
    EXPECT_EQ(n.repeatIntervalMs, 0);
    EXPECT_FLOAT_EQ(n.color.r, 1.0f);
    EXPECT_FLOAT_EQ(n.color.g, 68 / 255.0f);
    EXPECT_FLOAT_EQ(n.color.b, 68 / 255.0f);
    EXPECT_FLOAT_EQ(n.color.a, 1.0f);
  }
  // The nearest reminder comes first. With 3 of 5 energy and a fresh step it is due in 20 minutes,
  // ahead of the row at one day.
  EXPECT_EQ(scheduled[0].text, locale.GetLocalizedString("NOTIFY_energy_full"));
  EXPECT_EQ(scheduled[1].text, locale.GetLocalizedString("NOTIFY_come_back_1"));
  EXPECT_EQ(LocalNotificationService::ClearDisplayedCalls(), 2);
}

TEST_F(NotificationPushTest, LeavingSchedulesAndReturningClearsThroughTheEntryObjectsHooks) {
  Corvane::InstallNotificationServices();
  GameMainServices& hooks = GameMainServices::Instance();
  // The hooks are checked before they are called, since calling one that was not installed would
  // end the test in an error with no clear cause.
  ASSERT_TRUE(hooks.PushLocalNotifications && hooks.ClearNotifications && hooks.InitMobileNotifications &&
              hooks.RefreshMobileNotifications);
  SetEnergy(5, now_);
  hooks.PushLocalNotifications();
  EXPECT_EQ(Scheduled().size(), 2u);
  // The push itself has already cleared displayed notifications, so the effect of returning is
  // measured from this count and not from zero.
  const int shownClears = LocalNotificationService::ClearDisplayedCalls();
  hooks.ClearNotifications();
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_EQ(LocalNotificationService::ClearDisplayedCalls(), shownClears + 1);
  // The hooks live in a process-wide object. Resetting it keeps the installed ones from reaching
  // later tests.
  GameMainServices::Instance() = GameMainServices{};
}

// A first push leaves two reminders in place, so a push that cleared before looking at the table
// would be noticed. Both a default-made table and one holding an empty set of rows must leave
// those two untouched.
TEST_F(NotificationPushTest, WithoutATableNothingIsClearedOrScheduled) {
  SetEnergy(5, now_);
  NotificationManager::Instance()->PushLocalNotifications();
  ASSERT_EQ(Scheduled().size(), 2u);
  for (auto table : {Corvane::Config::Table<NotificationConfig>{}, Corvane::Config::Table<NotificationConfig>{
                                                                      Corvane::Config::Rows<NotificationConfig>{}}}) {
    Corvane::GameConfigManager::Instance()->NotificationConfigs = table;
    NotificationManager::Instance()->PushLocalNotifications();
    EXPECT_EQ(Scheduled().size(), 2u);
  }
}

// With 3 of 5 energy the push uses ids 1 to 3, one for energy and two for the normal rows, so the
// month card is handed 4. It receives texts that are already localized, not keys.
TEST_F(NotificationPushTest, TheMonthCardGetsTheNextIdTitleAndMessage) {
  SetEnergy(3, now_);
  // Without a month card nothing more is scheduled.
  NotificationManager::Instance()->PushLocalNotifications();
  EXPECT_EQ(Scheduled().size(), 3u);
  auto card = std::make_shared<RecordingMonthCard>();
  NotificationManager::SetMonthCardReminders(card);
  NotificationManager::Instance()->PushLocalNotifications();
  ASSERT_EQ(card->calls.size(), 1u);
  const auto& locale = Corvane::LocalizationManager::Instance();
  EXPECT_EQ(card->calls[0].nextId, 4);
  EXPECT_EQ(card->calls[0].title, locale.GetLocalizedString("&key.NAME"));
  EXPECT_EQ(card->calls[0].message, locale.GetLocalizedString("NOTIFY_month_card"));
}

// ---- the wrapper ----

class MobileNotificationTest : public NotifyTest {};

// Follows one wrapper through a failed start, a retry and repeated calls. A send returns 0 while
// the wrapper is not started and the given id once it is. The failed start still clears the
// displayed notifications but registers no channel.
TEST_F(MobileNotificationTest, StartsOnceRetriesAfterAFailureAndClearsEvenWhenItFailed) {
  MobileNotificationManager::Reset();
  LocalNotificationService::SetInitializeResult(false);
  EXPECT_EQ(MobileNotificationManager::SendNotification(7, 60'000, "t", "m", {}, "", "", false, "default", false), 0);
  MobileNotificationManager::Init(true);
  EXPECT_FALSE(MobileNotificationManager::Inited());
  EXPECT_TRUE(LocalNotificationService::Channels().empty());
  EXPECT_EQ(LocalNotificationService::ClearDisplayedCalls(), 1);
  EXPECT_EQ(MobileNotificationManager::SendNotification(7, 60'000, "t", "m", {}, "", "", false, "default", false), 0);
  EXPECT_TRUE(LocalNotificationService::Scheduled().empty());

  LocalNotificationService::SetInitializeResult(true);
  MobileNotificationManager::Refresh(true);  // not started: tries again
  EXPECT_TRUE(MobileNotificationManager::Inited());
  // One failed attempt and one successful one. The count must stay at 2 through the later Init and
  // Refresh.
  EXPECT_EQ(LocalNotificationService::InitializeCalls(), 2);
  ASSERT_EQ(LocalNotificationService::Channels().size(), 1u);
  EXPECT_EQ(LocalNotificationService::Channels()[0].id, "default");
  EXPECT_EQ(LocalNotificationService::Channels()[0].importance, 3);

  // Started: neither Init nor Refresh starts or clears again.
  EXPECT_EQ(MobileNotificationManager::SendNotification(7, 60'000, "t", "m", {}, "", "", true, "default", false), 7);
  MobileNotificationManager::Init(true);
  MobileNotificationManager::Refresh(true);
  EXPECT_EQ(LocalNotificationService::InitializeCalls(), 2);
  // The pending notification also survives the repeated Init and Refresh.
  ASSERT_EQ(LocalNotificationService::Scheduled().size(), 1u);
  const LocalNotification& n = LocalNotificationService::Scheduled()[0];
  EXPECT_EQ(n.delayMs, 60'000);
  // The repeat flag passed above makes the interval equal to the delay, 60 seconds here. In the
  // reminder pushes the interval stays 0.
  EXPECT_EQ(n.repeatIntervalMs, 60'000);
  EXPECT_EQ(n.channel, "default");
}

// The listeners are added before the start, so a response raised during Init would be caught too.
TEST_F(MobileNotificationTest, TheOpeningNotificationAndArrivalsReachTheirListeners) {
  MobileNotificationManager::Reset();
  std::vector<std::pair<int, std::string>> responded;
  std::vector<Adaptra::MobileNotification> received;
  MobileNotificationManager::AddNotificationResponded(
      [&](int id, const std::string& data) { responded.emplace_back(id, data); });
  MobileNotificationManager::AddNotificationReceived([&](const Adaptra::MobileNotification& n) { received.push_back(n); });

  // No opening notification: nothing is raised.
  MobileNotificationManager::Init(false);
  EXPECT_TRUE(responded.empty());
  // 0 stands for no opening notification.
  EXPECT_EQ(MobileNotificationManager::GetLastRespondedNotificationId(), 0);

  LocalNotification opening;
  opening.id = 5;
  opening.intentData = "x";
  LocalNotificationService::SetOpenedFrom(opening);
  MobileNotificationManager::Refresh(true);
  LocalNotificationService::SetOpenedFrom(std::nullopt);  // the platform forgets it; the wrapper keeps it
  MobileNotificationManager::RefreshData(true);
  // The first entry comes from Refresh, which reads the opening notification from the platform
  // service. The second comes from RefreshData, after the service has dropped it, and so from the
  // wrapper's own copy.
  EXPECT_EQ(responded, (std::vector<std::pair<int, std::string>>{{5, "x"}, {5, "x"}}));

  LocalNotification arrival;
  arrival.id = 9;
  arrival.title = "T";
  arrival.text = "M";
  arrival.channel = "default";
  arrival.intentData = "d";
  // An arrival is handed to listeners as another type: text becomes message and intentData becomes
  // userData.
  LocalNotificationService::Deliver(arrival);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].id, 9);
  EXPECT_EQ(received[0].title, "T");
  EXPECT_EQ(received[0].message, "M");
  EXPECT_EQ(received[0].userData, "d");
}

}  // namespace
}  // namespace notifytest
