/*
 * Turns the raw query of a link into checked name and value pairs, or refuses it as a whole. Parse
 * cuts the text at each "&", splits a piece at its first "=" and passes both halves through
 * Unescape, which decodes first and then checks the decoded bytes with IsCleanUtf8. Names go
 * through IsName after decoding, so the rule sees the characters that the escapes stand for. No
 * state is kept between calls.
 */
#include "plugins/wrappers/DeepLinkQuery.h"

#include <cstdint>

namespace Corvane {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Well-formed UTF-8 (no over-long forms, no surrogates) without control characters.
bool IsCleanUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7f) return false;
      ++i;
      continue;
    }
    int length;
    std::uint32_t cp;
    if ((c & 0xe0) == 0xc0) length = 2, cp = c & 0x1f;
    else if ((c & 0xf0) == 0xe0) length = 3, cp = c & 0x0f;
    else if ((c & 0xf8) == 0xf0) length = 4, cp = c & 0x07;
    else return false;
    if (i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3f);
    }
    // The smallest code point that needs this length. The bytes C0 AF decode to 0x2f, below 0x80,
    // so this over-long "/" is refused.
    const std::uint32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (cp < minimum || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    if (cp >= 0x80 && cp < 0xa0) return false;  // C1 controls
    i += length;
  }
  return true;
}

bool IsName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> DeepLinkQuery::Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%') {
      // Both digits must lie inside the text: "%4" at the end is refused, while "%41" gives 4 * 16
      // + 1 = 65, "A".
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  // The check has to wait for the whole component, because one character may be spread over
  // several escapes: "%C3%A9" is one character, "%C3" alone is refused.
  if (!IsCleanUtf8(out)) return std::nullopt;
  return out;
}

std::optional<CorvaneKit::NameValueCollection> DeepLinkQuery::Parse(std::string_view query, std::string* error) {
  auto refuse = [error](std::string why) -> std::optional<CorvaneKit::NameValueCollection> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (const auto mark = query.find('?'); mark != std::string_view::npos) query.remove_prefix(mark + 1);
  // Counted after the "?" is cut off and before unescaping, so an escape such as "%41" counts as
  // three.
  if (query.size() > kMaxQueryLength) return refuse("the query is longer than " + std::to_string(kMaxQueryLength));
  CorvaneKit::NameValueCollection result;
  std::size_t start = 0;
  while (start < query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view piece = query.substr(start, end - start);
    start = end + 1;
    // "a=1&&b=2" gives two pairs, and an empty query gives an empty collection, not a refusal.
    if (piece.empty()) continue;
    const auto eq = piece.find('=');
    auto name = Unescape(piece.substr(0, eq));
    // Only the first "=" splits: "a=b=c" gives "a" the value "b=c", and "flag" without one gets an
    // empty value.
    auto value = eq == std::string_view::npos ? std::optional<std::string>("") : Unescape(piece.substr(eq + 1));
    if (!name || !value) return refuse("a broken escape or a character that is not allowed");
    if (!IsName(*name)) return refuse("a name outside [A-Za-z0-9_.-]");
    result.Add(std::move(*name), std::move(*value));
  }
  return result;
}

}  // namespace Corvane
