#pragma once
// Texts whose font lacks some glyphs (Chinese, Japanese, Korean captions in
// the packaged Latin font) draw those glyphs in a fallback font: a text is
// cut into pieces, each drawn whole by one of the two fonts.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::fonts {

// The fallback font file (a Debian font package with CJK glyphs).
const std::string& FallbackFile();

struct Piece {
  std::string text;
  bool fallback = false;
  bool operator==(const Piece&) const = default;
};

// `text` in order as pieces: a code point goes to the fallback when the main
// font lacks it and the fallback has it; everything else, bytes that are not
// UTF-8 among them, stays with the main font. Neighbours of one font join.
std::vector<Piece> Split(std::string_view text, const std::function<bool(char32_t)>& mainHas,
                         const std::function<bool(char32_t)>& fallbackHas);

}  // namespace engine::fonts
