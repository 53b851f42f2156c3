/*
 * Implements the SDK's helpers for time, weighted draws, player id text, stored preferences,
 * number and text formatting, and a few engine calls. Times are counts of microseconds since the
 * Unix epoch; a local or unspecified DateTime holds the wall-clock reading in the same unit, and
 * the conversions add or take away the device zone's offset. That offset comes through
 * RefreshZone, which decides under a mutex whether to read the zone again, and OffsetIn, which
 * keeps recent answers per thread. The text helpers walk UTF-8 with NextCodePoint, so they share
 * one idea of what a malformed byte is.
 */
#include "sdk/Utils.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <utility>

#include <unistd.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/Utf8.h"

namespace CorvaneKit {
namespace {

// DateTime ticks are in microseconds; the day length has no leap seconds, as in Unix time.
constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;
// PlayerIdToString adds this and StringToPlayerId takes it away. Both must use the same number,
// and changing it would make texts already handed out read back as other ids.
constexpr std::uint64_t kPlayerIdOffset = 11715540;

// Division rounding down instead of toward zero, so times before 1970 fall into the right day or
// second: one microsecond before the epoch is day -1, where plain division would give day 0. The
// divisor must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// a / b rounded to the nearest whole number, a half to the even neighbour.
std::int64_t RoundHalfEvenDiv(std::int64_t a, std::int64_t b) {
  // FloorDiv leaves r in [0, b) for a positive b, so one comparison serves negative values too.
  // With b = 1000, 2500 gives q = 2 and r = 500, a tie with q even, and stays 2; 3500 gives q = 3,
  // odd, and becomes 4.
  std::int64_t q = FloorDiv(a, b), r = a - q * b;
  if (2 * r > b || (2 * r == b && (q & 1))) ++q;
  return q;
}

// Turns a computed number of microseconds into an integer without an out-of-range cast, which
// would be undefined behaviour. NaN counts as no time at all, and infinities end at the limits.
std::int64_t SaturatingMicros(double micros) {
  if (std::isnan(micros)) return 0;
  // Slightly under the largest 64-bit value (about 9.223e18), so the clamped double still fits the
  // integer type.
  constexpr double kMax = 9.2e18;
  return static_cast<std::int64_t>(std::clamp(std::round(micros), -kMax, kMax));
}

// The system clock can be set by the user or the network, so two reads may go backwards;
// RefreshZone measures its interval on the steady clock for that reason.
std::int64_t UtcNowMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Where the environment held TZ at the last look: the array, TZ's slot (the
// entry count when TZ was absent) and the entry there (the last entry when
// absent). setenv and putenv put a new entry into TZ's slot or append one
// (moving the array when it grows) and unsetenv moves the later entries
// down, so while the array, that entry and its text (or, TZ absent, the end
// of the array) are as they were, getenv("TZ") still answers the same.
struct TzSeen {
  char** env = nullptr;
  std::size_t slot = 0;
  const char* entry = nullptr;
  bool present = false;
  std::string value;  // TZ's text when present
};

// The cheap test made on each offset request: it compares pointers and one short text instead of
// scanning the environment. A default TzSeen has a null array and so never matches, which forces
// the first full look.
bool SameTzEntry(const TzSeen& seen) {
  char** env = environ;
  if (env == nullptr || env != seen.env) return false;
  // The pointer is compared first, so the remembered entry is read only while the environment
  // still holds it. The text is compared as well because a putenv string can be edited in place;
  // the 3 skips "TZ=".
  if (seen.present) return env[seen.slot] == seen.entry && std::strcmp(seen.entry + 3, seen.value.c_str()) == 0;
  // With TZ absent, the array must still end at the same slot and its last entry be the same one;
  // an appended TZ would fill that slot.
  return env[seen.slot] == nullptr && (seen.slot == 0 || env[seen.slot - 1] == seen.entry);
}

// Finds TZ as getenv does (the first entry named TZ).
TzSeen LookForTz() {
  TzSeen seen;
  seen.env = environ;
  if (seen.env == nullptr) return seen;
  std::size_t i = 0;
  for (; seen.env[i] != nullptr; ++i) {
    const char* e = seen.env[i];
    if (e[0] == 'T' && e[1] == 'Z' && e[2] == '=') {
      seen.slot = i;
      seen.entry = e;
      seen.present = true;
      seen.value = e + 3;
      return seen;
    }
  }
  // The loop ended without a match, so i is the number of entries and the slot where an added
  // variable would go.
  seen.slot = i;
  seen.entry = i > 0 ? seen.env[i - 1] : nullptr;
  return seen;
}

// Reads the device zone again when TZ changed or a second has passed since
// the last read: a read checks the zone file on disk, and the clocks ask for
// the offset several times a frame. Returns the number of the zone read in
// use, which changes with each read.
std::uint64_t RefreshZone() {
  // The three statics below are shared by all threads and change only under this mutex; tzset is
  // called under it as well.
  static std::mutex guard;
  static TzSeen tz;
  static std::optional<std::chrono::steady_clock::time_point> lastRead;
  static std::uint64_t reads = 0;
  const std::lock_guard<std::mutex> lock(guard);
  const auto now = std::chrono::steady_clock::now();
  bool sameTz = SameTzEntry(tz);
  // The environment may have moved or changed for another variable's sake. The full look then
  // compares TZ's presence and text, so an unrelated setenv does not cost a zone read, and the new
  // position is remembered either way.
  if (!sameTz) {
    TzSeen current = LookForTz();
    sameTz = lastRead && current.present == tz.present && current.value == tz.value;
    tz = std::move(current);
  }
  // The number goes up only with a real read, so OffsetIn can tell from it alone whether its kept
  // answers still hold.
  if (lastRead && sameTz && now - *lastRead < std::chrono::seconds(1)) return reads;
  // localtime_r is not required to look at TZ itself, so the zone is loaded here, before OffsetIn
  // converts anything.
  tzset();
  lastRead = now;
  // The first read returns 1, which leaves 0 free to mean an empty slot in OffsetIn.
  return ++reads;
}

// The offset from UTC, in seconds, at a Unix time, of the zone read `zone`
// (RefreshZone). The clocks ask for the same two seconds (now and the epoch)
// many times a frame: the last answer for each is kept while the zone read
// stays the same.
std::int64_t OffsetIn(std::uint64_t zone, std::int64_t unixSeconds) {
  struct Kept {
    std::uint64_t zone = 0;
    std::int64_t at = 0;
    std::int64_t offset = 0;
  };
  // One pair per thread, so no lock is needed here. A fresh slot has zone 0, which no read ever
  // returns, so it cannot pass for a kept answer.
  thread_local Kept kept[2];
  // The epoch has a slot of its own. GetTimeStamp asks for now and for 0 in turn, and with a
  // single slot each request would push out the other's answer.
  Kept& slot = kept[unixSeconds == 0 ? 0 : 1];
  if (slot.zone == zone && slot.at == unixSeconds) return slot.offset;
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // A time that localtime_r cannot represent counts as UTC, with offset 0.
  const std::int64_t offset = localtime_r(&t, &local) ? local.tm_gmtoff : 0;
  slot = Kept{zone, unixSeconds, offset};
  return offset;
}

// The device zone's offset from UTC, in seconds, at a Unix time.
std::int64_t OffsetAt(std::int64_t unixSeconds) { return OffsetIn(RefreshZone(), unixSeconds); }

// The offset that applies to a local wall-clock reading (in seconds).
std::int64_t OffsetForWall(std::int64_t wallSeconds) { return OffsetAt(wallSeconds - OffsetAt(wallSeconds)); }

// The local epoch: 1970-01-01 00:00 UTC shown on the device zone's clock, in
// microseconds of wall time.
std::int64_t LocalEpochMicros() { return OffsetAt(0) * kMicrosPerSecond; }

// The floor division gives the day number even before 1970, and the calendar type turns it into
// year, month and day. The date is read straight from the ticks, with no zone applied, so a local
// DateTime yields its local date.
std::chrono::year_month_day CivilDate(std::int64_t ticks) {
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{FloorDiv(ticks, kMicrosPerDay)}}};
}
// Microseconds since midnight, in [0, one day) for negative ticks too, so the hour, minute and
// second taken from it are never negative.
std::int64_t TimeOfDay(std::int64_t ticks) { return ticks - FloorDiv(ticks, kMicrosPerDay) * kMicrosPerDay; }

