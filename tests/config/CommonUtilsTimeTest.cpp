// Time and text helpers: zone conversions under a fixed device zone, the
// count-down text at its unit boundaries, UTC day arithmetic, the cached
// configuration check, integer parsers, the e-mail pattern and the draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <stdexcept>

#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "support/engine/WorldTest.h"

namespace {

using namespace CommonUtils;

// Runs the test with the device zone set to a POSIX TZ value.
class ZoneTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The value is copied into a string because the pointer from getenv may become invalid once
    // setenv changes the variable.
    if (const char* tz = std::getenv("TZ")) saved = tz, hadZone = true;
  }
  void TearDown() override {
    // A variable that was not set before must be removed again. An empty TZ is not the same as a
    // missing one: the C library would read it as UTC instead of the system's zone.
    if (hadZone) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    WorldTest::TearDown();
  }
  static void Zone(const char* tz) {
    // Changing the variable alone is not enough; tzset makes the C library read it again.
    setenv("TZ", tz, 1);
    tzset();
  }
  std::string saved;
  bool hadZone = false;
};

TEST_F(ZoneTest, LocalMidnightIsFoundOnTheLocalCalendarDay) {
  Zone("UTC-8");  // POSIX: eight hours east of UTC
  // 2021-03-01 17:00 UTC is 01:00 on 2 March local; local midnight is 2021-03-01 16:00 UTC.
  EXPECT_EQ(ConvertUTCTimeToLocalZeroUTCTime(1614618000000), 1614614400000);
  EXPECT_EQ(ConvertUTCTimeToLocalZeroUTCTime(1614614400000), 1614614400000) << "midnight itself";
  // The POSIX sign is reversed here too: this zone lies five hours west of UTC, so the local day
  // can be the one before the UTC day.
  Zone("UTC+5");
  // 2021-03-01 03:00 UTC is 22:00 on 28 February local: midnight is 2021-02-28 05:00 UTC.
  EXPECT_EQ(ConvertUTCTimeToLocalZeroUTCTime(1614567600000), 1614488400000);
}

