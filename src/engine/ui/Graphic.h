#pragma once
// Things the UI draws: images (a sprite from an atlas, or a flat rectangle of
// their colour when there is no picture), raw images (a whole texture) and
// texts. Each describes itself into the frame's draw list; the renderer does
// the rest. A graphic with `raycastTarget` takes the pointer.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawnState.h"
#include "engine/ui/Color.h"

namespace engine {

class Canvas;
class Texture;
struct Sprite;

// Screen points (pixels from the bottom-left) to and from a rect transform's
// local space, through the camera of its canvas (none for overlay canvases).
std::optional<Vector2> ScreenToLocalPoint(const Transform* rect, Vector2 screen);
Vector2 LocalToScreenPoint(const Transform* rect, Vector2 local);
// Whether a screen point falls inside a rect transform's rectangle.
bool RectContainsScreenPoint(const RectTransform* rect, Vector2 screen);
// The same two for a screen point its canvas already brought into the world
// (Canvas::ScreenToWorld; any canvas of the same root canvas gives the same).
std::optional<Vector2> WorldToLocalPoint(const Transform* rect, Vector3 world);
bool RectContainsWorldPoint(const RectTransform* rect, Vector3 world);

// Where a graphic is drawn: its canvas (mapping to the screen), the alpha of
// the canvas groups above it and the clip of the masks above it.
struct DrawContext {
  Canvas* canvas = nullptr;
  float alpha = 1;
  std::optional<Rect> clip;
};

class Graphic : public Behaviour, public DrawnState {
 public:
  void AddDrawnState(StateHash& hash) const override;
  Color color = Color::White();
  bool raycastTarget = true;
  // Materials and shaders are known by name; a name holding "grey" or "gray"
  // draws the graphic in greys (locked items).
  std::string material;
  std::string shader;

  float Alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  bool IsGrey() const;
  RectTransform* rectTransform() const;
  // The nearest canvas above (or on) this object.
  Canvas* GetCanvas() const;
  // This graphic's rectangle corners on the screen (bottom-left, top-left,
  // top-right, bottom-right).
  std::array<Vector2, 4> ScreenCorners() const;
  Vector2 LocalToScreen(Vector2 local) const;
  std::optional<Vector2> ScreenToLocal(Vector2 screen) const;

  virtual void Describe(DrawList& out, const DrawContext& context) const = 0;
  // Whether the pointer at `screen` hits this graphic (inside its rectangle);
  // the same for the point its canvas already brought into the world (the
  // raycast works that out once per canvas).
  bool HitsScreenPoint(Vector2 screen) const;
  bool HitsWorldPoint(Vector3 world) const;

  void Deserialize(const nlohmann::json& fields) override;

 protected:
  // The colour the graphic's quads draw with (before the context's alpha).
  virtual Color DrawnColor() const { return color; }
  DrawCommand& AddRect(DrawList& out, const DrawContext& context, const Rect& local, const Rect& uv,
                       std::shared_ptr<Texture> texture) const;
};

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
 public:
  void AddDrawnState(StateHash& hash) const override;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the
  // corner (0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right). Radial180
  // and Radial360: the edge (0 bottom, 1 left, 2 top, 3 right).
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // A pointer (a guide's hand or ring) sits on what it points at by design:
  // the drawn-text listing does not count it as covering a text.
  bool pointer = false;
  // A cover laid on purpose over what lies under it (a list's own row over
  // the row at the player's place): the drawn-text listing names its box, so
  // the texts wholly under it are not read as hidden.
  bool cover = false;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  // The sprite `name` of the atlas resource `atlasPath`; a missing one draws a
  // placeholder (and logs a warning). Returns whether it was found.
  bool SetSprite(std::string_view atlasPath, std::string_view name);
  std::string SpriteName() const;

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  void Describe(DrawList& out, const DrawContext& context) const override;
  void Deserialize(const nlohmann::json& fields) override;

  // Whether a sprite without a picture shows its name over its plain shape
  // (layout work only; off unless the environment sets GAME_SPRITE_NAMES=1).
  static bool ShowsSpriteNames();
  static void ShowSpriteNames(bool show);

 protected:
  // A full-colour picture keeps its colours: the node's colour gives its alpha.
  Color DrawnColor() const override;

 private:
  void DescribeSliced(DrawList& out, const DrawContext& context, const Rect& r) const;
  void DescribeFilled(DrawList& out, const DrawContext& context, const Rect& r) const;
  void DescribeRadial(DrawList& out, const DrawContext& context, const Rect& r) const;
  Rect SpriteUv() const;
  // Whether this node or one of its active children shows a text.
  bool DrawsOwnText() const;
  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1;
};

// A whole texture (e.g. a downloaded picture), with an optional area of it.
class RawImage : public Graphic {
 public:
  void AddDrawnState(StateHash& hash) const override;
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};  // 0..1 from the texture's top-left

  void Describe(DrawList& out, const DrawContext& context) const override;
};

enum class TextKind { Plain = 0, DistanceField = 1 };

// A text in the packaged font, or in the font resource `font` names when
// there is one. With rich text, the tags <color=#rrggbb> (or a
// colour name), <size=N> and <b> style the parts they enclose; a tag that is
// not one of these stays as written.
class Text : public Graphic {
 public:
  void AddDrawnState(StateHash& hash) const override;
  TextKind kind = TextKind::Plain;
  float fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool bold = false;
  bool wrap = false;  // break lines at words to fit the rectangle's width
  std::string font;   // a font resource path (a language's font); empty: the packaged font
  // The distance-field kind draws an outline of this colour and width (layout
  // units) around its glyphs; the plain kind has none.
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // The runs the text draws as, in layout units (before the canvas scale).
  std::vector<TextRun> Runs() const;
  // The size the text needs (font metrics), in layout units; with `wrap`, at
  // the rectangle's current width.
  Vector2 PreferredSize() const;
  float PreferredWidth() const { return PreferredSize().x; }
  float PreferredHeight() const { return PreferredSize().y; }

  void Describe(DrawList& out, const DrawContext& context) const override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  std::string text_;
};

// Splits a text with rich-text tags into styled runs.
std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& base);

}  // namespace engine
