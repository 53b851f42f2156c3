/*
 * Converts between timestamps, dates and display text, and parses or checks the short strings used
 * by configuration and input. Timestamps are mostly milliseconds while DateTime ticks are
 * microseconds, so the conversions scale between them and add or remove a zone offset. The text
 * checks decode UTF-8 one code point at a time and classify it through a shared locale. Number
 * parsing reports failure through an empty optional, which each caller turns into false or 0. The
 * random helpers at the end draw from the engine's shared generator.
 */
#include "config/CommonUtilsTime.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <wctype.h>
#include <locale.h>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "app/ExtensionsNumberStyles.h"
#include "config/GameConfig.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Utf8.h"
#include "sdk/GameLog.h"

namespace CommonUtils {

namespace {

constexpr int64_t kMicrosPerMs = 1000;

// The device zone's offset from UTC at the epoch, in microseconds.
int64_t LocalEpochMicros() {
  // The offset is taken at the epoch and not at the date being converted. Both zone conversions
  // below use this same value, so it cancels out on a round trip.
  return DateTime{0, CorvaneKit::DateTimeKind::Utc}.ToLocalTime().ticks;
}

// Rounds towards minus infinity, where plain division rounds towards zero: -1500 by 1000 gives -2,
// not -1. `b` must not be 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}


bool IsAsciiAlnum(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Lies above 0x10FFFF, so it cannot be mistaken for a decoded code point.
constexpr char32_t kBadUtf8 = 0xFFFFFFFF;

// Decodes the code point at the front of `s` and drops it; a malformed or
// overlong sequence gives kBadUtf8 and drops one byte.
char32_t TakeCodePoint(std::string_view& s) {
  // The text must not be empty, because its first byte is read without a test.
  const auto b0 = static_cast<unsigned char>(s[0]);
  int len = 0;
  char32_t cp = 0;
  // The lead byte sets the length and supplies the top bits. A stray continuation byte, or a lead
  // byte of 0xF8 or more, leaves the length at 0 and is rejected below.
  if (b0 < 0x80) len = 1, cp = b0;
  else if ((b0 & 0xE0) == 0xC0) len = 2, cp = b0 & 0x1F;
  else if ((b0 & 0xF0) == 0xE0) len = 3, cp = b0 & 0x0F;
  else if ((b0 & 0xF8) == 0xF0) len = 4, cp = b0 & 0x07;
  if (len == 0 || s.size() < static_cast<size_t>(len)) {
    s.remove_prefix(1);
    return kBadUtf8;
  }
  for (int i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[static_cast<size_t>(i)]);
    if ((b & 0xC0) != 0x80) {
      s.remove_prefix(1);
      return kBadUtf8;
    }
    // Each continuation byte adds six bits: for C3 A9 the lead gives 3, and 3 << 6 | 0x29 is 0xE9.
    cp = (cp << 6) | (b & 0x3F);
  }
  // Smallest code point that needs each length, indexed by length. C0 AF decodes to 0x2F, which is
  // below 0x80 and so overlong.
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    s.remove_prefix(1);
    return kBadUtf8;
  }
  s.remove_prefix(static_cast<size_t>(len));
  return cp;
}

// The code point that ends `s`, dropped from it (kBadUtf8 for a malformed tail).
char32_t TakeLastCodePoint(std::string_view& s) {
  // Steps back over at most three continuation bytes to reach the lead byte. The text must not be
  // empty, or the subtraction wraps.
  size_t start = s.size() - 1;
  while (start > 0 && s.size() - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  std::string_view tail = s.substr(start);
  const char32_t cp = TakeCodePoint(tail);
  // The decoded sequence has to reach the end exactly. In 61 80 the walk stops at 61, which
  // decodes alone and leaves 80 over, so just that last byte is dropped as malformed.
  if (cp == kBadUtf8 || !tail.empty()) {
    s.remove_suffix(1);
    return kBadUtf8;
  }
  s.remove_suffix(s.size() - start);
  return cp;
}

// Unicode white space (the White_Space property), no-break spaces included.
bool IsUnicodeSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Character classes and case of every script, from the C library's UTF-8
// locale; without it only ASCII is classified (logged once).
locale_t UnicodeLocale() {
  // A function-local static: the lookup and its warning happen once, and the locale is kept for
  // the life of the process. Two spellings are tried because systems differ in the name.
  static const locale_t loc = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (!l) l = newlocale(LC_CTYPE_MASK, "C.utf8", static_cast<locale_t>(0));
    if (!l) CorvaneKit::GameLog::LogWarning("[text] no UTF-8 locale: letters outside ASCII are not recognised");
    return l;
  }();
  return loc;
}

// \w of the e-mail pattern: a letter of any script, a decimal digit or "_".
bool IsWord(char32_t c) {
  if (c < 0x80) return IsAsciiAlnum(c) || c == '_';
  // The marker for malformed bytes must not reach the C classification functions, which accept
  // only valid wide characters or WEOF.
  if (c == kBadUtf8) return false;
  const locale_t loc = UnicodeLocale();
  return loc && (iswalpha_l(static_cast<wint_t>(c), loc) || iswdigit_l(static_cast<wint_t>(c), loc));
}

// [0-9a-zA-Z]([allowed]*[0-9a-zA-Z])*: ASCII letter or digit at both ends.
bool IsEdgedRun(std::string_view s, bool allowDot) {
  // The ends are tested as single bytes, so a letter outside ASCII may stand inside the run but
  // not at either end.
  if (s.empty() || !IsAsciiAlnum(static_cast<unsigned char>(s.front())) ||
      !IsAsciiAlnum(static_cast<unsigned char>(s.back())))
    return false;
  while (!s.empty()) {
    const char32_t c = TakeCodePoint(s);
    // Malformed UTF-8 fails here too, since IsWord refuses kBadUtf8.
    if (!(IsWord(c) || c == '-' || (allowDot && c == '.'))) return false;
  }
  return true;
}

}  // namespace

