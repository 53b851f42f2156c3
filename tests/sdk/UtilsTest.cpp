// SDK utilities: device-clock time, countdown texts, weighted picks, the
// player-id text, enciphered preferences and the text helpers.
#include "sdk/Utils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/engine/WorldTest.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"

using namespace CorvaneKit;

namespace {

class UtilsTest : public testsupport::WorldTest {};

// Runs the body with the device zone set to `zone`, then restores it.
class ZoneScope {
 public:
  // setenv may overwrite or move the text that getenv points at, so the old value is copied into a
  // string first. tzset then makes the C library take up the new zone.
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  // Runs on early exits from a test body too, so a failed ASSERT cannot leave its zone behind for
  // the next test.
  ~ZoneScope() {
    if (saved) setenv("TZ", saved->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  // Empty when TZ was not set at all. That differs from TZ set to an empty text, hence an optional
  // and not a plain string.
  std::optional<std::string> saved;
};

// The C library clock, used as a reference that does not go through Utils.
std::int64_t SystemSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

// ---- Time ----

TEST_F(UtilsTest, ClocksReadTheDeviceTime) {
  // The two reference readings bracket the calls under test, so each result has a lower and an
  // upper bound however slowly the test runs. The extra second above allows for clocks that round
  // differently.
  std::int64_t before = SystemSeconds();
  std::int64_t seconds = Utils::TotalSeconds();
  std::int64_t millis = Utils::TotalMilliseconds();
  std::int64_t after = SystemSeconds();
  EXPECT_GE(seconds, before);
  EXPECT_LE(seconds, after + 1);
  EXPECT_GE(millis / 1000, before);
  EXPECT_LE(millis / 1000, after + 1);
  // Tomorrow is the next UTC midnight, a multiple of 86400. The upper bound is inclusive because
  // at midnight itself the next one is a full day of 86400 seconds away.
  EXPECT_EQ(Utils::GetTomorrowTimestamp() % 86400, 0);
  EXPECT_GT(Utils::GetTomorrowTimestamp(), after - 1);
  EXPECT_LE(Utils::GetTomorrowTimestamp(), before + 86400);
  // Countdown is the target minus now and goes negative once the target has passed, while PastTime
  // counts the other way. The tolerance of 2 covers seconds that tick over between the nested
  // calls.
  EXPECT_NEAR(Utils::Countdown(Utils::TotalSeconds() + 100), 100, 2);
  EXPECT_NEAR(Utils::Countdown(Utils::ParseTimeFromNow(-50)), -50, 2);
  EXPECT_NEAR(Utils::PastTime(Utils::ParseTime(before - 30)), 30, 2);
}

// GetTimeStamp without an argument counts local wall time from the epoch as read in the same zone.
// The zone's offset now and its offset in 1970 therefore cancel out when equal, and their
// difference shows when they are not.
TEST_F(UtilsTest, LocalEpochClockFollowsTheZoneOffsetChange) {
  {
    // A zone whose offset never changed: the local-epoch clock is Unix time.
    ZoneScope zone("UTC");
    EXPECT_NEAR(static_cast<double>(Utils::GetTimeStamp()), Utils::TotalMilliseconds(), 2000);
    EXPECT_NEAR(static_cast<double>(Utils::GetTimeStampSeconds()), Utils::TotalSeconds(), 2);
  }
  {
    // Fixed +05:30 with no history: offsets now and at the epoch agree.
    ZoneScope zone("IST-5:30");
    // POSIX zone texts carry the opposite sign, so "-5:30" lies east of UTC. The offset of 19800
    // seconds is added now and taken off again at the epoch, which leaves Unix time.
    EXPECT_NEAR(static_cast<double>(Utils::GetTimeStamp()), Utils::TotalMilliseconds(), 2000);
  }
  {
    // Europe/London was at +01:00 in 1970 ("British Standard Time") and is
    // at +00:00 or +01:00 now, so the clock runs up to an hour behind Unix.
    ZoneScope zone("Europe/London");
    // In winter the offset is 0 now and 3600 at the epoch, so the clock is 3,600,000 ms behind. In
    // summer 3600 - 3600 leaves no gap. Both are accepted so that the test passes at any time of
    // year.
    std::int64_t diff = Utils::TotalMilliseconds() - Utils::GetTimeStamp();
    EXPECT_TRUE(std::llabs(diff - 3600000) < 2000 || std::llabs(diff) < 2000) << diff;
  }
}

TEST_F(UtilsTest, ALocalReadingFollowsAZoneChangeAtOnce) {
  // The same instant and the epoch read back to back under zones that
  // change between the calls: each answer is the new zone's.
  const DateTime instant = Utils::ParseTimeMilliSecond(1'600'000'000'000);
  struct Case {
    const char* zone;
    int hours;
    const char* epochHour;
  };
  // UTC and JST-9 come back after another zone, so an offset remembered from an earlier call would
  // give a wrong answer. For EST+5 the epoch falls on the evening before, at 19:00.
  for (const Case& c : {Case{"UTC", 0, "00"}, Case{"JST-9", 9, "09"}, Case{"UTC", 0, "00"}, Case{"EST+5", -5, "19"},
                        Case{"JST-9", 9, "09"}}) {
    ZoneScope zone(c.zone);
    // Ticks are microseconds. Nine hours are 32,400,000,000 of them, too many for 32 bits, hence
    // the LL constant.
    EXPECT_EQ(instant.ToLocalTime().ticks - instant.ticks, c.hours * 3600LL * 1'000'000) << c.zone;
    // The local reading is shifted by the zone's offset and so is the local epoch it is counted
    // from, so the original milliseconds come back in any zone.
    EXPECT_EQ(Utils::GetTimeStamp(instant.ToLocalTime()), 1'600'000'000'000) << c.zone;
    EXPECT_EQ(Utils::GetTimeStampDateString(0, "HH"), c.epochHour) << c.zone;
  }
}

TEST_F(UtilsTest, AZoneChangeIsSeenAtOnceWhateverTheEnvironmentEditIs) {
  // Each edit moves TZ's entry another way: replaced in place, appended after
  // an unset, shifted down by an earlier entry's unset, or rewritten inside a
  // caller's own buffer.
  ZoneScope keep("UTC");
  const DateTime instant = Utils::ParseTimeMilliSecond(1'600'000'000'000);
  // Converts afresh on each call, so the result shows which zone is in force at that moment.
  auto hours = [&] { return (instant.ToLocalTime().ticks - instant.ticks) / (3600LL * 1'000'000); };
  // putenv keeps the pointer it is given and makes no copy, so the buffer has to outlive the call
  // and is static. The text written over it later has the same eight characters and fits.
  static char ownEntry[] = "TZ=JST-9";
  struct Case {
    const char* what;
    std::function<void()> edit;
    std::int64_t hours;
  };
  // The order matters, as each edit starts from the environment the one before it left. None of
  // them calls tzset, so the conversion itself has to notice the change.
  const std::vector<Case> cases = {
      {"set", [] { setenv("TZ", "JST-9", 1); }, 9},
      {"another variable appended", [] { setenv("GAME_TEST_AFTER_TZ", "1", 1); }, 9},
      {"set again", [] { setenv("TZ", "EST+5", 1); }, -5},
      {"unset and appended", [] { unsetenv("TZ"); setenv("TZ", "UTC0", 1); }, 0},
      {"an earlier entry unset", [] { unsetenv("GAME_TEST_AFTER_TZ"); setenv("TZ", "JST-9", 1); }, 9},
      {"the caller's own entry", [] { putenv(ownEntry); }, 9},
      {"that entry rewritten", [] { std::strcpy(ownEntry, "TZ=EST+5"); }, -5},
      {"set over it", [] { setenv("TZ", "UTC0", 1); }, 0},
  };
  EXPECT_EQ(hours(), 0);
  for (const Case& c : cases) {
    c.edit();
    EXPECT_EQ(hours(), c.hours) << c.what;
    // The second question comes with no edit in between, so an answer kept from the first one must
    // still be right.
    EXPECT_EQ(hours(), c.hours) << c.what << " (asked again)";
  }
  // TZ itself is put back by the ZoneScope at the top. This variable is outside its care and is
  // removed by hand; unsetting an absent name does no harm.
  unsetenv("GAME_TEST_AFTER_TZ");
}

// A Utc value is counted from the Unix epoch and a Local value from the epoch's local wall time.
// With JST-9 that local epoch reads 09:00, so both kinds of the same instant give the same
// milliseconds.
TEST_F(UtilsTest, TimeStampOfADateDependsOnItsKind) {
  ZoneScope zone("JST-9");
  const DateTime utc = Utils::ParseTimeMilliSecond(1'600'000'000'123);
  EXPECT_EQ(utc.kind, DateTimeKind::Utc);
  EXPECT_EQ(Utils::GetTimeStamp(utc), 1'600'000'000'123);
  // Local wall time counted from the local epoch: the same instant.
  EXPECT_EQ(Utils::GetTimeStamp(utc.ToLocalTime()), 1'600'000'000'123);
  // The instant is 12:26 UTC, which reads 21:26 in Japan. The modulo keeps the check valid for an
  // instant whose local hour passes midnight.
  EXPECT_EQ(utc.ToLocalTime().Hour(), (utc.Hour() + 9) % 24);
  EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
  // Truncated toward zero before the epoch.
  EXPECT_EQ(Utils::GetTimeStamp(DateTime{-1500, DateTimeKind::Utc}), -1);
  // Nine hours of wall time is the local epoch in JST, so this is 1500 microseconds before it.
  // That is -1.5 ms, cut to -1; rounding down would give -2.
  EXPECT_EQ(Utils::GetTimeStamp(DateTime{9 * 3600 * 1'000'000LL - 1500, DateTimeKind::Local}), -1);
}

TEST_F(UtilsTest, CalendarFieldsAndDatePatterns) {
  const DateTime t = Utils::ParseTimeMilliSecond(951'827'696'789);  // 2000-02-29 12:34:56.789 UTC, a Tuesday
  // Seconds are cut and not rounded: 56.789 prints as 56.
  EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss"), "2000-02-29 12:34:56");
  // A single letter prints without a leading zero, and "h" counts on the twelve-hour clock with
  // "tt" naming the half of the day.
  EXPECT_EQ(t.ToString("yy/M/d h:m:s tt fff"), "00/2/29 12:34:56 PM 789");
  // Text in single quotes and a character after a backslash are copied as they stand, so this last
  // "h" is a letter and not the hour.
  EXPECT_EQ(t.ToString("ddd, dd MMM yyyy 'at' HH\\h"), "Tue, 29 Feb 2000 at 12h");
  EXPECT_EQ(t.ToString("dddd MMMM"), "Tuesday February");
  // "F" drops trailing zeros, so a fourth place adds nothing to 789.
  EXPECT_EQ(t.ToString("ss.FFF|ss.FFFF"), "56.789|56.789");
  EXPECT_EQ(t.ToString("HH:mm:ss.FFF"), "12:34:56.789");
  // With a zero fraction "FFF" prints nothing and also removes the point before it. "K" gives "Z"
  // for a Utc value.
  EXPECT_EQ(Utils::ParseTime(0).ToString("HH:mm:ss.FFF K"), "00:00:00 Z");
  // One second before the epoch has to borrow from the previous day. Dividing toward zero would
  // leave it on January 1 with a negative time.
  EXPECT_EQ(Utils::ParseTime(-1).ToString("yyyy-MM-dd HH:mm:ss"), "1969-12-31 23:59:59");
  EXPECT_EQ(Utils::ParseTime(-1).DayOfWeek(), 3);  // Wednesday
  {
    ZoneScope zone("JST-9");
    EXPECT_EQ(Utils::GetTimeStampDateString(0, "yyyy-MM-dd HH:mm:ss"), "1970-01-01 09:00:00");
    // Fifteen digits fit exactly in a double. The hour moves from 12 to 21 and "zzz" prints the
    // offset of the zone in force.
    EXPECT_EQ(Utils::GetTimeStampDateString(951'827'696'789.0, "yyyy-MM-dd HH:mm:ss zzz"), "2000-02-29 21:34:56 +09:00");
  }
}

TEST_F(UtilsTest, DayArithmeticUsesUtcDays) {
  struct Case {
    std::int64_t a, b;
    std::int32_t interval;
  };
  // The interval has no sign, so 172800 against 0 gives 2 in either order. Day numbers are cut
  // toward zero, which puts -1 and 0 on the same day, while -86400 is one day off.
  const Case cases[] = {{86399, 86400, 1}, {86400, 172799, 0}, {0, 86399, 0},
                        {172800, 0, 2},    {-1, 0, 0},         {-86400, 0, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.a) + " " + std::to_string(k.b));
    EXPECT_EQ(Utils::GetDayInterval(k.a, k.b), k.interval);
    EXPECT_EQ(Utils::IsSameDay(k.a, k.b), k.interval == 0);
  }
  // 1,600,000,000 / 86400 is 18518.5, and the started day is not counted.
  EXPECT_EQ(Utils::GetDayBySeconds(1'600'000'000), 18518);
  EXPECT_EQ(Utils::GetDayBySeconds(-86401), -1);  // toward zero
}

TEST_F(UtilsTest, TimeStringPatterns) {
  struct Case {
    const char* format;
    std::int32_t seconds;
    const char* text;
  };
  // The largest unit in the pattern takes the whole amount: 3725 seconds without hours are 62:05,
  // and 75 seconds alone stay 75. A smaller unit gets what is left, so 90061 splits into 1 day, 1
  // hour, 1 minute and 1 second. The 2148000 row would pass the 32-bit limit if it were counted in
  // milliseconds.
  const Case cases[] = {
      {"%hh:%mm:%ss", 3661, "01:01:01"},  {"%hh:%mm:%ss", 90000, "25:00:00"}, {"%mm:%ss", 59, "00:59"},
      {"%mm:%ss", 3725, "62:05"},         {"%dd", 863999, "09"},              {"%dd", 864000, "10"},
      {"%dd %hh:%mm:%ss", 90061, "01 01:01:01"}, {"%d day %h:%m:%s", 90061, "1 day 1:1:1"},
      {"%hh:%mm:%ss", 0, "00:00:00"},     {"%ss", 75, "75"},                  {"%mm:%ss.%ms", 61, "01:01.0"},
      {"%mm:%ss.%ms", 2148000, "35800:00.0"}, {"plain", 5, "plain"},
      // Without "%mm" the minutes step takes the "%m" of "%ms", as the steps run in order.
      {"%ss.%ms", 61, "01.1s"},
  };
  for (const Case& k : cases) EXPECT_EQ(Utils::GetTimeString(k.format, k.seconds), k.text) << k.format << " " << k.seconds;
}

// ---- Random ----

TEST_F(UtilsTest, WeightedPicksFollowTheWeights) {
  const std::vector<std::int32_t> weights = {1, 0, 3};
  std::map<std::int32_t, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[Utils::RandomByWeight(weights)];
  EXPECT_EQ(counts.count(1), 0u);  // a zero weight is never picked
  // The weights add up to 4, so index 2 is expected in 3/4 of the draws. The standard deviation
  // over 4000 draws is about 0.007, which makes a chance failure at 0.04 very unlikely.
  EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.04);
  EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.04);

  // In this overload the first number is the id returned and the second its weight, so id 3 must
  // not turn up.
  const std::vector<std::pair<std::int32_t, std::int32_t>> ids = {{7, 2}, {3, 0}, {9, 2}};
  std::set<std::int32_t> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Utils::RandomByWeight(ids));
  EXPECT_EQ(seen, (std::set<std::int32_t>{7, 9}));
}

TEST_F(UtilsTest, WeightedPickEdgeCases) {
  using IdWeights = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // The pick is random, so one correct answer proves little; the loop repeats it.
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(Utils::RandomByWeight(std::vector<std::int32_t>{0, 5, 0}), 1);
    EXPECT_EQ(Utils::RandomByWeight(IdWeights{{4, 0}, {5, 6}, {6, 0}}), 5);
  }
  // With nothing to pick, the plain list answers index 0, which is also a valid index. The id list
  // answers its last id instead, and 0 when it is empty.
  EXPECT_EQ(Utils::RandomByWeight(std::vector<std::int32_t>{}), 0);
  EXPECT_EQ(Utils::RandomByWeight(std::vector<std::int32_t>{0, 0, 0}), 0);
  EXPECT_EQ(Utils::RandomByWeight(std::vector<std::int32_t>{-3, 2}), 0);  // total 0 or less
  EXPECT_EQ(Utils::RandomByWeight(IdWeights{{7, 0}, {9, 0}}), 9);         // the last id
  EXPECT_EQ(Utils::RandomByWeight(IdWeights{}), 0);
  EXPECT_EQ(Utils::RandomByWeight(IdWeights{{1, -5}, {2, 1}}), 2);
  // Totals past 32 bits neither overflow nor pick a zero weight.
  const std::int32_t big = std::numeric_limits<std::int32_t>::max();
  // The two large weights add up to 4,294,967,294. The zero weight sits between them, where a roll
  // that lands just on the boundary would reach it if the comparison were off by one.
  for (int i = 0; i < 50; ++i) EXPECT_NE(Utils::RandomByWeight(std::vector<std::int32_t>{big, 0, big}), 1);
}

TEST_F(UtilsTest, RandomListIsAPermutation) {
  // Both ends belong to the range, so 0 to 0 holds one number, while a start above the end gives
  // an empty list.
  EXPECT_EQ(Utils::GetRandomList(0, 0), (std::vector<std::int32_t>{0}));
  EXPECT_TRUE(Utils::GetRandomList(5, 3).empty());
  std::set<std::vector<std::int32_t>> orders;
  for (int i = 0; i < 60; ++i) {
    auto list = Utils::GetRandomList(3, 5);
    std::vector<std::int32_t> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::int32_t>{3, 4, 5}));
    orders.insert(list);
  }
  // Three numbers have six orders, so 60 shuffles that all came out alike would mean the list is
  // not shuffled.
  EXPECT_GT(orders.size(), 1u);
}

// ---- Player id text ----

TEST_F(UtilsTest, PlayerIdText) {
  struct Case {
    std::uint64_t id;
    const char* text;
  };
  // The text is the id plus 11715540 (hex b2c3d4) in lower-case hex, counted modulo 2^64. Id 1
  // gives b2c3d5, the largest id wraps to b2c3d3, and the id that brings the sum to exactly 2^64
  // gives "0".
  const Case cases[] = {{0, "b2c3d4"},
                        {1, "b2c3d5"},
                        {0xFFFFFFFFFFFFFFFFull - 11715540 + 1, "0"},  // wraps, no padding
                        {0xFFFFFFFFFFFFFFFFull, "b2c3d3"},
                        {1'000'000'000'000ull, "e8d557d3d4"},
                        {0xFFFFFFFFFFFFFFFFull - 11715540, "ffffffffffffffff"}};
  for (const Case& k : cases) {
    EXPECT_EQ(Utils::PlayerIdToString(k.id), k.text);
    EXPECT_EQ(Utils::StringToPlayerId(k.text), k.id) << k.text;
  }
  EXPECT_EQ(Utils::StringToPlayerId("B2C3D4"), 0u);
  // Reading is stricter than strtoull, which would take a sign, a "0x" prefix or trailing text.
  // The long entry has 17 hex digits and is one past the largest 64-bit value.
  for (const char* bad : {"", "xyz", "b2c3d4 ", "-1", "10000000000000000", "0x", "0xb2c3d5", "+b2c3d4"})
    EXPECT_EQ(Utils::StringToPlayerId(bad), std::nullopt) << bad;
}

// ---- Enciphered preferences ----

TEST_F(UtilsTest, EncipheredPreferencesRoundTrip) {
  // Holds characters of two, three and four UTF-8 bytes, so a round trip that damages multi-byte
  // text would show.
  const std::string value = "{\"pending\":[1,2]} \u00e9\u4e2d\U0001F600";
  ASSERT_TRUE(Utils::SaveToLocal("PendingPayments", value));
  const std::string stored = engine::Preferences::GetString("PendingPayments");
  EXPECT_EQ(stored.find("pending"), std::string::npos);  // never in the clear
  // Padded Base64 comes in groups of four characters.
  EXPECT_EQ(stored.size() % 4, 0u);
  auto read = Utils::ReadFromLocal("PendingPayments", "default");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(*read, value);

  // It survives a save and reopen of the store.
  ASSERT_TRUE(engine::Preferences::Save());
  // Closing and opening again makes the next read come from the file, which is why Save has to
  // come first.
  engine::Preferences::Close();
  engine::Preferences::Open(engine::Application::PersistentDataPath() / "preferences.sqlite");
  EXPECT_EQ(*Utils::ReadFromLocal("PendingPayments", ""), value);

  // The same key and vector for every installation: equal values, equal texts.
  ASSERT_TRUE(Utils::SaveToLocal("Other", value));
  EXPECT_EQ(engine::Preferences::GetString("Other"), stored);
}

TEST_F(UtilsTest, ReadingEncipheredPreferencesNeverCrashes) {
  // A key that was not written is no failure: the read succeeds and hands back the default. Stored
  // text that cannot be deciphered fails with an error instead, so a caller can tell the two
  // apart.
  auto missing = Utils::ReadFromLocal("NeverWritten", "fallback");
  ASSERT_TRUE(missing);
  EXPECT_EQ(*missing, "fallback");

  struct Case {
    const char* what;
    std::string stored;
  };
  // The rows fail at successive stages. Five bytes are valid Base64 but no whole cipher block;
  // sixteen bytes are one, and get as far as the padding check.
  const Case cases[] = {
      {"not Base64", "%%%not base64%%%"},
      {"empty", ""},
      {"not a whole block", Base64::Encode(AsBytes("short"))},
      {"wrong padding", Base64::Encode(AsBytes("0123456789abcdef"))},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    engine::Preferences::SetString("Broken", k.stored);
    auto read = Utils::ReadFromLocal("Broken", "fallback");
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.error.empty());
  }
  // A value of another type is no enciphered text either.
  engine::Preferences::SetInt("Number", 5);
  EXPECT_FALSE(Utils::ReadFromLocal("Number", "fallback"));
}