TEST_F(ZoneTest, ZoneConversionsMeasureFromTheLocalEpochAndInvertEachOther) {
  Zone("UTC-8");
  const DateTime utc = ConvertFromUnixTimestamp(1614618000123);
  EXPECT_EQ(utc.Hour(), 17);
  EXPECT_EQ(utc.Millisecond(), 123);
  // The same stamp reads 17:00 in UTC and 01:00 of the next day in local time. Each kind of
  // DateTime has its own way back to a stamp, and a mixed pair would be off by the eight hours of
  // the zone.
  const DateTime local = ConvertFromTimestampWithZone(1614618000123);
  EXPECT_EQ(local.Hour(), 1);
  EXPECT_EQ(local.Day(), 2);
  EXPECT_EQ(ConvertDateTimeToTimeStamp(utc), 1614618000123);
  EXPECT_EQ(ConvertDateTimeToTimeStampWithZone(local), 1614618000123);
  EXPECT_EQ(ConvertFromTimestampWithZone(0).Hour(), 8) << "the local epoch";
  // With the same offset now and at the epoch, the local stamp is Unix time.
  const int64_t now = CorvaneKit::Utils::TotalMilliseconds();
  // The two stamps come from separate clock reads, so they may differ a little; one minute is
  // allowed.
  EXPECT_NEAR(static_cast<double>(GetTimeStamp()), static_cast<double>(now), 60'000.0);
  // The year of the largest stamp equals that of half of it, which holds when both are cut to the
  // same upper end.
  EXPECT_EQ(ConvertFromUnixTimestamp(UINT64_MAX).Year(), ConvertFromUnixTimestamp(UINT64_MAX / 2).Year())
      << "a stamp beyond the clock is held at its end, not wrapped";
}

TEST(CommonUtilsTimeText, CountDownTextsAtTheUnitBoundaries) {
  // The unit letters are looked up instead of written out, so the expected texts follow whichever
  // language is loaded.
  const auto& texts = Corvane::LocalizationManager::Instance();
  const std::string d = texts.GetLocalizedString("&key.UI_common_time_d");
  const std::string h = texts.GetLocalizedString("&key.UI_common_time_h");
  struct Case {
    int64_t ms;
    bool full;
    std::string text;
  };
  // The value 93,784,000 ms is 1 day, 2 hours, 3 minutes and 4 seconds. The full form shows hours
  // and minutes after the day, the short one just hours. Those hours are rounded: 88,200,000 ms is
  // a day and 30 minutes and shows 1 hour, while one minute less shows none. Below one day both
  // forms use the clock format, and milliseconds are cut off.
  const std::vector<Case> cases = {
      {-5000, false, "00:00:00"},
      {59'999, false, "00:00:59"},
      {60'000, false, "00:01:00"},
      {3'600'000, false, "01:00:00"},
      {86'399'999, true, "23:59:59"},
      {86'400'000, false, "1" + d},
      {93'784'000, true, "1" + d + " 02:03"},
      {93'784'000, false, "1" + d + " 2" + h},
      {88'200'000, false, "1" + d + " 1" + h},
      {88'140'000, false, "1" + d},
      {INT64_MAX, false, "24855" + d + " 3" + h},  // held at the 32-bit top of seconds, never negative
  };
  for (const Case& c : cases) EXPECT_EQ(FormatLongToTimeStr(c.ms, c.full), c.text) << c.ms;
}

TEST(CommonUtilsTimeText, DaysChangeAtUtcMidnight) {
  // The stamps are in seconds and lie one second apart, yet on either side of a UTC midnight.
  EXPECT_FALSE(IsSameDay(86399, 86400));
  EXPECT_TRUE(IsSameDay(0, 86399));
  // The two stamps may come in either order; the interval is not negative in either case.
  EXPECT_EQ(GetDayInterval(86400, 0), 1);
  EXPECT_EQ(GetDayInterval(0, 86400 * 3), 3);
  EXPECT_EQ(GetDayBySeconds(86400 * 2 + 5), 2);
  EXPECT_EQ(GetDayBySeconds(-86399), 0) << "truncated toward zero";
  EXPECT_EQ(ConvertDateNumber(7), "07");
  EXPECT_EQ(ConvertDateNumber(12), "12");
  EXPECT_EQ(FirstCharToUpper("zh"), "Zh");
  EXPECT_EQ(FirstCharToUpper("\u00e9t\u00e9"), "\u00c9t\u00e9") << "case rules of every script";
  EXPECT_EQ(FirstCharToUpper("\u0444\u0430"), "\u0424\u0430");
  EXPECT_EQ(FirstCharToUpper("1a"), "1a");
}

class LocalConfigTest : public testsupport::WorldTest {};

TEST_F(LocalConfigTest, ACachedConfigurationHoldsUntilItsCoolDownEnds) {
  auto global = std::make_shared<Corvane::Config::GlobalConfig>();
  global->SeverActivityDataFetchCD = 600;
  Corvane::GameConfigManager::Instance()->GlobalConfig = global;
  const int64_t now = CorvaneKit::Utils::TotalSeconds();
  // The age must be strictly below the cool-down. If the clock moves on during the test the age
  // only grows, so this check cannot turn true by chance.
  EXPECT_FALSE(IsLocalConfigValid(std::to_string(now - 600), 600)) << "exactly the cool-down ago";
  // White space around the stored number is ignored.
  EXPECT_TRUE(IsLocalConfigValid(" " + std::to_string(now - 300) + " ", 600));
  EXPECT_TRUE(IsLocalConfigValid(std::to_string(INT64_MAX), 600)) << "no overflow";
  // Text that is not a plain number, or is too large for 64 bits, counts as no valid cache, so the
  // caller gets false and no exception.
  for (const char* bad : {"", "abc", "12x", "99999999999999999999"}) EXPECT_FALSE(IsLocalConfigValid(bad, 600)) << bad;
}

TEST(CommonUtilsTimeText, IntegerTextsParseOrGiveZero) {
  EXPECT_EQ(StringToInt(" -42 "), -42);
  EXPECT_EQ(StringToInt("+7"), 7);
  // 2147483648 is one above the 32-bit maximum and gives 0 instead of wrapping. A caller cannot
  // tell such a failure from a real "0".
  for (const char* bad : {"", "4x", "2147483648", "1.5"}) EXPECT_EQ(StringToInt(bad), 0) << bad;
  // An empty or unreadable piece becomes 0 and is not dropped, so the later values keep their
  // positions.
  EXPECT_EQ(StringToIntList("1,,3"), (std::vector<int32_t>{1, 0, 3}));
  EXPECT_EQ(StringToIntList("5,x,7"), (std::vector<int32_t>{5, 0, 7}));

  int32_t start = -1, end = -1;
  EXPECT_TRUE(GetStartAndEndValue("[1011,1053]", start, end));
  EXPECT_EQ(start, 1011);
  EXPECT_EQ(end, 1053);
  EXPECT_TRUE(GetStartAndEndValue("[5,6,7]", start, end));
  EXPECT_EQ(end, 6) << "pieces after the second are ignored";
  // Set back to -1 so that the checks show which outputs a failed call has written. A caller must
  // not use either value after false.
  start = end = -1;
  EXPECT_FALSE(GetStartAndEndValue("[9,x]", start, end));
  EXPECT_EQ(start, 9) << "the first piece was already read";
  EXPECT_EQ(end, -1);
  EXPECT_FALSE(GetStartAndEndValue("[9]", start, end));
  EXPECT_FALSE(GetStartAndEndValue("", start, end));
  EXPECT_EQ(ConnectString("{0}-{1:D2}", "a", 5), "a-05");
}

class LocaleTextTest : public testsupport::WorldTest {};

TEST_F(LocaleTextTest, TheLabelShowsTheLocalizedFormattedText) {
  auto* go = engine::GameObject::Create("Label");
  auto* label = go->AddComponent<engine::Text>();
  auto* text = go->AddComponent<Corvane::LocalizeText>();
  // The step lets the new components start before the text is set on them.
  Step();
  SetLocaleText(text, "UI_common_time_d", 3, "x");
  const std::vector<CorvaneKit::FormatArg> args{CorvaneKit::FormatArg::From(3), CorvaneKit::FormatArg::From("x")};
  EXPECT_EQ(label->text(), Corvane::LocalizationManager::Instance().GetLocalizedStringWithFormats("UI_common_time_d", args));
  SetLocaleText(nullptr, "UI_common_time_d");  // nothing to show it in
}

TEST(CommonUtilsTimeText, EmailAddressesFollowThePattern) {
  // Inside a run, letters of any script and digits count as word characters;
  // white space of any kind is trimmed from both ends, no-break spaces too.
  for (const char* ok : {"  john.doe@ab.cd  ", "a@bc.de", "a-b_c.d@mail-x.example.com", "x名x@ab.cd",
                         "jos\u00e9e@ab.cd", "a\u0416b@m\u00fcnchen.de", "\u00a0\u3000a@bc.de\u2003\u202f"})
    EXPECT_TRUE(IsEmail(ok)) << ok;
  // Punctuation, symbols and spaces outside ASCII are no word characters, nor
  // is a malformed byte.
  for (const char* bad : {"", "john@a.cd", "john@ab.c", "john_@ab.cd", ".john@ab.cd", "john@ab", "john@@ab.cd",
                          "jo hn@ab.cd", "john@ab.cd1", "john@ab.abcdefghij", "john@-b.cd", "jo\u00bfhn@ab.cd",
                          "jo\u00a0hn@ab.cd", "jo\u2013hn@ab.cd", "jo\u20achn@ab.cd", "jo\xffhn@ab.cd",
                          "a@b\u00a9c.de"})
    EXPECT_FALSE(IsEmail(bad)) << bad;
}

TEST(CommonUtilsTimeText, GeneratedIntegersAreDistinctAndBadRangesThrowWithTheirNumbers) {
  for (int round = 0; round < 20; ++round) {
    // The upper end is exclusive, so three distinct draws from 0 to 3 must be 0, 1 and 2 in some
    // order.
    const auto values = GenerateRandom(3, 0, 3);
    EXPECT_EQ(std::set<int32_t>(values.begin(), values.end()), (std::set<int32_t>{0, 1, 2}));
    const auto some = GenerateRandom(5, -10, 10);
    // Putting the draws into a set removes duplicates, so a size of 5 proves that all five differ.
    EXPECT_EQ(std::set<int32_t>(some.begin(), some.end()).size(), 5u);
    for (int v : some) EXPECT_TRUE(v >= -10 && v < 10) << v;
  }
  EXPECT_TRUE(GenerateRandom(0, 0, 1).empty());
  try {
    GenerateRandom(4, 0, 3);
    // Reached if nothing was thrown; without it the test would pass silently when the range check
    // is missing.
    ADD_FAILURE() << "no failure";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Range 0 to 3 (3 values), or count 4 is illegal");
  }
  EXPECT_THROW(GenerateRandom(1, 5, 5), std::out_of_range);
  EXPECT_THROW(GenerateRandom(-1, 0, 5), std::out_of_range);
  try {
    // The size of this reversed range is -2147483648 - 2147483647 = -4294967295, which does not
    // fit 32 bits. The message shows it in full, so the subtraction must be done in a wider type.
    GenerateRandom(1, INT32_MAX, INT32_MIN);
    ADD_FAILURE() << "no failure";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Range 2147483647 to -2147483648 (-4294967295 values), or count 1 is illegal");
  }
}

TEST(CommonUtilsTimeText, WeightedChoiceSkipsZeroWeightsAndAnswersMinusOneForNothing) {
  // The draw is random, so it is repeated: an index with weight 0 must not come up in any of the
  // 50 rounds.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomSelectIndex(std::vector<int32_t>{0, 0, 5}), 2);
  EXPECT_EQ(RandomSelectIndex(std::vector<int32_t>{0, 0}), -1);
  EXPECT_EQ(RandomSelectIndex(std::vector<int32_t>{}), -1);
  EXPECT_EQ(RandomSelectIndex(std::vector<int32_t>{5, -5}), -1) << "a total of 0";
  std::set<int32_t> seen;
  // The weights add up to 4294967294, above the 32-bit range. Both indexes are equally likely, so
  // 200 draws that miss one of them are practically impossible.
  for (int i = 0; i < 200; ++i) seen.insert(RandomSelectIndex(std::vector<int32_t>{INT32_MAX, INT32_MAX}));
  EXPECT_EQ(seen, (std::set<int32_t>{0, 1})) << "totals beyond 32 bits";
}

}  // namespace
