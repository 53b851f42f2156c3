// Text and number parsers: the number, colour and duration conversions the
// game runs on table values, server texts and player input, and the text
// utilities (player ids, query strings, validation, JSON display).
//
// Input: one byte choosing the parser, then the text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/ExtensionsNumberStyles.h"
#include "app/ExtensionsText.h"
#include "sdk/Ciphers.h"
#include "sdk/Utils.h"

namespace {

// The text's first 8 bytes as a number, for the conversions that take one.
std::int64_t Number(std::string_view text) {
  std::int64_t value = 0;
  std::memcpy(&value, text.data(), std::min(sizeof value, text.size()));
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Quiet();
  if (size < 1) return 0;
  std::string_view text = fuzzsupport::Text(data + 1, size - 1);
  using CorvaneKit::Utils;
  switch (data[0] % 12) {
    case 0:
      (void)StringExtension::IsEmptyString(text);
      (void)StringExtension::ToBool(text);
      (void)StringExtension::ToByte(text);
      (void)StringExtension::ToSbyte(text);
      (void)StringExtension::ToShort(text);
      (void)StringExtension::ToUShort(text);
      (void)StringExtension::ToInt(text);
      (void)StringExtension::ToUInt(text);
      (void)StringExtension::ToLong(text);
      (void)StringExtension::ToULong(text);
      break;
    case 1:
      (void)StringExtension::ToFloat(text);
      (void)StringExtension::ToDouble(text);
      break;
    case 2:
      try {
        (void)StringExtension::HexToColor(text);
      } catch (const std::invalid_argument&) {
        // The documented answer to a text that is no colour.
      }
      break;
    case 3: {
      const std::int64_t seconds = Number(text);
      (void)TimeSpanExtensions::GetTimeStringByHourMinSec(seconds);
      (void)TimeSpanExtensions::GetTimeStringBy_DHMS(seconds);
      (void)TimeSpanExtensions::GetDateTimeString(seconds);
      break;
    }
    case 4: (void)Utils::StringToPlayerId(text); break;
    case 5: (void)Utils::ParseQueryString(text); break;
    case 6: (void)Utils::Validate(text); break;
    case 7: (void)Utils::ValidateEx(text); break;
    case 8: (void)Utils::ConvertJsonString(std::string(text)); break;
    case 9: (void)CorvaneKit::Base64::Decode(text); break;
    case 10: {
      const auto seconds = static_cast<std::int32_t>(Number(text.substr(0, 4)));
      (void)Utils::GetTimeString(std::string(text.substr(std::min<std::size_t>(4, text.size()))), seconds);
      break;
    }
    case 11:
      for (unsigned style : {0u, 0x7u, 0xffu, 0x1ffu, 0x3ffu})
        (void)app::numtext::ParseDouble(text, style), (void)app::numtext::ParseInteger<std::int64_t>(text, style);
      break;
  }
  return 0;
}
