/*
 * Converts texts to numbers, decimals and colours, and seconds to clock and date texts. The plain
 * number conversions hand the text to the numtext parsers with a fitting style and replace an
 * empty result by 0 or false. ToDecimal works on the scanned digits itself, rounding them as text
 * before they become a 96-bit mantissa, so no binary fraction is involved. The time functions
 * split seconds by division and share one snprintf helper; the date function first turns days into
 * a calendar date. Nothing here keeps state between calls.
 */
#include "app/ExtensionsText.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/ExtensionsNumberStyles.h"

namespace nt = app::numtext;

bool StringExtension::IsEmptyString(std::string_view text) { return text.empty() || text == "none"; }
bool StringExtension::ToBool(std::string_view text) { return nt::ParseBool(text).value_or(false); }
uint8_t StringExtension::ToByte(std::string_view text) { return nt::ParseInteger<uint8_t>(text, nt::Integer).value_or(0); }
int8_t StringExtension::ToSbyte(std::string_view text) { return nt::ParseInteger<int8_t>(text, nt::Number).value_or(0); }
int16_t StringExtension::ToShort(std::string_view text) { return nt::ParseInteger<int16_t>(text, nt::Number).value_or(0); }
uint16_t StringExtension::ToUShort(std::string_view text) {
  return nt::ParseInteger<uint16_t>(text, nt::Number).value_or(0);
}
int32_t StringExtension::ToInt(std::string_view text) { return nt::ParseInteger<int32_t>(text, nt::Number).value_or(0); }
uint32_t StringExtension::ToUInt(std::string_view text) {
  return nt::ParseInteger<uint32_t>(text, nt::Number).value_or(0);
}
int64_t StringExtension::ToLong(std::string_view text) { return nt::ParseInteger<int64_t>(text, nt::Number).value_or(0); }
uint64_t StringExtension::ToULong(std::string_view text) {
  return nt::ParseInteger<uint64_t>(text, nt::Number).value_or(0);
}
float StringExtension::ToFloat(std::string_view text) { return nt::ParseFloat(text, nt::Float).value_or(0.f); }
double StringExtension::ToDouble(std::string_view text) { return nt::ParseDouble(text, nt::Any).value_or(0.0); }

namespace {

__extension__ using U128 = unsigned __int128;
// 79228162514264337593543950335, a number of 29 digits; some 29-digit texts therefore fit and
// others do not.
constexpr U128 kMaxMantissa = (static_cast<U128>(1) << 96) - 1;

// The parts are widened before shifting, because a 32-bit value cannot be shifted by 64.
U128 MantissaOf(const Decimal128& d) {
  return (static_cast<U128>(d.hi) << 64) | (static_cast<U128>(d.mid) << 32) | d.lo;
}

// The digit text's value when it is at most kMaxMantissa.
std::optional<U128> WholeValue(std::string_view digits) {
  U128 value = 0;
  for (char c : digits) {
    value = value * 10 + static_cast<unsigned>(c - '0');
    // Checked after every digit, so the value stays below 2^96 and the next multiplication by 10
    // cannot overflow 128 bits.
    if (value > kMaxMantissa) return std::nullopt;
  }
  return value;
}

// The first `keep` digits of `digits`, rounded half to even by what follows.
std::string RoundToLength(std::string_view digits, size_t keep) {
  std::string kept(digits.substr(0, keep));
  if (keep >= digits.size()) return kept;
  // The first dropped digit decides unless it is a 5 followed by zeros only, which is a tie and
  // goes to the even neighbour: to four digits, "12345" gives "1234" and "12355" gives "1236".
  const char first = digits[keep];
  bool sticky = false;
  for (size_t i = keep + 1; i < digits.size() && !sticky; ++i) sticky = digits[i] != '0';
  const bool odd = !kept.empty() && (kept.back() - '0') % 2 == 1;
  if (first > '5' || (first == '5' && (sticky || odd))) {
    // The carry runs through trailing nines and may lengthen the result: "9996" kept to three
    // digits gives "1000".
    size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) kept.insert(kept.begin(), '1');
    else ++kept[i - 1];
  }
  return kept.empty() ? "0" : kept;
}

}  // namespace

