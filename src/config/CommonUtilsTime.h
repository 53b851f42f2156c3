#pragma once
// Time and text helpers: Unix time stamps (milliseconds) and date-times, the
// device zone's local midnight, the count-down text, UTC day arithmetic, small
// integer parsers, the e-mail test and two draws from the game's generator.
//
// "With zone" conversions measure from the local epoch: 1970-01-01 00:00 UTC
// shown on the device's clock with the zone's offset at that instant. Days
// change at 00:00 UTC. Main thread only.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/DebugUtil.h"
#include "sdk/Utils.h"

namespace engine {
class Text;
}
namespace Corvane {
class LocalizeText;
}

namespace CommonUtils {

using CorvaneKit::DateTime;

// ---- time stamps and dates ----

// Milliseconds from the local epoch to the local clock now.
int64_t GetTimeStamp();
// The epoch plus `timestamp` ms, as UTC clock time.
DateTime ConvertFromUnixTimestamp(uint64_t timestamp);
// The local epoch plus `timestamp` ms, as local clock time.
DateTime ConvertFromTimestampWithZone(uint64_t timestamp);
// Inverses of the two above: ms from the (local) epoch to `date`, truncated toward zero.
int64_t ConvertDateTimeToTimeStamp(const DateTime& date);
int64_t ConvertDateTimeToTimeStampWithZone(const DateTime& date);
// Unix ms of 00:00 local time on the local calendar day holding `utc`.
int64_t ConvertUTCTimeToLocalZeroUTCTime(int64_t utc);
// "07" for 7, "12" for 12.
std::string ConvertDateNumber(int32_t number);
// The count-down text of a duration: "hh:mm:ss" below a day; from a day on
// "<d><day unit> hh:mm" (full) or "<d><day unit>[ <h><hour unit>]" (short).
std::string FormatLongToTimeStr(int64_t l, bool usingFullFormat = false);
// UTC day number of Unix seconds, truncated toward zero.
int32_t GetDayBySeconds(int64_t seconds);
int32_t GetDayInterval(int64_t seconds1, int64_t seconds2);
bool IsSameDay(int64_t seconds1, int64_t seconds2);
// Whether a server configuration fetched at `timeout` (Unix seconds, text)
// may still be used: now is before it plus the fetch cool-down. The global
// configuration's cool-down is used when loaded, `CdTime` otherwise.
bool IsLocalConfigValid(std::string_view timeout, int32_t CdTime);

// ---- text and numbers ----

bool IsEmail(std::string_view email);
std::string FirstCharToUpper(std::string_view str);
// 0 for a text that is not a signed decimal 32-bit integer.
int32_t StringToInt(std::string_view x);
// Comma-separated; every piece goes through StringToInt ("1,,3" gives 1, 0, 3).
std::vector<int32_t> StringToIntList(std::string_view str);
// "[a,b]" into start and end; false when the first two pieces are not
// integers (start may already be set when only the second is bad).
bool GetStartAndEndValue(std::string_view valueStr, int32_t& start, int32_t& end);

template <class... Args>
std::string ConnectString(std::string_view str, const Args&... args) {
  const std::vector<CorvaneKit::FormatArg> list{CorvaneKit::FormatArg::From(args)...};
  return CorvaneKit::FormatComposite(str, list);
}
// Shows the localized text of `key` filled with `args` in the label.
void SetLocaleText(Corvane::LocalizeText* text, std::string_view key, std::span<const CorvaneKit::FormatArg> args);
template <class... Args>
void SetLocaleText(Corvane::LocalizeText* text, std::string_view key, const Args&... args) {
  const std::vector<CorvaneKit::FormatArg> list{CorvaneKit::FormatArg::From(args)...};
  SetLocaleText(text, key, std::span<const CorvaneKit::FormatArg>(list));
}

// ---- random draws (the game's generator) ----

// `count` distinct integers in [min, max), in the order drawn. Throws
// std::out_of_range for an empty range, a negative count or a count above
// the range. Re-seeds the game's generator from the clock.
std::vector<int32_t> GenerateRandom(int32_t count, int32_t min, int32_t max);
// An index picked with probability proportional to its weight; -1 for no
// weights, a total of 0 or less, or no index reached.
int32_t RandomSelectIndex(std::span<const int32_t> weightList);

// ---- platform ----

void OpenURL(const std::string& url);
constexpr bool IsEditor() { return false; }
// A hook for plain text fields; nothing to adapt in this build.
inline void AdaptArialFont(engine::Text*) {}

}  // namespace CommonUtils
