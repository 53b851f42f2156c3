#pragma once
// Draws the pictures: shapes with rounded corners, a border, light at the top
// and shade at the bottom (in greys, so the node's colour tints them, or in a
// given colour), and emoji from the colour emoji font scaled into the
// picture's rectangle.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "picture_tool/Recipes.h"

namespace PictureTool {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top
  Picture() = default;
  Picture(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  // Blends `src` over this picture with its top-left at (x, y).
  void Over(const Picture& src, int x, int y);
};

// A shape of the kind (see ShapeKinds) at w x h pixels. Without a colour it
// is drawn in greys to be tinted; `detail` adds a kind's extra drawing. A
// scene ("snowfield") is drawn in its own colours, `colour` giving its sky.
Picture PaintShape(const std::string& kind, const std::string& detail, int w, int h, std::optional<Rgba> colour);

// The corner radius plus border the shape keeps at any size, in pixels of a
// w x h picture (the slicing border of sliced drawing); 0 for shapes that do
// not slice.
int ShapeInset(const std::string& kind, int w, int h);

// Scales `src` (box filter down, bilinear up) to w x h.
Picture Scale(const Picture& src, int w, int h);

class EmojiPainter {
 public:
  // Opens the font at its bitmap size; Ok() says whether that worked.
  explicit EmojiPainter(const std::string& fontPath);
  ~EmojiPainter();
  EmojiPainter(const EmojiPainter&) = delete;
  EmojiPainter& operator=(const EmojiPainter&) = delete;
  bool Ok() const { return font_ != nullptr; }
  const std::string& Error() const { return error_; }
  // The emoji, cropped to its ink and kept once per text; nothing when the
  // font draws nothing for it.
  const Picture* Glyph(const std::string& utf8);
  // The emoji centred in a w x h picture, filling `scale` of its shorter side.
  std::optional<Picture> Paint(const std::string& utf8, int w, int h, float scale);

 private:
  void* font_ = nullptr;  // TTF_Font
  std::string error_;
  std::map<std::string, std::optional<Picture>> glyphs_;
};

}  // namespace PictureTool