// For "12.50" the digits are "1250" and the scale is 2, which become mantissa 1250 with 2 places.
// An exponent only shifts the scale: "1.5e-3" is "15" with scale 4.
Decimal128 StringExtension::ToDecimal(std::string_view text) {
  auto number = nt::Scan(text, nt::Any);
  if (!number) return {};
  // All digits as one whole number, `scale` places of it after the point.
  std::string digits = number->digits + number->fraction;
  // Leading zeros go first, so that the length below counts significant digits.
  const size_t lead = digits.find_first_not_of('0');
  digits = lead == std::string::npos ? std::string() : digits.substr(lead);
  int64_t scale = static_cast<int64_t>(number->fraction.size()) - number->exponent;
  if (digits.empty()) {
    // Zero keeps its places, up to the most a decimal holds.
    Decimal128 zero;
    zero.scale = static_cast<uint8_t>(std::clamp<int64_t>(scale, 0, Decimal128::kMaxScale));
    zero.negative = number->negative;
    return zero;
  }
  if (scale < 0) {
    // The sum is the length after padding. Testing it first also keeps a huge exponent from
    // appending millions of zeros.
    if (static_cast<int64_t>(digits.size()) - scale > 29) return {};  // more than 96 bits of whole units
    digits.append(static_cast<size_t>(-scale), '0');
    scale = 0;
  }
  // Keep as many digits as fit: at most 28 places and a 96-bit mantissa. A
  // 29-digit text may not fit; 28 digits always do.
  const int64_t length = static_cast<int64_t>(digits.size());
  int64_t longest = std::min<int64_t>(length, 29);
  // Places beyond 28 must go: five digits at scale 30 keep three.
  if (scale > Decimal128::kMaxScale) longest = std::min(longest, length - (scale - Decimal128::kMaxScale));
  if (longest < 0) {
    // Below half of the smallest place: zero at 28 places.
    Decimal128 zero;
    zero.scale = Decimal128::kMaxScale;
    zero.negative = number->negative;
    return zero;
  }
  const int64_t shortest = length - scale;  // dropping more would drop whole units
  // At most two tries, the second with one digit less. A whole number too large for the mantissa
  // has no place to give up, so the loop ends without a result and the answer is 0.
  for (int64_t keep = longest; keep >= std::max<int64_t>(shortest, longest - 1); --keep) {
    // Keeping no digit rounds the first one into the smallest place.
    const std::string kept =
        keep == 0 ? RoundToLength("0" + digits, 1) : RoundToLength(digits, static_cast<size_t>(keep));
    // Every dropped digit takes one place with it. The loop bounds keep this within 0 to 28.
    const int64_t keptScale = scale - (length - keep);
    auto value = WholeValue(kept);
    if (!value) continue;
    Decimal128 out;
    out.lo = static_cast<uint32_t>(*value);
    out.mid = static_cast<uint32_t>(*value >> 32);
    out.hi = static_cast<uint32_t>(*value >> 64);
    out.scale = static_cast<uint8_t>(keptScale);
    out.negative = number->negative;
    return out;
  }
  return {};
}

std::string Decimal128::ToString() const {
  U128 value = MantissaOf(*this);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  // Pads so that a digit stands before the point: mantissa 1 with scale 3 becomes "0001", then
  // "0.001".
  if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
  if (scale > 0) digits.insert(digits.size() - scale, ".");
  return (negative && !IsZero() ? "-" : "") + digits;
}

// Going through the text rounds once, in the parser; converting the mantissa and then dividing
// could round twice.
double Decimal128::ToDouble() const { return nt::ParseDouble(ToString(), nt::Float).value_or(0.0); }