TEST_F(UtilsTest, EncipheredPreferencesNeedTheKeySettings) {
  auto root = engine::Application::PersistentDataPath() / "res";
  std::filesystem::create_directories(root / "Settings");
  // The settings file exists but has no cipher entries. The temporary stream closes at the end of
  // the statement, so the content is on disk before the resources are read.
  std::ofstream(root / "Settings" / "ConfigurationController.json") << R"({"API_Server_URL_Beta": "http://x"})";
  engine::Resources::SetBuiltInRoot(root);
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  EXPECT_FALSE(Utils::SaveToLocal("Key", "secret payload"));
  // A refused save must leave no entry, neither plain nor partial.
  EXPECT_FALSE(engine::Preferences::HasKey("Key"));
  EXPECT_FALSE(Utils::SaveToLocal("Key", ""));  // nothing to encipher
  // Written straight to the store, since SaveToLocal has just refused. Without an entry
  // ReadFromLocal would return the default and succeed.
  engine::Preferences::SetString("Key", "AAAAAAAAAAAAAAAAAAAAAA==");
  EXPECT_FALSE(Utils::ReadFromLocal("Key", ""));
  EXPECT_TRUE(log->Contains("SaveToLocal"));
  // The failure is logged by method name, without the text that was to be kept secret.
  EXPECT_FALSE(log->Contains("secret payload"));
  // Takes the capturing handler out again so that later tests do not log into it.
  engine::Debug::SetHandler(nullptr);
}

