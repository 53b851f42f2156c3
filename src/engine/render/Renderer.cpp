#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include "engine/Application.h"
#include "engine/BuiltInResources.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawnState.h"
#include "engine/render/FontFallbackSdl.h"
#include "engine/render/SdlSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTree.h"

#ifndef GAME_DEFAULT_FONT
#define GAME_DEFAULT_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace engine {
namespace {

using sdl::kMaxPictureSide;

struct CachedTexture {
  std::weak_ptr<Texture> source;
  SDL_Texture* plain = nullptr;
  SDL_Texture* grey = nullptr;
};

struct TextKey {
  std::string text;
  int size;
  bool bold;
  std::string fontFile;
  auto operator<=>(const TextKey&) const = default;
};

struct State {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::map<uint64_t, CachedTexture> textures;
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts;  // by file, size and boldness
  std::map<std::string, std::string> fontFiles;                    // font resource path -> the file drawn with
  std::map<TextKey, SDL_Texture*> texts;  // white glyphs, tinted when drawn
  // Measured sizes of text pieces: a layout measures the same words again at
  // each build and each fit. Bounded: past the limit it starts over.
  static constexpr std::size_t kMeasureLimit = 4096;
  std::map<TextKey, Vector2> measures;
  bool ttfReady = false;
  bool fontMissingLogged = false;

  void DropTextures() {
    for (auto& [id, t] : textures) {
      if (t.plain) SDL_DestroyTexture(t.plain);
      if (t.grey) SDL_DestroyTexture(t.grey);
    }
    textures.clear();
    for (auto& [k, t] : texts) SDL_DestroyTexture(t);
    texts.clear();
  }
  // Frees the textures of pictures nobody holds any more (a closed window's).
  void SweepTextures() {
    for (auto it = textures.begin(); it != textures.end();) {
      if (!it->second.source.expired()) {
        ++it;
        continue;
      }
      if (it->second.plain) SDL_DestroyTexture(it->second.plain);
      if (it->second.grey) SDL_DestroyTexture(it->second.grey);
      it = textures.erase(it);
    }
  }
  void DropAll() {
    DropTextures();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
    for (auto& [k, f] : fonts) TTF_CloseFont(f);
    fonts.clear();
    fontFiles.clear();
    measures.clear();
  }
};

State& St() {
  static State s;
  // Reset hooks run once; arm a new one after each reset.
  static bool armed = false;
  if (!armed) {
    armed = true;
    World::AddResetHook([] {
      armed = false;
      Renderer::Reset();
    });
  }
  return s;
}

// The file a text's font resource draws with: the built-in resource's file
// (a language's font ships with the game; no download replaces it) when it is
// there and opens, else the packaged font (each name logged once).
const std::string& FontFile(const std::string& font) {
  State& s = St();
  static const std::string packaged = GAME_DEFAULT_FONT;
  if (font.empty()) return packaged;
  if (auto it = s.fontFiles.find(font); it != s.fontFiles.end()) return it->second;
  std::string file = packaged;
  if (auto located = LocateBuiltIn(font)) {
    if (TTF_Font* probe = TTF_OpenFont(located->string().c_str(), 12)) {
      TTF_CloseFont(probe);
      file = located->string();
    } else {
      Debug::LogWarning("font \"" + font + "\" cannot be opened; drawn in the packaged font");
    }
  } else {
    Debug::LogWarning("font \"" + font + "\" not found; drawn in the packaged font");
  }
  return s.fontFiles.emplace(font, std::move(file)).first->second;
}

TTF_Font* Font(const std::string& font, int size, bool bold) {
  State& s = St();
  size = std::clamp(size, 1, 512);
  if (!s.ttfReady) {
    if (TTF_Init() != 0) {
      if (!s.fontMissingLogged) Debug::LogError(std::string("text drawing unavailable: ") + TTF_GetError());
      s.fontMissingLogged = true;
      return nullptr;
    }
    s.ttfReady = true;
  }
  const std::string& file = FontFile(font);
  auto key = std::make_tuple(file, size, bold);
  if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(file.c_str(), size);
  if (!f) {
    if (!s.fontMissingLogged) Debug::LogWarning("font " + file + " cannot be opened; texts are measured roughly");
    s.fontMissingLogged = true;
    return nullptr;
  }
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  s.fonts.emplace(key, f);
  return f;
}

int FontPixels(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

Vector2 MeasureSegment(const TextRun& run, std::string_view text) {
  TTF_Font* f = Font(run.font, FontPixels(run.size), run.bold);
  std::string s(text);
  if (!f) return {0.55f * run.size * static_cast<float>(s.size()), run.size * 1.2f};
  State& st = St();
  TextKey key{std::move(s), FontPixels(run.size), run.bold, FontFile(run.font)};
  if (auto it = st.measures.find(key); it != st.measures.end()) return it->second;
  int w = 0, h = 0;
  if (!key.text.empty()) fonts::SizeUTF8(f, key.size, run.bold, key.text.c_str(), &w, &h);
  const Vector2 size{static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(f))};
  if (st.measures.size() >= State::kMeasureLimit) st.measures.clear();
  st.measures.emplace(std::move(key), size);
  return size;
}

struct Segment {
  const TextRun* run;
  std::string text;
  Vector2 size;
};
struct Line {
  std::vector<Segment> segments;
  float width = 0, height = 0;
};

void AddSegment(Line& line, const TextRun& run, std::string_view piece) {
  Vector2 size = MeasureSegment(run, piece);
  line.segments.push_back({&run, std::string(piece), size});
  line.width += size.x;
  line.height = std::max(line.height, size.y);
}

// Lines of styled segments. With `maxWidth` > 0 a line breaks before a word
// that would pass it (a single word longer than the width stays whole).
std::vector<Line> LayOut(const std::vector<TextRun>& runs, float maxWidth = 0) {
  std::vector<Line> lines(1);
  float baseSize = runs.empty() ? 14 : runs.front().size;
  const std::string baseFont = runs.empty() ? std::string() : runs.front().font;
  for (const TextRun& run : runs) {
    std::string_view rest = run.text;
    while (true) {
      std::size_t nl = rest.find('\n');
      std::string_view piece = rest.substr(0, nl);
      if (maxWidth <= 0) {
        if (!piece.empty()) AddSegment(lines.back(), run, piece);
      } else {
        // Word by word, each word keeping the spaces after it.
        std::size_t start = 0;
        while (start < piece.size()) {
          std::size_t end = piece.find(' ', start);
          end = end == std::string_view::npos ? piece.size() : piece.find_first_not_of(' ', end);
          if (end == std::string_view::npos) end = piece.size();
          std::string_view word = piece.substr(start, end - start);
          Vector2 size = MeasureSegment(run, word);
          if (lines.back().width > 0 && lines.back().width + size.x > maxWidth + 0.5f) lines.emplace_back();
          AddSegment(lines.back(), run, word);
          start = end;
        }
      }
      if (nl == std::string_view::npos) break;
      lines.emplace_back();
      rest.remove_prefix(nl + 1);
    }
  }
  for (Line& l : lines)
    if (l.height == 0) l.height = MeasureSegment({"", {}, baseSize, false, baseFont}, "").y;
  return lines;
}

// RGBA rows, from the top, `pitch` bytes apart.
struct PixelRows {
  const uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  std::size_t pitch = 0;
  const uint8_t* At(int x, int y) const { return data + static_cast<std::size_t>(y) * pitch + x * 4; }
};

PixelRows RowsOf(const PixelImage& px) {
  return {px.rgba.data(), px.width, px.height, static_cast<std::size_t>(px.width) * 4};
}

// A texture the renderer can read back (a software texture is its pixels):
// once uploaded, a picture that can be decoded again is held only here.
SDL_Texture* Upload(const PixelRows& px, bool grey) {
  State& s = St();
  SDL_Texture* t = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, px.width, px.height);
  if (!t) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  for (int y = 0; y < px.height; ++y) {
    auto* row = static_cast<uint8_t*>(pixels) + static_cast<std::size_t>(y) * pitch;
    if (!grey) {
      std::memcpy(row, px.At(0, y), static_cast<std::size_t>(px.width) * 4);
      continue;
    }
    for (int x = 0; x < px.width; ++x) {
      const uint8_t* p = px.At(x, y);
      uint8_t* q = row + x * 4;
      auto l = static_cast<uint8_t>(std::lround(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]));
      q[0] = q[1] = q[2] = l;
      q[3] = p[3];
    }
  }
  SDL_UnlockTexture(t);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// The pixels of an uploaded texture, read in place.
