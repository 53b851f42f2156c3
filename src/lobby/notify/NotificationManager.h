#pragma once
// The local reminders scheduled when the player leaves the app and removed
// when the player comes back: the energy-full reminder, the table's normal
// reminders and the month card's sign-in reminders, from the notification
// table "pushnotification_new". Reminders at night (21:00 to 10:00 local)
// move to 10:01 of a morning; a normal reminder within three hours of the
// energy reminder is dropped. Each push starts from a clean slate with ids
// from 1. Delays are 64-bit milliseconds; a normal reminder whose moved time
// already lies in the past is skipped, and the energy reminder is only ever
// moved later, never earlier. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "config/GameTables.h"

namespace Corvane::Config {
class NotificationConfig;
}

namespace Corvane {

// The month card's reminders (a feature of its own): one reminder per
// remaining sign-in day of a bought card, with consecutive ids from `nextId`;
// answers the next free id.
class IMonthCardReminders {
 public:
  virtual ~IMonthCardReminders() = default;
  virtual int PushNotifications(int nextId, const std::string& title, const std::string& message) = 0;
};

class NotificationManager {
 public:
  static constexpr const char* APP_NAME_KEY = "&key.NAME";
  static constexpr int kTypeNormal = static_cast<int>(Corvane::Config::NotificationType::Timer);
  static constexpr int kTypeEnergyFull = static_cast<int>(Corvane::Config::NotificationType::EnergyFull);
  static constexpr int kTypeMonthCard = static_cast<int>(Corvane::Config::NotificationType::MonthCard);
  // A normal reminder this close to the energy reminder is dropped.
  static constexpr int64_t kMinGapMs = 3 * 3600 * 1000LL;

  static NotificationManager* Instance();

  // Clears everything scheduled or shown, then schedules the current set.
  // Does nothing at all without a notification table.
  void PushLocalNotifications();
  // Cancels every scheduled reminder, then removes every shown one.
  void ClearNotifications();

  // One reminder as planned: its id, delay from now, row and message key.
  struct Planned {
    int id = 0;
    int64_t delayMs = 0;
    int rowId = 0;
    std::string messageKey;
  };
  struct Plan {
    std::vector<Planned> reminders;
    int nextId = 1;
    // The month-card row and its message key, when there is a usable one.
    std::shared_ptr<const Config::NotificationConfig> monthCardRow;
    std::string monthCardMessageKey;
  };
  using WeightedPick = std::function<int32_t(std::span<const int32_t>)>;
  // The reminders for `rows` at local time `nowMs` (device clock, ms) with the
  // energy model's raw time to full `energyDelayMs` (0: nothing pending).
  // `pick` chooses a message index by weight (-1: none); a row without a
  // valid pick sends nothing and uses no id (logged).
  static Plan MakePlan(std::span<const std::shared_ptr<Config::NotificationConfig>> rows, int64_t nowMs,
                       int64_t energyDelayMs, const WeightedPick& pick);

  // The month card's reminders; without one, the month-card row warns once
  // and schedules nothing.
  static void SetMonthCardReminders(std::shared_ptr<IMonthCardReminders> reminders);
  // The device clock the reminders count from (tests and tools pose a time
  // here); nullptr restores CommonUtils::GetTimeStamp. A world reset does too.
  static void SetClock(std::function<int64_t()> clock);

 private:
  NotificationManager() = default;
  static std::mutex syslock;
  static NotificationManager* instance;
};

}  // namespace Corvane
