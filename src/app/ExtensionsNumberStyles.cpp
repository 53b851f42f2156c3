/*
 * Turns texts into numbers and booleans in two stages. Scan checks the text against the style bits
 * and splits it into sign, integer digits, fraction digits and exponent; a second step makes a
 * value of these parts. For integers that step is Magnitude, after which the caller applies sign
 * and range; for floating point it is ParseReal, which rebuilds a plain text for std::from_chars.
 * A failure at either stage comes back as an empty optional, so the choice of a fallback stays
 * with the caller.
 */
#include "app/ExtensionsNumberStyles.h"

#include <cctype>

namespace app::numtext {

namespace {

// Two bytes in UTF-8, so it is matched as a token with Take and not as one character with Peek.
constexpr std::string_view kCurrency = "\xC2\xA4";  // ¤

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A read position that stays within the text: Take moves it only after a full match. At the end
// Peek gives '\0', which equals none of the characters Scan looks for.
struct Cursor {
  std::string_view s;
  size_t pos = 0;
  bool AtEnd() const { return pos >= s.size(); }
  char Peek() const { return AtEnd() ? '\0' : s[pos]; }
  bool Take(std::string_view token) {
    if (s.substr(pos, token.size()) != token) return false;
    pos += token.size();
    return true;
  }
  void SkipWhite() {
    while (!AtEnd() && IsWhite(s[pos])) ++pos;
  }
};

}  // namespace

std::string_view TrimWhite(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<Scanned> Scan(std::string_view text, unsigned style) {
  Cursor c{text};
  Scanned out;
  bool sign = false, paren = false, currency = false;
  if (style & AllowLeadingWhite) c.SkipWhite();
  // Leading sign, opening parenthesis and currency sign, each at most once.
  for (bool progress = true; progress;) {
    // Looping lets sign and currency come in either order, "-¤5" or "¤-5". A sign and a
    // parenthesis exclude each other, so "(-5)" fails for want of a digit.
    progress = false;
    if ((style & AllowLeadingSign) && !sign && !paren && (c.Peek() == '-' || c.Peek() == '+')) {
      out.negative = c.s[c.pos++] == '-';
      sign = progress = true;
    } else if ((style & AllowParentheses) && !sign && !paren && c.Take("(")) {
      out.negative = paren = progress = true;
    } else if ((style & AllowCurrencySymbol) && !currency && c.Take(kCurrency)) {
      currency = progress = true;
      if (style & AllowLeadingWhite) c.SkipWhite();
    }
  }
  // Digits, thousands separators after a digit of the integer part, one decimal point.
  bool decimal = false, anyDigit = false;
  // Group sizes are not checked: "1,23" gives the digits "123". Both "5." and ".5" pass, while "."
  // alone has no digit and fails.
  for (; !c.AtEnd(); ++c.pos) {
    const char ch = c.s[c.pos];
    if (IsDigit(ch)) {
      (decimal ? out.fraction : out.digits) += ch;
      anyDigit = true;
    } else if (ch == '.' && (style & AllowDecimalPoint) && !decimal) {
      decimal = true;
    } else if (ch == ',' && (style & AllowThousands) && anyDigit && !decimal) {
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;
  // An exponent counts only with at least one digit.
  if ((style & AllowExponent) && (c.Peek() == 'e' || c.Peek() == 'E')) {
    // A separate position, so that for "5e" or "5e+" the cursor stays on the 'e' and the end check
    // below refuses the text.
    size_t p = c.pos + 1;
    bool negExp = false;
    if (p < c.s.size() && (c.s[p] == '-' || c.s[p] == '+')) negExp = c.s[p++] == '-';
    if (p < c.s.size() && IsDigit(c.s[p])) {
      // Growth stops once e reaches 1,000,000, so it is at most 9,999,999 and cannot overflow; the
      // remaining digits are still consumed.
      int64_t e = 0;
      for (; p < c.s.size() && IsDigit(c.s[p]); ++p)
        if (e < 1'000'000) e = e * 10 + (c.s[p] - '0');
      out.exponent = negExp ? -e : e;
      c.pos = p;
    }
  }
  // Trailing sign, closing parenthesis and currency sign.
  for (bool progress = true; progress;) {
    progress = false;
    if (style & AllowTrailingWhite) c.SkipWhite();
    if ((style & AllowTrailingSign) && !sign && !paren && (c.Peek() == '-' || c.Peek() == '+')) {
      out.negative = c.s[c.pos++] == '-';
      sign = progress = true;
    } else if (paren && c.Take(")")) {
      paren = false;
      progress = true;
    } else if ((style & AllowCurrencySymbol) && !currency && c.Take(kCurrency)) {
      currency = progress = true;
    }
  }
  // An unclosed parenthesis or any unread character fails the whole text.
  if (paren || !c.AtEnd()) return std::nullopt;
  return out;
}

std::optional<bool> ParseBool(std::string_view text) {
  text = TrimWhite(text);
  // Only the text is lowered, so `word` must be given in lower case.
  auto equalsNoCase = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
  };
  if (equalsNoCase("true")) return true;
  if (equalsNoCase("false")) return false;
  return std::nullopt;
}

// "12.00" gives 12, "12.5" and "1e2" give nothing, and ".0" gives 0 because it has no integer
// digits.
std::optional<uint64_t> Magnitude(const Scanned& number) {
  if (number.exponent != 0) return std::nullopt;
  for (char f : number.fraction)
    if (f != '0') return std::nullopt;
  uint64_t value = 0;
  for (char d : number.digits) {
    const uint64_t digit = static_cast<uint64_t>(d - '0');
    // Tested before multiplying, since unsigned overflow would wrap unnoticed. With value
    // 1844674407370955161 the digit 5 still fits and 6 does not.
    if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

namespace {

template <class F>
std::optional<F> ParseReal(std::string_view text, unsigned style) {
  auto number = Scan(text, style);
  if (!number) return std::nullopt;
  // std::from_chars accepts a leading minus but no plus, separators or parentheses, hence the
  // rebuilt text: "(1,234.5)" becomes "-1234.5" and ".5" becomes "0.5".
  std::string normal = number->negative ? "-" : "";
  normal += number->digits.empty() ? "0" : number->digits;
  if (!number->fraction.empty()) normal += "." + number->fraction;
  if (number->exponent != 0) normal += "e" + std::to_string(number->exponent);
  F value{};
  auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (ec != std::errc() || end != normal.data() + normal.size()) return std::nullopt;  // out of range too
  return value;
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text, unsigned style) { return ParseReal<double>(text, style); }
std::optional<float> ParseFloat(std::string_view text, unsigned style) { return ParseReal<float>(text, style); }

}  // namespace app::numtext
