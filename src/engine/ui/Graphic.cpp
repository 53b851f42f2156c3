/*
 * Turns images, raw images and texts into draw commands and answers whether a point hits them.
 * Each Describe takes the graphic's rectangle, maps it to the screen through the nearest canvas at
 * or above it, and appends commands carrying the context's alpha and clip. Plain, sliced and
 * straight fills go through AddRect, radial fills build a triangle fan, and texts hand over styled
 * runs. Hit tests take the opposite way, from the screen into the rectangle's local space.
 * Deserialize fills the fields from a layout entry, and AddDrawnState feeds fields that shape the
 * picture into a hash.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiMath.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image);
ENGINE_REGISTER_COMPONENT(RawImage);
ENGINE_REGISTER_COMPONENT(Text);

namespace {
bool HasGreyWord(std::string name) {
  // The name is taken by value because it is lowered in place. The lambda takes an unsigned char
  // since tolower is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.find("grey") != std::string::npos || name.find("gray") != std::string::npos;
}
Vector2 V2(Vector3 v) { return {v.x, v.y}; }

// A rectangle's size without walking the rectangles above it when it does
// not depend on them: an axis whose anchors meet spans its size delta (the
// parent's share is a zero, which cannot change a delta that is not zero).
Vector2 OwnSize(const RectTransform& rt) {
  const Vector2 min = rt.anchorMin, max = rt.anchorMax, delta = rt.sizeDelta;
  // Two infinite anchors compare equal, yet their difference is NaN and not zero, so they must go
  // through the full size computation.
  const bool fixed = min.x == max.x && min.y == max.y && std::isfinite(min.x) && std::isfinite(min.y);
  return fixed && delta.x != 0 && delta.y != 0 ? delta : rt.Size();
}
}  // namespace

bool Graphic::IsGrey() const { return HasGreyWord(material) || HasGreyWord(shader); }

RectTransform* Graphic::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

Canvas* Graphic::GetCanvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

std::optional<Vector2> ScreenToLocalPoint(const Transform* t, Vector2 screen) {
  if (!t) return std::nullopt;
  Canvas* c = t->gameObject()->GetComponentInParent<Canvas>();
  // Without a canvas above, screen pixels are taken as world coordinates at depth 0.
  return WorldToLocalPoint(t, c ? c->ScreenToWorld(screen) : Vector3{screen.x, screen.y, 0});
}

std::optional<Vector2> WorldToLocalPoint(const Transform* t, Vector3 world) {
  const Matrix4x4 toWorld = t->LocalToWorldMatrix();
  // Onto the rectangle's plane: keep its depth.
  world.z = toWorld.Translation().z;
  Vector3 local = toWorld.InverseAffine().MultiplyPoint(world);
  // A result that is not finite, as from a NaN input, is reported as no point, which the callers
  // below treat as a miss.
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
  return Vector2{local.x, local.y};
}

Vector2 LocalToScreenPoint(const Transform* t, Vector2 local) {
  Vector3 world = t->TransformPoint({local.x, local.y, 0});
  if (Canvas* c = t->gameObject()->GetComponentInParent<Canvas>()) return c->WorldToScreen(world);
  return V2(world);
}

namespace {
// The four corners of a local rectangle on the screen (bottom-left, top-left,
// top-right, bottom-right), as LocalToScreenPoint gives them one by one, with
// the matrix and the canvas looked up once.
std::array<Vector2, 4> RectToScreen(const Transform* t, const Rect& r) {
  const Matrix4x4 toWorld = t->LocalToWorldMatrix();
  Canvas* c = t->gameObject()->GetComponentInParent<Canvas>();
  auto screen = [&](float x, float y) {
    Vector3 world = toWorld.MultiplyPoint({x, y, 0});
    return c ? c->WorldToScreen(world) : V2(world);
  };
  return {screen(r.xMin(), r.yMin()), screen(r.xMin(), r.yMax()), screen(r.xMax(), r.yMax()),
          screen(r.xMax(), r.yMin())};
}
}  // namespace

bool RectContainsScreenPoint(const RectTransform* rect, Vector2 screen) {
  auto local = ScreenToLocalPoint(rect, screen);
  // The optional is tested first: a point that could not be mapped is outside, and dereferencing
  // it would be undefined.
  return local && rects::Contains(rect->GetRect(), *local);
}

bool RectContainsWorldPoint(const RectTransform* rect, Vector3 world) {
  auto local = WorldToLocalPoint(rect, world);
  return local && rects::Contains(rect->GetRect(), *local);
}

Vector2 Graphic::LocalToScreen(Vector2 local) const { return LocalToScreenPoint(transform(), local); }

std::optional<Vector2> Graphic::ScreenToLocal(Vector2 screen) const { return ScreenToLocalPoint(transform(), screen); }

std::array<Vector2, 4> Graphic::ScreenCorners() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->GetRect() : Rect{};
  return RectToScreen(transform(), r);
}

bool Graphic::HitsScreenPoint(Vector2 screen) const {
  RectTransform* rt = rectTransform();
  return rt && RectContainsScreenPoint(rt, screen);
}

bool Graphic::HitsWorldPoint(Vector3 world) const {
  RectTransform* rt = rectTransform();
  return rt && RectContainsWorldPoint(rt, world);
}

DrawCommand& Graphic::AddRect(DrawList& out, const DrawContext& context, const Rect& local, const Rect& uv,
                              std::shared_ptr<Texture> texture) const {
  std::array<Vector2, 4> corners = RectToScreen(transform(), local);
  Color c = DrawnColor();
  // The context's alpha is applied here for each quad, so callers hand over the context and must
  // not multiply it in themselves.
  c.a *= context.alpha;
  DrawCommand& cmd = out.AddQuad(corners, uv, std::move(texture), c);
  cmd.clip = context.clip;
  cmd.grey = IsGrey();
  return cmd;
}

namespace {
// A graphic's own fields; an image reads them in the same pass as its fields.
constexpr std::array<std::string_view, 4> kGraphicFields = {"color", "raycastTarget", "material", "shader"};

// Takes values already picked from the entry, so that an image can look up these four along with
// its own fields in a single pass.
void ReadGraphicFields(Graphic& g, const nlohmann::json* colorV, const nlohmann::json* raycastTargetV,
                       const nlohmann::json* materialV, const nlohmann::json* shaderV) {
  uijson::Read(colorV, g.color);
  uijson::Read(raycastTargetV, g.raycastTarget);
  uijson::Read(materialV, g.material);
  uijson::Read(shaderV, g.shader);
}
}  // namespace

void Graphic::Deserialize(const nlohmann::json& f) {
  const auto [colorV, raycastTargetV, materialV, shaderV] = uijson::Pick(f, kGraphicFields);
  ReadGraphicFields(*this, colorV, raycastTargetV, materialV, shaderV);
}

// ---- Image ----

bool Image::SetSprite(std::string_view atlasPath, std::string_view name) {
  auto atlas = SpriteAtlas::Load(atlasPath);
  // TryGet comes first because Get's placeholder would hide the miss. After a failure the sprite
  // is that placeholder, so false does not mean that the image is left without one.
  sprite_ = atlas->TryGet(name);
  if (sprite_) return true;
  sprite_ = atlas->Get(name);  // logs and gives the placeholder
  return false;
}

std::string Image::SpriteName() const { return sprite_ ? sprite_->name : std::string(); }

namespace {
bool& SpriteNamesShown() {
  // The environment is read once, on the first call, and only the exact value "1" switches names
  // on. Later changes go through the returned reference and replace what was read.
  static bool shown = [] {
    const char* v = std::getenv("GAME_SPRITE_NAMES");
    return v && std::string_view(v) == "1";
  }();
  return shown;
}
}  // namespace

bool Image::ShowsSpriteNames() { return SpriteNamesShown(); }
void Image::ShowSpriteNames(bool show) { SpriteNamesShown() = show; }

Color Image::DrawnColor() const {
  // Such a sprite keeps its picture's colours and takes only the fade: a colour of {1, 0, 0, 0.5}
  // is drawn as {1, 1, 1, 0.5}. Without a texture there are no colours to keep, so the tint
  // applies.
  if (sprite_ && sprite_->ownColours && sprite_->texture) return {1, 1, 1, color.a};
  return color;
}

// Keeps the amount within 0..1, which the fill code relies on for its sizes and angles. NaN and
// both infinities become 0, so even positive infinity shows an empty fill, not a full one.
void Image::SetFillAmount(float amount) { fillAmount_ = Clamp01(std::isfinite(amount) ? amount : 0); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite_) return;
  // The flag picks the axis: true sets the width, false the height.
  rt->SetSizeWithCurrentAnchors(true, sprite_->size.x);
  rt->SetSizeWithCurrentAnchors(false, sprite_->size.y);
}

Rect Image::SpriteUv() const {
  if (!sprite_ || !sprite_->texture) return {0, 0, 1, 1};
  float tw = static_cast<float>(sprite_->texture->Width()), th = static_cast<float>(sprite_->texture->Height());
  const Rect& r = sprite_->region;
  // An empty region stands for the whole texture. Otherwise pixels become fractions: a region at
  // (64, 32) of 128x64 in a 256x256 texture gives {0.25, 0.125, 0.5, 0.25}.
  if (r.width <= 0 || r.height <= 0) return {0, 0, 1, 1};
  return {r.x / tw, r.y / th, r.width / tw, r.height / th};
}

void Image::Describe(DrawList& out, const DrawContext& context) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->GetRect();
  // Shrinks the rectangle to the sprite's proportions and centres it. A square sprite in a 200x100
  // rectangle has aspect 1 against 2, so the width becomes 100 and x moves in by 50. The size
  // tests keep the divisions away from zero.
  if (preserveAspect && sprite_ && sprite_->size.x > 0 && sprite_->size.y > 0 && r.width > 0 && r.height > 0) {
    float aspect = sprite_->size.x / sprite_->size.y;
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r = {r.x + (r.width - w) / 2, r.y, w, r.height};
    } else {
      float h = r.width / aspect;
      r = {r.x, r.y + (r.height - h) / 2, r.width, h};
    }
  }
  std::shared_ptr<Texture> texture = sprite_ ? sprite_->texture : nullptr;
  // One image can add several commands, up to nine when sliced, so the start is remembered and the
  // marks below reach all of them. The name label is pushed after the marking and stays unmarked.
  const std::size_t first = out.Commands().size();
  if (type == ImageType::Sliced && sprite_ && sprite_->HasBorder()) {
    DescribeSliced(out, context, r);
  } else if (type == ImageType::Filled) {
    DescribeFilled(out, context, r);
  } else {
    // Tiled images also end up here, as do sliced ones whose sprite has no border: one quad
    // stretched over the rectangle.
    AddRect(out, context, r, SpriteUv(), texture);
  }
  if (pointer)
    for (std::size_t i = first; i < out.Commands().size(); ++i) out.Commands()[i].pointer = true;
  if (cover)
    for (std::size_t i = first; i < out.Commands().size(); ++i) out.Commands()[i].cover = this;
  // A sprite without a picture is a plain shape in its colour. With the
  // layout switch on, its name shows, small and faint, only where the node
  // draws no text of its own and the name fits (the renderer also drops names
  // that touch any other text).
  if (ShowsSpriteNames() && sprite_ && !texture && !sprite_->name.empty() && !DrawsOwnText()) {
    DrawCommand label;
    label.kind = DrawCommand::Kind::Text;
    label.spriteName = true;
    auto c = ScreenCorners();
    // The corners may be rotated, so the label uses the upright box around them.
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    label.rect = {x0, y0, x1 - x0, y1 - y0};
    // Weighted brightness picks ink that stands out: yellow {1, 1, 0} gives 0.886, above 0.5, and
    // so gets black.
    float lum = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    Color ink = lum > 0.5f ? Color::Black() : Color::White();
    ink.a = 0.35f * color.a * context.alpha;
    // The size is a fifth of the box height held within 6..11: a height of 40 gives 8, while 100
    // would give 20 and is cut to 11.
    label.runs.push_back({sprite_->name, ink, std::clamp(label.rect.height * 0.2f, 6.f, 11.f), false, ""});
    label.alignment = TextAnchor::MiddleCenter;
    label.clip = context.clip;
    Vector2 size = MeasureText(label.runs);
    // The extra 4 keeps a little room beside the centred name. A name that does not fit is dropped
    // whole, not shortened.
    if (ink.a > 0 && size.x + 4 <= label.rect.width && size.y <= label.rect.height)
      out.Commands().push_back(std::move(label));
  }
}

bool Image::DrawsOwnText() const {
  const GameObject* go = gameObject();
  if (!go) return false;
  // Disabled and empty texts do not count, so a name may still show over them.
  for (const Text* t : go->GetComponentsInChildren<Text>(false))
    if (t->Enabled() && !t->text().empty()) return true;
  return false;
}

void Image::DescribeSliced(DrawList& out, const DrawContext& context, const Rect& r) const {
  const Sprite& s = *sprite_;
  Rect uv = SpriteUv();
  // Borders in layout units, shrunk when the rectangle is smaller than them.
  float l = s.border[0], b = s.border[1], rr = s.border[2], t = s.border[3];
  // Opposite borders shrink by the same factor until they fit. Two borders of 30 in a width of 40
  // give 40 / 60, so each becomes 20 wide and nothing is left for the middle column.
  float sx = (l + rr) > r.width && (l + rr) > 0 ? r.width / (l + rr) : 1;
  float sy = (b + t) > r.height && (b + t) > 0 ? r.height / (b + t) : 1;
  float xs[4] = {r.xMin(), r.xMin() + l * sx, r.xMax() - rr * sx, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + b * sy, r.yMax() - t * sy, r.yMax()};
  // The uv cuts use the full borders, not the shrunk ones, so a corner is squeezed and never
  // cropped. A left border of 10 on a sprite 40 wide takes the first quarter of the uv width.
  // Sizes of zero or less become 1 to keep the divisions defined.
  float w = s.size.x > 0 ? s.size.x : 1, h = s.size.y > 0 ? s.size.y : 1;
  // uv from the texture's top-left: y runs down.
  float us[4] = {uv.x, uv.x + uv.width * (l / w), uv.x + uv.width * (1 - rr / w), uv.x + uv.width};
  // Index 0 is the bottom row, as in ys, and so holds the largest v. The cell's uv below therefore
  // starts at vs[j + 1], which makes its height come out positive.
  float vs[4] = {uv.y + uv.height, uv.y + uv.height * (1 - b / h), uv.y + uv.height * (t / h), uv.y};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // Columns and rows without a border, or squeezed away by shrinking, have no area and add no
      // quad.
      if (cell.width <= 0 || cell.height <= 0) continue;
      Rect cuv{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
      AddRect(out, context, cell, cuv, s.texture);
    }
}

void Image::DescribeFilled(DrawList& out, const DrawContext& context, const Rect& r) const {
  // An empty fill adds no command, so the radial fan below always has a sweep to divide into
  // steps.
  if (fillAmount_ <= 0) return;
  Rect uv = SpriteUv();
  std::shared_ptr<Texture> texture = sprite_ ? sprite_->texture : nullptr;
  float f = fillAmount_;
  if (fillMethod == FillMethod::Horizontal) {
    // The rectangle and the uv are cut by the same fraction, so the picture is uncovered and not
    // squashed. At 0.25 a width of 200 becomes 50; with origin 1 that strip sits at the right edge
    // and shows the last quarter of the picture.
    Rect part = r, puv = uv;
    part.width = r.width * f;
    puv.width = uv.width * f;
    if (fillOrigin == 1) {
      part.x = r.xMax() - part.width;
      puv.x = uv.x + uv.width - puv.width;
    }
    AddRect(out, context, part, puv, texture);
  } else if (fillMethod == FillMethod::Vertical) {
    Rect part = r, puv = uv;
    part.height = r.height * f;
    puv.height = uv.height * f;
    if (fillOrigin == 1) part.y = r.yMax() - part.height;   // from the top
    else puv.y = uv.y + uv.height - puv.height;             // from the bottom (uv y runs down)
    AddRect(out, context, part, puv, texture);
  } else {
    DescribeRadial(out, context, r);
  }
}

void Image::DescribeRadial(DrawList& out, const DrawContext& context, const Rect& r) const {
  constexpr float kPi = 3.14159265358979f;
  // Centre and starting direction (radians, counter-clockwise from +x) per method and origin.
  Vector2 centre = r.center();
  float start = 0, span = 2 * kPi;
  // Brings any origin into 0..3 for the tables below, negative ones included: -1 % 4 is -1 in C++,
  // and adding 4 makes it 3.
  int o = ((fillOrigin % 4) + 4) % 4;
  if (fillMethod == FillMethod::Radial90) {
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    centre = corners[o];
    span = kPi / 2;
    // Clockwise starts on the edge that turning clockwise sweeps away from.
    const float cw[4] = {kPi / 2, 0, -kPi / 2, kPi};
    const float ccw[4] = {0, -kPi / 2, kPi, kPi / 2};
    // With origin 0 the centre is the bottom-left corner: clockwise starts upwards at pi/2 and
    // turns to 0, counter-clockwise starts at 0 and turns to pi/2. Both cover the same quarter,
    // the one inside the rectangle.
    start = fillClockwise ? cw[o] : ccw[o];
  } else if (fillMethod == FillMethod::Radial180) {
    // The centre is the middle of an edge, and the half turn runs along that edge's inner side.
    // From the bottom, clockwise goes from pi (left) over the top to 0 (right).
    const Vector2 edges[4] = {{centre.x, r.yMin()}, {r.xMin(), centre.y}, {centre.x, r.yMax()}, {r.xMax(), centre.y}};
    centre = edges[o];
    span = kPi;
    const float cw[4] = {kPi, kPi / 2, 0, -kPi / 2};
    const float ccw[4] = {0, -kPi / 2, kPi, kPi / 2};
    start = fillClockwise ? cw[o] : ccw[o];
  } else {
    const float dirs[4] = {-kPi / 2, kPi, kPi / 2, 0};  // bottom, left, top, right
    start = dirs[o];
  }
  // Angles grow counter-clockwise, so a clockwise fill has a negative sweep. A full-circle method
  // at 0.25 clockwise sweeps -pi/2.
  float sweep = span * fillAmount_ * (fillClockwise ? -1.f : 1.f);
  Rect uv = SpriteUv();
  auto uvOf = [&](Vector2 p) {
    float nx = r.width > 0 ? (p.x - r.x) / r.width : 0, ny = r.height > 0 ? (p.y - r.y) / r.height : 0;
    // Local y runs up while v runs down, hence 1 - ny: the rectangle's bottom edge maps to the end
    // of the uv range.
    return Vector2{uv.x + uv.width * nx, uv.y + uv.height * (1 - ny)};
  };
  // The point where a ray from the centre leaves the rectangle.
  auto edgePoint = [&](float a) {
    float dx = std::cos(a), dy = std::sin(a);
    // Each axis gives the distance to the side the ray is heading for, and the nearer one is where
    // it leaves. A ray almost parallel to an axis gets a huge distance there, so the other axis
    // decides and nothing is divided by a value near zero.
    float tx = dx > 1e-6f ? (r.xMax() - centre.x) / dx : dx < -1e-6f ? (r.xMin() - centre.x) / dx : 1e30f;
    float ty = dy > 1e-6f ? (r.yMax() - centre.y) / dy : dy < -1e-6f ? (r.yMin() - centre.y) / dy : 1e30f;
    // A centre lying on an edge can give a slightly negative distance by rounding; the point then
    // stays at the centre.
    float t = std::max(0.f, std::min(tx, ty));
    return Vector2{centre.x + dx * t, centre.y + dy * t};
  };
  // No step turns more than pi/32: a full circle takes 64 steps, a quarter of it 16. Even a tiny
  // sweep gets two.
  int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 32))));
  Color c = DrawnColor();
  c.a *= context.alpha;
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Mesh;
  cmd.color = c;
  cmd.grey = IsGrey();
  cmd.clip = context.clip;
  cmd.texture = sprite_ ? sprite_->texture : nullptr;
  // The centre is vertex 0, so edge point i is vertex i + 1. Each triangle below joins the centre
  // with the previous edge point (vertex i) and the new one (vertex i + 1), which is why the first
  // point adds no triangle.
  cmd.vertices.push_back({LocalToScreen(centre), uvOf(centre)});
  for (int i = 0; i <= steps; ++i) {
    Vector2 p = edgePoint(start + sweep * static_cast<float>(i) / steps);
    cmd.vertices.push_back({LocalToScreen(p), uvOf(p)});
    if (i > 0) {
      cmd.indices.push_back(0);
      cmd.indices.push_back(i);
      cmd.indices.push_back(i + 1);
    }
  }
  out.Commands().push_back(std::move(cmd));
}

void Image::Deserialize(const nlohmann::json& f) {
  // The graphic's fields first (as Graphic::Deserialize reads them), then the
  // image's, all found in one pass over the entry.
  static constexpr std::array<std::string_view, 14> kFields = {
      kGraphicFields[0], kGraphicFields[1], kGraphicFields[2],     kGraphicFields[3],
      "type",            "fillMethod",      "fillOrigin",          "fillClockwise",
      "preserveAspect",  "fillAmount",      "sprite",              "pointer",
      "imageType",       "cover"};
  // Values are matched to names by position, so these bindings must keep the order of kFields; a
  // new field has to go into both at the same place.
  const auto [colorV, raycastTargetV, materialV, shaderV, typeV, fillMethodV, fillOriginV, fillClockwiseV,
              preserveAspectV, fillAmountV, spriteV, pointerV, imageTypeV, coverV] = uijson::Pick(f, kFields);
  uijson::Read(pointerV, pointer);
  uijson::Read(coverV, cover);
  ReadGraphicFields(*this, colorV, raycastTargetV, materialV, shaderV);
  uijson::ReadEnum(typeV, type, 4, "type");
  // A layout's component entry uses "type" for the component's kind, so the
  // drawing type is "imageType": a number or "Simple", "Sliced", "Tiled", "Filled".
  if (imageTypeV && imageTypeV->is_string()) {
    static constexpr std::array<std::string_view, 4> kTypes = {"Simple", "Sliced", "Tiled", "Filled"};
    // An unknown name matches nothing and leaves the type as it was.
    for (std::size_t i = 0; i < kTypes.size(); ++i)
      if (imageTypeV->get_ref<const std::string&>() == kTypes[i]) type = static_cast<ImageType>(i);
  } else {
    uijson::ReadEnum(imageTypeV, type, 4, "imageType");
  }
  uijson::ReadEnum(fillMethodV, fillMethod, 5, "fillMethod");
  uijson::Read(fillOriginV, fillOrigin);
  uijson::Read(fillClockwiseV, fillClockwise);
  uijson::Read(preserveAspectV, preserveAspect);
  // Goes through a local so that a layout's value gets the same clamping as one set in code. It
  // starts from the current amount, which is kept when nothing is read.
  float fill = fillAmount_;
  uijson::Read(fillAmountV, fill);
  SetFillAmount(fill);
  // "sprite": "Atlases/Common:btn_ok", or a bare name for a flat sprite of the rectangle's size.
  const std::string_view sprite =
      spriteV && spriteV->is_string() ? std::string_view(spriteV->get_ref<const std::string&>()) : std::string_view();
  // An absent, empty or non-string entry leaves the current sprite alone.
  if (!sprite.empty()) {
    // The atlas path ends at the last colon. Most names are bare: a forward
    // search (a library scan) finds they have none before any walk back.
    const auto colon = sprite.find(':') == std::string_view::npos ? std::string_view::npos : sprite.rfind(':');
    // Splitting at the last colon lets the path hold colons itself: "a:b:c" gives the path "a:b"
    // and the name "c".
    if (colon != std::string_view::npos) SetSprite(sprite.substr(0, colon), sprite.substr(colon + 1));
    else if (auto built = SpriteAtlas::Named(sprite)) sprite_ = std::move(built);
    else {
      // The last resort for a bare name that SpriteAtlas::Named does not give: a flat sprite as
      // large as the rectangle, or 100x100 when the object has none.
      const RectTransform* rt = rectTransform();
      sprite_ = Sprite::Flat(std::string(sprite), rt ? OwnSize(*rt) : Vector2{100, 100});
    }
  }
}

// ---- RawImage ----

void RawImage::Describe(DrawList& out, const DrawContext& context) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  // The uv rectangle is passed on as it is, without the clamping or the sprite region an image
  // would apply.
  AddRect(out, context, rt->GetRect(), uvRect, texture);
}

// ---- Text ----

std::vector<TextRun> Text::Runs() const {
  TextRun base{std::string(), color, fontSize, bold, font};
  // Plain text gives exactly one run, tags and all, even when it is empty; the rich parser gives
  // no run for an empty text.
  if (!richText) {
    base.text = text_;
    return {base};
  }
  return ParseRichText(text_, base);
}

Vector2 Text::PreferredSize() const {
  // A wrapping text's height depends on its width.
  RectTransform* rt = rectTransform();
  return MeasureText(Runs(), wrap && rt ? rt->Size().x : 0);
}

void Text::Describe(DrawList& out, const DrawContext& context) const {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  auto c = ScreenCorners();
  float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  Rect local = rt->GetRect();
  // Font sizes are in layout units and the command is in screen pixels. A rectangle 50 high that
  // covers 100 pixels gives 2, so size 24 becomes 48; the outline width below is scaled alike.
  float scale = local.height > 0 ? (y1 - y0) / local.height : 1;
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Text;
  cmd.rect = {x0, y0, x1 - x0, y1 - y0};
  cmd.runs = Runs();
  for (TextRun& run : cmd.runs) {
    run.size *= scale;
    // The fade goes into each run because the runs carry the colours; the command's own colour
    // stays white.
    run.color.a *= context.alpha;
  }
  cmd.color = Color::White();
  cmd.grey = IsGrey();
  cmd.alignment = alignment;
  cmd.wrap = wrap;
  cmd.clip = context.clip;
  // Only distance field text gets an outline; for other kinds a set width has no effect here.
  if (kind == TextKind::DistanceField && outlineWidth > 0 && std::isfinite(outlineWidth)) {
    cmd.outlineWidth = outlineWidth * scale;
    cmd.outlineColor = outlineColor;
    cmd.outlineColor.a *= context.alpha;
  }
  out.Commands().push_back(std::move(cmd));
}

void Text::Deserialize(const nlohmann::json& f) {
  Graphic::Deserialize(f);
  static constexpr std::array<std::string_view, 9> kFields = {"text", "kind",  "fontSize",     "alignment",   "richText",
                                                              "bold", "wrap", "outlineColor", "outlineWidth"};
  const auto [textV, kindV, fontSizeV, alignmentV, richTextV, boldV, wrapV, outlineColorV, outlineWidthV] =
      uijson::Pick(f, kFields);
  uijson::Read(outlineColorV, outlineColor);
  uijson::Read(outlineWidthV, outlineWidth);
  uijson::Read(textV, text_);
  uijson::ReadEnum(kindV, kind, 2, "kind");
  uijson::Read(fontSizeV, fontSize);
  uijson::ReadEnum(alignmentV, alignment, 9, "alignment");
  uijson::Read(richTextV, richText);
  uijson::Read(boldV, bold);
  uijson::Read(wrapV, wrap);
}

namespace {
bool NamedColor(std::string_view name, Color& out) {
  struct Named { const char* name; Color c; };
  // Names match exactly and in lower case, so "Red" is not found and its tag stays visible as
  // text. The entries have alpha 1, and the parser multiplies in the base's alpha.
  static const Named table[] = {{"red", {1, 0, 0}},      {"green", {0, 0.5f, 0}}, {"blue", {0, 0, 1}},
                                {"white", {1, 1, 1}},    {"black", {0, 0, 0}},    {"yellow", {1, 0.92f, 0.016f}},
                                {"orange", {1, 0.65f, 0}}, {"grey", {0.5f, 0.5f, 0.5f}}, {"gray", {0.5f, 0.5f, 0.5f}}};
  for (const auto& n : table)
    if (name == n.name) {
      out = n.c;
      return true;
    }
  return false;
}
}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& base) {
  std::vector<TextRun> runs;
  // Colours and sizes are stacks whose bottom entry is the base style. Closing tags never pop that
  // entry, so back() is valid throughout. "Hi <color=red>you</color>!" gives three runs: "Hi " in
  // the base colour, "you" in red and "!" in the base colour again.
  std::vector<Color> colors{base.color};
  std::vector<float> sizes{base.size};
  int boldDepth = base.bold ? 1 : 0;
  std::string current;
  // Must run before any change of style: the text gathered so far belongs to the style in force
  // before the tag. Empty stretches make no run, so adjacent tags leave nothing behind.
  auto flush = [&] {
    if (current.empty()) return;
    runs.push_back({current, colors.back(), sizes.back(), boldDepth > 0, base.font});
    current.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      // A '<' without a later '>' is ordinary text, as in "a < b".
      std::size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = true;
        // Bold is counted, so nested tags close one by one. A closing tag is taken only above the
        // base's own depth: it cannot turn off a bold base, and a surplus one shows as text.
        if (tag == "b") { flush(); ++boldDepth; }
        else if (tag == "/b" && boldDepth > (base.bold ? 1 : 0)) { flush(); --boldDepth; }
        else if (tag.starts_with("color=")) {
          std::string_view v = tag.substr(6);
          // Only the opening quote is looked at, and one character is dropped from each end.
          if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
          Color c;
          bool ok = false;
          if (!v.empty() && v.front() == '#') c = Color::FromHex(v, &ok);
          else ok = NamedColor(v, c);
          // The tag's alpha is multiplied by the base's, so coloured words fade with the rest: red
          // in a text of alpha 0.5 is pushed with alpha 0.5.
          if (ok) { flush(); c.a *= base.color.a; colors.push_back(c); }
          else handled = false;
        } else if (tag == "/color" && colors.size() > 1) { flush(); colors.pop_back(); }
        else if (tag.starts_with("size=")) {
          std::string v(tag.substr(5));
          char* end = nullptr;
          float s = std::strtof(v.c_str(), &end);
          // The whole value must be a number, so "12px" is refused. The range test also turns away
          // zero, negatives, infinity and NaN.
          if (end != v.c_str() && *end == '\0' && s > 0 && s < 1000) { flush(); sizes.push_back(s); }
          else handled = false;
        } else if (tag == "/size" && sizes.size() > 1) { flush(); sizes.pop_back(); }
        else handled = false;
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    // Text and refused tags arrive here one character at a time. After the '<' of a refused tag
    // the scan goes on right behind it, so a valid tag further inside is still found.
    current += text[i++];
  }
  flush();
  return runs;
}

void Graphic::AddDrawnState(StateHash& hash) const {
  // The raycast flag is left out because it does not enter the commands built here.
  hash.Add(color);
  hash.Add(std::string_view(material));
  hash.Add(std::string_view(shader));
}

void Image::AddDrawnState(StateHash& hash) const {
  Graphic::AddDrawnState(hash);
  // Packs three small values into one number: type in bits 0 to 3, method in bits 4 to 7, origin
  // from bit 8 up. Type 3, method 1 and origin 1 give 3 + 16 + 256 = 275. An enum grown past 15
  // would run into its neighbour.
  hash.Add(static_cast<int>(type) | static_cast<int>(fillMethod) << 4 | fillOrigin << 8);
  hash.Add(fillClockwise);
  hash.Add(preserveAspect);
  hash.Add(fillAmount_);
  hash.Add(sprite_);
  // The sprite's contents are hashed beside its pointer, so a sprite changed in place alters the
  // hash too.
  if (sprite_) {
    hash.Add(sprite_->texture);
    hash.Add(sprite_->size);
    hash.Add(Vector2{sprite_->region.x, sprite_->region.y});
    hash.Add(Vector2{sprite_->region.width, sprite_->region.height});
    hash.Add(Vector2{sprite_->border[0], sprite_->border[1]});
    hash.Add(Vector2{sprite_->border[2], sprite_->border[3]});
    hash.Add(std::string_view(sprite_->name));
    hash.Add(sprite_->ownColours);
  }
}

void RawImage::AddDrawnState(StateHash& hash) const {
  Graphic::AddDrawnState(hash);
  hash.Add(texture);
  hash.Add(Vector2{uvRect.x, uvRect.y});
  hash.Add(Vector2{uvRect.width, uvRect.height});
}

void Text::AddDrawnState(StateHash& hash) const {
  Graphic::AddDrawnState(hash);
  hash.Add(std::string_view(text_));
  hash.Add(fontSize);
  // The kind fits into the low four bits, with the alignment above them, so different pairs give
  // different numbers.
  hash.Add(static_cast<int>(kind) | static_cast<int>(alignment) << 4);
  hash.Add(richText);
  hash.Add(bold);
  hash.Add(wrap);
  hash.Add(outlineColor);
  hash.Add(outlineWidth);
}

}  // namespace engine
