#pragma once
// Texts the store cells write: amounts with thousands separators and prices
// in their shortest decimal form.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace Corvane::StoreCellText {

// "N0": 1234567 -> "1,234,567", -1200 -> "-1,200".
inline std::string N0(int64_t value) {
  const bool negative = value < 0;
  // Work on the magnitude as unsigned so the lowest value does not overflow.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  const size_t lead = digits.size() % 3;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (i + 3 - lead) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return negative ? "-" + out : out;
}

// The shortest text that reads back as the same float: 4.99 -> "4.99", 5 -> "5".
inline std::string Decimal(float value) {
  if (!std::isfinite(value)) return "0";
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc{}) return "0";
  return std::string(text, end);
}

}  // namespace Corvane::StoreCellText