// Pads with zeros to at least `width` digits and never cuts a longer number. The sign is not
// counted in the width: -5 at width 2 gives "-05".
std::string Padded(std::int64_t value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // The search goes on behind the inserted text, so a replacement that contains `what` is not
  // replaced again and the loop ends. `what` must not be empty.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// Digits with "," between groups of three.
std::string Grouped(std::string digits) {
  // Works from the right so that the positions still to come stay valid: "1234567" becomes
  // "1234,567" at 4 and then "1,234,567" at 1. The text must hold digits only, as a sign would be
  // counted as one.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, 1, ',');
  return digits;
}

// `value` with `decimals` decimals, a half rounded away from zero (the digits
// of the value itself, so 1.25 gives 1.3), English separators.
std::string Fixed(double value, int decimals, bool group) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-\u221E" : "\u221E";
  // The value is scaled to a whole number first and the point put back into its digits later, so
  // std::round decides ties rather than the half-to-even rule printf would usually follow.
  double scaled = std::round(value * std::pow(10.0, decimals));
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(scaled));
  std::string digits = buffer;
  // Makes sure at least one digit stands before the point: 0.05 with one decimal scales to "1", is
  // filled to "01" and comes out as "0.1".
  if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - decimals);
  // The sign comes from the scaled value because the digits were printed without it. A small
  // negative value rounded to zero keeps its sign, so -0.4 with no decimals gives "-0".
  std::string out = (std::signbit(scaled) ? "-" : "") + (group ? Grouped(whole) : whole);
  if (decimals > 0) out += "." + digits.substr(digits.size() - decimals);
  return out;
}

// ---- UTF-8 and UTF-16 ----

// The next code point of `text` at `at` (advanced); -1 for a malformed byte.
std::int32_t NextCodePoint(std::string_view text, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  // The high bits of the lead byte tell the length of the sequence. A stray continuation byte or
  // an invalid lead gives 0 and is reported as malformed, as is a sequence cut off by the end of
  // the text. `at` must be inside the text on entry.
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) {
    ++at;
    return -1;
  }
  // The shift leaves just the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07
  // for four.
  std::int32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) {
      // Only one byte is skipped on an error, so a valid character that starts right after a
      // broken lead is still found.
      ++at;
      return -1;
    }
    cp = (cp << 6) | (byte(at + k) & 0x3F);
  }
  // The smallest code point allowed for each length, indexed by length. It rejects overlong forms
  // such as C0 80 for U+0000; surrogates and values past U+10FFFF are refused with them.
  static const std::int32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++at;
    return -1;
  }
  at += length;
  return cp;
}

// UTF-16 code units (one per wchar_t), as the text patterns were written for;
// malformed bytes become U+FFFD.
std::wstring ToUtf16Units(std::string_view text) {
  std::wstring out;
  for (std::size_t at = 0; at < text.size();) {
    std::int32_t cp = NextCodePoint(text, at);
    if (cp < 0) cp = 0xFFFD;
    if (cp >= 0x10000) {
      // Splits the 20 bits above 0x10000 into two halves of ten. U+1F600 leaves 0xF600, which
      // gives 0xD83D and 0xDE00.
      out += static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<wchar_t>(cp);
    }
  }
  return out;
}

// Back to UTF-8; a surrogate left without its partner is dropped.
std::string FromUtf16Units(const std::wstring& units) {
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    std::uint32_t u = static_cast<std::uint32_t>(units[i]);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      // Joins the two halves again; the ++i consumes the low one, so the loop does not meet it as
      // a lone surrogate.
      engine::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (static_cast<std::uint32_t>(units[++i]) - 0xDC00));
    } else if (u < 0xD800 || u > 0xDFFF) {
      engine::AppendUtf8(out, u);
    }
  }
  return out;
}

bool IsOtherCategory(std::int32_t cp);  // table at the end of the file

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Writes the offset for the z specifiers: 19800 seconds gives "+5" at width 1, "+05" at width 2
// and "+05:30" at width 3. The sign is taken first and the rest is worked out from the absolute
// value, so minutes are never negative.
std::string OffsetText(std::int64_t offsetSeconds, int width) {
  std::int64_t minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
  std::string out = offsetSeconds < 0 ? "-" : "+";
  out += Padded(minutes / 60, width == 1 ? 1 : 2);
  if (width >= 3) out += ":" + Padded(minutes % 60, 2);
  return out;
}

// Weighted draw: an integer in [0, total), 0 when total is 0 or less.
std::int64_t DrawBelow(std::int64_t total) {
  if (total <= 0) return 0;
  // The engine's integer draw covers totals that fit an int; larger ones are scaled from a
  // fraction below.
  if (total <= std::numeric_limits<int>::max()) return engine::Random::Range(0, static_cast<int>(total));
  // The limit of total - 1 keeps the result inside the range even if the fraction is 1 or the
  // product rounds up to the total.
  return std::min<std::int64_t>(static_cast<std::int64_t>(engine::Random::Value() * static_cast<double>(total)), total - 1);
}

