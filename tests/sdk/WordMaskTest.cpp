/*
 * Checks that listed words are found and masked in a text whatever their case, and that single
 * code points map to their lower case. Words go in through SetWords or SetWord, and Check and
 * Format then read that shared map, so the words have to be set before a text is scanned.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/MaskWord.h"
#include "sdk/UnicodeLower.h"
#include "support/engine/WorldTest.h"
#include "engine/World.h"

namespace {

using CorvaneKit::MaskWord;

class WordMaskTest : public testsupport::WorldTest {};

TEST_F(WordMaskTest, FindsAndMasksWordsIgnoringCaseAnywhereInTheText) {
  struct Case {
    std::vector<std::string> words;
    std::string text;
    bool clean;
    std::string masked;
  };
  // In "a badge" the scan follows "badger" as far as "badg", fails at "e" and falls back to the
  // shorter word "bad", which leaves "ge" in place.
  const Case cases[] = {
      {{"bad", "badger"}, "a badge", false, "a ***ge"},
      {{"bad", "badger"}, "a Badger!", false, "a ******!"},  // the longest word wins
      {{"cat"}, "concatenate", false, "con***enate"},
      {{"BAD"}, "so bad", false, "so ***"},
      {{}, "any text", true, "any text"},
      {{"ab", "bc"}, "abc", false, "**c"},  // resumes after the first word found
      {{"bad"}, "b a d", true, "b a d"},
      {{"ärger", "лох"}, "Großer ÄRGER, ЛОХ!", false, "Großer *****, ***!"},  // characters, not bytes
      {{"x"}, "a\xff" "x", false, "a\xff*"},  // bytes that are not UTF-8 pass through
      // Capitals of every script: full-width Latin, Armenian, Latin Extended-B
      // (with the dotted capital I), Greek with tonos, Georgian, Deseret.
      {{"ｂａｄ"}, "ＢＡＤ!", false, "***!"},
      {{"ＢＡＤ"}, "so ｂａｄ", false, "so ***"},
      {{"բառ"}, "ԲԱՌ", false, "***"},
      {{"əli", "ǆ"}, "ƏLİ Ǆ ǅ", false, "*** * *"},
      {{"άλφα"}, "ΆΛΦΑ", false, "****"},
      {{"ნა"}, "ᲜᲐ", false, "**"},
      {{"𐐨𐐩"}, "x𐐀𐐁", false, "x**"},
  };
  for (const Case& c : cases) {
    // Keeps the words of one case out of the next, as they are held statically and not in an
    // object.
    engine::World::Reset();
    MaskWord::SetWords(c.words);
    EXPECT_EQ(MaskWord::Check(c.text), c.clean) << c.text;
    EXPECT_EQ(MaskWord::Format(c.text), c.masked) << c.text;
  }
}

TEST(UnicodeLowerTest, MapsCapitalsOfEveryScriptAndNothingElse) {
  // Besides plain pairs, the table holds characters that must stay as they are: the multiplication
  // sign 0xD7 among the Latin capitals, the final sigma 0x3C2, a lone surrogate and the last code
  // point. Title-case 0x1C5 goes to the same letter as the capital 0x1C4.
  const std::pair<char32_t, char32_t> cases[] = {
      {U'A', U'a'},       {U'z', U'z'},       {U'5', U'5'},       {0xC0, 0xE0},       {0xD7, 0xD7},
      {0x178, 0xFF},      {0x130, U'i'},      {0x18F, 0x259},     {0x1C4, 0x1C6},     {0x1C5, 0x1C6},
      {0x1F1, 0x1F3},     {0x386, 0x3AC},     {0x3A3, 0x3C3},     {0x3C2, 0x3C2},     {0x400, 0x450},
      {0x531, 0x561},     {0x556, 0x586},     {0x10A0, 0x2D00},   {0x1C90, 0x10D0},   {0x1E00, 0x1E01},
      {0x1E9E, 0xDF},     {0x1F08, 0x1F00},   {0x212A, U'k'},     {0x2160, 0x2170},   {0x24B6, 0x24D0},
      {0xA640, 0xA641},   {0xFF21, 0xFF41},   {0xFF3A, 0xFF5A},   {0xFF41, 0xFF41},   {0x10400, 0x10428},
      {0x1E900, 0x1E922}, {0x4E2D, 0x4E2D},   {0xDC80, 0xDC80},   {0x10FFFF, 0x10FFFF},
  };
  // The casts make a failure print numbers, in hex like the table.
  for (auto [capital, lower] : cases)
    EXPECT_EQ(static_cast<std::uint32_t>(CorvaneKit::UnicodeLower(capital)), static_cast<std::uint32_t>(lower))
        << std::hex << static_cast<std::uint32_t>(capital);
}

TEST_F(WordMaskTest, TakesAnyMaskCharacter) {
  MaskWord::SetWord("darn");
  EXPECT_EQ(MaskWord::Format("Darn it", U'#'), "#### it");
  // The mask is one code point, written out as UTF-8, so the result may be longer in bytes than
  // the input.
  EXPECT_EQ(MaskWord::Format("darn", U'•'), "••••");
}

TEST_F(WordMaskTest, WordsAndPrefixesGiveTheSameMapInEitherOrder) {
  // True marks a whole word and false a mere prefix. "ab" is both, and must stay true whether it
  // is added before or after "abc".
  const std::unordered_map<std::u32string, bool> expected{{U"a", false}, {U"ab", true}, {U"abc", true}};
  MaskWord::SetWords({"abc", "ab"});
  EXPECT_EQ(MaskWord::Words(), expected);
  engine::World::Reset();
  // "ABC" and "abc" fold to the same key, so the duplicate adds no entry.
  MaskWord::SetWords({"ab", "ABC", "abc"});
  EXPECT_EQ(MaskWord::Words(), expected);
  // An empty word adds only the empty text, which no scan looks up.
  MaskWord::SetWord("");
  EXPECT_TRUE(MaskWord::Check(""));
  EXPECT_TRUE(MaskWord::Check("xyz"));
  EXPECT_EQ(MaskWord::Format(""), "");
}

}  // namespace