int64_t GetTimeStamp() { return CorvaneKit::Utils::GetTimeStamp(); }

DateTime ConvertFromUnixTimestamp(uint64_t timestamp) {
  // Stamps beyond the clock's range are held at its end.
  const auto ms = static_cast<int64_t>(std::min<uint64_t>(timestamp, INT64_MAX / kMicrosPerMs / 2));
  return DateTime{ms * kMicrosPerMs, CorvaneKit::DateTimeKind::Utc};
}

DateTime ConvertFromTimestampWithZone(uint64_t timestamp) {
  // Halving the limit keeps the product within half of the 64-bit range, which leaves room to add
  // the zone offset without overflow.
  const auto ms = static_cast<int64_t>(std::min<uint64_t>(timestamp, INT64_MAX / kMicrosPerMs / 2));
  return DateTime{ms * kMicrosPerMs + LocalEpochMicros(), CorvaneKit::DateTimeKind::Local};
}

int64_t ConvertDateTimeToTimeStamp(const DateTime& date) { return date.ticks / kMicrosPerMs; }

int64_t ConvertDateTimeToTimeStampWithZone(const DateTime& date) {
  return (date.ticks - LocalEpochMicros()) / kMicrosPerMs;
}

// Takes a UTC stamp in milliseconds and returns the stamp of the midnight that began its local
// day. In a zone two hours ahead of UTC, 90,000,000 (01:00 UTC on 2 January 1970) gives
// 79,200,000, which is 22:00 UTC the day before.
int64_t ConvertUTCTimeToLocalZeroUTCTime(int64_t utc) {
  // Floored so that times before 1970 stay in their own second: -500 ms becomes second -1, where
  // truncation would give 0 and could land on the next day.
  std::time_t seconds = static_cast<std::time_t>(FloorDiv(utc, 1000));
  std::tm local{};
  // localtime_r is not required to read the zone settings again, so they are refreshed explicitly.
  tzset();
  if (!localtime_r(&seconds, &local)) return utc;
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  local.tm_isdst = -1;  // the offset in force at local midnight
  const std::time_t midnight = mktime(&local);
  if (midnight == static_cast<std::time_t>(-1)) return utc;
  return static_cast<int64_t>(midnight) * 1000;
}

