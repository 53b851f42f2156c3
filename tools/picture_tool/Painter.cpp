/*
 * Paints interface pictures in memory as 8-bit RGBA with straight alpha. PaintShape builds a shape
 * by layering fills through Brush, which turns a signed distance into soft-edged coverage and
 * blends a shaded colour; later layers cover earlier ones. ShapeInset gives border margins from
 * the same BorderWidth that PaintShape uses, so changes to borders or corners concern both.
 * EmojiPainter renders a glyph with SDL_ttf, crops and caches it, then Scale and Picture::Over fit
 * it into the requested cell.
 */
#include "picture_tool/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace PictureTool {

// Source-over blending at an offset. Pixels that fall outside the target are skipped, so the
// offset may be negative and the source may be larger.
void Picture::Over(const Picture& src, int ox, int oy) {
  for (int y = 0; y < src.height; ++y) {
    const int ty = oy + y;
    if (ty < 0 || ty >= height) continue;
    for (int x = 0; x < src.width; ++x) {
      const int tx = ox + x;
      if (tx < 0 || tx >= width) continue;
      const std::uint8_t* s = src.At(x, y);
      std::uint8_t* d = At(tx, ty);
      const float sa = s[3] / 255.f, da = d[3] / 255.f;
      // With both alphas at 0.5 the result is 0.5 + 0.5 * 0.5 = 0.75, and the colours mix two to
      // one in favour of the source. Dividing by it below returns to straight alpha.
      const float oa = sa + da * (1 - sa);
      // Both pixels are fully transparent: there is no colour to compute and the division would be
      // by zero.
      if (oa <= 0) continue;
      for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(std::lround((s[c] * sa + d[c] * da * (1 - sa)) / oa));
      d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
    }
  }
}

