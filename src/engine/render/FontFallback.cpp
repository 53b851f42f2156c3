/*
 * Cuts a text into pieces that the base font or the fallback font can draw, then measures or draws
 * those pieces side by side. SizeUTF8 and RenderUTF8 both take their pieces from Pieces, so a text
 * is cut the same way when measured as when drawn. Pieces asks Split for the cut only when the
 * text has non-ASCII bytes and Fallback gives a font. Nothing here calls TTF_Init, so it must have
 * succeeded before a fallback font is needed.
 */
#include "engine/render/FontFallback.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/Log.h"
#include "engine/render/FontFallbackSdl.h"

#ifndef GAME_FALLBACK_FONT
#define GAME_FALLBACK_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
#endif

namespace engine::fonts {

namespace {

// One code point at `i` and its byte length; a byte that does not start a
// valid sequence reads as itself with length 1 and `ok` false.
char32_t Decode(std::string_view s, std::size_t i, std::size_t& len, bool& ok) {
  const auto b = static_cast<unsigned char>(s[i]);
  ok = true;
  len = 1;
  if (b < 0x80) return b;
  std::size_t need = 0;
  char32_t cp = 0;
  if ((b & 0xE0) == 0xC0) need = 1, cp = b & 0x1F;
  else if ((b & 0xF0) == 0xE0) need = 2, cp = b & 0x0F;
  else if ((b & 0xF8) == 0xF0) need = 3, cp = b & 0x07;
  else {
    ok = false;
    return b;
  }
  // The last byte needed is at i + need, so a sequence cut off by the end of the text is refused
  // before the loop reads past it.
  if (i + need >= s.size()) {
    ok = false;
    return b;
  }
  for (std::size_t k = 1; k <= need; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      ok = false;
      return b;
    }
    // Each continuation byte adds six bits: E4 BD A0 starts as 0x4, becomes 0x13D, then 0x4F60.
    cp = (cp << 6) | (c & 0x3F);
  }
  len = need + 1;
  return cp;
}

}  // namespace

const std::string& FallbackFile() {
  static const std::string file = GAME_FALLBACK_FONT;
  return file;
}

std::vector<Piece> Split(std::string_view text, const std::function<bool(char32_t)>& mainHas,
                         const std::function<bool(char32_t)>& fallbackHas) {
  std::vector<Piece> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = 1;
    bool ok = true;
    const char32_t cp = Decode(text, i, len, ok);
    // Spaces and controls stay with the font around them.
    const bool fallback = ok && cp > 0x20 && !mainHas(cp) && fallbackHas(cp);
    // A space joins whatever piece is open, so "a你 好b" gives "a", "你 好" and "b" rather than five
    // pieces; a leading space opens a main piece.
    if (out.empty() || (out.back().fallback != fallback && !(ok && cp == 0x20))) out.push_back({"", fallback});
    // The raw bytes are copied, valid or not, so the pieces joined give the input back; len is at
    // least 1, so the loop always advances.
    out.back().text.append(text.substr(i, len));
    i += len;
  }
  return out;
}

namespace {

bool Ascii(const char* text) {
  for (const char* c = text; *c; ++c)
    if (static_cast<unsigned char>(*c) >= 0x80) return false;
  return true;
}

// The text's pieces with their fonts; one piece in `base` when no glyph
// needs the fallback (or there is none).
std::vector<std::pair<TTF_Font*, std::string>> Pieces(TTF_Font* base, int size, bool bold, const char* text) {
  std::vector<std::pair<TTF_Font*, std::string>> out;
  // Plain ASCII text never opens the fallback font or asks for glyphs.
  TTF_Font* fallback = Ascii(text) ? nullptr : Fallback(size, bold);
  if (!fallback) {
    out.emplace_back(base, text);
    return out;
  }
  for (Piece& p : Split(
           text, [base](char32_t cp) { return TTF_GlyphIsProvided32(base, static_cast<Uint32>(cp)) != 0; },
           [fallback](char32_t cp) { return TTF_GlyphIsProvided32(fallback, static_cast<Uint32>(cp)) != 0; }))
    out.emplace_back(p.fallback ? fallback : base, std::move(p.text));
  return out;
}

}  // namespace

TTF_Font* Fallback(int size, bool bold) {
  // Kept for the process and never destroyed: the fonts stay reachable.
  static auto& open = *new std::map<std::pair<int, bool>, TTF_Font*>;
  static bool missingLogged = false;
  // Clamped before the key is made, so sizes 600 and 512 share one font.
  size = std::clamp(size, 1, 512);
  const auto key = std::make_pair(size, bold);
  if (auto it = open.find(key); it != open.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(FallbackFile().c_str(), size);
  if (!f) {
    if (!missingLogged)
      Debug::LogWarning("fallback font " + FallbackFile() + " cannot be opened; glyphs the font lacks draw as boxes");
    missingLogged = true;
  } else if (bold) {
    TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  }
  // A null is stored too, so a file that failed to open is not tried again for this size and
  // boldness.
  open.emplace(key, f);
  return f;
}

// Widths add up and the tallest piece gives the height. On failure it returns -1 and, with several
// pieces, leaves w and h untouched.
int SizeUTF8(TTF_Font* base, int size, bool bold, const char* text, int* w, int* h) {
  const auto pieces = Pieces(base, size, bold, text);
  if (pieces.size() == 1) return TTF_SizeUTF8(pieces[0].first, pieces[0].second.c_str(), w, h);
  int width = 0, height = 0;
  for (const auto& [font, piece] : pieces) {
    int pw = 0, ph = 0;
    if (TTF_SizeUTF8(font, piece.c_str(), &pw, &ph) != 0) return -1;
    width += pw;
    height = std::max(height, ph);
  }
  if (w) *w = width;
  if (h) *h = height;
  return 0;
}

// The caller owns the returned surface; it is null when no piece could be drawn.
SDL_Surface* RenderUTF8(TTF_Font* base, int size, bool bold, const char* text, SDL_Color color) {
  const auto pieces = Pieces(base, size, bold, text);
  if (pieces.size() == 1) return TTF_RenderUTF8_Blended(pieces[0].first, pieces[0].second.c_str(), color);
  // Each piece drawn alone, then copied onto one baseline.
  std::vector<SDL_Surface*> drawn;
  int width = 0, ascent = 0, descent = 0;
  for (const auto& [font, piece] : pieces) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, piece.c_str(), color);
    // A failed piece keeps its null slot, so drawn[i] still belongs to pieces[i] below.
    drawn.push_back(s);
    if (!s) continue;
    width += s->w;
    ascent = std::max(ascent, TTF_FontAscent(font));
    // With ascents 12 and 14 and heights 15 and 17, both descents are 3: the result is 17 high and
    // the first piece starts at y 2.
    descent = std::max(descent, s->h - TTF_FontAscent(font));
  }
  SDL_Surface* out =
      width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  int x = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SDL_Surface* s = drawn[i];
    if (!s) continue;
    if (out) {
      // Copies colour and alpha as they are; blending would darken the glyphs' soft edges against
      // the empty surface.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect dst{x, ascent - TTF_FontAscent(pieces[i].first), s->w, s->h};
      SDL_BlitSurface(s, nullptr, out, &dst);
    }
    x += s->w;
    SDL_FreeSurface(s);
  }
  return out;
}

}  // namespace engine::fonts
