#pragma once
// Turns the world into pixels, off-screen, with SDL's software renderer: the
// level's sprite renderers, then the UI tree in sorting order. Nothing is set
// up until the first frame is asked for, so a headless run that never draws
// pays nothing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;
class GameObject;

// A rectangle of an output picture's pixels, from its top-left corner.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelBox&) const = default;
};

// How a text the frame draws fits, for layout checks.
struct TextFit {
  DrawnText drawn;
  Rect laidOut;        // what its glyphs would cover without its clip
  float fontSize = 0;  // the largest run's size, pixels
  // The largest share of `drawn.rect` (0..1) that one picture drawn after it
  // covers, leaving out pictures over the whole screen.
  float covered = 0;
  bool dimmed = false;  // a picture over the whole screen (a pop-up's dimming) is drawn after it
  bool hidden = false;  // an opaque plain panel drawn after it hides most of it (FrameTexts leaves it out)
};

// A marked cover's box on the screen (Image::cover), in the order of drawing:
// the first `textsBefore` texts of the frame's list are drawn before it.
struct CoverBox {
  Rect rect;
  std::size_t textsBefore = 0;
};

class Renderer {
 public:
  // The draw list of the current frame (with `only`: that object's subtree).
  static void BuildDrawList(DrawList& out, const GameObject* only = nullptr);
  // Draws a list onto a cleared picture of `width` x `height` pixels.
  static bool Rasterize(const DrawList& list, int width, int height, PixelImage& out);
  // Both at the screen's size.
  static bool DrawFrame(PixelImage& out, const GameObject* only = nullptr);
  // The frame rasterised at `width` x `height` pixels (a window smaller than
  // the screen): the screen's draw list scaled to that size, so the work
  // follows the output's pixels. At the screen's own size it is DrawFrame.
  static bool DrawFrameAt(int width, int height, PixelImage& out);
  // The frame drawn at `width` x `height` pixels, written as a PNG (or JPEG by
  // the extension) at `path`; false when it cannot be drawn or written.
  static bool SaveFrameAt(const std::filesystem::path& path, int width, int height);
  // The draw list DrawFrameAt rasterises (false, logged, for an empty screen).
  static bool BuildDrawListAt(int width, int height, DrawList& out);
  // The pixels each command of `list` may touch on a `width` x `height`
  // picture (a little more, never less); an empty box when it draws nothing.
  static void CommandBoxes(const DrawList& list, int width, int height, std::vector<PixelBox>& out);
  // Draws `list` again inside `regions` only (disjoint boxes), over `out`,
  // which holds an earlier frame of the same size: each region comes out as
  // Rasterize would draw it; the pixels outside stay. `boxes` are the
  // commands' (CommandBoxes).
  static bool RasterizeRegions(const DrawList& list, const std::vector<PixelBox>& boxes,
                               const std::vector<PixelBox>& regions, PixelImage& out);
  // A fingerprint of what the current frame draws: the object tree (order,
  // activity, transforms), every component that draws or shapes drawing, the
  // screen's size and the dirty count. Equal fingerprints draw equal pictures.
  static uint64_t FrameSignature();
  // For changes the fingerprint cannot see (a picture's pixels replaced in
  // place): the next painted frame draws anew.
  static void MarkDirty();
  // The texts the current frame draws (see `ListDrawnTexts`).
  static std::vector<DrawnText> FrameTexts(const GameObject* only = nullptr);
  // The same texts with how each fits, and those a later panel hides.
  static std::vector<TextFit> FrameTextFits(const GameObject* only = nullptr);
  // The whole frame's, and the marked covers it draws.
  static std::vector<TextFit> FrameTextFits(std::vector<CoverBox>& covers);
  // Draws the canvases seen through `camera` (camera- and world-space
  // canvases whose camera it is) at the camera's pixel size: an off-screen
  // render target when it has one. Sprite renderers are not included.
  static bool RenderCamera(const Camera& camera, PixelImage& out);
  // JPEG bytes of a picture at `quality` (1-100), without alpha; nothing
  // (logged) when it cannot be encoded.
  static std::optional<std::vector<uint8_t>> EncodeJpeg(const PixelImage& image, int quality);
  // The pixel bytes of the pictures' textures it holds (see Texture::LivePixelBytes).
  static std::size_t HeldTextureBytes();
  // Drops cached textures and fonts (also on a world reset).
  static void Reset();
};

// Keeps the last frame drawn at one output size and rasterises again only when
// something it shows changed since (or the size did), and then only where:
// the last frame's draw list is compared with this one's command by command,
// and the boxes of what changed, appeared or went (old and new places) are
// drawn again. A new size, a marked-dirty frame or a change over most of the
// picture draws it whole.
class FramePainter {
 public:
  enum class Outcome { Drawn, Unchanged, Failed };
  Outcome Paint(int width, int height);
  const PixelImage& Frame() const { return frame_; }
  void Invalidate() { valid_ = false; }
  // What the last Drawn paint drew again: the whole picture, or the regions
  // (none when the draw list came out the same).
  bool DrewWhole() const { return whole_; }
  const std::vector<PixelBox>& Damage() const { return damage_; }

 private:
  // The regions that differ between the kept list and `list`; `boxes` gets
  // the boxes of `list`'s commands. False when most of the picture differs.
  bool FindDamage(const DrawList& list, int width, int height, std::vector<PixelBox>& boxes);

  PixelImage frame_;
  uint64_t signature_ = 0;
  uint64_t dirty_ = 0;
  bool valid_ = false;
  bool whole_ = true;
  DrawList last_;                // what frame_ shows
  std::vector<PixelBox> boxes_;  // its commands' boxes
  std::vector<PixelBox> damage_;
};

}  // namespace engine
