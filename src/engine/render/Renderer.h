#pragma once
// Turns the world into pixels, off-screen, with SDL's software renderer: the
// level's sprite renderers, then the UI tree in sorting order. Nothing is set
// up until the first frame is asked for, so a headless run that never draws
// pays nothing.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;
class GameObject;

class Renderer {
 public:
  // The draw list of the current frame (with `only`: that object's subtree).
  static void BuildDrawList(DrawList& out, const GameObject* only = nullptr);
  // Draws a list onto a cleared picture of `width` x `height` pixels.
  static bool Rasterize(const DrawList& list, int width, int height, PixelImage& out);
  // Both at the screen's size.
  static bool DrawFrame(PixelImage& out, const GameObject* only = nullptr);
  // The texts the current frame draws (see `ListDrawnTexts`).
  static std::vector<DrawnText> FrameTexts(const GameObject* only = nullptr);
  // Draws the canvases seen through `camera` (camera- and world-space
  // canvases whose camera it is) at the camera's pixel size: an off-screen
  // render target when it has one. Sprite renderers are not included.
  static bool RenderCamera(const Camera& camera, PixelImage& out);
  // JPEG bytes of a picture at `quality` (1-100), without alpha; nothing
  // (logged) when it cannot be encoded.
  static std::optional<std::vector<uint8_t>> EncodeJpeg(const PixelImage& image, int quality);
  // Drops cached textures and fonts (also on a world reset).
  static void Reset();
};

}  // namespace engine