bool operator==(const Decimal128& a, const Decimal128& b) {
  // The value without trailing zero places is unique.
  auto normal = [](const Decimal128& d) {
    // Mantissa 1250 at scale 2 and 125 at scale 1 both reduce to 125 at scale 1.
    U128 m = MantissaOf(d);
    int s = d.scale;
    while (s > 0 && m % 10 == 0) m /= 10, --s;
    return std::pair{m, s};
  };
  // Zeros are settled first, so neither their sign nor their scale counts.
  if (a.IsZero() || b.IsZero()) return a.IsZero() && b.IsZero();
  return a.negative == b.negative && normal(a) == normal(b);
}

Color StringExtension::HexToColor(std::string_view hex) {
  auto pair = [&](size_t at) {
    auto digit = [&](char c) {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      throw std::invalid_argument("HexToColor: not a hexadecimal colour: " + std::string(hex));
    };
    return static_cast<float>(digit(hex[at]) * 16 + digit(hex[at + 1])) / 255.f;
  };
  // This check keeps the indexing in `pair` within the text. With seven characters the last is
  // ignored and alpha is 1; characters after the eighth are ignored too.
  if (hex.size() < 6) throw std::invalid_argument("HexToColor: a colour needs 6 or 8 digits: " + std::string(hex));
  return {pair(0), pair(2), pair(4), hex.size() >= 8 ? pair(6) : 1.f};
}

namespace {

// The values must match the pattern's types exactly, hence the casts to long long at the callers.
// snprintf cuts off what exceeds the buffer and still terminates it.
std::string Format(const char* pattern, auto... values) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, pattern, values...);
  return buffer;
}

}  // namespace

std::string TimeSpanExtensions::GetTimeStringByHourMinSec(int64_t sec) {
  if (sec < 0) sec = 0;
  // Hours are not wrapped at 24: 90061 seconds give "25:01:01", where the form with days gives
  // "1D:01:01:01".
  return Format("%02lld:%02lld:%02lld", static_cast<long long>(sec / 3600), static_cast<long long>(sec / 60 % 60),
                static_cast<long long>(sec % 60));
}

std::string TimeSpanExtensions::GetTimeStringBy_DHMS(int64_t sec) {
  if (sec < 0) sec = 0;
  return Format("%lldD:%02lld:%02lld:%02lld", static_cast<long long>(sec / 86400),
                static_cast<long long>(sec / 3600 % 24), static_cast<long long>(sec / 60 % 60),
                static_cast<long long>(sec % 60));
}

// The proleptic Gregorian date of a day count from 1970-01-01, in 64-bit
// arithmetic so that every int64 number of seconds has its date (the standard
// calendar types hold years up to 32767 only).
namespace {

struct CivilDate {
  int64_t year;
  unsigned month, day;
};

// Years are counted from March, which puts the leap day last, in eras of 400 years or 146097 days.
// Day 0 gives era 4, year 369 of the era, day 306 of that year and month index 10, hence 1970,
// January 1.
CivilDate CivilFromDays(int64_t days) {
  const int64_t z = days + 719468;  // days since 0000-03-01
  // Division truncates toward zero, so a negative z is shifted first to get the floor.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;                                 // [0, 146096]
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);          // [0, 365]
  const int64_t mp = (5 * doy + 2) / 153;                               // March is 0
  const auto day = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
  const auto month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close the March-based year and so belong to the next calendar year.
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

std::string TimeSpanExtensions::GetDateTimeString(int64_t sec) {
  // Floor division without overflow: the remainder moves into [0, 86400).
  int64_t days = sec / 86400;
  int64_t inDay = sec % 86400;
  // For -1 this gives day -1 and second 86399, hence 1969/12/31 23:59:59.
  if (inDay < 0) {
    inDay += 86400;
    --days;
  }
  const CivilDate date = CivilFromDays(days);
  return Format("%lld/%u/%u %02lld:%02lld:%02lld", static_cast<long long>(date.year), date.month, date.day,
                static_cast<long long>(inDay / 3600), static_cast<long long>(inDay / 60 % 60),
                static_cast<long long>(inDay % 60));
}