struct LockedRows {
  explicit LockedRows(SDL_Texture* t) : texture(t) {
    void* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
    if (t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0 && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
      rows = {static_cast<const uint8_t*>(pixels), w, h, static_cast<std::size_t>(pitch)};
    } else {
      texture = nullptr;
    }
  }
  ~LockedRows() {
    if (texture) SDL_UnlockTexture(texture);
  }
  LockedRows(const LockedRows&) = delete;
  LockedRows& operator=(const LockedRows&) = delete;
  SDL_Texture* texture;
  PixelRows rows;
};

CachedTexture& CacheEntry(const Texture& tex) {
  CachedTexture& c = St().textures[tex.Id()];
  if (c.source.expired()) {
    if (c.plain) SDL_DestroyTexture(c.plain);
    if (c.grey) SDL_DestroyTexture(c.grey);
    c = CachedTexture{};
  }
  return c;
}

SDL_Texture* TextureFor(const std::shared_ptr<Texture>& tex, bool grey) {
  CachedTexture& c = CacheEntry(*tex);
  c.source = tex;
  SDL_Texture*& slot = grey ? c.grey : c.plain;
  if (slot) return slot;
  if (grey && !tex->PixelsHeld() && c.plain) {
    LockedRows plain(c.plain);
    if (plain.texture) slot = Upload(plain.rows, true);
  }
  if (!slot) slot = Upload(RowsOf(tex->Pixels()), grey);
  if (c.plain && tex->Reloadable()) tex->ReleasePixels();
  return slot;
}

