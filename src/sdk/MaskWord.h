#pragma once
// A filter of forbidden words for player-written text. Matching ignores case
// and finds words anywhere, also inside longer words; masking replaces each
// character (not byte) of a found word. Texts are UTF-8. The word list is for
// the embedding game to supply. Main thread only.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace CorvaneKit {

class MaskWord {
 public:
  // Adds one word; its proper prefixes are kept too so a scan can stop early.
  static void SetWord(std::string_view word);
  static void SetWords(const std::vector<std::string>& words);
  // True when the text contains no word of the list.
  static bool Check(std::string_view text);
  // The text with every found word masked, one mask character per character;
  // the longest word at a position wins.
  static std::string Format(std::string_view text, char32_t mask = U'*');

  // Each lower-cased word (true) and each proper prefix of one (false; a text
  // that is both stays true).
  static const std::unordered_map<std::u32string, bool>& Words() { return wordDict(); }

 private:
  static std::unordered_map<std::u32string, bool>& wordDict();
};

}  // namespace CorvaneKit
