/*
 * Plans the local reminders as plain data, then hands them to the notification wrapper. A push
 * clears what is scheduled or shown, takes the energy model's time to full and the clock, lets
 * MakePlan choose delays, ids and message keys, and sends the localized result. The month card's
 * reminders come last and continue the plan's ids. The clock and the month-card source sit in one
 * hook object shared by the setters and the push.
 */
#include "lobby/notify/NotificationManager.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/currency/EnergyModel.h"
#include "engine/EveryReset.h"
#include "engine/Seam.h"
#include "lobby/notify/MobileNotificationManager.h"
#include "sdk/DebugUtil.h"

namespace Corvane {

namespace {

using CorvaneKit::DateTime;
using CorvaneKit::DebugUtil;
using Row = Config::NotificationConfig;

constexpr Adaptra::Color32 kColor{255, 68, 68, 255};
constexpr const char* kChannel = "default";
constexpr int kMorningHour = 10;
constexpr int kNightHour = 21;

struct Hooks {
  std::shared_ptr<IMonthCardReminders> monthCard;
  std::function<int64_t()> clock;
};

// The reset hook is registered on the first call and replaces the whole object, so a posed clock
// or month-card source does not outlive a reset.
Hooks& H() {
  static Hooks hooks;
  static const bool resets [[maybe_unused]] = (engine::AddEveryResetHook([] { H() = Hooks{}; }), true);
  return hooks;
}

int64_t Now() { return H().clock ? H().clock() : CommonUtils::GetTimeStamp(); }

// Negative times are raised to 0 first, because the cast to unsigned would turn them into huge
// ones.
DateTime LocalDate(int64_t ms) { return CommonUtils::ConvertFromTimestampWithZone(static_cast<uint64_t>(std::max<int64_t>(ms, 0))); }

// 10:01:00 local time on the day of `date`, `addDays` days later, as local ms.
int64_t MorningOf(const DateTime& date, int addDays) {
  // Seconds since midnight are taken off before the target time is added. A date of 23:30:00 with
  // addDays 1 moves by -84600 + 86400 + 36000 + 60 = 37860 s, which is 10:01:00 the next day.
  const double intoDay =
      date.Hour() * 3600.0 + date.Minute() * 60.0 + date.Second() + date.Millisecond() / 1000.0;
  const DateTime morning = date.AddSeconds(-intoDay + addDays * 86400.0 + kMorningHour * 3600.0 + 60.0);
  return CommonUtils::ConvertDateTimeToTimeStampWithZone(morning);
}

// Whole hours are compared, both ends included: 10:59 still counts as night and 11:00 does not.
bool AtNight(int hour) { return hour >= kNightHour || hour <= kMorningHour; }

// The row's message key by weight, or nothing (logged) for a row whose
// weights pick no existing text.
std::optional<std::string> PickMessage(const Row& row, const NotificationManager::WeightedPick& pick) {
  const std::vector<int>& rowWeights = row.AndroidTextWeightList();
  std::vector<int32_t> weights(rowWeights.begin(), rowWeights.end());
  const int32_t index = pick(weights);
  const auto& list = row.AndroidTextList();
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    DebugUtil::LogWarning("[notify] row {0} has no message to pick (weights {1}, texts {2}); skipped", row.Id(),
                          weights.size(), list.size());
    return std::nullopt;
  }
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

std::mutex NotificationManager::syslock;
NotificationManager* NotificationManager::instance = nullptr;

NotificationManager* NotificationManager::Instance() {
  if (instance == nullptr) {
    std::lock_guard lock(syslock);
    if (instance == nullptr) instance = new NotificationManager();
  }
  return instance;
}

void NotificationManager::SetMonthCardReminders(std::shared_ptr<IMonthCardReminders> reminders) {
  H().monthCard = std::move(reminders);
}

void NotificationManager::SetClock(std::function<int64_t()> clock) { H().clock = std::move(clock); }

NotificationManager::Plan NotificationManager::MakePlan(std::span<const std::shared_ptr<Row>> rows, int64_t nowMs,
                                                        int64_t energyDelayMs, const WeightedPick& pick) {
  Plan plan;
  int64_t e = std::max<int64_t>(energyDelayMs, 0);

  // Energy-full reminder: moved out of the night, and only ever later.
  auto energyRow = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r && r->Type() == kTypeEnergyFull; });
  if (energyRow != rows.end() && e >= 1) {
    const DateTime due = LocalDate(nowMs + e);
    int64_t moved = e;
    // A due time before 11:00 aims at the same day's morning, one from 21:00 on at the next day's.
    // At 20:00 with 3 h to go, the due time 23:00 becomes 10:01 tomorrow, a delay of 50,460,000
    // ms.
    if (due.Hour() <= kMorningHour) moved = MorningOf(due, 0) - nowMs;
    else if (due.Hour() >= kNightHour) moved = MorningOf(due, 1) - nowMs;
    // A due time of 10:30 gives a target 29 minutes earlier, and the maximum then keeps the
    // original delay. The gap test below compares with this moved value.
    e = std::max(e, moved);
    if (auto key = PickMessage(**energyRow, pick)) {
      plan.reminders.push_back({plan.nextId++, e, (*energyRow)->Id(), *key});
    }
  }