SDL_Texture* TextTexture(const TextRun& run, const std::string& text) {
  State& s = St();
  TTF_Font* f = Font(run.font, FontPixels(run.size), run.bold);
  if (!f) return nullptr;
  TextKey key{text, FontPixels(run.size), run.bold, FontFile(run.font)};
  if (auto it = s.texts.find(key); it != s.texts.end()) return it->second;
  if (!f) return nullptr;
  SDL_Surface* glyphs =
      fonts::RenderUTF8(f, FontPixels(run.size), run.bold, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(s.renderer, glyphs);
  SDL_FreeSurface(glyphs);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  if (s.texts.size() > 1024) {
    for (auto& [k, old] : s.texts) SDL_DestroyTexture(old);
    s.texts.clear();
  }
  s.texts.emplace(std::move(key), t);
  return t;
}

uint8_t To8(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color ToSdl(Color c) { return {To8(c.r), To8(c.g), To8(c.b), To8(c.a)}; }

// Screen rectangle (y up) to SDL pixels (y down).
SDL_Rect ToPixelsInner(const Rect& r, int height) {
  int x0 = static_cast<int>(std::lround(r.xMin())), x1 = static_cast<int>(std::lround(r.xMax()));
  int top = static_cast<int>(std::lround(height - r.yMax())), bottom = static_cast<int>(std::lround(height - r.yMin()));
  return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

// SDL 2.26's software renderer miscomputes textured triangles of more than
// about a million pixels (it reads far outside the texture and crashes), so a
// textured mesh never reaches it whole: an upright rectangle is blitted, and
// any other mesh is cut into triangles no wider or taller than this.
constexpr float kMaxTexturedTriangleSide = 512;
// Coordinates beyond this many pixels are no picture anyone sees.
constexpr float kMaxCoordinate = 1e6f;

// The pixels the current command may draw: the target cut to the clip.
SDL_FRect VisibleBox() {
  State& s = St();
  SDL_Rect box{0, 0, s.surface->w, s.surface->h};
  if (SDL_RenderIsClipEnabled(s.renderer)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(s.renderer, &clip);
    if (!SDL_IntersectRect(&box, &clip, &box)) box = {0, 0, 0, 0};
  }
  return {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
          static_cast<float>(box.h)};
}

bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// Draws a textured quad that is an upright, unmirrored rectangle as a blit of
// the texels it shows; false when it is no such quad (or one too large to blit).
bool BlitQuad(const DrawCommand& cmd, SDL_Texture* tex, SDL_Color col, int height) {
  static const std::vector<int> kQuad{0, 1, 2, 0, 2, 3};
  if (cmd.vertices.size() != 4 || cmd.indices != kQuad) return false;
  const DrawVertex &bl = cmd.vertices[0], &tl = cmd.vertices[1], &tr = cmd.vertices[2], &br = cmd.vertices[3];
  if (!Near(bl.position.x, tl.position.x) || !Near(tr.position.x, br.position.x) ||
      !Near(bl.position.y, br.position.y) || !Near(tl.position.y, tr.position.y) || !Near(bl.uv.x, tl.uv.x) ||
      !Near(tr.uv.x, br.uv.x) || !Near(bl.uv.y, br.uv.y) || !Near(tl.uv.y, tr.uv.y))
    return false;
  // Pixels from the top-left; texels of the texture.
  const float x0 = bl.position.x, x1 = tr.position.x;
  const float y0 = static_cast<float>(height) - tl.position.y, y1 = static_cast<float>(height) - bl.position.y;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  const float s0 = std::round(std::clamp(bl.uv.x, 0.f, 1.f) * tw), s1 = std::round(std::clamp(tr.uv.x, 0.f, 1.f) * tw);
  const float t0 = std::round(std::clamp(tl.uv.y, 0.f, 1.f) * th), t1 = std::round(std::clamp(bl.uv.y, 0.f, 1.f) * th);
  if (x1 <= x0 || y1 <= y0 || s1 <= s0 || t1 <= t0) return false;  // mirrored, flipped or empty
  const SDL_FRect box = VisibleBox();
  const float vx0 = std::max(x0, box.x), vx1 = std::min(x1, box.x + box.w);
  const float vy0 = std::max(y0, box.y), vy1 = std::min(y1, box.y + box.h);
  if (vx1 <= vx0 || vy1 <= vy0) return true;  // nothing of it shows
  // Only the whole texels that reach the visible part.
  const float kx = (x1 - x0) / (s1 - s0), ky = (y1 - y0) / (t1 - t0);
  const float cs0 = std::max(s0, std::floor(s0 + (vx0 - x0) / kx)), cs1 = std::min(s1, std::ceil(s0 + (vx1 - x0) / kx));
  const float ct0 = std::max(t0, std::floor(t0 + (vy0 - y0) / ky)), ct1 = std::min(t1, std::ceil(t0 + (vy1 - y0) / ky));
  if (cs1 <= cs0 || ct1 <= ct0) return true;
  // Whole pixels: SDL would cut the place and the size down each on its own.
  const float dx0 = std::round(x0 + (cs0 - s0) * kx), dx1 = std::round(x0 + (cs1 - s0) * kx);
  const float dy0 = std::round(y0 + (ct0 - t0) * ky), dy1 = std::round(y0 + (ct1 - t0) * ky);
  if (dx1 <= dx0 || dy1 <= dy0) return true;
  const SDL_FRect dst{dx0, dy0, dx1 - dx0, dy1 - dy0};
  // A few texels stretched far past the target (a 1-pixel fill): SDL would
  // stretch them into a buffer of that size first.
  if (dst.w > 2 * box.w + 64 || dst.h > 2 * box.h + 64) return false;
  const SDL_Rect src{static_cast<int>(cs0), static_cast<int>(ct0), static_cast<int>(cs1 - cs0),
                     static_cast<int>(ct1 - ct0)};
  SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(tex, col.a);
  SDL_RenderCopyF(St().renderer, tex, &src, &dst);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  return true;
}

// Appends triangle (a, b, c), cut in four at its sides' middles until no side
// of its box exceeds the limit; the parts outside `box` are dropped.
void AddCutTriangle(std::vector<SDL_Vertex>& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                    const SDL_FRect& box) {
  const float xMin = std::min({a.position.x, b.position.x, c.position.x});
  const float xMax = std::max({a.position.x, b.position.x, c.position.x});
  const float yMin = std::min({a.position.y, b.position.y, c.position.y});
  const float yMax = std::max({a.position.y, b.position.y, c.position.y});
  if (xMax < box.x || yMax < box.y || xMin > box.x + box.w || yMin > box.y + box.h) return;
  if (xMax - xMin <= kMaxTexturedTriangleSide && yMax - yMin <= kMaxTexturedTriangleSide) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  auto mid = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    return SDL_Vertex{{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2}, p.color,
                      {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}};
  };
  const SDL_Vertex ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
  AddCutTriangle(out, a, ab, ca, box);
  AddCutTriangle(out, ab, b, bc, box);
  AddCutTriangle(out, ca, bc, c, box);
  AddCutTriangle(out, ab, bc, ca, box);
}

void DrawMesh(const DrawCommand& cmd, int height) {
  State& s = St();
  for (const DrawVertex& v : cmd.vertices)
    if (!(std::fabs(v.position.x) <= kMaxCoordinate && std::fabs(v.position.y) <= kMaxCoordinate)) return;
  for (int i : cmd.indices)
    if (i < 0 || static_cast<std::size_t>(i) >= cmd.vertices.size()) return;
  SDL_Texture* tex = cmd.texture ? TextureFor(cmd.texture, cmd.grey) : nullptr;
  Color tint = cmd.grey ? cmd.color.Grey() : cmd.color;
  SDL_Color col = ToSdl(tint);
  if (tex && BlitQuad(cmd, tex, col, height)) return;
  std::vector<SDL_Vertex> verts;
  verts.reserve(cmd.vertices.size());
  for (const DrawVertex& v : cmd.vertices)
    verts.push_back({{v.position.x, static_cast<float>(height) - v.position.y}, col,
                     {std::clamp(v.uv.x, 0.f, 1.f), std::clamp(v.uv.y, 0.f, 1.f)}});
  if (!tex) {
    SDL_RenderGeometry(s.renderer, nullptr, verts.data(), static_cast<int>(verts.size()), cmd.indices.data(),
                       static_cast<int>(cmd.indices.size()));
    return;
  }
  const SDL_FRect box = VisibleBox();
  std::vector<SDL_Vertex> cut;
  for (std::size_t i = 0; i + 2 < cmd.indices.size(); i += 3)
    AddCutTriangle(cut, verts[cmd.indices[i]], verts[cmd.indices[i + 1]], verts[cmd.indices[i + 2]], box);
  if (!cut.empty()) SDL_RenderGeometry(s.renderer, tex, cut.data(), static_cast<int>(cut.size()), nullptr, 0);
}

// Lays a text command out and hands each segment that has glyphs to
// `each(run, glyphs, place)`: the white glyph texture and where it goes.
template <class Each>
void PlaceText(const DrawCommand& cmd, int height, Each&& each) {
  std::vector<Line> lines = LayOut(cmd.runs, cmd.wrap ? cmd.rect.width : 0);
  float total = 0;
  for (const Line& l : lines) total += l.height;
  int a = static_cast<int>(cmd.alignment);
  int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  const Rect& r = cmd.rect;
  float top = row == 0 ? r.yMax() : row == 1 ? r.yMax() - (r.height - total) / 2 : r.yMin() + total;
  float y = height - top;  // pixels from the top
  for (const Line& l : lines) {
    float x = column == 0 ? r.xMin() : column == 1 ? r.xMin() + (r.width - l.width) / 2 : r.xMax() - l.width;
    for (const Segment& seg : l.segments) {
      if (SDL_Texture* t = TextTexture(*seg.run, seg.text)) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        each(*seg.run, t, SDL_FRect{x, y + (l.height - static_cast<float>(h)), static_cast<float>(w),
                                    static_cast<float>(h)});
      }
      x += seg.size.x;
    }
    y += l.height;
  }
}

void DrawText(const DrawCommand& cmd, int height) {
  State& s = St();
  if (cmd.outlineWidth > 0) {
    // The glyphs stamped around a ring of the outline's width (and one at half
    // of it, so wide outlines stay closed) in its colour, under the text.
    const float w = std::min(cmd.outlineWidth, 32.f);
    const int steps = w > 2 ? 16 : 8;
    const Color c = cmd.grey ? cmd.outlineColor.Grey() : cmd.outlineColor;
    PlaceText(cmd, height, [&](const TextRun&, SDL_Texture* t, const SDL_FRect& dst) {
      SDL_SetTextureColorMod(t, To8(c.r), To8(c.g), To8(c.b));
      SDL_SetTextureAlphaMod(t, To8(c.a));
      for (const float radius : {w, w / 2}) {
        if (radius < 0.5f) continue;
        for (int i = 0; i < steps; ++i) {
          const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(steps);
          SDL_FRect at = dst;
          at.x += radius * std::cos(angle);
          at.y += radius * std::sin(angle);
          SDL_RenderCopyF(s.renderer, t, nullptr, &at);
        }
      }
    });
  }
  PlaceText(cmd, height, [&](const TextRun& run, SDL_Texture* t, const SDL_FRect& dst) {
    Color c = cmd.grey ? run.color.Grey() : run.color;
    SDL_SetTextureColorMod(t, To8(c.r), To8(c.g), To8(c.b));
    SDL_SetTextureAlphaMod(t, To8(c.a));
    SDL_RenderCopyF(s.renderer, t, nullptr, &dst);
  });
}

void FillRectClipped(const Rect& r, int height) {
  SDL_Rect p = ToPixelsInner(r, height);
  if (p.w > 0 && p.h > 0) SDL_RenderFillRect(St().renderer, &p);
}

void DrawHole(const DrawCommand& cmd, int height) {
  State& s = St();
  Color c = cmd.grey ? cmd.color.Grey() : cmd.color;
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  const Rect& o = cmd.rect;
  auto band = [&](const Rect& inner, float alpha) {
    // The ring between `inner` and the outer cover.
    SDL_SetRenderDrawColor(s.renderer, To8(c.r), To8(c.g), To8(c.b), To8(c.a * alpha));
    FillRectClipped({o.xMin(), inner.yMax(), o.width, o.yMax() - inner.yMax()}, height);
    FillRectClipped({o.xMin(), o.yMin(), o.width, inner.yMin() - o.yMin()}, height);
    FillRectClipped({o.xMin(), inner.yMin(), inner.xMin() - o.xMin(), inner.height}, height);
    FillRectClipped({inner.xMax(), inner.yMin(), o.xMax() - inner.xMax(), inner.height}, height);
  };
  int soft = std::clamp(static_cast<int>(std::lround(cmd.softness)), 0, 256);
  Rect h = cmd.hole;
  auto grow = [&](float d) { return Rect{h.x - d, h.y - d, h.width + 2 * d, h.height + 2 * d}; };
  band(grow(static_cast<float>(soft)), 1);
  for (int k = soft - 1; k >= 0; --k) {
    // One-pixel ring at distance k from the hole.
    Rect inner = grow(static_cast<float>(k)), outer = grow(static_cast<float>(k + 1));
    SDL_SetRenderDrawColor(s.renderer, To8(c.r), To8(c.g), To8(c.b),
                           To8(c.a * (static_cast<float>(k) + 0.5f) / static_cast<float>(soft)));
    FillRectClipped({outer.xMin(), inner.yMax(), outer.width, 1}, height);
    FillRectClipped({outer.xMin(), outer.yMin(), outer.width, 1}, height);
    FillRectClipped({outer.xMin(), inner.yMin(), 1, inner.height}, height);
    FillRectClipped({inner.xMax(), inner.yMin(), 1, inner.height}, height);
  }
}

// Sets the clip a command draws with: its own, cut to `region` when given;
// false when that leaves nothing to draw.
bool SetCommandClip(const DrawCommand& cmd, int height, const SDL_Rect* region) {
  SDL_Rect clip{};
  bool clipped = false;
  if (cmd.clip) {
    clip = ToPixelsInner(*cmd.clip, height);
    if (clip.w <= 0 || clip.h <= 0) return false;  // wholly masked
    clipped = true;
  }
  if (region) {
    if (clipped && !SDL_IntersectRect(&clip, region, &clip)) return false;
    if (!clipped) clip = *region;
    clipped = true;
  }
  SDL_RenderSetClipRect(St().renderer, clipped ? &clip : nullptr);
  return true;
}

void DrawCommandNow(const DrawCommand& cmd, int height) {
  switch (cmd.kind) {
    case DrawCommand::Kind::Mesh: DrawMesh(cmd, height); break;
    case DrawCommand::Kind::Text: DrawText(cmd, height); break;
    case DrawCommand::Kind::Hole: DrawHole(cmd, height); break;
  }
}

// Copies `box` of the drawing surface into the same place of `out` (of the surface's size).
void CopyOut(const PixelBox& box, PixelImage& out) {
  State& s = St();
  SDL_LockSurface(s.surface);
  for (int y = box.y; y < box.y + box.h; ++y)
    std::memcpy(&out.rgba[(static_cast<std::size_t>(y) * out.width + box.x) * 4],
                static_cast<uint8_t*>(s.surface->pixels) + static_cast<std::size_t>(y) * s.surface->pitch + box.x * 4,
                static_cast<std::size_t>(box.w) * 4);
  SDL_UnlockSurface(s.surface);
}

bool EnsureTarget(int width, int height) {
  State& s = St();
  if (s.surface && s.surface->w == width && s.surface->h == height) return true;
  s.DropTextures();  // textures belong to the renderer
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.surface) SDL_FreeSurface(s.surface);
  s.renderer = nullptr;
  s.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s.surface) {
    Debug::LogError(std::string("cannot make a drawing surface: ") + SDL_GetError());
    return false;
  }
  s.renderer = SDL_CreateSoftwareRenderer(s.surface);
  if (!s.renderer) {
    Debug::LogError(std::string("cannot make the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(s.surface);
    s.surface = nullptr;
    return false;
  }
  return true;
}

void DescribeSprites(DrawList& out, const GameObject* only) {
  Camera* cam = Camera::Main();
  if (!cam) return;
  std::vector<SpriteRenderer*> all;
  for (GameObject* root : GameObject::Roots())
    for (SpriteRenderer* r : root->GetComponentsInChildren<SpriteRenderer>(false))
      if (r->Enabled() && r->sprite && (!only || r->gameObject() == only || r->gameObject()->IsChildOf(only)))
        all.push_back(r);
  std::stable_sort(all.begin(), all.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
    int la = SortingLayers::IndexOf(a->sortingLayerName), lb = SortingLayers::IndexOf(b->sortingLayerName);
    return std::tie(la, a->sortingOrder) < std::tie(lb, b->sortingOrder);
  });
  for (SpriteRenderer* r : all) {
    const Sprite& sp = *r->sprite;
    float w = sp.size.x / sp.pixelsPerUnit, h = sp.size.y / sp.pixelsPerUnit;
    const Transform* t = r->transform();
    auto at = [&](float x, float y) { return cam->WorldToScreenPoint(t->TransformPoint({x, y, 0})); };
    std::array<Vector2, 4> corners{at(-w / 2, -h / 2), at(-w / 2, h / 2), at(w / 2, h / 2), at(w / 2, -h / 2)};
    Rect uv{0, 0, 1, 1};
    if (sp.texture && sp.region.width > 0 && sp.region.height > 0) {
      float tw = static_cast<float>(sp.texture->Width()), th = static_cast<float>(sp.texture->Height());
      uv = {sp.region.x / tw, sp.region.y / th, sp.region.width / tw, sp.region.height / th};
    }
    if (r->flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (r->flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    const Color color = sp.ownColours && sp.texture ? Color{1, 1, 1, r->color.a} : r->color;
    out.AddQuad(corners, uv, sp.texture, color);
  }
}

}  // namespace

DrawCommand& DrawList::AddQuad(const std::array<Vector2, 4>& c, const Rect& uv, std::shared_ptr<Texture> texture,
                               Color color) {
  DrawCommand& cmd = commands_.emplace_back();
  cmd.kind = DrawCommand::Kind::Mesh;
  cmd.color = color;
  cmd.texture = std::move(texture);
  float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
  cmd.vertices = {{c[0], {u0, v1}}, {c[1], {u0, v0}}, {c[2], {u1, v0}}, {c[3], {u1, v1}}};
  cmd.indices = {0, 1, 2, 0, 2, 3};
  return cmd;
}

Vector2 MeasureText(const std::vector<TextRun>& runs, float maxWidth) {
  float w = 0, h = 0;
  for (const Line& l : LayOut(runs, maxWidth)) {
    w = std::max(w, l.width);
    h += l.height;
  }
  return {w, h};
}

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
  float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool IsEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

bool Overlap(const Rect& a, const Rect& b) { return !IsEmpty(Intersect(a, b)); }

std::string JoinedText(const DrawCommand& cmd) {
  std::string text;
  for (const TextRun& run : cmd.runs) text += run.text;
  return text;
}

bool HasGlyphs(const DrawCommand& cmd) {
  for (const TextRun& run : cmd.runs)
    if (run.color.a > 0 && run.text.find_first_not_of(" \n\t") != std::string::npos) return true;
  return false;
}

// Sprite names go where they touch no text: a label over a text (or a text
// over a label) would make both unreadable.
void DropCoveredSpriteNames(DrawList& list) {
  std::vector<Rect> texts;
  for (const DrawCommand& cmd : list.Commands())
    if (cmd.kind == DrawCommand::Kind::Text && !cmd.spriteName && HasGlyphs(cmd)) {
      Rect r = DrawnTextBounds(cmd);
      if (!IsEmpty(r)) texts.push_back(r);
    }
  std::vector<Rect> kept;
  auto& commands = list.Commands();
  std::erase_if(commands, [&](const DrawCommand& cmd) {
    if (cmd.kind != DrawCommand::Kind::Text || !cmd.spriteName) return false;
    Rect r = DrawnTextBounds(cmd);
    if (IsEmpty(r)) return true;
    for (const Rect& t : texts)
      if (Overlap(r, t)) return true;
    for (const Rect& k : kept)
      if (Overlap(r, k)) return true;  // nor over another name
    kept.push_back(r);
    return false;
  });
}

// The screen rectangle a text command's glyphs cover as laid out, before its clip.
Rect LaidOutTextBounds(const DrawCommand& cmd) {
  if (cmd.kind != DrawCommand::Kind::Text) return {};
  std::vector<Line> lines = LayOut(cmd.runs, cmd.wrap ? cmd.rect.width : 0);
  float total = 0, widest = 0;
  for (const Line& l : lines) total += l.height;
  int a = static_cast<int>(cmd.alignment);
  int column = a % 3, row = a / 3;
  const Rect& r = cmd.rect;
  float top = row == 0 ? r.yMax() : row == 1 ? r.yMax() - (r.height - total) / 2 : r.yMin() + total;
  float x0 = r.xMax(), x1 = r.xMin();
  for (const Line& l : lines) {
    if (l.width <= 0) continue;
    widest = std::max(widest, l.width);
    float x = column == 0 ? r.xMin() : column == 1 ? r.xMin() + (r.width - l.width) / 2 : r.xMax() - l.width;
    x0 = std::min(x0, x);
    x1 = std::max(x1, x + l.width);
  }
  if (widest <= 0) return {};
  return {x0, top - total, x1 - x0, total};
}

float LargestRunSize(const DrawCommand& cmd) {
  float size = 0;
  for (const TextRun& run : cmd.runs) size = std::max(size, run.size);
  return size;
}

}  // namespace

