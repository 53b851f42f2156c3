// The reminder schedule for a table of situations: the energy reminder and
// its night rule (moved later only), the normal rows with their night rule,
// the three-hour gap to the energy reminder, delays in the past, offsets
// beyond 32-bit milliseconds, ids, and rows without a message to pick.
#include <gtest/gtest.h>

#include <span>

#include "NotifyFixture.h"
#include "config/CommonUtilsTime.h"

namespace notifytest {
namespace {

using Corvane::NotificationManager;

// One planned reminder reduced to what the schedule decides: its id, the table row behind it and
// the delay from now in milliseconds. Equality covers all three, and schedules are compared as
// vectors, so the order of the reminders counts too.
struct Expected {
  int id;
  int rowId;
  int64_t delayMs;
  bool operator==(const Expected&) const = default;
};
// GoogleTest picks this up when it prints a failed comparison, so a mismatch shows readable fields
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Expected& e) {
  return out << "{id " << e.id << ", row " << e.rowId << ", " << e.delayMs << " ms}";
}

std::vector<Expected> Reminders(const NotificationManager::Plan& plan) {
  std::vector<Expected> out;
  for (const auto& r : plan.reminders) out.push_back({r.id, r.rowId, r.delayMs});
  return out;
}

// Stands in for the random pick so that the schedule is repeatable: the first message for a row
// with weights, -1 for a row with none.
int32_t FirstIndex(std::span<const int32_t> weights) { return weights.empty() ? -1 : 0; }

// Kept apart from the normal row ids 1 to 3, so a rowId in a result tells which kind of row
// produced it.
constexpr int kEnergyRow = 10;
constexpr int kCardRow = 20;

class NotificationPlanTest : public NotifyTest {};

// Delays follow from the posed local time. At 23:00 a 24-hour row lands at 23:00 the next day and
// goes to 10:01 the day after: 24 h + 11 h 1 min = 35 h 1 min. At 10:30 a 12-hour row goes to
// 10:01 of the same day, 29 minutes ago, so it is dropped and the two-day row takes id 2. A normal
// row can thus move earlier, which the energy reminder does not.
TEST_F(NotificationPlanTest, TheScheduleForEachSituation) {
  struct Case {
    const char* what;
    int64_t now;
    int64_t energy;  // raw time to full
    // Whether the table has an energy row. The raw time to full is passed either way, because the
    // three-hour gap is measured against it even when no energy reminder is sent.
    bool energyRow;
    std::vector<std::pair<int, int>> normal;  // row id, TimeInSecond
    std::vector<Expected> expected;
  };
  const std::vector<Case> cases = {
      {"energy full: every normal row within three hours of now is dropped", At(15), 0, true,
       {{1, 3600}, {2, 4 * 3600}}, {{1, 2, 4 * kHour}}},
      {"refilling: the energy reminder keeps a day-time due time", At(13), 2 * kHour, true,
       {{1, 3600}, {2, 86400}}, {{1, kEnergyRow, 2 * kHour}, {2, 2, kDay}}},
      {"no energy row: normal rows near the raw time to full are still dropped", At(13), 2 * kHour, false,
       {{1, 3600}, {2, 6 * 3600}}, {{1, 2, 6 * kHour}}},
      {"energy due 02:30 moves to 10:01 the same day", At(23), 3 * kHour + 30 * kMinute, true, {},
       {{1, kEnergyRow, 11 * kHour + kMinute}}},
      {"energy due 22:15 moves to 10:01 the next day", At(20), 2 * kHour + 15 * kMinute, true, {},
       {{1, kEnergyRow, 14 * kHour + kMinute}}},
      {"energy due 10:30 is not moved back to 10:01", At(8), 2 * kHour + 30 * kMinute, true, {},
       {{1, kEnergyRow, 2 * kHour + 30 * kMinute}}},
      {"a day pushed at 23:00 lands at 23:00 and moves to 10:01 the day after", At(23), 0, true, {{1, 86400}},
       {{1, 1, 35 * kHour + kMinute}}},
      {"12 hours pushed at 09:00 lands at 21:00 and moves to 10:01 that day", At(9), 6 * kHour, true,
       {{1, 12 * 3600}}, {{1, kEnergyRow, 6 * kHour}, {2, 1, kHour + kMinute}}},
      {"the moved time already passed: skipped, no id used", At(10, 30), 5 * kHour, true,
       {{1, 12 * 3600}, {2, 86400 * 2}}, {{1, kEnergyRow, 5 * kHour}, {2, 2, 2 * kDay - 29 * kMinute}}},
      {"a negative offset in the table is skipped", At(15), 5 * kHour, true, {{1, -3600}},
       {{1, kEnergyRow, 5 * kHour}}},
      {"29 days is past 2^31 ms and kept whole", At(12), 0, true, {{1, 29 * 86400}}, {{1, 1, 29 * kDay}}},
      {"ids count only what is sent, nearest row first", At(12), 4 * kHour, true,
       {{3, 86400}, {1, 3600 * 5}, {2, 3600 * 8}}, {{1, kEnergyRow, 4 * kHour}, {2, 2, 8 * kHour}, {3, 3, kDay}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Row> rows;
    if (c.energyRow) rows.push_back(MakeRow(kEnergyRow, NotificationManager::kTypeEnergyFull, 0));
    // Normal rows go in unsorted, in the order of the case, so the order of the result is the work
    // of MakePlan.
    for (auto [id, seconds] : c.normal) rows.push_back(MakeRow(id, NotificationManager::kTypeNormal, seconds));
    rows.push_back(MakeRow(kCardRow, NotificationManager::kTypeMonthCard, 0));
    // With 5 hours to full at 15:00, a row treated as normal would show up here as a reminder one
    // minute away.
    rows.push_back(MakeRow(30, 7, 60));  // an unknown type is ignored
    const auto plan = NotificationManager::MakePlan(rows, c.now, c.energy, &FirstIndex);
    EXPECT_EQ(Reminders(plan), c.expected);
    // Ids run from 1 without gaps, so the next free id is one more than the number of reminders.
    EXPECT_EQ(plan.nextId, static_cast<int>(c.expected.size()) + 1);
    ASSERT_TRUE(plan.monthCardRow);
    EXPECT_EQ(plan.monthCardRow->Id(), kCardRow);
  }
}

// Reading the hours as UTC would give another result: the row lands at 21:00 UTC the next day, and
// the 10:01 UTC after that is 37 h 1 min from now, not 35 h 1 min.
TEST_F(NotificationPlanTest, NightHoursAreTheDeviceZonesLocalHours) {
  Zone("UTC-2");  // two hours east of UTC: 21:00 UTC is 23:00 on the device
  const int64_t now = At(21);
  const auto plan =
      NotificationManager::MakePlan(std::vector<Row>{MakeRow(1, NotificationManager::kTypeNormal, 86400)}, now, 0,
                                    &FirstIndex);
  // 23:00 local the next day; the current local hour is 23, so 10:01 local the day after.
  EXPECT_EQ(Reminders(plan), (std::vector<Expected>{{1, 1, 35 * kHour + kMinute}}));
}

TEST_F(NotificationPlanTest, ARowWithoutAMessageToPickSendsNothingAndUsesNoId) {
  std::vector<Row> rows = {
      MakeRow(1, NotificationManager::kTypeNormal, 5 * 3600, {"NOTIFY_miss_you"}, {}),      // no weights
      MakeRow(2, NotificationManager::kTypeNormal, 6 * 3600, {"NOTIFY_miss_you"}, {0}),     // weights sum to 0
      MakeRow(3, NotificationManager::kTypeNormal, 7 * 3600, {"NOTIFY_miss_you"}, {0, 5}),  // picks a missing text
      MakeRow(4, NotificationManager::kTypeNormal, 8 * 3600, {"NOTIFY_come_back_1", "NOTIFY_come_back_2"}, {0, 5}),
      MakeRow(5, NotificationManager::kTypeMonthCard, 0, {}, {}),
  };
  // The real weighted pick is used here. It stays predictable because weights of 0 and 5 leave
  // only index 1, which is the second text of row 4 and lies past the single text of row 3.
  const auto plan = NotificationManager::MakePlan(rows, At(12), 0, [](std::span<const int32_t> w) {
    return CommonUtils::RandomSelectIndex(w);
  });
  ASSERT_EQ(plan.reminders.size(), 1u);
  EXPECT_EQ(plan.reminders[0].id, 1);
  EXPECT_EQ(plan.reminders[0].rowId, 4);
  EXPECT_EQ(plan.reminders[0].messageKey, "NOTIFY_come_back_2");
  EXPECT_FALSE(plan.monthCardRow);
}

}  // namespace
}  // namespace notifytest
