#include "app/ExtensionsText.h"

#include <chrono>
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

std::string TimeSpanExtensions::GetDateTimeString(int64_t sec) {
  using namespace std::chrono;
  const sys_seconds instant{seconds{sec}};
  const sys_days day = floor<days>(instant);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{instant - day};
  return Format("%d/%u/%u %02lld:%02lld:%02lld", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<long long>(time.hours().count()),
                static_cast<long long>(time.minutes().count()), static_cast<long long>(time.seconds().count()));
}