Rect DrawnTextBounds(const DrawCommand& cmd) {
  Rect bounds = LaidOutTextBounds(cmd);
  if (IsEmpty(bounds)) return {};
  if (cmd.clip) bounds = Intersect(bounds, *cmd.clip);
  return bounds;
}

namespace {

// The screen rectangle of an opaque plain quad (a window's panel), if `cmd` is one.
// Whether a quad's uv box shows opaque texels but for a few (a painted
// panel, whose rounded corners are a small share; not a picture with holes),
// cached per texture and box.
constexpr double kSeeThroughShare = 0.1;
bool OpaqueTexels(const DrawCommand& cmd) {
  const Texture& tex = *cmd.texture;
  if (tex.Width() <= 0 || tex.Height() <= 0) return false;
  float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
  for (const DrawVertex& v : cmd.vertices) {
    u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x);
    v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
  }
  if (!(u0 >= 0 && v0 >= 0 && u1 <= 1 && v1 <= 1)) return false;
  const int width = tex.Width(), height = tex.Height();
  const int x0 = static_cast<int>(std::floor(u0 * width)), x1 = std::min(width, static_cast<int>(std::ceil(u1 * width)));
  const int y0 = static_cast<int>(std::floor(v0 * height)), y1 = std::min(height, static_cast<int>(std::ceil(v1 * height)));
  static std::map<std::tuple<uint64_t, int, int, int, int>, bool> cache;
  const auto key = std::make_tuple(tex.Id(), x0, y0, x1, y1);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // An uploaded picture whose own pixels were let go is read in its texture.
  SDL_Texture* uploaded = nullptr;
  if (!tex.PixelsHeld())
    if (auto it = St().textures.find(tex.Id()); it != St().textures.end() && !it->second.source.expired())
      uploaded = it->second.plain;
  LockedRows locked(uploaded);
  PixelRows px = locked.texture ? locked.rows : RowsOf(tex.Pixels());
  if (px.width != width || px.height != height) return false;
  std::size_t seeThrough = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) seeThrough += px.At(x, y)[3] < 250;
  const std::size_t all = static_cast<std::size_t>(std::max(0, x1 - x0)) * std::max(0, y1 - y0);
  const bool opaque = all > 0 && static_cast<double>(seeThrough) <= kSeeThroughShare * static_cast<double>(all);
  if (cache.size() > 4096) cache.clear();
  cache.emplace(key, opaque);
  return opaque;
}

