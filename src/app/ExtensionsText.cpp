#include "app/ExtensionsText.h"

#include <cstdio>
#include <stdexcept>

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
  if (hex.size() < 6) throw std::invalid_argument("HexToColor: a colour needs 6 or 8 digits: " + std::string(hex));
  return {pair(0), pair(2), pair(4), hex.size() >= 8 ? pair(6) : 1.f};
}

namespace {

std::string Format(const char* pattern, auto... values) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, pattern, values...);
  return buffer;
}

}  // namespace

std::string TimeSpanExtensions::GetTimeStringByHourMinSec(int64_t sec) {
  if (sec < 0) sec = 0;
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

CivilDate CivilFromDays(int64_t days) {
  const int64_t z = days + 719468;  // days since 0000-03-01
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;                                 // [0, 146096]
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);          // [0, 365]
  const int64_t mp = (5 * doy + 2) / 153;                               // March is 0
  const auto day = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
  const auto month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

std::string TimeSpanExtensions::GetDateTimeString(int64_t sec) {
  // Floor division without overflow: the remainder moves into [0, 86400).
  int64_t days = sec / 86400;
  int64_t inDay = sec % 86400;
  if (inDay < 0) {
    inDay += 86400;
    --days;
  }
  const CivilDate date = CivilFromDays(days);
  return Format("%lld/%u/%u %02lld:%02lld:%02lld", static_cast<long long>(date.year), date.month, date.day,
                static_cast<long long>(inDay / 3600), static_cast<long long>(inDay / 60 % 60),
                static_cast<long long>(inDay % 60));
}
