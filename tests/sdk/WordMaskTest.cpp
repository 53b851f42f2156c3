#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/MaskWord.h"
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
  };
  for (const Case& c : cases) {
    engine::World::Reset();
    MaskWord::SetWords(c.words);
    EXPECT_EQ(MaskWord::Check(c.text), c.clean) << c.text;
    EXPECT_EQ(MaskWord::Format(c.text), c.masked) << c.text;
  }
}

TEST_F(WordMaskTest, TakesAnyMaskCharacter) {
  MaskWord::SetWord("darn");
  EXPECT_EQ(MaskWord::Format("Darn it", U'#'), "#### it");
  EXPECT_EQ(MaskWord::Format("darn", U'•'), "••••");
}

TEST_F(WordMaskTest, WordsAndPrefixesGiveTheSameMapInEitherOrder) {
  const std::unordered_map<std::u32string, bool> expected{{U"a", false}, {U"ab", true}, {U"abc", true}};
  MaskWord::SetWords({"abc", "ab"});
  EXPECT_EQ(MaskWord::Words(), expected);
  engine::World::Reset();
  MaskWord::SetWords({"ab", "ABC", "abc"});
  EXPECT_EQ(MaskWord::Words(), expected);
  // An empty word adds only the empty text, which no scan looks up.
  MaskWord::SetWord("");
  EXPECT_TRUE(MaskWord::Check(""));
  EXPECT_TRUE(MaskWord::Check("xyz"));
  EXPECT_EQ(MaskWord::Format(""), "");
}

}  // namespace