std::optional<Rect> OpaqueQuad(const DrawCommand& cmd) {
  if (cmd.kind != DrawCommand::Kind::Mesh || cmd.color.a < 0.99f || cmd.vertices.size() != 4) return std::nullopt;
  if (cmd.texture && !OpaqueTexels(cmd)) return std::nullopt;
  float x0 = cmd.vertices[0].position.x, x1 = x0, y0 = cmd.vertices[0].position.y, y1 = y0;
  for (const DrawVertex& v : cmd.vertices) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  for (const DrawVertex& v : cmd.vertices)  // axis-aligned: every corner on the box's edge
    if ((std::fabs(v.position.x - x0) > 0.5f && std::fabs(v.position.x - x1) > 0.5f) ||
        (std::fabs(v.position.y - y0) > 0.5f && std::fabs(v.position.y - y1) > 0.5f))
      return std::nullopt;
  Rect r{x0, y0, x1 - x0, y1 - y0};
  return cmd.clip ? Intersect(r, *cmd.clip) : r;
}

// Whether `cover` hides at least half of `text`: what peeks out is not read.
bool MostlyCovers(const Rect& cover, const Rect& text) {
  Rect seen = Intersect(cover, text);
  return !IsEmpty(seen) && seen.width * seen.height >= 0.5f * text.width * text.height;
}

// The screen box of a mesh drawn mostly opaque (nothing: not such a mesh).
std::optional<Rect> PictureBox(const DrawCommand& cmd) {
  if (cmd.kind != DrawCommand::Kind::Mesh || cmd.color.a < 0.3f || cmd.vertices.empty()) return std::nullopt;
  float x0 = cmd.vertices[0].position.x, x1 = x0, y0 = cmd.vertices[0].position.y, y1 = y0;
  for (const DrawVertex& v : cmd.vertices) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  Rect box{x0, y0, x1 - x0, y1 - y0};
  return cmd.clip ? Intersect(box, *cmd.clip) : box;
}

// With `covers`, also the box of each marked cover (the union of its image's
// commands) and how many of the listed texts come before it.
std::vector<TextFit> ListTextFits(const DrawList& list, std::vector<CoverBox>* covers = nullptr) {
  std::vector<TextFit> out;
  const float screenArea = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
  const auto& commands = list.Commands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& cmd = commands[i];
    if (covers && cmd.kind == DrawCommand::Kind::Mesh && cmd.cover) {
      if (const std::optional<Rect> box = PictureBox(cmd); box && !IsEmpty(*box)) {
        const bool sameImage = i > 0 && commands[i - 1].cover == cmd.cover && !covers->empty() &&
                               covers->back().textsBefore == out.size();
        if (sameImage) {
          Rect& r = covers->back().rect;
          const float x0 = std::min(r.x, box->x), y0 = std::min(r.y, box->y);
          const float x1 = std::max(r.x + r.width, box->x + box->width);
          const float y1 = std::max(r.y + r.height, box->y + box->height);
          r = {x0, y0, x1 - x0, y1 - y0};
        } else {
          covers->push_back({*box, out.size()});
        }
      }
    }
    if (cmd.kind != DrawCommand::Kind::Text || !HasGlyphs(cmd)) continue;
    Rect r = DrawnTextBounds(cmd);
    if (IsEmpty(r)) continue;
    // A text that a later opaque panel mostly hides (a window over the lobby) is not seen.
    TextFit fit{{JoinedText(cmd), r, cmd.spriteName}, LaidOutTextBounds(cmd), LargestRunSize(cmd)};
    for (std::size_t j = i + 1; j < commands.size(); ++j) {
      if (auto quad = OpaqueQuad(commands[j]); quad && MostlyCovers(*quad, r)) fit.hidden = true;
      const std::optional<Rect> box = PictureBox(commands[j]);
      if (!box || commands[j].pointer) continue;
      if (box->width * box->height >= 0.95f * screenArea) {
        fit.dimmed = true;
      } else if (commands[j].color.a >= 0.5f) {
        const Rect seen = Intersect(*box, r);
        if (!IsEmpty(seen)) fit.covered = std::max(fit.covered, seen.width * seen.height / (r.width * r.height));
      }
    }
    out.push_back(std::move(fit));
  }
  return out;
}

}  // namespace

std::vector<DrawnText> ListDrawnTexts(const DrawList& list) {
  std::vector<DrawnText> out;
  for (TextFit& fit : ListTextFits(list))
    if (!fit.hidden) out.push_back(std::move(fit.drawn));
  return out;
}