// ---- Formatting and text ----

TEST_F(UtilsTest, NumberAndSizeTexts) {
  struct Case {
    std::string actual, expected;
  };
  // The size unit is chosen before rounding, so 1048575 stays in K and prints 1024.0K. Halves go
  // away from zero: 1280 / 1024 is 1.25 and prints 1.3, and 2.5 prints 3. The smallest 64-bit
  // number has no positive counterpart, so its sign cannot be handled by plain negation. Level
  // texts are the last two digits without padding: 2105 gives 5.
  const Case cases[] = {
      {Utils::FormatSize(0), "0K"},          {Utils::FormatSize(-5), "0K"},
      {Utils::FormatSize(100), "0.1K"},      {Utils::FormatSize(1536), "1.5K"},
      {Utils::FormatSize(1280), "1.3K"},     {Utils::FormatSize(102.4f), "0.1K"},
      {Utils::FormatSize(1048575), "1024.0K"}, {Utils::FormatSize(1048576), "1.0M"},
      {Utils::FormatSize(3.5f * 1048576), "3.5M"},
      {Utils::FormatNumber(std::int64_t{1234567}), "1,234,567"}, {Utils::FormatNumber(std::int64_t{-1000}), "-1,000"},
      {Utils::FormatNumber(std::int64_t{999}), "999"},
      {Utils::FormatNumber(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
      {Utils::FormatNumber(2.5f), "3"},      {Utils::FormatNumber(1234.4f), "1,234"},
      {Utils::FormatMoney(1234.567f), "$1,234.57"}, {Utils::FormatMoney(-0.5f), "-$0.50"},
      {Utils::FormatMoney(0), "$0.00"},
      {Utils::GetLevelDisplay(1011), "11"},  {Utils::GetLevelDisplay(2105), "5"},
      {Utils::ArrayToString(std::vector<int>{1, 2, 3}), "1,2,3"},
      {Utils::ArrayToString(std::vector<std::string>{}), ""},
      {Utils::ArrayToString(std::vector<float>{0.1f, 2}), "0.1,2"},
      {Utils::ArrayToString(std::vector<bool>{true, false}), "True,False"},
  };
  for (const Case& k : cases) EXPECT_EQ(k.actual, k.expected);
}

TEST_F(UtilsTest, QueryStrings) {
  // Text up to the first "?" is dropped. Repeated names are joined with a comma, and both a name
  // without "=" and one with two "=" keep an empty value.
  auto q = Utils::ParseQueryString("x?a=1&b&c=2=3&a=4");
  EXPECT_EQ(q.Get("a"), "1,4");
  EXPECT_EQ(q.GetValues("a"), (std::vector<std::string>{"1", "4"}));
  EXPECT_EQ(q.Get("b"), "");
  EXPECT_EQ(q.Get("c"), "");
  // An absent name gives nullopt, which tells it apart from a name that is present with an empty
  // value.
  EXPECT_EQ(q.Get("d"), std::nullopt);
  EXPECT_EQ(q.Count(), 3u);
  auto raw = Utils::ParseQueryString("https://h/p?couponId=A%20B&s=x?y");
  EXPECT_EQ(raw.Get("couponId"), "A%20B");  // nothing decoded
  EXPECT_EQ(raw.Get("s"), "x?y");           // only the first "?" splits
  EXPECT_EQ(Utils::ParseQueryString("couponId=7").Get("couponId"), "7");
}

TEST_F(UtilsTest, TextCleaningAndHashes) {
  // Control characters, the zero-width space, the soft hyphen, a private-use and an unassigned
  // character go, and so does the emoji outside the 16-bit range. The plain space stays.
  EXPECT_EQ(Utils::Validate("Ab\t\n1\u200B\u00AD\uE000\u0378 \u00e9\u4e2d\U0001F600"), "Ab1 \u00e9\u4e2d");
  // The literal is split because "b" is a hex digit and would otherwise become part of the \xFF
  // escape.
  EXPECT_EQ(Utils::Validate("a\xFF" "b"), "ab");  // a malformed byte is no character
  // The pattern names the two UTF-16 halves of U+1F600, so it has to be matched against UTF-16
  // units and not whole characters.
  EXPECT_EQ(Utils::RemoveEmoji("a\U0001F600b", "[\\uD83D][\\uDE00]"), "ab");
  // A pattern that does not compile leaves the text as it was.
  EXPECT_EQ(Utils::RemoveEmoji("abc", "[unclosed"), "abc");
  // Patterns with "\u" of four digits keep U+0030..U+1F5F only.
  EXPECT_EQ(Utils::ValidateEx("Ab 1-\u00e9\u4e2d\U0001F600"), "Ab1\u00e9");

  EXPECT_EQ(Utils::GetMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(Utils::GetMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // Characters outside ASCII are hashed as "?", one for each character, even for the emoji that
  // takes two UTF-16 units. Different texts can therefore share a hash.
  EXPECT_EQ(Utils::GetMD5Hash("\u00e9\U0001F600"), Utils::GetMD5Hash("??"));

  // Keys keep the order of the input, with "b" before "a".
  EXPECT_EQ(Utils::ConvertJsonString(R"({"b":1,"a":[true,null]})"),
            "{\n    \"b\": 1,\n    \"a\": [\n        true,\n        null\n    ]\n}");
  EXPECT_EQ(Utils::ConvertJsonString("null"), "null");
  EXPECT_EQ(Utils::ConvertJsonString("{oops"), std::nullopt);
}

TEST_F(UtilsTest, ArraysAndSmallHelpers) {
  std::vector<int> items = {4, 9, 12};
  EXPECT_EQ(Utils::ArrayAdd(items, 5), (std::vector<int>{4, 9, 12, 5}));
  EXPECT_EQ(Utils::ArrayAdd(std::vector<int>{}, 1), (std::vector<int>{1}));
  EXPECT_EQ(Utils::ArrayFind(items, [](int v) { return v > 5; }), 9);
  // No match gives the type's zero value, which looks the same as a stored 0. ArrayFindIndex
  // answers -1 and leaves no such doubt.
  EXPECT_EQ(Utils::ArrayFind(items, [](int v) { return v > 50; }), 0);
  EXPECT_EQ(Utils::ArrayFindIndex(items, [](int v) { return v > 5; }), 1);
  EXPECT_EQ(Utils::ArrayFindIndex(items, [](int v) { return v < 0; }), -1);

  EXPECT_TRUE(Utils::IsDiskFull(std::make_error_code(std::errc::no_space_on_device)));
  // These values are above the int range and become negative in the cast. They are recognised
  // under either error category.
  EXPECT_TRUE(Utils::IsDiskFull(std::error_code(static_cast<int>(0x80070070u), std::system_category())));
  EXPECT_TRUE(Utils::IsDiskFull(std::error_code(static_cast<int>(0x80070027u), std::generic_category())));
  EXPECT_FALSE(Utils::IsDiskFull(std::make_error_code(std::errc::permission_denied)));
  EXPECT_FALSE(Utils::IsDiskFull(std::error_code()));
  const std::filesystem::filesystem_error full("copy", std::make_error_code(std::errc::no_space_on_device));
  const std::runtime_error other("x");
  // The exception overload finds the error code inside a filesystem_error; another exception type
  // or a null pointer counts as not full.
  EXPECT_TRUE(Utils::IsDiskFull(&full));
  EXPECT_FALSE(Utils::IsDiskFull(&other));
  EXPECT_FALSE(Utils::IsDiskFull(static_cast<const std::exception*>(nullptr)));

  auto file = engine::Application::PersistentDataPath() / "page.txt";
  std::ofstream(file) << "hello";
  EXPECT_EQ(Utils::WWWLoadText("file://" + file.string()), "hello");
  // A file that cannot be read gives the same empty text as an empty file.
  EXPECT_EQ(Utils::WWWLoadText("file:///no/such/file"), "");

  // The callback has to run before the call returns, since it writes to this local. Without the
  // flag a callback that was skipped would let the test pass.
  bool called = false;
  Utils::GetADIDByPlatformAsync([&](const std::string& id, bool success, const std::string&) {
    called = true;
    EXPECT_TRUE(id.empty());
    EXPECT_FALSE(success);
  });
  EXPECT_TRUE(called);
}

TEST_F(UtilsTest, JumpToAnimationPlaysTheStateFromTheGivenTime) {
  auto controller = engine::AnimatorController::Parse(nlohmann::json::parse(R"({
    "clips": [{"name": "Idle", "length": 1}, {"name": "Build", "length": 2}],
    "states": [{"name": "Idle"}, {"name": "Build"}], "defaultState": "Idle"})"),
                                                      "jump");
  ASSERT_TRUE(controller);
  auto* go = engine::GameObject::Create("Crane");
  auto* animator = go->AddComponent<engine::Animator>();
  animator->SetController(controller);
  // The first step brings the animator into its default state.
  Step();
  ASSERT_EQ(animator->CurrentState(), "Idle");

  Utils::JumpToAnimation(animator, "Build", 0.5f, 0);
  EXPECT_EQ(animator->CurrentState(), "Build");
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
  // Normalized time is a share of the clip: 0.5 s of 2 s adds 0.25 to the starting 0.5.
  Step(1, 0.5);  // a quarter of the 2-second clip later
  EXPECT_NEAR(animator->NormalizedTime(), 0.75f, 1e-3f);

  // Again from another time, on a layer the engine does not have.
  Utils::JumpToAnimation(animator, "Build", 0.1f, 3);
  EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-4f);

  // An unknown state and a missing animator change nothing.
  Utils::JumpToAnimation(animator, "Missing", 0.9f, 0);
  EXPECT_EQ(animator->CurrentState(), "Build");
  EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-4f);
  Utils::JumpToAnimation(nullptr, "Build", 0.f, 0);
}

TEST_F(UtilsTest, BuildingRotationSnapsToQuarterTurns) {
  auto* building = engine::GameObject::Create("Building");
  engine::Transform* t = building->transform();
  // The yaw goes to the nearest multiple of 90 on the circle. 316 / 90 is 3.51, which rounds to 4
  // turns and so to 0; -100 is the same as 260 and goes to 270.
  const std::pair<float, float> cases[] = {{-30, 0}, {134, 90}, {316, 0}, {44, 0}, {46, 90},
                                           {200, 180}, {226, 270}, {400, 0}, {-100, 270}};
  for (auto [yaw, snapped] : cases) {
    SCOPED_TRACE(yaw);
    t->SetLocalEulerAngles({10, yaw, 0});
    Utils::AmendBuildingRotation(t);
    engine::Vector3 e = t->LocalEulerAngles();
    // Compares on the circle: a result of 359.995 against 0 is 0.005 off, not 359.995.
    float off = std::fmod(std::fabs(e.y - snapped), 360.f);
    EXPECT_LT(std::min(off, 360.f - off), 0.01f) << e.y;
    // The tilt around x must survive the snapping of the yaw.
    EXPECT_NEAR(e.x, 10, 0.01f);
  }
  Utils::AmendBuildingRotation(nullptr);
}

}  // namespace
