/*
 * Finds and masks listed words in UTF-8 text, working on code points so that one character is one
 * array element. SetWord stores each lower-cased word with its prefixes in one shared map; Check
 * and Format decode the text, walk it position by position and extend a candidate while the map
 * still holds it. Bytes that do not decode travel through Format as special code points and,
 * unless masked, come out as they went in.
 */
#include "sdk/MaskWord.h"

#include "engine/World.h"
#include "sdk/UnicodeLower.h"

namespace CorvaneKit {

namespace {

// Bytes that are not valid UTF-8 pass through unchanged as U+DC80..U+DCFF.
constexpr char32_t kRawByte = 0xDC00;

std::u32string Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length, 0 meaning no valid lead. For C3 A9, C3
    // selects 2 and leaves 0x03, and the next byte makes it (0x03 << 6) | 0x29 = 0xE9.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      ok = (c >> 6) == 0x2;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Reject overlong forms, surrogates and values past U+10FFFF.
    if (ok) ok = !(len == 2 && cp < 0x80) && !(len == 3 && cp < 0x800) && !(len == 4 && cp < 0x10000) &&
                 !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF;
    if (!ok) {
      // Only this one byte is given up, so decoding resumes at the next; 0xFF becomes U+DCFF. As
      // encoded surrogates are rejected above, valid text cannot produce such a value.
      out.push_back(kRawByte + b);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

void Encode(char32_t cp, std::string& out) {
  if (cp >= kRawByte + 0x80 && cp <= kRawByte + 0xFF) {
    out.push_back(static_cast<char>(cp - kRawByte));
  } else if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Every script's capitals, so that a listed word is found in capitals too.
char32_t Lower(char32_t c) { return UnicodeLower(c); }

std::u32string LowerText(std::string_view s) {
  std::u32string out = Decode(s);
  for (char32_t& c : out) c = Lower(c);
  return out;
}

// End (exclusive) of the longest word starting at `start`, or `start` for none.
std::size_t LongestWordAt(const std::unordered_map<std::u32string, bool>& dict, const std::u32string& lower,
                          std::size_t start, bool stopAtFirst) {
  std::size_t found = start;
  std::u32string probe;
  for (std::size_t end = start; end < lower.size(); ++end) {
    probe.push_back(lower[end]);
    auto it = dict.find(probe);
    // Each prefix of a listed word is in the map, so after a miss no longer word can match. With
    // "bad" and "badge" listed, "badger" sets found to 3, then 5, and stops at the sixth letter.
    if (it == dict.end()) break;
    if (it->second) {
      found = end + 1;
      if (stopAtFirst) break;
    }
  }
  return found;
}

}  // namespace

std::unordered_map<std::u32string, bool>& MaskWord::wordDict() {
  static std::unordered_map<std::u32string, bool> dict;
  static bool resetHooked = false;
  if (!resetHooked) {
    resetHooked = true;
    // Tests start from a fresh world; the list goes with it.
    engine::World::AddResetHook([] {
      dict.clear();
      resetHooked = false;
    });
  }
  return dict;
}

void MaskWord::SetWord(std::string_view word) {
  auto& dict = wordDict();
  const std::u32string lower = LowerText(word);
  // try_emplace leaves an existing entry alone, so adding "badge" after "bad" does not turn the
  // word "bad" back into a mere prefix.
  for (std::size_t k = 1; k < lower.size(); ++k) dict.try_emplace(lower.substr(0, k), false);
  dict[lower] = true;
}

void MaskWord::SetWords(const std::vector<std::string>& words) {
  for (const std::string& w : words) SetWord(w);
}

bool MaskWord::Check(std::string_view text) {
  const auto& dict = wordDict();
  const std::u32string lower = LowerText(text);
  for (std::size_t s = 0; s < lower.size(); ++s)
    if (LongestWordAt(dict, lower, s, true) > s) return false;
  return true;
}

std::string MaskWord::Format(std::string_view text, char32_t mask) {
  const auto& dict = wordDict();
  std::u32string chars = Decode(text);
  // Matching runs on the lower-cased copy while masking writes to the original, so both must keep
  // the same length; unmasked text keeps its capitals.
  std::u32string lower = chars;
  for (char32_t& c : lower) c = Lower(c);
  for (std::size_t s = 0; s < chars.size();) {
    const std::size_t end = LongestWordAt(dict, lower, s, false);
    if (end > s) {
      for (std::size_t i = s; i < end; ++i) chars[i] = mask;
      // Scanning resumes behind the masked word, so found words never overlap: with "ab" and "bc"
      // listed, "abc" becomes "**c".
      s = end;
    } else {
      ++s;
    }
  }
  std::string out;
  out.reserve(text.size());
  for (char32_t c : chars) Encode(c, out);
  return out;
}

}  // namespace CorvaneKit