namespace {

// Edges in pixel units, where pixel x spans x to x + 1; {0, 0, W, H} covers a whole picture.
struct Box {
  float x0, y0, x1, y1;
};

// Signed distance to the edge, negative inside. For a box from 0 to 10 with radius 2, the centre
// (5, 5) gives -5 and (12, 5) gives 2.
float RoundBoxDistance(float px, float py, const Box& b, float r) {
  const float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  const float hw = (b.x1 - b.x0) / 2, hh = (b.y1 - b.y0) / 2;
  // Capped at half of each side, so that a large radius yields round ends instead of corners that
  // overlap.
  r = std::min({r, hw, hh});
  const float qx = std::fabs(px - cx) - (hw - r), qy = std::fabs(py - cy) - (hh - r);
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

float EllipseDistance(float px, float py, const Box& b) {
  const float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  // The lower limit keeps a flat or empty box from dividing by zero.
  const float rx = std::max(0.5f, (b.x1 - b.x0) / 2), ry = std::max(0.5f, (b.y1 - b.y0) / 2);
  const float nx = (px - cx) / rx, ny = (py - cy) / ry;
  const float k = std::sqrt(nx * nx + ny * ny);
  // Scaled to pixels along the smaller radius: close enough for a soft edge.
  return (k - 1) * std::min(rx, ry);
}

// A one-pixel soft edge: distance -0.5 and below is full, 0 is half, 0.5 and above is nothing.
float Coverage(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }

// Paints with a grey ramp (0 black .. 1 white, above 1 lighter still) in the
// shape's colour: grey g gives colour * g, or plain grey when there is none.
class Brush {
 public:
  // Holds a reference, so the picture must outlive the brush; several brushes may paint on one
  // picture in turn, as the snowfield does.
  Brush(Picture& pic, std::optional<Rgba> colour) : pic_(pic), colour_(colour) {}

  // Fills what `distance` says is inside with a vertical ramp from `top` to
  // `bottom` across the box, at `alpha`.
  void Fill(const Box& b, const std::function<float(float, float)>& distance, float top, float bottom,
            float alpha = 1) {
    // The range is a little wider than the box to take in the soft edge, then clipped to the
    // picture, so boxes may reach beyond it.
    const int x0 = std::max(0, static_cast<int>(b.x0) - 1), x1 = std::min(pic_.width, static_cast<int>(b.x1) + 2);
    const int y0 = std::max(0, static_cast<int>(b.y0) - 1), y1 = std::min(pic_.height, static_cast<int>(b.y1) + 2);
    // Keeps the ramp from dividing by zero on boxes thinner than a pixel.
    const float span = std::max(1.f, b.y1 - b.y0);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float cover = Coverage(distance(px, py)) * alpha;
        if (cover <= 0) continue;
        // Measured over the whole box, not its visible part, so a box cut off by the picture keeps
        // its shading.
        const float t = std::clamp((py - b.y0) / span, 0.f, 1.f);
        Put(x, y, top + (bottom - top) * t, cover);
      }
  }
  void RoundRect(const Box& b, float r, float top, float bottom, float alpha = 1) {
    Fill(b, [&](float x, float y) { return RoundBoxDistance(x, y, b, r); }, top, bottom, alpha);
  }
  void Ellipse(const Box& b, float top, float bottom, float alpha = 1) {
    Fill(b, [&](float x, float y) { return EllipseDistance(x, y, b); }, top, bottom, alpha);
  }
  // Clears (makes transparent) what lies inside the rounded box.
  void Cut(const Box& b, float r) {
    // Scales alpha and leaves the colours as they are. It affects what has been painted so far, so
    // it belongs after the fills it should open up.
    for (int y = 0; y < pic_.height; ++y)
      for (int x = 0; x < pic_.width; ++x) {
        const float cover = Coverage(RoundBoxDistance(x + 0.5f, y + 0.5f, b, r));
        std::uint8_t* p = pic_.At(x, y);
        p[3] = static_cast<std::uint8_t>(std::lround(p[3] * (1 - cover)));
      }
  }

 private:
  void Put(int x, int y, float grey, float cover) {
    auto channel = [&](unsigned char c) {
      // Above 1 lightens toward white.
      const float base = colour_ ? c : 255.f;
      // For a channel of 200, grey 0.8 gives 160 and grey 1.25 gives 200 + 55 * 0.25 = 213.75.
      // Without a colour the base is 255, so greys above 1 are plain white.
      const float v = grey <= 1 ? base * grey : base + (255 - base) * std::min(1.f, grey - 1);
      return std::clamp(v, 0.f, 255.f);
    };
    const Rgba c = colour_.value_or(Rgba{});
    const float s[3] = {channel(c.r), channel(c.g), channel(c.b)};
    // The colour's own alpha multiplies the coverage, so a translucent colour gives translucent
    // layers that add up where they overlap.
    const float sa = cover * (colour_ ? c.a : 255) / 255.f;
    std::uint8_t* d = pic_.At(x, y);
    const float da = d[3] / 255.f, oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>(std::lround((s[k] * sa + d[k] * da * (1 - sa)) / oa));
    d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
  }
  Picture& pic_;
  std::optional<Rgba> colour_;
};

// Grey of the outlines: a channel of 200 becomes 84.
constexpr float kBorder = 0.42f;

// Five percent of the shorter side but at least 2 px: 100x80 gives 4, 20x100 gives 2.
float BorderWidth(int w, int h) { return std::max(2.f, std::min(w, h) * 0.05f); }

// The border is what the inner box leaves uncovered of the outer one. Reducing the radius by the
// border width keeps both corners concentric.
void Bordered(Brush& brush, const Box& b, float r, float bw, float top, float bottom) {
  brush.RoundRect(b, r, kBorder, kBorder * 0.8f);
  const Box inner{b.x0 + bw, b.y0 + bw, b.x1 - bw, b.y1 - bw};
  brush.RoundRect(inner, std::max(0.f, r - bw), top, bottom);
  // A thin light line under the top edge.
  const Box shine{inner.x0 + r * 0.5f, inner.y0 + bw * 0.6f, inner.x1 - r * 0.5f, inner.y0 + bw * 1.4f};
  // Left out when the corners leave no more than 2 px of straight edge for it.
  if (shine.x1 > shine.x0 + 2) brush.RoundRect(shine, bw, 1.15f, 1.15f, 0.6f);
}

}  // namespace

// Margin that holds the corner and border, rounded up to whole pixels. A 90x90 panel gives 14.4 +
// 4.5, so 19, which is past its corner radius of 12.6. Kinds not listed have no margin.
int ShapeInset(const std::string& kind, int w, int h) {
  const float m = static_cast<float>(std::min(w, h));
  const float bw = BorderWidth(w, h);
  if (kind == "panel" || kind == "card" || kind == "spot" || kind == "frame") return static_cast<int>(std::ceil(m * 0.16f + bw));
  if (kind == "button") return static_cast<int>(std::ceil(m * 0.3f + bw));
  // The bar's ends are half circles, so the margin is half the shorter side.
  if (kind == "bar") return static_cast<int>(std::ceil(m * 0.5f));
  return 0;
}