std::string ConvertDateNumber(int32_t number) {
  return number <= 9 ? "0" + std::to_string(number) : std::to_string(number);
}

std::string FormatLongToTimeStr(int64_t l, bool usingFullFormat) {
  // Whole seconds, held at the 32-bit top so that a huge duration never
  // reads as a negative one.
  const int64_t total64 = std::max<int64_t>(l, 0) / 1000;
  const int32_t total = static_cast<int32_t>(std::min<int64_t>(total64, INT32_MAX));
  const int32_t seconds = total % 60;
  int32_t minutes = 0, hours = 0, days = 0;
  if (total >= 60) minutes = total / 60;
  if (total >= 3600) {
    minutes = total / 60 % 60;
    hours = total / 3600;
  }
  // Each larger unit reduces the smaller ones to remainders. For 93,784,000 ms the total is 93,784
  // s, which splits into 1 day, 2 hours, 3 minutes and 4 seconds.
  if (total >= 86400) {
    hours = total / 3600 % 24;
    days = total / 86400;
  }
  const auto& texts = Corvane::LocalizationManager::Instance();
  const std::string dayUnit = texts.GetLocalizedString("&key.UI_common_time_d");
  // Under one day the clock form is used whatever `usingFullFormat` says.
  if (days == 0) return ConnectString("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
  if (usingFullFormat) return ConnectString("{0}{1} {2:D2}:{3:D2}", days, dayUnit, hours, minutes);
  const std::string hourUnit = texts.GetLocalizedString("&key.UI_common_time_h");
  if (hours == 0) {
    // In the short form, a remainder of 30 to 59 minutes with no full hour shows as 1 hour, and
    // less than 30 is dropped. Once there is a full hour, the minutes are left out altogether.
    if (minutes >= 30) return ConnectString("{0}{1} 1{2}", days, dayUnit, hourUnit);
    return ConnectString("{0}{1}", days, dayUnit);
  }
  return ConnectString("{0}{1} {2}{3}", days, dayUnit, hours, hourUnit);
}

int32_t GetDayBySeconds(int64_t seconds) { return CorvaneKit::Utils::GetDayBySeconds(seconds); }

int32_t GetDayInterval(int64_t seconds1, int64_t seconds2) {
  // Subtracted in 64 bits because two 32-bit day numbers can lie further apart than 32 bits can
  // hold. The result is the distance, so the order of the arguments does not matter.
  const int64_t d = static_cast<int64_t>(CorvaneKit::Utils::GetDayBySeconds(seconds1)) -
                    CorvaneKit::Utils::GetDayBySeconds(seconds2);
  return static_cast<int32_t>(std::min<int64_t>(d < 0 ? -d : d, INT32_MAX));
}

bool IsSameDay(int64_t seconds1, int64_t seconds2) { return GetDayInterval(seconds1, seconds2) == 0; }

// Tells whether a stored stamp, in seconds, is still within its cool-down. With a stamp of 800 and
// a cool-down of 300, the answer is true at 1000 and turns false at 1100.
bool IsLocalConfigValid(std::string_view timeout, int32_t CdTime) {
  if (timeout.empty()) return false;
  const auto parsed = app::numtext::ParseInteger<int64_t>(timeout, app::numtext::Integer);
  if (!parsed) return false;
  int64_t coolDown = CdTime;
  // `CdTime` is only the fallback; a loaded global configuration replaces it.
  if (Corvane::GameConfigManager::HasInstance()) {
    if (const auto& global = Corvane::GameConfigManager::Instance()->GlobalConfig)
      coolDown = global->SeverActivityDataFetchCD();
  }
  // now < parsed + cool-down, without overflow for a far-away stamp.
  return CorvaneKit::Utils::TotalSeconds() - coolDown < *parsed;
}

bool IsEmail(std::string_view email) {
  // `rest` gives up one code point as a trial, and `email` follows only if that was white space,
  // so the first other character is kept.
  for (std::string_view rest = email; !rest.empty() && IsUnicodeSpace(TakeCodePoint(rest));) email = rest;
  for (std::string_view rest = email; !rest.empty() && IsUnicodeSpace(TakeLastCodePoint(rest));) email = rest;
  if (email.empty()) return false;
  // Splits at the first "@". A second one falls into the domain, where neither the letter test nor
  // IsEdgedRun lets it pass.
  const auto at = email.find('@');
  if (at == std::string_view::npos) return false;
  if (!IsEdgedRun(email.substr(0, at), true)) return false;
  std::string_view domain = email.substr(at + 1);
  const auto lastDot = domain.rfind('.');
  if (lastDot == std::string_view::npos) return false;
  const std::string_view last = domain.substr(lastDot + 1);
  // The part after the last dot must be 2 to 9 ASCII letters; digits and hyphens are refused
  // there.
  if (last.size() < 2 || last.size() > 9 ||
      !std::all_of(last.begin(), last.end(), [](char c) { return IsAsciiLetter(static_cast<unsigned char>(c)); }))
    return false;
  std::string_view labels = domain.substr(0, lastDot);
  // Checks the labels before the last dot one by one: for the domain "aa.bb.ccc" these are "aa"
  // and "bb". Lengths are counted in bytes, and the label without a following dot ends the loop.
  while (true) {
    const auto dot = labels.find('.');
    const std::string_view label = labels.substr(0, dot);
    if (label.size() < 2 || !IsEdgedRun(label, false)) return false;
    if (dot == std::string_view::npos) return true;
    labels.remove_prefix(dot + 1);
  }
}

std::string FirstCharToUpper(std::string_view str) {
  if (str.empty()) return {};
  std::string_view rest = str;
  const char32_t first = TakeCodePoint(rest);
  // Text that starts with malformed bytes is returned unchanged.
  if (first == kBadUtf8) return std::string(str);
  char32_t upper = first;
  if (first < 0x80) {
    if (first >= 'a' && first <= 'z') upper = first - 'a' + 'A';
  } else if (const locale_t loc = UnicodeLocale()) {
    upper = static_cast<char32_t>(towupper_l(static_cast<wint_t>(first), loc));
  }
  // Built anew rather than edited in place, because the upper-case form may take a different
  // number of bytes.
  std::string out;
  engine::AppendUtf8(out, upper);
  out += rest;
  return out;
}

// Text that does not parse gives 0 and cannot be told apart from a real 0; use
// GetStartAndEndValue's style of parsing where that matters.
int32_t StringToInt(std::string_view x) {
  return app::numtext::ParseInteger<int32_t>(x, app::numtext::Integer).value_or(0);
}

// Returns one entry more than there are commas, so empty text still gives one. A piece that does
// not parse keeps its place as 0: "4,x,6" gives 4, 0, 6.
std::vector<int32_t> StringToIntList(std::string_view str) {
  std::vector<int32_t> out;
  size_t begin = 0;
  while (true) {
    const size_t comma = str.find(',', begin);
    out.push_back(StringToInt(str.substr(begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin)));
    if (comma == std::string_view::npos) return out;
    begin = comma + 1;
  }
}

// Brackets are stripped wherever they stand, so "[1011,1053]" and "1011,1053" read alike. On false
// `start` may already be overwritten, so callers must ignore both outputs.
bool GetStartAndEndValue(std::string_view valueStr, int32_t& start, int32_t& end) {
  std::string text;
  for (char c : valueStr)
    if (c != '[' && c != ']') text += c;
  const size_t comma = text.find(',');
  auto parse = [](std::string_view piece) { return app::numtext::ParseInteger<int32_t>(piece, app::numtext::Integer); };
  const auto first = parse(std::string_view(text).substr(0, comma));
  if (!first) return false;
  start = *first;
  if (comma == std::string::npos) return false;
  // Stops the second value at the next comma, so "[1,2,3]" gives 1 and 2 and the rest is ignored.
  const size_t next = text.find(',', comma + 1);
  const auto second = parse(std::string_view(text).substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1));
  if (!second) return false;
  end = *second;
  return true;
}