namespace {

// The UI part of a draw list; with `camera`, only canvases seen through it.
void DescribeUi(DrawList& out, const GameObject* only, const Camera* camera) {
  for (const UiEntry& e : UiTree::Collect(only)) {
    if (!e.visible || e.alpha <= 0) continue;
    if (camera && (!e.canvas || e.canvas->EffectiveCamera() != camera)) continue;
    DrawContext context{e.canvas, e.alpha, e.clip};
    if (e.hole) {
      auto hole = e.hole->HoleScreenRect();
      if (hole) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Hole;
        cmd.rect = ScreenBounds(e.graphic->rectTransform());
        cmd.hole = *hole;
        cmd.softness = e.hole->softness;
        cmd.color = e.graphic->color;
        cmd.color.a *= e.alpha;
        cmd.grey = e.graphic->IsGrey();
        cmd.clip = e.clip;
        out.Commands().push_back(std::move(cmd));
        continue;
      }
    }
    e.graphic->Describe(out, context);
  }
}

}  // namespace

void Renderer::BuildDrawList(DrawList& out, const GameObject* only) {
  DescribeSprites(out, only);
  DescribeUi(out, only, nullptr);
  DropCoveredSpriteNames(out);
}

std::vector<DrawnText> Renderer::FrameTexts(const GameObject* only) {
  DrawList list;
  BuildDrawList(list, only);
  return ListDrawnTexts(list);
}

std::vector<TextFit> Renderer::FrameTextFits(const GameObject* only) {
  DrawList list;
  BuildDrawList(list, only);
  return ListTextFits(list);
}

std::vector<TextFit> Renderer::FrameTextFits(std::vector<CoverBox>& covers) {
  DrawList list;
  BuildDrawList(list);
  covers.clear();
  return ListTextFits(list, &covers);
}

bool Renderer::RenderCamera(const Camera& camera, PixelImage& out) {
  DrawList list;
  DescribeUi(list, nullptr, &camera);
  DropCoveredSpriteNames(list);
  return Rasterize(list, camera.PixelWidth(), camera.PixelHeight(), out);
}

namespace {
// Draws a large picture tile by tile (tiles of a fixed screen grid), so that a
// frame drawn again in parts draws the same tiles the same way as a whole
// frame does: a scaled copy samples its picture by where its clip starts.
// Only the tiles that touch one of `regions` are drawn (all of them without).
// False for a command that is no large picture (drawn as one then).
bool DrawPictureInTiles(const DrawCommand& cmd, int width, int height, const std::vector<SDL_Rect>* regions);
}  // namespace

bool Renderer::Rasterize(const DrawList& list, int width, int height, PixelImage& out) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    Debug::LogError("cannot draw a frame of " + std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  if (!EnsureTarget(width, height)) return false;
  State& s = St();
  s.SweepTextures();
  SDL_RenderSetClipRect(s.renderer, nullptr);
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& cmd : list.Commands())
    if (!DrawPictureInTiles(cmd, width, height, nullptr) && SetCommandClip(cmd, height, nullptr))
      DrawCommandNow(cmd, height);
  SDL_RenderFlush(s.renderer);
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  CopyOut({0, 0, width, height}, out);
  return true;
}

bool Renderer::DrawFrame(PixelImage& out, const GameObject* only) {
  DrawList list;
  BuildDrawList(list, only);
  return Rasterize(list, Screen::Width(), Screen::Height(), out);
}

namespace {

Rect ScaleRect(const Rect& r, float sx, float sy) { return {r.x * sx, r.y * sy, r.width * sx, r.height * sy}; }

// A screen-sized draw list mapped onto a picture `sx` by `sy` times the
// screen: positions, clips and rectangles, and text and edge sizes (by the
// vertical factor, as a window keeps the screen's shape).
void ScaleDrawList(DrawList& list, float sx, float sy) {
  for (DrawCommand& cmd : list.Commands()) {
    if (cmd.clip) cmd.clip = ScaleRect(*cmd.clip, sx, sy);
    for (DrawVertex& v : cmd.vertices) v.position = {v.position.x * sx, v.position.y * sy};
    cmd.rect = ScaleRect(cmd.rect, sx, sy);
    cmd.hole = ScaleRect(cmd.hole, sx, sy);
    cmd.softness *= sy;
    cmd.outlineWidth *= sy;
    for (TextRun& run : cmd.runs) run.size *= sy;
  }
}

uint64_t& DirtyCount() {
  static uint64_t count = 0;
  return count;
}

void AddObjectState(StateHash& hash, const GameObject* go) {
  hash.Add(static_cast<const void*>(go));
  hash.Add(go->ActiveSelf() && !go->IsDestroyed());
  if (!go->ActiveInHierarchy() || go->IsDestroyed()) return;
  const Transform* t = go->transform();
  if (const auto* rt = dynamic_cast<const RectTransform*>(t)) {
    hash.Add(rt->anchorMin);
    hash.Add(rt->anchorMax);
    hash.Add(rt->pivot);
    hash.Add(rt->anchoredPosition);
    hash.Add(rt->sizeDelta);
  } else if (t) {
    hash.Add(t->LocalPosition());
  }
  if (t) {
    hash.Add(t->LocalRotation());
    hash.Add(t->LocalScale());
  }
  for (const auto& c : go->Components()) {
    if (c.get() == t) continue;
    hash.Add(static_cast<const void*>(c.get()));
    hash.Add(c->IsDestroyed());
    // Components that neither draw nor shape drawing change the picture only
    // through what is hashed here anyway (transforms, activity, other components).
    if (const auto* drawn = dynamic_cast<const DrawnState*>(c.get())) {
      if (const auto* behaviour = dynamic_cast<const Behaviour*>(c.get())) hash.Add(behaviour->Enabled());
      drawn->AddDrawnState(hash);
    }
  }
  hash.Add(static_cast<uint64_t>(go->Children().size()));
  for (const auto& child : go->Children()) AddObjectState(hash, child.get());
}

}  // namespace

bool Renderer::BuildDrawListAt(int width, int height, DrawList& out) {
  const int sw = Screen::Width(), sh = Screen::Height();
  if (sw <= 0 || sh <= 0) {
    Debug::LogError("cannot draw a frame of a " + std::to_string(sw) + "x" + std::to_string(sh) + " screen");
    return false;
  }
  BuildDrawList(out);
  if (width != sw || height != sh)
    ScaleDrawList(out, static_cast<float>(width) / static_cast<float>(sw),
                  static_cast<float>(height) / static_cast<float>(sh));
  return true;
}

bool Renderer::DrawFrameAt(int width, int height, PixelImage& out) {
  if (width == Screen::Width() && height == Screen::Height()) return DrawFrame(out);
  DrawList list;
  return BuildDrawListAt(width, height, list) && Rasterize(list, width, height, out);
}

namespace {

// Whether two commands draw the same pixels: every field that drawing reads
// (a texture by identity; one whose pixels change in place is announced with
// Renderer::MarkDirty). A field added to the command must be compared here;
// `pointer` and `cover` only mark commands for the drawn-text listing.
static_assert(sizeof(DrawCommand) == 216 && sizeof(TextRun) == 88 && sizeof(DrawVertex) == 16,
              "a field was added to a draw command: compare it in SameCommand");
bool SameRun(const TextRun& a, const TextRun& b) {
  return a.text == b.text && a.color == b.color && a.size == b.size && a.bold == b.bold && a.font == b.font;
}
bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
  if (a.kind != b.kind || a.clip != b.clip || a.color != b.color || a.grey != b.grey || a.texture != b.texture ||
      a.indices != b.indices || a.rect != b.rect || a.alignment != b.alignment || a.wrap != b.wrap ||
      a.spriteName != b.spriteName || a.hole != b.hole || a.softness != b.softness ||
      a.outlineWidth != b.outlineWidth || a.outlineColor != b.outlineColor ||
      a.vertices.size() != b.vertices.size() || a.runs.size() != b.runs.size())
    return false;
  for (std::size_t i = 0; i < a.vertices.size(); ++i)
    if (a.vertices[i].position != b.vertices[i].position || a.vertices[i].uv != b.vertices[i].uv) return false;
  for (std::size_t i = 0; i < a.runs.size(); ++i)
    if (!SameRun(a.runs[i], b.runs[i])) return false;
  return true;
}