// `detail` matters to "device" alone. A kind that matches no branch returns the picture with
// nothing painted on it.
Picture PaintShape(const std::string& kind, const std::string& detail, int w, int h, std::optional<Rgba> colour) {
  Picture pic(w, h);
  Brush brush(pic, colour);
  const float W = static_cast<float>(w), H = static_cast<float>(h), m = std::min(W, H);
  const float bw = BorderWidth(w, h);
  const Box all{0, 0, W, H};
  if (kind == "solid") {
    brush.RoundRect(all, 0, 1, 1);
  } else if (kind == "panel") {
    Bordered(brush, all, m * 0.14f, bw, 1.0f, 0.86f);
  } else if (kind == "card") {
    Bordered(brush, all, m * 0.1f, bw * 1.5f, 1.0f, 0.9f);
    // The card's border is 1.5 border widths, so starting at 3 leaves an equally wide rim of the
    // card's face around the inner field.
    const float in = bw * 3;
    brush.RoundRect({in, in, W - in, H - in}, m * 0.06f, 0.93f, 0.98f);
  } else if (kind == "button") {
    const float r = m * 0.28f, lip = std::max(2.f, H * 0.09f);
    brush.RoundRect(all, r, kBorder, kBorder * 0.7f);
    brush.RoundRect({bw, bw + lip, W - bw, H - bw}, r - bw, 0.66f, 0.58f);  // the shade under the face
    // The face ends `lip` above the bottom border, so the darker box painted before it shows as a
    // strip that gives the button its depth. At H = 60 the strip is 5.4 px.
    const Box face{bw, bw, W - bw, H - bw - lip};
    brush.RoundRect(face, r - bw, 1.0f, 0.8f);
    brush.RoundRect({face.x0 + bw, face.y0 + bw * 0.5f, face.x1 - bw, (face.y0 + face.y1) / 2}, r - bw, 1.25f, 1.05f,
                    0.55f);  // gloss on the upper half
  } else if (kind == "bar") {
    const float r = H / 2;
    brush.RoundRect(all, r, kBorder, kBorder * 0.8f);
    const float in = std::max(1.5f, H * 0.12f);
    brush.RoundRect({in, in, W - in, H - in}, r - in, 1.1f, 0.78f);
  } else if (kind == "frame") {
    const float r = m * 0.14f, t = std::max(bw * 2, m * 0.08f);
    brush.RoundRect(all, r, kBorder, kBorder);
    brush.RoundRect({bw, bw, W - bw, H - bw}, r - bw, 1.05f, 0.82f);
    // Cut comes last, as it has to go through both layers; the middle ends up transparent and a
    // band `t` wide remains.
    brush.Cut({t, t, W - t, H - t}, std::max(0.f, r - t));
  } else if (kind == "seat") {
    // A chair seen from the front: back, cushion, two legs.
    brush.RoundRect({W * 0.2f, H * 0.02f, W * 0.8f, H * 0.6f}, W * 0.12f, 0.62f, 0.55f);
    brush.RoundRect({W * 0.25f, H * 0.06f, W * 0.75f, H * 0.56f}, W * 0.1f, 0.95f, 0.8f);
    // The legs start at 0.66 of the height and the cushion, painted after them, reaches down to
    // 0.72, so it hides their tops and no gap shows.
    brush.RoundRect({W * 0.2f, H * 0.66f, W * 0.28f, H}, W * 0.03f, 0.5f, 0.4f);
    brush.RoundRect({W * 0.72f, H * 0.66f, W * 0.8f, H}, W * 0.03f, 0.5f, 0.4f);
    brush.RoundRect({W * 0.06f, H * 0.54f, W * 0.94f, H * 0.72f}, H * 0.06f, 0.55f, 0.5f);
    brush.RoundRect({W * 0.08f, H * 0.55f, W * 0.92f, H * 0.69f}, H * 0.05f, 1.05f, 0.82f);
  } else if (kind == "counter") {
    brush.RoundRect(all, m * 0.03f, kBorder, kBorder);
    brush.RoundRect({bw, bw, W - bw, H * 0.16f}, m * 0.02f, 1.15f, 1.0f);  // the top
    brush.RoundRect({bw, H * 0.16f + bw, W - bw, H - bw}, 0, 0.86f, 0.74f);
    // Five dark lines divide the front into six equal boards.
    for (int i = 1; i < 6; ++i) {
      const float x = W * i / 6.f;
      brush.RoundRect({x - bw * 0.5f, H * 0.2f, x + bw * 0.5f, H - bw * 2}, 0, 0.62f, 0.62f);
    }
  } else if (kind == "floor") {
    brush.RoundRect(all, 0, 0.8f, 0.8f);
    const int cols = 8;
    const float tile = W / cols;
    // Picks the row count that makes tiles nearly square: 400x270 has 50 px columns, 270 / 50 =
    // 5.4 rounds to 5 rows of 54 px. A very flat picture still gets one row.
    const int rows = std::max(1, static_cast<int>(std::lround(H / tile)));
    const float th = H / rows;
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < cols; ++i) {
        const float g = (i + j) % 2 ? 0.84f : 0.97f;
        // The 1 px inset on each side lets the base grey show as joints about 2 px wide.
        brush.RoundRect({i * tile + 1, j * th + 1, (i + 1) * tile - 1, (j + 1) * th - 1}, 2, g, g * 0.96f);
      }
  } else if (kind == "wall") {
    brush.RoundRect(all, 0, 1.0f, 0.94f);
    const int stripes = 12;
    // Steps over every second slot, so six of the twelve are painted and the wall colour shows
    // between them.
    for (int i = 0; i < stripes; i += 2)
      brush.RoundRect({W * i / stripes, 0, W * (i + 1) / stripes, H * 0.92f}, 0, 0.93f, 0.9f);
    brush.RoundRect({0, H * 0.92f, W, H}, 0, 0.72f, 0.66f);
  } else if (kind == "device") {
    const float r = m * 0.1f;
    Bordered(brush, all, r, bw, 0.98f, 0.8f);
    // An unknown or empty detail leaves the plain body with its knobs.
    if (detail == "grate") {
      const Box g{W * 0.1f, H * 0.12f, W * 0.9f, H * 0.74f};
      brush.RoundRect(g, r * 0.5f, 0.22f, 0.16f);
      for (int i = 1; i < 6; ++i) {
        const float y = g.y0 + (g.y1 - g.y0) * i / 6;
        brush.RoundRect({g.x0 + bw, y - bw * 0.4f, g.x1 - bw, y + bw * 0.4f}, bw * 0.4f, 0.75f, 0.75f);
      }
    } else if (detail == "window") {
      const Box g{W * 0.14f, H * 0.12f, W * 0.86f, H * 0.62f};
      brush.RoundRect(g, r * 0.6f, 0.3f, 0.2f);
      brush.RoundRect({g.x0 + bw, g.y0 + bw, g.x0 + (g.x1 - g.x0) * 0.35f, g.y0 + (g.y1 - g.y0) * 0.3f}, r * 0.4f,
                      1.2f, 1.1f, 0.35f);
    } else if (detail == "nozzle") {
      brush.RoundRect({W * 0.12f, H * 0.08f, W * 0.88f, H * 0.3f}, r * 0.5f, 0.35f, 0.3f);
      brush.RoundRect({W * 0.42f, H * 0.3f, W * 0.58f, H * 0.46f}, r * 0.3f, 0.45f, 0.4f);
      brush.RoundRect({W * 0.25f, H * 0.62f, W * 0.75f, H * 0.7f}, r * 0.3f, 0.5f, 0.45f);  // the drip tray
    }
    // Two knobs at the bottom.
    const float k = std::max(3.f, m * 0.09f);
    for (float cx : {W * 0.3f, W * 0.7f})
      brush.Ellipse({cx - k, H * 0.84f - k, cx + k, H * 0.84f + k}, 0.5f, 0.35f);
  } else if (kind == "plate") {
    brush.Ellipse(all, kBorder, kBorder);
    brush.Ellipse({bw, bw, W - bw, H - bw}, 0.92f, 0.8f);
    brush.Ellipse({W * 0.16f, H * 0.16f, W * 0.84f, H * 0.84f}, 1.05f, 1.0f);
  } else if (kind == "circle") {
    brush.Ellipse(all, kBorder, kBorder);
    brush.Ellipse({bw, bw, W - bw, H - bw}, 1.1f, 0.8f);
  } else if (kind == "ring") {
    brush.Ellipse(all, 1.05f, 0.85f);
    const float t = m * 0.16f;
    // Does for an ellipse what Brush::Cut does for a rounded box, leaving a band of 0.16 of the
    // shorter side.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float cover = Coverage(EllipseDistance(x + 0.5f, y + 0.5f, {t, t, W - t, H - t}));
        std::uint8_t* p = pic.At(x, y);
        p[3] = static_cast<std::uint8_t>(std::lround(p[3] * (1 - cover)));
      }
  } else if (kind == "spot") {
    Bordered(brush, all, m * 0.14f, bw, 0.95f, 0.85f);
    const float in = std::max(bw * 2.5f, m * 0.12f);
    brush.RoundRect({in, in, W - in, H - in}, m * 0.08f, 0.7f, 0.8f);
  } else if (kind == "bubble") {
    const Box body{0, 0, W, H * 0.82f};
    const float r = std::min(W, H * 0.82f) * 0.25f;
    auto tail = [&](float x, float y) {
      // A triangle under the body's left third.
      const float t = (y - H * 0.7f) / (H * 0.3f);
      if (t < 0 || t > 1) return 1.f;
      const float left = W * 0.22f, right = W * 0.42f - (W * 0.2f) * t;
      return std::max(left - x, x - right);
    };
    // The smaller of two distances is the union of the shapes, so body and tail get one outline
    // with no line across the joint.
    auto shape = [&](float x, float y) { return std::min(RoundBoxDistance(x, y, body, r), tail(x, y)); };
    brush.Fill(all, shape, kBorder, kBorder);
    // Adding the border width to the distance shrinks the shape by that much, which leaves the
    // border around body and tail alike.
    auto inner = [&](float x, float y) { return shape(x, y) + bw; };
    brush.Fill(all, inner, 1.0f, 0.9f);
  } else if (kind == "glow") {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float nx = (x + 0.5f) / W * 2 - 1, ny = (y + 0.5f) / H * 2 - 1;
        const float d = std::sqrt(nx * nx + ny * ny);
        // Reaches 0 at the ellipse that touches the picture's sides, so the corners are clear.
        // Squaring softens the fall: halfway out, 0.5 becomes 0.25, an alpha of 64.
        const float a = std::clamp(1 - d, 0.f, 1.f);
        std::uint8_t* p = pic.At(x, y);
        const Rgba c = colour.value_or(Rgba{});
        // Written directly instead of blended. The colour is the same in each pixel and alpha
        // alone fades, so scaling finds no darker rim.
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = static_cast<std::uint8_t>(std::lround(a * a * (colour ? c.a : 255)));
      }
  } else if (kind == "snowfield") {
    // A winter scene behind a building map, in its own colours: a sky from
    // `colour` at the top paling to the horizon, far blue hills with a few
    // pines, a snow field below, and snowflakes.
    Brush sky(pic, colour.value_or(Rgba{63, 116, 184, 255}));
    // Grey 1.75 moves the horizon three quarters of the way to white: a red of 63 ends near 207.
    sky.RoundRect(all, 0, 1.0f, 1.75f);
    Brush far(pic, Rgba{176, 204, 232, 255});
    // The hills' boxes reach past the sides of the picture, so just their crests are seen; Fill
    // clips the rest.
    far.Ellipse({-W * 0.3f, H * 0.52f, W * 0.6f, H * 0.72f}, 1.1f, 1.0f);
    far.Ellipse({W * 0.35f, H * 0.5f, W * 1.3f, H * 0.74f}, 1.1f, 1.0f);
    Brush pine(pic, Rgba{46, 110, 74, 255});
    for (float cx : {0.14f, 0.3f, 0.72f, 0.88f}) {
      const float base = H * (cx < 0.5f ? 0.6f : 0.58f), tall = H * 0.07f, half = W * 0.045f;
      const Box b{W * cx - half, base - tall, W * cx + half, base};
      // Half the width grows with t, from nothing at the tip to `half` at the base; above and
      // below the tree the result is 1, meaning not covered.
      auto triangle = [&, cx](float x, float y) {
        const float t = (y - b.y0) / tall;  // 0 at the tip, 1 at the base
        if (t < 0 || t > 1) return 1.f;
        return std::fabs(x - W * cx) - half * t;
      };
      pine.Fill(b, triangle, 1.0f, 0.8f);
    }
    Brush snow(pic, Rgba{236, 244, 252, 255});
    // Painted after hills and pines so that the snow lies in front where they overlap. The box
    // that follows fills the ground below, where the ellipses curve away.
    snow.Ellipse({-W * 0.4f, H * 0.58f, W * 0.75f, H * 0.9f}, 1.06f, 0.98f);
    snow.Ellipse({W * 0.2f, H * 0.6f, W * 1.5f, H * 0.95f}, 1.03f, 0.96f);
    snow.RoundRect({0, H * 0.72f, W, H}, 0, 1.0f, 0.92f);
    // Flakes at fixed spots (a small linear congruential walk): the same
    // picture on every run.
    Brush flake(pic, Rgba{255, 255, 255, 255});
    unsigned seed = 12345u;
    auto next = [&seed] {
      // Unsigned arithmetic wraps by definition, so the sequence is the same on platforms with
      // 32-bit unsigned. The low bits of such a generator repeat quickly, so the result is taken
      // from the bits above them.
      seed = seed * 1103515245u + 12345u;
      return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.f;
    };
    // No flakes on a picture too small to show them as more than specks.
    const float r = m * 0.012f;
    // r reaches 1 at a shorter side of 84 px; smaller pictures get no flakes.
    for (int i = 0; r >= 1 && i < 40; ++i) {
      // The three draws happen in the order written, and reordering them would move each flake.
      // Heights stay within the upper 62 percent.
      const float fx = next() * W, fy = next() * H * 0.62f, k = r * (0.6f + next() * 0.8f);
      flake.Ellipse({fx - k, fy - k, fx + k, fy + k}, 1.0f, 1.0f, 0.85f);
    }
  } else if (kind == "tag") {
    Bordered(brush, all, m * 0.3f, bw, 1.0f, 0.84f);
    const float k = m * 0.12f;
    brush.Ellipse({W * 0.12f - k, H / 2 - k, W * 0.12f + k, H / 2 + k}, kBorder, kBorder);
  }
  return pic;
}