  // Normal reminders, nearest first.
  std::vector<std::shared_ptr<Row>> normal;
  for (const auto& r : rows)
    if (r && r->Type() == kTypeNormal) normal.push_back(r);
  // Rows with equal times keep their table order, and so do their ids.
  std::stable_sort(normal.begin(), normal.end(),
                   [](const auto& a, const auto& b) { return a->TimeInSecond() < b->TimeInSecond(); });
  const int nowHour = LocalDate(nowMs).Hour();
  for (const auto& row : normal) {
    int64_t d = static_cast<int64_t>(row->TimeInSecond()) * 1000;
    const DateTime due = LocalDate(nowMs + d);
    // The current hour, not the due one, picks the morning: at 15:00 a row of 25200 s falls due at
    // 22:00 and moves to 10:01 the next day, 68,460,000 ms from now.
    if (AtNight(due.Hour())) d = MorningOf(due, nowHour <= kMorningHour ? 0 : 1) - nowMs;
    // Without a pending energy time e is 0, so this also drops a row due less than three hours
    // from now. It runs before the check for the past, so such a row leaves no log line.
    if (std::llabs(d - e) < kMinGapMs) continue;
    if (d < 0) {
      DebugUtil::Log("[notify] row {0} would fire {1} ms in the past; skipped", row->Id(), -d);
      continue;
    }
    if (auto key = PickMessage(*row, pick)) plan.reminders.push_back({plan.nextId++, d, row->Id(), *key});
  }

  // Month-card reminders.
  auto cardRow = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r && r->Type() == kTypeMonthCard; });
  if (cardRow != rows.end()) {
    if (auto key = PickMessage(**cardRow, pick)) {
      plan.monthCardRow = *cardRow;
      plan.monthCardMessageKey = *key;
    }
  }
  return plan;
}

void NotificationManager::PushLocalNotifications() {
  const auto& table = GameConfigManager::Instance()->NotificationConfigs;
  if (!table || table->empty()) return;
  // Ids restart at 1 in each plan, so the old set goes before new reminders are sent under the
  // same numbers.
  ClearNotifications();

  EnergyModel* energy = EnergyModel::Instance();
  const int64_t energyDelay = energy->LeftAutoAddEnergyTime() < 1 ? 0 : energy->MilisecondsBeforeEnergyFull();
  const int64_t now = Now();
  const Plan plan = MakePlan(*table, now, energyDelay, [](std::span<const int32_t> w) {
    return CommonUtils::RandomSelectIndex(w);
  });

  const LocalizationManager& locale = LocalizationManager::Instance();
  const std::string title = locale.GetLocalizedString(APP_NAME_KEY);
  for (const Planned& r : plan.reminders) {
    Adaptra::MobileNotificationManager::SendNotification(r.id, r.delayMs, title,
                                                         locale.GetLocalizedString(r.messageKey), kColor, "", "",
                                                         false, kChannel, false);
  }
  if (plan.monthCardRow) {
    const std::string message = locale.GetLocalizedString(plan.monthCardMessageKey);
    // With three planned reminders, ids 1 to 3 are used and the month card starts at 4.
    if (H().monthCard) H().monthCard->PushNotifications(plan.nextId, title, message);
    else engine::WarnSeamUnfilled("NotificationManager.SetMonthCardReminders", "no month-card reminders");
  }
}

void NotificationManager::ClearNotifications() {
  Adaptra::MobileNotificationManager::ClearScheduledNotifications();
  Adaptra::MobileNotificationManager::ClearDisplayedNotifications();
}

}  // namespace Corvane