// The write callback for WWWLoadText, called by libcurl once per received chunk, with the target
// string as its user pointer. The data is not null-terminated, hence the explicit length.
// Returning any other count than the one received makes libcurl abort the transfer.
std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

}  // namespace

// ---- DateTime ----

DateTime DateTime::UtcNow() { return {UtcNowMicros(), DateTimeKind::Utc}; }
DateTime DateTime::LocalNow() { return DateTime::UtcNow().ToLocalTime(); }

int DateTime::Year() const { return static_cast<int>(CivilDate(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(ticks) / (3600 * kMicrosPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(ticks) / (60 * kMicrosPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(ticks) / kMicrosPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDay(ticks) / 1000 % 1000); }
// Sunday is 0, matching kDayNames. The 11 is Thursday's 4 plus 7, which keeps the sum positive for
// days before 1970: day -1 gives -1 + 11 = 10, and 10 % 7 = 3, a Wednesday.
int DateTime::DayOfWeek() const {
  // 1970-01-01 was a Thursday.
  return static_cast<int>((FloorDiv(ticks, kMicrosPerDay) % 7 + 11) % 7);
}

DateTime DateTime::AddSeconds(double seconds) const {
  return {ticks + SaturatingMicros(seconds * kMicrosPerSecond), kind};
}
DateTime DateTime::AddMilliseconds(double milliseconds) const {
  return {ticks + SaturatingMicros(milliseconds * 1000), kind};
}
// An unspecified time is taken as local here, while ToLocalTime takes it as UTC; only the kind
// that already matches is returned unchanged.
DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  // The ticks are a wall reading, not a Unix time, so the offset has to be found with
  // OffsetForWall. ToLocalTime starts from UTC and can ask OffsetAt directly.
  return {ticks - OffsetForWall(FloorDiv(ticks, kMicrosPerSecond)) * kMicrosPerSecond, DateTimeKind::Utc};
}
DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  return {ticks + OffsetAt(FloorDiv(ticks, kMicrosPerSecond)) * kMicrosPerSecond, DateTimeKind::Local};
}

// Expands a date pattern one run of equal letters at a time: the length of the run picks the form,
// as in "M", "MM", "MMM" and "MMMM". Names are English whatever the device's language, and
// characters with no meaning here, such as "/" and ":", are copied.
std::string DateTime::ToString(std::string_view format) const {
  std::string out;
  const int hour = Hour();
  // Worked out only when a z or K specifier asks for it, so other patterns cause no zone lookup.
  // An unspecified time uses the device zone's offset.
  auto offset = [&] { return kind == DateTimeKind::Utc ? 0 : OffsetForWall(FloorDiv(ticks, kMicrosPerSecond)); };
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    std::size_t n = 1;
    while (i + n < format.size() && format[i + n] == c) ++n;
    switch (c) {
      case 'y':
        // One or two letters keep the last two digits of the year, so 2005 gives "5" or "05";
        // longer runs give the whole year, padded to the length of the run.
        out += n <= 2 ? Padded(Year() % 100, static_cast<int>(n)) : Padded(Year(), static_cast<int>(n));
        break;
      case 'M':
        // Three letters cut the name to its first three characters and four or more give it whole.
        // Month() starts at 1 and the table at 0.
        out += n <= 2 ? Padded(Month(), static_cast<int>(n)) : std::string(kMonthNames[Month() - 1]).substr(0, n == 3 ? 3 : std::string::npos);
        break;
      case 'd':
        out += n <= 2 ? Padded(Day(), static_cast<int>(n)) : std::string(kDayNames[DayOfWeek()]).substr(0, n == 3 ? 3 : std::string::npos);
        break;
      // Hours 0 and 12 both show as 12 on the twelve-hour clock.
      case 'h': out += Padded(hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1); break;
      case 'H': out += Padded(hour, n >= 2 ? 2 : 1); break;
      case 'm': out += Padded(Minute(), n >= 2 ? 2 : 1); break;
      case 's': out += Padded(Second(), n >= 2 ? 2 : 1); break;
      case 'f':
      case 'F': {
        // Ticks stop at microseconds, so a seventh place is always "0". The digits are cut, not
        // rounded: 129999 microseconds under "ff" gives "12".
        std::string digits = (Padded(TimeOfDay(ticks) % kMicrosPerSecond, 6) + "0").substr(0, std::min<std::size_t>(n, 7));
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // With F, a fraction of zeros vanishes together with the point written before it, so
          // "ss.FFF" on a whole second gives only the seconds.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't': out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM"); break;
      case 'z': out += OffsetText(offset(), static_cast<int>(std::min<std::size_t>(n, 3))); break;
      case 'K':
        // Each K stands for itself, so the run is cut back to one letter. An unspecified time
        // writes nothing for it.
        n = 1;
        if (kind == DateTimeKind::Utc) out += "Z";
        else if (kind == DateTimeKind::Local) out += OffsetText(offset(), 3);
        break;
      case 'g': out += "A.D."; break;
      case '\'':
      case '"': {
        // Copies quoted text literally, up to the same quote character; a backslash inside lets
        // the next character through, even a quote.
        std::size_t j = i + 1;
        for (; j < format.size() && format[j] != c; ++j) {
          if (format[j] == '\\' && j + 1 < format.size()) ++j;
          out += format[j];
        }
        // Covers both quotes. If the closing one is absent, i moves past the end of the pattern
        // and the loop stops.
        n = j + 1 - i;
        break;
      }
      case '\\':
        if (i + 1 < format.size()) out += format[i + 1];
        // The backslash and the character it protects are consumed together, whatever run length
        // was counted above.
        n = 2;
        break;
      case '%': n = 1; break;  // marks a lone specifier
      default:
        out.append(n, c);
        break;
    }
    i += n;
  }
  return out;
}

// ---- NameValueCollection ----

void NameValueCollection::Add(std::string name, std::string value) {
  // A repeated name, compared with case, adds to its existing entry, so names keep the order of
  // their first appearance and values the order in which they were added.
  for (auto& [key, values] : entries)
    if (key == name) {
      values.push_back(std::move(value));
      return;
    }
  entries.push_back({std::move(name), {std::move(value)}});
}

// Several values under one name are joined with commas: "1" and "2" give "1,2". An absent name
// gives nullopt, which sets it apart from a name with an empty value. GetValues returns the values
// unjoined.
std::optional<std::string> NameValueCollection::Get(std::string_view name) const {
  for (const auto& [key, values] : entries)
    if (key == name) {
      std::string joined;
      for (std::size_t i = 0; i < values.size(); ++i) joined += (i ? "," : "") + values[i];
      return joined;
    }
  return std::nullopt;
}

std::vector<std::string> NameValueCollection::GetValues(std::string_view name) const {
  for (const auto& [key, values] : entries)
    if (key == name) return values;
  return {};
}

// ---- Time ----

std::int64_t Utils::TotalSeconds() { return RoundHalfEvenDiv(UtcNowMicros(), kMicrosPerSecond); }
// Rounds to the nearest millisecond, so the result can lie up to half a millisecond ahead of the
// clock.
std::int64_t Utils::TotalMilliseconds() { return RoundHalfEvenDiv(UtcNowMicros(), 1000); }
DateTime Utils::Now() { return DateTime::UtcNow(); }
DateTime Utils::ParseTime(std::int64_t seconds) {
  return DateTime{0, DateTimeKind::Utc}.AddSeconds(static_cast<double>(seconds));
}
DateTime Utils::ParseTimeMilliSecond(std::int64_t milliseconds) {
  return DateTime{0, DateTimeKind::Utc}.AddMilliseconds(static_cast<double>(milliseconds));
}
DateTime Utils::ParseTimeFromNow(std::int64_t countdown) { return Now().AddSeconds(static_cast<double>(countdown)); }
// Seconds left until `dt`, with a fraction, and negative once it has passed. The time is brought
// to UTC first, so local and UTC values can both be given.
double Utils::Countdown(const DateTime& dt) {
  return static_cast<double>(dt.ToUniversalTime().ticks - UtcNowMicros()) / kMicrosPerSecond;
}
double Utils::Countdown(std::int64_t seconds) {
  return static_cast<double>(seconds) - static_cast<double>(UtcNowMicros()) / kMicrosPerSecond;
}
double Utils::PastTime(const DateTime& pastTime) { return -Countdown(pastTime); }
// Counts days in UTC, not in the device's zone: 86399 is still day 0 and 86400 is day 1.
// GetDayInterval and IsSameDay inherit this boundary.
std::int32_t Utils::GetDayBySeconds(std::int64_t seconds) { return static_cast<std::int32_t>(seconds / 86400); }
std::int32_t Utils::GetDayInterval(std::int64_t seconds1, std::int64_t seconds2) {
  // Widened to 64 bits so that neither the subtraction nor the sign change can overflow.
  std::int64_t diff = static_cast<std::int64_t>(GetDayBySeconds(seconds1)) - GetDayBySeconds(seconds2);
  return static_cast<std::int32_t>(diff < 0 ? -diff : diff);
}
bool Utils::IsSameDay(std::int64_t seconds1, std::int64_t seconds2) { return GetDayInterval(seconds1, seconds2) == 0; }
// The next UTC midnight as Unix seconds: at 100000 the day is 1, so the result is 2 * 86400 =
// 172800. Exactly at midnight it gives the following one, never the present moment.
std::int64_t Utils::GetTomorrowTimestamp() { return (FloorDiv(UtcNowMicros(), kMicrosPerDay) + 1) * 86400; }
std::string Utils::GetDateString() { return DateTime::LocalNow().ToString("M/d/yyyy h:mm:ss tt"); }

// The local clock's reading less the local epoch's, with one zone check for
// both offsets: it runs several times a frame.
std::int64_t Utils::GetTimeStamp() {
  const std::int64_t utc = UtcNowMicros();
  const std::uint64_t zone = RefreshZone();
  const std::int64_t local = utc + OffsetIn(zone, FloorDiv(utc, kMicrosPerSecond)) * kMicrosPerSecond;
  // Both readings are wall time, so the result equals the Unix time only while the zone's offset
  // is the same as at the epoch. A zone at one hour then and two hours now gives 3600000
  // milliseconds more.
  return (local - OffsetIn(zone, 0) * kMicrosPerSecond) / 1000;
}
std::int64_t Utils::GetTimeStamp(const DateTime& date) {
  // The epoch must be on the same clock as the date: 0 for UTC, the local epoch for local and
  // unspecified times.
  std::int64_t epoch = date.kind == DateTimeKind::Utc ? 0 : LocalEpochMicros();
  return (date.ticks - epoch) / 1000;
}
std::int64_t Utils::GetTimeStampSeconds() { return (DateTime::LocalNow().ticks - LocalEpochMicros()) / kMicrosPerSecond; }

std::string Utils::GetTimeString(std::string format, std::int32_t seconds) {
  const std::int32_t s = seconds;
  // Each unit starts as the whole duration in that unit and is reduced only if a larger unit is
  // shown. For 3725 seconds, "%mm:%ss" gives "62:05", while "%hh:%mm:%ss" gives "01:02:05".
  std::int32_t days = s / 86400, hours = s / 3600, minutes = s / 60, secs = s;
  std::int64_t ms = static_cast<std::int64_t>(s) * 1000;
  auto has = [&](std::string_view what) { return format.find(what) != std::string::npos; };
  // One unit: the two-letter form (zero-padded below `padBelow`) wins over the
  // one-letter form; either reduces the next smaller unit.
  auto fill = [&](std::string_view two, std::string_view one, std::int64_t value, bool pad, auto reduce) {
    // The two-letter form must be tried first, because "%d" is also found inside "%dd" and would
    // leave a stray letter behind.
    if (has(two)) ReplaceAll(format, two, (pad ? "0" : "") + std::to_string(value));
    else if (has(one)) ReplaceAll(format, one, std::to_string(value));
    else return;
    reduce();
  };
  // The order from days down matters: the arguments of each call are read after the call before it
  // may have reduced them. The limit of 863999 seconds is the last second below ten days.
  fill("%dd", "%d", days, s <= 863999, [&] { hours %= 24; });
  fill("%hh", "%h", hours, hours <= 9, [&] { minutes %= 60; });
  fill("%mm", "%m", minutes, minutes <= 9, [&] { secs %= 60; });
  fill("%ss", "%s", secs, secs <= 9, [&] { ms %= 1000; });
  if (has("ms")) ReplaceAll(format, "%ms", std::to_string(ms));
  return format;
}

std::string Utils::GetTimeStampDateString(double timeStamp, std::string_view format) {
  // The offset is the one in force now, applied to whatever time is shown, even if the zone had
  // another offset at that moment. Starting from the shifted epoch lets the milliseconds be added
  // without a further conversion.
  std::int64_t offset = OffsetAt(FloorDiv(UtcNowMicros(), kMicrosPerSecond));
  return DateTime{offset * kMicrosPerSecond, DateTimeKind::Unspecified}.AddMilliseconds(timeStamp).ToString(format);
}

// ---- Random ----

std::int32_t Utils::RandomByWeight(std::span<const std::pair<std::int32_t, std::int32_t>> idWeights) {
  // Summed in 64 bits, as many 32-bit weights can exceed an int.
  std::int64_t total = 0;
  std::int32_t last = 0;
  for (const auto& [id, weight] : idWeights) {
    total += weight;
    last = id;
  }
  const std::int64_t r = DrawBelow(total);
  std::int64_t running = 0;
  // Returns the first id whose running sum passes r. With weights 10 and 30, r runs from 0 to 39:
  // 0 to 9 give the first id and 10 to 39 the second, and an entry of weight 0 is passed over.
  for (const auto& [id, weight] : idWeights)
    if ((running += weight) > r) return id;
  // Reached when no sum passes r, as with all weights 0: the last id is returned, or 0 for an
  // empty list.
  return last;
}

// The same draw as above, but it returns the index of the chosen weight. An empty list or one of
// zeros gives 0, so a caller cannot tell that from the first index being drawn.
std::int32_t Utils::RandomByWeight(std::span<const std::int32_t> weightList) {
  std::int64_t total = 0;
  for (std::int32_t weight : weightList) total += weight;
  const std::int64_t r = DrawBelow(total);
  std::int64_t running = 0;
  for (std::size_t i = 0; i < weightList.size(); ++i)
    if ((running += weightList[i]) > r) return static_cast<std::int32_t>(i);
  return 0;
}

std::vector<std::int32_t> Utils::GetRandomList(std::int32_t beginInt, std::int32_t endInt) {
  std::vector<std::int32_t> list;
  // Both ends are included, and an end below the beginning gives an empty list. The counter is 64
  // bits wide because a 32-bit one could never pass an end equal to the largest int.
  for (std::int64_t v = beginInt; v <= endInt; ++v) list.push_back(static_cast<std::int32_t>(v));
  const int count = static_cast<int>(list.size());
  // j never lands on the last position.
  for (int i = 0; i < count; ++i) std::swap(list[i], list[engine::Random::Range(0, count - 1)]);
  return list;
}

// ---- Player id text ----

std::string Utils::PlayerIdToString(std::uint64_t playerId) {
  // Sixteen hexadecimal digits are the most a 64-bit number needs, so to_chars cannot run out of
  // room.
  char buffer[17];
  // The result is lower-case hexadecimal without prefix or padding: id 0 gives "b2c3d4" and id 1
  // "b2c3d5". The addition is unsigned and may wrap; the subtraction in StringToPlayerId wraps
  // back to the same id.
  auto end = std::to_chars(buffer, buffer + sizeof buffer, playerId + kPlayerIdOffset, 16).ptr;
  return std::string(buffer, end);
}

std::optional<std::uint64_t> Utils::StringToPlayerId(std::string_view str) {
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(str.data(), str.data() + str.size(), value, 16);
  // The whole text must be one hexadecimal number that fits 64 bits. from_chars stops quietly at
  // the first foreign character, so the end is checked too; spaces, a sign or "0x" therefore give
  // nullopt.
  if (str.empty() || ec != std::errc() || end != str.data() + str.size()) return std::nullopt;
  return value - kPlayerIdOffset;
}

// ---- Enciphered preferences ----

bool Utils::SaveToLocal(const std::string& key, const std::string& data) {
  // Enciphered before the store is touched, so on failure the value saved earlier under the key
  // stays as it was.
  auto cipher = Util::RijndaelManager::Instance().EncryptStringToBytes(data);
  if (!cipher) {
    engine::Debug::LogError("Utils.SaveToLocal: cannot encipher the value for \"" + key + "\" (" + cipher.error + "); nothing stored");
    return false;
  }
  // The cipher yields raw bytes, and preferences hold text, hence the Base64 that ReadFromLocal
  // undoes.
  engine::Preferences::SetString(key, Base64::Encode(*cipher));
  return true;
}

CipherResult<std::string> Utils::ReadFromLocal(const std::string& key, const std::string& defaultData) {
  // The default stands in only for a key that was never stored. A value that cannot be decoded or
  // deciphered comes back as a failure, so the caller can tell lost data from no data.
  if (!engine::Preferences::HasKey(key)) return CipherResult<std::string>::Ok(defaultData);
  auto bytes = Base64::Decode(engine::Preferences::GetString(key));
  if (!bytes) return CipherResult<std::string>::Fail("the value stored for \"" + key + "\" is not valid Base64");
  return Util::RijndaelManager::Instance().DecryptStringFromBytes(*bytes);
}

// ---- Formatting and text ----

std::string Utils::FormatNumber(std::int64_t num) {
  // The smallest 64-bit value has no positive counterpart, so its magnitude is taken in unsigned
  // arithmetic, where the negation is well defined.
  std::uint64_t magnitude = num < 0 ? 0 - static_cast<std::uint64_t>(num) : static_cast<std::uint64_t>(num);
  return (num < 0 ? "-" : "") + Grouped(std::to_string(magnitude));
}
std::string Utils::FormatNumber(float num) { return Fixed(num, 0, true); }

std::string Utils::FormatMoney(float num) {
  std::string text = Fixed(num, 2, true);
  // Puts the currency sign behind the minus: -1234.5 becomes "-1,234.50" and then "-$1,234.50".
  return text[0] == '-' ? "-$" + text.substr(1) : "$" + text;
}

std::string Utils::FormatSize(float fBytes) {
  if (fBytes <= 0) return "0K";
  // 102.4 bytes are a tenth of a kilobyte. Below that a small size shows as "0.1K", since rounding
  // would turn anything under about 51 bytes into "0.0K".
  if (fBytes < 102.4) return "0.1K";
  if (fBytes < 1048576) return Fixed(fBytes / 1024, 1, false) + "K";
  return Fixed(fBytes / 1048576, 1, false) + "M";
}

// Shows the last two decimal digits without padding: 1203 gives "3" and 1210 gives "10".
std::string Utils::GetLevelDisplay(std::int32_t levelId) { return std::to_string(levelId % 100); }

std::string Utils::GetMD5Hash(std::string_view input) {
  std::string ascii;
  for (std::size_t at = 0; at < input.size();) {
    std::int32_t cp = NextCodePoint(input, at);
    // The digest is taken over ASCII text: each character beyond it, and each malformed byte,
    // counts as one "?". Hashing the UTF-8 bytes instead would change the result for such input.
    ascii += cp >= 0 && cp < 0x80 ? static_cast<char>(cp) : '?';
  }
  return Hash::ToHex(Hash::MD5(AsBytes(ascii)), true);
}

NameValueCollection Utils::ParseQueryString(std::string_view s) {
  // Accepts a whole address or a bare query; without a "?" the text is parsed from its start.
  if (auto q = s.find('?'); q != std::string_view::npos) s.remove_prefix(q + 1);
  NameValueCollection result;
  for (std::size_t start = 0;;) {
    std::size_t amp = s.find('&', start);
    std::string_view piece = s.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    std::size_t eq = piece.find('=');
    // A piece counts as a pair only with exactly one "=". "a=1" gives the value "1", while "a" and
    // "a=b=c" are both stored as "a" with an empty value. Nothing is percent-decoded.
    bool twoParts = eq != std::string_view::npos && piece.find('=', eq + 1) == std::string_view::npos;
    result.Add(std::string(piece.substr(0, eq)), twoParts ? std::string(piece.substr(eq + 1)) : std::string());
    // Tested after the piece is added, so the last piece is kept, and an empty query yields one
    // entry with an empty name.
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return result;
}

std::string Utils::Validate(std::string_view text) {
  // The rule was written for UTF-16 text, where a character beyond the basic
  // plane is a surrogate pair and so is removed as well.
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t from = at;
    std::int32_t cp = NextCodePoint(text, at);
    // Copies the original bytes of each character kept. Malformed bytes are dropped, and so are
    // control characters, which include tabs and line breaks.
    if (cp >= 0 && cp < 0x10000 && !IsOtherCategory(cp)) out.append(text.substr(from, at - from));
  }
  return out;
}

std::string Utils::RemoveEmoji(std::string_view text, std::string_view pattern) {
  try {
    // Pattern and text are both turned into UTF-16 units, so a character beyond the basic plane is
    // matched as two surrogates. Compiling a malformed pattern throws regex_error, which ends in
    // the text being returned unchanged.
    std::wregex expression(ToUtf16Units(pattern), std::regex_constants::ECMAScript);
    return FromUtf16Units(std::regex_replace(ToUtf16Units(text), expression, L""));
  } catch (const std::regex_error& e) {
    engine::Debug::LogError(std::string("Utils.RemoveEmoji: bad pattern: ") + e.what());
    return std::string(text);
  }
}

std::string Utils::ValidateEx(std::string_view text) {
  return RemoveEmoji(RemoveEmoji(text, "[^\\u1F300-\\u1F5FF]"), "[^\\u1F910-\\u1F918\\u1F980-\\u1F984\\u1F9C0]");
}

std::optional<std::string> Utils::ConvertJsonString(const std::string& str) {
  // The false turns parse exceptions off, so bad input arrives as a discarded value. The ordered
  // type keeps the members in their written order, which the plain json type would sort by name.
  auto value = nlohmann::ordered_json::parse(str, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  // A JSON null is handed back exactly as written, including any spaces around it.
  if (value.is_null()) return str;
  return value.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// to_chars without a precision gives the shortest text that reads back as the same number, and
// always with a point, whatever the locale.
std::string Utils::FloatText(double value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
// Kept apart from the double overload because the shortest text depends on the type: 0.1f gives
// "0.1" here, but widened to double it would need many more digits.
std::string Utils::FloatText(float value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// ---- Other ----

bool Utils::IsDiskFull(std::error_code ex) {
  if (!ex) return false;
  const int value = ex.value();
  // The two numbers are compared by value, whatever the category of the error. The errc comparison
  // goes through the category, so a POSIX "no space" error matches too.
  return value == static_cast<int>(0x80070027u) || value == static_cast<int>(0x80070070u) ||
         ex == std::errc::no_space_on_device;
}

bool Utils::IsDiskFull(const std::exception* ex) {
  // The cast gives null for a null pointer and for exceptions that carry no error code, and both
  // answer false. Types derived from system_error, such as filesystem_error, are recognised.
  auto* system = dynamic_cast<const std::system_error*>(ex);
  return system && IsDiskFull(system->code());
}

// Blocks the calling thread until the transfer ends. On a failed request it logs a warning and
// returns whatever had arrived, possibly nothing; an HTTP error status is not a failure here, so
// the server's error page comes back as the text.
std::string Utils::WWWLoadText(const std::string& fileName) {
  std::string body;
  CURL* curl = curl_easy_init();
  if (!curl) return body;
  curl_easy_setopt(curl, CURLOPT_URL, fileName.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  // Redirects are followed, and the limit stops a chain that leads back to itself.
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 32L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CollectBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  if (CURLcode code = curl_easy_perform(curl); code != CURLE_OK)
    engine::Debug::LogWarning(std::string("Utils.WWWLoadText: request failed: ") + curl_easy_strerror(code));
  // Reached after success and failure alike, as the handle has no owner that would release it.
  curl_easy_cleanup(curl);
  return body;
}

// Despite the name, the callback has run by the time this returns, on the caller's thread. Its
// arguments are the id, whether there is one, and an error text.
void Utils::GetADIDByPlatformAsync(ADIDCallback callback) {
  if (!callback) return;
  // The platform answers at once; a desktop has no advertising identifier.
  const std::string& id = engine::SystemInfo::AdvertisingIdentifier();
  if (id.empty()) callback("", false, "no advertising id on this platform");
  else callback(id, true, "");
}

// Turns a building to the nearest quarter turn about the vertical axis, leaving the other two
// angles alone.
void Utils::AmendBuildingRotation(engine::Transform* building) {
  if (!building) return;
  engine::Vector3 euler = building->LocalEulerAngles();
  float yaw = std::fmod(euler.y, 360.f);
  // fmod keeps the sign of its input, so -30 is first brought to 330, which then snaps to 0.
  if (yaw < 0) yaw += 360.f;
  // Each limit belongs to the lower step: 45 gives 0 and 135 gives 90. Above 315 the turn is
  // closer to a full circle and returns to 0.
  yaw = yaw <= 45 ? 0.f : yaw <= 135 ? 90.f : yaw <= 225 ? 180.f : yaw <= 315 ? 270.f : 0.f;
  building->SetLocalEulerAngles({euler.x, yaw, euler.z});
}

void Utils::JumpToAnimation(engine::Animator* animator, std::string_view stateName, float normalizedTime,
                            std::int32_t layer) {
  (void)layer;  // one layer: see the header
  // An engine object can be destroyed while pointers to it remain, so the null test alone is not
  // enough.
  if (!animator || animator->IsDestroyed()) return;
  animator->Play(stateName, normalizedTime);
}

// ---- Unicode "other" characters (Cc, Cf, Cs, Co, Cn) of the basic plane ----

namespace {

// Inclusive ranges, sorted and without overlaps; IsOtherCategory searches them by halves and would
// miss characters if an entry were added out of order. The 16-bit bounds limit the table to the
// basic plane.
const std::pair<std::uint16_t, std::uint16_t> kOtherRanges[] = {
    {0x0000,0x001F},{0x007F,0x009F},{0x00AD,0x00AD},{0x0378,0x0379},{0x0380,0x0383},{0x038B,0x038B},{0x038D,0x038D},
    {0x03A2,0x03A2},{0x0530,0x0530},{0x0557,0x0558},{0x058B,0x058C},{0x0590,0x0590},{0x05C8,0x05CF},{0x05EB,0x05EE},
    {0x05F5,0x0605},{0x061C,0x061C},{0x06DD,0x06DD},{0x070E,0x070F},{0x074B,0x074C},{0x07B2,0x07BF},{0x07FB,0x07FC},
    {0x082E,0x082F},{0x083F,0x083F},{0x085C,0x085D},{0x085F,0x085F},{0x086B,0x086F},{0x088F,0x0897},{0x08E2,0x08E2},
    {0x0984,0x0984},{0x098D,0x098E},{0x0991,0x0992},{0x09A9,0x09A9},{0x09B1,0x09B1},{0x09B3,0x09B5},{0x09BA,0x09BB},
    {0x09C5,0x09C6},{0x09C9,0x09CA},{0x09CF,0x09D6},{0x09D8,0x09DB},{0x09DE,0x09DE},{0x09E4,0x09E5},{0x09FF,0x0A00},
    {0x0A04,0x0A04},{0x0A0B,0x0A0E},{0x0A11,0x0A12},{0x0A29,0x0A29},{0x0A31,0x0A31},{0x0A34,0x0A34},{0x0A37,0x0A37},
    {0x0A3A,0x0A3B},{0x0A3D,0x0A3D},{0x0A43,0x0A46},{0x0A49,0x0A4A},{0x0A4E,0x0A50},{0x0A52,0x0A58},{0x0A5D,0x0A5D},
    {0x0A5F,0x0A65},{0x0A77,0x0A80},{0x0A84,0x0A84},{0x0A8E,0x0A8E},{0x0A92,0x0A92},{0x0AA9,0x0AA9},{0x0AB1,0x0AB1},
    {0x0AB4,0x0AB4},{0x0ABA,0x0ABB},{0x0AC6,0x0AC6},{0x0ACA,0x0ACA},{0x0ACE,0x0ACF},{0x0AD1,0x0ADF},{0x0AE4,0x0AE5},
    {0x0AF2,0x0AF8},{0x0B00,0x0B00},{0x0B04,0x0B04},{0x0B0D,0x0B0E},{0x0B11,0x0B12},{0x0B29,0x0B29},{0x0B31,0x0B31},
    {0x0B34,0x0B34},{0x0B3A,0x0B3B},{0x0B45,0x0B46},{0x0B49,0x0B4A},{0x0B4E,0x0B54},{0x0B58,0x0B5B},{0x0B5E,0x0B5E},
    {0x0B64,0x0B65},{0x0B78,0x0B81},{0x0B84,0x0B84},{0x0B8B,0x0B8D},{0x0B91,0x0B91},{0x0B96,0x0B98},{0x0B9B,0x0B9B},
    {0x0B9D,0x0B9D},{0x0BA0,0x0BA2},{0x0BA5,0x0BA7},{0x0BAB,0x0BAD},{0x0BBA,0x0BBD},{0x0BC3,0x0BC5},{0x0BC9,0x0BC9},
    {0x0BCE,0x0BCF},{0x0BD1,0x0BD6},{0x0BD8,0x0BE5},{0x0BFB,0x0BFF},{0x0C0D,0x0C0D},{0x0C11,0x0C11},{0x0C29,0x0C29},
    {0x0C3A,0x0C3B},{0x0C45,0x0C45},{0x0C49,0x0C49},{0x0C4E,0x0C54},{0x0C57,0x0C57},{0x0C5B,0x0C5C},{0x0C5E,0x0C5F},
    {0x0C64,0x0C65},{0x0C70,0x0C76},{0x0C8D,0x0C8D},{0x0C91,0x0C91},{0x0CA9,0x0CA9},{0x0CB4,0x0CB4},{0x0CBA,0x0CBB},
    {0x0CC5,0x0CC5},{0x0CC9,0x0CC9},{0x0CCE,0x0CD4},{0x0CD7,0x0CDC},{0x0CDF,0x0CDF},{0x0CE4,0x0CE5},{0x0CF0,0x0CF0},
    {0x0CF3,0x0CFF},{0x0D0D,0x0D0D},{0x0D11,0x0D11},{0x0D45,0x0D45},{0x0D49,0x0D49},{0x0D50,0x0D53},{0x0D64,0x0D65},
    {0x0D80,0x0D80},{0x0D84,0x0D84},{0x0D97,0x0D99},{0x0DB2,0x0DB2},{0x0DBC,0x0DBC},{0x0DBE,0x0DBF},{0x0DC7,0x0DC9},
    {0x0DCB,0x0DCE},{0x0DD5,0x0DD5},{0x0DD7,0x0DD7},{0x0DE0,0x0DE5},{0x0DF0,0x0DF1},{0x0DF5,0x0E00},{0x0E3B,0x0E3E},
    {0x0E5C,0x0E80},{0x0E83,0x0E83},{0x0E85,0x0E85},{0x0E8B,0x0E8B},{0x0EA4,0x0EA4},{0x0EA6,0x0EA6},{0x0EBE,0x0EBF},
    {0x0EC5,0x0EC5},{0x0EC7,0x0EC7},{0x0ECE,0x0ECF},{0x0EDA,0x0EDB},{0x0EE0,0x0EFF},{0x0F48,0x0F48},{0x0F6D,0x0F70},
    {0x0F98,0x0F98},{0x0FBD,0x0FBD},{0x0FCD,0x0FCD},{0x0FDB,0x0FFF},{0x10C6,0x10C6},{0x10C8,0x10CC},{0x10CE,0x10CF},
    {0x1249,0x1249},{0x124E,0x124F},{0x1257,0x1257},{0x1259,0x1259},{0x125E,0x125F},{0x1289,0x1289},{0x128E,0x128F},
    {0x12B1,0x12B1},{0x12B6,0x12B7},{0x12BF,0x12BF},{0x12C1,0x12C1},{0x12C6,0x12C7},{0x12D7,0x12D7},{0x1311,0x1311},
    {0x1316,0x1317},{0x135B,0x135C},{0x137D,0x137F},{0x139A,0x139F},{0x13F6,0x13F7},{0x13FE,0x13FF},{0x169D,0x169F},
    {0x16F9,0x16FF},{0x1716,0x171E},{0x1737,0x173F},{0x1754,0x175F},{0x176D,0x176D},{0x1771,0x1771},{0x1774,0x177F},
    {0x17DE,0x17DF},{0x17EA,0x17EF},{0x17FA,0x17FF},{0x180E,0x180E},{0x181A,0x181F},{0x1879,0x187F},{0x18AB,0x18AF},
    {0x18F6,0x18FF},{0x191F,0x191F},{0x192C,0x192F},{0x193C,0x193F},{0x1941,0x1943},{0x196E,0x196F},{0x1975,0x197F},
    {0x19AC,0x19AF},{0x19CA,0x19CF},{0x19DB,0x19DD},{0x1A1C,0x1A1D},{0x1A5F,0x1A5F},{0x1A7D,0x1A7E},{0x1A8A,0x1A8F},
    {0x1A9A,0x1A9F},{0x1AAE,0x1AAF},{0x1ACF,0x1AFF},{0x1B4D,0x1B4F},{0x1B7F,0x1B7F},{0x1BF4,0x1BFB},{0x1C38,0x1C3A},
    {0x1C4A,0x1C4C},{0x1C89,0x1C8F},{0x1CBB,0x1CBC},{0x1CC8,0x1CCF},{0x1CFB,0x1CFF},{0x1F16,0x1F17},{0x1F1E,0x1F1F},
    {0x1F46,0x1F47},{0x1F4E,0x1F4F},{0x1F58,0x1F58},{0x1F5A,0x1F5A},{0x1F5C,0x1F5C},{0x1F5E,0x1F5E},{0x1F7E,0x1F7F},
    {0x1FB5,0x1FB5},{0x1FC5,0x1FC5},{0x1FD4,0x1FD5},{0x1FDC,0x1FDC},{0x1FF0,0x1FF1},{0x1FF5,0x1FF5},{0x1FFF,0x1FFF},
    {0x200B,0x200F},{0x202A,0x202E},{0x2060,0x206F},{0x2072,0x2073},{0x208F,0x208F},{0x209D,0x209F},{0x20C1,0x20CF},
    {0x20F1,0x20FF},{0x218C,0x218F},{0x2427,0x243F},{0x244B,0x245F},{0x2B74,0x2B75},{0x2B96,0x2B96},{0x2CF4,0x2CF8},
    {0x2D26,0x2D26},{0x2D28,0x2D2C},{0x2D2E,0x2D2F},{0x2D68,0x2D6E},{0x2D71,0x2D7E},{0x2D97,0x2D9F},{0x2DA7,0x2DA7},
    {0x2DAF,0x2DAF},{0x2DB7,0x2DB7},{0x2DBF,0x2DBF},{0x2DC7,0x2DC7},{0x2DCF,0x2DCF},{0x2DD7,0x2DD7},{0x2DDF,0x2DDF},
    {0x2E5E,0x2E7F},{0x2E9A,0x2E9A},{0x2EF4,0x2EFF},{0x2FD6,0x2FEF},{0x2FFC,0x2FFF},{0x3040,0x3040},{0x3097,0x3098},
    {0x3100,0x3104},{0x3130,0x3130},{0x318F,0x318F},{0x31E4,0x31EF},{0x321F,0x321F},{0xA48D,0xA48F},{0xA4C7,0xA4CF},
    {0xA62C,0xA63F},{0xA6F8,0xA6FF},{0xA7CB,0xA7CF},{0xA7D2,0xA7D2},{0xA7D4,0xA7D4},{0xA7DA,0xA7F1},{0xA82D,0xA82F},
    {0xA83A,0xA83F},{0xA878,0xA87F},{0xA8C6,0xA8CD},{0xA8DA,0xA8DF},{0xA954,0xA95E},{0xA97D,0xA97F},{0xA9CE,0xA9CE},
    {0xA9DA,0xA9DD},{0xA9FF,0xA9FF},{0xAA37,0xAA3F},{0xAA4E,0xAA4F},{0xAA5A,0xAA5B},{0xAAC3,0xAADA},{0xAAF7,0xAB00},
    {0xAB07,0xAB08},{0xAB0F,0xAB10},{0xAB17,0xAB1F},{0xAB27,0xAB27},{0xAB2F,0xAB2F},{0xAB6C,0xAB6F},{0xABEE,0xABEF},
    {0xABFA,0xABFF},{0xD7A4,0xD7AF},{0xD7C7,0xD7CA},{0xD7FC,0xF8FF},{0xFA6E,0xFA6F},{0xFADA,0xFAFF},{0xFB07,0xFB12},
    {0xFB18,0xFB1C},{0xFB37,0xFB37},{0xFB3D,0xFB3D},{0xFB3F,0xFB3F},{0xFB42,0xFB42},{0xFB45,0xFB45},{0xFBC3,0xFBD2},
    {0xFD90,0xFD91},{0xFDC8,0xFDCE},{0xFDD0,0xFDEF},{0xFE1A,0xFE1F},{0xFE53,0xFE53},{0xFE67,0xFE67},{0xFE6C,0xFE6F},
    {0xFE75,0xFE75},{0xFEFD,0xFF00},{0xFFBF,0xFFC1},{0xFFC8,0xFFC9},{0xFFD0,0xFFD1},{0xFFD8,0xFFD9},{0xFFDD,0xFFDF},
    {0xFFE7,0xFFE7},{0xFFEF,0xFFFB},{0xFFFE,0xFFFF},
};

bool IsOtherCategory(std::int32_t cp) {
  // Finds the first range that starts after cp, so the one before it is the only range that can
  // contain cp. For 0x41 that is 0x0000 to 0x001F, which ends too early, so the answer is false;
  // 0xAD lands on its own one-character range.
  auto it = std::upper_bound(std::begin(kOtherRanges), std::end(kOtherRanges), cp,
                             [](std::int32_t v, const auto& range) { return v < range.first; });
  return it != std::begin(kOtherRanges) && cp <= (it - 1)->second;
}

}  // namespace
}  // namespace CorvaneKit
