#pragma once
// Private to the renderer folder: measuring and drawing a UTF-8 text in a
// font with the fallback font standing in for the glyphs the font lacks.
#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::fonts {

// The fallback font at `size` pixels, bold or not, kept open for the
// process; null (logged once) when its file does not open.
TTF_Font* Fallback(int size, bool bold);

// As TTF_SizeUTF8 and TTF_RenderUTF8_Blended over `base`, each piece of the
// text in the font that has its glyphs, the pieces on one baseline.
int SizeUTF8(TTF_Font* base, int size, bool bold, const char* text, int* w, int* h);
SDL_Surface* RenderUTF8(TTF_Font* base, int size, bool bold, const char* text, SDL_Color color);

}  // namespace engine::fonts