PixelBox Cut(const PixelBox& a, const PixelBox& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Touch(const PixelBox& a, const PixelBox& b) { return !Cut(a, b).Empty(); }

PixelBox Hull(const PixelBox& a, const PixelBox& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Float pixel bounds to whole pixels, with a pixel to spare on each side for
// the rasteriser's rounding.
PixelBox Around(float x0, float y0, float x1, float y1) {
  // A coordinate that is no number (a broken transform) counts as 0.
  auto lo = [](float v) { return static_cast<int>(std::clamp(std::floor(v == v ? v : 0.f), -1e8f, 1e8f)) - 1; };
  auto hi = [](float v) { return static_cast<int>(std::clamp(std::ceil(v == v ? v : 0.f), -1e8f, 1e8f)) + 1; };
  int l = lo(x0), t = lo(y0);
  return {l, t, hi(x1) - l, hi(y1) - t};
}

PixelBox CommandBox(const DrawCommand& cmd, int width, int height) {
  PixelBox box;
  switch (cmd.kind) {
    case DrawCommand::Kind::Mesh: {
      if (cmd.vertices.empty()) return {};
      float x0 = cmd.vertices[0].position.x, x1 = x0, y0 = cmd.vertices[0].position.y, y1 = y0;
      for (const DrawVertex& v : cmd.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
      }
      box = Around(x0, static_cast<float>(height) - y1, x1, static_cast<float>(height) - y0);
      break;
    }
    case DrawCommand::Kind::Text: {
      bool any = false;
      const float ring = std::clamp(cmd.outlineWidth, 0.f, 32.f);  // an outline reaches past the glyphs
      PlaceText(cmd, height, [&](const TextRun&, SDL_Texture*, const SDL_FRect& d) {
        PixelBox glyphs = Around(d.x - ring, d.y - ring, d.x + d.w + ring, d.y + d.h + ring);
        box = any ? Hull(box, glyphs) : glyphs;
        any = true;
      });
      if (!any) return {};
      break;
    }
    case DrawCommand::Kind::Hole: {
      // The cover's bands run along the hole's sides, past the cover when the
      // hole lies outside it.
      const Rect& o = cmd.rect;
      const Rect& h = cmd.hole;
      const float soft = static_cast<float>(std::clamp(static_cast<int>(std::lround(cmd.softness)), 0, 256));
      const float x0 = std::min(o.xMin(), h.xMin() - soft), x1 = std::max(o.xMax(), h.xMax() + soft);
      const float y0 = std::min(o.yMin(), h.yMin() - soft), y1 = std::max(o.yMax(), h.yMax() + soft);
      box = Around(x0, static_cast<float>(height) - y1, x1, static_cast<float>(height) - y0);
      break;
    }
  }
  if (cmd.clip) {
    SDL_Rect c = ToPixelsInner(*cmd.clip, height);
    box = Cut(box, {c.x, c.y, c.w, c.h});
  }
  return Cut(box, {0, 0, width, height});
}

constexpr int kTile = 128;
// Pictures at least this many screen pixels large are drawn in tiles.
constexpr int64_t kTiledArea = int64_t{4} * kTile * kTile;

bool DrawPictureInTiles(const DrawCommand& cmd, int width, int height, const std::vector<SDL_Rect>* regions) {
  if (cmd.kind != DrawCommand::Kind::Mesh || !cmd.texture) return false;
  const PixelBox box = CommandBox(cmd, width, height);
  if (static_cast<int64_t>(box.w) * box.h < kTiledArea) return false;
  for (int ty = box.y / kTile * kTile; ty < box.y + box.h; ty += kTile)
    for (int tx = box.x / kTile * kTile; tx < box.x + box.w; tx += kTile) {
      const PixelBox tile{tx, ty, kTile, kTile};
      if (!Touch(tile, box)) continue;
      if (regions) {
        bool wanted = false;
        for (const SDL_Rect& r : *regions) wanted = wanted || Touch(tile, {r.x, r.y, r.w, r.h});
        if (!wanted) continue;
      }
      const SDL_Rect clip{tx, ty, kTile, kTile};
      if (SetCommandClip(cmd, height, &clip)) DrawCommandNow(cmd, height);
    }
  return true;
}

// Adds `box` to disjoint regions: regions it touches are merged with it
// (and what the merge then touches); past a handful, all become one.
void AddRegion(std::vector<PixelBox>& regions, PixelBox box) {
  constexpr std::size_t kMaxRegions = 8;
  if (box.Empty()) return;
  for (std::size_t i = 0; i < regions.size();) {
    if (Touch(regions[i], box)) {
      box = Hull(regions[i], box);
      regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  regions.push_back(box);
  if (regions.size() > kMaxRegions) {
    for (std::size_t i = 1; i < regions.size(); ++i) regions[0] = Hull(regions[0], regions[i]);
    regions.resize(1);
  }
}

}  // namespace

void Renderer::CommandBoxes(const DrawList& list, int width, int height, std::vector<PixelBox>& out) {
  out.clear();
  out.reserve(list.Commands().size());
  if (!EnsureTarget(width, height)) {
    // Without a surface nothing is drawn, so nothing can be placed either.
    out.resize(list.Commands().size());
    return;
  }
  for (const DrawCommand& cmd : list.Commands()) out.push_back(CommandBox(cmd, width, height));
}

bool Renderer::RasterizeRegions(const DrawList& list, const std::vector<PixelBox>& boxes,
                                const std::vector<PixelBox>& regions, PixelImage& out) {
  const int width = out.width, height = out.height;
  if (out.Empty() || out.rgba.size() != static_cast<std::size_t>(width) * height * 4 ||
      boxes.size() != list.Commands().size()) {
    Debug::LogError("cannot draw parts of a frame without the frame");
    return false;
  }
  if (width > kMaxPictureSide || height > kMaxPictureSide || !EnsureTarget(width, height)) return false;
  State& s = St();
  s.SweepTextures();
  std::vector<SDL_Rect> clips;
  for (const PixelBox& r : regions) {
    PixelBox in = Cut(r, {0, 0, width, height});
    if (!in.Empty()) clips.push_back({in.x, in.y, in.w, in.h});
  }
  // The regions start as Rasterize's cleared picture does.
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  for (const SDL_Rect& c : clips) {
    SDL_RenderSetClipRect(s.renderer, &c);
    SDL_RenderFillRect(s.renderer, &c);
  }
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  const auto& commands = list.Commands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& cmd = commands[i];
    const PixelBox& box = boxes[i];
    if (box.Empty()) continue;
    if (DrawPictureInTiles(cmd, width, height, &clips)) continue;
    if (cmd.kind == DrawCommand::Kind::Mesh && cmd.texture) {
      // A picture may be drawn as a scaled copy, whose samples shift when the
      // clip cuts it: it is drawn whole (its own clip only) where it touches
      // a region; what it paints outside them is never copied out.
      bool touches = false;
      for (const SDL_Rect& c : clips) touches = touches || Touch(box, {c.x, c.y, c.w, c.h});
      if (touches && SetCommandClip(cmd, height, nullptr)) DrawCommandNow(cmd, height);
      continue;
    }
    for (const SDL_Rect& c : clips)
      if (Touch(box, {c.x, c.y, c.w, c.h}) && SetCommandClip(cmd, height, &c)) DrawCommandNow(cmd, height);
  }
  SDL_RenderFlush(s.renderer);
  for (const SDL_Rect& c : clips) CopyOut({c.x, c.y, c.w, c.h}, out);
  return true;
}

uint64_t Renderer::FrameSignature() {
  // Drawing fits root canvases to the screen first; so does the fingerprint,
  // so that the fit a draw makes does not count as a change afterwards.
  UiTree::FitRootCanvases();
  StateHash hash;
  hash.Add(DirtyCount());
  hash.Add(Screen::Width());
  hash.Add(Screen::Height());
  for (const GameObject* root : GameObject::Roots()) AddObjectState(hash, root);
  return hash.Value();
}

void Renderer::MarkDirty() { ++DirtyCount(); }

bool FramePainter::FindDamage(const DrawList& list, int width, int height, std::vector<PixelBox>& boxes) {
  const auto& now = list.Commands();
  const auto& was = last_.Commands();
  const std::size_t n = now.size(), m = was.size();
  boxes.resize(n);
  // Equal commands at the start and the end keep their boxes; between them
  // commands are compared in pairs when as many are left on both sides, else
  // all of them count as changed.
  std::size_t head = 0, tail = 0;
  while (head < n && head < m && SameCommand(now[head], was[head])) boxes[head] = boxes_[head], ++head;
  while (tail < n - head && tail < m - head && SameCommand(now[n - 1 - tail], was[m - 1 - tail]))
    boxes[n - 1 - tail] = boxes_[m - 1 - tail], ++tail;
  damage_.clear();
  const bool paired = n == m;
  for (std::size_t i = head; i < n - tail; ++i) {
    if (paired && SameCommand(now[i], was[i])) {
      boxes[i] = boxes_[i];
      continue;
    }
    boxes[i] = CommandBox(now[i], width, height);
    AddRegion(damage_, boxes[i]);
    if (paired) AddRegion(damage_, boxes_[i]);
  }
  if (!paired)
    for (std::size_t i = head; i < m - tail; ++i) AddRegion(damage_, boxes_[i]);
  // Past half the picture, drawing it whole costs about the same.
  int64_t area = 0;
  for (const PixelBox& r : damage_) area += static_cast<int64_t>(r.w) * r.h;
  return area * 2 <= static_cast<int64_t>(width) * height;
}

FramePainter::Outcome FramePainter::Paint(int width, int height) {
  const uint64_t signature = Renderer::FrameSignature();
  if (valid_ && signature == signature_ && frame_.width == width && frame_.height == height) return Outcome::Unchanged;
  DrawList list;
  if (!Renderer::BuildDrawListAt(width, height, list)) {
    valid_ = false;
    return Outcome::Failed;
  }
  std::vector<PixelBox> boxes;
  // What the kept list says about frame_ holds only at the same size and
  // while no picture changed in place.
  const bool partly = valid_ && frame_.width == width && frame_.height == height && dirty_ == DirtyCount() &&
                      width <= kMaxPictureSide && height <= kMaxPictureSide && EnsureTarget(width, height) &&
                      FindDamage(list, width, height, boxes);
  valid_ = false;
  if (partly) {
    if (!damage_.empty() && !Renderer::RasterizeRegions(list, boxes, damage_, frame_)) return Outcome::Failed;
  } else {
    damage_.clear();
    if (!Renderer::Rasterize(list, width, height, frame_)) return Outcome::Failed;
    Renderer::CommandBoxes(list, width, height, boxes);
  }
  whole_ = !partly;
  last_ = std::move(list);
  boxes_ = std::move(boxes);
  signature_ = signature;
  dirty_ = DirtyCount();
  valid_ = true;
  return Outcome::Drawn;
}

std::size_t Renderer::HeldTextureBytes() {
  std::size_t bytes = 0;
  for (const auto& [id, c] : St().textures)
    for (SDL_Texture* t : {c.plain, c.grey}) {
      int w = 0, h = 0;
      if (t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0) bytes += static_cast<std::size_t>(w) * h * 4;
    }
  return bytes;
}

void Renderer::Reset() {
  St().DropAll();
  MarkDirty();
}

namespace {

// An SDL stream that appends what is written to a byte vector.
size_t AppendToVector(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
  const auto* from = static_cast<const uint8_t*>(data);
  bytes->insert(bytes->end(), from, from + size * count);
  return count;
}
Sint64 VectorSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size()); }
Sint64 VectorSeek(SDL_RWops* rw, Sint64, int) { return VectorSize(rw); }
size_t ReadNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
int CloseVectorStream(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::optional<std::vector<uint8_t>> Renderer::EncodeJpeg(const PixelImage& image, int quality) {
  if (image.Empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
    Debug::LogError("cannot encode an empty picture");
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* rgb = rgba ? SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
  if (rgba) SDL_FreeSurface(rgba);
  if (!rgb) {
    Debug::LogError(std::string("cannot convert the picture for JPEG: ") + SDL_GetError());
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  SDL_RWops* rw = SDL_AllocRW();
  int rc = -1;
  if (rw) {
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->read = ReadNothing;
    rw->write = AppendToVector;
    rw->size = VectorSize;
    rw->seek = VectorSeek;
    rw->close = CloseVectorStream;
    rc = IMG_SaveJPG_RW(rgb, rw, 1, std::clamp(quality, 1, 100));
  }
  SDL_FreeSurface(rgb);
  if (rc != 0 || bytes.empty()) {
    Debug::LogError(std::string("cannot encode JPEG: ") + IMG_GetError());
    return std::nullopt;
  }
  return bytes;
}

bool Screen::CaptureFrame(PixelImage& out, const GameObject* only) { return Renderer::DrawFrame(out, only); }

namespace {
bool IsJpegPath(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return ext == ".jpg" || ext == ".jpeg";
}
}  // namespace

bool Screen::CaptureToFile(const std::filesystem::path& path, const GameObject* only) {
  PixelImage image;
  if (!Renderer::DrawFrame(image, only)) return false;
  return sdl::EncodeImage(image, path, IsJpegPath(path));
}

bool Renderer::SaveFrameAt(const std::filesystem::path& path, int width, int height) {
  PixelImage image;
  if (width <= 0 || height <= 0 || !DrawFrameAt(width, height, image)) return false;
  return sdl::EncodeImage(image, path, IsJpegPath(path));
}

namespace sdl {

bool DecodeImage(const void* bytes, std::size_t size, PixelImage& out) {
  if (size == 0 || size > (1u << 30)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (!rw) return false;
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) return false;
  // Outside pictures may claim any size: refuse what no screen needs.
  if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxPictureSide || loaded->h > kMaxPictureSide) {
    Debug::LogWarning("picture of " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h) +
                      " pixels is too large to use");
    SDL_FreeSurface(loaded);
    return false;
  }
  // A plain format (no palette, no colour key) is converted straight into
  // the kept pixels: no third copy of a large page while it decodes.
  if (!SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) && !SDL_HasColorKey(loaded)) {
    out.width = loaded->w;
    out.height = loaded->h;
    out.rgba.resize(static_cast<std::size_t>(loaded->w) * loaded->h * 4);
    SDL_LockSurface(loaded);
    const bool converted = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels,
                                             loaded->pitch, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), loaded->w * 4) == 0;
    SDL_UnlockSurface(loaded);
    SDL_FreeSurface(loaded);
    if (!converted) out = {};
    return converted;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&out.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                static_cast<uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

bool EncodeImage(const PixelImage& image, const std::filesystem::path& path, bool jpeg) {
  if (image.Empty()) return false;
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surf) return false;
  int rc = jpeg ? IMG_SaveJPG(surf, path.c_str(), 90) : IMG_SavePNG(surf, path.c_str());
  SDL_FreeSurface(surf);
  if (rc != 0) Debug::LogError("cannot write " + path.string() + ": " + IMG_GetError());
  return rc == 0;
}

}  // namespace sdl
}  // namespace engine
