#pragma once
// What one frame draws: a finished, ordered list of commands in screen pixels
// (origin bottom-left, y up). Components describe themselves into it; the
// renderer alone turns it into pixels, so nothing else touches SDL.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/Color.h"

namespace engine {

class Texture;

// A piece of text in one style (rich-text tags split a text into runs).
struct TextRun {
  std::string text;  // UTF-8; '\n' breaks the line
  Color color;
  float size = 14;   // pixels
  bool bold = false;
  std::string font;  // resource path of the font to draw with; empty or not found: the packaged font
};

enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

struct DrawVertex {
  Vector2 position;  // screen pixels
  Vector2 uv;        // 0..1 across the texture, from its top-left
};

struct DrawCommand {
  enum class Kind { Mesh, Text, Hole };
  Kind kind = Kind::Mesh;
  std::optional<Rect> clip;  // screen rectangle the command may not leave
  Color color;               // tint (alpha already includes groups)
  bool grey = false;

  // Mesh: triangles; a null texture fills with the colour.
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::shared_ptr<Texture> texture;

  // Text: runs laid out in `rect` (screen, axis-aligned).
  Rect rect{};
  std::vector<TextRun> runs;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = false;
  // Text: an outline of this width (screen pixels) and colour drawn around the glyphs, under them.
  float outlineWidth = 0;
  Color outlineColor;
  // A picture without art naming its sprite: dropped where it would touch a text.
  bool spriteName = false;
  // Mesh: a pointer's picture (Image::pointer), not counted as covering texts.
  bool pointer = false;
  // Mesh: part of a marked cover (Image::cover), the image it draws; its
  // commands follow each other.
  const void* cover = nullptr;

  // Hole: `rect` filled with the colour except `hole`, with a soft edge of
  // `softness` pixels around it.
  Rect hole{};
  float softness = 0;
};

class DrawList {
 public:
  std::vector<DrawCommand>& Commands() { return commands_; }
  const std::vector<DrawCommand>& Commands() const { return commands_; }
  void Clear() { commands_.clear(); }

  // A quad with corners bottom-left, top-left, top-right, bottom-right and the
  // texture area `uv` (0..1 from the texture's top-left).
  DrawCommand& AddQuad(const std::array<Vector2, 4>& corners, const Rect& uv, std::shared_ptr<Texture> texture,
                       Color color);

 private:
  std::vector<DrawCommand> commands_;
};

// Measures text as the renderer would draw it (pixels at the runs' sizes),
// wrapped at `maxWidth` when it is above 0.
Vector2 MeasureText(const std::vector<TextRun>& runs, float maxWidth = 0);

// The screen rectangle a text command's glyphs cover (its lines as laid out
// in `rect` by its alignment), cut to its clip; empty when nothing shows.
Rect DrawnTextBounds(const DrawCommand& text);

// A text a frame draws: a real text, or a sprite's name on a picture without art.
struct DrawnText {
  std::string text;  // the runs joined
  Rect rect;         // what its glyphs cover, screen pixels
  bool spriteName = false;
};
// The texts of a draw list that show, in drawing order: a text that a later
// opaque plain quad mostly covers is left out.
std::vector<DrawnText> ListDrawnTexts(const DrawList& list);

}  // namespace engine
