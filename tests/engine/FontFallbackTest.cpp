// Texts whose font lacks some glyphs: the cutting into pieces per font, and
// the drawing of Chinese captions in the fallback font instead of boxes.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/FontFallback.h"
#include "engine/render/FontFallbackSdl.h"

namespace font_fallback_test {
namespace {

using engine::fonts::Piece;
using engine::fonts::Split;

bool LatinOnly(char32_t cp) { return cp < 0x3000; }
bool Everything(char32_t) { return true; }
bool Nothing(char32_t) { return false; }

TEST(FontFallbackTest, ATextIsCutWhereTheFontChanges) {
  struct Case {
    const char* text;
    bool (*fallbackHas)(char32_t);
    std::vector<Piece> pieces;
  };
  const Case cases[] = {
      {"Coins", Everything, {{"Coins", false}}},
      {"调试菜单", Everything, {{"调试菜单", true}}},
      {"Add 金币 100", Everything, {{"Add ", false}, {"金币 ", true}, {"100", false}}},
      {"调试 菜单", Everything, {{"调试 菜单", true}}},
      // A glyph neither font has stays with the main font (its box).
      {"A调", Nothing, {{"A调", false}}},
      // Bytes that are not UTF-8 stay as they are, with the main font.
      {"a\xE8\xB0", Everything, {{"a\xE8\xB0", false}}},
      {"\xFF调", Everything, {{"\xFF", false}, {"调", true}}},
      {"", Everything, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.text, LatinOnly, c.fallbackHas), c.pieces) << c.text;
}

class FontFallbackDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(engine::fonts::FallbackFile()) ||
        !std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
      GTEST_SKIP() << "the fonts are not installed";
    ASSERT_EQ(TTF_Init(), 0);
    main_ = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 24);
    ASSERT_NE(main_, nullptr);
  }
  void TearDown() override {
    if (main_) TTF_CloseFont(main_);
  }
  // The glyph pixels (alpha) of `text` drawn in the main font with the fallback.
  std::vector<Uint8> Draw(const char* text, int& w, int& h) {
    SDL_Surface* s = engine::fonts::RenderUTF8(main_, 24, false, text, SDL_Color{255, 255, 255, 255});
    std::vector<Uint8> alpha;
    if (!s) return alpha;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    w = rgba->w;
    h = rgba->h;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
      for (int x = 0; x < rgba->w; ++x) alpha.push_back(static_cast<Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return alpha;
  }
  TTF_Font* main_ = nullptr;
};

// The packaged font draws every Chinese character as the same box; with the
// fallback two characters differ, and a mixed caption is as wide as it measures.
TEST_F(FontFallbackDrawTest, ChineseCharactersDrawAsTheirOwnGlyphs) {
  ASSERT_FALSE(TTF_GlyphIsProvided32(main_, U'调'));
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  const auto a = Draw("调", w1, h1), b = Draw("试", w2, h2);
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);

  int w = 0, h = 0, mw = 0, mh = 0;
  Draw("Add 金币", w, h);
  ASSERT_EQ(engine::fonts::SizeUTF8(main_, 24, false, "Add 金币", &mw, &mh), 0);
  EXPECT_EQ(w, mw);
  EXPECT_GE(h, mh);
  int latin = 0, lh = 0;
  TTF_SizeUTF8(main_, "Add ", &latin, &lh);
  EXPECT_GT(mw, latin + 24) << "two wide glyphs after the Latin part";
}

}  // namespace
}  // namespace font_fallback_test