void SetLocaleText(Corvane::LocalizeText* text, std::string_view key, std::span<const CorvaneKit::FormatArg> args) {
  if (!text) return;
  text->SetText(Corvane::LocalizationManager::Instance().GetLocalizedStringWithFormats(key, args));
}

std::vector<int32_t> GenerateRandom(int32_t count, int32_t min, int32_t max) {
  // Computed in 64 bits, as the distance between two 32-bit limits can exceed 32 bits.
  const int64_t range = static_cast<int64_t>(max) - min;
  // `max` is exclusive, and the values must be distinct, so `count` cannot exceed the range. An
  // empty range throws even for a count of 0.
  if (range <= 0 || count < 0 || count > range) {
    throw std::out_of_range(ConnectString("Range {0} to {1} ({2} values), or count {3} is illegal", min, max, range,
                                          count));
  }
  std::vector<int32_t> picked;  // in the order added
  std::unordered_set<int32_t> seen;
  picked.reserve(static_cast<size_t>(count));
  // 100-ns ticks of the local clock since 0001-01-01.
  constexpr int64_t kTicksTo1970 = 621'355'968'000'000'000;
  for (int64_t i = static_cast<int64_t>(max) - count; i < max; ++i) {
    const int64_t ticks = CorvaneKit::DateTime::LocalNow().ticks * 10 + kTicksTo1970;
    // Reseeds the generator that RandomSelectIndex also uses, so calling this function affects
    // later draws there.
    engine::Random::InitState(static_cast<int32_t>(static_cast<uint32_t>(ticks & 0xFFFFFFFF)));
    const int32_t r = engine::Random::Range(min, static_cast<int32_t>(i + 1));
    // Floyd's sampling: a repeated draw is replaced by `i`, which earlier rounds could not have
    // produced because their limits were lower. For 2 values from 0 to 4, `i` is 3 and then 4;
    // drawing 2 twice yields 2 and 4.
    const int32_t value = seen.insert(r).second ? r : static_cast<int32_t>(i);
    if (value != r) seen.insert(value);
    picked.push_back(value);
  }
  return picked;
}

int32_t RandomSelectIndex(std::span<const int32_t> weightList) {
  if (weightList.empty()) return -1;
  std::vector<int64_t> sums(weightList.size());
  int64_t running = 0;
  // Running sums turn weights into adjacent intervals. Weights 2, 0, 3 give 2, 2, 5: a draw of 0
  // or 1 picks index 0, a draw of 2 to 4 picks index 2, and the zero weight is never picked.
  for (size_t i = 0; i < weightList.size(); ++i) sums[i] = running += weightList[i];
  const int64_t total = sums.back();
  if (total <= 0) return -1;
  int64_t r;
  if (total <= INT32_MAX) {
    r = engine::Random::Range(0, static_cast<int32_t>(total));
  } else {
    // Held below the total, because a draw equal to it would exceed every sum and pick nothing.
    r = std::min<int64_t>(static_cast<int64_t>(static_cast<double>(engine::Random::Value()) * static_cast<double>(total)),
                          total - 1);
  }
  for (size_t i = 0; i < sums.size(); ++i)
    if (sums[i] > r) return static_cast<int32_t>(i);
  return -1;
}

void OpenURL(const std::string& url) { engine::Application::OpenURL(url); }

}  // namespace CommonUtils