// Shrinking averages several samples per pixel so that no source detail is jumped over: 136 px to
// 40 px is a step of 3.4, hence 4 samples each way. Enlarging takes one bilinear sample. An empty
// source or target returns early, before the division.
Picture Scale(const Picture& src, int w, int h) {
  Picture out(w, h);
  if (src.width <= 0 || src.height <= 0 || w <= 0 || h <= 0) return out;
  const float sx = static_cast<float>(src.width) / w, sy = static_cast<float>(src.height) / h;
  const int nx = std::max(1, static_cast<int>(std::ceil(sx))), ny = std::max(1, static_cast<int>(std::ceil(sy)));
  // Premultiplied bilinear samples on an n x n grid inside each target pixel.
  auto sample = [&](float fx, float fy, float acc[4]) {
    // Pixel centres lie at .5, so the shift makes whole numbers address pixels; clamping repeats
    // the edge pixels beyond the border.
    fx = std::clamp(fx - 0.5f, 0.f, src.width - 1.f);
    fy = std::clamp(fy - 0.5f, 0.f, src.height - 1.f);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
    const float tx = fx - x0, ty = fy - y0;
    const std::pair<int, int> pts[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    const float wts[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    for (int k = 0; k < 4; ++k) {
      const std::uint8_t* p = src.At(pts[k].first, pts[k].second);
      // Weighting colours by alpha keeps the hidden colour of transparent pixels from bleeding
      // into the edges.
      const float a = p[3] / 255.f * wts[k];
      acc[0] += p[0] * a;
      acc[1] += p[1] * a;
      acc[2] += p[2] * a;
      acc[3] += a;
    }
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) sample((x + (i + 0.5f) / nx) * sx, (y + (j + 0.5f) / ny) * sy, acc);
      const float n = static_cast<float>(nx * ny);
      std::uint8_t* d = out.At(x, y);
      // Colour is divided by the summed alpha, alpha by the sample count. Two opaque samples of
      // 200 and two clear ones give colour 200 at alpha 128, not a darkened 100. With no alpha
      // there is nothing to divide by.
      if (acc[3] > 0) {
        for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(std::clamp(std::lround(acc[c] / acc[3]), 0l, 255l));
      }
      d[3] = static_cast<std::uint8_t>(std::clamp(std::lround(acc[3] / n * 255), 0l, 255l));
    }
  return out;
}

// ---- emoji ----

namespace {
// The first code point of UTF-8 text (0 for none or a malformed start).
Uint32 FirstCodePoint(const std::string& s) {
  if (s.empty()) return 0;
  const auto b = static_cast<unsigned char>(s[0]);
  // The lead byte's high bits give the sequence length; a continuation byte in first place matches
  // none and yields 0.
  int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (n == 0 || static_cast<int>(s.size()) < n) return 0;
  // Strips the length marker. For C3 A9 the mask is 0x1F, leaving 3, and the next byte's six bits
  // make it 0xE9.
  Uint32 cp = n == 1 ? b : b & (0xFF >> (n + 1));
  for (int i = 1; i < n; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}
}  // namespace

// Does not throw: a failure leaves its text in error_, and without a font Glyph finds nothing to
// draw.
EmojiPainter::EmojiPainter(const std::string& fontPath) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    error_ = std::string("cannot start the font library: ") + TTF_GetError();
    return;
  }
  // The colour emoji font has one bitmap size, 109 px.
  font_ = TTF_OpenFont(fontPath.c_str(), 109);
  if (!font_) error_ = "cannot open the emoji font " + fontPath + ": " + TTF_GetError();
}

