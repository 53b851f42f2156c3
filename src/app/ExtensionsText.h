#pragma once
// Text conversions and duration texts. The To... conversions read English
// (invariant) number texts and give 0 or false for a missing, malformed or
// out-of-range text; they never fail.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/EColor.h"

// A 128-bit decimal number: a sign, a 96-bit whole mantissa and a scale of 0
// to 28 decimal places (the value is mantissa / 10^scale). The places a text
// gave are kept ("12.50" has scale 2); equal values compare equal whatever
// their scales, and -0 equals 0.
struct Decimal128 {
  static constexpr int kMaxScale = 28;
  uint32_t lo = 0, mid = 0, hi = 0;  // the mantissa, low 32 bits first
  uint8_t scale = 0;
  bool negative = false;

  // The invariant text with every kept place: "-1234.50", "0.001", "7".
  std::string ToString() const;
  double ToDouble() const;
  bool IsZero() const { return lo == 0 && mid == 0 && hi == 0; }
  friend bool operator==(const Decimal128& a, const Decimal128& b);
};

class StringExtension {
 public:
  // True for the empty text and for "none" (exactly, lower case).
  static bool IsEmptyString(std::string_view text);
  // The word true or false in any letter case, blanks around allowed.
  static bool ToBool(std::string_view text);
  // Blanks around and a leading sign.
  static uint8_t ToByte(std::string_view text);
  // Blanks around, a leading or trailing sign, thousands separators and a
  // decimal point followed only by zeros ("1,234" and "12.00" read; "12.5" does not).
  static int8_t ToSbyte(std::string_view text);
  static int16_t ToShort(std::string_view text);
  static uint16_t ToUShort(std::string_view text);
  static int32_t ToInt(std::string_view text);
  static uint32_t ToUInt(std::string_view text);
  static int64_t ToLong(std::string_view text);
  static uint64_t ToULong(std::string_view text);
  // Blanks around, a leading sign, a decimal point and an exponent; no
  // thousands separators ("1,5" gives 0).
  static float ToFloat(std::string_view text);
  // Any number form: also a trailing sign, parentheses for negative,
  // thousands separators and the generic currency sign "¤".
  static double ToDouble(std::string_view text);
  // The same forms as ToDouble, as a decimal: at most 28 places, rounded
  // half to even beyond them (or beyond 29 significant digits); 0 for a
  // value of more than 96 bits of whole units.
  static Decimal128 ToDecimal(std::string_view text);
  // "RRGGBB" or "RRGGBBAA" without a number sign; throws std::invalid_argument
  // for a text shorter than 6 characters or a pair that is not hexadecimal.
  static Color HexToColor(std::string_view hex);
};

class TimeSpanExtensions {
 public:
  // "HH:MM:SS" with the total hours; a negative value counts as 0.
  static std::string GetTimeStringByHourMinSec(int64_t sec);
  // "dD:HH:MM:SS"; a negative value counts as 0.
  static std::string GetTimeStringBy_DHMS(int64_t sec);
  // "year/month/day HH:MM:SS" of the UTC time `sec` seconds after the epoch,
  // month and day unpadded.
  static std::string GetDateTimeString(int64_t sec);
};
