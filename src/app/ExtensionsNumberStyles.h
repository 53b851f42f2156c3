#pragma once
// Number texts read in English (invariant) conventions: "." is the decimal
// point, "," the thousands separator, "-" and "+" the signs, "¤" the generic
// currency sign. The styles say which parts a text may have, as the game's
// text conversions need them.
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace app::numtext {

enum Style : unsigned {
  AllowLeadingWhite = 1u << 0,
  AllowTrailingWhite = 1u << 1,
  AllowLeadingSign = 1u << 2,
  AllowTrailingSign = 1u << 3,
  AllowParentheses = 1u << 4,
  AllowDecimalPoint = 1u << 5,
  AllowThousands = 1u << 6,
  AllowExponent = 1u << 7,
  AllowCurrencySymbol = 1u << 8,
  // Blanks around, a leading sign, digits.
  Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
  // Also a trailing sign, thousands separators and a decimal point.
  Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
  // Blanks around, a leading sign, a decimal point, an exponent.
  Float = Integer | AllowDecimalPoint | AllowExponent,
  // Every part, parentheses for negative and the currency sign too.
  Any = Number | AllowParentheses | AllowExponent | AllowCurrencySymbol,
};

// The parts of a number text: sign, integer digits (separators removed),
// fraction digits and the exponent.
struct Scanned {
  bool negative = false;
  std::string digits;
  std::string fraction;
  int64_t exponent = 0;
};

// Nothing when the text does not have the shape the style allows.
std::optional<Scanned> Scan(std::string_view text, unsigned style);
// The text with blanks (space, tab, line breaks) removed at both ends.
std::string_view TrimWhite(std::string_view text);
// "true" or "false" in any letter case, blanks around allowed.
std::optional<bool> ParseBool(std::string_view text);
std::optional<double> ParseDouble(std::string_view text, unsigned style);
std::optional<float> ParseFloat(std::string_view text, unsigned style);
// The magnitude of the integer digits when they fit 64 bits and any fraction
// is zeros only (no exponent).
std::optional<uint64_t> Magnitude(const Scanned& number);

template <class Int>
std::optional<Int> ParseInteger(std::string_view text, unsigned style) {
  static_assert(std::is_integral_v<Int> && !std::is_same_v<Int, bool>);
  auto number = Scan(text, style);
  if (!number) return std::nullopt;
  auto magnitude = Magnitude(*number);
  if (!magnitude) return std::nullopt;
  if (!number->negative || *magnitude == 0) {
    if (*magnitude > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
    return static_cast<Int>(*magnitude);
  }
  if constexpr (std::is_unsigned_v<Int>) {
    return std::nullopt;
  } else {
    // |min| is max + 1.
    if (*magnitude - 1 > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
    return static_cast<Int>(-static_cast<Int>(*magnitude - 1) - 1);
  }
}

}  // namespace app::numtext