EmojiPainter::~EmojiPainter() {
  glyphs_.clear();
  if (font_) TTF_CloseFont(static_cast<TTF_Font*>(font_));
}

const Picture* EmojiPainter::Glyph(const std::string& utf8) {
  // Failed glyphs are cached as empty entries, so an emoji the font lacks is tried once. The
  // returned pointer refers to the cache, which the painter owns.
  if (auto it = glyphs_.find(utf8); it != glyphs_.end()) return it->second ? &*it->second : nullptr;
  std::optional<Picture> glyph;
  auto* font = static_cast<TTF_Font*>(font_);
  const Uint32 first = FirstCodePoint(utf8);
  // Checks the first code point of the text; the whole sequence is then rendered, so joined emoji
  // are let through on their first part.
  if (font && first != 0 && TTF_GlyphIsProvided32(font, first)) {
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    // RGBA32 means the bytes lie in the order R, G, B, A on any byte order, which the alpha test
    // and the row copy below rely on.
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba) {
      // Cropped to its ink.
      int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
      // The bounds start reversed, so a surface without ink keeps x1 below x0 and yields no glyph.
      // Alpha up to 8 does not count as ink. Rows are addressed by pitch, which may exceed width *
      // 4.
      auto px = [&](int x, int y) { return static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4; };
      for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
          if (px(x, y)[3] > 8) {
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
          }
      if (x1 >= x0 && y1 >= y0) {
        Picture p(x1 - x0 + 1, y1 - y0 + 1);
        for (int y = y0; y <= y1; ++y) std::copy_n(px(x0, y), p.width * 4, p.At(0, y - y0));
        glyph = std::move(p);
      }
    }
    // The conversion made a second surface, so each is released on its own; the glyph holds copied
    // pixels by now.
    if (rgba) SDL_FreeSurface(rgba);
    if (drawn) SDL_FreeSurface(drawn);
  }
  auto& slot = glyphs_[utf8];
  slot = std::move(glyph);
  return slot ? &*slot : nullptr;
}

std::optional<Picture> EmojiPainter::Paint(const std::string& utf8, int w, int h, float scale) {
  const Picture* glyph = Glyph(utf8);
  if (!glyph) return std::nullopt;
  // The smaller ratio keeps the proportions. A 120x100 glyph in a 64x64 cell at scale 0.8 gets
  // 51.2 / 120, about 0.427, which makes it 51x43, placed at (6, 10).
  const float fit = std::min(w * scale / glyph->width, h * scale / glyph->height);
  // At least one pixel, since a very thin glyph could round to nothing.
  const int gw = std::max(1, static_cast<int>(std::lround(glyph->width * fit)));
  const int gh = std::max(1, static_cast<int>(std::lround(glyph->height * fit)));
  Picture out(w, h);
  out.Over(Scale(*glyph, gw, gh), (w - gw) / 2, (h - gh) / 2);
  return out;
}

}  // namespace PictureTool
